/*
 * Types measures into the entry screen the way a coach would and compares three places afterwards:
 * the text in the rows, the measures stored in the database and the counts per kind in the held
 * record. The usual path is to store starting values, open the entry from a session's badge, tap a
 * row to give it the focus, press keys and save. Values must be stored before the entry is opened,
 * because the rows are filled at that point. Two tests make database statements fail on purpose,
 * to show that a failed read or write leaves the data as it was.
 */
#include "TestsFixture.h"

#include "screens/tests/ProvaBadge.h"
#include "screens/tests/TestInserisciScreen.h"
#include "screens/tests/TestSessioniScreen.h"
#include "screens/tests/test_sessione.h"
#include "screens/tests/voto_test.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ScrollPane.h"

#include <QScrollArea>

// The measurement entry on a real database, through the main window: the rows of the season's
// players with their stored measures, the focus, the keypad, and the save that merges one kind's
// measures into the session (failures included).
class TestTestInserisci : public QObject
{
    Q_OBJECT

    TestsFixture f;
    // The session that init creates for the running test; -1 until then.
    int idSessione = -1;

    TestInserisciScreen *screen() const { return f.doc->screen<TestInserisciScreen>(); }

    // Goes by way of home and the sessions screen and taps the badge of the given kind in the
    // first session, so the entry gets its session and kind as in normal use. get_voto_index turns
    // the kind into the badge's position.
    void openEntry(const QString &kind)
    {
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test"), 1);
        auto *sessions = f.doc->screen<TestSessioniScreen>();
        QVERIFY(sessions);
        test_sessione *row = sessions->righe().value(0);
        QVERIFY(row);
        f.tap(row->badges()[DaoTest::get_voto_index(kind)]);
        QCOMPARE(f.where(), QStringLiteral("test_inserisci 1"));
        QVERIFY(screen());
    }

    // Gives nullptr when the player has no row, which one test uses to show that a deleted player
    // is not listed.
    voto_test *rowOf(int idGiocatore) const
    {
        for (voto_test *r : screen()->righe())
            if (r->idGiocatore() == idGiocatore)
                return r;
        return nullptr;
    }
    int idOf(const QString &cognome) const
    {
        for (const Giocatore &g : f.stagione().getGiocatori())
            if (g.getCognome() == cognome)
                return g.getId();
        return -1;
    }

    // Presses keypad buttons by object name. They act on the focused row, so a row has to be
    // tapped first; a name that does not exist is reported in the failure.
    void keys(const QStringList &names)
    {
        for (const QString &name : names) {
            auto *key = screen()->findChild<QPushButton *>(name);
            QVERIFY2(key, qPrintable(name));
            f.tap(key);
        }
    }

    void pressSave() { f.tap(screen()->test_salva_btn); }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    // The local record is dropped and only the id kept; the tests reach the session again through
    // the database and the screens. It starts without measures.
    void init()
    {
        f.setUpTests();
        Test t = f.record();
        idSessione = t.add_sessione(QStringLiteral("Andata"));
    }
    void cleanup() { f.tearDownTests(); }

