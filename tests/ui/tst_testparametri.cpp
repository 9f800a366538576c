/*
 * Drives the parameter screens by taps and mouse events on the real widgets, then compares the
 * places that must agree: what the page shows, the record held in the session and the row in the
 * database. Tests that start with open() go home, to the sessions screen and from there to the
 * wanted kind. Positions 2 to 5 stand for VEL, RV, PA and FOR throughout, so lists of buttons are
 * indexed by position - 2. dragTo() and type() change values on the page, and the kind's save
 * button then passes them on to the record.
 */
#include "TestsFixture.h"

#include "screens/home/HomeMenu.h"
#include "screens/home/HomeMenuTest.h"
#include "screens/tests/ManPower.h"
#include "screens/tests/PopupCalcolatriceTest.h"
#include "screens/tests/TestParametriScreen.h"
#include "screens/tests/TestSessioniScreen.h"

#include <QMouseEvent>

// The four parameter screens on a real database, through the main window: the slider and the
// fields filled from the season's record, the shared keypad, the saves (a failed one included) and
// the way back to the tests menu.
class TestTestParametri : public QObject
{
    Q_OBJECT

    TestsFixture f;

    TestParametriScreen *screen() const { return f.doc->screen<TestParametriScreen>(); }

    // Enters at test 1 first, since the sessions screen loads the season's record. The position
    // must be 2 to 5: VEL takes kinds.at(0), FOR kinds.at(3), and 1 would ask for index -1. A
    // failed check returns from this helper, not from the test that called it.
    void open(int position)
    {
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test"), 1);
        auto *sessions = f.doc->screen<TestSessioniScreen>();
        QVERIFY(sessions);
        const QList<QPushButton *> kinds{sessions->velo_btn, sessions->resvelo_btn, sessions->potaero_btn,
                                         sessions->forzaesplo_btn};
        f.tap(kinds.at(position - 2));
        QCOMPARE(f.where(), QStringLiteral("test %1").arg(position));
        QVERIFY(screen());
    }

    // Tappable areas end in _mc and their labels in _tf, with the same stem: vel_min_mc opens the
    // keypad for vel_min_tf. Both lookups go by object name and give null for an unknown one.
    QPushButton *area(const QString &name) const { return screen()->findChild<QPushButton *>(name); }
    QLabel *field(const QString &name) const { return screen()->findChild<QLabel *>(name); }
    // Null while no keypad is open, which the tests use to check that OK and cancel have closed
    // it.
    PopupCalcolatriceTest *keypad() const { return f.popup<PopupCalcolatriceTest>(); }

    // Keys go by object name: C and the digit, C_virgola for the comma, C_cancella to delete one
    // character. An unknown name fails with that name in the message and leaves the keys after it
    // untapped.
    void keys(const QStringList &names)
    {
        for (const QString &name : names) {
            auto *key = keypad()->findChild<QPushButton *>(name);
            QVERIFY2(key, qPrintable(name));
            f.tap(key);
        }
    }
    // Opens the keypad on the field's area, clears it and types the text, then OK.
    void type(const QString &fieldName, const QString &text)
    {
        QString areaName = fieldName;
        areaName.replace(QStringLiteral("_tf"), QStringLiteral("_mc"));
        f.tap(area(areaName));
        QVERIFY(keypad());
        // The keypad starts with the field's old text and one tap deletes one character, so 3,5
        // takes three taps.
        while (!keypad()->display_tf->text().isEmpty())
            keys({QStringLiteral("C_cancella")});
        // For 3,2 the taps are C3, C_virgola and C2.
        for (QChar c : text)
            keys({c == QLatin1Char(',') ? QStringLiteral("C_virgola") : QStringLiteral("C") + c});
        f.tap(keypad()->ok_btn);
        // Holds only for a text that OK writes unchanged: an empty one would come back as 0, a
        // trailing comma would be dropped, and PA and the repetitions take no comma.
        QCOMPARE(field(fieldName)->text(), text);
    }

