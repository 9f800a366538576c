/*
 * Drives the application's main window with simulated taps and checks what comes of them in the
 * attendance cells, the side panel, the modified flag, the session's training and the stored rows.
 * A test builds a training through the shared fixture and adjusts its rows by direct writes before
 * opening the tab, because the tab shows the rows as they were when it was opened. Cells are
 * looked up by surname again at each step, since a player changes lists when moved between present
 * and absent. What is tapped reaches the rows through the save button, so stored values are read
 * after a save.
 */
#include "TrainingsFixture.h"

#include "SessionKeys.h"
#include "Symbols.h"
#include "screens/EditorFrame.h"
#include "screens/trainings/AllenamentoPresenzeScreen.h"
#include "screens/trainings/CellaAllenAss.h"
#include "screens/trainings/CellaAllenPres.h"
#include "widgets/AttendanceMark.h"
#include "widgets/FittingLabel.h"
#include "widgets/ScrollPane.h"

#include <QDir>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

// Both messages are compared as whole texts, so a change of wording in the application has to be
// made here as well.
const QString Salvato = QStringLiteral("Allenamento salvato con successo");
const QString Errore = QStringLiteral("Errore imprevisto durante il salvataggio dell'allenamento");

using Tab = AllenamentoPresenzeScreen;

} // namespace

// The attendance tab through the main window: selecting cells of one group at a time, bibs and
// reasons, moving players between the groups, the grid's order and layout, and the save with its
// stored codes, the Borg ratings it leaves alone and its failure.
class TestAllenamentoPresenze : public QObject
{
    Q_OBJECT

    TrainingsFixture f;

    // Asks the window afresh on each call and keeps no pointer, so it still works after a test has
    // replaced the window.
    Tab *tab() const { return f.doc->screen<Tab>(); }

    // Writes straight to the player's row, with stored filling the one placeholder. The casacca
    // column serves both groups: it holds the bib of a present player and the reason of an absent
    // one, so a reason has to be passed in its stored form. Call it before openTab() for the tab
    // to show it.
    void makeAbsent(const QString &cognome, qint64 stored = 0)
    {
        f.setRow(cognome, "presente = 0, casacca = ?", stored);
    }

    // A failed check here ends only this helper, not the calling test, as with every QVERIFY
    // inside a helper.
    void openTab()
    {
        f.openTab(2);
        QVERIFY(tab());
    }

    // Searches only the list of present players, so a null result also tells that the player is
    // not in that group. The tests use this to prove a move.
    CellaAllenPres *present(const QString &cognome) const
    {
        // The added space ends the surname: "Rossi" finds "Rossi L." but would not find a longer
        // surname that begins with the same letters.
        for (CellaAllenPres *c : tab()->presenze_array) {
            if (c->getNome().startsWith(cognome + QLatin1Char(' ')))
                return c;
        }
        return nullptr;
    }
    // The counterpart of present() for the other list; a player just moved is found here and no
    // longer there.
    CellaAllenAss *absent(const QString &cognome) const
    {
        for (CellaAllenAss *c : tab()->assenze_array) {
            if (c->getNome().startsWith(cognome + QLatin1Char(' ')))
                return c;
        }
        return nullptr;
    }
    // Taps the player's cell, wherever it is, after scrolling it into view as the coach would.
    void tapCell(CellaAllen *cell)
    {
        // Stops a missing player from reaching the scroll and the tap as a null pointer; the test
        // then fails with this line.
        QVERIFY(cell);
        tab()->griglia_presenze->ensureWidgetVisible(cell, 0, 0);
        f.tap(cell);
    }
    void tapPresent(const QString &cognome) { tapCell(present(cognome)); }
    void tapAbsent(const QString &cognome) { tapCell(absent(cognome)); }

    // Keeps the order of the list, so comparing the result checks the sorting as well as who is in
    // the group.
    static QStringList labels(const QList<CellaAllenPres *> &cells)
    {
        QStringList l;
        for (const CellaAllen *c : cells)
            l << c->getNome();
        return l;
    }
    // Whether the cell's picture shows, and for which code.
    static bool shows(const AttendanceMark *mark, int code)
    {
        // Visibility is asked relative to the parent, so the answer depends on the mark's own
        // state and not on whether the window or the tab around it is showing.
        return mark->isVisibleTo(mark->parentWidget()) && mark->code() == code;
    }

