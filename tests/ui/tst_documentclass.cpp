/*
 * Checks how DocumentClass moves between scenes and positions, using a table of recording screens
 * in place of the real ones. The screens write their set-up steps and shown positions to
 * file-level lists, which init empties before a test or data row; a test then drives the document
 * with showPosition, play, showNext or showPrevious and compares the lists. Further tests follow
 * the lifetime, wiring and stacking of screens, a popup that outlives a scene change, and the
 * scaling of the stage. The application's own table is used in one test alone, which checks its
 * registrations.
 */
#include "App.h"
#include "DocumentClass.h"
#include "TestEnv.h"
#include "screens/Screen.h"
#include "tools/Popup_ok.h"

#include <QGraphicsView>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <stdexcept>

namespace {
// What the recording screens saw: "scene position" for every set-up step run.
QStringList g_setUps;
// Every position shown, in turn (consecutive repeats folded).
QList<int> g_shown;

// Stands in for a real screen: records its set-up steps and the positions it is shown at.
class RecordingScreen : public Screen
{
    Q_OBJECT
public:
    explicit RecordingScreen(DocumentClass &window) : Screen(window) {}

    void setUp(int position) override
    {
        // The scene is read from the document at this moment, so the record is right only if the
        // document has already moved to the new scene when it runs the step.
        g_setUps.append(doc().currentScene() + QLatin1Char(' ') + QString::number(position));
    }
    void positionShown(int position) override
    {
        // Overlapping runs can report one position twice: at home 3 both the run 1 to 34 and the
        // slide 2 to 5 are present, and a single 3 is kept.
        if (g_shown.isEmpty() || g_shown.last() != position)
            g_shown.append(position);
    }
};

// The home screen's run (1 to 34): one home button, wired by the set-up step of position 1.
class HomeRunScreen : public RecordingScreen
{
    Q_OBJECT
public:
    explicit HomeRunScreen(DocumentClass &window) : RecordingScreen(window)
    {
        allenamento_btn = new QPushButton(QStringLiteral("Allenamenti"), this);
        allenamento_btn->setObjectName(QStringLiteral("allenamento_btn"));
        allenamento_btn->setGeometry(20, 700, 200, 80);
        // The parent is front(), not the screen itself, which puts this button on the sheet above
        // other screens. Its rectangle equals that of MenuScreen's under_front, so a hit test
        // there tells which of the two lies on top.
        front_btn = new QPushButton(QStringLiteral("Esci"), front());
        front_btn->setGeometry(1060, 700, 200, 80);
    }
    void setUp(int position) override
    {
        // The base call keeps the step in g_setUps; without it the home steps would be missing
        // from the expected lists.
        RecordingScreen::setUp(position);
        // Wiring depends on the position, so a screen first entered at 26 has a visible button
        // that does nothing until home 1 is shown.
        if (position == 1)
            wire(allenamento_btn, &HomeRunScreen::allenamento);
    }
    void allenamento() { ++presses; }