    // Drags the position's runner to the step, with presses on the figure itself.
    void dragTo(int position, int step)
    {
        ManPower *slider = screen()->manpower(position);
        // x is counted in pixels from the start of the track and y is fixed at 30 in the slider's
        // coordinates. The point is mapped into the figure at each event, not once beforehand,
        // because the figure moves during the drag and its local coordinates move with it.
        const auto send = [slider](QEvent::Type type, double x, Qt::MouseButtons buttons) {
            const QPointF local = slider->man->mapFrom(slider, QPointF(slider->trackOrigin().x() + x, 30));
            QMouseEvent e(type, local, slider->man->mapToGlobal(local), Qt::LeftButton, buttons, {});
            QCoreApplication::sendEvent(slider->man, &e);
        };
        // Press where the runner stands now, move to the step's place, release there. The release
        // reports no button held, since the left one has just gone up. On VEL step 2 gives 10 and
        // step 8 gives 40; on RV step 3 gives 7.5.
        send(QEvent::MouseButtonPress, slider->manX(), Qt::LeftButton);
        send(QEvent::MouseMove, step * slider->_delta, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, step * slider->_delta, Qt::NoButton);
    }

    // The columns come in the order of the lists in savesWriteTheRecord_data(), so the two must be
    // changed together. The result stays empty when the season has no record, which the caller
    // notices by comparing sizes.
    QVariantList storedRow() const
    {
        Statement st = TestsFixture::db().prepare(
            QStringLiteral("SELECT vel_lungh, vel_min, vel_max, rv_lungh, rv_ripet, rv_min, rv_max, pa_time, pa_min, "
                           "pa_max, for_steps, for_min, for_max FROM test WHERE id_stagione = ?"));
        st.bind(1, f.idStagione);
        QVariantList row;
        if (st.step()) {
            for (int i = 0; i < 13; ++i)
                row << st.value(i);
        }
        return row;
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    // Qt Test calls this before each data row too, so the expected numbers of every row can start
    // from the same stored record.
    void init() { f.setUpTests(); }
    void cleanup() { f.tearDownTests(); }

    // The fields write decimals with a comma and drop them for whole values: 3.5 shows as 3,5 and
    // 18.0 as 18. misura is the slider's value as a number.
    void fieldsAndSliderShowTheRecord_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<double>("misura");
        QTest::addColumn<QString>("grab");
        QTest::newRow("VEL") << 2 << QStringList{"vel_min_tf=3,5", "vel_max_tf=4,6"} << 30.0 << "test_parametri_vel";
        QTest::newRow("RV") << 3 << QStringList{"rv_min_tf=18", "rv_max_tf=26", "rv_ripet_tf=6"} << 10.0
                            << "test_parametri_rv";
        QTest::newRow("PA") << 4 << QStringList{"pa_min_tf=1000", "pa_max_tf=1500"} << 360.0 << "test_parametri_pa";
        QTest::newRow("FOR") << 5 << QStringList{"for_min_tf=9", "for_max_tf=12"} << 5.0 << "test_parametri_for";
    }
    void fieldsAndSliderShowTheRecord()
    {
        QFETCH(int, position);
        QFETCH(QStringList, shown);
        QFETCH(double, misura);
        QFETCH(QString, grab);
        open(position);
        for (const QString &pair : shown) {
            const QStringList p = pair.split(QLatin1Char('='));
            QVERIFY2(field(p.at(0)), qPrintable(p.at(0)));
            QCOMPARE(field(p.at(0))->text(), p.at(1));
            QVERIFY(field(p.at(0))->isVisible());
        }
        QCOMPARE(screen()->manpower(position)->getMisura(), misura);
        QVERIFY(screen()->manpower(position)->isVisible());
        // The screen has a slider for each kind at once and shows one, so manpower() answers for
        // the hidden ones too.
        for (int other = 2; other <= 5; ++other) {
            if (other != position)
                QVERIFY(!screen()->manpower(other)->isVisible());
        }
        // Everything of the page lies inside the stage.
        for (QWidget *w : screen()->findChildren<QWidget *>()) {
            // mapTo() gives the widget's corner in the screen's coordinates, and subtracting pos()
            // cancels the offset from the parent that geometry() already carries. A label at (10,
            // 5) in a parent at (100, 200) is tested as starting at (110, 205).
            if (w->isVisible())
                QVERIFY2(
                    QRect(0, 0, 1280, 800).contains(w->geometry().translated(w->mapTo(screen(), QPoint()) - w->pos())),
                    qPrintable(w->objectName()));
        }
        f.grab(grab);
    }

