/*
 * Checks that timed messages close by themselves, each after its own delay, and that they open on
 * top of their container.
 */
#include "App.h"
#include "tools/PopupTimer.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

class TestPopupTimer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PopupTimer::install(); }

    void eachBoxLivesItsOwnDelay()
    {
        QWidget stage;
        stage.resize(1280, 800);
        stage.show();
        App::timer_popup(&stage, QStringLiteral("primo"));
        QTest::qWait(500);
        App::timer_popup(&stage, QStringLiteral("secondo"));
        auto boxes = stage.findChildren<PopupTimer *>();
        QCOMPARE(boxes.size(), 2);
        // Matched by text, so the order of findChildren does not matter. QPointer is needed
        // because the boxes delete themselves during the waits.
        QPointer<PopupTimer> first = boxes[0]->message() == QStringLiteral("primo") ? boxes[0] : boxes[1];
        QPointer<PopupTimer> second = first == boxes[0] ? boxes[1] : boxes[0];
        QTest::qWait(1700); // 2200 ms after the first
        // The first box must go while the second, opened 500 ms later, still stands; boxes closing
        // together would fail the next check.
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 300);
        QVERIFY(!second.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), 800);
    }

    void boxSitsOnTopOfTheContainer()
    {
        QWidget stage;
        stage.resize(1280, 800);
        auto *child = new QWidget(&stage);
        child->show();
        App::timer_popup(&stage, QStringLiteral("Partita salvata con successo"), 100);
        auto *box = stage.findChild<PopupTimer *>();
        QVERIFY(box);
        QCOMPARE(stage.children().last(), box);
        QVERIFY(stage.rect().contains(box->geometry()));
    }
};

QTEST_MAIN(TestPopupTimer)
#include "tst_popuptimer.moc"
