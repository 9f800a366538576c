/*
 * Exercises the drawing board's toolbar, its popup of option panels and its undo stack. Each test
 * builds its own Board, which sets up a stage with the main screen and an overlay for popups, and
 * whose helpers turn piece names or work-area points into mouse input. A tap on a toolbar button
 * arms a tool, opens a panel or both; a tap on a panel control then sets a field of the popup and
 * may close it. Results are read from those public fields, from the faces of pieces and controls,
 * from the wired handler names and from rendered pixels.
 */
#include "LavagnaEntry.h"
#include "Lavagna_schemi.h"
#include "Popup_lavagna.h"
#include "TestEnv.h"
#include "drawing/ClipItem.h"
#include "screens/StageLayer.h"
#include "tools/PanelControl.h"
#include "tools/Popup_scatta_carica.h"

#include <QDir>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {
// The exercise board as the board screen holds it: the main screen in its container, the
// controller on the overlay above it.
struct Board
{
    // Declared first, so the environment is built before the widgets and destroyed after them. The
    // raw pointers below are not deleted here: the widgets are created with a parent that leads
    // back to the stage.
    TestEnv env;
    QWidget stage;
    QWidget *container;
    StageLayer *overlay;
    Lavagna_schemi *main;
    Popup_lavagna *pp;

    Board()
    {
        // No layout is involved, so container and overlay get the stage's full size by hand. The
        // overlay is created after the container, which places it above its sibling.
        stage.resize(1280, 800);
        container = new QWidget(&stage);
        container->setGeometry(0, 0, 1280, 800);
        overlay = new StageLayer(&stage);
        overlay->setGeometry(0, 0, 1280, 800);
        overlay->setPassThrough(true);
        main = new Lavagna_schemi(container);
        // The controller is handed over through pplav, so pp is read after start() has been given
        // the overlay. Swapping the two lines would store a pointer from before the start.
        main->start(overlay);
        pp = main->pplav;
        stage.show();
        // A stage that is not exposed in time leads to a warning and the test goes on; its own
        // checks then decide.
        if (!QTest::qWaitForWindowExposed(&stage))
            qWarning("the stage is not exposed");
    }

    // Looks through the whole scene, so it finds background areas and inner parts of buttons as
    // well as the toolbar buttons. The first match wins, which needs unique object names. A
    // missing name aborts the run through qFatal(), so callers never get null and the function
    // needs no return at its end.
    ClipItem *button(const QString &name) const
    {
        for (QGraphicsItem *item : main->scene()->items()) {
            auto *clip = dynamic_cast<ClipItem *>(item);
            if (clip && clip->objectName() == name)
                return clip;
        }
        qFatal("no piece %s", qPrintable(name));
    }
    // Goes from scene to view coordinates and rounds to whole pixels, so the result follows any
    // scaling or scrolling of the view.
    QPoint onView(const QPointF &scenePos) const { return main->view()->mapFromScene(scenePos); }
    // A tap at a point of a piece, in its own coordinates (its middle by default).
    void tap(ClipItem *piece, QPointF local = QPointF(-1, -1)) const
    {
        // A negative x means that no point was given, and the middle of the bounding rectangle is
        // used. A caller can therefore not aim at a point with a negative local x, even in a piece
        // whose shape extends there.
        if (local.x() < 0)
            local = piece->boundingRect().center();
        // The click goes to the viewport because that is the child widget through which a graphics
        // view receives its mouse input.
        QTest::mouseClick(main->view()->viewport(), Qt::LeftButton, {}, onView(piece->mapToScene(local)));
    }
    void tap(const QString &name) const { tap(button(name)); }
    // A tap on the board at a point of the work area.
    void tapBoard(const QPointF &local)
    {
        QTest::mouseClick(&stage, Qt::LeftButton, {}, onView(main->area_lavoro_schemi->mapToScene(local)));
    }
    // Leaves the button down, so that a tool's drag stays open for inspection. The caller has to
    // send the matching release, as startShape() does.
    void pressBoard(const QPointF &local) const
    {
        QTest::mousePress(main->view()->viewport(), Qt::LeftButton, {},
                          onView(main->area_lavoro_schemi->mapToScene(local)));
    }
    void tapControl(const QString &name) const
    {
        // The control is looked up in the popup by name and clicked at its centre, which is where
        // QTest clicks when no position is given. A misspelt name stops the run with the name in
        // the message instead of a null access.
        PanelControl *c = pp->control(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        QTest::mouseClick(c, Qt::LeftButton);
    }
    // No active tool becomes an empty string, so the data tables can write "" for it.
    QString active() const { return pp->btn_active ? pp->btn_active->objectName() : QString(); }
    // Searches the overlay's children at any depth and gives null when there is none. A hidden
    // popup is found too, so a result does not mean that the popup is open.
    Popup_scatta_carica *picturePopup() const { return overlay->findChild<Popup_scatta_carica *>(); }
    // Renders the main screen by itself; the overlay is a sibling of its container, so an open
    // popup never covers the sampled point. The point is in image pixels, which equal widget
    // coordinates at a device pixel ratio of 1.
    QColor pixel(const QPoint &at) const { return main->grab().toImage().pixelColor(at); }
};

// The red part is as wide as what the blue part leaves, so an odd width has no unpainted column:
// width 5 gives 2 blue and 3 red. That matters because a new QImage starts with undefined pixels.
QImage halves(QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::blue);
    p.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::red);
    return img;
}

// Chooses a picture for the open picture popup and confirms it.
void choosePicture(Board &b, const QImage &picture)
{
    // The order counts: the file must be written and named as the platform's next choice before
    // the confirm button is clicked. Each call overwrites the same file, and a picture popup must
    // already exist, since its button is looked up here.
    const QString path = QDir(b.env.documents()).filePath(QStringLiteral("sfondo.png"));
    picture.save(path);
    b.env.platform().chooseFile(path);
    auto *ok = b.picturePopup()->findChild<QPushButton *>(QStringLiteral("ok_carica_btn"));
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The buttons that can become the active tool. Background, chalk, exercise, back, clear and info
// are left out, because pressing them leaves the current tool as it is.
const QStringList ToolButtons{"btn_move",    "btn_rotate",       "btn_canc",  "btn_text",      "btn_shapes",
                              "btn_objects", "btn_colorobjects", "btn_linea", "btn_manolibera"};
} // namespace

