// The exercise board's shapes, freehand strokes and help page, driven through the board's view as
// a finger would, and the shapes' geometry on its own.
#include "Lavagna_schemi.h"
#include "Popup_lavagna.h"
#include "SchemiForma.h"
#include "ShapeHolder.h"
#include "TestEnv.h"
#include "drawing/ClipItem.h"
#include "drawing/StrokeItem.h"
#include "popup_infolavagna.h"
#include "screens/StageLayer.h"
#include "tools/Popup_si_annulla.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>

#include <cmath>
#include <numbers>

using Lines = QList<QPolygonF>;
using Runs = QList<QPointF>; // each run: where it starts (x) and its opacity (y)

namespace {
// The exercise board as the board screen holds it, with presses, moves and releases sent to its
// view at points of the work area.
struct Board
{
    // Declared first, so it is built before the stage and its widgets and destroyed after them.
    // Keep it the first member.
    TestEnv env;
    QWidget stage;
    StageLayer *overlay;
    Lavagna_schemi *main;
    Popup_lavagna *pp;

    // The container and the overlay are both children of the stage, which deletes them with
    // itself. The overlay is created second and so lies above the container.
    Board()
    {
        stage.resize(1280, 800);
        auto *container = new QWidget(&stage);
        container->setGeometry(0, 0, 1280, 800);
        overlay = new StageLayer(&stage);
        overlay->setGeometry(0, 0, 1280, 800);
        overlay->setPassThrough(true);
        main = new Lavagna_schemi(container);
        // The overlay is handed over before the board is used, and pplav is read only after
        // start() has run.
        main->start(overlay);
        pp = main->pplav;
        stage.show();
        // A view that is not on screen would make the pixel checks in keepsItsPen meaningless. A
        // QVERIFY in a constructor could not end the calling test, so a failure is only reported
        // here.
        if (!QTest::qWaitForWindowExposed(&stage))
            qWarning("the stage is not exposed");
    }

    ClipItem *area() const { return main->area_lavoro_schemi; }
    // Goes from work area to scene to view. mapFromScene rounds to whole pixels, so a fractional
    // point would reach the board slightly shifted; the points used on the board are therefore
    // whole.
    QPoint onView(const QPointF &local) const { return main->view()->mapFromScene(area()->mapToScene(local)); }
    // Sends one mouse event straight to the viewport, whatever widget lies above it and even when
    // the point is outside the view. The buttons argument is the state after the event: left while
    // dragging, none on release.
    void send(QEvent::Type type, const QPointF &local, Qt::MouseButtons buttons) const
    {
        QWidget *viewport = main->view()->viewport();
        const QPoint at = onView(local);
        // By Qt's convention a move names no button of its own; only presses and releases do. The
        // held button travels in the buttons argument.
        QMouseEvent event(type, at, viewport->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        // Delivery is synchronous, so the board's handlers have finished when send() returns and
        // the tests can check the state at once.
        QApplication::sendEvent(viewport, &event);
    }
    // A whole gesture: press, one move per point, and release at the last point. With no points it
    // becomes a tap, released where it was pressed.
    void drag(const QPointF &from, const QList<QPointF> &through) const
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (const QPointF &p : through)
            send(QEvent::MouseMove, p, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, through.isEmpty() ? from : through.last(), Qt::NoButton);
    }
    void press(const QPointF &local) const
    {
        send(QEvent::MouseButtonPress, local, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, local, Qt::NoButton);
    }
    // Null when no question hangs on the overlay, so it also answers whether the board has asked.
    Popup_si_annulla *question() const { return overlay->findChild<Popup_si_annulla *>(); }
    // Clicks the centre of the button, taken through scene and view coordinates. The click goes to
    // the viewport itself, so widgets lying on the overlay do not catch it.
    void tapButton(ClipItem *button) const
    {
        QTest::mouseClick(main->view()->viewport(), Qt::LeftButton, {},
                          main->view()->mapFromScene(button->mapToScene(button->boundingRect().center())));
    }
    // Taps the toolbar button first and then sets the kind directly, without going through the
    // panel's own buttons.
    void chooseShape(const QString &kind) const
    {
        tapButton(pp->btn_shapes);
        pp->setforma(kind);
    }
    void chooseStroke(int type) const
    {
        tapButton(pp->btn_manolibera);
        pp->setmanolibera(type);
    }
    // The work area's items, its backdrop left out.
    QList<QGraphicsItem *> items() const { return area()->childItems().mid(1); }
    // Children are listed from bottom to top, so the last one is the newest insertion. The result
    // is null when the area is empty or when the last item is not a stroke.
    StrokeItem *lastStroke() const
    {
        return items().isEmpty() ? nullptr : qobject_cast<StrokeItem *>(items().last()->toGraphicsObject());
    }
    // What a press at a point of the work area finds there, as the tools see it.
    QGraphicsItem *itemAt(const QPointF &local) const
    {
        // The scene lists the items under a point with the topmost first, so the first one that
        // takes a button decides the answer.
        for (QGraphicsItem *item : main->scene()->items(area()->mapToScene(local))) {
            // Hidden items and those accepting no button are passed over, as the press itself
            // would pass them. This is how a shape's inner layer gives way to its holder.
            if (!item->isVisible() || !item->acceptedMouseButtons())
                continue;
            // Climbs from the part that was hit to the direct child of the work area, which is the
            // item that the tools handle. An item outside the area climbs to null.
            QGraphicsItem *child = item;
            while (child && child->parentItem() != area())
                child = child->parentItem();
            // The first child is the backdrop. Reaching it means that nothing drawn takes the
            // point, so it is reported as null.
            return child == area()->childItems().first() ? nullptr : child;
        }
        return nullptr;
    }
};

// Computes the expected outline without the board. The regular polygons take only the centre and
// the pointer; the box kinds also take the area that holds them in. The kind must be in one of the
// two maps, since boxes gives a null function pointer for a name it does not know.
SchemiForma::Outline outline(const QString &kind, QPointF c, QPointF m, QSizeF area)
{
    static const QMap<QString, int> sides{{"triangolo", 3}, {"quadrato", 4}, {"pentagono", 5}, {"esagono", 6}};
    if (sides.contains(kind))
        return SchemiForma::regular(sides.value(kind), c, m);
    using Make = SchemiForma::Outline (*)(const QPointF &, const QPointF &, const QSizeF &);
    static const QMap<QString, Make> boxes{
        {"cerchio", &SchemiForma::cerchio},       {"perpendicolari", &SchemiForma::perpendicolari},
        {"rettangolo", &SchemiForma::rettangolo}, {"rombo", &SchemiForma::rombo},
        {"trapezio", &SchemiForma::trapezio},     {"parallele", &SchemiForma::parallele}};
    return boxes.value(kind)(c, m, area);
}

// The size of the work area. The outlines expected on the board are computed with it, so it must
// match the area that the board itself uses.
const QSizeF Area(1128, 712);

// The angle of a line in radians, with y growing downward. Two results are subtracted by the
// caller, which works as long as the directions stay clear of the jump at plus or minus pi.
double direction(const QPointF &from, const QPointF &to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x());
}
} // namespace