    QPushButton *allenamento_btn;
    QPushButton *front_btn;
    int presses = 0;
};

// A menu inside the home run, with one button of its own beside and under the home run's.
class MenuScreen : public RecordingScreen
{
    Q_OBJECT
public:
    explicit MenuScreen(DocumentClass &window) : RecordingScreen(window)
    {
        entry = new QPushButton(QStringLiteral("Velocità"), this);
        entry->setGeometry(400, 300, 300, 80);
        under_front = new QPushButton(QStringLiteral("Sotto"), this);
        under_front->setGeometry(1060, 700, 200, 80);
    }
    QPushButton *entry;
    QPushButton *under_front;
};

// The match editor's header tab loads the match; the assignments tab reads what it left.
class HeaderTab : public RecordingScreen
{
    Q_OBJECT
public:
    explicit HeaderTab(DocumentClass &window) : RecordingScreen(window) {}
    void setUp(int position) override
    {
        RecordingScreen::setUp(position);
        // The match is left on the document, not in the screen, so that another tab can read it
        // after this step has run.
        doc().cur_par = Partita(42, 7, QDateTime(), QStringLiteral("Campo comunale"), QString(),
                                QStringLiteral("Orvalda"), QStringLiteral("Ospiti"));
    }
};

// init does not empty this one; firstTabFirstHandsOnTheMatch is its sole reader, and
// AssignmentsTab overwrites it in its set-up.
QString g_matchSeen;

class AssignmentsTab : public RecordingScreen
{
    Q_OBJECT
public:
    explicit AssignmentsTab(DocumentClass &window) : RecordingScreen(window) {}
    void setUp(int position) override
    {
        RecordingScreen::setUp(position);
        // With no match loaded the text becomes "none", so a wrong order of tabs shows up as a
        // readable mismatch and not as a read of an empty value.
        g_matchSeen = doc().cur_par ? doc().cur_par->getLuogo() : QStringLiteral("none");
    }
};

// The navigation's own table: a home run with its slides, lists and menus, a run that no step holds,
// menu pages that only hold, a report with a bounce position, an editor's tabs and a two-page report.
SceneTable recordingTable()
{
    using Step = SceneTable::Step;
    SceneTable t;
    // A step marked Holds ends a played run at its position; a step without the mark runs and lets
    // the playback go on.
    t.scene(DocumentClass::openingScene(), 1).add<RecordingScreen>(1).setUp(1, Step::Holds);

    SceneTable::Scene &home = t.scene(QStringLiteral("home"), 34);
    // This run spans the whole scene, so its screen stays while slides and menus come and go above
    // it.
    home.add<HomeRunScreen>(1, 34).setUp(1, Step::Holds);
    home.add<RecordingScreen>(2, 5); // a slide: art only
    home.add<RecordingScreen>(6).setUp(6, Step::Holds);
    home.add<RecordingScreen>(7, 11);
    home.add<RecordingScreen>(12).setUp(12, Step::Holds);
    // The step at 19 does not hold: a run played from 19 executes it, passes through 20 to 23 and
    // stops at 24.
    home.add<RecordingScreen>(19, 23).setUp(19);
    home.add<RecordingScreen>(24).setUp(24, Step::Holds);
    home.add<MenuScreen>(26).setUp(26);
    // 13 to 18 and 25 are vacant.

    SceneTable::Scene &test = t.scene(QStringLiteral("test"), 5);
    // Five one-position runs with steps that do not hold, so that playback here can be stopped by
    // nothing but the end of the scene.
    for (int p = 1; p <= 5; ++p)
        test.add<RecordingScreen>(p).setUp(p);

    // Position 1 has a passing step and 2 to 5 have holding ones, all on one screen.
    t.scene(QStringLiteral("livelli"), 5).add<RecordingScreen>(1, 5).setUp(1).setUp(2, 5, Step::Holds);

    SceneTable::Scene &report = t.scene(QStringLiteral("allenamentocondividi"), 3);
    for (int p = 1; p <= 3; ++p)
        report.add<RecordingScreen>(p).setUp(p);

    SceneTable::Scene &editor = t.scene(QStringLiteral("partitacrea"), 5);
    // The first tab's run covers the other four, so its screen is still there while tabs 2 to 5
    // are shown; its set-up step belongs to position 1 alone.
    editor.add<RecordingScreen>(1, 5).setUp(1);
    for (int p = 2; p <= 5; ++p)
        editor.add<RecordingScreen>(p).setUp(p);

    SceneTable::Scene &pages = t.scene(QStringLiteral("stagionecondividi"), 2);
    pages.add<RecordingScreen>(1).setUp(1);
    pages.add<RecordingScreen>(2).setUp(2);
    return t;
}

// Turns a short text into a navigation call: "play home 7" becomes play("home", 7), and "home 6"
// becomes showPosition("home", 6). The parts are split at single spaces, so a scene name may not
// contain one.
void goTo(DocumentClass &doc, const QString &step)
{
    const QStringList parts = step.split(QLatin1Char(' '));
    if (parts[0] == QLatin1String("play"))
        doc.play(parts[1], parts[2].toInt());
    else
        doc.showPosition(parts[0], parts[1].toInt());
}

QWidget *hitAt(DocumentClass &doc, QPoint stagePoint)
{
    // childAt gives the deepest visible child at the point, in stage coordinates, or null where
    // there is none.
    return doc.stage()->childAt(stagePoint);
}
} // namespace

