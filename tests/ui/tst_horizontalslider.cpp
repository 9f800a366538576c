/*
 * Checks the slider by what it does in a shown window: knob position, pressed state, number of
 * sliderChange signals and painted pixels. Each test builds its own Fixture, so no window or
 * slider state passes from one test to the next. Mouse events enter at window level in stage
 * coordinates and Qt delivers them to the widget concerned, so hit testing is part of what is
 * tested. A drag runs as press, moves, release, with a QSignalSpy attached beforehand.
 */
#include "tools/HorizontalSlider.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The quality page's slider on a stage, driven by real presses and moves through the window.
struct Fixture
{
    QWidget stage;
    HorizontalSlider *slider;

    // The 717-pixel track starts at stage point (200, 400) and ends at x 917, which leaves room
    // inside the 1280-pixel stage to drag past either end.
    explicit Fixture(const QString &style = QLatin1String(HorizontalSlider::KNOB_RECTANGLE), int size = 20)
    {
        stage.resize(1280, 800);
        slider = new HorizontalSlider(717, style, size, &stage);
        slider->placeTrackAt(QPoint(200, 400));
        // windowHandle() is null until the native window exists, so the stage has to be shown and
        // exposed before press(), move() or release() is used.
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
    }

    // Stage point of a track position (y 0 is the track's line).
    QPoint at(double position, int dy = 0) const { return QPoint(200 + int(position), 400 + dy); }

    void press(QPoint p) { QTest::mousePress(stage.windowHandle(), Qt::LeftButton, {}, p); }
    void move(QPoint p) { QTest::mouseMove(stage.windowHandle(), p); }
    void release(QPoint p) { QTest::mouseRelease(stage.windowHandle(), Qt::LeftButton, {}, p); }
};

} // namespace

class TestHorizontalSlider : public QObject
{
    Q_OBJECT

private slots:
    void startsAtZero()
    {
        Fixture f;
        QCOMPARE(f.slider->getKnobPos(), 0.0);
        QCOMPARE(f.slider->getSliderLen(), 717.0);
        QVERIFY(!f.slider->isPressed());
        // placeTrackAt positions the start of the track, not the widget's corner, so the corner
        // plus trackOrigin() must give the requested point.
        QCOMPARE(f.slider->pos() + f.slider->trackOrigin(), QPoint(200, 400));
    }

    void dragFollowsThePointerWithinTheTrack_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("dx");
        QTest::addColumn<double>("expected");

