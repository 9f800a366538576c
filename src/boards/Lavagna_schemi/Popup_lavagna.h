#pragma once

#include "LavagnaTextField.h"
#include "SchemiForma.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class ClipItem;
class LavagnaEntry;
class LineaTool;
class PanelControl;
class Popup_scatta_carica;
class QGraphicsItem;
class QGraphicsObject;
class QGraphicsPathItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QImage;
class QLineEdit;
class QPlainTextEdit;
class QUndoStack;
class StrokeItem;
class TweenEngine;
class popup_infolavagna;

// The controller of the exercise board, made by the board's main screen at every visit: it keeps
// the four areas and the fifteen toolbar buttons handed to setup(), the current tool, the option
// values with their setters, and the board's undo stack. It is at the same time the board's option
// popup: nine faces, the option panels, shown over the board (keeping its taps from the board) at
// the panel that a toolbar button asks for. It lies on the overlay, hidden until then.
//
// Pointer events reach it from the board's scene: a tap on any part of a toolbar button is a tap on
// that button; presses and taps on the work area go, with the item they hit (none for the area's
// backdrop), to the handlers that the current tool has wired; releases and moves anywhere go to the
// stage handlers.
class Popup_lavagna : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SIZE_1X = 1;
    static constexpr int SIZE_2X = 2;
    static constexpr int SIZE_3X = 3;
    static constexpr int LINEA_WHITE = 1;
    static constexpr int LINEA_BLACK = 2;
    static constexpr int TEXT_WHITE = 1;
    static constexpr int TEXT_BLACK = 2;
    static constexpr int COLOR_1 = 1;
    static constexpr int COLOR_2 = 2;
    static constexpr int COLOR_3 = 3;
    static constexpr int COLOR_4 = 4;
    static constexpr int COLOR_5 = 5;
    static constexpr int ORIENT_FREE = 1;
    static constexpr int ORIENT_45 = 2;

    static constexpr int MAX_MAGLIETTE = 99;
    static constexpr int TW_MOVE_SPEED = 1300;
    static constexpr double TW_ROT_TIME = 0.13;
    static constexpr int BACK_THICKNESS = 13;
    static constexpr double BACK_ALPHA = 0;
    static constexpr double arrow_size = 14;
    static constexpr double arrow_ratio = 2.5;
    static constexpr double arrow_fullness1 = 2;
    static constexpr double arrow_fullness2 = 3;
    static constexpr int PANELS = 9;

    // What a tool's handler answers to: a press or a tap on the work area, a release or a move anywhere.
    enum class Gesture
    {
        Press,
        Tap,
        Release,
        Move
    };
    using Handler = void (Popup_lavagna::*)(QGraphicsItem *hit, const QPointF &at);

    Popup_lavagna(QUndoStack *undoStack, QWidget *parent = nullptr);
    ~Popup_lavagna() override;

    void setup(QWidget *stage, QLineEdit *titolo, QPlainTextEdit *descrizione, ClipItem *lavoro, ClipItem *sfondo,
               ClipItem *gessi, ClipItem *esercizi, ClipItem *move, ClipItem *rotate, ClipItem *canc, ClipItem *back,
               ClipItem *clear, ClipItem *bckgrnd, ClipItem *gesso, ClipItem *cinesini, ClipItem *shapes,
               ClipItem *objects, ClipItem *colorobjects, ClipItem *linea, ClipItem *manolibera, ClipItem *text,
               ClipItem *info);

    // The option popup: its face is the panel it stands at.
    int face() const { return m_face; }
    // Shows the popup at panel n: its controls wired, then the stored options marked.
    void showPanel(int n);
    QWidget *panel(int n) const;
    PanelControl *control(const QString &name) const;

    // Option setters, called by the panels.
    void setcampo(int k);
    void setgessi(int k);
    void seteserc(int k);
    void setforma(const QString &name);
    void setshapesize(int v);
    void setshapecolor(int v);
    void setobject(int n);
    void setobjectsize(int v);
    void setcolorobject(int k);
    void setcolorobjectsize(int v);
    void setcolorobjectcolor(int v);
    void setlinea(int t);
    void setlineasize(int v);
    void setlineacolor(int v);
    void setlineaorient(int v);
    void setmanolibera(int t);
    void setmlsize(int v);
    void setmlcolor(int v);
    void settxtsize(int v);
    void settxtborder(int v);
    void settxtcolor(int v);

    // Values the tools read.
    int line_size() const { return penWidth(linea_size); }
    int get_manolibera_size() const { return penWidth(manolibera_size); }
    int get_shape_size() const;
    int line_color() const;
    int get_manolibera_color() const;
    int get_shape_color() const;
    QMap<int, double> OBJ_SIZE_MAP;

    void addToUndoStack(LavagnaEntry *entry);
    // Pushes the insertion of an item that has just been put on top of the work area.
    void pushInsert(QGraphicsItem *item);
    // Reverses one entry taken off the stack (insert, move, delete, rotate, edit).
    void undoEntry(LavagnaEntry &entry);
    // The clock that the board's animations read (the board screen's); the engine that runs them.
    void setClock(std::function<qint64()> clock);
    TweenEngine *tweens() const { return m_tweens; }
    QUndoStack *undoStack() const { return m_undo; }
    // Takes an item off the work area and keeps it, hidden, for the undo entries that name it.
    void keepOffBoard(QGraphicsItem *item);

    // Handlers of this controller.
    void press(ClipItem *button);
    void start_shape(QGraphicsItem *hit, const QPointF &at);
    void foto_scelta();
    // The text panel's OK and cancel: both hide the popup; OK with characters places or re-makes the text.
    void ok_testo();
    void annulla_testo();
    // Lays a picture over background face 12, stretched to the board; a later one covers it.
    void mettiFoto(const QImage &picture);

    // The handlers that the current tool has wired, by gesture and name.
    QStringList wiredHandlers() const;

    // The state of the board.
    QWidget *stage = nullptr;
    QLineEdit *titolo_tf = nullptr;
    QPlainTextEdit *descrizione_tf = nullptr;
    ClipItem *area_lavoro = nullptr;
    ClipItem *area_sfondo = nullptr;
    ClipItem *area_gessi = nullptr;
    ClipItem *area_esercizi = nullptr;
    ClipItem *btn_move = nullptr, *btn_rotate = nullptr, *btn_canc = nullptr, *btn_back = nullptr, *btn_clear = nullptr,
             *btn_bckgrnd = nullptr, *btn_gesso = nullptr, *btn_cinesini = nullptr, *btn_shapes = nullptr,
             *btn_objects = nullptr, *btn_colorobjects = nullptr, *btn_linea = nullptr, *btn_manolibera = nullptr,
             *btn_text = nullptr, *btn_info = nullptr;
    ClipItem *btn_active = nullptr;
    bool started_drag = false;
    QGraphicsItem *moving_obj = nullptr;
    bool rotating = false;
    double shape_cx = 0;
    double shape_cy = 0;
    QGraphicsPathItem *myshape = nullptr;
    int shape_lati = 0;
    // The stroke being drawn: its holder, which carries the hit path and the visible line alike.
    StrokeItem *backline = nullptr;
    double prevX = 0;
    double prevY = 0;
    double manolibera_distance = 0;
    // Switches of the dashed strokes so far; the board keeps counting from stroke to stroke.
    unsigned int manolibera_alpha = 0;
    QList<QPointF> lastpoints;
    static constexpr int LASTPOINTS = 11;
    static constexpr double DASH_RUN = 10;
    QPointer<popup_infolavagna> pp_info;
    QPointer<Popup_scatta_carica> pp_carica;
    // The picture laid over background face 12, none until one is chosen.
    QGraphicsPixmapItem *foto_sfondo = nullptr;

    // The shapes panel's controls and the shape each stands for, filled when the panel shows.
    QMap<QString, QString> shape_frame;
    QString shape_selected;
    int shape_size = SIZE_2X;
    int shape_color = LINEA_WHITE;
    int object_selected = 0;
    int object_size = SIZE_2X;
    int colorobject_selected = 0;
    int colorobject_size = SIZE_2X;
    int colorobject_color = COLOR_1;
    int linea_selected = 0;
    int linea_size = SIZE_2X;
    int linea_color = LINEA_WHITE;
    int linea_orient = ORIENT_FREE;
    int manolibera_selected = 1;
    int manolibera_size = SIZE_2X;
    int manolibera_color = LINEA_WHITE;
    int text_size = SIZE_2X;
    int text_has_border = 0;
    int text_color = TEXT_WHITE;

    // The tools' handlers that the later tools fill in; the toolbar wires them.
    void start_move(QGraphicsItem *hit, const QPointF &at);
    void stop_move(QGraphicsItem *hit, const QPointF &at);
    void ruota(QGraphicsItem *hit, const QPointF &at);
    void delete_obj(QGraphicsItem *hit, const QPointF &at);
    void insert_text_popup(QGraphicsItem *hit, const QPointF &at);
    void stop_shape(QGraphicsItem *hit, const QPointF &at);
    void insert_object(QGraphicsItem *hit, const QPointF &at);
    void insert_colorobject(QGraphicsItem *hit, const QPointF &at);
    void start_linea(QGraphicsItem *hit, const QPointF &at);
    void line_refresh(QGraphicsItem *hit, const QPointF &at);
    void stop_linea(QGraphicsItem *hit, const QPointF &at);
    LineaTool *lineaTool() const { return m_linea.get(); }
    void start_manolibera(QGraphicsItem *hit, const QPointF &at);
    void stop_manolibera(QGraphicsItem *hit, const QPointF &at);
    void draw_manolibera(QGraphicsItem *hit, const QPointF &at);
    void undo();
    void clear();
    void show_info();
    void hide_info();

    // The refreshes of the shape kinds, from the anchor to the pointer at `at` (a scene point):
    // without the hit path they draw myshape again; with it they make the figure's holder, myshape
    // not yet in it, or none when the figure is too small.
    using ShapeRefresh = QGraphicsObject *(Popup_lavagna::*)(const QPointF &at, bool hitPath);
    QGraphicsObject *shape_regular_refresh(const QPointF &at, bool hitPath);
    QGraphicsObject *shape_cerchio_refresh(const QPointF &at, bool hitPath);
    QGraphicsObject *shape_rombo_refresh(const QPointF &at, bool hitPath);
    QGraphicsObject *shape_rettangolo_refresh(const QPointF &at, bool hitPath);
    QGraphicsObject *shape_trapezio_refresh(const QPointF &at, bool hitPath);
    QGraphicsObject *shape_perpendicolari_refresh(const QPointF &at, bool hitPath);
    QGraphicsObject *shape_parallele_refresh(const QPointF &at, bool hitPath);

    // Moving, rotating, deleting and clearing the items of the work area.
    void trascina(QGraphicsItem *hit, const QPointF &at);
    void rotation_complete();
    void svuota_area_lavoro();
    void cancella_tutto();
    // Objects (oggetto_*), coloured objects (color_*) and texts (textfieldSprite) turn; shapes, lines and strokes not.
    static bool isRotatable(const QGraphicsItem *item);

    // Objects, jerseys and texts.
    void insert_text(const QString &characters);
    int get_numero_maglietta();
    void libera_numero_maglietta(int pool, int number);
    void init_numeri_maglia();
    LavagnaTextField::Format get_text_format() const;
    QColor get_text_color() const;
    // numeri[pool][n - 1] is 1 while number n of the colour pool + 1 is on the board.
    QList<QList<int>> numeri;
    QPointer<LavagnaTextField> selected_textfield;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Wiring
    {
        Gesture gesture;
        QString name;
        Handler handler;
    };

    static int penWidth(int size);
    const QList<ClipItem *> toolbar() const;
    ClipItem *buttonAt(const QPointF &scenePos) const;
    // The item of the work area under the point: null for the backdrop; false when off the area.
    bool workAreaHit(const QPointF &scenePos, QGraphicsItem **hit) const;
    void run(Gesture gesture, QGraphicsItem *hit, const QPointF &scenePos);
    void wire(Gesture gesture, const QString &name, Handler handler);
    // Shapes: the refresh of the chosen kind wired to the pointer's moves; a pointer move redraws.
    void wireShapeRefresh();
    template <ShapeRefresh refresh> void redrawShape(QGraphicsItem *, const QPointF &at)
    {
        (this->*refresh)(at, false);
    }
    // Draws the outline into myshape with the shape options; with the hit path, makes its holder.
    QGraphicsObject *outlineShape(const SchemiForma::Outline &outline, bool hitPath);
    QSizeF workAreaSize() const;
    void endTool();
    void startTool(ClipItem *button);
    void hidePopup();
    void apriFoto();
    // One control group: the chosen member marked, the others not.
    void mark(const QString &prefix, int count, int chosen);
    void wirePanel(int n);
    void applyStored(int n);
    void unwire(Handler handler);
    // Puts an item on top of the work area, scaled, its centre at the tap but wholly inside the area.
    void place(QGraphicsItem *item, double scale, const QPointF &sceneAt);
    void turn(QGraphicsObject *item, qreal degrees);
    // A rotation under way jumps to its end angle and the guard drops.
    void finishRotation();

    QUndoStack *m_undo;
    std::unique_ptr<LineaTool> m_linea;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsItem *m_parcheggio = nullptr;
    QList<Wiring> m_wired;
    QWidget *m_panels[PANELS] = {};
    int m_face = 1;
    ClipItem *m_pressedButton = nullptr;
    bool m_workPress = false;
    QPointF m_pressAt;
    TweenEngine *m_tweens = nullptr;
    QPointF m_dragOffset;
    QPointer<QGraphicsObject> m_rotItem;
    qreal m_rotTarget = 0;
    // The refresh of the kind being drawn and the pointer-move handler that runs it.
    ShapeRefresh m_shapeRefresh = nullptr;
    Handler m_shapeRedraw = nullptr;
};