    // start goes into the field and pressed is tapped in turn; display is what the keypad shows
    // before OK, written what the field gets after it. The last two differ where the text is not a
    // finished number, as with 12 and its open comma.
    void keysTypeTheField_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("pressed");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("written");
        QTest::newRow("digits and a trailing comma") << 2 << "vel_min_tf"
                                                     << "" << QStringList{"C1", "C2", "C_virgola"} << "12,"
                                                     << "12";
        // Three characters and four deletions: the last one falls on an empty display and changes
        // nothing. OK then writes 0, not an empty text.
        QTest::newRow("all deleted") << 2 << "vel_max_tf"
                                     << "4,6" << QStringList{"C_cancella", "C_cancella", "C_cancella", "C_cancella"}
                                     << ""
                                     << "0";
        // The comma counts as a character: 3,25 has four, so 1, 2 and 3 still fit and the 4 is
        // dropped.
        QTest::newRow("seven characters at most") << 2 << "vel_min_tf"
                                                  << "3,25" << QStringList{"C1", "C2", "C3", "C4"} << "3,25123"
                                                  << "3,25123";
        // The first comma is refused, two deletions leave 3, then a comma is taken, the next
        // refused, and 7 gives 3,7. What counts is the present text, not whether the key was used
        // before.
        QTest::newRow("one comma until it is deleted")
            << 5 << "for_min_tf"
            << "3,5" << QStringList{"C_virgola", "C_cancella", "C_cancella", "C_virgola", "C_virgola", "C7"} << "3,7"
            << "3,7";
        QTest::newRow("a comma first gets a zero") << 3 << "rv_min_tf"
                                                   << "" << QStringList{"C_virgola", "C5"} << "0,5"
                                                   << "0,5";
        // The comma key does nothing here and the 5 is appended to 1000. The result is written as
        // it stands, though far above the stored maximum of 1500.
        QTest::newRow("no comma on PA") << 4 << "pa_min_tf"
                                        << "1000" << QStringList{"C_virgola", "C5"} << "10005"
                                        << "10005";
        QTest::newRow("no comma on the repetitions") << 3 << "rv_ripet_tf"
                                                     << "6" << QStringList{"C_virgola", "C2"} << "62"
                                                     << "62";
    }
    void keysTypeTheField()
    {
        QFETCH(int, position);
        QFETCH(QString, fieldName);
        QFETCH(QString, start);
        QFETCH(QStringList, pressed);
        QFETCH(QString, display);
        QFETCH(QString, written);
        open(position);
        // Set straight into the label, past the record: the keypad takes its starting text from
        // the label, as the check on the display shows.
        field(fieldName)->setText(start);
        QString areaName = fieldName;
        areaName.replace(QStringLiteral("_tf"), QStringLiteral("_mc"));
        f.tap(area(areaName));
        QVERIFY(keypad());
        QCOMPARE(keypad()->display_tf->text(), start);
        keys(pressed);
        QCOMPARE(keypad()->display_tf->text(), display);
        f.grab(QStringLiteral("test_parametri_tastierino_") + QString::fromLatin1(QTest::currentDataTag()).left(12));
        f.tap(keypad()->ok_btn);
        QVERIFY(!keypad());
        QCOMPARE(field(fieldName)->text(), written);
    }

    void cancelKeepsTheFieldAndTheKeypadIsShared()
    {
        open(3);
        f.tap(area(QStringLiteral("rv_min_mc")));
        PopupCalcolatriceTest *first = keypad();
        QVERIFY(first);
        // The display goes from 18 to 19, so the cancel has a real change to throw away.
        keys({"C_cancella", "C9"});
        f.tap(first->annulla_btn);
        QVERIFY(!keypad());
        QCOMPARE(screen()->rv_min_tf->text(), QStringLiteral("18"));
        // The next field gets the same keypad, afresh with its own text.
        f.tap(area(QStringLiteral("rv_max_mc")));
        // The same object, not just the same kind: cancel closes the keypad without destroying it,
        // so first stays valid to the end of the test.
        QCOMPARE(keypad(), first);
        QCOMPARE(first->display_tf->text(), QStringLiteral("26"));
        f.tap(first->annulla_btn);
        QCOMPARE(screen()->calcTest.data(), first);
    }

    // row holds all the columns of storedRow(), although a save concerns one kind: the columns of
    // the others must keep their old values. In the VEL row, step 8 gives 40, the typed bounds 3.2
    // and 5.0, and everything from 10.0 on is as before.
    void savesWriteTheRecord_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("step");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QVariantList>("row");
        QTest::newRow("VEL") << 2 << 8 << QStringList{"vel_min_tf=3,2", "vel_max_tf=5"}
                             << QVariantList{40, 3.2, 5.0, 10.0, 6, 18.0, 26.0, 360, 1000, 1500, 5, 9.0, 12.0};
        QTest::newRow("RV 7.5 metres") << 3 << 3 << QStringList{"rv_ripet_tf=8", "rv_min_tf=20,5"}
                                       << QVariantList{30, 3.5, 4.6, 7.5, 8, 20.5, 26.0, 360, 1000, 1500, 5, 9.0, 12.0};
        // Bounds are stored as typed: 1600 and 900 are neither refused nor swapped.
        QTest::newRow("PA, min above max")
            << 4 << 5 << QStringList{"pa_min_tf=1600", "pa_max_tf=900"}
            << QVariantList{30, 3.5, 4.6, 10.0, 6, 18.0, 26.0, 600, 1600, 900, 5, 9.0, 12.0};
        QTest::newRow("FOR, equal bounds")
            << 5 << 3 << QStringList{"for_min_tf=10", "for_max_tf=10"}
            << QVariantList{30, 3.5, 4.6, 10.0, 6, 18.0, 26.0, 360, 1000, 1500, 3, 10.0, 10.0};
        // Nothing is typed, so the bounds shown on entry are saved back unchanged, and 0 is stored
        // like any other measure.
        QTest::newRow("VEL at the left end")
            << 2 << 0 << QStringList{} << QVariantList{0, 3.5, 4.6, 10.0, 6, 18.0, 26.0, 360, 1000, 1500, 5, 9.0, 12.0};
    }
    void savesWriteTheRecord()
    {
        QFETCH(int, position);
        QFETCH(int, step);
        QFETCH(QStringList, typed);
        QFETCH(QVariantList, row);
        f.record();
        open(position);
        dragTo(position, step);
        for (const QString &pair : typed) {
            const QStringList p = pair.split(QLatin1Char('='));
            type(p.at(0), p.at(1));
        }
        const QList<QPushButton *> saves{screen()->salva_vel_btn, screen()->salva_rv_btn, screen()->salva_pa_btn,
                                         screen()->salva_for_btn};
        f.tap(saves.at(position - 2));
        // Compared as a whole list, so a second message would fail the test too. The page stays
        // open after a save.
        QCOMPARE(f.timedMessages(), QStringList{TestParametriScreen::SALVATA});
        QCOMPARE(f.where(), QStringLiteral("test %1").arg(position));
        const QVariantList stored = storedRow();
        QCOMPARE(stored.size(), row.size());
        for (int i = 0; i < row.size(); ++i)
            QVERIFY2(qFuzzyCompare(stored.at(i).toDouble() + 1, row.at(i).toDouble() + 1),
                     qPrintable(QStringLiteral("column %1: %2").arg(i).arg(stored.at(i).toString())));
        // The session's record is the stored one.
        const Test held = f.heldRecord();
        const Test read = f.record();
        // get_misura_prova() gives a composed text, such as 6 x 7.5 metri for RV, so this compares
        // more than one number at a time.
        for (const QString &kind : Test::PROVE)
            QCOMPARE(held.get_misura_prova(kind), read.get_misura_prova(kind));
        QCOMPARE(held.get_vel_min(), read.get_vel_min());
        QCOMPARE(held.get_rv_min(), read.get_rv_min());
        QCOMPARE(held.get_pa_max(), read.get_pa_max());
        QCOMPARE(held.get_for_max(), read.get_for_max());
    }

    void sevenAndAHalfMetresReachTheSessionsScreen()
    {
        open(3);
        // Step 3 is 7.5, which would lose its half if any stop on the way kept it as an integer.
        // The record's text, the header of the sessions screen and the slider on return are
        // checked in turn.
        dragTo(3, 3);
        f.tap(screen()->salva_rv_btn);
        QCOMPARE(f.heldRecord().get_misura_prova(QStringLiteral("RV")), QStringLiteral("6 x 7.5 metri"));
        // The way back leads to the tests menu even when the page was reached from the sessions
        // screen, so that screen is opened again by position.
        f.tap(screen()->esc_test2);
        QCOMPARE(f.where(), QStringLiteral("home 26"));
        f.doc->showPosition(QStringLiteral("test"), 1);
        auto *sessions = f.doc->screen<TestSessioniScreen>();
        QVERIFY(sessions);
        QCOMPARE(sessions->h_rv_ripet_tf->text() + QStringLiteral(" x ") + sessions->h_rv_lungh_tf->text(),
                 QStringLiteral("6 x 7.5"));
        // Back in, the slider stands at 7.5.
        f.tap(sessions->resvelo_btn);
        QCOMPARE(screen()->manpower(3)->getMisura(), 7.5);
    }

    void aFailedSaveKeepsRecordAndTypedValues()
    {
        open(2);
        dragTo(2, 2);
        type(QStringLiteral("vel_min_tf"), QStringLiteral("2,9"));
        // Armed after the typing and lifted right after the tap, so that the failure falls on the
        // save and not on the checks, which read the database themselves. An argument of 0
        // switches it off.
        TestsFixture::db().failAfterStatements(1);
        f.tap(screen()->salva_vel_btn);
        TestsFixture::db().failAfterStatements(0);
        QCOMPARE(f.okMessage(), TestParametriScreen::ERRORE_IMPREVISTO);
        QVERIFY(f.timedMessages().isEmpty());
        // Old record against new page: the session's copy, the screen's own and the stored one
        // keep their values, while the field keeps 2,9 and the slider the 10 of step 2.
        QCOMPARE(f.heldRecord().get_vel_lungh(), 30);
        QCOMPARE(f.heldRecord().get_vel_min(), 3.5);
        QCOMPARE(screen()->test().get_vel_lungh(), 30);
        QCOMPARE(f.record().get_vel_min(), 3.5);
        QCOMPARE(screen()->vel_min_tf->text(), QStringLiteral("2,9"));
        QCOMPARE(screen()->manpower(2)->getMisura(), 10.0);
        f.pressOk();
        // Saved again once the database answers.
        f.tap(screen()->salva_vel_btn);
        // Nothing was typed or dragged again before this save, so 2.9 and 10 come from what the
        // page had kept.
        QCOMPARE(f.record().get_vel_min(), 2.9);
        QCOMPARE(f.record().get_vel_lungh(), 10);
    }

    void entriesAndWayBack_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("VEL") << 2;
        QTest::newRow("RV") << 3;
        QTest::newRow("PA") << 4;
        QTest::newRow("FOR") << 5;
    }
    void entriesAndWayBack()
    {
        QFETCH(int, position);
        f.doc->showPosition(QStringLiteral("home"), 1);
        // Home 26 is the tests menu, whose buttons lead straight to a kind without passing through
        // the sessions screen.
        f.doc->showPosition(QStringLiteral("home"), 26);
        auto *menu = f.doc->screen<HomeMenuTest>();
        QVERIFY(menu);
        const QList<QWidget *> kinds{menu->velo_btn, menu->resivelo_btn, menu->potaero_btn, menu->forza_btn};
        f.tap(kinds.at(position - 2));
        QCOMPARE(f.where(), QStringLiteral("test %1").arg(position));
        // The menu loaded the season's record as the sessions screen does.
        QCOMPARE(f.heldRecord().get_id_stag(), f.idStagione);
        // The numbers run one behind the positions: esc_test1 belongs to position 2, esc_test4 to
        // 5.
        const QList<QPushButton *> backs{screen()->esc_test1, screen()->esc_test2, screen()->esc_test3,
                                         screen()->esc_test4};
        f.tap(backs.at(position - 2));
        QCOMPARE(f.where(), QStringLiteral("home 26"));
    }

    void enteringVelocitaDiscardsTheKeypad()
    {
        open(2);
        f.tap(area(QStringLiteral("vel_min_mc")));
        // QPointer turns null by itself when the keypad is destroyed, which the check below relies
        // on; a plain pointer would go on holding the old address.
        QPointer<PopupCalcolatriceTest> first = keypad();
        f.tap(first->annulla_btn);
        // Cancel alone leaves the keypad alive. After going to 5 and back to 2 it must be gone,
        // and the next tap has to build a new one with the text of vel_max_tf.
        f.doc->showPosition(QStringLiteral("test"), 5);
        f.doc->showPosition(QStringLiteral("test"), 2);
        QVERIFY(!first);
        f.tap(area(QStringLiteral("vel_max_mc")));
        QVERIFY(keypad());
        QCOMPARE(keypad()->display_tf->text(), QStringLiteral("4,6"));
    }

    void withoutASeasonTheScreenGoesHome()
    {
        // open() is no use here, since the sessions screen goes home as well when there is no
        // season.
        TestsFixture::session().remove(QStringLiteral("cur_stagione"));
        f.doc->showPosition(QStringLiteral("test"), 4);
        QCOMPARE(f.where(), QStringLiteral("home 1"));
    }
};

// Supplies main() with the QApplication that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTestParametri)
#include "tst_testparametri.moc"
