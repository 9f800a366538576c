/*
 * Runs the exercise board by filtering the mouse events of its scene. A press is matched to a
 * toolbar button or to the work area; the area's gestures go to the handlers listed in m_wired,
 * which the active tool fills in. Pressing a tool or background button ends the former tool, then
 * starts a new one or opens an option panel, whose controls call the setters that store the choice
 * and mark it. setup() has to come first, as it supplies the items and the scene. Insertions reach
 * the undo stack through addToUndoStack().
 */
#include "Popup_lavagna.h"

#include "LavagnaEntry.h"
#include "LavagnaPannelli.h"
#include "LineaTool.h"
#include "SchemiPieces.h"
#include "ShapeHolder.h"
#include "Symbols.h"
#include "drawing/ClipItem.h"
#include "drawing/LavagnaArt.h"
#include "drawing/TweenEngine.h"
#include "tools/PanelControl.h"
#include "tools/PopupLayer.h"
#include "tools/Popup_scatta_carica.h"

#include <QApplication>
#include <QDateTime>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUndoStack>

namespace {
// The face btn_shapes takes for each shape; setforma() falls back to face 1 for a name that is not
// here.
const QMap<QString, int> &shapeFaces()
{
    static const QMap<QString, int> faces{{"quadrato", 2},        {"triangolo", 3}, {"cerchio", 4},   {"rettangolo", 5},
                                          {"rombo", 6},           {"trapezio", 7},  {"pentagono", 8}, {"esagono", 9},
                                          {"perpendicolari", 10}, {"parallele", 11}};
    return faces;
}

// Side counts of the regular polygons among the shapes.
const QMap<QString, int> &polygonSides()
{
    static const QMap<QString, int> sides{{"triangolo", 3}, {"quadrato", 4}, {"pentagono", 5}, {"esagono", 6}};
    return sides;
}
} // namespace

// The line tool receives a reference to an object still under construction, so its constructor may
// store it but not use it.
Popup_lavagna::Popup_lavagna(QUndoStack *undoStack, QWidget *parent)
    : QWidget(parent), m_undo(undoStack), m_linea(std::make_unique<LineaTool>(*this))
{
    setObjectName(QStringLiteral("pplav"));
    // Runs on the system clock until setClock() puts another engine in its place.
    m_tweens = new TweenEngine([] { return QDateTime::currentMSecsSinceEpoch(); }, this);
    // Panels are numbered from 1 and stored from 0, so panel n sits at n - 1.
    for (int n = 1; n <= PANELS; ++n)
        m_panels[n - 1] = LavagnaPannelli::build(n, this);
    m_panels[0]->show();
    // The text panel's two buttons, wired once for the popup's life.
    if (auto *ok = findChild<QPushButton *>(QStringLiteral("ok_testo_btn")))
        connect(ok, &QPushButton::clicked, this, &Popup_lavagna::ok_testo);
    if (auto *annulla = findChild<QPushButton *>(QStringLiteral("annulla_testo_btn")))
        connect(annulla, &QPushButton::clicked, this, &Popup_lavagna::annulla_testo);
}

Popup_lavagna::~Popup_lavagna()
{
    // The pointer is null once the scene has been destroyed, so a dead scene is not touched.
    if (m_scene)
        m_scene->removeEventFilter(this);
}

