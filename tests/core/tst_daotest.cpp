/*
 * Exercises the season's physical-test record, its sessions and the players' measures against a
 * database prepared anew for each test. The tests go through a Test object or straight to DaoTest,
 * then check the result twice where it matters: in the object held in memory and in the tables,
 * read by plain SQL or through a newly loaded record. Measures are often inserted behind the
 * object's back, so that reading, merging and counting are checked against known rows. Failure
 * tests make database statements fail and require the stored data and the object to stay as they
 * were.
 */
#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "Symbols.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoTest.h"
#include "entity/Test.h"

#include <QTest>

#include <cmath>

// Qt Test runs the private slots as tests. A slot whose name ends in _data supplies the rows for
// the slot of the same name without the ending.
class TestDaoTest : public QObject
{
    Q_OBJECT

private:
    static QStringList rows(const QString &sql) { return TestEnv::rows(sql); }

    // Gives the stored text of a session as "player|measures", ordered by player so that it can be
    // compared with a fixed list.
    static QStringList measures(int idSessione)
    {
        return rows(QStringLiteral("SELECT id_giocatore, voto FROM voto_test WHERE id_sessione = %1 "
                                   "ORDER BY id_giocatore")
                        .arg(idSessione));
    }

    // Writes a row directly, without telling a Test object that is already loaded. The text holds
    // four measures joined by underscores in the order VEL, RV, PA, FOR, and an empty place means
    // not measured: "4.05__1400_" is VEL 4.05 and PA 1400.
    static void addMeasure(int idSessione, int idGiocatore, const QString &voto)
    {
        Statement st =
            App::getConnection().prepare(QStringLiteral("INSERT INTO voto_test (id_sessione, id_giocatore, voto) "
                                                        "VALUES (?, ?, ?)"));
        st.bind(1, idSessione).bind(2, idGiocatore).bind(3, voto).exec();
    }

    // Loads season 1 again at each call, creating it at the first one. Comparing this copy with an
    // older object shows whether a change reached the database or stayed in memory. The result is
    // dereferenced unchecked, so the creation has to succeed.
    static Test record() { return *DaoTest::getTestByIdStagione(1); }

