#include "gui/TouchList.h"
#include "gui/TouchListItem.h"

#include <QLabel>
#include <QPointer>
#include <QPointingDevice>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <memory>

// The kinetic list under the pointer: taps select the row under them, drags and flicks scroll and
// select nothing, a touch works as the mouse does.
class TestTouchList : public QObject
{
    Q_OBJECT

    QWidget *m_stage = nullptr;
    TouchList *m_list = nullptr;

    // Events go to the window, which hands them to whatever lies under the point, as on a device.
    QWindow *window() const { return m_stage->windowHandle(); }
    TouchListItem *row(int i) const { return m_list->items().at(i); }
    QPoint onStage(int i, QPoint where) const { return row(i)->mapTo(m_stage, where); }
    QPoint centreOnStage(int i) const { return onStage(i, row(i)->rect().center()); }

    // Drags in small steps, the way a finger or a held mouse moves.
    void drag(QPoint from, QPoint to, bool holdFirst = false, int stepMs = 10)
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        if (holdFirst)
            QTest::qWait(400);
        const int steps = 12;
        for (int s = 1; s <= steps; ++s) {
            QTest::mouseMove(window(), from + (to - from) * s / steps);
            QTest::qWait(stepMs);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
    }

private slots:
    void initTestCase() { qRegisterMetaType<TouchListItem *>(); }

    void init()
    {
        m_stage = new QWidget;
        m_stage->resize(1280, 800);
        m_list = new TouchList(680, 555, m_stage);
        m_list->move(300, 120);
        for (int i = 0; i < 20; ++i) {
            auto *item = new TouchListItem;
            item->setItemSize(680, 90);
            item->setIndex(i);
            item->setData(i * 10);
            new QLabel(QStringLiteral("riga %1").arg(i), item); // a child must not take the tap
            m_list->addListItem(item);
        }
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
    }

    void cleanup()
    {
        delete m_stage;
        m_stage = nullptr;
    }