// The work area and the background are used at once and must not be null, and the work area must
// already be in a scene for taps to arrive. The items stay the property of their scene; this
// object just points at them.
void Popup_lavagna::setup(QWidget *stage_, QLineEdit *titolo, QPlainTextEdit *descrizione, ClipItem *lavoro,
                          ClipItem *sfondo, ClipItem *gessi, ClipItem *esercizi, ClipItem *move, ClipItem *rotate,
                          ClipItem *canc, ClipItem *back, ClipItem *clear_, ClipItem *bckgrnd, ClipItem *gesso,
                          ClipItem *cinesini, ClipItem *shapes, ClipItem *objects, ClipItem *colorobjects,
                          ClipItem *linea, ClipItem *manolibera, ClipItem *text, ClipItem *info)
{
    stage = stage_;
    titolo_tf = titolo;
    descrizione_tf = descrizione;
    area_lavoro = lavoro;
    area_sfondo = sfondo;
    area_gessi = gessi;
    area_esercizi = esercizi;
    btn_move = move;
    btn_rotate = rotate;
    btn_canc = canc;
    btn_back = back;
    btn_clear = clear_;
    btn_bckgrnd = bckgrnd;
    btn_gesso = gesso;
    btn_cinesini = cinesini;
    btn_shapes = shapes;
    btn_objects = objects;
    btn_colorobjects = colorobjects;
    btn_linea = linea;
    btn_manolibera = manolibera;
    btn_text = text;
    btn_info = info;

    // For QUndoStack a limit of 0 means none, so old entries are not deleted to make room for new
    // ones.
    m_undo->setUndoLimit(0);
    m_undo->clear();

    // Taps on the buttons and the work area arrive through the scene that holds them.
    if (m_scene)
        m_scene->removeEventFilter(this);
    // A repeated setup has taken the filter off the former scene by this point, before its pointer
    // is overwritten.
    m_scene = area_lavoro->scene();
    if (m_scene) {
        m_scene->installEventFilter(this);
        // Items that leave the board for a while wait here, out of sight and of the pointer.
        m_parcheggio = new QGraphicsRectItem;
        m_parcheggio->setVisible(false);
        m_scene->addItem(m_parcheggio);
        // The scene goes with the main screen; nothing here may reach for its items afterwards.
        connect(m_scene, &QObject::destroyed, this, [this] {
            // Cleared at once because deleteLater() waits for the event loop, and the destructor
            // tests this pointer. The parking item was deleted along with its scene.
            m_scene = nullptr;
            m_parcheggio = nullptr;
            deleteLater();
        });
    }
    // The chosen picture belongs to face 12 alone. On another background it is hidden but kept,
    // and it shows again when face 12 returns.
    connect(area_sfondo, &ClipItem::faceChanged, this, [this](int face) {
        if (foto_sfondo)
            foto_sfondo->setVisible(face == 12);
    });

    OBJ_SIZE_MAP = {{SIZE_1X, 0.8}, {SIZE_2X, 1.0}, {SIZE_3X, 1.3}};
    init_numeri_maglia();
    hide();
}

QWidget *Popup_lavagna::panel(int n) const
{
    return n >= 1 && n <= PANELS ? m_panels[n - 1] : nullptr;
}

PanelControl *Popup_lavagna::control(const QString &name) const
{
    // The search covers the whole popup and takes the first match, so a control's name must be
    // unique across the nine panels. It gives null for an unknown name, which the callers test.
    return findChild<PanelControl *>(name);
}

void Popup_lavagna::showPanel(int n)
{
    if (n < 1 || n > PANELS)
        return;
    // A fresh visit to the backgrounds makes a fresh picture popup for the next picture.
    if (n == 1 && m_face != 1 && pp_carica) {
        // With the pointer cleared, apriFoto() builds a new popup instead of reusing this one.
        pp_carica->deleteLater();
        pp_carica = nullptr;
    }
    // m_face is the record of which panel is open, so the old panel is hidden before the number
    // changes. Asking for the panel already open hides it and shows it again.
    m_panels[m_face - 1]->hide();
    m_face = n;
    QWidget *shown = m_panels[n - 1];
    // Centred: a panel of 1040 by 600 in a popup of 1128 by 636 lands at (44, 18).
    shown->move((width() - shown->width()) / 2, (height() - shown->height()) / 2);
    shown->show();
    wirePanel(n);
    // Brings the marks in line with the stored options before the popup is seen.
    applyStored(n);
    show();
    raise();
}

