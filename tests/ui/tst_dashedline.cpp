#include "drawing/DashedLine.h"
#include "drawing/DrawingLayer.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
using Dashes = QVector<QLineF>;
const QVector<double> Board{8, 6};

// The points of a layer's visible runs in order, a moveTo starting each stretch afresh.
QList<QPolygonF> stretches(const DrawingLayer *layer)
{
    QList<QPolygonF> out;
    for (const DrawingLayer::Run &run : layer->runs()) {
        if (run.pen.style() == Qt::NoPen && run.brush.style() == Qt::NoBrush)
            continue;
        for (int i = 0; i < run.path.elementCount(); ++i) {
            const QPainterPath::Element e = run.path.elementAt(i);
            if (e.isMoveTo() || out.isEmpty())
                out.append(QPolygonF());
            out.last() << QPointF(e);
        }
    }
    out.removeIf([](const QPolygonF &p) { return p.size() < 2; });
    return out;
}
} // namespace

class TestDashedLine : public QObject
{
    Q_OBJECT

private slots:
    void layOut_data()
    {
        QTest::addColumn<QPointF>("pen");
        QTest::addColumn<QPointF>("end");
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<Dashes>("dashes");
        QTest::addColumn<int>("nextIndex");
        QTest::addColumn<double>("nextRemaining");

        QTest::newRow("30 points, the last dash carried")
            << QPointF(0, 0) << QPointF(30, 0) << 0 << 0.0 << Dashes{{0, 0, 8, 0}, {14, 0, 22, 0}, {28, 0, 30, 0}} << 0
            << 6.0;
        QTest::newRow("shorter than the first dash")
            << QPointF(0, 0) << QPointF(5, 0) << 0 << 0.0 << Dashes{{0, 0, 5, 0}} << 0 << 3.0;
        QTest::newRow("ends on a dash's end: the gap opens the next")
            << QPointF(0, 0) << QPointF(8, 0) << 0 << 0.0 << Dashes{{0, 0, 8, 0}} << 1 << 0.0;
        QTest::newRow("ends on a gap's end: a whole dash opens the next")
            << QPointF(0, 0) << QPointF(14, 0) << 0 << 0.0 << Dashes{{0, 0, 8, 0}} << 0 << 0.0;
        QTest::newRow("right to left") << QPointF(30, 0) << QPointF(0, 0) << 0 << 0.0
                                       << Dashes{{30, 0, 22, 0}, {16, 0, 8, 0}, {2, 0, 0, 0}} << 0 << 6.0;
        QTest::newRow("bottom to top") << QPointF(5, 30) << QPointF(5, 0) << 0 << 0.0
                                       << Dashes{{5, 30, 5, 22}, {5, 16, 5, 8}, {5, 2, 5, 0}} << 0 << 6.0;
        QTest::newRow("6 carried round a corner")
            << QPointF(30, 0) << QPointF(30, 20) << 0 << 6.0 << Dashes{{30, 0, 30, 6}, {30, 12, 30, 20}} << 1 << 0.0;
        QTest::newRow("a carried gap") << QPointF(0, 0) << QPointF(10, 0) << 1 << 2.0 << Dashes{{2, 0, 10, 0}} << 1
                                       << 0.0;
        QTest::newRow("zero length changes nothing")
            << QPointF(5, 5) << QPointF(5, 5) << 1 << 3.0 << Dashes{} << 1 << 3.0;
    }

    void layOut()
    {
        QFETCH(QPointF, pen);
        QFETCH(QPointF, end);
        QFETCH(int, startIndex);
        QFETCH(double, remaining);
        QFETCH(Dashes, dashes);
        QFETCH(int, nextIndex);
        QFETCH(double, nextRemaining);
        DashedLine::PatternState state;
        state.startIndex = startIndex;
        state.remainingDist = remaining;
        const DashedLine::Layout out = DashedLine::layOut(pen, end, state, Board);
        QCOMPARE(out.dashes, dashes);
        QCOMPARE(out.state.startIndex, nextIndex);
        QCOMPARE(out.state.remainingDist, nextRemaining);
    }

    void pattern_data()
    {
        QTest::addColumn<QVector<double>>("given");
        QTest::addColumn<QVector<double>>("kept");
        QTest::newRow("none: 5 and 5") << QVector<double>{} << QVector<double>{5, 5};
        QTest::newRow("odd: a gap of 5 appended") << QVector<double>{4} << QVector<double>{4, 5};
        QTest::newRow("even as given") << QVector<double>{8, 6} << QVector<double>{8, 6};
    }

    void pattern()
    {
        QFETCH(QVector<double>, given);
        QFETCH(QVector<double>, kept);
        const QVector<double> before = given;
        DashedLine line(2, 0xFFFFFF, given);
        QCOMPARE(line.lengthsArray(), kept);
        // The caller's list is its own: the element lengthens a copy.
        QCOMPARE(given, before);
        QCOMPARE(line.lineAlpha(), 1.0);
    }

