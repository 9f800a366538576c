/*
 * Checks after the actions on the page that the rows on screen, the record kept in the session
 * under the key test and the sessione_test table agree, also when the database is made to fail.
 * names() and tops() read the rows from the page and storedNames() reads the table, so their lists
 * can be compared directly. Sessions are prepared either with the add button or, before
 * openScreen(), through Test::add_sessione(), which writes to the database that the screen then
 * loads. The last test repeats its checks after the window and the connection have been closed and
 * opened again.
 */
#include "TestsFixture.h"

#include "screens/home/HomeMenuTest.h"
#include "screens/tests/ProvaBadge.h"
#include "screens/tests/TestInserisciScreen.h"
#include "screens/tests/TestSessioniScreen.h"
#include "screens/tests/popup_rinomina_sessione.h"
#include "screens/tests/test_sessione.h"
#include "screens/tests/voto_test.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ScrollPane.h"

#include <QLineEdit>
#include <QScrollArea>

// The test sessions screen on a real database, through the main window: the season's record taken
// into the session, the header, adding up to nine sessions, deleting and renaming them (failures
// included), the badges and where each button leads.
class TestTestSessioni : public QObject
{
    Q_OBJECT

    TestsFixture f;

    TestSessioniScreen *screen() const { return f.doc->screen<TestSessioniScreen>(); }

    // Passes through home 1 so that a call made while the sessions screen is open leaves it and
    // enters it again. Tests that change the record in between need that second entry to see the
    // change.
    void openScreen()
    {
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test"), 1);
        QVERIFY(screen());
    }

    // Read from the labels and not from the record, so a row that was not refreshed after a change
    // shows up as a difference.
    QStringList names() const
    {
        QStringList out;
        for (test_sessione *r : screen()->righe())
            out << r->etich_ses_tf->text();
        return out;
    }
    // The y of each row, which tells whether the rows below a deleted one have moved up.
    QList<int> tops() const
    {
        QList<int> out;
        for (test_sessione *r : screen()->righe())
            out << r->y();
        return out;
    }
    // value() gives null for an index that has no row, where at() would assert, so the caller must
    // be sure of the row before tapping parts of it.
    test_sessione *row(int index) const { return screen()->righe().value(index); }

    // Sorted by id, which follows the order of creation, so the list can be compared with the
    // screen's row by row. idTest is the id of the test record, not that of the season.
    static QStringList storedNames(int idTest)
    {
        QStringList out;
        Statement st = TestsFixture::db().prepare(
            QStringLiteral("SELECT name FROM sessione_test WHERE id_test = ? ORDER BY id_sessione"));
        st.bind(1, idTest);
        while (st.step())
            out << st.text(0);
        return out;
    }

    // Answers yes at once. A test that needs something between the question and the answer, such
    // as arming a failure, has to tap the parts itself.
    void deleteRow(int index)
    {
        f.tap(row(index)->canc_sessione_btn);
        auto *question = f.popup<Popup_si_annulla>();
        QVERIFY(question);
        QCOMPARE(question->messaggio()->text(), TestSessioniScreen::DOMANDA_CANCELLA);
        f.tap(question->si_btn());
    }