void Popup_lavagna::wirePanel(int n)
{
    // Wires the controls named prefix1 to prefixN to one setter, each passing its own number, and
    // skips names the panel lacks. With "lcampo" and 11, a tap on lcampo7 calls setcampo(7).
    auto each = [this](const QString &prefix, int count, void (Popup_lavagna::*setter)(int)) {
        for (int k = 1; k <= count; ++k) {
            if (PanelControl *c = control(prefix + QString::number(k)))
                c->wire([this, setter, k] { (this->*setter)(k); });
        }
    };
    switch (n) {
    case 1:
        each(QStringLiteral("lcampo"), 11, &Popup_lavagna::setcampo);
        // The picture button stands for face 12, one past the eleven backgrounds wired above.
        if (PanelControl *c = control(QStringLiteral("carica_sfondo_btn")))
            c->wire([this] { setcampo(12); });
        break;
    case 2:
        each(QStringLiteral("campo_"), 15, &Popup_lavagna::setgessi);
        break;
    case 3:
        each(QStringLiteral("ese_"), 15, &Popup_lavagna::seteserc);
        break;
    case 4:
        shape_frame.clear();
        for (int k = 1; k <= 10; ++k) {
            // shapeNames() must hold at least ten names, as at() needs a valid index.
            const QString name = LavagnaArt::shapeNames().at(k - 1);
            shape_frame.insert(QStringLiteral("forma_%1").arg(k), name);
            if (PanelControl *c = control(QStringLiteral("forma_%1").arg(k)))
                c->wire([this, name] { setforma(name); });
        }
        each(QStringLiteral("shape_size_"), 3, &Popup_lavagna::setshapesize);
        each(QStringLiteral("shape_color_"), 2, &Popup_lavagna::setshapecolor);
        break;
    case 5:
        each(QStringLiteral("obj_"), 15, &Popup_lavagna::setobject);
        each(QStringLiteral("obj_size_"), 3, &Popup_lavagna::setobjectsize);
        break;
    case 6:
        each(QStringLiteral("objcolor_"), 5, &Popup_lavagna::setcolorobject);
        each(QStringLiteral("colorobj_size_"), 3, &Popup_lavagna::setcolorobjectsize);
        each(QStringLiteral("colobj_color_"), 5, &Popup_lavagna::setcolorobjectcolor);
        break;
    case 7:
        each(QStringLiteral("tlinea_"), 5, &Popup_lavagna::setlinea);
        each(QStringLiteral("linea_size_"), 3, &Popup_lavagna::setlineasize);
        each(QStringLiteral("linea_color_"), 2, &Popup_lavagna::setlineacolor);
        each(QStringLiteral("linea_orient_"), 2, &Popup_lavagna::setlineaorient);
        break;
    case 8:
        each(QStringLiteral("manolibera_"), 4, &Popup_lavagna::setmanolibera);
        each(QStringLiteral("ml_size_"), 3, &Popup_lavagna::setmlsize);
        each(QStringLiteral("ml_color_"), 2, &Popup_lavagna::setmlcolor);
        break;
    case 9:
        each(QStringLiteral("txt_size_"), 3, &Popup_lavagna::settxtsize);
        // These two names end in words instead of numbers, so the loop cannot reach them; no
        // stands for 0 and yes for 1.
        if (PanelControl *c = control(QStringLiteral("txt_border_no")))
            c->wire([this] { settxtborder(0); });
        if (PanelControl *c = control(QStringLiteral("txt_border_yes")))
            c->wire([this] { settxtborder(1); });
        each(QStringLiteral("txt_color_"), 2, &Popup_lavagna::settxtcolor);
        break;
    default:
        break;
    }
}

// Calls the option setters with the values they already hold, which changes no option but
// refreshes the marks and the previews. Setters that choose a kind, such as setforma() and
// setlinea(), must stay out of here because they hide the popup. Panels 1 to 3 have no stored
// options to show.
void Popup_lavagna::applyStored(int n)
{
    switch (n) {
    case 4:
        setshapesize(shape_size);
        setshapecolor(shape_color);
        break;
    case 5:
        setobjectsize(object_size);
        break;
    case 6:
        setcolorobjectsize(colorobject_size);
        setcolorobjectcolor(colorobject_color);
        break;
    case 7:
        setlineasize(linea_size);
        setlineacolor(linea_color);
        setlineaorient(linea_orient);
        break;
    case 8:
        setmlsize(manolibera_size);
        setmlcolor(manolibera_color);
        break;
    case 9:
        settxtsize(text_size);
        settxtborder(text_has_border);
        settxtcolor(text_color);
        break;
    default:
        break;
    }
}

// Marks one control of a numbered row and unmarks the others: for "shape_size_", 3 and 2, the
// second is marked, the first and third are not. A choice outside the row clears every mark.
void Popup_lavagna::mark(const QString &prefix, int count, int chosen)
{
    for (int k = 1; k <= count; ++k) {
        if (PanelControl *c = control(prefix + QString::number(k)))
            c->setMarked(k == chosen);
    }
}