        const QString rect = QLatin1String(HorizontalSlider::KNOB_RECTANGLE);
        const QString tri = QLatin1String(HorizontalSlider::KNOB_TRIANGLE);
        // The expected value is start + dx held within 0 to 717: 100 + 150 gives 250, while 600 +
        // 400 = 1000 gives 717 and 358.5 - 500 gives 0.
        QTest::newRow("inside") << rect << 100.0 << 150 << 250.0;
        QTest::newRow("beyond the right end") << rect << 600.0 << 400 << 717.0;
        QTest::newRow("beyond the left end") << rect << 358.5 << -500 << 0.0;
        QTest::newRow("triangle beyond the right end") << tri << 700.0 << 300 << 717.0;
    }

    void dragFollowsThePointerWithinTheTrack()
    {
        QFETCH(QString, style);
        QFETCH(double, start);
        QFETCH(int, dx);
        Fixture f(style, 20);
        f.slider->setKnobPos(start);
        QSignalSpy changes(f.slider, &HorizontalSlider::sliderChange);

        // Grab the knob off its centre: the knob keeps that offset and does not jump to the finger.
        const int dy = style == QLatin1String(HorizontalSlider::KNOB_TRIANGLE) ? 10 : 5;
        const QPoint grab = f.at(start + 3, dy);
        f.press(grab);
        QVERIFY(f.slider->isPressed());
        // The first move is short enough to stay on the track in every row, for example 700 + 10 =
        // 710, so it shows plain following before the second move reaches an end.
        const int step = dx > 0 ? 10 : -10;
        f.move(grab + QPoint(step, 0));
        QCOMPARE(f.slider->getKnobPos(), start + step);
        f.move(grab + QPoint(dx, 30)); // off the slider: it still follows
        QTEST(f.slider->getKnobPos(), "expected");
        QCOMPARE(changes.size(), 2);

        // Further on, a clamped knob does not move, and nothing is sent.
        QFETCH(double, expected);
        if (expected == 0.0 || expected == 717.0) {
            // Moves 50 pixels further the same way, to stage x 1253 on the right or 11 on the
            // left, still inside the stage.
            f.move(grab + QPoint(dx + 5 * step, 0));
            QCOMPARE(f.slider->getKnobPos(), expected);
            QCOMPARE(changes.size(), 2);
        }

        // Released anywhere, the drag ends.
        f.release(grab + QPoint(dx, 30));
        QVERIFY(!f.slider->isPressed());
        // Going back to the grab point would shift the knob if the drag were still active.
        f.move(grab);
        QTEST(f.slider->getKnobPos(), "expected");
        QCOMPARE(changes.size(), 2);
    }

    void movingAtTheEndSendsNothing()
    {
        Fixture f;
        QSignalSpy changes(f.slider, &HorizontalSlider::sliderChange);
        // The knob already stands at 0, so this press grabs it, and both moves to the left clamp
        // to the position it has.
        f.press(f.at(0));
        f.move(f.at(-40));
        f.move(f.at(-80, 20));
        QCOMPARE(f.slider->getKnobPos(), 0.0);
        QCOMPARE(changes.size(), 0);
        f.release(f.at(-80));
    }

    void setKnobPosSendsNothing()
    {
        Fixture f;
        QSignalSpy changes(f.slider, &HorizontalSlider::sliderChange);
        f.slider->setKnobPos(358.5);
        QCOMPARE(f.slider->getKnobPos(), 358.5);
        QCOMPARE(changes.size(), 0);
    }

    void aPressBesideTheKnobStartsNoDrag()
    {
        Fixture f;
        f.slider->setKnobPos(358.5);
        QSignalSpy changes(f.slider, &HorizontalSlider::sliderChange);
        // The knob is at 358.5, so neither the press at 100 nor the move to 300 touches it.
        f.press(f.at(100));
        f.move(f.at(300));
        f.release(f.at(300));
        QVERIFY(!f.slider->isPressed());
        QCOMPARE(f.slider->getKnobPos(), 358.5);
        QCOMPARE(changes.size(), 0);
    }

    void aDestroyedSliderIgnoresPresses()
    {
        Fixture f;
        f.slider->destroy();
        QSignalSpy changes(f.slider, &HorizontalSlider::sliderChange);
        // Without destroy() this press would take hold of the knob, which rests at 0.
        f.press(f.at(0));
        f.move(f.at(200));
        QVERIFY(!f.slider->isPressed());
        QCOMPARE(f.slider->getKnobPos(), 0.0);
        QCOMPARE(changes.size(), 0);
        f.release(f.at(200));
    }

    void theKnobIsDrawnInItsColourWhereItStands()
    {
        Fixture f;
        f.slider->changeKnobColor(0xCC0000);
        f.slider->setKnobPos(358.5);
        const QImage picture = f.stage.grab().toImage();
        // The samples lie at stage points (558, 405) and (220, 405), the second far from the knob,
        // so a track painted in the knob's colour would fail.
        QCOMPARE(picture.pixelColor(f.at(358, 5)), QColor(0xCC0000));
        QVERIFY(picture.pixelColor(f.at(20, 5)) != QColor(0xCC0000));
        // The track's outer line runs along y 3 in its colour.
        QCOMPARE(picture.pixelColor(f.at(100, 3)), QColor(0x003300));
    }
};

QTEST_MAIN(TestHorizontalSlider)
#include "tst_horizontalslider.moc"
