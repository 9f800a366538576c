/*
 * Drives the seasons panel, at home position 6, through simulated taps and checks the outcome in
 * three places: the widgets, the session key cur_stagione and the stored setting stagione_open.
 * Before each test, init() builds a new environment and database with three seasons and an idle
 * window. The helpers then open the panel, find rows by season id and tap controls, and cleanup()
 * takes everything down in reverse. The session is reached through App and not through the window,
 * so its keys have to be removed by hand between tests and before a simulated restart.
 */
#include "App.h"
#include "DB.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "gui/StagioneLineGui.h"
#include "gui/TouchList.h"
#include "screens/seasons/StagioniScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The seasons panel on a real database, clicked through the main window: the rows, the selection,
// loading (the current season or another one) and deleting (the current season or another one).
class TestStagioni : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Replaced in the middle of a test by restart(), so screens, rows and popups obtained from the
    // old window must not be used after that call.
    std::unique_ptr<DocumentClass> m_doc;
    // The three ids stay -1 until init() has inserted the seasons. They differ from test to test
    // only by what the database hands out, so tests refer to these fields and not to literal ids.
    int m_serieA = -1;  // 2022, with two players
    int m_allievi = -1; // 2024
    int m_custom = -1;  // 2023, custom category

    // Taken from App on each call and independent of m_doc: destroying the window does not clear
    // its keys.
    Session &session() { return App::getSession(); }
    StagioniScreen *panel() const { return m_doc->screen<StagioniScreen>(); }
    QString config() const { return DaoConfig::get_config(QStringLiteral("stagione_open")); }

    // A tap through the window on a point of a control, as the coach's finger lands.
    void tap(QWidget *control, QPoint local = QPoint(-1, -1)) { StageTap::on(*m_doc, control, local); }

    // Searches the open panel's list, so openPanel() must have run first. Gives nullptr when no
    // row shows that season, which the deletion test uses to prove that a row is gone.
    StagioneLineGui *row(int id) const
    {
        for (TouchListItem *item : panel()->stag_touchl->items()) {
            auto *r = qobject_cast<StagioneLineGui *>(item);
            if (r && r->getStagione().getId() == id)
                return r;
        }
        return nullptr;
    }

    // Jumps straight to the panel without passing through the home screen's own button. A failing
    // QVERIFY here leaves only this helper; the calling test is marked as failed but goes on
    // running.
    void openPanel()
    {
        m_doc->showPosition(QStringLiteral("home"), 6);
        QVERIFY(panel());
    }

    // The confirmation box currently in the popup layer, or nullptr when none is open. Looked up
    // afresh each time, because the box disappears once it is answered.
    Popup_si_annulla *question() const { return m_doc->popupLayer()->findChild<Popup_si_annulla *>(); }

    // A new run on the same database: a fresh window whose start-up loads the season opened last.
    void restart()
    {
        // The window goes first, while the connection is still open. The session key is removed as
        // well, so that the new window can learn the season only from stagione_open in the
        // database.
        m_doc.reset();
        App::closeConnection();
        session().remove(QStringLiteral("cur_stagione"));
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::StartUp);
    }

    // Sets the state a loaded season leaves behind: the object in the session and its id in the
    // settings. The id must belong to a stored season, because the result of the lookup is
    // dereferenced directly.
    void makeCurrent(int id)
    {
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(*DaoStagione::getStagioneById(id)));
        DaoConfig::set_config(QStringLiteral("stagione_open"), QString::number(id));
    }