void Popup_lavagna::hidePopup()
{
    hide();
}

// ---- option setters ----

void Popup_lavagna::setcampo(int k)
{
    hidePopup();
    area_sfondo->setFace(k);
    btn_bckgrnd->setFace(k);
    // The picture popup opens at each choice of face 12, even when a picture was chosen before;
    // that one stays until another is accepted.
    if (k == 12)
        apriFoto();
}

void Popup_lavagna::setgessi(int k)
{
    hidePopup();
    area_gessi->setFace(k);
    btn_gesso->setFace(k);
}

void Popup_lavagna::seteserc(int k)
{
    hidePopup();
    area_esercizi->setFace(k);
    btn_cinesini->setFace(k);
}

void Popup_lavagna::setforma(const QString &name)
{
    shape_selected = name;
    hidePopup();
    // Face 1 is also the one endTool() puts back, so a name without a face of its own looks like
    // an idle button.
    btn_shapes->setFace(shapeFaces().value(name, 1));
}

void Popup_lavagna::setshapesize(int v)
{
    shape_size = v;
    mark(QStringLiteral("shape_size_"), 3, v);
}

void Popup_lavagna::setshapecolor(int v)
{
    shape_color = v;
    mark(QStringLiteral("shape_color_"), 2, v);
}

void Popup_lavagna::setobject(int n)
{
    object_selected = n;
    hidePopup();
    // Face 1 is the idle button, so object n has face n + 1: object 15 shows face 16.
    btn_objects->setFace(n + 1);
}

void Popup_lavagna::setobjectsize(int v)
{
    object_size = v;
    mark(QStringLiteral("obj_size_"), 3, v);
}

void Popup_lavagna::setcolorobject(int k)
{
    colorobject_selected = k;
    hidePopup();
    btn_colorobjects->setFace(k + 1);
    for (QGraphicsItem *part : btn_colorobjects->childItems()) {
        // The cast is unchecked, so the button's direct children must all be ClipItems. Just the
        // part named after the chosen kind takes the colour, inner_button3 for kind 3.
        auto *clip = static_cast<ClipItem *>(part);
        if (clip->objectName() == QStringLiteral("inner_button%1").arg(k))
            clip->setFace(colorobject_color);
    }
}

void Popup_lavagna::setcolorobjectsize(int v)
{
    colorobject_size = v;
    mark(QStringLiteral("colorobj_size_"), 3, v);
}

// Recolours the previews inside the panel. The toolbar button takes the colour later, in
// setcolorobject(), when a kind is chosen.
void Popup_lavagna::setcolorobjectcolor(int v)
{
    colorobject_color = v;
    mark(QStringLiteral("colobj_color_"), 5, v);
    for (const char *name : {"color_maglietta_switch", "color_player2_switch", "color_player1_switch",
                             "color_bottone_switch", "color_cinesino_switch"}) {
        // Colour numbers double as the face numbers of the previews.
        if (PanelControl *c = control(QLatin1String(name)))
            c->setFace(v);
    }
}

void Popup_lavagna::setlinea(int t)
{
    linea_selected = t;
    hidePopup();
    SchemiPieces::setColourPart(btn_linea, t);
    btn_linea->setFace(t + 1);
    // The button needs at least three children, the third of them a ClipItem: neither the index
    // nor the cast is checked.
    static_cast<ClipItem *>(btn_linea->childItems().at(2))->setFace(linea_color);
}

void Popup_lavagna::setlineasize(int v)
{
    linea_size = v;
    mark(QStringLiteral("linea_size_"), 3, v);
}

void Popup_lavagna::setlineacolor(int v)
{
    linea_color = v;
    mark(QStringLiteral("linea_color_"), 2, v);
    // The five line types have one preview each, linea1_switcher to linea5_switcher, and they
    // change colour together.
    for (int t = 1; t <= 5; ++t) {
        if (PanelControl *c = control(QStringLiteral("linea%1_switcher").arg(t)))
            c->setFace(v);
    }
}

void Popup_lavagna::setlineaorient(int v)
{
    linea_orient = v;
    mark(QStringLiteral("linea_orient_"), 2, v);
}

