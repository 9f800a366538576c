/*
 * Checks tweens, arrowhead geometry, stroke hits and painting by calling the drawing classes
 * directly, without a window or real waiting. Time is m_now: a test adds to it, calls step() on
 * the engine and reads the piece's position or rotation. Painting is checked by rendering a scene
 * to an image and reading single pixels at points worked out from the geometry.
 */
#include "drawing/ClipItem.h"
#include "drawing/MoveGlow.h"
#include "drawing/StrokeItem.h"
#include "drawing/TokenBoardController.h"
#include "drawing/TweenEngine.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

// The square is centred on the item's origin, so pos() is its middle. The scene owns the item once
// it is added, so tests need not delete it.
ClipItem *square(QGraphicsScene &scene, const QString &name = QStringLiteral("r1"))
{
    auto *item = new ClipItem(name);
    item->addFace(QRectF(-10, -10, 20, 20), [](QPainter &p) { p.fillRect(QRectF(-10, -10, 20, 20), Qt::red); });
    scene.addItem(item);
    return item;
}

// The image has the size of the area, so for an area starting at (0, 0) pixels can be read at
// scene coordinates. Without a background brush, unpainted pixels keep the white fill.
QImage render(QGraphicsScene &scene, const QRectF &area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    return image;
}

bool near(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

} // namespace

// The shared pieces of the token boards: the tweens on a driven clock, the arrowhead's arithmetic,
// the strokes' hit band and runs, the move glow.
class TestTokenBoardTools : public QObject
{
    Q_OBJECT

    qint64 m_now = 0;
    // The lambda reads m_now at each call, so an engine already built sees later changes to it.
    TweenEngine::Clock clock()
    {
        return [this] { return m_now; };
    }

private slots:
    void init() { m_now = 5000; }