// The tests on the board each build a Board of their own, so their item and undo counts start from
// nothing. geometry and regularPolygons call SchemiForma alone.
class TestLavagnaForme : public QObject
{
    Q_OBJECT

private slots:
    // The point c is where the drag begins and m is where the pointer is. A radius of -1 means
    // that the outline has no circle; a circle has a radius and no lines.
    void geometry_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPointF>("c");
        QTest::addColumn<QPointF>("m");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("tooSmall");
        const QPointF c(300, 200);
        // The radius is 100. The corners start at the pointer and run clockwise on the screen, and
        // a fifth point repeats the first to close the figure.
        QTest::newRow("quadrato on a corner: right, below, left, above")
            << "quadrato" << c << QPointF(400, 200)
            << Lines{{{400, 200}, {300, 300}, {200, 200}, {300, 100}, {400, 200}}} << -1.0 << false;
        // Regular polygons are not held in the work area: the corner at x = 1200 stays beyond the
        // edge at 1128.
        QTest::newRow("polygon past the right edge, unheld")
            << "quadrato" << QPointF(1100, 200) << QPointF(1200, 200)
            << Lines{{{1200, 200}, {1100, 300}, {1000, 200}, {1100, 100}, {1200, 200}}} << -1.0 << false;
        // Corners are cut to whole points after the centre is added: 300 - 1.5 = 298.5 gives 298,
        // 200 + 2.6 gives 202 and 200 - 2.6 gives 197.
        QTest::newRow("polygon radius 3 too small")
            << "triangolo" << c << QPointF(303, 200) << Lines{{{303, 200}, {298, 202}, {298, 197}, {303, 200}}} << -1.0
            << true;
        // The pointer is over 900 points away, but the centre lies 30 from the left edge, so the
        // circle stops growing at 30.
        QTest::newRow("cerchio 30 from the left edge stays at 30")
            << "cerchio" << QPointF(30, 300) << QPointF(900, 650) << Lines{} << 30.0 << false;
        // The cut is made on the length, not on the pointer: offsets 40.9 and 30.9 give 51.26 and
        // so 51, while cutting them first to 40 and 30 would give 50.
        QTest::newRow("cerchio radius cut") << "cerchio" << c << QPointF(340.9, 230.9) << Lines{} << 51.0 << false;
        // The size is judged after the circle is held in: the pointer is 397 away, yet the edge
        // leaves a radius of 3, which is too small.
        QTest::newRow("cerchio by the edge too small")
            << "cerchio" << QPointF(3, 300) << QPointF(400, 300) << Lines{} << 3.0 << true;
        // The radius is 40. The first diameter starts at the pointer and the second crosses it at
        // a right angle through c; they are two separate lines, not one closed figure.
        QTest::newRow("perpendicolari: two diameters, one at the pointer")
            << "perpendicolari" << c << QPointF(340, 200) << Lines{{{340, 200}, {260, 200}}, {{300, 240}, {300, 160}}}
            << -1.0 << false;
        // The far corner is held at x = 1128, and its y of 400.6 is cut to 400.
        QTest::newRow("rettangolo past the right edge stops there")
            << "rettangolo" << QPointF(1000, 300) << QPointF(1300, 400.6)
            << Lines{{{1000, 300}, {1128, 300}, {1128, 400}, {1000, 400}, {1000, 300}}} << -1.0 << false;
        // The corners keep their order from c when the drag goes up and left: first along x to the
        // pointer's side, then along y.
        QTest::newRow("rettangolo up and left, mirrored")
            << "rettangolo" << QPointF(500, 400) << QPointF(300, 250)
            << Lines{{{500, 400}, {300, 400}, {300, 250}, {500, 250}, {500, 400}}} << -1.0 << false;
        // One short side is enough to discard the figure, although the other is 100 long. The
        // lines are still filled in, and only the flag tells.
        QTest::newRow("rettangolo 3 wide discarded")
            << "rettangolo" << QPointF(500, 400) << QPointF(503, 500)
            << Lines{{{500, 400}, {503, 400}, {503, 500}, {500, 500}, {500, 400}}} << -1.0 << true;
        // The corners lie at the middles of the box sides, (101 + 200) / 2 = 150.5 and (100 + 151)
        // / 2 = 125.5, and these halves are not cut.
        QTest::newRow("rombo keeps its halves")
            << "rombo" << QPointF(101, 100) << QPointF(200, 151)
            << Lines{{{150.5, 100}, {200, 125.5}, {150.5, 151}, {101, 125.5}, {150.5, 100}}} << -1.0 << false;
        // The long side lies at the pointer's height and the short one at the height of c. The
        // inset is 16 at both ends: 100 + 16 = 116 and 207 - 16 = 191.
        QTest::newRow("trapezio to the right")
            << "trapezio" << QPointF(100, 100) << QPointF(207, 200)
            << Lines{{{116, 100}, {191, 100}, {207, 200}, {100, 200}, {116, 100}}} << -1.0 << false;
        // The mirror image of the row before, with an inset of -16: 500 - 16 = 484 and 393 + 16 =
        // 409. Both directions must give the same inset, so that the figure does not change shape
        // when it is mirrored.
        QTest::newRow("trapezio to the left: d negative, cut toward zero")
            << "trapezio" << QPointF(500, 300) << QPointF(393, 400)
            << Lines{{{484, 300}, {409, 300}, {393, 400}, {500, 400}, {484, 300}}} << -1.0 << false;
        // Two open lines, the second running back from right to left. They are only 3 apart, which
        // counts as too small in spite of their length.
        QTest::newRow("parallele 200 by 3 discarded")
            << "parallele" << QPointF(100, 100) << QPointF(300, 103)
            << Lines{{{100, 100}, {300, 100}}, {{300, 103}, {100, 103}}} << -1.0 << true;
        QTest::newRow("parallele up and left")
            << "parallele" << QPointF(500, 400) << QPointF(300, 250)
            << Lines{{{500, 400}, {300, 400}}, {{300, 250}, {500, 250}}} << -1.0 << false;
        // With no distance there is nothing to draw: no lines, and for the circle no radius
        // either, not a radius of 0.
        for (const char *kind : {"quadrato", "cerchio", "rettangolo", "perpendicolari"})
            QTest::addRow("%s with the pointer back on C", kind) << QString(kind) << c << c << Lines{} << -1.0 << true;
    }

    void geometry()
    {
        QFETCH(QString, kind);
        QFETCH(QPointF, c);
        QFETCH(QPointF, m);
        QFETCH(Lines, lines);
        QFETCH(double, radius);
        QFETCH(bool, tooSmall);
        const SchemiForma::Outline out = outline(kind, c, m, Area);
        QCOMPARE(out.lines, lines);
        QCOMPARE(out.radius, radius);
        // The centre is compared only for circles, since the other outlines are described by their
        // lines alone.
        if (radius >= 0)
            QCOMPARE(out.centre, c);
        QCOMPARE(out.tooSmall, tooSmall);
        // The path is empty only when there are neither lines nor a radius. A figure that is too
        // small can still have a path, so tooSmall must be looked at separately.
        QCOMPARE(out.path().isEmpty(), lines.isEmpty() && radius < 0);
    }

    // Regular polygons: centred on C, a corner at the pointer, closed on that corner.
    void regularPolygons_data()
    {
        QTest::addColumn<int>("sides");
        QTest::addColumn<QPointF>("m");
        QTest::newRow("esagono: six corners") << 6 << QPointF(400, 200);
        QTest::newRow("quadrato dragged straight down") << 4 << QPointF(60, 260);
        QTest::newRow("triangolo dragged straight up") << 3 << QPointF(60, 140);
        QTest::newRow("pentagono up and left") << 5 << QPointF(10, 130);
    }

    // Checks the polygon by its properties, not by listed corners, so directions with awkward
    // angles can be tried too.
    void regularPolygons()
    {
        QFETCH(int, sides);
        QFETCH(QPointF, m);
        // The hexagon row is drawn about (300, 200) and the others about (60, 200). This gives
        // radii of 100, 60, 60 and, for offsets of 50 and 70, 86.
        const QPointF c(m.x() == 400 ? 300 : 60, 200);
        const SchemiForma::Outline out = SchemiForma::regular(sides, c, m);
        QCOMPARE(out.lines.size(), 1);
        const QPolygonF corners = out.lines.first();
        // One point more than the sides, because the first corner is repeated at the end. The loop
        // below relies on it when it reads corners[k + 1].
        QCOMPARE(corners.size(), sides + 1);
        QCOMPARE(corners.first(), m);
        QCOMPARE(corners.last(), m);
        const double r = std::trunc(QLineF(c, m).length());
        for (int k = 0; k < sides; ++k) {
            // Cutting a corner to whole points shifts it by less than 1 along x and along y, so by
            // less than 1.42 in all; 1.5 covers that.
            QVERIFY(std::abs(QLineF(c, corners[k]).length() - r) < 1.5);
            // The side of a regular polygon is 2r sin(pi / n): for the hexagon, 200 times 0.5 is
            // 100. The margin of 2 allows for both ends being cut.
            QVERIFY(std::abs(QLineF(corners[k], corners[k + 1]).length() - 2 * r * std::sin(std::numbers::pi / sides)) <
                    2);
        }
    }

    // Every kind dragged on the board ends as one holder with its outline inside and one insert.
    void shapeOnTheBoard_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"quadrato", "triangolo", "cerchio", "rettangolo", "rombo", "trapezio", "pentagono",
                                 "esagono", "perpendicolari", "parallele"})
            QTest::newRow(kind) << kind;
    }

    void shapeOnTheBoard()
    {
        QFETCH(QString, kind);
        Board b;
        b.chooseShape(kind);
        // The offsets of 120 and 80 give a radius of 144, which fits on every side of (500, 350),
        // so no kind is altered by the edges here.
        const QPointF c(500, 350);
        const QPointF m(620, 430);
        // The points in between would give smaller figures. Only the last one may count in the
        // result.
        b.drag(c, {QPointF(520, 360), QPointF(580, 400), m});
        QCOMPARE(b.items().size(), 1);
        auto *holder = dynamic_cast<ShapeHolder *>(b.items().first());
        QVERIFY(holder);
        // Redrawing during the drag must reuse the one layer: a layer added at every move would
        // show here as extra children.
        QCOMPARE(holder->childItems().size(), 1);
        auto *layer = dynamic_cast<QGraphicsPathItem *>(holder->childItems().first());
        QVERIFY(layer);
        // Computed from the press and the last move alone and compared twice: with what is painted
        // and with the outline that the holder answers presses by.
        const QPainterPath expected = outline(kind, c, m, Area).path();
        QCOMPARE(layer->path(), expected);
        QCOMPARE(holder->outline(), expected);
        // The layer takes no button, so a press reaches the holder, which decides by its own
        // outline whether it is hit.
        QCOMPARE(layer->acceptedMouseButtons(), Qt::NoButton);
        // The release must drop the drag's state: no current shape, no drag flag and no handler
        // wired for moves. Otherwise the next move would go on changing the finished figure.
        QVERIFY(!b.pp->myshape);
        QVERIFY(!b.pp->started_drag);
        QCOMPARE(b.pp->undoStack()->count(), 1);
        for (const QString &wired : b.pp->wiredHandlers())
            QVERIFY2(!wired.startsWith("move:"), qPrintable(wired));
        // Later moves draw nothing more; undo takes the figure away.
        b.send(QEvent::MouseMove, QPointF(700, 500), Qt::NoButton);
        QCOMPARE(layer->path(), expected);
        // One undo is enough because the whole drag made a single entry.
        b.pp->undoStack()->undo();
        QVERIFY(b.items().isEmpty());
    }

    void redrawFollowsThePointer()
    {
        Board b;
        b.chooseShape("rettangolo");
        b.send(QEvent::MouseButtonPress, QPointF(100, 100), Qt::LeftButton);
        // The move handler is wired by the press, so a shape can be redrawn only while it is being
        // dragged.
        QVERIFY(b.pp->wiredHandlers().contains("move:shape_rettangolo_refresh"));
        b.send(QEvent::MouseMove, QPointF(300, 200), Qt::LeftButton);
        QCOMPARE(b.pp->myshape->path().boundingRect(), QRectF(100, 100, 200, 100));
        // Beyond the work area the stage still drives it.
        b.send(QEvent::MouseMove, QPointF(1200, 760), Qt::LeftButton);
        // The pointer is outside on both axes, and the corner stops at (1128, 712): 1128 - 100 =
        // 1028 wide and 712 - 100 = 612 high.
        QCOMPARE(b.pp->myshape->path().boundingRect(), QRectF(100, 100, 1028, 612));
        b.send(QEvent::MouseButtonRelease, QPointF(1200, 760), Qt::NoButton);
        auto *holder = dynamic_cast<ShapeHolder *>(b.items().first());
        QVERIFY(holder);
        // The hit path follows the held outline: taken near the right edge, not out at the pointer.
        QCOMPARE(holder->outline().boundingRect(), QRectF(100, 100, 1028, 612));
        // Two points inside the held right side is a hit, while a point near the place of release
        // is not.
        QCOMPARE(b.itemAt(QPointF(1126, 400)), holder);
        QVERIFY(!b.itemAt(QPointF(1190, 400)));
    }

    void tooSmallLeavesNothing_data()
    {
        // These drags start at (100, 100), so a move to (300, 103) makes a box of 200 by 3. The
        // circle first grows to a radius of 72 and then returns to its anchor: the last size
        // counts, not the largest.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::newRow("tap") << "quadrato" << QList<QPointF>{};
        QTest::newRow("parallele 200 by 3") << "parallele" << QList<QPointF>{{300, 103}};
        QTest::newRow("rettangolo 3 wide") << "rettangolo" << QList<QPointF>{{103, 300}};
        QTest::newRow("cerchio back on its anchor") << "cerchio" << QList<QPointF>{{160, 140}, {100, 100}};
    }

    void tooSmallLeavesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QList<QPointF>, moves);
        Board b;
        b.chooseShape(kind);
        b.drag(QPointF(100, 100), moves);
        // A discarded figure leaves neither an item nor an undo entry, so a later undo does not
        // spend a step on nothing. The drag state is dropped as after a good figure.
        QVERIFY(b.items().isEmpty());
        QVERIFY(!b.pp->myshape);
        QCOMPARE(b.pp->undoStack()->count(), 0);
        QVERIFY(!b.pp->wiredHandlers().join(' ').contains("move:"));
    }

    // A figure keeps the pen it was drawn with when the options change afterwards.
    void keepsItsPen()
    {
        Board b;
        b.chooseShape("rettangolo");
        // The first figure is black at triple width. The options change only after it is finished,
        // so a pen read again at painting time would turn it white and thin.
        b.pp->setshapecolor(Popup_lavagna::LINEA_BLACK);
        b.pp->setshapesize(Popup_lavagna::SIZE_3X);
        b.drag(QPointF(200, 200), {QPointF(400, 300)});
        b.pp->setshapecolor(Popup_lavagna::LINEA_WHITE);
        b.pp->setshapesize(Popup_lavagna::SIZE_1X);
        b.chooseShape("rettangolo");
        b.drag(QPointF(200, 400), {QPointF(400, 500)});
        // A picture of the view as painted. It is read at view coordinates, which works while one
        // view pixel is one image pixel.
        const QImage shot = b.main->view()->viewport()->grab().toImage();
        // Width 3 on the line y = 200 covers the pixels of rows 199 and 200 whole; width 1 would cover
        // half of each.
        for (const QPointF &onBlack : {QPointF(300, 200), QPointF(300, 199)}) {
            const QColor px = shot.pixelColor(b.onView(onBlack));
            QVERIFY2(px.red() < 40 && px.green() < 40 && px.blue() < 40, qPrintable(px.name()));
        }
        // The later figure, white at width 1: light on its line, the board two points off it.
        auto light = [&](const QPointF &at) {
            const QColor px = shot.pixelColor(b.onView(at));
            return px.red() + px.green() + px.blue();
        };
        // A white line of width 1 adds up to about 765 + b over its two rows, b being the board's
        // own light, whether it is split between them or lies in one. It passes while b stays
        // below 615.
        QVERIFY(light(QPointF(300, 400)) + light(QPointF(300, 399)) > 2 * light(QPointF(300, 403)) + 150);
        // Both rows must be plain board, which shows that the row used as reference is not itself
        // touched by the line.
        QVERIFY(std::abs(light(QPointF(300, 402)) - light(QPointF(300, 403))) < 60);
    }

    // The figures and strokes take the pointer along their line only.
    void hitsNearTheLineOnly_data()
    {
        QTest::addColumn<bool>("freehand");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<bool>("hit");
        // A circle of radius 200 about (500, 350); a freehand square loop (300, 150)-(700, 550).
        QTest::newRow("circle: inside") << false << QPointF(500, 350) << false;
        // The distances from the centre are 205, 194 and 210 in this row and the next two, so 6
        // points off the line still hit and 10 do not.
        QTest::newRow("circle: 5 outside the line") << false << QPointF(705, 350) << true;
        QTest::newRow("circle: 6 inside the line") << false << QPointF(500, 156) << true;
        QTest::newRow("circle: 10 outside") << false << QPointF(500, 560) << false;
        QTest::newRow("loop: inside") << true << QPointF(500, 350) << false;
        QTest::newRow("loop: 6 inside the line") << true << QPointF(306, 350) << true;
        QTest::newRow("loop: 5 outside the line") << true << QPointF(500, 555) << true;
        QTest::newRow("loop: 10 outside") << true << QPointF(710, 350) << false;
    }

    void hitsNearTheLineOnly()
    {
        QFETCH(bool, freehand);
        QFETCH(QPointF, at);
        QFETCH(bool, hit);
        Board b;
        if (freehand) {
            // A type 2 stroke is dashed, and steps of 20 points break it into many runs. The loop
            // is therefore hit as a line made of pieces, some of them hidden.
            b.chooseStroke(2);
            QList<QPointF> loop;
            for (int x = 300; x <= 700; x += 20)
                loop << QPointF(x, 150);
            for (int y = 170; y <= 550; y += 20)
                loop << QPointF(700, y);
            for (int x = 680; x >= 300; x -= 20)
                loop << QPointF(x, 550);
            for (int y = 530; y >= 150; y -= 20)
                loop << QPointF(300, y);
            b.drag(QPointF(300, 150), loop);
        } else {
            b.chooseShape("cerchio");
            // The press sets the centre and the pointer lies 200 to its right, which gives the
            // circle described with the rows.
            b.drag(QPointF(500, 350), {QPointF(700, 350)});
        }
        QCOMPARE(b.items().size(), 1);
        QCOMPARE(b.itemAt(at) == b.items().first(), hit);
    }

    // Shapes and strokes are moved and deleted by a press near their line, never inside; rotate
    // leaves them as they are.
    void editedByTheirLine_data()
    {
        QTest::addColumn<bool>("freehand");
        QTest::addColumn<QPointF>("near");
        QTest::newRow("circle") << false << QPointF(705, 350);
        QTest::newRow("closed freehand loop") << true << QPointF(306, 350);
    }

    // One item goes through rotate, move and delete in turn. With move and delete a press inside
    // is tried first, to show that it does nothing, and then one near the line.
    void editedByTheirLine()
    {
        QFETCH(bool, freehand);
        QFETCH(QPointF, near);
        Board b;
        if (freehand) {
            b.chooseStroke(1);
            // Only the corners are sent, so each side is a single segment 400 long. The press at
            // (306, 350) is far from any recorded point and must be matched against the segment.
            b.drag(QPointF(300, 150), {QPointF(700, 150), QPointF(700, 550), QPointF(300, 550), QPointF(300, 150)});
        } else {
            b.chooseShape("cerchio");
            b.drag(QPointF(500, 350), {QPointF(700, 350)});
        }
        QCOMPARE(b.items().size(), 1);
        QGraphicsItem *holder = b.items().first();
        const QPointF inside(500, 350);
        b.tapButton(b.pp->btn_rotate);
        b.press(near);
        // A turn runs on a clock, so the angle would still be 0 right after the press even if one
        // had begun. The undo count that follows is the stronger check.
        QCOMPARE(holder->rotation(), 0.0);
        QCOMPARE(b.pp->undoStack()->count(), 1);
        b.tapButton(b.pp->btn_move);
        b.drag(inside, {inside + QPointF(50, 20), inside + QPointF(100, 50)});
        // The holder sits at the origin and its outline carries the board coordinates, so its
        // position is exactly how far it has been moved.
        QCOMPARE(holder->pos(), QPointF());
        b.drag(near, {near + QPointF(50, 20), near + QPointF(100, 50)});
        QCOMPARE(holder->pos(), QPointF(100, 50));
        QCOMPARE(b.pp->undoStack()->count(), 2);
        b.tapButton(b.pp->btn_canc);
        // The figure has moved by (100, 50), so the points inside it and near its line are shifted
        // by the same amount.
        b.press(inside + QPointF(100, 50));
        QCOMPARE(b.items().size(), 1);
        b.press(near + QPointF(100, 50));
        QVERIFY(b.items().isEmpty());
        // The same item comes back, not a copy: the undo entry keeps the deleted holder, so
        // pointers to it stay good.
        b.pp->undo();
        QCOMPARE(b.items(), QList<QGraphicsItem *>{holder});
    }

    void strokeOffTheBoardComesBack()
    {
        Board b;
        b.chooseStroke(4);
        b.drag(QPointF(1000, 300), {QPointF(1060, 300), QPointF(1120, 300), QPointF(1190, 300)});
        QGraphicsItem *stroke = b.items().first();
        // Strokes are not held in the work area as boxes and circles are, so part of this one lies
        // past the right edge.
        QVERIFY(stroke->mapRectToParent(stroke->boundingRect()).right() > 1128);
        b.tapButton(b.pp->btn_move);
        // The grab point is itself outside the area, 10 points from the tip. The item must still
        // answer there, or a stroke that went off the board could not be fetched back. It moves by
        // 880 - 1180 = -300.
        b.drag(QPointF(1180, 300), {QPointF(1000, 300), QPointF(880, 300)});
        QCOMPARE(stroke->pos(), QPointF(-300, 0));
        QVERIFY(stroke->mapRectToParent(stroke->boundingRect()).right() < 1128);
    }

    // Clear asks only when the board holds something: a shape tap leaves nothing, a stroke tap an item.
    void clearAfterATap_data()
    {
        QTest::addColumn<bool>("freehand");
        QTest::addColumn<bool>("asks");
        QTest::newRow("shape tap") << false << false;
        QTest::newRow("freehand tap with arrowhead") << true << true;
    }

    void clearAfterATap()
    {
        QFETCH(bool, freehand);
        QFETCH(bool, asks);
        Board b;
        if (freehand)
            b.chooseStroke(3);
        else
            b.chooseShape("esagono");
        // With an empty list of moves this is a tap: the hexagon has no size and is dropped, while
        // the stroke stays as an item of one point.
        b.drag(QPointF(400, 300), {});
        b.tapButton(b.pp->btn_clear);
        QCOMPARE(b.question() != nullptr, asks);
    }

    // In the 1-point walk the travel passes 10 at moves 11, 22, 33, 44 and 55. The first switch
    // keeps the stroke shown and the second, at x = 122, hides it. The new run starts from the
    // point before the move, hence 121, then 132, 143 and 154.
    void dashes_data()
    {
        QTest::addColumn<int>("earlierMoves");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("moves");
        QTest::addColumn<Runs>("runs");
        // From x = 100 to the right; a switch when the travel passes 10 points. On a fresh board the
        // first switch (count 1) keeps the stroke shown.
        QTest::newRow("1-point walk: a switch every 11 points")
            << 0 << 1.0 << 60 << Runs{{100, 1}, {121, 0}, {132, 1}, {143, 0}, {154, 1}};
        // Each step is over 10 points, so each of the five moves makes a switch. The first changes
        // nothing to be seen, and the second hides the stretch from 130 to 160.
        QTest::newRow("30-point steps: a switch at every move")
            << 0 << 30.0 << 5 << Runs{{100, 1}, {130, 0}, {160, 1}, {190, 0}, {220, 1}};
        // The count goes on from the stroke before: one switch made, the first switch hides...
        QTest::newRow("after an odd count: first stretch about 10")
            << 11 << 1.0 << 30 << Runs{{100, 1}, {110, 0}, {121, 1}};
        // ... two made, the first switch keeps it shown.
        QTest::newRow("after an even count: first stretch about 20") << 22 << 1.0 << 30 << Runs{{100, 1}, {121, 0}};
    }

    void dashes()
    {
        QFETCH(int, earlierMoves);
        QFETCH(double, step);
        QFETCH(int, moves);
        QFETCH(Runs, runs);
        Board b;
        b.chooseStroke(2);
        // Presses at x = 100 and walks right in equal steps, so the start of a run can be read as
        // a distance travelled.
        auto walk = [&b](double y, double by, int count) {
            QList<QPointF> points;
            for (int i = 1; i <= count; ++i)
                points << QPointF(100 + i * by, y);
            b.drag(QPointF(100, y), points);
        };
        // The earlier stroke is drawn lower down on the same board, and its switches carry over
        // into the next stroke's count: 11 moves make one switch and 22 make two.
        if (earlierMoves > 0)
            walk(500, 1, earlierMoves);
        walk(300, step, moves);
        StrokeItem *stroke = b.lastStroke();
        QVERIFY(stroke);
        Runs got;
        // Hidden stretches are kept as runs with opacity 0, not left out, so the list shows both
        // the dashes and the gaps.
        for (const StrokeItem::Run &run : stroke->runs())
            got << QPointF(run.points.first().x(), run.opacity);
        QCOMPARE(got, runs);
        QCOMPARE(b.pp->undoStack()->count(), earlierMoves > 0 ? 2 : 1);
    }

    void solidStrokeIsOneRun()
    {
        Board b;
        b.chooseStroke(1);
        b.pp->setmlcolor(Popup_lavagna::LINEA_BLACK);
        // The last point is outside both the work area and the view. It must be recorded as it is,
        // not held at the edge like a rectangle's corner.
        b.drag(QPointF(100, 100), {QPointF(130, 100), QPointF(160, 120), QPointF(1300, 900)});
        StrokeItem *stroke = b.lastStroke();
        QVERIFY(stroke);
        QCOMPARE(stroke->runs().size(), 1);
        // Off the work area the stroke goes on.
        QCOMPARE(stroke->runs().first().points.last(), QPointF(1300, 900));
        QVERIFY(stroke->arrowhead().isEmpty());
        QVERIFY(!b.pp->wiredHandlers().contains("move:draw_manolibera"));
    }

    // The arrowhead points along the recent part of the stroke, not along its last segment, so a
    // small jerk at the end does not turn it.
    void arrowAxis_data()
    {
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<QPointF>("from");
        const QPointF press(100, 300);
        // With the press there are four points in all, fewer than 11, so the axis starts from the
        // first of them.
        QTest::newRow("under 11 points: from the press point")
            << QList<QPointF>{{120, 300}, {140, 310}, {160, 340}} << press;
        // A quarter circle in 40 moves, rounded to whole points because the view would round them
        // anyway. The tip is (400, 600), and the eleventh point from the end, counting the tip, is
        // (377, 485).
        QList<QPointF> curve;
        for (int i = 1; i <= 40; ++i) {
            const double a = std::numbers::pi / 2 * i / 40;
            curve << QPointF(std::round(100 + 300 * std::sin(a)), std::round(600 - 300 * std::cos(a)));
        }
        QTest::newRow("long curve: from the eleventh most recent") << curve << curve[curve.size() - 11];
    }

    void arrowAxis()
    {
        QFETCH(QList<QPointF>, moves);
        QFETCH(QPointF, from);
        Board b;
        b.chooseStroke(3);
        b.drag(QPointF(100, 300), moves);
        StrokeItem *stroke = b.lastStroke();
        QVERIFY(stroke);
        const QPolygonF head = stroke->arrowhead();
        // The tip opens the outline and the notch is its point 2, which is why head[2] is used
        // below.
        QCOMPARE(head.size(), 5);
        const QPointF tip = moves.last();
        QCOMPARE(head.first(), tip);
        // The notch lies on the axis, 14 × 2/3 back from the tip.
        QVERIFY(std::abs(direction(head[2], tip) - direction(from, tip)) < 1e-9);
        // A distance of 28 / 3 is about 9.33. The margin can be this small because the points went
        // through the view unrounded.
        QVERIFY(std::abs(QLineF(head[2], tip).length() - 28.0 / 3) < 1e-9);
    }

    void tapLeavesAnEmptyStroke_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("with arrowhead") << 3;
        QTest::newRow("dashed with arrowhead") << 4;
    }

    void tapLeavesAnEmptyStroke()
    {
        QFETCH(int, type);
        Board b;
        b.chooseStroke(type);
        b.drag(QPointF(400, 400), {});
        StrokeItem *stroke = b.lastStroke();
        QVERIFY(stroke);
        QCOMPARE(b.items().size(), 1);
        // A single point gives no direction, so no arrowhead is made. The stroke still counts as
        // an item with an undo entry, unlike a tapped shape.
        QVERIFY(stroke->arrowhead().isEmpty());
        QCOMPARE(stroke->runs().first().points.size(), 1);
        QCOMPARE(b.pp->undoStack()->count(), 1);
        b.pp->undoStack()->undo();
        QVERIFY(b.items().isEmpty());
    }

    void helpPage()
    {
        Board b;
        b.chooseStroke(2);
        // Noted before the page opens. Showing and closing the help must leave the chosen tool and
        // its handlers as they were.
        const QStringList wired = b.pp->wiredHandlers();
        ClipItem *active = b.pp->btn_active;
        // Already on the overlay before the page is asked for, so the page has to come out above
        // it to be found at (100, 100).
        auto *above = new QWidget(b.overlay);
        above->setGeometry(0, 0, 200, 200);
        above->show();
        b.tapButton(b.pp->btn_info);
        // A guarded pointer: were the page deleted on closing, it would turn null and the checks
        // after the click would fail.
        QPointer<popup_infolavagna> info = b.pp->pp_info;
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QCOMPARE(info->parentWidget(), b.overlay);
        QCOMPARE(info->geometry(), b.overlay->rect());
        // childAt gives the topmost visible widget at a point. The two points, near a corner and
        // near the bottom, show that the page covers the stage and that no child of its own lies
        // there.
        QCOMPARE(b.overlay->childAt(QPoint(100, 100)), info.data());
        QCOMPARE(b.overlay->childAt(QPoint(640, 780)), info.data());
        QCOMPARE(b.pp->wiredHandlers(), wired);
        QCOMPARE(b.pp->btn_active, active);
        QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(30, 700));
        QVERIFY(info->isHidden());
        QCOMPARE(b.pp->wiredHandlers(), wired);
        QCOMPARE(b.pp->btn_active, active);
        // A widget put on the stage meanwhile stays beneath the page at its next showing.
        auto *later = new QWidget(b.overlay);
        later->setGeometry(0, 0, 300, 300);
        later->show();
        b.tapButton(b.pp->btn_info);
        // The second showing uses the same page again, so it has to be raised anew above the
        // widget added in between.
        QCOMPARE(b.pp->pp_info, info);
        QVERIFY(info->isVisible());
        QCOMPARE(b.overlay->childAt(QPoint(100, 100)), info.data());
        QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(640, 400));
        QVERIFY(info->isHidden());
    }
};

// Supplies a main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestLavagnaForme)
#include "tst_lavagna_forme.moc"