    // The popup is reached through the screen's pp_rinom_ses, while the question in deleteRow() is
    // found by f.popup(). setText() replaces the old name as a whole. Whether the new name was
    // taken is left to the caller to check.
    void rename(int index, const QString &name)
    {
        f.tap(row(index)->etich_ses_tf);
        QVERIFY(screen()->pp_rinom_ses);
        QVERIFY(screen()->pp_rinom_ses->isVisible());
        screen()->pp_rinom_ses->nome_tf->setText(name);
        f.tap(screen()->pp_rinom_ses->ok_btn);
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init() { f.setUpTests(); }
    void cleanup() { f.tearDownTests(); }

    void entryLoadsTheSeasonRecordAndShowsItsSetUp()
    {
        openScreen();
        QCOMPARE(f.heldRecord().get_id_stag(), f.idStagione);
        // Entering the screen must not leave a second record for the season.
        QCOMPARE(f.count(QStringLiteral("test")), 1);
        QCOMPARE(screen()->h_vel_lungh_tf->text(), QStringLiteral("30"));
        QCOMPARE(screen()->h_rv_ripet_tf->text(), QStringLiteral("6"));
        QCOMPARE(screen()->h_rv_lungh_tf->text(), QStringLiteral("10"));
        // Stored as 360 and shown as 6: the header divides the time by 60. In the same way the 390
        // saved below shows as 6.5.
        QCOMPARE(screen()->h_pa_time_tf->text(), QStringLiteral("6"));
        QCOMPARE(screen()->h_for_steps_tf->text(), QStringLiteral("5"));
        QVERIFY(names().isEmpty());
        QVERIFY(screen()->add_sessione_btn->isVisible());

        // A fraction shows with a point.
        Test t = f.heldRecord();
        // Both saves return 0 when they succeed.
        QCOMPARE(t.setAndSaveRV(7.5, 6, 18, 26), 0);
        QCOMPARE(t.setAndSavePA(390, 1000, 1500), 0);
        // The changed copy is put back under the key before the screen is entered again, so the
        // session does not go on offering the old values.
        TestsFixture::session().set(QStringLiteral("test"), QVariant::fromValue(t));
        openScreen();
        QCOMPARE(screen()->h_rv_lungh_tf->text(), QStringLiteral("7.5"));
        QCOMPARE(screen()->h_pa_time_tf->text(), QStringLiteral("6.5"));
    }

    void anotherSeasonsRecordIsReplaced()
    {
        // A second season with a record and a session of its own, whose record is left under the
        // key test. The screen has to compare the record's season with the current one, not take
        // whatever the key holds.
        const int other = DaoStagione::insertStagione(5, QString(), 2022, QStringLiteral("Altra"), 1)->getId();
        Test foreign = *DaoTest::getTestByIdStagione(other);
        foreign.add_sessione(QStringLiteral("Di un'altra stagione"));
        TestsFixture::session().set(QStringLiteral("test"), QVariant::fromValue(foreign));
        Test mine = f.record();
        // Added while the key still holds the other season's record, so Nostra can show up only if
        // the screen fetches the right record.
        mine.add_sessione(QStringLiteral("Nostra"));

        openScreen();
        QCOMPARE(f.heldRecord().get_id_stag(), f.idStagione);
        QCOMPARE(names(), QStringList{QStringLiteral("Nostra")});
    }

    void withoutARecordTheScreenGoesHome_data()
    {
        QTest::addColumn<bool>("season");
        QTest::newRow("no current season") << false;
        QTest::newRow("the record cannot be read") << true;
    }
    void withoutARecordTheScreenGoesHome()
    {
        QFETCH(bool, season);
        if (!season)
            TestsFixture::session().remove(QStringLiteral("cur_stagione"));
        // One cause per row: without a season the database goes on working, as 0 arms nothing;
        // with a season the reading of the record is made to fail. openScreen() is not used
        // because it expects the screen to open.
        TestsFixture::db().failAfterStatements(season ? 1 : 0);
        f.doc->showPosition(QStringLiteral("test"), 1);
        TestsFixture::db().failAfterStatements(0);
        QCOMPARE(f.where(), QStringLiteral("home 1"));
        // The key must stay absent, so that a later entry does not find a record that was never
        // properly loaded.
        QVERIFY(!TestsFixture::session().exists(QStringLiteral("test")));
    }

    void addNineDeleteTheSecondAndAddAgain()
    {
        openScreen();
        QStringList expected;
        // The button is visible before each tap, the ninth included, and hidden once the loop is
        // over. The 9 and 8 further down are written out, so they hold for a MAX_SESSIONI_TEST of
        // 9 and must change with it.
        for (int i = 1; i <= Symbols::MAX_SESSIONI_TEST; ++i) {
            QVERIFY(screen()->add_sessione_btn->isVisible());
            f.tap(screen()->add_sessione_btn);
            expected << QStringLiteral("Sessione %1").arg(i);
        }
        QCOMPARE(names(), expected);
        QVERIFY(!screen()->add_sessione_btn->isVisible());
        const int h = test_sessione::HEIGHT;
        // ses_y is where the rows end: nine of height h reach 9 * h, and after the deletion it is
        // back at 8 * h.
        QCOMPARE(screen()->ses_y, 9 * h);
        QCOMPARE(f.heldRecord().get_sessioni().size(), 9);
        const int idTest = f.heldRecord().getId();
        QCOMPARE(storedNames(idTest), expected);

        // Measures in the second session go with it.
        const int second = row(1)->idSessione();
        QVERIFY(DaoTest::save_voti(second, QStringLiteral("VEL"), {{f.playerIds().at(0), 3.9}}));
        QCOMPARE(TestsFixture::stored(second).size(), 1);
        QList<int> idsBefore;
        for (test_sessione *r : screen()->righe())
            idsBefore << r->idSessione();

        deleteRow(1);
        expected.removeAt(1);
        QCOMPARE(names(), expected);
        QList<int> wanted;
        // Eight rows without a gap, at 0, h and so on to 7 * h: the seven below the deleted one
        // have each moved up by h.
        for (int i = 0; i < 8; ++i)
            wanted << i * h;
        QCOMPARE(tops(), wanted);
        QCOMPARE(screen()->ses_y, 8 * h);
        QVERIFY(screen()->add_sessione_btn->isVisible());
        QVERIFY(TestsFixture::stored(second).isEmpty());
        QCOMPARE(storedNames(idTest), expected);
        QCOMPARE(f.heldRecord().get_sessioni().size(), 8);

        f.tap(screen()->add_sessione_btn);
        // The number is the count of rows plus one, not the next free one: eight rows give
        // Sessione 9 although the old ninth still bears that name. Names may therefore repeat, and
        // only the id tells two sessions apart.
        expected << QStringLiteral("Sessione 9");
        QCOMPARE(names(), expected);
        QCOMPARE(names().count(QStringLiteral("Sessione 9")), 2);
        // The new id lies above the highest one seen before the deletion, so a list sorted by id
        // keeps the new session last.
        QVERIFY(row(8)->idSessione() > idsBefore.last());
        QVERIFY(!screen()->add_sessione_btn->isVisible());
        f.grab(QStringLiteral("test_sessioni_nove"));

        // Nine at entry: the button stays hidden; a deletion brings it back.
        openScreen();
        f.doc->showPosition(QStringLiteral("home"), 1);
        openScreen();
        QVERIFY(!screen()->add_sessione_btn->isVisible());
        deleteRow(8);
        QVERIFY(screen()->add_sessione_btn->isVisible());
    }

    void cancellingTheQuestionKeepsTheSession()
    {
        Test t = f.record();
        t.add_sessione(QStringLiteral("Sessione 1"));
        openScreen();
        f.tap(row(0)->canc_sessione_btn);
        auto *question = f.popup<Popup_si_annulla>();
        QVERIFY(question);
        // The other answer to the same question: both the row and its entry in the table must
        // stay.
        f.tap(question->annulla_elimina_btn());
        QCOMPARE(names(), QStringList{QStringLiteral("Sessione 1")});
        QCOMPARE(f.count(QStringLiteral("sessione_test")), 1);
    }

    // Both lists follow the order of Test::PROVE, with aerobic power third. Frame 1 is a badge
    // without measures and frame 2 one that has some, whether one or three; the exact count is in
    // numero_tf.
    void badges_data()
    {
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QList<int>>("frames");
        QTest::newRow("only aerobic power") << QList<int>{0, 0, 3, 0} << QList<int>{1, 1, 2, 1};
        QTest::newRow("every kind") << QList<int>{1, 2, 3, 1} << QList<int>{2, 2, 2, 2};
        QTest::newRow("none") << QList<int>{0, 0, 0, 0} << QList<int>{1, 1, 1, 1};
    }
    void badges()
    {
        QFETCH(QList<int>, counts);
        QFETCH(QList<int>, frames);
        Test t = f.record();
        const int id = t.add_sessione(QStringLiteral("Sessione 1"));
        const QList<int> players = f.playerIds();
        for (int k = 0; k < 4; ++k) {
            // A map from player to measure, so a count cannot exceed the players of the fixture. A
            // count of 3 gives 2.5, 3.5 and 4.5. A count of 0 passes an empty map, for which
            // save_voti() must return true as well.
            QMap<int, double> voti;
            for (int p = 0; p < counts.at(k); ++p)
                voti.insert(players.at(p), 2.5 + p);
            QVERIFY(DaoTest::save_voti(id, Test::PROVE.at(k), voti));
        }
        openScreen();
        // badges() has to give them in the order of Test::PROVE too, or the counts would be
        // compared with the wrong kind.
        const auto badges = row(0)->badges();
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(badges[k]->numero_tf->text(), QString::number(counts.at(k)));
            QCOMPARE(badges[k]->currentFrame(), frames.at(k));
        }
    }