    // The side vector is (u.y, -u.x). Downward, u = (0, 1) puts d at x = 10 + 5.6 and g at x = 10
    // - 5.6, both at y = 40 - 14 = 26.
    void arrowhead_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("e");
        QTest::addColumn<QPointF>("d");
        QTest::addColumn<QPointF>("n");
        QTest::addColumn<QPointF>("g");
        // u = (1, 0): C = E - 14u, barbs 5.6 to either side of it, notch a third of the way to E.
        QTest::newRow("to the right") << QPointF(0, 50) << QPointF(100, 50) << QPointF(86, 44.4)
                                      << QPointF(86 + 14.0 / 3, 50) << QPointF(86, 55.6);
        QTest::newRow("downward") << QPointF(10, 10) << QPointF(10, 40) << QPointF(15.6, 26)
                                  << QPointF(10, 26 + 14.0 / 3) << QPointF(4.4, 26);
        // A 3-4-5 axis: u = (0.6, 0.8), C = E - (8.4, 11.2), side (0.8, -0.6) × 5.6.
        QTest::newRow("slanted") << QPointF(0, 0) << QPointF(30, 40) << QPointF(21.6 + 4.48, 28.8 - 3.36)
                                 << QPointF((2 * 21.6 + 30) / 3, (2 * 28.8 + 40) / 3)
                                 << QPointF(21.6 - 4.48, 28.8 + 3.36);
    }

    void arrowhead()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, e);
        QFETCH(QPointF, d);
        QFETCH(QPointF, n);
        QFETCH(QPointF, g);
        const QPolygonF head = TokenBoardController::arrowhead(a, e);
        // The outline is closed: tip, barb, notch, barb, tip. A failed size check returns before
        // the indexing.
        QCOMPARE(head.size(), 5);
        QVERIFY(near(head[0], e));
        QVERIFY2(near(head[1], d), qPrintable(QStringLiteral("D %1,%2").arg(head[1].x()).arg(head[1].y())));
        QVERIFY(near(head[2], n));
        QVERIFY(near(head[3], g));
        QVERIFY(near(head[4], e));
    }

    void noArrowheadWhenTheAxisHasNoLength()
    {
        QVERIFY(TokenBoardController::arrowhead(QPointF(7, 9), QPointF(7, 9)).isEmpty());
    }

    // Elapsed time counts from the tweenPos() call, delay included. With a delay of 200 and 350
    // elapsed, 150 of the 300 have run, so the piece is halfway to (300, 60), at (150, 30).
    void tweenIsLinearAfterItsDelay_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("start") << 0 << 0 << QPointF(0, 0);
        QTest::newRow("a third") << 0 << 100 << QPointF(100, 20);
        QTest::newRow("end") << 0 << 300 << QPointF(300, 60);
        QTest::newRow("past the end") << 0 << 1000 << QPointF(300, 60);
        QTest::newRow("still waiting") << 200 << 150 << QPointF(0, 0);
        QTest::newRow("half after the delay") << 200 << 350 << QPointF(150, 30);
    }

    void tweenIsLinearAfterItsDelay()
    {
        QFETCH(int, delay);
        QFETCH(int, elapsed);
        QFETCH(QPointF, expected);
        QGraphicsScene scene;
        ClipItem *item = square(scene);
        TweenEngine engine(clock());
        engine.tweenPos(item, QPointF(300, 60), 300, delay);
        if (delay > 0) {
            // The delayed tween starts from where the piece stands when its delay is over.
            m_now += delay;
            engine.step();
            elapsed -= delay;
        }
        m_now += elapsed;
        engine.step();
        QVERIFY(near(item->pos(), expected));
    }

    void rotationTweens()
    {
        QGraphicsScene scene;
        ClipItem *item = square(scene);
        item->setRotation(10);
        TweenEngine engine(clock());
        engine.tweenRotation(item, 90, 400);
        m_now += 100;
        engine.step();
        // A quarter of the time covers a quarter of the way from the current angle, not from zero:
        // 10 + (90 - 10) * 100 / 400 = 30.
        QCOMPARE(item->rotation(), 30.0);
    }

    // The second tween starts where the first had brought the piece, (150, 0), and the first is
    // dropped without its callback. Had it lived on, it would still pull x towards 300.
    void newTweenReplacesTheRunningOne()
    {
        QGraphicsScene scene;
        ClipItem *item = square(scene);
        TweenEngine engine(clock());
        int firstDone = 0;
        engine.tweenPos(item, QPointF(300, 0), 300, 0, [&] { ++firstDone; });
        m_now += 150;
        engine.step();
        QCOMPARE(item->pos(), QPointF(150, 0));
        engine.tweenPos(item, QPointF(150, 300), 300);
        m_now += 300;
        engine.step();
        QCOMPARE(item->pos(), QPointF(150, 300));
        QCOMPARE(firstDone, 0);
        QVERIFY(engine.isIdle());
    }

    void stoppedTweenLeavesThePieceWhereItIs()
    {
        QGraphicsScene scene;
        ClipItem *item = square(scene);
        TweenEngine engine(clock());
        int done = 0;
        engine.tweenPos(item, QPointF(300, 0), 300, 0, [&] { ++done; });
        m_now += 100;
        engine.step();
        engine.stop(item, TweenEngine::Property::Pos);
        item->setPos(5, 5);
        m_now += 300;
        engine.step();
        QCOMPARE(item->pos(), QPointF(5, 5));
        QCOMPARE(done, 0);
    }

    // Deleting a piece ends its tweens at once and runs their callbacks, whereas replacing or
    // stopping a tween drops its callback. The later step must neither touch the deleted piece nor
    // call back again.
    void tweenEndsWithItsPiece()
    {
        QGraphicsScene scene;
        ClipItem *item = square(scene);
        ClipItem *other = square(scene, QStringLiteral("r2"));
        TweenEngine engine(clock());
        int done = 0;
        engine.tweenPos(item, QPointF(300, 0), 300, 0, [&] { ++done; });
        engine.tweenRotation(item, 90, 300, 0, [&] { ++done; });
        engine.tweenPos(other, QPointF(0, 300), 300);
        delete item;
        QCOMPARE(done, 2);
        m_now += 300;
        engine.step();
        QCOMPARE(other->pos(), QPointF(0, 300));
        QCOMPARE(done, 2);
        QVERIFY(engine.isIdle());
    }

    void strokeBand_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        // A closed square path 0,0 → 100,0 → 100,100 → 0,100 → 0,0, its band 13 wide.
        QTest::newRow("on the line") << QPointF(50, 0) << true;
        // The band reaches 13 / 2 = 6.5 to either side of the path, so 6 off is a hit and 7 off a
        // miss.
        QTest::newRow("6 off, inside the band") << QPointF(50, -6) << true;
        QTest::newRow("7 off, outside the band") << QPointF(50, -7) << false;
        QTest::newRow("on a hidden run") << QPointF(100, 50) << true;
        QTest::newRow("inside the closed path") << QPointF(50, 50) << false;
        QTest::newRow("6 inside the loop") << QPointF(6, 50) << true;
    }

    void strokeBand()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        QGraphicsScene scene;
        auto *stroke = new StrokeItem(QPointF(0, 0), 13, 3, Qt::white);
        scene.addItem(stroke);
        stroke->lineTo(QPointF(100, 0));
        stroke->setLineOpacity(0);
        stroke->lineTo(QPointF(100, 100));
        stroke->setLineOpacity(1);
        stroke->lineTo(QPointF(0, 100));
        stroke->lineTo(QPointF(0, 0));
        stroke->finish();
        // A change of opacity starts a new run: the shown top edge, the hidden right edge, then
        // the bottom and left edges together.
        QCOMPARE(stroke->runs().size(), 3);
        QCOMPARE(stroke->contains(point), hit);
        QCOMPARE(scene.items(point).contains(stroke), hit);
    }

    void strokePaintsItsShownRunsAndAnOpaqueHead()
    {
        QGraphicsScene scene;
        // render() starts from white, so a white stroke needs a black background to be told from
        // unpainted ground.
        scene.setBackgroundBrush(Qt::black);
        auto *stroke = new StrokeItem(QPointF(10, 50), 13, 3, Qt::white);
        scene.addItem(stroke);
        stroke->lineTo(QPointF(60, 50));
        stroke->setLineOpacity(0);
        stroke->lineTo(QPointF(110, 50));
        // The head's tip is at x = 140, its barbs at 126 and its notch at 126 + 14 / 3, about
        // 130.7. So 134 lies inside the head, and 118 in the gap between the last point at 110 and
        // the head.
        stroke->finish(TokenBoardController::arrowhead(QPointF(10, 50), QPointF(140, 50)));
        const QImage image = render(scene, QRectF(0, 0, 160, 100));
        QCOMPARE(image.pixelColor(35, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(85, 50), QColor(Qt::black));
        // The head fills the space between its notch and its tip, whatever the last run showed.
        QCOMPARE(image.pixelColor(134, 50), QColor(Qt::white));
        // The lines stop where the pointer last moved, not at the tip.
        QCOMPARE(image.pixelColor(118, 50), QColor(Qt::black));
    }

    void glowDarkensAroundTheMovedPiece()
    {
        QGraphicsScene scene;
        scene.setSceneRect(0, 0, 100, 100);
        ClipItem *item = square(scene);
        item->setPos(50, 50);
        const QImage plain = render(scene, scene.sceneRect());
        item->setGraphicsEffect(new MoveGlow);
        const QImage glowing = render(scene, scene.sceneRect());
        // The piece ends at x = 60, so 63 is just outside it. Finding white here first shows that
        // the grey below comes from the effect.
        QCOMPARE(plain.pixelColor(63, 50), QColor(Qt::white));
        const QColor halo = glowing.pixelColor(63, 50);
        // Half-opaque near-black over white: a mid grey, the piece itself drawn unchanged.
        QVERIFY2(halo.red() > 110 && halo.red() < 150, qPrintable(halo.name()));
        QCOMPARE(glowing.pixelColor(50, 50), QColor(Qt::red));
        QCOMPARE(glowing.pixelColor(95, 50), QColor(Qt::white));
    }
};

QTEST_MAIN(TestTokenBoardTools)
#include "tst_tokenboardtools.moc"
