/*
 * Checks the board's line tool at two levels. The calculations, from 45-degree snapping to the
 * clipped end, the arrowhead and the wave, are called straight on LineaTool against tables of
 * expected values. The other tests build a Board, draw on it, mostly by a drag through its window,
 * and inspect what is left: the one holder item in the work area, the invisible band that takes
 * presses, the visible line inside it and the entry on the undo stack. Points are written in
 * work-area coordinates, and Board maps them through scene and view to the stage.
 */
#include "Lavagna_schemi.h"
#include "LineaTool.h"
#include "Popup_lavagna.h"
#include "TestEnv.h"
#include "drawing/ClipItem.h"
#include "drawing/DashedLine.h"
#include "drawing/DrawingLayer.h"
#include "drawing/StrokeItem.h"
#include "screens/StageLayer.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>
#include <QTest>
#include <QUndoStack>
#include <QWindow>

#include <cmath>

namespace {
using Points = QList<QPointF>;

// The exercise board as its screen holds it, with the line tool chosen and the lines panel closed.
struct Board
{
    // Declared before the stage, so it is set up before any widget exists and torn down after the
    // stage and its children are gone.
    TestEnv env;
    QWidget stage;
    Lavagna_schemi *main;
    Popup_lavagna *pp;

    Board(int type = LineaTool::Solid, int orient = Popup_lavagna::ORIENT_FREE)
    {
        stage.resize(1280, 800);
        auto *container = new QWidget(&stage);
        container->setGeometry(0, 0, 1280, 800);
        // Created after container and just as large, so it lies on top of the whole board. Without
        // the pass-through below, it would stand between the window's mouse events and the work
        // area.
        auto *overlay = new StageLayer(&stage);
        overlay->setGeometry(0, 0, 1280, 800);
        overlay->setPassThrough(true);
        main = new Lavagna_schemi(container);
        main->start(overlay);
        pp = main->pplav;
        // Showing creates the native window. Until then stage.windowHandle() is null and drag()
        // has nothing to send its events to.
        stage.show();
        if (!QTest::qWaitForWindowExposed(&stage))
            qWarning("the stage is not exposed");
        pp->press(pp->btn_linea);
        pp->setlineaorient(orient);
        // Types count from 1. With 0 no type is set and the panel is only hidden, which leaves the
        // tool as it is before a choice; the gesture table uses this for its default.
        if (type > 0)
            pp->setlinea(type);
        else
            pp->hide();
    }

    ClipItem *area() const { return main->area_lavoro_schemi; }
    QWidget *viewport() const { return main->view()->viewport(); }
    // The result is a whole viewport pixel, so a fraction in the local point does not survive a
    // drag. Tests that need a fractional anchor have to call the handlers directly.
    QPoint onView(const QPointF &local) const { return main->view()->mapFromScene(area()->mapToScene(local)); }
    QPoint onStage(const QPointF &local) const { return viewport()->mapTo(&stage, onView(local)); }
    // A drag through the window, from a press through the moves to a release at the last point.
    void drag(const Points &points) const
    {
        // Sent to the window rather than to the viewport, so Qt picks the receiving widget as it
        // does for a real pointer. With one point in the list the loop is skipped and the drag is
        // a plain click.
        QWindow *w = stage.windowHandle();
        QTest::mousePress(w, Qt::LeftButton, {}, onStage(points.first()));
        for (qsizetype i = 1; i < points.size(); ++i)
            QTest::mouseMove(w, onStage(points[i]));
        QTest::mouseRelease(w, Qt::LeftButton, {}, onStage(points.last()));
    }
    // The items of the work area above its backdrop.
    QList<QGraphicsItem *> items() const { return area()->childItems().mid(1); }
    // Null also when there are two or more items, so a non-null result proves that the gesture
    // left exactly one item and that it is a StrokeItem.
    StrokeItem *holder() const
    {
        const QList<QGraphicsItem *> all = items();
        return all.size() == 1 ? dynamic_cast<StrokeItem *>(all.first()) : nullptr;
    }
    // What a press at the point of the work area reaches: the topmost item there that takes the
    // pointer, as the item of the work area that holds it (null for the backdrop or nothing).
    QGraphicsItem *hitAt(const QPointF &local) const
    {
        // The scene lists items topmost first, so the first visible one that accepts a button
        // decides. The drawn line accepts none and is passed over, which lets the search reach the
        // holder that contains it.
        for (QGraphicsItem *item : main->scene()->items(area()->mapToScene(local))) {
            if (!item->isVisible() || !item->acceptedMouseButtons())
                continue;
            // Climbs to the direct child of the work area. An item outside the work area runs out
            // of parents, leaving null, and that is returned as no hit.
            while (item && item->parentItem() != area())
                item = item->parentItem();
            return item == area()->childItems().first() ? nullptr : item;
        }
        return nullptr;
    }
    // The work area alone on white, its background and backdrop hidden.
    QImage lines() const
    {
        // The layers stay hidden and the white brush stays set, so call this after every check
        // that needs the normal board.
        for (ClipItem *layer : {main->area_sfondo, main->area_gessi, main->area_esercizi})
            layer->hide();
        area()->childItems().first()->hide();
        main->scene()->setBackgroundBrush(Qt::white);
        return main->view()->viewport()->grab().toImage();
    }
};

bool dark(const QImage &img, QPoint at)
{
    // On the 0 to 255 grey scale: black ink on white passes clearly, the bare background does not,
    // and a half-covered edge pixel is no reliable sample.
    return qGray(img.pixel(at)) < 80;
}
} // namespace