    void tapSelectsTheRowUnderIt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QPoint>("where"); // inside the row, from its top left
        QTest::newRow("first row, on its label") << 0 << QPoint(10, 8);
        QTest::newRow("third row, middle") << 2 << QPoint(340, 45);
        QTest::newRow("sixth row, half hidden at the bottom") << 6 << QPoint(600, 10);
    }
    void tapSelectsTheRowUnderIt()
    {
        QFETCH(int, index);
        QFETCH(QPoint, where);
        QSignalSpy pressed(m_list, &TouchList::itemPressed);
        QSignalSpy selected(m_list, &TouchList::itemSelected);
        QTest::mouseClick(window(), Qt::LeftButton, {}, onStage(index, where));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(selected.size(), 1);
        auto *item = selected.at(0).at(0).value<TouchListItem *>();
        QCOMPARE(item, row(index));
        QCOMPARE(item->index(), index);
        QCOMPARE(item->data().toInt(), index * 10);
        QVERIFY(!item->isArmed());
    }

    void dragScrollsAndSelectsNothing_data()
    {
        QTest::addColumn<bool>("holdFirst");
        QTest::newRow("quick drag") << false;
        QTest::newRow("press held, then dragged") << true;
    }
    void dragScrollsAndSelectsNothing()
    {
        QFETCH(bool, holdFirst);
        QSignalSpy selected(m_list, &TouchList::itemSelected);
        const QPoint from = centreOnStage(4);
        drag(from, from - QPoint(0, 250), holdFirst);
        QTRY_COMPARE(m_list->scroller()->state(), QScroller::Inactive);
        QVERIFY(m_list->verticalScrollBar()->value() > 100);
        QCOMPARE(selected.size(), 0);
        for (TouchListItem *item : m_list->items())
            QVERIFY(!item->isArmed());
    }

    void flickKeepsScrollingAfterTheRelease()
    {
        drag(QPoint(600, 600), QPoint(600, 300), false, 2);
        const int atRelease = m_list->verticalScrollBar()->value();
        QCOMPARE(m_list->scroller()->state(), QScroller::Scrolling);
        QTRY_COMPARE_WITH_TIMEOUT(m_list->scroller()->state(), QScroller::Inactive, 10000);
        QVERIFY(m_list->verticalScrollBar()->value() > atRelease);
    }

    void tapOnAFlickingListStopsItAndSelectsNothing()
    {
        QSignalSpy selected(m_list, &TouchList::itemSelected);
        drag(QPoint(600, 600), QPoint(600, 300), false, 2);
        QCOMPARE(m_list->scroller()->state(), QScroller::Scrolling);
        QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(600, 400));
        QTRY_COMPARE(m_list->scroller()->state(), QScroller::Inactive);
        const int stopped = m_list->verticalScrollBar()->value();
        QTest::qWait(100);
        QCOMPARE(m_list->verticalScrollBar()->value(), stopped);
        QCOMPARE(selected.size(), 0);
    }

    void touchTapSelectsLikeTheMouse()
    {
        // The test owns the device it makes.
        const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
        QPointingDevice *screen = device.get();
        QSignalSpy selected(m_list, &TouchList::itemSelected);
        const QPoint p = centreOnStage(3);
        QTest::touchEvent(window(), screen).press(0, p, window());
        QTest::touchEvent(window(), screen).release(0, p, window());
        QTRY_COMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).value<TouchListItem *>(), row(3));
    }

    void removeListItemsEmptiesTheList()
    {
        m_list->verticalScrollBar()->setValue(300);
        m_list->removeListItems();
        QCOMPARE(m_list->count(), 0);
        QCOMPARE(m_list->verticalScrollBar()->value(), 0);
        auto *item = new TouchListItem;
        item->setItemSize(680, 90);
        m_list->addListItem(item);
        QSignalSpy selected(m_list, &TouchList::itemSelected);
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOnStage(0));
        QCOMPARE(selected.size(), 1);
    }
    // A season-sized list: rows are made only near the screen, yet the press, arm, select and flick
    // contract holds from the first row to the last, and the row the screen holds survives the trip.
    void aLongListKeepsTheContractToItsLastRow()
    {
        m_list->hide();
        auto *big = new TouchList(680, 555, m_stage);
        big->move(300, 120);
        big->show();
        const int rows = 3000;
        int made = 0;
        big->setRows(rows, 90, [&made](int position) {
            ++made;
            auto *item = new TouchListItem;
            item->setItemSize(680, 90);
            item->setIndex(position);
            item->setData(position * 10);
            new QLabel(QStringLiteral("riga %1").arg(position), item);
            return item;
        });
        QCOMPARE(big->count(), rows);
        QVERIFY2(made < 30, qPrintable(QString::number(made)));

        QSignalSpy selected(big, &TouchList::itemSelected);
        auto centre = [&](int position) {
            TouchListItem *r = big->itemAt(position);
            return r ? r->mapTo(m_stage, r->rect().center()) : QPoint();
        };
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(0));
        QCOMPARE(selected.size(), 1);
        QPointer<TouchListItem> held = selected.at(0).at(0).value<TouchListItem *>();
        QCOMPARE(held->index(), 0);

        // Most of the way in one jump, the rest by dragging, as a finger would.
        big->verticalScrollBar()->setValue(big->verticalScrollBar()->maximum() - 2000);
        QScrollBar *bar = big->verticalScrollBar();
        for (int i = 0; i < 20 && bar->value() < bar->maximum(); ++i) {
            drag(QPoint(600, 600), QPoint(600, 200));
            QTRY_COMPARE(big->scroller()->state(), QScroller::Inactive);
        }
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(selected.size(), 1);
        QVERIFY2(big->items().size() < 40, qPrintable(QString::number(big->items().size())));

        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(rows - 1));
        QCOMPARE(selected.size(), 2);
        auto *last = selected.at(1).at(0).value<TouchListItem *>();
        QCOMPARE(last->index(), rows - 1);
        QCOMPARE(last->data().toInt(), (rows - 1) * 10);
        QVERIFY(!last->isArmed());
        QVERIFY(held); // the screen's pointer to the first row it held still points at it
        QCOMPARE(held->index(), 0);

        // A flick back runs on after the release and makes rows as it goes, never all of them. The
        // scroller measures the flick's speed on the wall clock, so a machine too busy to deliver the
        // moves in time gets another go before the flick counts as lost.
        for (int attempt = 0; attempt < 3; ++attempt) {
            drag(QPoint(600, 200), QPoint(600, 600), false, 2);
            if (big->scroller()->state() == QScroller::Scrolling)
                break;
        }
        QCOMPARE(big->scroller()->state(), QScroller::Scrolling);
        const int atRelease = bar->value();
        QTRY_COMPARE_WITH_TIMEOUT(big->scroller()->state(), QScroller::Inactive, 10000);
        QVERIFY(bar->value() < atRelease);
        QCOMPARE(selected.size(), 2);
        QVERIFY(made < 200);
        const QList<TouchListItem *> shown = big->items();
        for (int i = 1; i < shown.size(); ++i)
            QVERIFY(shown.at(i - 1)->index() < shown.at(i)->index());
    }
};

QTEST_MAIN(TestTouchList)
#include "tst_touchlist.moc"