class TestPopupLavagna : public QObject
{
    Q_OBJECT

private slots:
    void freshBoard()
    {
        Board b;
        Popup_lavagna &pp = *b.pp;
        QVERIFY(pp.isHidden());
        QCOMPARE(pp.parentWidget(), b.overlay);
        QCOMPARE(pp.face(), 1);
        QVERIFY(!pp.btn_active);
        // The popup works on the very objects of the main screen, not on copies, so these
        // comparisons are of pointers. An edit through either side is seen by the other.
        QCOMPARE(pp.titolo_tf, b.main->esercizio_titolo_tf);
        QCOMPARE(pp.descrizione_tf, b.main->esercizio_descrizione_tf);
        QCOMPARE(pp.area_lavoro, b.main->area_lavoro_schemi);
        QCOMPARE(pp.btn_info, b.button("btn_info"));
        QCOMPARE(pp.undoStack(), b.main->undoStack());
        QCOMPARE(pp.undoStack()->count(), 0);
        // A limit of 0 means that a QUndoStack keeps an unlimited number of commands.
        QCOMPARE(pp.undoStack()->undoLimit(), 0);
        // An empty name or 0 stands for no variant chosen yet. Freehand is the exception and
        // begins with variant 1, so it can draw without a visit to its panel.
        QCOMPARE(pp.shape_selected, QString());
        QCOMPARE(pp.object_selected, 0);
        QCOMPARE(pp.colorobject_selected, 0);
        QCOMPARE(pp.linea_selected, 0);
        QCOMPARE(pp.manolibera_selected, 1);
        for (int size :
             {pp.shape_size, pp.object_size, pp.colorobject_size, pp.linea_size, pp.manolibera_size, pp.text_size})
            QCOMPARE(size, 2);
        // 1 is the first choice in each group; for lines, strokes and shapes it gives white, as
        // getters() shows.
        for (int one : {pp.shape_color, pp.colorobject_color, pp.linea_color, pp.linea_orient, pp.manolibera_color,
                        pp.text_color})
            QCOMPARE(one, 1);
        QCOMPARE(pp.text_has_border, 0);
        // The extra parentheses keep the commas of the map's type and values from being read as
        // further arguments of the macro.
        QCOMPARE(pp.OBJ_SIZE_MAP, (QMap<int, double>{{1, 0.8}, {2, 1.0}, {3, 1.3}}));
        // The background's last face, 12, is the one that the picture loader selects; the drawn
        // backgrounds are chosen by lower numbers.
        QCOMPARE(b.main->area_sfondo->faceCount(), 12);
        QCOMPARE(b.main->area_gessi->faceCount(), 15);
        QCOMPARE(b.main->area_esercizi->faceCount(), 15);
        // The test pictures are made in exactly this size, 1128 by 712, so they cover the
        // background without scaling.
        QCOMPARE(b.main->area_sfondo->boundingRect(), QRectF(0, 0, 1128, 712));

        // No tool: taps and presses on the board do nothing, and undo and clear change nothing.
        b.tapBoard(QPointF(500, 300));
        b.tap("btn_back");
        b.tap("btn_clear");
        QVERIFY(!pp.btn_active);
        QVERIFY(pp.wiredHandlers().isEmpty());
        // An empty board already has one child in its work area. The other tests rely on this
        // baseline: 1 means that nothing was drawn, 2 that one item was added.
        QCOMPARE(b.main->area_lavoro_schemi->childItems().size(), 1);
        QVERIFY(pp.isHidden());
    }