class TestLineaTool : public QObject
{
    Q_OBJECT

private slots:
    // Ties separate rounding upward from rounding away from zero. At 22.5 both give 45, but -22.5
    // is half a step below 0 and must go up to 0, not down to -45. The result may also leave the
    // usual range end: -170 lies nearer to -180 than to -135.
    void snap45_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("snapped");
        QTest::newRow("20") << 20.0 << 0.0;
        QTest::newRow("30") << 30.0 << 45.0;
        QTest::newRow("half goes to the larger") << 22.5 << 45.0;
        QTest::newRow("minus half goes to the larger") << -22.5 << 0.0;
        QTest::newRow("-170") << -170.0 << -180.0;
        QTest::newRow("100") << 100.0 << 90.0;
    }

    void snap45()
    {
        QFETCH(double, degrees);
        QFETCH(double, snapped);
        QCOMPARE(LineaTool::snap45(degrees * M_PI / 180) * 180 / M_PI, snapped);
    }

    // The area is 1128 by 712. The end may lie on the right edge, but vertically it stops at 712 -
    // 6 = 706, so a line from y 600 toward 900 has length 106. Lengths are cut to whole numbers:
    // from (10, 10) to (0, 0) is 14.14, giving 14.
    void geometry_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<bool>("steps45");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("length");
        QTest::newRow("below the bottom: 6 above it")
            << QPointF(100, 600) << QPointF(100, 900) << false << QPoint(100, 706) << 90.0 << 106;
        QTest::newRow("past the right edge: on it")
            << QPointF(1000, 300) << QPointF(1400, 300) << false << QPoint(1128, 300) << 0.0 << 128;
        QTest::newRow("above and left: held at 0")
            << QPointF(10, 10) << QPointF(-50, -40) << false << QPoint(0, 0) << -135.0 << 14;
        // Snapping turns only theta. The offset (87, 50) is 100.3 long at about 30 degrees, so
        // length is 100 and theta 45, while end still holds the clipped pointer and is not on the
        // snapped line. The gesture table shows where the drawn line then ends.
        QTest::newRow("30 degrees snapped, the length kept")
            << QPointF(100, 100) << QPointF(187, 150) << true << QPoint(187, 150) << 45.0 << 100;
        // The end cut left of a fractional anchor, the pointer right of it: still downward.
        QTest::newRow("near-vertical from a fractional anchor")
            << QPointF(100.5, 100) << QPointF(100.7, 300) << true << QPoint(100, 300) << 90.0 << 200;
    }

    void geometry()
    {
        QFETCH(QPointF, anchor);
        QFETCH(QPointF, pointer);
        QFETCH(bool, steps45);
        QFETCH(QPoint, end);
        QFETCH(double, degrees);
        QFETCH(int, length);
        const LineaTool::Geometry g = LineaTool::geometry(anchor, pointer, QSizeF(1128, 712), steps45);
        QVERIFY(!g.flat);
        QCOMPARE(g.end, end);
        QCOMPARE(g.length, length);
        // QCOMPARE on doubles allows a relative difference, which shrinks to nothing around an
        // expected 0. Free angles are therefore held to a fixed tolerance, while snapped ones are
        // multiples of 45.
        if (steps45)
            QCOMPARE(g.theta * 180 / M_PI, degrees);
        else
            QVERIFY(std::abs(g.theta * 180 / M_PI - degrees) < 1e-9);
    }

    void endOnTheAnchorIsFlat()
    {
        // The pointer's end cut back onto a whole-number anchor: no direction, no non-number.
        const LineaTool::Geometry g =
            LineaTool::geometry(QPointF(100, 100), QPointF(100.6, 100.9), QSizeF(1128, 712), true);
        // Both coordinates are cut, not rounded: 100.6 and 100.9 become 100. Rounding would give
        // (101, 101), and the line would have a direction again.
        QVERIFY(g.flat);
        QCOMPARE(g.end, QPoint(100, 100));
        QCOMPARE(g.length, 0);
    }

    void arrowhead_data()
    {
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QPolygon>("outline");
        // The outline runs tip, barb, notch, barb and back to the tip. Cutting makes it lopsided:
        // the barbs lie between 5 and 6 points off the axis, so the upper one falls to 94, six
        // away, and the lower one to 105, five away. For the leftward arrow the barbs come in the
        // opposite order.
        QTest::newRow("rightward, every value cut")
            << QPointF(100, 100) << QPoint(200, 100)
            << QPolygon({{200, 100}, {186, 94}, {190, 100}, {186, 105}, {200, 100}});
        QTest::newRow("leftward") << QPointF(200, 100) << QPoint(100, 100)
                                  << QPolygon({{100, 100}, {114, 105}, {109, 100}, {114, 94}, {100, 100}});
        QTest::newRow("diagonal") << QPointF(100, 100) << QPoint(200, 200)
                                  << QPolygon({{200, 200}, {194, 186}, {193, 193}, {186, 194}, {200, 200}});
        // The end is 0.5 off on both axes, about 0.7 points away, too short to give the head a
        // direction.
        QTest::newRow("end within a point of the anchor: none")
            << QPointF(100.5, 100.5) << QPoint(100, 100) << QPolygon();
    }

    void arrowhead()
    {
        QFETCH(QPointF, anchor);
        QFETCH(QPoint, end);
        QFETCH(QPolygon, outline);
        QCOMPARE(LineaTool::arrowhead(anchor, end), outline);
    }

    void waveFades()
    {
        // One point for each unit of length plus the start makes 201, so an index is also the
        // distance from the anchor. The fade begins at index 200 - 52 = 148.
        const LineaTool::Wave w = LineaTool::wave(QPointF(100, 300), 0, 200, QSizeF(1128, 712));
        QCOMPARE(w.points.size(), 201);
        QCOMPARE(w.points.first(), QPointF(100, 300));
        for (const QPointF &p : w.points)
            QVERIFY(std::abs(p.y() - 300) <= 4);
        // Full height up to 52 points before the end, then fading to about a sixth of it.
        QVERIFY(std::abs(w.points[148].y() - 300 - 4 * std::sin(25.0 * 148)) < 1e-9);
        QVERIFY(std::abs(w.points[200].y() - 300 - 4 * std::sin(25.0 * 200) * std::exp(-52.0 / 29)) < 1e-9);
        // The arrow's tip goes to the wave's last point with its height cut to a whole number, not
        // to the axis.
        QCOMPARE(w.end, QPoint(300, int(w.points[200].y())));
    }

    // The numbers are the raw type and orientation values: orientation 1 is free and 2 is
    // 45-degree steps. A line is kept from 16 points on; at 15 it leaves neither an item nor an
    // undo entry.
    void gesture_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("orient");
        QTest::addColumn<Points>("drag");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QPoint>("end");
        QTest::newRow("15 points: nothing") << 1 << 1 << Points{{100, 100}, {115, 100}} << false << QPoint();
        QTest::newRow("16 points: a holder") << 1 << 1 << Points{{100, 100}, {116, 100}} << true << QPoint(116, 100);
        QTest::newRow("a click: nothing") << 3 << 1 << Points{{300, 300}} << false << QPoint();
        QTest::newRow("dragged below the bottom")
            << 2 << 1 << Points{{300, 600}, {300, 690}, {300, 790}} << true << QPoint(300, 706);
        QTest::newRow("dragged past the right edge")
            << 4 << 1 << Points{{1000, 300}, {1100, 300}, {1190, 300}} << true << QPoint(1128, 300);
        // The end is rebuilt from the snapped angle and the cut length: 100 + 100 * cos 45 = 170.7
        // on both axes, cut to 170. It is neither the pointer at (187, 150) nor its projection.
        QTest::newRow("30 degrees at 45-degree steps")
            << 3 << 2 << Points{{100, 100}, {150, 120}, {187, 150}} << true << QPoint(170, 170);
        // What counts is the distance at release, not how far the pointer travelled in between.
        QTest::newRow("back onto the anchor: nothing")
            << 2 << 1 << Points{{100, 100}, {200, 100}, {100, 100}} << false << QPoint();
        QTest::newRow("no type chosen draws solid")
            << 0 << 1 << Points{{100, 100}, {200, 200}} << true << QPoint(200, 200);
        // Toward the right edge the wave stops at its first point outside, which is the arrow's tip.
        QTest::newRow("a wave to the edge")
            << 5 << 1 << Points{{1000, 300}, {1100, 400}, {1200, 450}} << true << QPoint(1128, 449);
    }

    void gesture()
    {
        QFETCH(int, type);
        QFETCH(int, orient);
        QFETCH(Points, drag);
        QFETCH(bool, kept);
        QFETCH(QPoint, end);
        Board b(type, orient);
        b.drag(drag);
        QVERIFY(!b.pp->started_drag);
        // The move handler has to be unhooked after a discarded gesture as well as a kept one, or
        // later moves would go on redrawing.
        QVERIFY(!b.pp->wiredHandlers().contains(QStringLiteral("move:line_refresh")));
        QCOMPARE(b.pp->undoStack()->count(), kept ? 1 : 0);
        QCOMPARE(b.items().size(), kept ? 1 : 0);
        if (!kept)
            return;
        StrokeItem *holder = b.holder();
        QVERIFY(holder);
        LineaTool &tool = *b.pp->lineaTool();
        QCOMPARE(tool.backline, holder);
        QCOMPARE(QPoint(tool.endx, tool.endy), end);
        // The visible line inside, closed to the pointer; the holder's own band invisible.
        QCOMPARE(holder->childItems().size(), 1);
        QGraphicsItem *line = holder->childItems().first();
        QCOMPARE(line->acceptedMouseButtons(), Qt::NoButton);
        QCOMPARE(holder->runs().size(), 1);
        // Only the run is transparent. The holder itself must stay visible, since an invisible
        // item receives no presses and hitAt() skips it.
        QCOMPARE(holder->runs().first().opacity, 0.0);
        const QPolygonF band = holder->runs().first().points;
        QCOMPARE(band.first(), QPointF(drag.first()));
        // A wave's band follows the curve with many points, and none may pass the right edge at
        // 1128. For the other types the band is just the anchor and the end.
        if (type == LineaTool::WavyArrow) {
            QVERIFY(band.size() > 100);
            for (const QPointF &p : band)
                QVERIFY(p.x() <= 1128);
        } else {
            QCOMPARE(band, QPolygonF({drag.first(), QPointF(end)}));
        }
        // An arrowhead is a filled outline with its tip on the end point.
        const bool arrow = type >= LineaTool::SolidArrow;
        // A dashed line wraps its drawing layer, while the other types put the layer directly in
        // the holder. Both ways lead to the runs examined below.
        auto *dashes = dynamic_cast<DashedLine *>(line);
        auto *layer = dashes ? dashes->stroke() : dynamic_cast<DrawingLayer *>(line);
        QVERIFY(layer);
        QCOMPARE(dashes != nullptr, type == LineaTool::Dashed || type == LineaTool::DashedArrow);
        QPolygonF head;
        // The shaft is stroked without a brush, so a run with a brush can only be the head. Its
        // polygon starts at the tip, as in the arrowhead table.
        for (const DrawingLayer::Run &run : layer->runs()) {
            if (run.brush.style() != Qt::NoBrush)
                head = run.path.toFillPolygon();
        }
        QCOMPARE(head.isEmpty(), !arrow);
        if (arrow)
            QCOMPARE(head.first(), QPointF(end));
    }

    void discardedLineLeavesTheNextUndisturbed()
    {
        Board b(LineaTool::Solid);
        b.drag({{100, 100}, {105, 100}});
        QVERIFY(b.items().isEmpty());
        // Moves no longer redraw anything, and the next line is drawn on its own.
        QTest::mouseMove(b.stage.windowHandle(), b.onStage(QPointF(400, 400)));
        QVERIFY(b.items().isEmpty());
        b.drag({{200, 200}, {300, 200}});
        QCOMPARE(b.items().size(), 1);
        // The band starts at (200, 200), so nothing of the discarded anchor at (100, 100) is
        // carried over.
        QCOMPARE(b.holder()->runs().first().points, QPolygonF({{200, 200}, {300, 200}}));
        QCOMPARE(b.pp->undoStack()->count(), 1);
    }

    void fractionalAnchorDrawsTowardThePointer()
    {
        // A drag straight down from a fractional anchor at 45-degree steps: the line goes down.
        Board b(LineaTool::SolidArrow, Popup_lavagna::ORIENT_45);
        // Mouse events sent by drag() carry whole pixels and would lose the half point, so the
        // three handlers are called directly, in the order of a gesture: start, refresh, stop.
        const QPointF anchor(100.5, 100);
        b.pp->start_linea(nullptr, b.area()->mapToScene(anchor));
        b.pp->line_refresh(nullptr, b.area()->mapToScene(QPointF(100.7, 300)));
        b.pp->stop_linea(nullptr, b.area()->mapToScene(QPointF(100.7, 300)));
        QVERIFY(b.holder());
        QCOMPARE(QPoint(b.pp->lineaTool()->endx, b.pp->lineaTool()->endy), QPoint(100, 300));
    }

    // The band is wider than the ink and ignores the dash pattern: 6 points off the line still
    // hits, 8 does not. It does not reach 10 points past the end either.
    void hits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<bool>("hit");
        // The line runs from (100, 300) to (300, 300); dashes 100-108, gap 108-114, ...
        QTest::newRow("in a dash gap") << 2 << QPointF(111, 300) << true;
        QTest::newRow("6 points beside a dashed line") << 2 << QPointF(150, 306) << true;
        QTest::newRow("8 points beside: a miss") << 2 << QPointF(150, 308) << false;
        QTest::newRow("6 points beside a solid line") << 1 << QPointF(200, 294) << true;
        QTest::newRow("past the end: a miss") << 1 << QPointF(310, 300) << false;
        // The curve swings up to 4 points away from the axis, yet a press on the axis counts as a
        // press on the line.
        QTest::newRow("on a wave's axis") << 5 << QPointF(200, 300) << true;
    }

    void hits()
    {
        QFETCH(int, type);
        QFETCH(QPointF, press);
        QFETCH(bool, hit);
        Board b(type);
        b.drag({{100, 300}, {200, 300}, {300, 300}});
        StrokeItem *holder = b.holder();
        QVERIFY(holder);
        QCOMPARE(b.hitAt(press), hit ? static_cast<QGraphicsItem *>(holder) : nullptr);
    }

    void undoKeepsTheHolder()
    {
        Board b(LineaTool::DashedArrow);
        b.drag({{100, 100}, {300, 200}});
        // A QPointer turns null when its object is deleted, so the check after undo proves that
        // the holder was only taken out of the work area and is still alive.
        QPointer<StrokeItem> holder = b.holder();
        QVERIFY(holder);
        b.pp->undoStack()->undo();
        QVERIFY(b.items().isEmpty());
        QVERIFY(holder);
        QVERIFY(!holder->isVisible() || !holder->parentItem()->isVisible());
    }

    void grabbedDashedArrow()
    {
        Board b(LineaTool::DashedArrow);
        b.pp->setlineacolor(Popup_lavagna::LINEA_BLACK);
        b.pp->setlineasize(Popup_lavagna::SIZE_1X);
        b.drag({{100, 100}, {150, 100}, {200, 100}});
        // From here on a dark pixel can only come from the line, as everything behind it is
        // hidden.
        const QImage img = b.lines();
        const QPoint origin = b.onView(QPointF(0, 0));
        // Adding work-area offsets to a pixel origin holds only while the view shows one point as
        // one pixel.
        auto at = [&](int x, int y) { return origin + QPoint(x, y); };
        // A whole 8-point dash at the anchor, then a 6-point gap.
        for (int x = 101; x <= 106; ++x)
            QVERIFY2(dark(img, at(x, 100)), qPrintable(QString::number(x)));
        for (int x = 110; x <= 112; ++x)
            QVERIFY2(!dark(img, at(x, 100)), qPrintable(QString::number(x)));
        // The head is filled where the shaft has a gap (x 192 to 198).
        QVERIFY(dark(img, at(195, 100)));
        // Just inside the upper barb: at y 98 the edge from (186, 94) to the notch (190, 100) is
        // at x 188.7, so 189 is filled.
        QVERIFY(dark(img, at(189, 98)));
        // Above the head: at x 195 its upper edge has come down to about y 98, so y 94 is bare.
        QVERIFY(!dark(img, at(195, 94)));
    }
};

QTEST_MAIN(TestLineaTool)
#include "tst_lineatool.moc"
