/*
 * Tests the slider without a main window. build() puts a value on the nearest step between zero
 * and the maximum, and getMisura() turns the figure's place back into a value. A drag is made of
 * synthetic mouse events sent straight to the figure: it follows the pointer freely while the
 * button is down and settles on a step at release.
 */
#include "screens/tests/ManPower.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

// The stepped slider on its own, with the track's width chosen here: where build() places the
// figure, what getMisura() reads back, and how a drag ends on a step.
class TestManPower : public QObject
{
    Q_OBJECT

    // A mouse event on the figure at a point of the slider's own coordinates.
    static void send(ManPower &slider, QEvent::Type type, double x, Qt::MouseButtons buttons)
    {
        // The figure takes events in its own coordinates and moves during a drag, so the point is
        // mapped again for each event.
        const QPointF local = slider.man->mapFrom(&slider, QPointF(x, ManPower::MAN_HEIGHT / 2.0));
        QMouseEvent e(type, local, slider.man->mapToGlobal(local), Qt::LeftButton, buttons, {});
        QCoreApplication::sendEvent(slider.man, &e);
    }
    // Where the figure's x lies in the slider's coordinates.
    static double at(const ManPower &slider, double x) { return slider.trackOrigin().x() + x; }

private slots:
    void build_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("vmax");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("misura");
        // A step is 1000 / 10 = 100 wide and worth 50 / 10 = 5. 32 is 6.4 steps and goes to 6,
        // which is x 600 and value 30.
        QTest::newRow("VEL 32 goes down to 30") << 1000 << 10 << 50.0 << 32.0 << 600.0 << 30.0;
        QTest::newRow("VEL 33 goes up to 35") << 1000 << 10 << 50.0 << 33.0 << 700.0 << 35.0;
        QTest::newRow("a half step goes up") << 1000 << 10 << 50.0 << 32.5 << 700.0 << 35.0;
        QTest::newRow("RV 7.5") << 1000 << 10 << 25.0 << 7.5 << 300.0 << 7.5;
        // A step is 33.3 wide and worth 2.5, so 7.5 is three steps at x 99.9: the place is not
        // rounded to whole pixels.
        QTest::newRow("RV 7.5, uneven width") << 333 << 10 << 25.0 << 7.5 << 99.9 << 7.5;
        QTest::newRow("PA six minutes") << 1000 << 10 << 1200.0 << 360.0 << 300.0 << 360.0;
        QTest::newRow("FOR five jumps at the end") << 500 << 5 << 5.0 << 5.0 << 500.0 << 5.0;
        QTest::newRow("left end") << 1000 << 10 << 50.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("past the top is the top") << 1000 << 10 << 50.0 << 80.0 << 1000.0 << 50.0;
        QTest::newRow("below zero is zero") << 1000 << 10 << 50.0 << -7.0 << 0.0 << 0.0;
    }
    void build()
    {
        QFETCH(int, width);
        QFETCH(int, steps);
        QFETCH(double, vmax);
        QFETCH(double, value);
        QFETCH(double, x);
        QFETCH(double, misura);
        ManPower slider(width);
        slider.build(steps, value, 0, vmax);
        QCOMPARE(slider._delta, double(width) / steps);
        // A small tolerance is allowed because places such as 3 × 33.3 have no exact binary form.
        QVERIFY2(qAbs(slider.manX() - x) < 1e-9, qPrintable(QString::number(slider.manX())));
        QCOMPARE(slider.getMisura(), misura);
    }

    void dragEndsOnAStep_data()
    {
        QTest::addColumn<double>("released"); // in step widths from the left end
        QTest::addColumn<double>("whileDragged");
        QTest::addColumn<double>("misura");
        // Released at 2.5 × 100 = 250, the figure goes on to step 3, worth 3 × 5 = 15.
        QTest::newRow("two and a half steps go up") << 2.5 << 250.0 << 15.0;
        QTest::newRow("just under goes down") << 2.49 << 249.0 << 10.0;
        // Outside the track the figure stops at the end, already during the drag and not just at
        // release.
        QTest::newRow("left of the track") << -3.0 << 0.0 << 0.0;
        QTest::newRow("right of the track") << 12.0 << 1000.0 << 50.0;
    }
    void dragEndsOnAStep()
    {
        QFETCH(double, released);
        QFETCH(double, whileDragged);
        QFETCH(double, misura);
        ManPower slider(1000);
        slider.build(10, 0, 0, 50);
        QSignalSpy settled(&slider, &ManPower::misuraChanged);
        // With value 0 the figure stands at x 0, so the press lands on it there.
        send(slider, QEvent::MouseButtonPress, at(slider, 0), Qt::LeftButton);
        send(slider, QEvent::MouseMove, at(slider, released * 100), Qt::LeftButton);
        QCOMPARE(slider.manX(), whileDragged);
        send(slider, QEvent::MouseButtonRelease, at(slider, released * 100), Qt::NoButton);
        QCOMPARE(slider.getMisura(), misura);
        // One unit of value is 1000 / 50 = 20 wide, so 15 puts the figure at 300.
        QCOMPARE(slider.manX(), misura * 20);
        // The spy has listened since before the press, so this one signal covers the whole drag
        // and the move adds none.
        QCOMPARE(settled.count(), 1);
        // A move without a press does not drag the figure.
        send(slider, QEvent::MouseMove, at(slider, 0), Qt::NoButton);
        QCOMPARE(slider.getMisura(), misura);
    }
};

QTEST_MAIN(TestManPower)
#include "tst_manpower.moc"