    void save() { f.tap(tab()->salvaButton()); }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    // Each test starts at the same fixed moment, so nothing that depends on the date varies
    // between runs.
    void init() { f.setUp(TrainingsFixture::at("2024-03-01 10:00")); }
    void cleanup()
    {
        // A failed check leaves a test at once, possibly with a database failure still armed.
        // Disarming it first keeps it from hitting the teardown or the next test.
        f.db().failAfterStatements(0);
        f.tearDown();
    }

    void setUpFromTheStoredRows()
    {
        f.training({QStringLiteral("Neri"), QStringLiteral("Gialli")});
        f.setRow(QStringLiteral("Rossi"), "casacca = ?", Symbols::CASACCA_BLU);
        // 4294967293 is 2^32 - 3, the unsigned 32-bit form of -3. It must come back as the school
        // or work reason, not as a large positive number.
        makeAbsent(QStringLiteral("Neri"), 4294967293LL);
        // A code that has no picture, present and absent.
        f.setRow(QStringLiteral("Bianchi"), "casacca = ?", 7);
        // A positive code on an absent player is no reason, so the cell has to appear without a
        // picture and must not borrow the bib of that number.
        makeAbsent(QStringLiteral("Gialli"), 2);
        openTab();

        QCOMPARE(labels(tab()->presenze_array),
                 (QStringList{QStringLiteral("Bianchi L."), QStringLiteral("Rossi L.")}));
        QCOMPARE(tab()->assenze_array.size(), 2);
        QVERIFY(shows(present(QStringLiteral("Rossi"))->casacca_mc, Symbols::CASACCA_BLU));
        QVERIFY(!present(QStringLiteral("Bianchi"))->casacca_mc->isVisibleTo(present(QStringLiteral("Bianchi"))));
        QCOMPARE(absent(QStringLiteral("Neri"))->getMotivo(), Symbols::MOTIVO_SL);
        QVERIFY(shows(absent(QStringLiteral("Neri"))->motivo_mc, Symbols::MOTIVO_SL));
        QVERIFY(!absent(QStringLiteral("Gialli"))->motivo_mc->isVisibleTo(absent(QStringLiteral("Gialli"))));
        QCOMPARE(tab()->pannello(), Tab::Vuoto);
        // The selection is one signed number: above zero it counts selected present cells, below
        // zero absent ones, and zero means none.
        QCOMPARE(tab()->selection, 0);
        // Reading rows with unknown codes must not count as a change by the user.
        QVERIFY(!tab()->isModified());
        // The withdrawn player made before the training has no row and no cell.
        QVERIFY(!present(QStringLiteral("Verdi")) && !absent(QStringLiteral("Verdi")));
    }

    // A tap that would mix the groups is ignored, both ways round.
    void selectionStaysInOneGroup()
    {
        f.training({QStringLiteral("Neri"), QStringLiteral("Gialli")});
        makeAbsent(QStringLiteral("Neri"));
        makeAbsent(QStringLiteral("Gialli"));
        openTab();

        // Two cells are selected so that the later checks can tell a count of 2 from a mere yes or
        // no.
        tapPresent(QStringLiteral("Rossi"));
        tapPresent(QStringLiteral("Bianchi"));
        QCOMPARE(tab()->pannello(), Tab::Casacche);
        QVERIFY(tab()->rosso_btn->isVisible() && !tab()->motivo_IN->isVisible());
        // With the selection at 2, a tap on an absent player must leave the cell, the count and
        // the panel as they were.
        tapAbsent(QStringLiteral("Neri"));
        QVERIFY(!absent(QStringLiteral("Neri"))->isSelected());
        QCOMPARE(tab()->selection, 2);
        QCOMPARE(tab()->pannello(), Tab::Casacche);

        // A second tap unselects. The panel has to stay while one cell is still selected, and
        // empties only when the last one goes.
        tapPresent(QStringLiteral("Rossi"));
        QCOMPARE(tab()->pannello(), Tab::Casacche);
        tapPresent(QStringLiteral("Bianchi"));
        QCOMPARE(tab()->pannello(), Tab::Vuoto);
        // The selection is back at zero, so the other group can now be started; two absent cells
        // bring it to -2.
        tapAbsent(QStringLiteral("Neri"));
        tapAbsent(QStringLiteral("Gialli"));
        QVERIFY(absent(QStringLiteral("Neri"))->isSelected() && absent(QStringLiteral("Gialli"))->isSelected());
        QCOMPARE(tab()->selection, -2);
        QCOMPARE(tab()->pannello(), Tab::Motivi);
        QVERIFY(tab()->motivo_IN->isVisible() && !tab()->rosso_btn->isVisible());
        tapPresent(QStringLiteral("Rossi"));
        QVERIFY(!present(QStringLiteral("Rossi"))->isSelected());
        QCOMPARE(tab()->selection, -2);
        // Selecting alone is not an edit, so all these taps leave nothing to save.
        QVERIFY(!tab()->isModified());
    }