void Popup_lavagna::setmanolibera(int t)
{
    manolibera_selected = t;
    hidePopup();
    SchemiPieces::setColourPart(btn_manolibera, t);
    btn_manolibera->setFace(t + 1);
    // The same demand as in setlinea(): the third child must exist and be a ClipItem.
    static_cast<ClipItem *>(btn_manolibera->childItems().at(2))->setFace(manolibera_color);
}

void Popup_lavagna::setmlsize(int v)
{
    manolibera_size = v;
    mark(QStringLiteral("ml_size_"), 3, v);
}

void Popup_lavagna::setmlcolor(int v)
{
    manolibera_color = v;
    mark(QStringLiteral("ml_color_"), 2, v);
    for (int t = 1; t <= 4; ++t) {
        if (PanelControl *c = control(QStringLiteral("ml%1_switcher").arg(t)))
            c->setFace(v);
    }
}

void Popup_lavagna::settxtsize(int v)
{
    text_size = v;
    mark(QStringLiteral("txt_size_"), 3, v);
}

void Popup_lavagna::settxtborder(int v)
{
    text_has_border = v;
    // Each mark is tested against the value by itself, so a value other than 0 or 1 would leave
    // both unmarked.
    if (PanelControl *no = control(QStringLiteral("txt_border_no")))
        no->setMarked(v == 0);
    if (PanelControl *yes = control(QStringLiteral("txt_border_yes")))
        yes->setMarked(v == 1);
}

void Popup_lavagna::settxtcolor(int v)
{
    text_color = v;
    mark(QStringLiteral("txt_color_"), 2, v);
}

// ---- getters ----

int Popup_lavagna::penWidth(int size)
{
    switch (size) {
    case SIZE_1X:
        return 2;
    case SIZE_2X:
        return 3;
    case SIZE_3X:
        return 4;
    // An unknown size draws as thin as the smallest one.
    default:
        return 2;
    }
}

int Popup_lavagna::get_shape_size() const
{
    // Values other than the second and third size count as 1.
    return shape_size == SIZE_2X ? 2 : shape_size == SIZE_3X ? 3 : 1;
}

int Popup_lavagna::line_color() const
{
    // The colour has no alpha byte; code that paints with it has to supply the opacity.
    return linea_color == LINEA_WHITE ? 0xFFFFFF : 0x000000;
}

int Popup_lavagna::get_manolibera_color() const
{
    return manolibera_color == LINEA_WHITE ? 0xFFFFFF : 0x000000;
}

int Popup_lavagna::get_shape_color() const
{
    return shape_color == LINEA_WHITE ? Symbols::COLOR_BIANCO : Symbols::COLOR_NERO;
}

// ---- undo ----

void Popup_lavagna::addToUndoStack(LavagnaEntry *entry)
{
    // The owner is set first because push() runs the entry's redo() at once. From the push on, the
    // stack owns the entry.
    entry->setOwner(this);
    m_undo->push(entry);
}

void Popup_lavagna::pushInsert(QGraphicsItem *item)
{
    addToUndoStack(new LavagnaEntry(item, QStringLiteral("insert")));
}

// The old engine is deleted, so the clock should be set before an animation starts and before the
// engine's pointer is kept elsewhere.
void Popup_lavagna::setClock(std::function<qint64()> clock)
{
    delete m_tweens;
    m_tweens = new TweenEngine(std::move(clock), this);
}

void Popup_lavagna::keepOffBoard(QGraphicsItem *item)
{
    // A hidden parent hides its children, so the item stays alive in the scene without being seen
    // or hit. Leaving the work area also takes it out of that area's child list. Without an item
    // or a scene nothing happens.
    if (item && m_parcheggio)
        item->setParentItem(m_parcheggio);
}

// ---- picture background ----

void Popup_lavagna::apriFoto()
{
    if (pp_carica) {
        // The popup from an earlier choice goes back on the stage through init_frame1() instead of
        // being built again.
        pp_carica->init_frame1();
        PopupLayer::add(pp_carica, stage);
        return;
    }
    // The popup lives on the stage and its callback may come after this object is gone; the
    // guarded pointer then turns it into nothing.
    QPointer<Popup_lavagna> self(this);
    pp_carica = new Popup_scatta_carica(QStringLiteral("lavagna"), QImage(),
                                        [self] {
                                            if (self)
                                                self->foto_scelta();
                                        },
                                        {});
    PopupLayer::add(pp_carica, stage);
}