    void renameWritesTheNameAndReusesThePopup()
    {
        Test t = f.record();
        t.add_sessione(QStringLiteral("Sessione 1"));
        const int second = t.add_sessione(QStringLiteral("Sessione 2"));
        openScreen();
        f.tap(row(0)->etich_ses_tf);
        // Kept to compare the address at the second opening: cancel hides the popup without
        // deleting it.
        popup_rinomina_sessione *box = screen()->pp_rinom_ses;
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->nome_tf->text(), QStringLiteral("Sessione 1"));
        f.tap(box->annulla_btn);
        QVERIFY(!box->isVisible());
        QCOMPARE(names().first(), QStringLiteral("Sessione 1"));

        const QString lungo = QStringLiteral("Test di inizio stagione sul campo sintetico di via Roma, 12!");
        // Checks the sample itself, so that an edit to the text cannot quietly turn the case for a
        // long name into one for a shorter name.
        QCOMPARE(lungo.size(), 60);
        f.tap(row(0)->etich_ses_tf);
        QCOMPARE(screen()->pp_rinom_ses.data(), box);
        box->nome_tf->setText(lungo);
        f.grab(QStringLiteral("test_sessioni_rinomina"));
        f.tap(box->ok_btn);
        QVERIFY(!box->isVisible());
        // The outer parentheses are needed, as the preprocessor would take the comma inside the
        // braces for one between macro arguments.
        QCOMPARE(names(), (QStringList{lungo, QStringLiteral("Sessione 2")}));
        f.grab(QStringLiteral("test_sessioni_nome_lungo"));
        // After the label, the session's copy and the table: each must hold the full sixty
        // characters, however the row draws them.
        QCOMPARE(f.heldRecord().get_sessioni().first().nome, lungo);
        QCOMPARE(storedNames(f.heldRecord().getId()).first(), lungo);