private slots:
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    // The order matters: the environment comes before the database, the tables before the seasons,
    // and the seasons before the window. The insertion order 2022, 2024, 2023 is neither ascending
    // nor descending, so a list that merely followed insertion, forwards or backwards, would fail
    // the order test.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        // Keys left by an earlier test would make a season look current here, so both are dropped
        // before anything is checked.
        session().remove(QStringLiteral("cur_stagione"));
        session().remove(QStringLiteral("test"));
        m_serieA = DaoStagione::insertStagione(16, QString(), 2022, QStringLiteral("A.C. Orvalda"), 2)->getId();
        m_allievi = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("Virtus"), 2)->getId();
        // Category 0 goes with a free text, which the row then shows in place of a standard name:
        // "Under 14 / B - San Marco".
        m_custom = DaoStagione::insertStagione(0, QStringLiteral("Under 14 / B"), 2023, QStringLiteral("San Marco"), 1)
                       ->getId();
        // Only the 2022 season gets players. The loading test counts them, and the failed deletion
        // needs rows in giocatore for its trigger to fire.
        for (const char *cognome : {"Rossi", "Bianchi"}) {
            const QVariantMap player{{QStringLiteral("Nome"), QStringLiteral("Luca")},
                                     {QStringLiteral("Cognome"), QString::fromLatin1(cognome)},
                                     {QStringLiteral("Anno"), 2008},
                                     {QStringLiteral("Ruolo"), QStringLiteral("Portiere")},
                                     {QStringLiteral("Telefono"), QString()},
                                     {QStringLiteral("Attivo"), 1},
                                     {QStringLiteral("FotoStr"), QString()}};
            QVERIFY(DaoGiocatore::insert_giocatore(m_serieA, player, QDateTime::currentDateTime()) > 0);
        }
        // Launch::Idle is used in place of StartUp, so each test chooses its own position and its
        // own current season; restart() is the place where the start-up path is exercised.
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    // Undoes init() backwards: window, session keys, connection, and last the environment that the
    // database was opened in.
    void cleanup()
    {
        m_doc.reset();
        session().remove(QStringLiteral("cur_stagione"));
        session().remove(QStringLiteral("test"));
        App::closeConnection();
        m_env.reset();
    }

    // Checks the order, the texts and the untouched state of the rows right after opening, with
    // nothing selected.
    void rowsListEverySeasonLatestFirst()
    {
        openPanel();
        const QList<TouchListItem *> items = panel()->stag_touchl->items();
        QCOMPARE(items.size(), 3);
        QStringList shown;
        for (int i = 0; i < items.size(); ++i) {
            auto *r = qobject_cast<StagioneLineGui *>(items.at(i));
            // The index a row carries must agree with its place in the list, counted from 0.
            QCOMPARE(r->index(), i);
            QVERIFY(!r->isSelected());
            shown << r->categoria_tf()->text() + QStringLiteral(" | ") + r->anno_tf()->text();
        }
        // Descending by starting year. The label joins that year with the last two digits of the
        // next, so 2022 reads "2022/23".
        QCOMPARE(shown, QStringList({QStringLiteral("Allievi - Virtus | stagione 2024/25"),
                                     QStringLiteral("Under 14 / B - San Marco | stagione 2023/24"),
                                     QStringLiteral("Serie A - A.C. Orvalda | stagione 2022/23")}));
        QCOMPARE(panel()->stag_touchl->size(), QSize(680, 555));
        QCOMPARE(panel()->stag_touchl->parentWidget(), panel()->back_stag_list);
    }

    // Selection is exclusive: picking a second row has to release the first, both in
    // scelta_stagione and in the rows' own selected state.
    void tapMovesTheSelection()
    {
        openPanel();
        tap(row(m_custom), QPoint(60, 20)); // on its text: the row takes it
        QCOMPARE(panel()->scelta_stagione.data(), row(m_custom));
        QVERIFY(row(m_custom)->isSelected());
        tap(row(m_serieA));
        QCOMPARE(panel()->scelta_stagione.data(), row(m_serieA));
        QVERIFY(row(m_serieA)->isSelected());
        QVERIFY(!row(m_custom)->isSelected());
    }

    // Without a chosen row, load and delete must do nothing at all: the position stays 6 and no
    // question appears. A current season is set beforehand, to show that it is not taken as a
    // substitute for the missing selection.
    void loadAndDeleteNeedASelection()
    {
        makeCurrent(m_custom);
        openPanel();
        tap(panel()->caricastagione_btn);
        tap(panel()->cancellastagione_bnt);
        QCOMPARE(m_doc->currentPosition(), 6);
        QVERIFY(!question());
        // Re-opening after a load starts again without a selection.
        tap(row(m_allievi));
        tap(panel()->caricastagione_btn);
        QCOMPARE(m_doc->currentPosition(), 1);
        openPanel();
        // The earlier choice, m_allievi, must be forgotten on re-opening. The load tap that
        // follows would otherwise leave position 6 for 1 again.
        QVERIFY(!panel()->scelta_stagione);
        tap(panel()->caricastagione_btn);
        QCOMPARE(m_doc->currentPosition(), 6);
    }

    // Plants three markers that a real load would overwrite: the club name "copia", the record
    // under test and the setting "77". All must survive, while the screen still moves to home 1.
    // The comparison is therefore by season id, since the copy's club name differs from the stored
    // one.
    void loadingTheCurrentSeasonReadsAndWritesNothing()
    {
        // A copy that differs from its row shows whether the season was read again.
        session().set(QStringLiteral("cur_stagione"),
                      QVariant::fromValue(Stagione(m_serieA, 2022, 16, QString(), QStringLiteral("copia"), 2)));
        session().set(QStringLiteral("test"), QStringLiteral("record"));
        DaoConfig::set_config(QStringLiteral("stagione_open"), QStringLiteral("77"));
        openPanel();
        tap(row(m_serieA));
        tap(panel()->caricastagione_btn);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
        QCOMPARE(m_doc->currentPosition(), 1);
        QCOMPARE(session().value<Stagione>(QStringLiteral("cur_stagione")).getSocieta(), QStringLiteral("copia"));
        QCOMPARE(session().get(QStringLiteral("test")).toString(), QStringLiteral("record"));
        QCOMPARE(config(), QStringLiteral("77"));
    }

    // The outcome must be the same whether the load replaces a current season or fills an empty
    // session.
    void loadingAnotherSeasonMakesItCurrent_data()
    {
        QTest::addColumn<bool>("withCurrent");
        QTest::newRow("another season was current") << true;
        QTest::newRow("no season was current") << false;
    }
    void loadingAnotherSeasonMakesItCurrent()
    {
        QFETCH(bool, withCurrent);
        if (withCurrent)
            makeCurrent(m_custom);
        // This record belongs to the season being left, so a real switch has to remove it; loading
        // the season already current keeps it.
        session().set(QStringLiteral("test"), QStringLiteral("record of the other season"));
        openPanel();
        tap(row(m_serieA));
        tap(panel()->caricastagione_btn);
        QCOMPARE(m_doc->currentPosition(), 1);
        const auto current = session().value<Stagione>(QStringLiteral("cur_stagione"));
        QCOMPARE(current.getId(), m_serieA);
        QCOMPARE(current.getGiocatori().size(), 2); // read with its players
        QVERIFY(session().exists(QStringLiteral("cur_stagione")));
        QVERIFY(!session().exists(QStringLiteral("test")));
        // The stored id is what the next start reads, so the session and this setting must name
        // the same season.
        QCOMPARE(config(), QString::number(m_serieA));

        // The next start opens it again.
        restart();
        QCOMPARE(session().value<Stagione>(QStringLiteral("cur_stagione")).getId(), m_serieA);
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("deleteCurrent");
        QTest::newRow("the current season") << true;
        QTest::newRow("another season") << false;
    }
    // Runs the question twice on the same row, first cancelled and then confirmed. The current
    // season is m_custom in both data rows; only the target changes.
    void deleteAsksFirst()
    {
        QFETCH(bool, deleteCurrent);
        makeCurrent(m_custom);
        const int target = deleteCurrent ? m_custom : m_serieA;
        openPanel();
        tap(row(target));

        // Cancel changes nothing.
        tap(panel()->cancellastagione_bnt);
        QVERIFY(question());
        QCOMPARE(question()->messaggio()->text(), QStringLiteral("Sei sicuro?"));
        tap(question()->annulla_elimina_btn());
        // Polled, because the box may go away only after the tap has returned to the event loop.
        QTRY_VERIFY(!question());
        QVERIFY(DaoStagione::getStagioneById(target));
        QCOMPARE(m_doc->currentPosition(), 6);

        tap(panel()->cancellastagione_bnt);
        tap(question()->si_btn());
        QTRY_VERIFY(!question());
        QVERIFY(!DaoStagione::getStagioneById(target));
        // The players must go with their season. This has weight in the "another season" case,
        // where the target m_serieA had two; m_custom never had a player.
        QCOMPARE(DaoGiocatore::getGiocatoriByIdStagione(target).size(), 0);
        QCOMPARE(DaoStagione::getAllStagioni().size(), 2);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
        QCOMPARE(m_doc->currentPosition(), 1);
        // Deleting the current season closes it: the session key goes and the setting becomes
        // "-1". Deleting a different one must leave both as they were.
        if (deleteCurrent) {
            QVERIFY(!session().exists(QStringLiteral("cur_stagione")));
            QCOMPARE(config(), QStringLiteral("-1"));
        } else {
            QCOMPARE(session().value<Stagione>(QStringLiteral("cur_stagione")).getId(), m_custom);
            QCOMPARE(config(), QString::number(m_custom));
        }
        openPanel();
        QCOMPARE(panel()->stag_touchl->count(), 2);
        QVERIFY(!row(target));
        QVERIFY(!panel()->scelta_stagione);

        restart();
        // Start-up finds a season again only if the current one was not the one deleted.
        QCOMPARE(session().exists(QStringLiteral("cur_stagione")), !deleteCurrent);
    }

    // The season must be closed even though its deletion fails and is undone. m_serieA is the
    // target because it has players: a row trigger on giocatore does not fire when there is no row
    // to delete.
    void failedDeletionStillLeavesTheDeletedCurrentSeasonClosed()
    {
        makeCurrent(m_serieA);
        openPanel();
        tap(row(m_serieA));
        tap(panel()->cancellastagione_bnt);
        // The deletion fails half-way, at the season's players.
        DB::query(QStringLiteral("CREATE TEMP TRIGGER no_delete BEFORE DELETE ON giocatore "
                                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        tap(question()->si_btn());
        // A TEMP trigger lives on the connection that made it, so it is dropped here before the
        // test ends and no later deletion on that connection hits it.
        DB::query(QStringLiteral("DROP TRIGGER no_delete"));
        QVERIFY(DaoStagione::getStagioneById(m_serieA)); // rolled back
        QVERIFY(!session().exists(QStringLiteral("cur_stagione")));
        QCOMPARE(config(), QStringLiteral("-1"));
        QCOMPARE(m_doc->currentPosition(), 1);
    }

    // With no seasons left, the panel must still open, and load and delete must stay without
    // effect.
    void emptyDatabase()
    {
        for (const Stagione &s : DaoStagione::getAllStagioni())
            DaoStagione::eliminaStagioneById(s.getId());
        openPanel();
        QCOMPARE(panel()->stag_touchl->count(), 0);
        tap(panel()->caricastagione_btn);
        tap(panel()->cancellastagione_bnt);
        QCOMPARE(m_doc->currentPosition(), 6);
        QVERIFY(!question());
        // Create goes through the season choice, which has nothing to offer and moves on at once.
        tap(panel()->creastagione_btn);
        // Position 2 is the form itself. Position 1, the choice of a template season, is passed
        // over because no season exists.
        QCOMPARE(m_doc->currentScene(), QStringLiteral("stagionemodifica"));
        QCOMPARE(m_doc->currentPosition(), 2);
    }
};

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestStagioni)
#include "tst_stagioni.moc"