void Popup_lavagna::foto_scelta()
{
    // showPanel() may have dropped the popup in the meantime.
    if (!pp_carica)
        return;
    mettiFoto(pp_carica->getBitmapData());
}

void Popup_lavagna::mettiFoto(const QImage &picture)
{
    // Without a picture the former background stays as it was.
    if (picture.isNull())
        return;
    // The picture fills the whole board, so one with other proportions is stretched out of shape.
    const QPixmap stretched = QPixmap::fromImage(picture.scaled(int(SchemiPieces::BOARD_W), int(SchemiPieces::BOARD_H),
                                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // Made once and then given new pictures. As a child of the background it is drawn above it and
    // moves with it, and without mouse buttons it lets workAreaHit() look past it.
    if (!foto_sfondo) {
        foto_sfondo = new QGraphicsPixmapItem(area_sfondo);
        foto_sfondo->setAcceptedMouseButtons(Qt::NoButton);
    }
    foto_sfondo->setPixmap(stretched);
    foto_sfondo->setPos(0, 0);
    // The picture may arrive when another background has been chosen; it then waits, hidden, for
    // face 12.
    foto_sfondo->setVisible(area_sfondo->face() == 12);
}

// ---- lines ----

void Popup_lavagna::start_linea(QGraphicsItem *, const QPointF &at)
{
    // Events carry scene positions, while the line tool works in those of the work area.
    m_linea->start(area_lavoro->mapFromScene(at));
    // Moves are followed from press to release; before a press the tool has no line to redraw.
    wire(Gesture::Move, QStringLiteral("line_refresh"), &Popup_lavagna::line_refresh);
}

void Popup_lavagna::line_refresh(QGraphicsItem *, const QPointF &at)
{
    m_linea->line_refresh(area_lavoro->mapFromScene(at));
}

void Popup_lavagna::stop_linea(QGraphicsItem *, const QPointF &at)
{
    // Every release ends the following of the pointer, whether the line stays or not.
    unwire(&Popup_lavagna::line_refresh);
    m_linea->stop(area_lavoro->mapFromScene(at));
}

// ---- toolbar ----

const QList<ClipItem *> Popup_lavagna::toolbar() const
{
    return {btn_move,   btn_rotate,  btn_canc,         btn_back,  btn_clear,      btn_bckgrnd, btn_gesso, btn_cinesini,
            btn_shapes, btn_objects, btn_colorobjects, btn_linea, btn_manolibera, btn_text,    btn_info};
}

// A handler already wired for the gesture is not added again, or it would run twice for one event.
// The name is not compared, as it serves just the list from wiredHandlers().
void Popup_lavagna::wire(Gesture gesture, const QString &name, Handler handler)
{
    for (const Wiring &w : std::as_const(m_wired)) {
        if (w.gesture == gesture && w.handler == handler)
            return;
    }
    m_wired.append({gesture, name, handler});
}

void Popup_lavagna::unwire(Handler handler)
{
    // Removes the handler under whatever gesture it was wired.
    m_wired.removeIf([handler](const Wiring &w) { return w.handler == handler; });
}

QStringList Popup_lavagna::wiredHandlers() const
{
    // Indexed by the value of Gesture, so the order must follow the enum. An entry reads like
    // "press:start_linea".
    static const char *gestures[] = {"press", "tap", "release", "move"};
    QStringList out;
    for (const Wiring &w : m_wired)
        out << QLatin1String(gestures[int(w.gesture)]) + QLatin1Char(':') + w.name;
    return out;
}

// Puts the active button back to its idle face and drops the whole wiring, including a move
// handler left from an unfinished drag. btn_active keeps its value, so a second call merely
// repeats this.
void Popup_lavagna::endTool()
{
    if (!btn_active)
        return;
    btn_active->setFace(1);
    m_wired.clear();
}

void Popup_lavagna::startTool(ClipItem *button)
{
    struct Tool
    {
        ClipItem *button;
        int panel;
        QList<Wiring> wiring;
    };
    // Built at each call because the buttons are known only after setup(). Panel 0 means that the
    // tool has no options to show.
    const QList<Tool> tools{
        {btn_move,
         0,
         {{Gesture::Press, "start_move", &Popup_lavagna::start_move},
          {Gesture::Release, "stop_move", &Popup_lavagna::stop_move}}},
        {btn_rotate, 0, {{Gesture::Tap, "ruota", &Popup_lavagna::ruota}}},
        {btn_canc, 0, {{Gesture::Press, "delete_obj", &Popup_lavagna::delete_obj}}},
        {btn_text, 0, {{Gesture::Tap, "insert_text_popup", &Popup_lavagna::insert_text_popup}}},
        {btn_shapes,
         4,
         {{Gesture::Press, "start_shape", &Popup_lavagna::start_shape},
          {Gesture::Release, "stop_shape", &Popup_lavagna::stop_shape}}},
        {btn_objects, 5, {{Gesture::Tap, "insert_object", &Popup_lavagna::insert_object}}},
        {btn_colorobjects, 6, {{Gesture::Tap, "insert_colorobject", &Popup_lavagna::insert_colorobject}}},
        {btn_linea,
         7,
         {{Gesture::Press, "start_linea", &Popup_lavagna::start_linea},
          {Gesture::Release, "stop_linea", &Popup_lavagna::stop_linea}}},
        {btn_manolibera,
         8,
         {{Gesture::Press, "start_manolibera", &Popup_lavagna::start_manolibera},
          {Gesture::Release, "stop_manolibera", &Popup_lavagna::stop_manolibera}}},
    };
    for (const Tool &tool : tools) {
        if (tool.button != button)
            continue;
        btn_active = button;
        // A tool without a panel shows at once that it is active. The others change face when a
        // kind is chosen in their panel.
        if (tool.panel == 0)
            button->setFace(2);
        // Wired before the panel opens, so the tool is ready with its stored options as soon as
        // the popup is out of the way.
        for (const Wiring &w : tool.wiring)
            wire(w.gesture, w.name, w.handler);
        if (tool.panel > 0)
            showPanel(tool.panel);
        return;
    }
}

void Popup_lavagna::press(ClipItem *button)
{
    // Undo, clear and info return before endTool(), so the active tool is still in hand
    // afterwards.
    if (button == btn_back) {
        undo();
        return;
    }
    if (button == btn_clear) {
        clear();
        return;
    }
    if (button == btn_info) {
        show_info();
        return;
    }
    // Also runs when the active tool's own button is pressed again: the tool is reset and started
    // afresh, not switched off.
    endTool();
    if (button == btn_bckgrnd)
        showPanel(1);
    else if (button == btn_gesso)
        showPanel(2);
    else if (button == btn_cinesini)
        showPanel(3);
    else
        startTool(button);
}

void Popup_lavagna::start_shape(QGraphicsItem *, const QPointF &at)
{
    myshape = ShapeHolder::newLayer(area_lavoro);
    // The press point becomes the shape's centre fields, the same two that the line tool uses for
    // its anchor.
    const QPointF local = area_lavoro->mapFromScene(at);
    shape_cx = local.x();
    shape_cy = local.y();
    // Shapes that are not regular polygons leave the side count as it was.
    if (polygonSides().contains(shape_selected))
        shape_lati = polygonSides().value(shape_selected);
    wireShapeRefresh();
    started_drag = true;
}


// ---- pointer ----

ClipItem *Popup_lavagna::buttonAt(const QPointF &scenePos) const
{
    if (!m_scene)
        return nullptr;
    const QList<ClipItem *> buttons = toolbar();
    // The scene lists its items from the top down, so the first visible one decides. From it the
    // search climbs through the parents, since a tap usually lands on a part of a button.
    for (QGraphicsItem *item : m_scene->items(scenePos)) {
        if (!item->isVisible())
            continue;
        for (QGraphicsItem *up = item; up; up = up->parentItem()) {
            for (ClipItem *b : buttons) {
                if (b == up)
                    return b;
            }
        }
        // Whatever lies on top without belonging to a button covers the buttons beneath it.
        return nullptr;
    }
    return nullptr;
}

// Tells whether the point falls on the work area, and on which of its direct children. A true
// result with a null hit means the empty board. The backdrop is recognised by being first in the
// area's child list, so no other item may be stacked below it.
bool Popup_lavagna::workAreaHit(const QPointF &scenePos, QGraphicsItem **hit) const
{
    *hit = nullptr;
    if (!m_scene || !area_lavoro)
        return false;
    for (QGraphicsItem *item : m_scene->items(scenePos)) {
        // Items that accept no mouse button are looked through, which is how the parts of a
        // finished line leave the hit to their holder.
        if (!item->isVisible() || !item->acceptedMouseButtons())
            continue;
        QGraphicsItem *child = item;
        // Climbs to the direct child of the area, so a hit on a nested part gives the whole
        // object.
        while (child && child->parentItem() != area_lavoro)
            child = child->parentItem();
        // The topmost item that takes the pointer lies outside the area and covers it here.
        if (!child)
            return false;
        // The backdrop is the area itself.
        const QList<QGraphicsItem *> children = area_lavoro->childItems();
        *hit = !children.isEmpty() && child == children.first() ? nullptr : child;
        return true;
    }
    return false;
}

void Popup_lavagna::run(Gesture gesture, QGraphicsItem *hit, const QPointF &scenePos)
{
    // A handler may change the wiring (a stroke's end unwires its moves): run a copy.
    const QList<Wiring> wired = m_wired;
    // Handlers run in the order they were wired; one added during this loop waits for the next
    // event.
    for (const Wiring &w : wired) {
        if (w.gesture == gesture)
            (this->*w.handler)(hit, scenePos);
    }
}

// A left press is given to a button or to the work area and remembered until the release.
// Returning true keeps the event from the scene's own items. The tools depend on the order of
// gestures: Press, then Moves, then Tap if the pointer hardly moved, then Release.
bool Popup_lavagna::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_scene)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress: {
        auto *e = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        m_pressedButton = buttonAt(e->scenePos());
        QGraphicsItem *hit = nullptr;
        // A button comes first: the work area is tried only when no button was hit.
        m_workPress = !m_pressedButton && workAreaHit(e->scenePos(), &hit);
        m_pressAt = e->scenePos();
        if (m_workPress)
            run(Gesture::Press, hit, e->scenePos());
        return m_pressedButton || m_workPress;
    }
    case QEvent::GraphicsSceneMouseMove: {
        auto *e = static_cast<QGraphicsSceneMouseEvent *>(event);
        // Moves run without a hit item and whether or not a button is held, so a tool wires its
        // move handler just for the length of a drag.
        run(Gesture::Move, nullptr, e->scenePos());
        break;
    }
    case QEvent::GraphicsSceneMouseRelease: {
        auto *e = static_cast<QGraphicsSceneMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        ClipItem *pressed = m_pressedButton;
        // The press is forgotten before a handler runs, so it cannot be counted again by a later
        // release.
        m_pressedButton = nullptr;
        const bool workPress = m_workPress;
        m_workPress = false;
        if (pressed) {
            // Sliding off the button before letting go cancels the press.
            if (buttonAt(e->scenePos()) == pressed)
                press(pressed);
            // The release of a button press stops here and does not reach the tool's Release
            // handlers.
            return true;
        }
        // The distance is the sum of both directions: with a limit of 10, a slip of 4 across and 5
        // down is still a tap, while 6 and 4 is not.
        if (workPress && (e->scenePos() - m_pressAt).manhattanLength() < QApplication::startDragDistance()) {
            QGraphicsItem *hit = nullptr;
            // Looked up again at the press point, as the Press handler may have changed what lies
            // there.
            if (workAreaHit(m_pressAt, &hit))
                run(Gesture::Tap, hit, m_pressAt);
        }
        // Runs after a tap too, and even when the press began outside the work area, so a stop
        // handler must cope with a stroke that was never started.
        run(Gesture::Release, nullptr, e->scenePos());
        return workPress;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- the popup itself ----

void Popup_lavagna::paintEvent(QPaintEvent *)
{
    // A veil over the board: the board stays in sight, its taps are kept.
    QPainter p(this);
    // Black at 110 of 255, about 43 percent, which leaves the board visible through it.
    p.fillRect(rect(), QColor(0, 0, 0, 110));
}

void Popup_lavagna::mousePressEvent(QMouseEvent *event)
{
    // Taps on the veil go nowhere: the board beneath waits for a choice.
    event->accept();
}
