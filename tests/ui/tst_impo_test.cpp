/*
 * Drives the settings page for the lowest and highest test vote from the first tap to the stored
 * result. A case opens the page, picks values through the popup, taps save and compares the
 * message, the two configuration keys and the record held in the session. The fixture f supplies
 * window, database and session and is set up and torn down around each case, so a test that needs
 * a record in the session loads it itself, before opening the page.
 */
#include "TestsFixture.h"

#include "dao/DaoConfig.h"
#include "screens/settings/impo_test_mc_190.h"
#include "screens/settings/popup_0_10.h"
#include "screens/tests/TestSessioniScreen.h"

// The test vote range on the third settings page, through the real window on a real database:
// the values read afresh, the picker, the refusal of an empty range, the two keys stored together,
// and the session's test record that takes the range for the votes that follow.
class TestImpoTest : public QObject
{
    Q_OBJECT

    TestsFixture f;

    impo_test_mc_190 *panel() const { return f.doc->stage()->findChild<impo_test_mc_190 *>(); }
    popup_0_10 *picker() const { return f.popup<popup_0_10>(); }

    // Passes by the home screen first, so that the page is entered from another scene on every
    // call and its fields are filled from the database again.
    void openPage()
    {
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("impostazioni"), 3);
        QVERIFY(panel());
        QCOMPARE(panel()->objectName(), QStringLiteral("impo_test_mc"));
    }
    // Goes through a whole round of the popup: opens it from the field, taps the button named
    // after the value, such as N7 for 7, and checks that the popup has closed and the field shows
    // the number. Nothing is stored until save is tapped.
    void pick(QPushButton *field, int value)
    {
        f.tap(field);
        QVERIFY(picker());
        f.tap(picker()->findChild<QPushButton *>(QStringLiteral("N%1").arg(value)));
        QVERIFY(!picker());
        QCOMPARE(field->text(), QString::number(value));
    }
    // The fallback word marks a missing row. The page shows 0 and 10 when there are no rows, so
    // its fields could not tell defaults from stored values.
    static QString key(const QString &name) { return DaoConfig::get_config(name, nullptr, QStringLiteral("absent")); }
    static QStringList keys() { return {key(Test::KEY_VOTO_MIN), key(Test::KEY_VOTO_MAX)}; }
    // The season's record in the session, as the sessions screen leaves it.
    void loadRecord()
    {
        f.doc->showPosition(QStringLiteral("test"), 1);
        QVERIFY(f.doc->screen<TestSessioniScreen>());
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init() { f.setUpTests(); }
    void cleanup() { f.tearDownTests(); }

    void save_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("record");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("stored");
        // A minimum equal to the maximum is refused, just like one above it; 5 and 6 is the
        // narrowest range these rows accept.
        QTest::newRow("equal values refused")
            << 5 << 5 << false << impo_test_mc_190::NON_AMMISSIBILI << QStringList{"absent", "absent"};
        QTest::newRow("max below min refused")
            << 7 << 3 << true << impo_test_mc_190::NON_AMMISSIBILI << QStringList{"absent", "absent"};
        QTest::newRow("5 and 6") << 5 << 6 << false << impo_test_mc_190::SALVATE << QStringList{"5", "6"};
        QTest::newRow("5 and 6 with a record") << 5 << 6 << true << impo_test_mc_190::SALVATE << QStringList{"5", "6"};
        QTest::newRow("the defaults are stored")
            << 0 << 10 << false << impo_test_mc_190::SALVATE << QStringList{"0", "10"};
    }
    void save()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, record);
        QFETCH(QString, message);
        QFETCH(QStringList, stored);
        if (record)
            loadRecord();
        openPage();
        QCOMPARE(panel()->test_voto_min_tf->text(), QStringLiteral("0"));
        QCOMPARE(panel()->test_voto_max_tf->text(), QStringLiteral("10"));
        pick(panel()->test_voto_min_tf, min);
        pick(panel()->test_voto_max_tf, max);
        f.tap(panel()->test_minmax_salva_btn);
        QCOMPARE(f.okMessage(), message);
        QCOMPARE(keys(), stored);
        if (record) {
            // A refused save must leave the record on 0 and 10: with 7 and 3 picked, taken is
            // false and neither value may appear.
            const bool taken = message == impo_test_mc_190::SALVATE;
            QCOMPARE(f.heldRecord().get_test_voto_min(), taken ? min : 0);
            QCOMPARE(f.heldRecord().get_test_voto_max(), taken ? max : 10);
        } else {
            QVERIFY(!TestsFixture::session().exists(QStringLiteral("test")));
        }
        f.pressOk();
        QCOMPARE(f.where(), QStringLiteral("impostazioni 3"));
    }

    void pickerCancelAndFreshValues()
    {
        DaoConfig::set_config(Test::KEY_VOTO_MIN, QStringLiteral("3"));
        DaoConfig::set_config(Test::KEY_VOTO_MAX, QStringLiteral("9"));
        openPage();
        QCOMPARE(panel()->test_voto_min_tf->text(), QStringLiteral("3"));
        QCOMPARE(panel()->test_voto_max_tf->text(), QStringLiteral("9"));
        f.tap(panel()->test_voto_max_tf);
        popup_0_10 *first = picker();
        QVERIFY(first);
        QCOMPARE(first->titolo_tf->text(), QStringLiteral("Voto massimo"));
        f.grab(QStringLiteral("impo_test_picker"));
        f.tap(first->annulla_btn);
        QVERIFY(!picker());
        QCOMPARE(panel()->test_voto_max_tf->text(), QStringLiteral("9"));
        // One picker serves both fields.
        pick(panel()->test_voto_min_tf, 1);
        QCOMPARE(panel()->pp_0_10.data(), first);
        f.grab(QStringLiteral("impo_test"));
        // Leaving without saving keeps the stored range, shown again at the next visit.
        f.tap(f.doc->stage()->findChild<QPushButton *>(QStringLiteral("home3_btn")));
        QCOMPARE(f.where(), QStringLiteral("home 34"));
        QCOMPARE(keys(), (QStringList{"3", "9"}));
        // Changed while the page is closed, so the 8 seen below can only come from a new read, not
        // from values kept since the first visit.
        DaoConfig::set_config(Test::KEY_VOTO_MAX, QStringLiteral("8"));
        openPage();
        QCOMPARE(panel()->test_voto_min_tf->text(), QStringLiteral("3"));
        QCOMPARE(panel()->test_voto_max_tf->text(), QStringLiteral("8"));
    }

    void theRecordInTheSessionTakesTheRange()
    {
        Test t = f.record();
        const int idSessione = t.add_sessione(QStringLiteral("Andata"));
        const QList<int> ids = f.playerIds();
        // On VEL's default bounds 3.5 and 4.6: 3.577 gives 9.3, 4.38 gives 2.
        QVERIFY(DaoTest::save_voti(idSessione, QStringLiteral("VEL"), {{ids.at(0), 3.577}, {ids.at(1), 4.38}}));
        loadRecord();
        // Fetches the held record on each call, so the same lambda shows the vote before and after
        // the save. The vote is the second element of the player's first entry.
        const auto vel = [&](int id) {
            return f.heldRecord().get_voti_sessione(idSessione).get(QString::number(id)).toList().at(0).toList().at(1);
        };
        QCOMPARE(vel(ids.at(0)).toDouble(), 9.3);
        QCOMPARE(vel(ids.at(1)).toDouble(), 2.0);
        openPage();
        pick(panel()->test_voto_min_tf, 4);
        pick(panel()->test_voto_max_tf, 8);
        f.tap(panel()->test_minmax_salva_btn);
        QCOMPARE(f.okMessage(), impo_test_mc_190::SALVATE);
        f.pressOk();
        // The new range cuts votes off at its ends instead of rescaling them: 9.3 becomes 8 and 2
        // becomes 4, where squeezing 0 to 10 into 4 to 8 would give 7.72 and 4.8.
        QCOMPARE(vel(ids.at(0)).toDouble(), 8.0);
        QCOMPARE(vel(ids.at(1)).toDouble(), 4.0);
        QCOMPARE(f.doc->test->get_test_voto_min(), 4);
        QCOMPARE(f.doc->test->get_test_voto_max(), 8);
    }

    // Every statement of the save in turn fails: each time the error box, both keys as they were
    // and the session's record with its old range.
    void aFailingWriteChangesNothing()
    {
        // Values other than the defaults, stored before the record is loaded, so that an undone
        // save and a fall back to 0 and 10 look different.
        DaoConfig::set_config(Test::KEY_VOTO_MIN, QStringLiteral("2"));
        DaoConfig::set_config(Test::KEY_VOTO_MAX, QStringLiteral("9"));
        loadRecord();
        openPage();
        // Picked once for all rounds: a failed save leaves 4 and 8 in the fields, and the round
        // that succeeds stores them.
        pick(panel()->test_voto_min_tf, 4);
        pick(panel()->test_voto_max_tf, 8);
        int failAt = 1;
        for (;; ++failAt) {
            // Armed just before the tap and switched off straight after it, so the failure hits a
            // statement of the save and not the reads that check the outcome.
            TestsFixture::db().failAfterStatements(failAt);
            f.tap(panel()->test_minmax_salva_btn);
            TestsFixture::db().failAfterStatements(0);
            const QString shown = f.okMessage();
            f.pressOk();
            if (shown == impo_test_mc_190::SALVATE)
                break;
            QCOMPARE(shown, impo_test_mc_190::ERRORE_IMPREVISTO);
            QCOMPARE(keys(), (QStringList{"2", "9"}));
            QCOMPARE(f.heldRecord().get_test_voto_min(), 2);
            QCOMPARE(f.heldRecord().get_test_voto_max(), 9);
            QVERIFY(failAt < 20);
        }
        // The second key's write was among those that failed.
        QVERIFY(failAt > 4);
        QCOMPARE(keys(), (QStringList{"4", "8"}));
        QCOMPARE(f.heldRecord().get_test_voto_min(), 4);
    }
};

QTEST_MAIN(TestImpoTest)
#include "tst_impo_test.moc"