    void pathAcrossCornerAndRestart()
    {
        DashedLine line(2, 0xFFFFFF, Board);
        line.moveTo(0, 0);
        line.lineTo(30, 0);
        QCOMPARE(line.remainingDist(), 6.0);
        QCOMPARE(line.curIndex(), 0);
        line.lineTo(30, 20);
        // The carried dash bends at the corner: one stretch through (30, 0).
        QCOMPARE(stretches(line.stroke()),
                 (QList<QPolygonF>{
                     {{0, 0}, {8, 0}}, {{14, 0}, {22, 0}}, {{28, 0}, {30, 0}, {30, 6}}, {{30, 12}, {30, 20}}}));
        QCOMPARE(line.startIndex(), 1);
        QCOMPARE(QPointF(line.curX(), line.curY()), QPointF(30, 20));
        // The plain path on the lower layer, one line per segment, and nothing of it shows.
        QCOMPARE(line.fill()->runs().size(), 1);
        const QPainterPath &plain = line.fill()->runs().first().path;
        QCOMPARE(plain.elementCount(), 3);
        QCOMPARE(QPointF(plain.elementAt(1)), QPointF(30, 0));
        QCOMPARE(QPointF(plain.elementAt(2)), QPointF(30, 20));
        QVERIFY(!line.fill()->showsSomething());

        // moveTo restarts the pattern at a whole first dash; the entry worked on last is kept.
        line.lineTo(30, 25);
        QCOMPARE(line.remainingDist(), 1.0);
        QCOMPARE(line.curIndex(), 1);
        line.moveTo(100, 0);
        QCOMPARE(line.startIndex(), 0);
        QCOMPARE(line.remainingDist(), 0.0);
        QCOMPARE(line.curIndex(), 1);
        line.lineTo(110, 0);
        QCOMPARE(stretches(line.stroke()).last(), (QPolygonF{{100, 0}, {108, 0}}));
    }

    void clearStartsAfresh()
    {
        DashedLine line(3, 0x000000, Board);
        line.moveTo(50, 50);
        line.lineTo(80, 50);
        line.lineStyle(4, 0xFFFFFF, 0.5);
        line.clear();
        QVERIFY(!line.stroke()->showsSomething());
        QVERIFY(line.fill()->runs().isEmpty() || !line.fill()->showsSomething());
        // After a clear the pen is at (0, 0), the pattern fresh, and the stored style applies again.
        line.lineTo(10, 0);
        QCOMPARE(stretches(line.stroke()), (QList<QPolygonF>{{{0, 0}, {8, 0}}}));
        const QPen pen = line.stroke()->runs().last().pen;
        QCOMPARE(pen.widthF(), 4.0);
        QCOMPARE(pen.color().rgb() & 0xFFFFFF, 0xFFFFFFu);
        QCOMPARE(pen.color().alpha(), 128);
        QCOMPARE(pen.capStyle(), Qt::FlatCap);
        QVERIFY(pen.isCosmetic());
    }

    void fillsOnTheStrokeLayerOnly()
    {
        DashedLine line(2, 0xFFFFFF, Board);
        line.moveTo(0, 0);
        line.lineTo(100, 0);
        const DashedLine::PatternState before{line.startIndex(), line.remainingDist(), line.curIndex()};
        line.beginFill(0xFFFFFF);
        line.lineStyle(2, 0xFFFFFF);
        line.moveTo(100, 0);
        line.lineToNormal(86, -6);
        line.lineToNormal(90, 0);
        line.lineToNormal(86, 5);
        line.lineToNormal(100, 0);
        line.endFill();
        // Plain segments move no pen.
        QCOMPARE(QPointF(line.curX(), line.curY()), QPointF(100, 0));
        QCOMPARE(line.remainingDist(), 0.0);
        QCOMPARE(line.curIndex(), before.curIndex);
        bool filled = false;
        for (const DrawingLayer::Run &run : line.stroke()->runs()) {
            if (run.brush.style() != Qt::NoBrush) {
                filled = true;
                QCOMPARE(run.path.toFillPolygon(), QPolygonF({{100, 0}, {86, -6}, {90, 0}, {86, 5}, {100, 0}}));
            }
        }
        QVERIFY(filled);
        for (const DrawingLayer::Run &run : line.fill()->runs()) {
            QCOMPARE(run.brush.style(), Qt::NoBrush);
            QCOMPARE(run.pen.style(), Qt::NoPen);
        }
    }

    void dashesEndFlat()
    {
        DashedLine line(4, 0x000000, Board);
        line.moveTo(2, 10);
        line.lineTo(40, 10);
        QImage img(48, 20, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        line.stroke()->paint(&p, nullptr, nullptr);
        p.end();
        // A dash covers its 8 points and not a pixel more: no cap beyond its ends.
        for (int x : {3, 9, 17, 23, 31, 37})
            QVERIFY2(qAlpha(img.pixel(x, 10)) > 200, qPrintable(QString::number(x)));
        for (int x : {11, 14, 25, 28})
            QVERIFY2(qAlpha(img.pixel(x, 10)) == 0, qPrintable(QString::number(x)));
    }
};

QTEST_MAIN(TestDashedLine)
#include "tst_dashedline.moc"
