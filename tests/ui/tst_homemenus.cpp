/*
 * Drives the home screen's menus in a window: a named button opens a menu, a named entry is
 * tapped, and the scene and position reached are compared as one string such as "test 4". Each
 * window is built from a SceneTable, and two helpers swap the first position of the "test" scene,
 * so a case decides whether a test record is waiting in the session when a parameter page is asked
 * for. The session is the state shared by the cases and the screens, which is why a season is made
 * current before the home position is shown. Further cases look at buttons that share a name and
 * at menus reached again from another scene.
 */
#include "HomeTestKit.h"

#include "dao/DaoTest.h"
#include "entity/Test.h"
#include "screens/EmptyScreen.h"
#include "screens/home/HomeMenuTest.h"
#include "screens/home/HomeMenuValutazioni.h"
#include "styles/OrvaldaStyle.h"

#include <QApplication>

using namespace HomeTestKit;

namespace {
const QString Home = QStringLiteral("home");

// The test sessions screen as far as the menu relies on it: it leaves the current season's test
// record in the session.
class TestSessionsStandIn : public Screen
{
public:
    using Screen::Screen;
    // Needs the current season in the session already. The position is ignored because the helper
    // below registers this class at position 1 alone.
    void setUp(int) override
    {
        const auto season = App::getSession().get(QStringLiteral("cur_stagione")).value<Stagione>();
        // Looked up before anything is created, so a second visit finds the season's record
        // instead of adding another.
        auto record = DaoTest::getTestByIdStagione(season.getId());
        if (!record) {
            DaoTest::creaTest(season.getId());
            // The return value of creaTest is not used; the record is read again so that the
            // session gets it as the DAO delivers it.
            record = DaoTest::getTestByIdStagione(season.getId());
        }
        // Replaces whatever record was stored under this key, including one that belongs to
        // another season.
        App::getSession().set(QStringLiteral("test"), QVariant::fromValue(*record));
    }
};

// Starts from the full scene table and changes a single place, "test" position 1; the parameter
// pages at 2 to 5 stay as the table has them.
SceneTable withTestSessions()
{
    SceneTable table = DocumentClass::sceneTable();
    table.replace(QStringLiteral("test"), 1, [](DocumentClass &w) -> Screen * { return new TestSessionsStandIn(w); });
    return table;
}

// A sessions screen that leaves no record behind (one whose record could not be read).
SceneTable withoutTestRecord()
{
    // A record put in the session before the tap is not replaced here, which lets a case offer the
    // menu one that belongs to another season.
    SceneTable table = DocumentClass::sceneTable();
    table.replace(QStringLiteral("test"), 1, [](DocumentClass &w) -> Screen * { return new EmptyScreen(w); });
    return table;
}
} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data: that one fills the table,
// then the slot runs once per row.
class TestHomeMenus : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first case, so the style and both popup kinds are in place
    // for the windows that the cases create.
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    // Every entry of every menu, with and without a current season.
    void entries_data()
    {
        // The column order has to match the order of the values streamed in the loop at the end,
        // and the types those that QFETCH asks for.
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<bool>("needsSeason");

        struct Row
        {
            const char *menuButton;
            int menu;
            const char *entry;
            const char *opens;
            bool needsSeason;
        };
        // The number is the home position of the menu, and "opens" is written as where() reports
        // it. The statistics rows all need a season; under the tests menu the entries lead to
        // positions 1 to 5 of one scene.
        const Row rows[] = {
            {"statistiche_btn", 24, "stati_gioc_btn", "statistichegiocatori 1", true},
            {"statistiche_btn", 24, "stati_all_btn", "statisticheallenamenti 1", true},
            {"statistiche_btn", 24, "stati_part_btn", "statistichepartita 1", true},
            {"statistiche_btn", 24, "stati_schede_btn", "statistichepresenze 1", true},
            {"statistiche_btn", 24, "stati_presenze_btn", "statisticheallenamentipresenze 1", true},
            {"test_btn", 26, "personalizza_btn", "test 1", true},
            {"test_btn", 26, "velo_btn", "test 2", true},
            {"test_btn", 26, "resivelo_btn", "test 3", true},
            {"test_btn", 26, "potaero_btn", "test 4", true},
            {"test_btn", 26, "forza_btn", "test 5", true},
            {"valuta_btn", 27, "creavaluta_btn", "valutazione_struttura 3", true},
            {"valuta_btn", 27, "personalizza_btn", "valutazione_struttura 2", false},
            {"valuta_btn", 27, "personalizza1_btn", "valutazione_struttura 1", false},
            {"lavagne_btn", 28, "schemi_btn", "lavagna_esercizi 1", false},
            {"lavagne_btn", 28, "lavagna_btn", "lavagna_tattica 1", false},
            {"lavagne_btn", 28, "moduli_btn", "lavagna_moduli 1", false},
            {"galleria_btn", 30, "galleria_lavagne", "galleria_esercizio 1", false},
            {"galleria_btn", 30, "galleria_stagione", "galleria_stagione 1", true},
            {"inpostazioni_btn", 34, "impo_screen_btn", "impostazioni 1", false},
            {"inpostazioni_btn", 34, "impo_mister_btn", "impostazioni 2", false},
            {"inpostazioni_btn", 34, "impo_test_btn", "impostazioni 3", false},
            {"inpostazioni_btn", 34, "Impo_backup_btn", "impostazioni 4", false},
        };
        // The menu number is part of the row name because personalizza_btn occurs in two menus:
        // the rows become "26 personalizza_btn" and "27 personalizza_btn".
        for (const Row &r : rows)
            QTest::addRow("%d %s", r.menu, r.entry) << r.menuButton << r.menu << r.entry << r.opens << r.needsSeason;
    }

    void entries()
    {
        QFETCH(QString, menuButton);
        QFETCH(int, menu);
        QFETCH(QString, entry);
        QFETCH(QString, opens);
        QFETCH(bool, needsSeason);

        // With a season: the entry opens its screen.
        {
            // The block ends the life of this window before the second half builds its own, so the
            // two halves do not share a window.
            Window win(withTestSessions());
            makeCurrent(addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2));
            win.w().showPosition(Home, 1);
            win.tap(menuButton.toLatin1().constData());
            // Polled, because the statistics menu is not reached at once. In the second half a
            // plain compare is enough, as menu 24 has already returned.
            QTRY_COMPARE(win.where(), QStringLiteral("home %1").arg(menu));
            win.tap(entry.toLatin1().constData());
            QCOMPARE(win.where(), opens);
            QVERIFY(win.okMessages().isEmpty());
        }

        // Without one (the statistics button cannot be used then): a season-bound entry explains
        // and the menu stays; the others open as before.
        if (menu == 24)
            return;
        Window win(withTestSessions());
        win.w().showPosition(Home, 1);
        win.tap(menuButton.toLatin1().constData());
        QCOMPARE(win.where(), QStringLiteral("home %1").arg(menu));
        win.tap(entry.toLatin1().constData());
        if (!needsSeason) {
            QCOMPARE(win.where(), opens);
            QVERIFY(win.okMessages().isEmpty());
            return;
        }
        // Comparing the whole list proves the text and also that a single message was raised.
        QCOMPARE(win.okMessages(), QStringList{QStringLiteral("Prima devi caricare una stagione")});
        QCOMPARE(win.where(), QStringLiteral("home %1").arg(menu));
        win.answerOk();
        QVERIFY(win.okMessages().isEmpty());
        // Still open and usable.
        win.tap(entry.toLatin1().constData());
        // The list was empty after the answer, so this one message comes from the second tap.
        QCOMPARE(win.okMessages().size(), 1);
        QCOMPARE(win.where(), QStringLiteral("home %1").arg(menu));
    }

    // A parameter page needs the current season's record from the sessions screen; without it
    // the window stays where that screen left it.
    void parameterPageNeedsTheCurrentRecord_data()
    {
        QTest::addColumn<bool>("sessionsScreenPlacesRecord");
        QTest::addColumn<bool>("staleRecordOfAnotherSeason");
        QTest::addColumn<QString>("endsAt");
        QTest::addColumn<bool>("realSessionsScreen");
        // "test 4" is the page that potaero_btn asks for, and "test 1" is the sessions screen
        // itself, where the window stays when the record does not fit.
        QTest::newRow("record placed") << true << false << "test 4" << false;
        QTest::newRow("record placed over another season's") << true << true << "test 4" << false;
        QTest::newRow("no record") << false << false << "test 1" << false;
        QTest::newRow("only another season's record") << false << true << "test 1" << false;
        // Same values as the second row but with the unchanged scene table, so the substitute
        // screen's effect is held against that of the sessions screen itself.
        QTest::newRow("the real sessions screen") << true << true << "test 4" << true;
    }

    void parameterPageNeedsTheCurrentRecord()
    {
        QFETCH(bool, sessionsScreenPlacesRecord);
        QFETCH(bool, staleRecordOfAnotherSeason);
        QFETCH(QString, endsAt);
        QFETCH(bool, realSessionsScreen);
        // The last flag is tested first: in its row sessionsScreenPlacesRecord does not choose the
        // table and just switches on the final check.
        Window win(realSessionsScreen           ? DocumentClass::sceneTable()
                   : sessionsScreenPlacesRecord ? withTestSessions()
                                                : withoutTestRecord());
        // Two seasons are needed so that a record can exist and still carry the wrong season id.
        const Stagione earlier = addSeason(Symbols::CAT_ALLIEVI, QString(), 2019, QStringLiteral("A"), 2);
        const Stagione current = addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("B"), 2);
        if (staleRecordOfAnotherSeason) {
            DaoTest::creaTest(earlier.getId());
            App::getSession().set(QStringLiteral("test"),
                                  QVariant::fromValue(*DaoTest::getTestByIdStagione(earlier.getId())));
        }
        makeCurrent(current);
        win.w().showPosition(Home, 1);
        win.tap("test_btn");
        // One tap covers the whole path: the sessions screen at position 1 is set up first, then
        // the window goes on to position 4 if the session's record is the current season's.
        win.tap("potaero_btn");
        QCOMPARE(win.where(), endsAt);
        // The position alone would not tell whose record was used; the season id does, and a
        // leftover from the earlier season would fail here.
        if (sessionsScreenPlacesRecord)
            QCOMPARE(App::getSession().get(QStringLiteral("test")).value<Test>().get_id_stag(), current.getId());
    }

    // The two buttons named personalizza_btn are two controls, each on its own menu.
    void twoPersonalizzaButtons()
    {
        Window win;
        win.w().showPosition(Home, 26);
        // The text is read while menu 26 is shown. After the move to 27 this pointer is just
        // compared, not followed.
        auto *ofTests = win.w().screen<HomeMenuTest>()->personalizza_btn;
        QCOMPARE(ofTests->text(), QStringLiteral("Sessioni di test"));
        win.w().showPosition(Home, 27);
        auto *ofEvaluations = win.w().screen<HomeMenuValutazioni>()->personalizza_btn;
        QVERIFY(ofEvaluations != ofTests);
        QCOMPARE(ofEvaluations->text(), QStringLiteral("Struttura giocatori di movimento"));
        // The search goes through the whole stage by object name, so a result of one means that
        // the button of menu 26 is no longer there and the name is unambiguous.
        QCOMPARE(win.w().stage()->findChildren<QAbstractButton *>(QStringLiteral("personalizza_btn")).size(), 1);
    }

    // A screen that goes back to a menu shows the home screen first, which wires the home buttons
    // anew: they work over the menu.
    void returnToAMenuFromAnotherScene()
    {
        Window win;
        makeCurrent(addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2));
        win.w().showPosition(Home, 1);
        win.tap("statistiche_btn");
        QTRY_COMPARE(win.where(), QStringLiteral("home 24"));
        win.tap("stati_part_btn");
        QCOMPARE(win.where(), QStringLiteral("statistichepartita 1"));

        win.w().showPosition(Home, 1);
        win.w().showPosition(Home, 24);
        // Menu 24 was entered by position and not by its button, yet the button must know it is
        // open: the tap closes it instead of opening it again.
        win.tap("statistiche_btn");
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        win.w().showPosition(Home, 1);
        win.w().showPosition(Home, 24);
        // From the same menu a different button switches straight to its own menu, and its second
        // tap closes that one.
        win.tap("test_btn");
        QCOMPARE(win.where(), QStringLiteral("home 26"));
        win.tap("test_btn");
        QCOMPARE(win.where(), QStringLiteral("home 1"));
    }
};

// Supplies main() with a QApplication. The moc output is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestHomeMenus)
#include "tst_homemenus.moc"