        // Any text, the empty one too; the badge then carries the empty name on.
        rename(1, QString());
        QCOMPARE(names().last(), QString());
        QCOMPARE(storedNames(f.heldRecord().getId()).last(), QString());
        // The badge leaves id, name and kind under ses_prova. With an empty name, the id is what
        // still identifies the session.
        f.tap(row(1)->prova_rv_mc);
        QCOMPARE(TestsFixture::session().get(QStringLiteral("ses_prova")).toList(),
                 (QVariantList{second, QString(), QStringLiteral("RV")}));
    }

    void failuresLeaveScreenAndDatabaseAsTheyWere_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("delete") << "delete";
        QTest::newRow("add") << "add";
        QTest::newRow("rename") << "rename";
    }
    void failuresLeaveScreenAndDatabaseAsTheyWere()
    {
        QFETCH(QString, action);
        Test t = f.record();
        for (int i = 1; i <= 3; ++i)
            t.add_sessione(QStringLiteral("Sessione %1").arg(i));
        // A measure in the session that the delete case picks. If the failure struck after the
        // measures were removed but before the session was, and the first step stayed, this one
        // would be missing.
        QVERIFY(DaoTest::save_voti(t.get_sessioni().at(1).id, QStringLiteral("PA"), {{f.playerIds().at(0), 1200}}));
        openScreen();
        // The state is noted before the action, and the same checks follow whichever of the three
        // it was.
        const QStringList namesBefore = names();
        const QList<int> topsBefore = tops();
        const int sesYBefore = screen()->ses_y;
        const QStringList storedBefore = storedNames(t.getId());
        const int sessionsHeld = f.heldRecord().get_sessioni().size();

        if (action == QLatin1String("delete")) {
            // deleteRow() and rename() are not used in these branches: the failure has to be armed
            // when the popup is already open, so that it falls on the confirmed change and not on
            // anything before it.
            f.tap(row(1)->canc_sessione_btn);
            auto *question = f.popup<Popup_si_annulla>();
            QVERIFY(question);
            TestsFixture::db().failAfterStatements(1);
            f.tap(question->si_btn());
        } else if (action == QLatin1String("add")) {
            TestsFixture::db().failAfterStatements(1);
            f.tap(screen()->add_sessione_btn);
        } else {
            f.tap(row(1)->etich_ses_tf);
            screen()->pp_rinom_ses->nome_tf->setText(QStringLiteral("Nuovo nome"));
            TestsFixture::db().failAfterStatements(1);
            f.tap(screen()->pp_rinom_ses->ok_btn);
        }
        // Lifted before the checks, since storedNames() and stored() query the same database.
        TestsFixture::db().failAfterStatements(0);

        QCOMPARE(f.okMessage(), TestSessioniScreen::ERRORE_IMPREVISTO);
        QCOMPARE(names(), namesBefore);
        QCOMPARE(tops(), topsBefore);
        QCOMPARE(screen()->ses_y, sesYBefore);
        QVERIFY(screen()->add_sessione_btn->isVisible());
        QCOMPARE(storedNames(t.getId()), storedBefore);
        QCOMPARE(TestsFixture::stored(t.get_sessioni().at(1).id).size(), 1);
        QCOMPARE(f.heldRecord().get_sessioni().size(), sessionsHeld);
        // A named copy keeps the record alive through the loop. The size alone would not reveal a
        // rename that failed in the table but was made in the session; Nuovo nome is not among the
        // names noted before.
        const Test held = f.heldRecord();
        for (const Test::Sessione &s : held.get_sessioni())
            QVERIFY(namesBefore.contains(s.nome));
        f.pressOk();
    }

    void buttonsLeadWhereTheyShould_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("where");
        QTest::newRow("exit") << "test_esci_btn"
                              << "home 1";
        QTest::newRow("player sheet") << "test_gioc_btn"
                                      << "test_condividi_giocatore 1";
        QTest::newRow("speed") << "velo_btn"
                               << "test 2";
        QTest::newRow("repeated sprints") << "resvelo_btn"
                                          << "test 3";
        QTest::newRow("aerobic power") << "potaero_btn"
                                       << "test 4";
        QTest::newRow("strength") << "forzaesplo_btn"
                                  << "test 5";
        QTest::newRow("a badge") << "prova_pa_mc"
                                 << "test_inserisci 1";
        QTest::newRow("the ranking") << "condiv_ses_btn"
                                     << "test_condividi_sessioni 1";
    }
    void buttonsLeadWhereTheyShould()
    {
        QFETCH(QString, button);
        QFETCH(QString, where);
        Test t = f.record();
        t.add_sessione(QStringLiteral("Sessione 1"));
        // The second of two sessions, so that its id and name in the checks below prove that the
        // tapped row counted and not simply the first.
        const int id = t.add_sessione(QStringLiteral("Andata"));
        openScreen();
        // The badges and the ranking button have the same object name in every row, so the search
        // starts from the wanted row; from the screen, findChild() would return just one of them.
        // The casts give both branches a common type.
        QWidget *parent = button.startsWith(QLatin1String("prova_")) || button.startsWith(QLatin1String("condiv"))
                              ? static_cast<QWidget *>(row(1))
                              : static_cast<QWidget *>(screen());
        auto *b = parent->findChild<QAbstractButton *>(button);
        QVERIFY(b);
        f.tap(b);
        QCOMPARE(f.where(), where);
        // Two keys with two shapes: the badge leaves id, name and kind in ses_prova, the ranking
        // button only id and name in sessione_test.
        if (button == QLatin1String("prova_pa_mc"))
            QCOMPARE(TestsFixture::session().get(QStringLiteral("ses_prova")).toList(),
                     (QVariantList{id, QStringLiteral("Andata"), QStringLiteral("PA")}));
        if (button == QLatin1String("condiv_ses_btn"))
            QCOMPARE(TestsFixture::session().get(QStringLiteral("sessione_test")).toList(),
                     (QVariantList{id, QStringLiteral("Andata")}));
    }

    // From the tests menu as a new coach would: three sessions, one renamed, speed and aerobic
    // measures typed for a squad of 18 and saved, the counts on the badges, one session deleted,
    // and all of it there again after a restart.
    void aCoachsFirstTests()
    {
        // Fifteen more players bring the squad to the 18 that the entry screen must list. The
        // number is padded to two digits, from Giocatore00 to Giocatore14.
        for (int i = 0; i < 15; ++i)
            f.addPlayer(QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0')), true);
        // Set once the players have been added, so that the season the screens work with is the
        // one with the full squad.
        TestsFixture::session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(f.stagione()));
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("home"), 26);
        auto *menu = f.doc->screen<HomeMenuTest>();
        QVERIFY(menu);
        f.tap(menu->personalizza_btn);
        QCOMPARE(f.where(), QStringLiteral("test 1"));
        for (int i = 0; i < 3; ++i)
            f.tap(screen()->add_sessione_btn);
        rename(0, QStringLiteral("Pre-campionato"));

        // Runs one whole entry for a badge and comes back to the sessions screen. tenths grows by
        // one per player: 31 is typed as 3, comma, 1, and the eighteenth player gets 4,8. Integers
        // keep the digits exact. The badge is used just for the first tap, and the calls below
        // look up row(0) anew each time.
        const auto type = [this](ProvaBadge *badge, int tenths) {
            f.tap(badge);
            auto *entry = f.doc->screen<TestInserisciScreen>();
            QVERIFY(entry);
            QCOMPARE(entry->righe().size(), 18);
            for (voto_test *player : entry->righe()) {
                // A tap has to land on a player that is in view, so the pane is scrolled first.
                // Tapping the player then directs the keys to that row, which is why the digits
                // come after it.
                entry->Pane_test->ensureWidgetVisible(player, 0, 0);
                f.tap(player);
                const QString value = QString::number(tenths / 10) + QLatin1Char(',') + QString::number(tenths % 10);
                for (QChar c : value)
                    f.tap(c == QLatin1Char(',') ? entry->C_virgola
                                                : entry->findChild<QPushButton *>(QStringLiteral("C") + c));
                ++tenths;
            }
            f.tap(entry->test_salva_btn);
            // This message waits for an OK, unlike the timed one of the parameter screens, and is
            // closed before the exit button is tapped.
            QCOMPARE(f.okMessage(), TestInserisciScreen::SALVATI);
            f.pressOk();
            f.tap(entry->test1_esci);
            QCOMPARE(f.where(), QStringLiteral("test 1"));
        };
        type(row(0)->prova_vel_mc, 31);
        type(row(0)->prova_pa_mc, 40);
        QCOMPARE(row(0)->prova_vel_mc->numero_tf->text(), QStringLiteral("18"));
        QCOMPARE(row(0)->prova_pa_mc->numero_tf->text(), QStringLiteral("18"));
        QCOMPARE(row(0)->prova_rv_mc->numero_tf->text(), QStringLiteral("0"));
        QCOMPARE(row(0)->prova_pa_mc->currentFrame(), 2);
        f.grab(QStringLiteral("test_sessioni"));
        // Takes away Sessione 2. The names of the others stay as they are, so Sessione 3 is not
        // renumbered though it is now second.
        deleteRow(1);
        QCOMPARE(names(), (QStringList{QStringLiteral("Pre-campionato"), QStringLiteral("Sessione 3")}));

        // A restart in order: the window goes first, then the connection it worked on, then the
        // session's keys. With the keys left in place, the second window could show the old record
        // from the session, and the checks below would say nothing about what was stored.
        f.doc.reset();
        TrainingsFixture::flush();
        App::closeConnection();
        TestsFixture::clearKeys();
        f.startWindow();
        openScreen();
        QCOMPARE(names(), (QStringList{QStringLiteral("Pre-campionato"), QStringLiteral("Sessione 3")}));
        QCOMPARE(row(0)->prova_vel_mc->numero_tf->text(), QStringLiteral("18"));
        QCOMPARE(row(0)->prova_pa_mc->numero_tf->text(), QStringLiteral("18"));
        // The measures belong to the first session alone; the one that moved up into second place
        // must still count none.
        QCOMPARE(row(1)->prova_vel_mc->numero_tf->text(), QStringLiteral("0"));
    }
};

// Supplies main() with a QApplication, and the moc output follows because the class with Q_OBJECT
// is defined in this source file.
QTEST_MAIN(TestTestSessioni)
#include "tst_testsessioni.moc"
