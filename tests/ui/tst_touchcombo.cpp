/*
 * Opens drop-downs on the real screens and works them with mouse events sent to the window, so
 * that hit-testing and coordinate mapping are part of what is checked. open() brings up the screen
 * and finds the combo, tap() opens the list or picks a row, and drag() scrolls until inView() sees
 * the wanted row. The fixture is set up and torn down around each data row, so widgets are looked
 * up afresh in each.
 */
#include "TrainingsFixture.h"

#include "gui/TouchList.h"
#include "gui/TouchListItem.h"
#include "gui/UpinsertGiocGui.h"
#include "screens/matches/PartitaHeaderScreen.h"
#include "screens/seasons/CreaStagioneScreen.h"
#include "screens/seasons/SceltaStagioneScreen.h"
#include "screens/trainings/AllenamentoHeaderScreen.h"
#include "widgets/TouchCombo.h"

#include <QScrollBar>
#include <QSignalSpy>

// Every drop-down of the application on the real window: the list opens inside the stage with
// touch-size rows and the current item in view, a finger drag reaches the first and the last item,
// a tap picks it, and a tap beside the list closes it unchanged.
class TestTouchCombo : public QObject
{
    Q_OBJECT

    TrainingsFixture f;
    // Set only when open() shows the player form. QPointer turns null if the form is destroyed
    // elsewhere, so cleanup() can't delete it twice.
    QPointer<UpinsertGiocGui> m_form;

    QGraphicsView *view() const { return f.doc->findChild<QGraphicsView *>(); }
    // Maps from the widget to the stage, then through the view to the window. The widget must be a
    // descendant of the stage, and stage coordinates are taken as scene coordinates, so the stage
    // has to sit at the scene's origin.
    QPoint inWindow(QWidget *w, QPoint local) const
    {
        const QPoint onStage = w->mapTo(f.doc->stage(), local);
        return view()->viewport()->mapTo(f.doc.get(), view()->mapFromScene(onStage));
    }
    QWindow *window() const { return f.doc->windowHandle(); }