    void rowsShowEveryPlayerWithTheStoredMeasure()
    {
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("VEL"), {{idOf(QStringLiteral("Rossi")), 3.45}}));
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("PA"), {{idOf(QStringLiteral("Verdi")), 1200}}));
        openEntry(QStringLiteral("VEL"));
        QCOMPARE(screen()->nome_sessione_tf->text(), QStringLiteral("Andata"));
        QCOMPARE(screen()->titolo_prova_tf->text(), QStringLiteral("Velocità"));
        QCOMPARE(screen()->misura_prova_tf->text(), QStringLiteral("30 metri"));
        QStringList shown;
        QList<int> tops;
        for (voto_test *r : screen()->righe()) {
            // The row shows the decimal comma, "3,45", for a measure stored as 3.45. Frame 1 is
            // the background of a row without focus.
            shown << r->nome_gioc_tf->text() + QLatin1Char('=') + r->voto_tf->text();
            tops << r->y();
            QCOMPARE(r->sfondoFrame(), 1);
        }
        // The withdrawn Verdi has a row like the others; his PA measure is not this kind's.
        QCOMPARE(shown, (QStringList{"Bianchi Luca=", "Rossi Luca=3,45", "Verdi Luca="}));
        // The rows are stacked without gaps, each one row height below the last.
        QCOMPARE(tops, (QList<int>{0, voto_test::HEIGHT, 2 * voto_test::HEIGHT}));
        QCOMPARE(screen()->Pane_test->widget(), screen()->test_list_mc);
        QVERIFY(!screen()->voto_target);
    }

    void focusMovesAndToggles()
    {
        openEntry(QStringLiteral("VEL"));
        voto_test *a = screen()->righe().at(0);
        voto_test *b = screen()->righe().at(1);
        keys({"C1"});
        QCOMPARE(a->voto_tf->text(), QString()); // no focus, no typing
        f.tap(a);
        QCOMPARE(screen()->voto_target.data(), a);
        QCOMPARE(a->sfondoFrame(), 2);
        f.tap(b);
        QCOMPARE(screen()->voto_target.data(), b);
        QCOMPARE(a->sfondoFrame(), 1);
        QCOMPARE(b->sfondoFrame(), 2);
        f.grab(QStringLiteral("test_inserisci_focus"));
        // A second tap on the focused row takes the focus away, so no row is a target any more.
        f.tap(b);
        QVERIFY(!screen()->voto_target);
        QCOMPARE(b->sfondoFrame(), 1);
    }

    // Typing works on the text and allows five characters at most, comma included, and a single
    // comma. A stored value counts as text already typed.
    void keypad_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QString>("shown");
        // "12,34" is full at five characters, so both the 5 and the second comma are dropped.
        QTest::newRow("five characters, then digits and comma refused")
            << QString() << QStringList{"C1", "C2", "C_virgola", "C3", "C4", "C5", "C_virgola"} << "12,34";
        QTest::newRow("a digit taken after a delete")
            << QString() << QStringList{"C1", "C2", "C_virgola", "C3", "C4", "C_cancella", "C9"} << "12,39";
        // A comma cannot stand first, so a zero is put before it.
        QTest::newRow("comma on empty") << QString() << QStringList{"C_virgola"} << "0,";
        QTest::newRow("second comma refused")
            << QString() << QStringList{"C7", "C_virgola", "C_virgola", "C5"} << "7,5";
        QTest::newRow("comma on a stored 3.45 refused") << "3.45" << QStringList{"C_virgola"} << "3,45";
        // Two deletes turn "3,45" into "3,", and the 9 then gives "3,9". Editing goes on from the
        // stored text instead of starting over.
        QTest::newRow("stored value edited") << "3.45" << QStringList{"C_cancella", "C_cancella", "C9"} << "3,9";
        QTest::newRow("delete on empty") << QString() << QStringList{"C_cancella", "C4"} << "4";
        QTest::newRow("comma deleted, then taken again")
            << QString() << QStringList{"C6", "C_virgola", "C_cancella", "C_virgola", "C2"} << "6,2";
    }
    void keypad()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, pressed);
        QFETCH(QString, shown);
        const int rossi = idOf(QStringLiteral("Rossi"));
        // Stored before the entry opens, since the row takes its text from the database at that
        // point.
        if (!stored.isEmpty())
            QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("VEL"), {{rossi, stored.toDouble()}}));
        openEntry(QStringLiteral("VEL"));
        f.tap(rowOf(rossi));
        keys(pressed);
        QCOMPARE(rowOf(rossi)->voto_tf->text(), shown);
    }

    // Zero is not kept as a measure: "0", "0," and an empty text all clear the stored value. A
    // trailing comma is harmless otherwise, and "7," is saved as 7.
    void save_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QString>("after");
        QTest::newRow("3,45") << QString() << QStringList{"C3", "C_virgola", "C4", "C5"} << "3.45";
        QTest::newRow("0 clears") << "3.9" << QStringList{"C_cancella", "C_cancella", "C_cancella", "C0"} << QString();
        QTest::newRow("0, clears") << "3.9" << QStringList{"C_cancella", "C_cancella", "C_cancella", "C_virgola"}
                                   << QString();
        QTest::newRow("7, saves 7") << QString() << QStringList{"C7", "C_virgola"} << "7";
        QTest::newRow("unchanged 3.45 stays") << "3.45" << QStringList{} << "3.45";
        QTest::newRow("emptied clears") << "3.9" << QStringList{"C_cancella", "C_cancella", "C_cancella"} << QString();
    }
    void save()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, pressed);
        QFETCH(QString, after);
        const int rossi = idOf(QStringLiteral("Rossi"));
        const int bianchi = idOf(QStringLiteral("Bianchi"));
        // Bianchi's speed and Rossi's repeated sprints must come through untouched.
        QMap<int, double> vel{{bianchi, 4.1}};
        // Without a starting value Rossi is left out of the map, so he begins with no speed at
        // all, not with a zero.
        if (!before.isEmpty())
            vel.insert(rossi, before.toDouble());
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("VEL"), vel));
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("RV"), {{rossi, 21}}));
        openEntry(QStringLiteral("VEL"));
        f.tap(rowOf(rossi));
        keys(pressed);
        const QString shown = rowOf(rossi)->voto_tf->text();
        pressSave();
        QCOMPARE(f.okMessage(), TestInserisciScreen::SALVATI);
        f.pressOk();
        // The rows keep what was typed; they are not read back.
        QCOMPARE(rowOf(rossi)->voto_tf->text(), shown);
        // The four texts are VEL, RV, PA and FOR. Only the first may change, because the save
        // concerns one kind; the 21 must remain.
        QCOMPARE(DaoTest::getVotiSessione(idSessione).get(rossi).toStringList(),
                 (QStringList{after, QStringLiteral("21"), QString(), QString()}));
        QCOMPARE(DaoTest::getVotiSessione(idSessione).get(bianchi).toStringList(),
                 (QStringList{QStringLiteral("4.1"), QString(), QString(), QString()}));
        // Bianchi's 4.1 is counted in each row of the table. Rossi adds one only if his speed
        // survives, so a cleared value gives 1 and a kept one 2.
        const std::array<int, 4> counts{after.isEmpty() ? 1 : 2, 1, 0, 0};
        QCOMPARE(f.heldRecord().get_sessioni().first().conteggi, counts);
    }

    void anRvSaveLeavesTheOtherKinds()
    {
        const int rossi = idOf(QStringLiteral("Rossi"));
        for (const QString &kind : Test::PROVE)
            QVERIFY(DaoTest::save_voti(idSessione, kind, {{rossi, 5}}));
        openEntry(QStringLiteral("RV"));
        QCOMPARE(screen()->misura_prova_tf->text(), QStringLiteral("6 x 10 metri"));
        f.tap(rowOf(rossi));
        // The delete removes the stored 5 first; without it the keys would give "522".
        keys({"C_cancella", "C2", "C2"});
        pressSave();
        QCOMPARE(f.okMessage(), TestInserisciScreen::SALVATI);
        // A stored line is the player's id, a colon and the four measures joined by underscores.
        // Only the second has changed, from 5 to 22.
        QCOMPARE(TestsFixture::stored(idSessione), QStringList{QString::number(rossi) + QStringLiteral(":5_22_5_5")});
    }

    // The save merges into what is stored instead of replacing it with the rows on screen. A
    // player without a row therefore keeps his measure.
    void aDeletedPlayersMeasuresStayAndCount()
    {
        constexpr int gone = 9999; // a player no longer in the squad
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("VEL"), {{gone, 3.7}}));
        openEntry(QStringLiteral("VEL"));
        QVERIFY(!rowOf(gone));
        f.tap(rowOf(idOf(QStringLiteral("Bianchi"))));
        keys({"C4"});
        pressSave();
        QCOMPARE(f.okMessage(), TestInserisciScreen::SALVATI);
        QVERIFY(TestsFixture::stored(idSessione).contains(QStringLiteral("9999:3.7___")));
        // Two speeds are counted: the 3.7 of the player without a row and the 4 just typed for
        // Bianchi.
        QCOMPARE(f.heldRecord().get_sessioni().first().conteggi[0], 2);
    }

    // Saving three empty rows must not create lines without measures, and it still reports
    // success.
    void allEmptyOnAnEmptySessionStaysEmpty()
    {
        openEntry(QStringLiteral("FOR"));
        pressSave();
        QCOMPARE(f.okMessage(), TestInserisciScreen::SALVATI);
        QVERIFY(TestsFixture::stored(idSessione).isEmpty());
        QCOMPARE(f.heldRecord().get_sessioni().first().conteggi, (std::array<int, 4>{0, 0, 0, 0}));
    }

    void backAfterTypingKeepsTheOldCounts()
    {
        const int rossi = idOf(QStringLiteral("Rossi"));
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("PA"), {{rossi, 1100}}));
        openEntry(QStringLiteral("PA"));
        f.tap(rowOf(idOf(QStringLiteral("Bianchi"))));
        keys({"C1", "C2", "C0", "C0"});
        // Leaves without saving. The typed 1200 is dropped, so the badge still counts Rossi alone
        // and the database holds only his 1100.
        f.tap(screen()->test1_esci);
        QCOMPARE(f.where(), QStringLiteral("test 1"));
        auto *sessions = f.doc->screen<TestSessioniScreen>();
        QCOMPARE(sessions->righe().first()->prova_pa_mc->numero_tf->text(), QStringLiteral("1"));
        QCOMPARE(TestsFixture::stored(idSessione), QStringList{QString::number(rossi) + QStringLiteral(":__1100_")});

        // And a saved change shows on the way back.
        f.tap(sessions->righe().first()->prova_pa_mc);
        // Bianchi's row is empty on reopening, so the abandoned text does not come back.
        QCOMPARE(rowOf(idOf(QStringLiteral("Bianchi")))->voto_tf->text(), QString());
        f.tap(rowOf(idOf(QStringLiteral("Bianchi"))));
        keys({"C1", "C2", "C0", "C0"});
        pressSave();
        f.pressOk();
        f.tap(screen()->test1_esci);
        sessions = f.doc->screen<TestSessioniScreen>();
        QCOMPARE(sessions->righe().first()->prova_pa_mc->numero_tf->text(), QStringLiteral("2"));
    }

    // The button passes on the session's id and name together with the kind being entered, in the
    // order in which the measurements page expects them.
    void theMeasurementsButtonLeadsToTheirPage()
    {
        openEntry(QStringLiteral("VEL"));
        f.tap(screen()->test_misurazioni);
        QCOMPARE(f.where(), QStringLiteral("test_condividi_misurazioni 1"));
        QCOMPARE(TestsFixture::session().get(QStringLiteral("ses_prova")).toList(),
                 (QVariantList{idSessione, QStringLiteral("Andata"), QStringLiteral("VEL")}));
    }

    // Every statement of the save in turn fails: each time ERRORE, and nothing stored or counted changes.
    void aSaveFailedOnAnyStatementChangesNothing()
    {
        const int rossi = idOf(QStringLiteral("Rossi"));
        const int bianchi = idOf(QStringLiteral("Bianchi"));
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("VEL"), {{rossi, 3.9}, {bianchi, 4.2}}));
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("PA"), {{rossi, 1300}}));
        const QStringList before = TestsFixture::stored(idSessione);
        openEntry(QStringLiteral("VEL"));
        const std::array<int, 4> countsBefore = f.heldRecord().get_sessioni().first().conteggi;
        f.tap(rowOf(rossi));
        // The pending change has both a removal, Rossi's 3.9, and an addition, Verdi's 4. A save
        // that stopped halfway would show up in the stored lines.
        keys({"C_cancella", "C_cancella", "C_cancella"});
        f.tap(rowOf(idOf(QStringLiteral("Verdi"))));
        keys({"C4"});
        int failAt = 1;
        // Moves the failure one statement further each time, until a save gets through before
        // reaching it. The rows keep their text after a failure, so the same change is tried again
        // without retyping.
        for (;; ++failAt) {
            TestsFixture::db().failAfterStatements(failAt);
            pressSave();
            // Switched off before the checks, so that the failure cannot strike a statement
            // outside the save.
            TestsFixture::db().failAfterStatements(0);
            const QString message = f.okMessage();
            f.pressOk();
            if (message == TestInserisciScreen::SALVATI)
                break;
            QCOMPARE(message, TestInserisciScreen::ERRORE);
            QCOMPARE(TestsFixture::stored(idSessione), before);
            QCOMPARE(f.heldRecord().get_sessioni().first().conteggi, countsBefore);
            QCOMPARE(rowOf(idOf(QStringLiteral("Verdi")))->voto_tf->text(), QStringLiteral("4"));
        }
        // Guards the loop itself: at least four saves must have failed before one succeeded,
        // otherwise the failure was hardly exercised.
        QVERIFY(failAt > 4);
        // Rossi has gone and Verdi has come in, so VEL stays at 2 with Bianchi; the untouched PA
        // still counts 1.
        QCOMPARE(f.heldRecord().get_sessioni().first().conteggi, (std::array<int, 4>{2, 0, 1, 0}));
    }

    // Empty rows saved over measures that could not be read would clear them: the entry stays shut.
    void unreadableMeasuresKeepTheEntryShut()
    {
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("VEL"), {{idOf(QStringLiteral("Rossi")), 3.45}}));
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test"), 1);
        auto *sessions = f.doc->screen<TestSessioniScreen>();
        QVERIFY(sessions);
        // Set after the sessions screen is up and just before the tap, so that it hits the reading
        // done to open the entry.
        TestsFixture::db().failAfterStatements(1);
        f.tap(sessions->righe().first()->prova_vel_mc);
        TestsFixture::db().failAfterStatements(0);
        QCOMPARE(f.where(), QStringLiteral("test 1"));
        QCOMPARE(f.okMessage(), TestInserisciScreen::ERRORE);
        QCOMPARE(TestsFixture::stored(idSessione).size(), 1);
    }

    void fortyPlayersScrollInThePane()
    {
        for (int i = 0; i < 37; ++i)
            f.addPlayer(
                QStringLiteral("Giocatore con un cognome lunghissimo numero %1").arg(i, 2, 10, QLatin1Char('0')), true);
        TestsFixture::session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(f.stagione()));
        openEntry(QStringLiteral("PA"));
        QCOMPARE(screen()->righe().size(), 40);
        voto_test *last = screen()->righe().last();
        // With forty rows the last one lies outside the visible part of the pane, so it is
        // scrolled into view before the tap.
        screen()->Pane_test->ensureWidgetVisible(last, 0, 0);
        f.tap(last);
        keys({"C1", "C3", "C5", "C0"});
        QCOMPARE(last->voto_tf->text(), QStringLiteral("1350"));
        f.grab(QStringLiteral("test_inserisci_quaranta"));
    }
};

QTEST_MAIN(TestTestInserisci)
#include "tst_testinserisci.moc"