    // Reads the number of measures per test that the object holds for one session, in the order
    // VEL, RV, PA, FOR.
    static std::array<int, 4> counts(const Test &t, int idSessione)
    {
        for (const Test::Sessione &s : t.get_sessioni()) {
            if (s.id == idSessione)
                return s.conteggi;
        }
        // No real count is negative, so a session that is absent fails the comparison instead of
        // looking like an empty one.
        return {-9, -9, -9, -9};
    }

private slots:
    // Runs before each test and each data row, so ids, vote range and bounds changed by one case
    // don't reach the next. If the preparation fails, Qt Test skips the test itself.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
    }

    // Ends the old environment before init builds the next. The assignment in init alone would
    // construct the new one while the old one still existed.
    void cleanup() { m_env.reset(); }

    void firstAccessCreatesOneRecord()
    {
        // Asking for a season that has no record creates one with default bounds, and asking again
        // must find that same row.
        const auto first = DaoTest::getTestByIdStagione(4);
        QVERIFY(first);
        QCOMPARE(first->get_id_stag(), 4);
        QCOMPARE(first->get_sessioni().size(), 0);
        QCOMPARE(rows(QStringLiteral("SELECT id_stagione, vel_lungh, vel_min, vel_max, rv_lungh, rv_ripet, rv_min, "
                                     "rv_max, pa_time, pa_min, pa_max, for_steps, for_min, for_max FROM test")),
                 QStringList{"4|30|3.5|4.6|10.0|6|18.0|26.0|360|1000|1500|5|9.0|12.0"});
        QCOMPARE(first->get_test_voto_min(), 0);
        QCOMPARE(first->get_test_voto_max(), 10);
        const auto again = DaoTest::getTestByIdStagione(4);
        QCOMPARE(again->getId(), first->getId());
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM test")), QStringList{"1"});
    }

    void recordThatCannotBeCreated()
    {
        // The trigger aborts the insert inside SQLite, so the creation fails while the table can
        // still be read. The caller must then get an empty result, and no row may remain.
        App::getConnection().exec(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON test BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        QVERIFY(!DaoTest::getTestByIdStagione(1));
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM test")), QStringList{"0"});
    }

    void votes_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("misura");
        QTest::addColumn<int>("votoMin");
        QTest::addColumn<int>("votoMax");
        QTest::addColumn<double>("expected");
        // For VEL and RV a lower measure is better: (4.6 - 4.05) / (4.6 - 3.5) * 10 = 5, and for
        // RV (26 - 20) / (26 - 18) * 10 = 7.5.
        QTest::newRow("VEL 4.05") << "VEL"
                                  << "4.05" << 0 << 10 << 5.0;
        QTest::newRow("RV 20") << "RV"
                               << "20" << 0 << 10 << 7.5;
        // For PA and FOR a higher measure is better: (1400 - 1000) / (1500 - 1000) * 10 = 8.
        QTest::newRow("PA 1400") << "PA"
                                 << "1400" << 0 << 10 << 8.0;
        QTest::newRow("FOR 10.5") << "FOR"
                                  << "10.5" << 0 << 10 << 5.0;
        // Measures outside the bounds don't extrapolate. The straight line would give about 12.7
        // here and a negative vote for 5 seconds, but the vote stops at 10 and at 0.
        QTest::newRow("VEL below the bound for 10") << "VEL"
                                                    << "3.2" << 0 << 10 << 10.0;
        QTest::newRow("VEL above the bound for 0") << "VEL"
                                                   << "5" << 0 << 10 << 0.0;
        QTest::newRow("PA above the bound for 10") << "PA"
                                                   << "1600" << 0 << 10 << 10.0;
        // The vote range cuts the result and does not rescale it. FOR 12 is worth 10 and becomes
        // 8, while RV 20 stays 7.5 because it already lies between 4 and 8.
        QTest::newRow("range cuts the top") << "FOR"
                                            << "12" << 4 << 8 << 8.0;
        QTest::newRow("range cuts the bottom") << "FOR"
                                               << "9.6" << 4 << 8 << 4.0; // raw 2
        QTest::newRow("range keeps the middle") << "RV"
                                                << "20" << 4 << 8 << 7.5;
    }

    void votes()
    {
        QFETCH(QString, codice);
        QFETCH(QString, misura);
        QFETCH(int, votoMin);
        QFETCH(int, votoMax);
        QFETCH(double, expected);
        Test t = record();
        t.set_test_voto_min(QString::number(votoMin));
        t.set_test_voto_max(QString::number(votoMax));
        const QVariant voto = t.calcola_voto(codice, misura);
        QCOMPARE(voto.typeId(), QMetaType::Double);
        // The bounds and measures have no exact binary form, so the vote is compared with a
        // tolerance. The message prints 17 digits to make a tiny difference visible.
        QVERIFY2(std::abs(voto.toDouble() - expected) < 1e-9, qPrintable(QString::number(voto.toDouble(), 'g', 17)));
    }

    void boundsReversedOrEqual()
    {
        Test t = record();
        // Bounds in the opposite order turn the scale round: the slow sprint becomes the good one.
        QCOMPARE(t.setAndSaveVel(30, 4.6, 3.5), 0);
        QCOMPARE(t.calcola_voto(QStringLiteral("VEL"), QStringLiteral("4.6")).toDouble(), 10.0);
        QCOMPARE(t.calcola_voto(QStringLiteral("VEL"), QStringLiteral("3.5")).toDouble(), 0.0);
        // Equal bounds leave no scale: no vote on either side of the bound, nor on it.
        QCOMPARE(t.setAndSavePA(360, 1200, 1200), 0);
        for (const char *m : {"1100", "1200", "1300"})
            QCOMPARE(t.calcola_voto(QStringLiteral("PA"), QString::fromLatin1(m)), QVariant(Symbols::SENZA_VOTO));
    }

    void sessionVotes()
    {
        Test t = record();
        // The new session's id is the key for the rows inserted below.
        const int s = t.add_sessione(QStringLiteral("Sessione 1"));
        addMeasure(s, 1, QStringLiteral("4.05__1400_"));
        addMeasure(s, 2, QStringLiteral("___10.5"));
        addMeasure(s, 3, QStringLiteral("___")); // no measure at all: no row
        addMeasure(s, 4, QStringLiteral("4.3__1250_"));
        // The bounds change after the measures were stored and still affect the result, since
        // votes are worked out when they are read and not kept in the table.
        QCOMPARE(t.setAndSaveFor(5, 10, 10), 0); // equal bounds: FOR gives no vote
        const MyDict voti = t.get_voti_sessione(s);
        // Player 3 has a row in the table but no measure in it, so he is left out of the
        // dictionary.
        QCOMPARE(voti.intKeysSorted(), (QList<int>{1, 2, 4}));

        const QVariantList one = voti.get(1).toList();
        // Four pairs of measure and vote, one per test, followed by the mean. A test without a
        // measure is the pair -1, -1.
        QCOMPARE(one.size(), 5);
        QCOMPARE(one.at(0).toList(), (QVariantList{QStringLiteral("4.05"), 5.0}));
        QCOMPARE(one.at(1).toList(), (QVariantList{-1, -1}));
        QCOMPARE(one.at(2).toList(), (QVariantList{QStringLiteral("1400"), 8.0}));
        QCOMPARE(one.at(3).toList(), (QVariantList{-1, -1}));
        // The mean covers the tests that have a vote: (5 + 8) / 2 = 6.5. Counting the two missing
        // tests as 0 would give 3.25.
        QCOMPARE(one.at(4).toDouble(), 6.5);

        const QVariantList two = voti.get(2).toList();
        // A measure without a usable scale is still returned, with the no-vote marker beside it.
        // This differs from the -1, -1 of a test that was not taken.
        QCOMPARE(two.at(3).toList(), (QVariantList{QStringLiteral("10.5"), Symbols::SENZA_VOTO}));
        QCOMPARE(two.at(4).toDouble(), -1.0); // no vote to average

        // VEL 4.3 gives 2.727..., shown as 2.7; PA 1250 gives 5; the mean stays unrounded.
        const QVariantList four = voti.get(4).toList();
        QCOMPARE(four.at(0).toList().at(1).toDouble(), 2.7);
        // 30/11 is the unrounded 2.727..., which gives a mean of about 3.864. Averaging the
        // rounded 2.7 would give 3.85.
        QVERIFY(std::abs(four.at(4).toDouble() - (30.0 / 11.0 + 5.0) / 2.0) < 1e-9);
    }

    // Saving one test's measures must replace that place in each player's text and leave the other
    // three alone. A player missing from the dictionary is not touched, and a row left without
    // measures is deleted.
    void saveMerges()
    {
        Test t = record();
        const int s = t.add_sessione(QStringLiteral("Sessione 1"));
        const int other = t.add_sessione(QStringLiteral("Sessione 2"));
        addMeasure(s, 1, QStringLiteral("4.5_20__"));   // VEL changed, RV kept
        addMeasure(s, 2, QStringLiteral("4.1___"));     // only VEL, cleared: row goes
        addMeasure(s, 3, QStringLiteral("__1400_"));    // not in the dictionary: kept as is
        addMeasure(s, 7, QStringLiteral("3.9__1300_")); // VEL cleared, PA kept
        addMeasure(other, 1, QStringLiteral("4___"));   // another session: untouched
        // -1, 0 and NaN all mean no measure. Players 5 and 6 have no row and get none, 4 and 8 get
        // new rows, and 0.1 + 0.2 checks that the number is stored with all the digits needed to
        // read it back exactly.
        const QMap<int, double> voti{{1, 4.50}, {2, -1}, {4, 12.0}, {5, -1}, {6, 0}, {7, std::nan("")}, {8, 0.1 + 0.2}};
        QCOMPARE(t.set_and_save_voti(s, QStringLiteral("VEL"), voti), 0);
        QCOMPARE(measures(s),
                 QStringList({"1|4.5_20__", "3|__1400_", "4|12___", "7|__1300_", "8|0.30000000000000004___"}));
        QCOMPARE(measures(other), QStringList{"1|4___"});
        // VEL is held by players 1, 4 and 8, RV by 1, and PA by 3 and 7. The rows added by hand
        // are counted too, so the save must count what is stored and not just what it was given.
        const std::array<int, 4> expected{3, 1, 2, 0};
        QCOMPARE(counts(t, s), expected);
        QCOMPARE(counts(record(), s), expected); // the same counts read back
        QCOMPARE(DaoTest::getVotiSessione(s, QStringLiteral("PA")).intKeysSorted(), (QList<int>{3, 7}));
        QCOMPARE(DaoTest::getVotiSessione(s, QStringLiteral("PA")).get(7).toString(), QStringLiteral("1300"));
    }

    // Neither -1 nor 0 may create an empty row, and the save still reports success.
    void saveWithNothingEntered()
    {
        Test t = record();
        const int s = t.add_sessione(QStringLiteral("Sessione 1"));
        QCOMPARE(t.set_and_save_voti(s, QStringLiteral("RV"), {{1, -1}, {2, 0}}), 0);
        QVERIFY(measures(s).isEmpty());
        QCOMPARE(counts(t, s), (std::array<int, 4>{0, 0, 0, 0}));
    }

    void saveFailureChangesNothing()
    {
        Test t = record();
        const int s = t.add_sessione(QStringLiteral("Sessione 1"));
        addMeasure(s, 1, QStringLiteral("4.5___"));
        addMeasure(s, 2, QStringLiteral("4.2___"));
        // This first save also brings the counts held by t up to 2, because addMeasure wrote past
        // it. The checks below rely on that value.
        QCOMPARE(t.set_and_save_voti(s, QStringLiteral("VEL"), {{1, 4.0}}), 0);
        const QStringList before = measures(s);
        // Fail each statement in turn until the save goes through.
        int result = -1;
        const int failAt = TestEnv::failEachStatement(
            [&] {
                // One save that changes player 1, removes player 2 and adds player 3, so an
                // incomplete rollback would show up in the rows.
                result = t.set_and_save_voti(s, QStringLiteral("VEL"), {{1, 3.0}, {2, -1}, {3, 5.0}});
            },
            [&] { return result == 0; },
            [&] {
                // After a failed attempt the rows and the counts in memory must both be the old
                // ones. Updating the object before the save has succeeded would break the second
                // check.
                QCOMPARE(result, -1);
                QCOMPARE(measures(s), before);
                QCOMPARE(counts(t, s), (std::array<int, 4>{2, 0, 0, 0}));
            });
        // The lower bound makes sure that several points of failure were tried before the save
        // succeeded.
        QVERIFY(failAt > 5);
        QCOMPARE(measures(s), QStringList({"1|3___", "3|5___"}));
        // An unknown test code is refused with -1.
        QCOMPARE(t.set_and_save_voti(s, QStringLiteral("XYZ"), {{1, 3.0}}), -1);
    }

    // The latest session is chosen separately for each test, not once for the player. VEL comes
    // from session 3 (4.05, vote 5) and PA from session 2 (1400, vote 8), as session 3 has no PA
    // measure.
    void playerVotesFromLatestSession()
    {
        Test t = record();
        const int s1 = t.add_sessione(QStringLiteral("Sessione 1"));
        const int s2 = t.add_sessione(QStringLiteral("Sessione 2"));
        const int s3 = t.add_sessione(QStringLiteral("Sessione 3"));
        addMeasure(s1, 5, QStringLiteral("4.6___"));
        addMeasure(s2, 5, QStringLiteral("__1400_"));
        addMeasure(s3, 5, QStringLiteral("4.05___"));
        addMeasure(s3, 6, QStringLiteral("3.5___"));
        // Another season's record with the same player: not part of this one.
        const Test otherSeason = *DaoTest::getTestByIdStagione(2);
        // If the other season leaked in, FOR would have the vote 10 instead of -1, and the
        // measures would show a fourth session.
        addMeasure(DaoTest::add_sessione(otherSeason.getId(), QStringLiteral("X")), 5, QStringLiteral("___12"));

        const Test::VotiGiocatore v = t.get_voti_giocatore(5);
        QCOMPARE(v.misure.intKeysSorted(), (QList<int>{s1, s2, s3}));
        QCOMPARE(v.misure.get(s2).toStringList(), QStringList({"", "", "1400", ""}));
        QCOMPARE(v.voti.size(), 4);
        QVERIFY(std::abs(v.voti.at(0).toDouble() - 5.0) < 1e-9); // session 3, not session 1's 0
        QCOMPARE(v.voti.at(1).toDouble(), -1.0);
        QVERIFY(std::abs(v.voti.at(2).toDouble() - 8.0) < 1e-9); // session 2
        QCOMPARE(v.voti.at(3).toDouble(), -1.0);
    }

    void sessions()
    {
        Test t = record();
        const int s1 = t.add_sessione(QStringLiteral("Sessione 1"));
        const int s2 = t.add_sessione(QStringLiteral("Sessione 2"));
        addMeasure(s2, 1, QStringLiteral("4_20__"));
        addMeasure(s2, 99, QStringLiteral("4___")); // a player who left the squad is counted
        // The quote marks and the semicolon would break or cut a statement built by pasting the
        // name into it, so the name must come back unchanged.
        t.rinomina_sessione(s1, QStringLiteral("Prova d'aprile; \"A\""));
        const QList<Test::Sessione> read = record().get_sessioni();
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].nome, QStringLiteral("Prova d'aprile; \"A\""));
        QCOMPARE(t.get_sessioni()[0].nome, read[0].nome);
        QCOMPARE(read[1].conteggi, (std::array<int, 4>{2, 1, 0, 0}));

        QCOMPARE(t.elimina_sessione(s2), 0);
        QCOMPARE(t.get_sessioni().size(), 1);
        QVERIFY(measures(s2).isEmpty());
        // Names need not be unique, and ids are never given twice.
        const int s3 = t.add_sessione(QStringLiteral("Sessione 2"));
        // The deleted session had the highest id, which SQLite would hand out again for an
        // ordinary integer key.
        QVERIFY(s3 > s2);
        QCOMPARE(record().get_sessioni().size(), 2);
    }

    void failedSessionDeletionKeepsTheSession()
    {
        Test t = record();
        const int s = t.add_sessione(QStringLiteral("Sessione 1"));
        addMeasure(s, 1, QStringLiteral("4___"));
        // Starts as a failure so that the end condition isn't met before the first attempt.
        int result = -1;
        const int failAt =
            TestEnv::failEachStatement([&] { result = t.elimina_sessione(s); }, [&] { return result == 0; },
                                       [&] {
                                           // The session must survive in the object, in its table
                                           // and with its measures. Losing one of the three would
                                           // leave them out of step.
                                           QCOMPARE(t.get_sessioni().size(), 1);
                                           QCOMPARE(record().get_sessioni().size(), 1);
                                           QCOMPARE(measures(s).size(), 1);
                                       });
        QVERIFY(failAt > 5);
        QVERIFY(t.get_sessioni().isEmpty());
        QVERIFY(record().get_sessioni().isEmpty());
    }

    void setUpChanges()
    {
        Test t = record();
        QCOMPARE(t.setAndSaveRV(12.5, 8, 17, 25), 0);
        const Test read = record();
        QCOMPARE(read.get_rv_lungh(), 12.5);
        QCOMPARE(read.get_rv_ripet(), 8);
        QCOMPARE(read.get_rv_min(), 17.0);
        QCOMPARE(read.get_rv_max(), 25.0);

        // Makes the next save fail. The setting has to be put back to 0 before record() reads the
        // database again.
        App::getConnection().failAfterStatements(1);
        QCOMPARE(t.setAndSaveVel(40, 3, 5), -1);
        App::getConnection().failAfterStatements(0);
        // A failed save must not leave the new values in the object, so t still has the default 30
        // and 3.5.
        QCOMPARE(t.get_vel_lungh(), 30);
        QCOMPARE(t.get_vel_min(), 3.5);
        QCOMPARE(record().get_vel_lungh(), 30);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("misura");
        QTest::newRow("VEL") << "VEL" << QString::fromUtf8("Velocità") << "30 metri";
        QTest::newRow("RV") << "RV" << QString::fromUtf8("Resistenza alla velocità") << "6 x 12.5 metri";
        // The duration is set in seconds and shown in minutes: 390 / 60 = 6.5.
        QTest::newRow("PA") << "PA"
                            << "Potenza aerobica"
                            << "6.5 minuti";
        QTest::newRow("FOR") << "FOR"
                             << "Forza"
                             << "5 stacchi";
        // Codes are case-sensitive, so "vel" has neither a title nor a measure text.
        QTest::newRow("other") << "vel"
                               << ""
                               << "";
    }

    void labels()
    {
        QFETCH(QString, codice);
        QFETCH(QString, titolo);
        QFETCH(QString, misura);
        Test t = record();
        QCOMPARE(t.setAndSaveRV(12.5, 6, 18, 26), 0);
        QCOMPARE(t.setAndSavePA(390, 1000, 1500), 0);
        QCOMPARE(Test::get_titolo_prova(codice), titolo);
        QCOMPARE(t.get_misura_prova(codice), misura);
        // The index must match the code's position in Test::PROVE, including the -1 that indexOf
        // gives for a code it doesn't find.
        QCOMPARE(DaoTest::get_voto_index(codice), int(Test::PROVE.indexOf(codice)));
    }

    void voteRangeInConfiguration()
    {
        Test t = record();
        t.set_test_voto_max(QStringLiteral("8"));
        t.set_test_voto_min(QStringLiteral("4"));
        QCOMPARE(DaoConfig::get_config(QStringLiteral("test_voto_max")), QStringLiteral("8"));
        QCOMPARE(DaoConfig::get_config(QStringLiteral("test_voto_min")), QStringLiteral("4"));
        // The range is kept in the configuration, so a record loaded afterwards takes it from
        // there.
        const Test later = record();
        QCOMPARE(later.get_test_voto_min(), 4);
        QCOMPARE(later.get_test_voto_max(), 8);
    }

    // Deleting a season's record takes its sessions and their measures with it. The second season
    // has rows in all three tables to show that nothing else goes.
    void deleteSeasonRecord()
    {
        const Test mine = record();
        const Test other = *DaoTest::getTestByIdStagione(2);
        const int s = DaoTest::add_sessione(mine.getId(), QStringLiteral("A"));
        const int keep = DaoTest::add_sessione(other.getId(), QStringLiteral("B"));
        addMeasure(s, 1, QStringLiteral("4___"));
        addMeasure(keep, 1, QStringLiteral("5___"));
        DaoTest::delete_test_by_id_stagione(1, App::getConnection());
        QCOMPARE(rows(QStringLiteral("SELECT id_stagione FROM test")), QStringList{"2"});
        QCOMPARE(rows(QStringLiteral("SELECT id_sessione FROM sessione_test")), QStringList{QString::number(keep)});
        QCOMPARE(rows(QStringLiteral("SELECT id_sessione FROM voto_test")), QStringList{QString::number(keep)});
        DaoTest::delete_test_by_id_stagione(7, App::getConnection()); // no record: nothing happens
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM test")), QStringList{"1"});
    }

private:
    std::unique_ptr<TestEnv> m_env;
};

QTEST_GUILESS_MAIN(TestDaoTest)
#include "tst_daotest.moc"