class TestDocumentClass : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Popup_ok::install(); }

    void init()
    {
        // The lists are globals and would otherwise carry entries over from the previous test or
        // data row.
        g_setUps.clear();
        g_shown.clear();
    }

    // Every run of the application's table makes its screen, and every position with a set-up step
    // lies in the run of the screen that holds it.
    void everyRegisteredPositionHasAScreen()
    {
        TestEnv env;
        const SceneTable table = DocumentClass::sceneTable();
        // The document runs on the recording table and serves just as the window that the real
        // screens are built for, so the table under test stays a separate object.
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        QVERIFY(table.find(DocumentClass::openingScene()));
        for (const SceneTable::Scene &scene : table.scenes()) {
            QVERIFY2(!scene.entries.empty(), qPrintable(scene.name));
            for (const SceneTable::Entry &entry : scene.entries) {
                const QString where = scene.name + QLatin1Char(' ') + QString::number(entry.first);
                // The pointer takes ownership, so a screen is deleted before the next is made and
                // before the document goes.
                std::unique_ptr<Screen> screen(entry.make(doc));
                QVERIFY2(screen, qPrintable(where));
                // stepOwner must return this very entry, compared by address; a second run
                // claiming the same position would be found here.
                for (auto step = entry.steps.cbegin(); step != entry.steps.cend(); ++step)
                    QVERIFY2(entry.covers(step.key()) && table.stepOwner(scene.name, step.key()) == &entry,
                             qPrintable(where));
            }
        }
    }

    void badRegistrationsAreRefused_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("step");
        // The scene has 3 positions. In the first three rows the step equals one end of the run,
        // so the run itself is at fault; in the last the run 1 to 2 is valid and step 3 lies in
        // the scene but outside the run.
        QTest::newRow("run before the first position") << 0 << 1 << 1;
        QTest::newRow("run past the scene") << 2 << 4 << 2;
        QTest::newRow("run ending before it starts") << 3 << 2 << 3;
        QTest::newRow("step outside its run") << 1 << 2 << 3;
    }

    void badRegistrationsAreRefused()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, step);
        SceneTable table;
        SceneTable::Scene &scene = table.scene(QStringLiteral("pagine"), 3);
        // The exception may come from add or from setUp; both calls stand inside the macro, so
        // either is accepted.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, scene.add<RecordingScreen>(first, last).setUp(step));
        // Asking for a known scene with another length, 1 after 3, is refused as well.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, table.scene(QStringLiteral("pagine"), 1));
    }

    void playedRuns_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QStringList>("setUps");
        // Playing from the position already shown moves on from it, although home 1 holds: the
        // first new position is 2, and the run ends at the holding step of 6.
        QTest::newRow("home 1 slides into the seasons panel")
            << "home 1"
            << "play home 1" << QList<int>{2, 3, 4, 5, 6} << QStringList{"home 6"};
        // Coming from another position, the same call enters home 1, whose step holds at once, so
        // nothing after 1 is shown.
        QTest::newRow("home 6 back to the bare home screen") << "home 6"
                                                             << "play home 1" << QList<int>{1} << QStringList{"home 1"};
        QTest::newRow("into the trainings list")
            << "home 1"
            << "play home 7" << QList<int>{7, 8, 9, 10, 11, 12} << QStringList{"home 12"};
        QTest::newRow("into the statistics menu, through its empty step")
            << "home 1"
            << "play home 19" << QList<int>{19, 20, 21, 22, 23, 24} << QStringList{"home 19", "home 24"};
        // Since livelli 1 is already shown, play leaves it for 2 and holds there.
        QTest::newRow("a topic page only holds") << "livelli 1"
                                                 << "play livelli 1" << QList<int>{2} << QStringList{"livelli 2"};
        QTest::newRow("a run that no step holds stops at the end of its scene")
            << "test 1"
            << "play test 4" << QList<int>{4, 5} << QStringList{"test 4", "test 5"};
    }

    void playedRuns()
    {
        QFETCH(QString, from);
        QFETCH(QString, play);
        QFETCH(QList<int>, shown);
        QFETCH(QStringList, setUps);
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        goTo(doc, from);
        // Going to the starting position leaves records of its own, which must not count as part
        // of the played run.
        g_setUps.clear();
        g_shown.clear();
        goTo(doc, play);
        // Playback advances in the event loop, which this macro keeps running until the document
        // reports that it has stopped.
        QTRY_VERIFY(!doc.isPlaying());
        QCOMPARE(g_shown, shown);
        QCOMPARE(g_setUps, setUps);
        QCOMPARE(doc.currentPosition(), shown.last());
        // Held: nothing moves any more.
        QTest::qWait(200);
        // The wait gives a timer left running the chance to move the position, which would make
        // this comparison fail.
        QCOMPARE(doc.currentPosition(), shown.last());
    }

    void playingAgainDuringARunStartsItOver()
    {
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        doc.showPosition(QStringLiteral("home"), 1);
        doc.play(QStringLiteral("home"), 7);
        // The second play has to fall inside the first run, past its start and before the hold at
        // 12; the next check confirms that it has not ended yet.
        QTRY_VERIFY(doc.currentPosition() >= 9);
        QVERIFY(doc.isPlaying());
        g_shown.clear();
        doc.play(QStringLiteral("home"), 7);
        QTRY_VERIFY(!doc.isPlaying());
        QCOMPARE(g_shown, (QList<int>{7, 8, 9, 10, 11, 12}));
        // g_setUps was not emptied between the two calls, so a count of 1 also shows that the
        // interrupted run never reached its last step.
        QCOMPARE(g_setUps.count(QStringLiteral("home 12")), 1);
    }

    void entering_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("setUps");
        // The steps are written as goTo reads them. Repeating the position shown is not a new
        // entry, while leaving 3 for 2 in the next row is.
        QTest::newRow("showing the position shown runs nothing")
            << QStringList{"home 6", "home 6"} << QStringList{"home 6"};
        QTest::newRow("a bounce runs the step again")
            << QStringList{"allenamentocondividi 2", "allenamentocondividi 3", "allenamentocondividi 2"}
            << QStringList{"allenamentocondividi 2", "allenamentocondividi 3", "allenamentocondividi 2"};
        QTest::newRow("first tab first") << QStringList{"partitacrea 1", "partitacrea 4"}
                                         << QStringList{"partitacrea 1", "partitacrea 4"};
        // Position 3 belongs to a slide and 25 to the home run alone; neither has a step, and
        // entering there does not make up for the skipped step of home 1.
        QTest::newRow("a transition position has no step") << QStringList{"home 3", "home 25"} << QStringList{};
        // The scene "test" ends at 5, so 6 and 0 fall outside it, and "nessuna" is not registered;
        // the one recorded step is that of the valid call.
        QTest::newRow("no such position changes nothing")
            << QStringList{"test 2", "test 6", "nessuna 1", "test 0"} << QStringList{"test 2"};
    }

    void entering()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, setUps);
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        g_setUps.clear();
        for (const QString &step : steps)
            goTo(doc, step);
        QCOMPARE(g_setUps, setUps);
    }

    void firstTabFirstHandsOnTheMatch()
    {
        TestEnv env;
        SceneTable table = recordingTable();
        // Swaps the screen classes while the registered steps stay in force, as the two recorded
        // set-ups below show.
        table.replace<HeaderTab>(QStringLiteral("partitacrea"), 1);
        table.replace<AssignmentsTab>(QStringLiteral("partitacrea"), 4);
        DocumentClass doc(std::move(table), DocumentClass::Launch::Idle);
        g_setUps.clear();
        doc.showPosition(QStringLiteral("partitacrea"), 1);
        doc.showPosition(QStringLiteral("partitacrea"), 4);
        QCOMPARE(g_setUps, (QStringList{"partitacrea 1", "partitacrea 4"}));
        // The place name can come only from HeaderTab's step, so this proves that tab 1 ran first
        // and its match was still on the document when tab 4 read it.
        QCOMPARE(g_matchSeen, QStringLiteral("Campo comunale"));
    }

    void nextAndPreviousStayInTheirScene()
    {
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        g_setUps.clear();
        doc.showPosition(QStringLiteral("stagionecondividi"), 1);
        doc.showNext();
        QCOMPARE(doc.currentPosition(), 2);
        // The scene has two positions: the second call finds no third and does nothing, just as
        // the second showPrevious does at 1. Refused moves add no set-up, hence three records for
        // four calls.
        doc.showNext();
        QCOMPARE(doc.currentPosition(), 2);
        doc.showPrevious();
        doc.showPrevious();
        QCOMPARE(doc.currentPosition(), 1);
        QCOMPARE(doc.currentScene(), QStringLiteral("stagionecondividi"));
        QCOMPARE(g_setUps, (QStringList{"stagionecondividi 1", "stagionecondividi 2", "stagionecondividi 1"}));
    }

    void controlsLiveForTheirRun()
    {
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        doc.showPosition(QStringLiteral("home"), 1);
        // A QPointer turns null when its object is deleted, which is how the discarding of the
        // screen is observed further down.
        QPointer<HomeRunScreen> first = doc.screen<HomeRunScreen>();
        QVERIFY(first);
        QTest::mouseClick(first->allenamento_btn, Qt::LeftButton);
        QCOMPARE(first->presses, 1);

        // Inside the run the same, wired button stays; home 1 wiring again adds no second handler.
        doc.showPosition(QStringLiteral("home"), 26);
        QCOMPARE(doc.screen<HomeRunScreen>(), first.data());
        QTest::mouseClick(first->allenamento_btn, Qt::LeftButton);
        QCOMPARE(first->presses, 2);
        // Coming back to 1 runs the wiring step again on the same button; a doubled connection
        // would bring the count to 4, not 3.
        doc.showPosition(QStringLiteral("home"), 1);
        QTest::mouseClick(first->allenamento_btn, Qt::LeftButton);
        QCOMPARE(first->presses, 3);

        // Leaving the scene discards it; coming back makes a fresh one, wired by home 1 alone.
        doc.showPosition(QStringLiteral("test"), 1);
        QVERIFY(!doc.screen<HomeRunScreen>());
        // The screen is out of reach at once, but its deletion may wait for the event loop, so the
        // pointer is polled.
        QTRY_VERIFY(first.isNull());
        doc.showPosition(QStringLiteral("home"), 26);
        HomeRunScreen *fresh = doc.screen<HomeRunScreen>();
        QVERIFY(fresh);
        QTest::mouseClick(fresh->allenamento_btn, Qt::LeftButton);
        // The new screen was entered at 26, so the step of home 1 has not run for it and the press
        // goes unanswered.
        QCOMPARE(fresh->presses, 0);
        doc.showPosition(QStringLiteral("home"), 1);
        QTest::mouseClick(fresh->allenamento_btn, Qt::LeftButton);
        QCOMPARE(fresh->presses, 1);
    }

    void screensStackByTheirRuns()
    {
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        doc.showPosition(QStringLiteral("home"), 26);
        auto *home = doc.screen<HomeRunScreen>();
        auto *menu = doc.screen<MenuScreen>();
        QVERIFY(home && menu);
        // The menu lies above the home run and is clear where it has no control.
        QCOMPARE(hitAt(doc, QPoint(550, 340)), menu->entry);
        QCOMPARE(hitAt(doc, QPoint(120, 740)), home->allenamento_btn);
        // Both screens cover this point and neither has a control there, so the hit must fall
        // through the menu to the home screen. The cast gives QCOMPARE two operands of one type.
        QCOMPARE(hitAt(doc, QPoint(640, 100)), static_cast<QWidget *>(home));
        // The home run's front sheet lies above the menu.
        QCOMPARE(hitAt(doc, QPoint(1160, 740)), home->front_btn);
        doc.showPosition(QStringLiteral("home"), 1);
        QVERIFY(!doc.screen<MenuScreen>());
        QCOMPARE(hitAt(doc, QPoint(550, 340)), static_cast<QWidget *>(home));
    }

    void popupStaysOverTheNextScreen()
    {
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        doc.showPosition(QStringLiteral("home"), 26);
        // The box is placed on the document's popup layer and not on a screen, so discarding the
        // home screens does not take it along.
        QPointer<QObject> box = App::ok_popup(QStringLiteral("Prima devi caricare una stagione"), doc.popupLayer());
        QVERIFY(box);
        doc.showPosition(QStringLiteral("test"), 1);
        QVERIFY(box);
        auto *boxWidget = qobject_cast<QWidget *>(box.data());
        QVERIFY(boxWidget->isVisible());
        QWidget *hit = hitAt(doc, QPoint(640, 400));
        // The point is the middle of the 1280 by 800 stage; the hit may be the box or one of its
        // own labels or buttons.
        QVERIFY(hit == boxWidget || boxWidget->isAncestorOf(hit));
        auto *ok = boxWidget->findChild<QPushButton *>(QStringLiteral("ok_btn"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        // The null check stands first because the raw boxWidget pointer must not be used once the
        // box has been deleted.
        QTRY_VERIFY(box.isNull() || !boxWidget->isVisible());
        // With the box gone the popup layer lets every click through to the screen.
        QWidget *below = hitAt(doc, QPoint(640, 400));
        QVERIFY(below && !doc.popupLayer()->isAncestorOf(below) && below != doc.popupLayer());
    }

    void stageScalesUniformly_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("the stage's own size") << QSize(1280, 800) << 1.0;
        // The smaller ratio decides: 1920 / 1280 is 1.5 and 1000 / 800 is 1.25, so the stage
        // becomes 1600 wide and 320 pixels are left for the bands. In the next row 640 / 1280
        // gives 0.5 against 1 for the height.
        QTest::newRow("wider: bands at the sides") << QSize(1920, 1000) << 1.25;
        QTest::newRow("narrower: bands above and below") << QSize(640, 800) << 0.5;
    }

    void stageScalesUniformly()
    {
        QFETCH(QSize, window);
        QFETCH(qreal, scale);
        TestEnv env;
        DocumentClass doc(recordingTable(), DocumentClass::Launch::Idle);
        doc.resize(window);
        doc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&doc));
        doc.showPosition(QStringLiteral("home"), 1);
        auto *view = doc.findChild<QGraphicsView *>();
        QVERIFY(view);
        QCOMPARE(view->transform().m11(), scale);
        QCOMPARE(view->transform().m22(), scale);
        // The stage keeps its logical size in any row; the view's transform does the scaling, so
        // screen coordinates never change.
        QCOMPARE(doc.stage()->size(), QSize(1280, 800));

        // A press at the button's stage coordinates, given to the window, reaches the button.
        auto *home = doc.screen<HomeRunScreen>();
        // The point (120, 740) is the middle of the button at (20, 700) sized 200 by 80, and the
        // view translates it to window pixels with scale and bands included.
        const QPoint onWindow = view->mapFromScene(QPointF(120, 740));
        QVERIFY(view->viewport()->rect().contains(onWindow));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onWindow);
        QCOMPARE(home->presses, 1);
    }
};

QTEST_MAIN(TestDocumentClass)
#include "tst_documentclass.moc"