    // Every selected cell takes the code and is unselected; the panel empties; the flag is set only
    // when a code changed.
    void bibsAndReasons()
    {
        f.training({QStringLiteral("Neri")});
        // The stored reason differs from the one chosen at the end, so clearing it is a real
        // change.
        makeAbsent(QStringLiteral("Neri"), PresenzaAllenamento::storedCode(Symbols::MOTIVO_G));
        openTab();

        tapPresent(QStringLiteral("Rossi"));
        tapPresent(QStringLiteral("Bianchi"));
        f.tap(tab()->rosso_btn);
        for (const char *cognome : {"Rossi", "Bianchi"}) {
            CellaAllenPres *c = present(QLatin1String(cognome));
            QCOMPARE(c->getCasacca(), Symbols::CASACCA_ROSSA);
            QVERIFY(shows(c->casacca_mc, Symbols::CASACCA_ROSSA));
            QVERIFY(!c->isSelected());
        }
        QCOMPARE(tab()->selection, 0);
        QCOMPARE(tab()->pannello(), Tab::Vuoto);
        QVERIFY(tab()->isModified());

        // The same bib again changes nothing.
        save();
        QVERIFY(!tab()->isModified());
        tapPresent(QStringLiteral("Rossi"));
        f.tap(tab()->rosso_btn);
        QVERIFY(!tab()->isModified());

        tapPresent(QStringLiteral("Rossi"));
        // The white button takes the bib away: the code becomes CASACCA_NO and the picture is
        // hidden. Bianchi, who is not selected, keeps the red one.
        f.tap(tab()->bianco_btn);
        QCOMPARE(present(QStringLiteral("Rossi"))->getCasacca(), Symbols::CASACCA_NO);
        QVERIFY(!present(QStringLiteral("Rossi"))->casacca_mc->isVisibleTo(present(QStringLiteral("Rossi"))));
        QCOMPARE(present(QStringLiteral("Bianchi"))->getCasacca(), Symbols::CASACCA_ROSSA);

        tapAbsent(QStringLiteral("Neri"));
        // This button clears the reason in the same way, leaving the player absent but without a
        // picture.
        f.tap(tab()->motivo_X);
        QCOMPARE(absent(QStringLiteral("Neri"))->getMotivo(), Symbols::MOTIVO_X);
        QVERIFY(!absent(QStringLiteral("Neri"))->motivo_mc->isVisibleTo(absent(QStringLiteral("Neri"))));
        QVERIFY(!absent(QStringLiteral("Neri"))->isSelected());
        QCOMPARE(tab()->pannello(), Tab::Vuoto);
        QVERIFY(tab()->isModified());
    }