    void tap(QWidget *w, QPoint local) { QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow(w, local)); }

    // A finger drag in small steps, slow enough not to flick; waits until the list rests.
    void drag(TouchList *list, int dy)
    {
        // Starting half the distance before the middle keeps the path centred: dy = 300 starts 150
        // above it and moves down, bringing earlier rows into view; a negative dy moves up towards
        // later ones.
        const QPoint from = inWindow(list->viewport(), list->viewport()->rect().center() - QPoint(0, dy / 2));
        const QPoint to = from + QPoint(0, dy);
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        const int steps = 16;
        for (int s = 1; s <= steps; ++s) {
            QTest::mouseMove(window(), from + (to - from) * s / steps);
            QTest::qWait(15);
        }
        QTest::qWait(150); // held still: no flick
        QTest::mouseRelease(window(), Qt::LeftButton, {}, to);
        // Rows can keep moving until the scroller rests, so positions read earlier could be stale.
        // A timeout returns only from drag(), not from the test that called it.
        QTRY_COMPARE_WITH_TIMEOUT(list->scroller()->state(), QScroller::Inactive, 10000);
    }

    static bool inView(TouchList *list, int index)
    {
        TouchListItem *row = list->itemAt(index);
        if (!row)
            return false;
        // The whole row has to fit in the viewport; a partly visible one does not count.
        const QRect onViewport(row->mapTo(list->viewport(), QPoint(0, 0)), row->size());
        return list->viewport()->rect().contains(onViewport);
    }

    // Returns null when the stage holds no combo of that object name, which callers must check. An
    // unknown place opens nothing and searches the stage as it stands.
    TouchCombo *open(const QString &where, const QString &name)
    {
        if (where == QLatin1String("player")) {
            f.doc->showPosition(QStringLiteral("home"), 1);
            m_form = new UpinsertGiocGui([](const QString &) {});
            m_form->prepare_insert();
            m_form->apri(f.doc->popupLayer());
        } else if (where == QLatin1String("training")) {
            f.doc->showPosition(QStringLiteral("home"), 1);
            f.doc->showPosition(QStringLiteral("allenamentocrea"), 1);
        } else if (where == QLatin1String("match")) {
            f.doc->showPosition(QStringLiteral("home"), 18);
            TrainingsFixture::flush();
            f.doc->showPosition(QStringLiteral("partitacrea"), 1);
        } else if (where == QLatin1String("season choice")) {
            f.doc->showPosition(QStringLiteral("stagionemodifica"), 1);
        } else if (where == QLatin1String("season form")) {
            f.doc->showPosition(QStringLiteral("stagionemodifica"), 2);
        }
        TrainingsFixture::flush();
        return f.doc->stage()->findChild<TouchCombo *>(name);
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init()
    {
        f.setUp(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
        // A second season, so that the season choice has something to scroll.
        DaoStagione::insertStagione(12, QString(), 2022, QStringLiteral("Orvalda"), 2);
    }
    void cleanup()
    {
        // Goes before tearDown(), since the form was opened in the document's popup layer.
        // Deleting a null pointer does nothing, which covers the other screens.
        delete m_form;
        f.tearDown();
    }

    void everyListFitsTheStageAndReachesBothEnds_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("name");
        QTest::newRow("player's year of birth") << "player"
                                                << "anni_cb";
        QTest::newRow("player's role") << "player"
                                       << "ruoli_cb";
        QTest::newRow("training hour") << "training"
                                       << "ora_cb";
        QTest::newRow("training minutes") << "training"
                                          << "minuti_cb";
        QTest::newRow("match hour") << "match"
                                    << "orapartita_cb";
        QTest::newRow("match minutes") << "match"
                                       << "minutipartita_cb";
        QTest::newRow("meeting hour") << "match"
                                      << "ritrovo_ora_cb";
        QTest::newRow("season template") << "season choice"
                                         << "lista_stagioni_cb";
        QTest::newRow("season's first year") << "season form"
                                             << "anni_stagione_cb";
    }
    void everyListFitsTheStageAndReachesBothEnds()
    {
        QFETCH(QString, where);
        QFETCH(QString, name);
        TouchCombo *combo = open(where, name);
        QVERIFY2(combo && combo->isVisible(), qPrintable(f.where()));
        QVERIFY(combo->count() > 1);
        const int before = combo->currentIndex();
        QSignalSpy activated(combo, &QComboBox::activated);

        // The first pass leaves index 0 selected, so the second starts from the first row and has
        // to reach the last.
        for (int end : {0, combo->count() - 1}) {
            tap(combo, combo->rect().center());
            TouchList *list = combo->list();
            QVERIFY(list && list->isVisible());
            QVERIFY(QRect(0, 0, 1280, 800).contains(combo->listGeometry()));
            QCOMPARE(list->count(), combo->count());
            QCOMPARE(list->items().first()->height(), TouchCombo::ROW_HEIGHT);
            QVERIFY(list->viewport()->height() <= TouchCombo::VISIBLE_ROWS * TouchCombo::ROW_HEIGHT);
            // currentIndex() is -1 when nothing is selected; the first row is then expected in
            // view.
            QVERIFY(inView(list, qMax(0, combo->currentIndex())));

            // Drags towards the end until its row shows, as a finger would.
            for (int tries = 0; tries < 20 && !inView(list, end); ++tries)
                drag(list, end == 0 ? 300 : -300);
            // After 20 drags without success the test fails here instead of looping on.
            QVERIFY2(inView(list, end), qPrintable(QString::number(end)));
            QCOMPARE(activated.size(), 0);
            TouchListItem *row = list->itemAt(end);
            tap(row, row->rect().center());
            TrainingsFixture::flush();
            QVERIFY(!combo->list());
            QCOMPARE(combo->currentIndex(), end);
            QCOMPARE(activated.size(), 1);
            // takeFirst() also empties the spy, so the next pass counts from zero.
            QCOMPARE(activated.takeFirst().at(0).toInt(), end);
        }

        // A tap beside the list closes it and picks nothing.
        combo->setCurrentIndex(before);
        tap(combo, combo->rect().center());
        QVERIFY(combo->list());
        QTest::mouseClick(window(), Qt::LeftButton, {}, inWindow(f.doc->stage(), QPoint(5, 5)));
        TrainingsFixture::flush();
        QVERIFY(!combo->list());
        QCOMPARE(combo->currentIndex(), before);
        // setCurrentIndex() does not emit activated, so the spy would hold only a pick made by a
        // tap.
        QCOMPARE(activated.size(), 0);
    }

    void wheelScrollsTheList()
    {
        TouchCombo *combo = open(QStringLiteral("player"), QStringLiteral("anni_cb"));
        QVERIFY(combo);
        // Selecting the first item makes the list open at the top, so a positive scroll value
        // afterwards comes from the wheel.
        combo->setCurrentIndex(0);
        combo->showPopup();
        TouchList *list = combo->list();
        QVERIFY(list);
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        const QPoint at = list->viewport()->rect().center();
        // An angle delta of 120 is one wheel notch, so -240 is two notches towards the end of the
        // list.
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(list->viewport(), &wheel);
        QVERIFY(list->verticalScrollBar()->value() > 0);
    }
};

QTEST_MAIN(TestTouchCombo)
#include "tst_touchcombo.moc"