    void toolbar_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("active");
        // Each entry joins a mouse event and the handler it calls. The lists are compared whole,
        // so both the order and a doubled entry matter.
        QTest::addColumn<QStringList>("wired");
        QTest::addColumn<int>("panel"); // 0: popup hidden
        QTest::newRow("move") << QStringList{"btn_move"} << "btn_move"
                              << QStringList{"press:start_move", "release:stop_move"} << 0;
        // A second press does not switch the tool off, and the handlers are still listed once.
        QTest::newRow("move twice") << QStringList{"btn_move", "btn_move"} << "btn_move"
                                    << QStringList{"press:start_move", "release:stop_move"} << 0;
        // The two move handlers must be gone, or a single press would both drag and rotate.
        QTest::newRow("rotate ends move")
            << QStringList{"btn_move", "btn_rotate"} << "btn_rotate" << QStringList{"tap:ruota"} << 0;
        QTest::newRow("delete") << QStringList{"btn_canc"} << "btn_canc" << QStringList{"press:delete_obj"} << 0;
        QTest::newRow("text") << QStringList{"btn_text"} << "btn_text" << QStringList{"tap:insert_text_popup"} << 0;
        // These panels suspend the tool: it remains the active button, but its handlers are
        // unwired while the panel is open. Compare the shapes row below, where the tool's own
        // panel leaves the handlers wired.
        QTest::newRow("background while moving")
            << QStringList{"btn_move", "btn_bckgrnd"} << "btn_move" << QStringList{} << 1;
        QTest::newRow("chalk while rotating")
            << QStringList{"btn_rotate", "btn_gesso"} << "btn_rotate" << QStringList{} << 2;
        // With no tool chosen beforehand, opening this panel does not make its button the active
        // one.
        QTest::newRow("exercise overlay") << QStringList{"btn_cinesini"} << "" << QStringList{} << 3;
        QTest::newRow("back, clear, info keep the tool") << QStringList{"btn_canc", "btn_back", "btn_clear", "btn_info"}
                                                         << "btn_canc" << QStringList{"press:delete_obj"} << 0;
        QTest::newRow("shapes") << QStringList{"btn_move", "btn_shapes"} << "btn_shapes"
                                << QStringList{"press:start_shape", "release:stop_shape"} << 4;
        QTest::newRow("objects") << QStringList{"btn_objects"} << "btn_objects" << QStringList{"tap:insert_object"}
                                 << 5;
        QTest::newRow("coloured objects")
            << QStringList{"btn_colorobjects"} << "btn_colorobjects" << QStringList{"tap:insert_colorobject"} << 6;
        QTest::newRow("lines") << QStringList{"btn_linea"} << "btn_linea"
                               << QStringList{"press:start_linea", "release:stop_linea"} << 7;
        // Pressing the active freehand button again opens its panel with each handler wired once,
        // not twice.
        QTest::newRow("freehand restarted") << QStringList{"btn_manolibera", "btn_manolibera"} << "btn_manolibera"
                                            << QStringList{"press:start_manolibera", "release:stop_manolibera"} << 8;
    }

    void toolbar()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, active);
        QFETCH(QStringList, wired);
        QFETCH(int, panel);
        Board b;
        for (const QString &name : presses) {
            b.tap(name);
            // A panel keeps the board, not the toolbar.
        }
        QCOMPARE(b.active(), active);
        QCOMPARE(b.pp->wiredHandlers(), wired);
        QCOMPARE(b.pp->isVisible(), panel > 0);
        // The face is checked for an open popup alone; a hidden one still has a face number, such
        // as 1 on a fresh board.
        if (panel > 0) {
            QCOMPARE(b.pp->face(), panel);
            QVERIFY(b.pp->panel(panel)->isVisible());
        }
        // Only a running tool without a panel shows face 2; every other tool shows its plain face.
        for (const QString &name : ToolButtons) {
            // For "move" the list has two handlers and no panel, so the button shows face 2.
            // "Background while moving" has an empty list and "shapes" has panel 4 open, so in
            // both cases the active button stays on face 1.
            const bool on = name == active && wired.size() && panel == 0;
            QCOMPARE(b.button(name)->face(), on ? 2 : 1);
        }
    }

    void tapOnAPartOfAButton()
    {
        Board b;
        // Kind 3 is chosen without opening a panel; it shows the child at index 2, since kinds
        // count from 1 and children from 0.
        b.pp->setcolorobject(3);
        ClipItem *button = b.button("btn_colorobjects");
        QGraphicsItem *part = button->childItems().at(2);
        QVERIFY(part->isVisible());
        // The kind drawn in the middle of the button is its inner part.
        QCOMPARE(b.main->scene()->itemAt(button->mapToScene(button->boundingRect().center()), QTransform()), part);
        b.tap(button);
        QCOMPARE(b.active(), QString("btn_colorobjects"));
        QCOMPARE(b.pp->face(), 6);
    }

    void popupKeepsTapsFromTheBoard()
    {
        Board b;
        b.tap("btn_shapes");
        // The field is set directly because setforma() would also hide the popup. The tool is then
        // fully ready to draw while its panel is still open.
        b.pp->shape_selected = QStringLiteral("cerchio");
        QVERIFY(b.pp->isVisible());
        b.tapBoard(QPointF(500, 400));
        QCOMPARE(b.main->area_lavoro_schemi->childItems().size(), 1);
        QVERIFY(!b.pp->started_drag);
        // The toolbar below the board still answers.
        b.tap("btn_move");
        QCOMPARE(b.active(), QString("btn_move"));
    }

    void startShape_data()
    {
        // The regular polygons differ in their number of sides and share one refresh handler.
        // Circle and parallel lines have a handler of their own and leave the number of sides at
        // 0.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("sides");
        QTest::addColumn<QString>("refresh");
        QTest::newRow("triangolo") << "triangolo" << 3 << "move:shape_regular_refresh";
        QTest::newRow("quadrato") << "quadrato" << 4 << "move:shape_regular_refresh";
        QTest::newRow("pentagono") << "pentagono" << 5 << "move:shape_regular_refresh";
        QTest::newRow("esagono has six sides") << "esagono" << 6 << "move:shape_regular_refresh";
        QTest::newRow("cerchio") << "cerchio" << 0 << "move:shape_cerchio_refresh";
        QTest::newRow("parallele") << "parallele" << 0 << "move:shape_parallele_refresh";
    }

    void startShape()
    {
        QFETCH(QString, shape);
        QFETCH(int, sides);
        QFETCH(QString, refresh);
        Board b;
        b.tap("btn_shapes");
        // The button comes first, to arm the tool; choosing the shape then closes the panel and
        // leaves the tool waiting for a press.
        b.pp->setforma(shape);
        QVERIFY(b.pp->isHidden());
        // The press alone must create the item, centred on the pressed point and before any
        // movement.
        b.pressBoard(QPointF(300, 200));
        const QList<QGraphicsItem *> items = b.main->area_lavoro_schemi->childItems();
        QCOMPARE(items.size(), 2);
        // childItems() is sorted by stacking order, so the new shape, lying on top, is the last
        // one.
        QCOMPARE(items.last(), b.pp->myshape);
        QCOMPARE(QPointF(b.pp->shape_cx, b.pp->shape_cy), QPointF(300, 200));
        QCOMPARE(b.pp->shape_lati, sides);
        QVERIFY(b.pp->started_drag);
        // Tested with contains() because the press and release handlers stay in the list. The move
        // handler is added by the press: the toolbar rows list none before a drag begins.
        QVERIFY(b.pp->wiredHandlers().contains(refresh));
        // Ends the drag at its starting point, so the button is not left down when the board is
        // destroyed.
        QTest::mouseRelease(b.main->view()->viewport(), Qt::LeftButton, {},
                            b.onView(b.main->area_lavoro_schemi->mapToScene(QPointF(300, 200))));
    }

    void variantSetters_data()
    {
        QTest::addColumn<QString>("setter");
        // Text, because one column has to hold both numbers and shape names.
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("colour"); // the colour option held before
        QTest::addColumn<QStringList>("pieces");
        // Areas and their buttons show variant n on face n. Tool buttons keep face 1 for their
        // plain look and show variant n on face n + 1, so setobject 15 gives face 16. Shapes
        // follow their tile number: esagono is tile 8 and gives face 9.
        QTest::addColumn<int>("face");
        QTest::addColumn<int>("partFace"); // the colour part's face, 0 for none
        QTest::newRow("setcampo 3") << "setcampo"
                                    << "3" << 1 << QStringList{"area_sfondo", "btn_bckgrnd"} << 3 << 0;
        QTest::newRow("setcampo 11") << "setcampo"
                                     << "11" << 1 << QStringList{"area_sfondo", "btn_bckgrnd"} << 11 << 0;
        QTest::newRow("setgessi 15") << "setgessi"
                                     << "15" << 1 << QStringList{"area_gessi", "btn_gesso"} << 15 << 0;
        QTest::newRow("seteserc 7") << "seteserc"
                                    << "7" << 1 << QStringList{"area_esercizi", "btn_cinesini"} << 7 << 0;
        QTest::newRow("setforma quadrato") << "setforma"
                                           << "quadrato" << 1 << QStringList{"btn_shapes"} << 2 << 0;
        QTest::newRow("setforma esagono") << "setforma"
                                          << "esagono" << 1 << QStringList{"btn_shapes"} << 9 << 0;
        QTest::newRow("setforma parallele") << "setforma"
                                            << "parallele" << 1 << QStringList{"btn_shapes"} << 11 << 0;
        QTest::newRow("setobject 1") << "setobject"
                                     << "1" << 1 << QStringList{"btn_objects"} << 2 << 0;
        QTest::newRow("setobject 15") << "setobject"
                                      << "15" << 1 << QStringList{"btn_objects"} << 16 << 0;
        // Kind and colour are separate: the button goes to face 3 + 1 = 4, while the part inside
        // it takes the colour number 4 as its face.
        QTest::newRow("setcolorobject 3 in colour 4") << "setcolorobject"
                                                      << "3" << 4 << QStringList{"btn_colorobjects"} << 4 << 4;
        QTest::newRow("setcolorobject 5 in colour 1") << "setcolorobject"
                                                      << "5" << 1 << QStringList{"btn_colorobjects"} << 6 << 1;
        // Colour 2 is black and 1 is white for lines, so the same number appears as the face of
        // the colour part.
        QTest::newRow("setlinea 5 in black") << "setlinea"
                                             << "5" << 2 << QStringList{"btn_linea"} << 6 << 2;
        QTest::newRow("setlinea 1 in white") << "setlinea"
                                             << "1" << 1 << QStringList{"btn_linea"} << 2 << 1;
        QTest::newRow("setmanolibera 4 in black") << "setmanolibera"
                                                  << "4" << 2 << QStringList{"btn_manolibera"} << 5 << 2;
    }

    void variantSetters()
    {
        QFETCH(QString, setter);
        QFETCH(QString, value);
        QFETCH(int, colour);
        QFETCH(QStringList, pieces);
        QFETCH(int, face);
        QFETCH(int, partFace);
        Board b;
        Popup_lavagna &pp = *b.pp;
        // Set before the variant is chosen, because the setter takes the colour of the button's
        // part from these fields.
        pp.colorobject_color = pp.linea_color = pp.manolibera_color = colour;
        // A tool's variant is chosen from the panel that its button opens; the others from panel 1 to 3.
        if (pieces.size() == 1)
            b.tap(pieces.first());
        else
            pp.showPanel(2);
        // The popup has to be open at this point; otherwise the isHidden() check after the setter
        // would hold even if the setter closed nothing.
        QVERIFY(pp.isVisible());
        // A shape name gives 0 here, which does no harm because setforma() receives the text
        // instead.
        const int n = value.toInt();
        if (setter == "setcampo")
            pp.setcampo(n);
        else if (setter == "setgessi")
            pp.setgessi(n);
        else if (setter == "seteserc")
            pp.seteserc(n);
        else if (setter == "setforma")
            pp.setforma(value);
        else if (setter == "setobject")
            pp.setobject(n);
        else if (setter == "setcolorobject")
            pp.setcolorobject(n);
        else if (setter == "setlinea")
            pp.setlinea(n);
        else
            pp.setmanolibera(n);
        QVERIFY(pp.isHidden());
        for (const QString &piece : pieces)
            QCOMPARE(b.button(piece)->face(), face);
        // Areas, shapes and plain objects have no colour part, so their rows end here.
        if (partFace == 0)
            return;
        ClipItem *button = b.button(pieces.first());
        ClipItem *part = nullptr;
        // Coloured objects have one named child per kind, and exactly the chosen one may be
        // visible. Lines and freehand keep their colour part as the third child.
        if (setter == "setcolorobject") {
            part = b.button(QStringLiteral("inner_button%1").arg(n));
            for (QGraphicsItem *other : button->childItems())
                QCOMPARE(other->isVisible(), other == part);
        } else {
            part = static_cast<ClipItem *>(button->childItems().at(2));
        }
        // Also guards the lookup by name, which searches the whole scene and might otherwise
        // return a part that belongs elsewhere.
        QCOMPARE(part->parentItem(), button);
        QVERIFY(part->isVisible());
        QCOMPARE(part->face(), partFace);
        // Another tool brings the plain face back, without the part.
        b.tap("btn_move");
        QCOMPARE(button->face(), 1);
        QVERIFY(!part->isVisible());
    }

    void getters_data()
    {
        // Line and freehand widths are the size plus one, shape widths the size itself: size 3
        // gives 4 and 3. A size outside 1 to 3, here 7, falls back to the widths of size 1.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<int>("shapeWidth");
        QTest::newRow("1") << 1 << 2 << 1;
        QTest::newRow("2") << 2 << 3 << 2;
        QTest::newRow("3") << 3 << 4 << 3;
        QTest::newRow("other") << 7 << 2 << 1;
    }

    void getters()
    {
        QFETCH(int, size);
        QFETCH(int, lineWidth);
        QFETCH(int, shapeWidth);
        Board b;
        Popup_lavagna &pp = *b.pp;
        // The size column also serves as the colour number below, so one row covers both mappings.
        pp.linea_size = pp.manolibera_size = pp.shape_size = size;
        pp.linea_color = pp.manolibera_color = pp.shape_color = size;
        QCOMPARE(pp.line_size(), lineWidth);
        QCOMPARE(pp.get_manolibera_size(), lineWidth);
        QCOMPARE(pp.get_shape_size(), shapeWidth);
        // 1 alone means white. Every other number tried, including the unknown 7, gives black,
        // unlike the sizes, where an unknown number acts like 1.
        const int colour = size == 1 ? 0xFFFFFF : 0x000000;
        QCOMPARE(pp.line_color(), colour);
        QCOMPARE(pp.get_manolibera_color(), colour);
        QCOMPARE(pp.get_shape_color(), colour);
    }

    void panelsOneToThree_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("area");
        // The number at the end of the control's name is the face expected on both the area and
        // the button. First and last tiles are included to catch a shifted count.
        QTest::addColumn<int>("face");
        QTest::newRow("lcampo1") << "btn_bckgrnd"
                                 << "lcampo1"
                                 << "area_sfondo" << 1;
        QTest::newRow("lcampo11") << "btn_bckgrnd"
                                  << "lcampo11"
                                  << "area_sfondo" << 11;
        QTest::newRow("campo_1") << "btn_gesso"
                                 << "campo_1"
                                 << "area_gessi" << 1;
        QTest::newRow("campo_8") << "btn_gesso"
                                 << "campo_8"
                                 << "area_gessi" << 8;
        QTest::newRow("campo_15") << "btn_gesso"
                                  << "campo_15"
                                  << "area_gessi" << 15;
        QTest::newRow("ese_4") << "btn_cinesini"
                               << "ese_4"
                               << "area_esercizi" << 4;
        QTest::newRow("ese_15") << "btn_cinesini"
                                << "ese_15"
                                << "area_esercizi" << 15;
    }

    void panelsOneToThree()
    {
        QFETCH(QString, button);
        QFETCH(QString, control);
        QFETCH(QString, area);
        QFETCH(int, face);
        Board b;
        // Away from face 1 first, so that face 1 is a change.
        b.pp->setcampo(2);
        b.pp->setgessi(2);
        b.pp->seteserc(2);
        b.tap(button);
        QVERIFY(b.pp->isVisible());
        b.tapControl(control);
        QVERIFY(b.pp->isHidden());
        // The tile has to change two pieces together: the large area on the board and the small
        // picture on its toolbar button.
        QCOMPARE(b.button(area)->face(), face);
        QCOMPARE(b.button(button)->face(), face);
    }

    void pictureBackground()
    {
        Board b;
        b.tap("btn_bckgrnd");
        b.tapControl("carica_sfondo_btn");
        QVERIFY(b.pp->isHidden());
        Popup_scatta_carica *first = b.picturePopup();
        QVERIFY(first);
        QCOMPARE(first->kind(), QString("lavagna"));
        QCOMPARE(first->parentWidget(), b.overlay);
        QVERIFY(first->isVisible());
        QCOMPARE(first->page(), Popup_scatta_carica::Page::Load);
        // Face 12 is selected as soon as the loader opens, before any picture has been chosen.
        // That is why a cancel leaves face 12 without a picture.
        QCOMPARE(b.main->area_sfondo->face(), 12);
        QCOMPARE(b.button("btn_bckgrnd")->face(), 12);

        // Cancel: face 12 alone.
        QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("annulla_carica_btn")), Qt::LeftButton);
        QVERIFY(first->isHidden());
        QVERIFY(!b.pp->foto_sfondo);
        // The colour of face 12 with no picture, taken before one is loaded. Comparing it with
        // blue further down shows that the blue pixel comes from the picture.
        const QColor entry = b.pixel(QPoint(276, 308));

        // Again from the same panel visit: the kept popup, restarted.
        b.tap("btn_bckgrnd");
        b.tapControl("carica_sfondo_btn");
        // No other panel was opened in between, so the same popup object is used again. It must
        // return to its load page instead of staying where the cancel left it.
        QCOMPARE(b.picturePopup(), first);
        QVERIFY(first->isVisible());
        QCOMPARE(first->page(), Popup_scatta_carica::Page::Load);
        choosePicture(b, halves(QSize(1128, 712)));
        QVERIFY(first->isHidden());
        QGraphicsPixmapItem *foto = b.pp->foto_sfondo;
        QVERIFY(foto);
        // As a child of the background area at its origin, the picture moves and stacks with that
        // area and stays below whatever lies above it.
        QCOMPARE(foto->parentItem(), b.main->area_sfondo);
        QCOMPARE(foto->pos(), QPointF(0, 0));
        QCOMPARE(foto->pixmap().size(), QSize(1128, 712));
        QVERIFY(foto->isVisible());
        // One sample on each side of the middle; reading both colours rules out a picture that is
        // mirrored, shifted far or cropped to one half.
        QCOMPARE(b.pixel(QPoint(276, 308)), QColor(Qt::blue));
        QCOMPARE(b.pixel(QPoint(1000, 308)), QColor(Qt::red));
        QVERIFY(entry != QColor(Qt::blue));

        // A drawn background chosen later shows over the picture.
        b.tap("btn_bckgrnd");
        b.tapControl("lcampo3");
        // The test asks for a clear lead of green, more than 40 above red and blue, instead of an
        // exact shade. Either half of the old picture would fail it.
        const QColor grass = b.pixel(QPoint(276, 308));
        QVERIFY2(grass.green() > grass.blue() + 40 && grass.green() > grass.red() + 40, qPrintable(grass.name()));

        // After another panel, the backgrounds make a new picture popup, and its picture covers the old one.
        b.tap("btn_gesso");
        b.tapControl("campo_3");
        b.tap("btn_bckgrnd");
        b.tapControl("carica_sfondo_btn");
        // The old popup may go away later, through the event loop, so this polls until it has left
        // the overlay. Its pointer is compared and not followed, because the object may already be
        // deleted. picturePopup() is called after the wait, as it could otherwise return the old
        // one.
        QTRY_VERIFY(!b.overlay->findChildren<Popup_scatta_carica *>().contains(first));
        Popup_scatta_carica *second = b.picturePopup();
        QVERIFY(second && second != first);
        QVERIFY(second->isVisible());
        QImage green(QSize(1128, 712), QImage::Format_RGB32);
        green.fill(QColor(0, 200, 0));
        choosePicture(b, green);
        // The picture item is kept and given new content, so repeated loading does not pile up
        // items under the background.
        QCOMPARE(b.pp->foto_sfondo, foto);
        QCOMPARE(b.pixel(QPoint(276, 308)), QColor(0, 200, 0));
        // The chalk overlay lies over the picture.
        QCOMPARE(b.main->area_gessi->face(), 3);
        // The chalk markings must have the higher z value, or a loaded picture would hide them.
        QVERIFY(b.main->area_gessi->zValue() > b.main->area_sfondo->zValue());
        b.main->grab().save(QDir(b.env.documents()).filePath(QStringLiteral("foto.png")));
    }

    void panelControls_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("control");
        // Names a field of the popup; each name other than shape_selected must be a key of the map
        // in panelControls(), where it is turned into a pointer.
        QTest::addColumn<QString>("option"); // the field that the tap sets
        QTest::addColumn<QString>("value");
        // True for tiles that pick a variant, which finish the visit. Sizes, colours and the like
        // leave the panel open for more choices; their rows have no piece, and the face is not
        // read.
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("piece"); // the toolbar button that shows a variant
        QTest::addColumn<int>("face");
        QTest::newRow("forma_1") << "btn_shapes"
                                 << "forma_1"
                                 << "shape_selected"
                                 << "quadrato" << true << "btn_shapes" << 2;
        // The tile's number gives the button's face plus one: tile 8 selects the hexagon and shows
        // face 9.
        QTest::newRow("forma_8") << "btn_shapes"
                                 << "forma_8"
                                 << "shape_selected"
                                 << "esagono" << true << "btn_shapes" << 9;
        QTest::newRow("forma_10") << "btn_shapes"
                                  << "forma_10"
                                  << "shape_selected"
                                  << "parallele" << true << "btn_shapes" << 11;
        QTest::newRow("shape_size_3") << "btn_shapes"
                                      << "shape_size_3"
                                      << "shape_size"
                                      << "3" << false << "" << 0;
        QTest::newRow("shape_color_2") << "btn_shapes"
                                       << "shape_color_2"
                                       << "shape_color"
                                       << "2" << false << "" << 0;
        QTest::newRow("obj_1") << "btn_objects"
                               << "obj_1"
                               << "object_selected"
                               << "1" << true << "btn_objects" << 2;
        QTest::newRow("obj_15") << "btn_objects"
                                << "obj_15"
                                << "object_selected"
                                << "15" << true << "btn_objects" << 16;
        QTest::newRow("obj_size_1") << "btn_objects"
                                    << "obj_size_1"
                                    << "object_size"
                                    << "1" << false << "" << 0;
        QTest::newRow("objcolor_1") << "btn_colorobjects"
                                    << "objcolor_1"
                                    << "colorobject_selected"
                                    << "1" << true << "btn_colorobjects" << 2;
        QTest::newRow("objcolor_5") << "btn_colorobjects"
                                    << "objcolor_5"
                                    << "colorobject_selected"
                                    << "5" << true << "btn_colorobjects" << 6;
        QTest::newRow("colorobj_size_3") << "btn_colorobjects"
                                         << "colorobj_size_3"
                                         << "colorobject_size"
                                         << "3" << false << "" << 0;
        QTest::newRow("colobj_color_5") << "btn_colorobjects"
                                        << "colobj_color_5"
                                        << "colorobject_color"
                                        << "5" << false << "" << 0;
        QTest::newRow("tlinea_1") << "btn_linea"
                                  << "tlinea_1"
                                  << "linea_selected"
                                  << "1" << true << "btn_linea" << 2;
        QTest::newRow("tlinea_5") << "btn_linea"
                                  << "tlinea_5"
                                  << "linea_selected"
                                  << "5" << true << "btn_linea" << 6;
        QTest::newRow("linea_size_3") << "btn_linea"
                                      << "linea_size_3"
                                      << "linea_size"
                                      << "3" << false << "" << 0;
        QTest::newRow("linea_color_2") << "btn_linea"
                                       << "linea_color_2"
                                       << "linea_color"
                                       << "2" << false << "" << 0;
        QTest::newRow("linea_orient_2") << "btn_linea"
                                        << "linea_orient_2"
                                        << "linea_orient"
                                        << "2" << false << "" << 0;
        QTest::newRow("manolibera_2") << "btn_manolibera"
                                      << "manolibera_2"
                                      << "manolibera_selected"
                                      << "2" << true << "btn_manolibera" << 3;
        QTest::newRow("manolibera_4") << "btn_manolibera"
                                      << "manolibera_4"
                                      << "manolibera_selected"
                                      << "4" << true << "btn_manolibera" << 5;
        QTest::newRow("ml_size_1") << "btn_manolibera"
                                   << "ml_size_1"
                                   << "manolibera_size"
                                   << "1" << false << "" << 0;
        QTest::newRow("ml_color_2") << "btn_manolibera"
                                    << "ml_color_2"
                                    << "manolibera_color"
                                    << "2" << false << "" << 0;
        // The text rows name no tool, because pressing the text button arms it without opening a
        // panel. The test opens panel 9 itself for them.
        QTest::newRow("txt_size_3") << ""
                                    << "txt_size_3"
                                    << "text_size"
                                    << "3" << false << "" << 0;
        QTest::newRow("txt_border_no") << ""
                                       << "txt_border_no"
                                       << "text_has_border"
                                       << "0" << false << "" << 0;
        QTest::newRow("txt_border_yes") << ""
                                        << "txt_border_yes"
                                        << "text_has_border"
                                        << "1" << false << "" << 0;
        QTest::newRow("txt_color_2") << ""
                                     << "txt_color_2"
                                     << "text_color"
                                     << "2" << false << "" << 0;
    }

    void panelControls()
    {
        QFETCH(QString, tool);
        QFETCH(QString, control);
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(bool, closes);
        QFETCH(QString, piece);
        QFETCH(int, face);
        Board b;
        Popup_lavagna &pp = *b.pp;
        // Start from a border already on, so that "no" is a change.
        pp.text_has_border = 1;
        if (tool.isEmpty())
            pp.showPanel(9);
        else
            b.tap(tool);
        QVERIFY(pp.isVisible());
        // Maps field names to the addresses of the popup's integer fields, so one comparison
        // serves all rows. The pointers are read after the click and are valid as long as the
        // board lives. shape_selected is missing because it is a string.
        const QMap<QString, int *> fields{{"shape_size", &pp.shape_size},
                                          {"shape_color", &pp.shape_color},
                                          {"object_selected", &pp.object_selected},
                                          {"object_size", &pp.object_size},
                                          {"colorobject_selected", &pp.colorobject_selected},
                                          {"colorobject_size", &pp.colorobject_size},
                                          {"colorobject_color", &pp.colorobject_color},
                                          {"linea_selected", &pp.linea_selected},
                                          {"linea_size", &pp.linea_size},
                                          {"linea_color", &pp.linea_color},
                                          {"linea_orient", &pp.linea_orient},
                                          {"manolibera_selected", &pp.manolibera_selected},
                                          {"manolibera_size", &pp.manolibera_size},
                                          {"manolibera_color", &pp.manolibera_color},
                                          {"text_size", &pp.text_size},
                                          {"text_has_border", &pp.text_has_border},
                                          {"text_color", &pp.text_color}};
        // A tap on a preview inside a tile, or on a tile's edge, is a tap on the tile.
        PanelControl *c = pp.control(control);
        QVERIFY(c);
        // Through the window, as the coach's finger: on the preview that lies inside a tile, else on
        // the control's very edge.
        QList<PanelControl *> inner = c->findChildren<PanelControl *>();
        QWidget *spot = inner.isEmpty() ? static_cast<QWidget *>(c) : inner.first();
        // Both spots are mapped to stage coordinates. The point (3, 3) lies just inside the top
        // left corner, so a clickable region smaller than the visible tile would be noticed.
        const QPoint at = spot->mapTo(&b.stage, inner.isEmpty() ? QPoint(3, 3) : spot->rect().center());
        // A click on the window is passed to whichever widget lies at that point. It would miss if
        // something covered the control, which a click sent to the control itself could not show.
        QTest::mouseClick(b.stage.windowHandle(), Qt::LeftButton, {}, at);
        if (option == "shape_selected")
            QCOMPARE(pp.shape_selected, value);
        else
            QCOMPARE(*fields.value(option), value.toInt());
        QCOMPARE(pp.isVisible(), !closes);
        if (closes) {
            QCOMPARE(b.button(piece)->face(), face);
            return;
        }
        // The chosen member of the group is marked, the others are not.
        const QString group = control.left(control.lastIndexOf(QLatin1Char('_')) + 1);
        // Limited to the open panel. Since the clicked control is in the group, this also checks
        // that the earlier choice lost its mark.
        for (PanelControl *other : pp.panel(pp.face())->findChildren<PanelControl *>()) {
            if (other->objectName().startsWith(group))
                QCOMPARE(other->isMarked(), other == c);
        }
    }

    void textButtonsClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("ok") << "ok_testo_btn";
        QTest::newRow("annulla") << "annulla_testo_btn";
    }

    void textButtonsClose()
    {
        QFETCH(QString, button);
        Board b;
        b.pp->showPanel(9);
        // The field is left empty, so even the ok button has nothing to insert and the board keeps
        // its single child.
        auto *field = b.pp->findChild<QLineEdit *>(QStringLiteral("text_tf"));
        QVERIFY(field && field->isVisible());
        QTest::mouseClick(b.pp->findChild<QPushButton *>(button), Qt::LeftButton);
        QVERIFY(b.pp->isHidden());
        QCOMPARE(b.main->area_lavoro_schemi->childItems().size(), 1);
    }

    void openingMarksStoredValues()
    {
        Board b;
        Popup_lavagna &pp = *b.pp;
        // Options set in several panels, each closed by a variant.
        b.tap("btn_linea");
        // Options come before the variant, since tapping the variant closes the panel. The line
        // size is 3 and the coloured-object size 1, so a mix-up between the two would show.
        b.tapControl("linea_size_3");
        b.tapControl("linea_color_2");
        b.tapControl("linea_orient_2");
        b.tapControl("tlinea_4");
        b.tap("btn_colorobjects");
        b.tapControl("colorobj_size_1");
        b.tapControl("colobj_color_3");
        b.tapControl("objcolor_2");
        b.tap("btn_manolibera");
        b.tapControl("ml_color_2");
        b.tapControl("manolibera_1");
        pp.showPanel(9);
        b.tapControl("txt_size_1");
        b.tapControl("txt_border_yes");
        // Cancel discards the text but not the options: size 1 and the border are expected to be
        // marked when panel 9 opens again.
        QTest::mouseClick(pp.findChild<QPushButton *>(QStringLiteral("annulla_testo_btn")), Qt::LeftButton);
        b.tap("btn_shapes");
        b.tapControl("shape_color_2");
        b.tapControl("forma_3");

        // What one panel should look like when it is opened again. An empty tool name means that
        // the panel is opened directly, and previewFace is the stored colour number that all
        // listed previews must show.
        struct Expect
        {
            const char *tool;
            int panel;
            QStringList marked;
            QStringList previews;
            int previewFace;
        };
        // Groups that were not touched above appear with their defaults, such as "ml_size_2" and
        // "txt_color_1". This shows that a mark is set for the stored value even if nobody tapped
        // it.
        const QList<Expect> expected{
            {"btn_linea",
             7,
             {"linea_size_3", "linea_color_2", "linea_orient_2"},
             {"linea1_switcher", "linea3_switcher", "linea5_switcher"},
             2},
            {"btn_colorobjects",
             6,
             {"colorobj_size_1", "colobj_color_3"},
             {"color_maglietta_switch", "color_bottone_switch", "color_cinesino_switch"},
             3},
            {"btn_manolibera", 8, {"ml_size_2", "ml_color_2"}, {"ml1_switcher", "ml4_switcher"}, 2},
            {"btn_shapes", 4, {"shape_size_2", "shape_color_2"}, {}, 0},
            {"btn_objects", 5, {"obj_size_2"}, {}, 0},
            {"", 9, {"txt_size_1", "txt_border_yes", "txt_color_1"}, {}, 0},
        };
        // A snapshot, because marking the controls on opening must not write to the fields. The
        // list after the loop has to name the same fields in the same order.
        const QList<int> before{pp.shape_size,        pp.shape_color,      pp.object_size, pp.colorobject_size,
                                pp.colorobject_color, pp.linea_size,       pp.linea_color, pp.linea_orient,
                                pp.manolibera_size,   pp.manolibera_color, pp.text_size,   pp.text_has_border,
                                pp.text_color};
        for (const Expect &e : expected) {
            // Looks at the first character, which is the terminating zero in an empty name.
            if (*e.tool)
                b.tap(QLatin1String(e.tool));
            else
                pp.showPanel(9);
            QCOMPARE(pp.face(), e.panel);
            QStringList marked;
            // Collects marks from the entire panel, nested controls included, so an extra mark
            // fails as well as a missing one. The order found depends on the widget tree, hence
            // both lists are sorted.
            for (PanelControl *c : pp.panel(e.panel)->findChildren<PanelControl *>()) {
                if (c->isMarked())
                    marked << c->objectName();
            }
            marked.sort();
            QStringList want = e.marked;
            want.sort();
            QCOMPARE(marked, want);
            // Previews show the colour by their face: the lines were set to 2 and the coloured
            // objects to 3.
            for (const QString &preview : e.previews)
                QCOMPARE(pp.control(preview)->face(), e.previewFace);
        }
        const QList<int> after{pp.shape_size,        pp.shape_color,      pp.object_size, pp.colorobject_size,
                               pp.colorobject_color, pp.linea_size,       pp.linea_color, pp.linea_orient,
                               pp.manolibera_size,   pp.manolibera_color, pp.text_size,   pp.text_has_border,
                               pp.text_color};
        QCOMPARE(after, before);
        // What the tools read follows: lines 4 points wide whatever the coloured-object size, strokes black
        // while texts stay white.
        QCOMPARE(pp.line_size(), 4);
        QCOMPARE(pp.get_manolibera_color(), 0x000000);
        QCOMPARE(pp.text_color, int(Popup_lavagna::TEXT_WHITE));
        // Variants are shown on the buttons, not marked in the panels.
        QCOMPARE(b.button("btn_linea")->face(), 1);
        QVERIFY(!pp.control("tlinea_4")->isMarked());
    }

    void wiringTwiceAnswersOnce()
    {
        Board b;
        Popup_lavagna &pp = *b.pp;
        b.tap("btn_objects");
        b.tap("btn_objects");
        pp.showPanel(5);
        // Attached after the earlier taps and the opening of the panel, so it counts just the
        // change caused by the tile. The button goes from face 1 to face 8, and a handler
        // connected twice must not announce it again.
        QSignalSpy faces(b.button("btn_objects"), &ClipItem::faceChanged);
        b.tapControl("obj_7");
        QCOMPARE(faces.count(), 1);
        QCOMPARE(pp.object_selected, 7);
    }

    void grabbedPreviews_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("preview");
        // 2 stands for black and 1 for white, both for lines and for freehand strokes.
        QTest::addColumn<int>("colour");
        QTest::newRow("line in black") << 7 << "linea1_switcher" << 2;
        QTest::newRow("line in white") << 7 << "linea5_switcher" << 1;
        QTest::newRow("stroke in black") << 8 << "ml4_switcher" << 2;
        QTest::newRow("stroke in white") << 8 << "ml2_switcher" << 1;
    }

    // The previews are drawn in the chosen colour: a black line has black pixels and no white
    // ones on its tile's mid ground, a white line the other way round.
    void grabbedPreviews()
    {
        QFETCH(int, panel);
        QFETCH(QString, preview);
        QFETCH(int, colour);
        Board b;
        Popup_lavagna &pp = *b.pp;
        // The colour is stored before the panel opens, because opening is what brings the previews
        // up to date with the fields.
        if (panel == 7)
            pp.linea_color = colour;
        else
            pp.manolibera_color = colour;
        pp.showPanel(panel);
        PanelControl *shown = pp.control(preview);
        // The parent is grabbed and then cut to the preview's place, so the tile's ground behind
        // the line is part of the sample. geometry() is relative to that parent and matches image
        // pixels at a device pixel ratio of 1.
        const QImage shot = shown->parentWidget()->grab().toImage().copy(shown->geometry());
        int dark = 0, light = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // A comparison adds 0 or 1. On the scale of 0 to 255, a mid ground and the
                // softened edges of a line lie between 30 and 235 and count for neither side.
                dark += c.lightness() < 30;
                light += c.lightness() > 235;
            }
        // More than 40 pixels of the wanted colour prove that a line was drawn. Fewer than 10 of
        // the opposite one are tolerated below: in black, 300 dark and 2 light would pass.
        QVERIFY2((colour == 2 ? dark : light) > 40,
                 qPrintable(QStringLiteral("%1 dark, %2 light").arg(dark).arg(light)));
        QVERIFY2((colour == 2 ? light : dark) < 10,
                 qPrintable(QStringLiteral("%1 dark, %2 light").arg(dark).arg(light)));
    }

    void undoStack()
    {
        Board b;
        Popup_lavagna &pp = *b.pp;
        // Created as a child of the work area, which also places it in the scene and lets the
        // entries refer to an item that is really on the board.
        auto *item = new QGraphicsRectItem(0, 0, 20, 20, b.main->area_lavoro_schemi);
        pp.addToUndoStack(new LavagnaEntry(item, QStringLiteral("insert")));
        pp.addToUndoStack(new LavagnaEntry(item, QStringLiteral("move"), QPointF(4, 5)));
        // Two entries for the same item stay separate steps; they are not merged into one.
        QCOMPARE(pp.undoStack()->count(), 2);
        // Commands are indexed from 0 with the oldest first, so 1 is the latest. The stack hands
        // them out as const, hence the const in the cast.
        auto *top = static_cast<const LavagnaEntry *>(pp.undoStack()->command(1));
        QCOMPARE(top->action(), QString("move"));
        QCOMPARE(top->info(), QPointF(4, 5));
        QCOMPARE(top->item(), item);
        // Taken off the board, the item stays alive for its entries, out of the work area and of sight.
        pp.keepOffBoard(item);
        // The item leaves its parent but not the scene. It is neither deleted nor orphaned, so the
        // entries' pointers remain valid and an undo can bring it back.
        QVERIFY(!b.main->area_lavoro_schemi->childItems().contains(item));
        QCOMPARE(item->scene(), b.main->scene());
        QVERIFY(!item->isVisible());
        // The point (10, 10) is the middle of the 20 by 20 square. The delete and move tools could
        // no longer pick the item up there.
        QVERIFY(!b.main->scene()->items(b.main->area_lavoro_schemi->mapToScene(QPointF(10, 10))).contains(item));
        // Tools and panels leave the stack alone; setup empties it.
        b.tap("btn_move");
        b.tap("btn_bckgrnd");
        QCOMPARE(pp.undoStack()->count(), 2);
    }
};

// Creates the QApplication before the tests run, which the widgets in Board need.
QTEST_MAIN(TestPopupLavagna)
#include "tst_popup_lavagna.moc"