    // Moving drops bib or reason; a move button does nothing while the other group is selected.
    void movingBetweenGroups()
    {
        f.training({QStringLiteral("Neri")});
        makeAbsent(QStringLiteral("Neri"), PresenzaAllenamento::storedCode(Symbols::MOTIVO_IN));
        openTab();

        // Giving the bib unselects the cell, so Rossi is tapped a second time before the move. The
        // bib is there to show that the move drops it.
        tapPresent(QStringLiteral("Rossi"));
        f.tap(tab()->blu_btn);
        tapPresent(QStringLiteral("Rossi"));
        // Rossi is already present, so this button must neither move him nor end his selection;
        // the next tap relies on him still being selected.
        f.tap(tab()->diventa_presente_btn);
        QVERIFY(present(QStringLiteral("Rossi"))->isSelected());
        QCOMPARE(tab()->presenze_array.size(), 2);
        f.tap(tab()->diventa_assente_btn);
        QVERIFY(!present(QStringLiteral("Rossi")));
        QCOMPARE(absent(QStringLiteral("Rossi"))->getMotivo(), Symbols::MOTIVO_X);
        QVERIFY(!absent(QStringLiteral("Rossi"))->isSelected());
        QCOMPARE(tab()->selection, 0);
        QCOMPARE(tab()->pannello(), Tab::Vuoto);

        tapAbsent(QStringLiteral("Neri"));
        // The mirror case: Neri is already absent and stays selected, so tapping Rossi next makes
        // two and both move back together.
        f.tap(tab()->diventa_assente_btn);
        QVERIFY(absent(QStringLiteral("Neri"))->isSelected());
        tapAbsent(QStringLiteral("Rossi"));
        f.tap(tab()->diventa_presente_btn);
        QCOMPARE(present(QStringLiteral("Rossi"))->getCasacca(), Symbols::CASACCA_NO);
        QCOMPARE(present(QStringLiteral("Neri"))->getCasacca(), Symbols::CASACCA_NO);
        QVERIFY(tab()->assenze_array.isEmpty());
        QVERIFY(tab()->isModified());

        // The rows have to agree with the cells: neither Rossi's blue bib nor Neri's injury may
        // survive in the shared column.
        save();
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "presente").toInt(), 1);
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "casacca").toLongLong(), 0);
        QCOMPARE(f.stored(QStringLiteral("Neri"), "casacca").toLongLong(), 0);
    }

    void layout_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("absent");
        // Nine present fill two rows and start a third; none present puts the divider at the very
        // top; five and three fill parts of rows on both sides of it.
        QTest::addRow("nine present") << 9 << 0;
        QTest::addRow("none present") << 0 << 6;
        QTest::addRow("five and three") << 5 << 3;
    }
    void layout()
    {
        // These two counts hide the lookup methods of the same names, so cells are reached through
        // the lists in this test.
        QFETCH(int, present);
        QFETCH(int, absent);
        QStringList extra;
        // Starts at 2 because the fixture's training already has Rossi and Bianchi. The names run
        // from GiocatoreC, one letter each, so nine players end at GiocatoreI.
        for (int i = 2; i < present + absent; ++i)
            extra << QStringLiteral("Giocatore%1").arg(QChar(QLatin1Char('A' + i)));
        f.training(extra);
        // Takes the surnames from the database, so the fixture's own players are included in the
        // split between the groups.
        Statement st = f.db().prepare(QStringLiteral("SELECT g.cognome FROM presenze_allenamento p JOIN giocatore g ON "
                                                     "g.id_giocatore = p.id_giocatore WHERE p.id_allenamento = ? "
                                                     "ORDER BY g.cognome"));
        st.bind(1, f.idAllenamento);
        QStringList all;
        while (st.step())
            all << st.value(0).toString();
        QCOMPARE(all.size(), present + absent);
        // The players after the first present ones become absent, which leaves exactly the wanted
        // count in each group.
        for (int i = present; i < all.size(); ++i)
            makeAbsent(all.at(i));
        openTab();

        const int w = CellaAllen::WIDTH;
        const int h = CellaAllen::HEIGHT;
        QCOMPARE(tab()->presenze_array.size(), present);
        // Four cells to a row, filled from the left: cell 5 goes to column 1 of the second row, at
        // (w, h).
        for (int i = 0; i < present; ++i)
            QCOMPARE(tab()->presenze_array.at(i)->pos(), QPoint(i % 4 * w, i / 4 * h));
        // Rounds up to whole rows: 9 present give (9 + 3) / 4 = 3, 5 give 2 and 0 gives 0.
        const int rows = (present + 3) / 4;
        QCOMPARE(tab()->divisore_mc->pos(), QPoint(0, rows * h));
        // The absent cells start below the divider and its gap, and count their columns from zero
        // again whatever the last present row holds.
        const int top = rows * h + Tab::DIVIDER_HEIGHT + Tab::DIVIDER_GAP;
        for (int i = 0; i < absent; ++i)
            QCOMPARE(tab()->assenze_array.at(i)->pos(), QPoint(i % 4 * w, top + i / 4 * h));
    }

    // Lower-cased labels compared as plain texts: the accented capital sorts after every Z.
    void sortOrder()
    {
        // The lower-cased è has code 0xE8, above z at 0x7A, so Èrcole comes after Zeta. A
        // language-aware comparison would put it among the E names and fail here.
        f.training({QStringLiteral("Èrcole"), QStringLiteral("Zeta"), QStringLiteral("Abate")});
        openTab();
        QCOMPARE(labels(tab()->presenze_array),
                 (QStringList{QStringLiteral("Abate L."), QStringLiteral("Bianchi L."), QStringLiteral("Rossi L."),
                              QStringLiteral("Zeta L."), QStringLiteral("Èrcole L.")}));
    }

    void reasonsStoredAndReadBack_data()
    {
        // The index picks a button from the array in the test, so these rows and that array must
        // keep the same order. The raw values run down from 2^32 - 1, the unsigned 32-bit forms of
        // -1 to -5.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("raw");
        QTest::addRow("injury") << 0 << Symbols::MOTIVO_IN << 4294967295LL;
        QTest::addRow("physical") << 1 << Symbols::MOTIVO_PF << 4294967294LL;
        QTest::addRow("school or work") << 2 << Symbols::MOTIVO_SL << 4294967293LL;
        QTest::addRow("justified") << 3 << Symbols::MOTIVO_G << 4294967292LL;
        QTest::addRow("not justified") << 4 << Symbols::MOTIVO_NG << 4294967291LL;
    }
    void reasonsStoredAndReadBack()
    {
        // Takes one reason through the whole round: chosen by button, saved, checked as a raw
        // number in the row, then shown again by the reopened tab.
        QFETCH(int, index);
        QFETCH(int, code);
        QFETCH(qint64, raw);
        f.training();
        openTab();
        QPushButton *const buttons[] = {tab()->motivo_IN, tab()->motivo_PF, tab()->motivo_SL, tab()->motivo_G,
                                        tab()->motivo_NG};
        // Rossi starts as present and has to be moved first, as the reason buttons are offered
        // only for absent players. The move unselects him, so he is tapped again.
        tapPresent(QStringLiteral("Rossi"));
        f.tap(tab()->diventa_assente_btn);
        tapAbsent(QStringLiteral("Rossi"));
        f.tap(buttons[index]);
        save();
        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QVERIFY(!tab()->isModified());
        // Read as 64 bits, because these values do not fit a signed 32-bit int.
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "casacca").toLongLong(), raw);
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "presente").toInt(), 0);
        // The read back is the editor's training now.
        QCOMPARE(f.session().value<Allenamento>(SessionKeys::CUR_ALLENAMENTO).getPresenze()->size(), 2);

        // Leaves for another tab and comes back, so the reason is checked on the reopened tab.
        f.tap(f.doc->screen<EditorFrame>()->tabButton(1));
        f.tap(f.doc->screen<EditorFrame>()->tabButton(2));
        QCOMPARE(absent(QStringLiteral("Rossi"))->getMotivo(), code);
        QVERIFY(shows(absent(QStringLiteral("Rossi"))->motivo_mc, code));
    }

    // Every row is written again, even one changed behind the tab's back; the Borg ratings stay.
    void saveWritesEveryRowAndKeepsRatings()
    {
        f.training({QStringLiteral("Neri")});
        f.setRow(QStringLiteral("Rossi"), "voto_borg = ?", 7);
        f.setRow(QStringLiteral("Bianchi"), "voto_borg = ?", 5);
        openTab();
        // Written after the tab has read its rows, so the cells do not know of it. The save must
        // put back what the cells show: no bib for Bianchi and Neri present.
        f.setRow(QStringLiteral("Bianchi"), "casacca = ?", Symbols::CASACCA_GIALLA);
        f.setRow(QStringLiteral("Neri"), "presente = ?", 0);
        save();
        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QCOMPARE(f.stored(QStringLiteral("Bianchi"), "casacca").toInt(), Symbols::CASACCA_NO);
        QCOMPARE(f.stored(QStringLiteral("Neri"), "presente").toInt(), 1);

        // Becoming absent changes the flag and the code of the row but must not wipe Rossi's
        // rating of 7. Neri never had one, and his must stay null and not turn into 0.
        tapPresent(QStringLiteral("Rossi"));
        f.tap(tab()->diventa_assente_btn);
        save();
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "presente").toInt(), 0);
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "voto_borg").toInt(), 7);
        QCOMPARE(f.stored(QStringLiteral("Bianchi"), "voto_borg").toInt(), 5);
        QVERIFY(f.stored(QStringLiteral("Neri"), "voto_borg").isNull());
    }

    void failedSaveKeepsEverything_data()
    {
        // The number tells the database when to fail: with 1 the save breaks earlier than with 4.
        // In both cases the rows must end as they began, so anything written before the break has
        // to be undone.
        QTest::addColumn<int>("failingStatement");
        QTest::addRow("at the start") << 1;
        QTest::addRow("after the first row") << 4;
    }
    void failedSaveKeepsEverything()
    {
        QFETCH(int, failingStatement);
        f.training({QStringLiteral("Neri")});
        openTab();
        // Makes changes of both kinds, two moves and a bib, so that losing either on the screen or
        // leaking either into the rows would be noticed.
        tapPresent(QStringLiteral("Bianchi"));
        tapPresent(QStringLiteral("Neri"));
        f.tap(tab()->diventa_assente_btn);
        tapPresent(QStringLiteral("Rossi"));
        f.tap(tab()->arancione_btn);
        f.db().failAfterStatements(failingStatement);
        save();
        // Disarmed before the checks, since f.stored() reads the same database.
        f.db().failAfterStatements(0);

        // The failure is told by a message that waits for OK, and the passing message of success
        // must not appear.
        QCOMPARE(f.okMessage(), Errore);
        QVERIFY(f.timedMessages().isEmpty());
        // The flag and the cells keep the user's work, so it can be saved again without being
        // entered twice.
        QVERIFY(tab()->isModified());
        QCOMPARE(tab()->assenze_array.size(), 2);
        QCOMPARE(present(QStringLiteral("Rossi"))->getCasacca(), Symbols::CASACCO_ARANCIO);
        for (const char *cognome : {"Rossi", "Bianchi", "Neri"}) {
            QCOMPARE(f.stored(QLatin1String(cognome), "presente").toInt(), 1);
            QCOMPARE(f.stored(QLatin1String(cognome), "casacca").toInt(), 0);
        }
        // The session's training must also stay as it was before the failed save, or other tabs
        // would show changes that were never stored.
        QVERIFY(f.session().value<Allenamento>(SessionKeys::CUR_ALLENAMENTO).getPresenze()->at(0).isPresente());

        // The message is dismissed first; the same save then goes through with no further edits,
        // which proves that the screen still held them all.
        f.pressOk();
        save();
        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QCOMPARE(f.stored(QStringLiteral("Neri"), "presente").toInt(), 0);
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "casacca").toInt(), Symbols::CASACCO_ARANCIO);
    }

    // Surnames of sixty characters show whole in their cell, in smaller print where they must.
    void longNamesShowWhole_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addRow("seven words") << QString::fromLatin1(TrainingsFixture::LONG_SURNAME) << QStringLiteral("Marco");
        QTest::addRow("one wide word") << QString(60, QLatin1Char('W')) << QString(60, QLatin1Char('m'));
        QTest::addRow("accented") << QString(60, QChar(0x00C8)) << QStringLiteral("\u00C0ngelo");
    }
    void longNamesShowWhole()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        // The player is added before the training is built, so that the training includes him.
        f.addPlayer(cognome, true, nome);
        f.training();
        openTab();
        // The label keeps the first letter and lower-cases the rest, so sixty W are looked up as
        // one W and fifty-nine w.
        CellaAllenPres *cell = present(cognome.left(1) + cognome.mid(1).toLower());
        QVERIFY(cell);
        QVERIFY(cell->getNome().size() >= 60);
        QVERIFY2(cell->nome_tf->showsWhole(), qPrintable(cell->getNome()));
        // Long names may shrink down to 11 pixels but no further, while a short name in the same
        // grid must keep at least 18.
        QVERIFY(cell->nome_tf->fittedPixelSize() >= 11);
        QVERIFY(present(QStringLiteral("Rossi"))->nome_tf->fittedPixelSize() >= 18);
    }

    // A full squad: ten rows and the divider; the last row is reached with the scroll bar.
    void fullSquadScrolls()
    {
        QStringList extra;
        // Two-digit numbers with a leading zero, Giocatore00 to Giocatore37. With the fixture's
        // two players that makes 40, or ten rows of four.
        for (int i = 0; i < 38; ++i)
            extra << QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0'));
        f.training(extra);
        openTab();
        QCOMPARE(tab()->presenze_array.size(), 40);
        ScrollPane *pane = tab()->griglia_presenze;
        QCOMPARE(pane->scrollBarWidth(), ScrollPane::DEFAULT_BAR);
        QCOMPARE(pane->verticalScrollBar()->value(), 0);
        CellaAllenPres *last = tab()->presenze_array.last();
        // The cell's position is in grid coordinates; taking off the scroll offset brings it into
        // those of the viewport. It must start outside, or the scrolling would prove nothing.
        QVERIFY(!pane->viewport()->rect().contains(last->geometry().translated(0, -pane->scrollY())));

        // The bar's lower arrow, held down by taps, until the end of the grid.
        QScrollBar *bar = pane->verticalScrollBar();
        // The middle of the lower arrow: half the bar's width across and half an arrow's height up
        // from its bottom end.
        const QPoint arrow(bar->width() / 2, bar->height() - pane->arrowHeight() / 2);
        // The limit of 40 taps makes a bar that does not move fail the comparison below instead of
        // looping for ever.
        for (int i = 0; i < 40 && bar->value() < bar->maximum(); ++i)
            f.tap(bar, arrow);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(tab()->back_presenze->height(), 10 * CellaAllen::HEIGHT + Tab::DIVIDER_HEIGHT);
        QVERIFY(pane->viewport()->rect().contains(last->geometry().translated(0, -pane->scrollY())));
        // Tapped directly and not through tapCell(), which would scroll by itself and hide a last
        // row that the bar cannot reach.
        f.tap(last);
        QVERIFY(last->isSelected());
        QCOMPARE(tab()->pannello(), Tab::Casacche);
    }

    // What a new coach does: three absent with different reasons, four bibs, one moved back, saved,
    // left, and found again after a restart.
    void aSessionFoundAgainAfterRestart()
    {
        f.training({QStringLiteral("Neri"), QStringLiteral("Gialli"), QStringLiteral("Mori"), QStringLiteral("Conti"),
                    QStringLiteral("Galli")});
        openTab();
        const QList<QPair<const char *, QPushButton *>> reasons{
            {"Neri", tab()->motivo_IN}, {"Gialli", tab()->motivo_SL}, {"Mori", tab()->motivo_NG}};
        for (const auto &r : reasons)
            tapPresent(QLatin1String(r.first));
        // The three move together, but each reason is given to one player at a time, since a
        // reason button acts on the whole selection and then clears it.
        f.tap(tab()->diventa_assente_btn);
        for (const auto &r : reasons) {
            tapAbsent(QLatin1String(r.first));
            f.tap(r.second);
        }
        tapPresent(QStringLiteral("Rossi"));
        tapPresent(QStringLiteral("Bianchi"));
        f.tap(tab()->giallo_btn);
        tapPresent(QStringLiteral("Conti"));
        f.tap(tab()->blu_btn);
        tapPresent(QStringLiteral("Galli"));
        f.tap(tab()->rosso_btn);
        // Mori already has a reason when he is moved back, so after the restart he must be present
        // with no bib.
        tapAbsent(QStringLiteral("Mori"));
        f.tap(tab()->diventa_presente_btn);
        save();
        f.tap(tab()->esciButton());
        QCOMPARE(f.where(), QStringLiteral("home 12"));

        // Destroys the window and builds a new one on the same database, so what is found
        // afterwards can only come from the stored rows. Buttons and cells fetched before this
        // point belong to the old window and must not be used again.
        f.doc.reset();
        f.flush();
        f.startWindow();
        openTab();
        QCOMPARE(tab()->assenze_array.size(), 2);
        QCOMPARE(absent(QStringLiteral("Neri"))->getMotivo(), Symbols::MOTIVO_IN);
        QCOMPARE(absent(QStringLiteral("Gialli"))->getMotivo(), Symbols::MOTIVO_SL);
        const QList<QPair<const char *, int>> bibs{
            {"Rossi", Symbols::CASACCA_GIALLA}, {"Bianchi", Symbols::CASACCA_GIALLA}, {"Conti", Symbols::CASACCA_BLU},
            {"Galli", Symbols::CASACCA_ROSSA},  {"Mori", Symbols::CASACCA_NO},
        };
        for (const auto &b : bibs)
            QCOMPARE(present(QLatin1String(b.first))->getCasacca(), b.second);
    }

    // Pictures of the tab in its three panel states and with a full squad of long names, for
    // looking at: written only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString folder = qEnvironmentVariable("ORVALDA_GRABS");
        if (folder.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(folder);
        // The pointer is moved to one fixed place and pending events are handled first, so each
        // picture is taken with the mouse in the same position.
        auto shot = [&](const QString &name) {
            QTest::mouseMove(f.doc->windowHandle(), QPoint(640, 30));
            QCoreApplication::processEvents();
            QVERIFY(f.doc->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        };
        f.training();
        makeAbsent(QStringLiteral("Bianchi"), PresenzaAllenamento::storedCode(Symbols::MOTIVO_PF));
        f.setRow(QStringLiteral("Rossi"), "casacca = ?", Symbols::CASACCA_BLU);
        openTab();
        shot(QStringLiteral("presenze_due_giocatori"));

        const QString lungo = QString::fromLatin1(TrainingsFixture::LONG_SURNAME);
        f.addPlayer(lungo, true, QString(60, QLatin1Char('m')));
        f.addPlayer(QString(60, QLatin1Char('W')), true, QString(60, QLatin1Char('m')));
        // Numbers 2 to 37 give 36 players; with the two long names and the fixture's two the squad
        // is 40.
        for (int i = 2; i < 38; ++i)
            f.addPlayer(QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0')), true, QStringLiteral("Marco"));
        f.training();
        const char *reasonsOf[] = {"Giocatore10", "Giocatore11", "Giocatore12", "Giocatore13", "Giocatore14"};
        // One player for each reason, from -1 for the first to -5 for the fifth. Giocatore15 is
        // then absent with no reason.
        for (int i = 0; i < 5; ++i)
            makeAbsent(QLatin1String(reasonsOf[i]), PresenzaAllenamento::storedCode(-1 - i));
        makeAbsent(QStringLiteral("Giocatore15"));
        // Giocatore20 to Giocatore27 get the bib codes 1, 2, 3, 4 and then the same four again.
        for (int i = 0; i < 8; ++i)
            f.setRow(QStringLiteral("Giocatore%1").arg(20 + i), "casacca = ?", 1 + i % 4);
        openTab();
        for (CellaAllen *c : tab()->presenze_array)
            QVERIFY2(c->nome_tf->showsWhole(), qPrintable(c->getNome()));
        shot(QStringLiteral("presenze_pannello_vuoto"));
        tapPresent(QStringLiteral("Rossi"));
        // The lookup adds a space after these five letters, so it works only while the first word
        // of the long surname has exactly five.
        tapPresent(lungo.left(5));
        shot(QStringLiteral("presenze_casacche"));
        // Both present players are unselected again; otherwise the tap on an absent one would be
        // ignored and the panel of reasons would not open.
        tapPresent(QStringLiteral("Rossi"));
        tapPresent(lungo.left(5));
        tapAbsent(QStringLiteral("Giocatore12"));
        shot(QStringLiteral("presenze_motivi"));
        QScrollBar *bar = tab()->griglia_presenze->verticalScrollBar();
        bar->setValue(bar->maximum());
        shot(QStringLiteral("presenze_40_fondo"));
    }
};

QTEST_MAIN(TestAllenamentoPresenze)
#include "tst_allenamentopresenze.moc"
