/*
 * Drives the Borg rating tab of the main window with real taps and compares three places: the
 * cells on screen, the scale above them and the attendance rows in the database. A test stores a
 * training, adjusts its rows with direct SQL, and only then opens the tab, because the cells are
 * filled from what is stored at that moment. From there rate() goes through the picker and save()
 * through the tab's button, while stored() and allRows() read the outcome back. One fixture object
 * serves the whole class and is set up and torn down around each test. An armed database failure
 * outlives the statement it hits, so it has to be switched off before the database is used again.
 */
#include "TrainingsFixture.h"

#include "SessionKeys.h"
#include "Symbols.h"
#include "screens/EditorFrame.h"
#include "screens/trainings/AllenamentoBorgScreen.h"
#include "screens/trainings/AllenamentoPresenzeScreen.h"
#include "screens/trainings/CellaAllen.h"
#include "screens/trainings/CellaAllenPres.h"
#include "screens/trainings/CellaGiocBorg.h"
#include "screens/trainings/Popup_votoborg.h"
#include "screens/trainings/ScalaBorg.h"
#include "widgets/FittingLabel.h"
#include "widgets/ScrollPane.h"

#include <QDir>
#include <QScrollBar>

namespace {

// Compared letter for letter with the messages on screen, so a change of wording in the editor has
// to be made here too.
const QString Salvato = QStringLiteral("Allenamento salvato con successo");
const QString Errore = QStringLiteral("Errore imprevisto durante il salvataggio dell'allenamento");

using Tab = AllenamentoBorgScreen;

} // namespace

// The Borg tab through the main window: the cells of the present players, the rating picker, the
// mean scale, and the save with the rows it writes, the rows and codes it leaves alone, and its
// failure.
class TestAllenamentoBorg : public QObject
{
    Q_OBJECT

    TrainingsFixture f;

    // Looked up at each call instead of being kept, since changing tabs builds the tab's content
    // anew and a stored pointer could dangle.
    Tab *tab() const { return f.doc->screen<Tab>(); }

    // Every row of the training as text, to see that nothing changed.
    QString allRows() const
    {
        // Ordered by player so that two readings of unchanged rows give equal strings.
        Statement st = f.db().prepare(QStringLiteral("SELECT id_giocatore, presente, casacca, voto_borg FROM "
                                                     "presenze_allenamento WHERE id_allenamento = ? "
                                                     "ORDER BY id_giocatore"));
        // A null rating is spelled out below, because toString() would give an empty text and hide
        // the difference between a rating never written and another empty value.
        st.bind(1, f.idAllenamento);
        QStringList rows;
        while (st.step())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                             st.value(3).isNull() ? QStringLiteral("null") : st.value(3).toString());
        // One string for the whole table part lets a single QCOMPARE show both states when they
        // differ.
        return rows.join(QLatin1Char('|'));
    }

    // A failed check in here ends only this helper, as QVERIFY returns from the function it stands
    // in; the calling test goes on.
    void openTab()
    {
        f.openTab(4);
        QVERIFY(tab());
    }

    // Gives null when no cell matches, which the tests also use to show that an absent player has
    // no cell.
    CellaGiocBorg *cell(const QString &cognome) const
    {
        // The blank after the surname keeps Giocatore1 from matching Giocatore10; labels have the
        // form "Rossi L.".
        for (CellaGiocBorg *c : tab()->borg_array) {
            if (c->getNome().startsWith(cognome + QLatin1Char(' ')))
                return c;
        }
        return nullptr;
    }
    // Taps the player's cell, scrolled into view as the coach would, then the picker's tile.
    void rate(const QString &cognome, int voto)
    {
        CellaGiocBorg *c = cell(cognome);
        QVERIFY2(c, qPrintable(cognome));
        // A tap lands at a screen position, so a cell outside the visible part of the pane has to
        // be brought in first.
        tab()->griglia_borg->ensureWidgetVisible(c, 0, 0);
        f.tap(c);
        Popup_votoborg *picker = tab()->picker();
        QVERIFY(picker && picker->isVisible());
        // The picker is reused between cells, so its heading is what shows that it now stands for
        // the tapped player.
        QCOMPARE(picker->nome_tf()->text(), c->getNome());
        // Tile 0 clears the rating; choosing a tile also closes the picker, with no separate
        // confirmation.
        f.tap(picker->borg(voto));
        QVERIFY(!picker->isVisible());
    }
    // The position is the visible result of the mean: a single rating of 7 gives 2 * 7 + 2 = 16.
    int scale() const { return tab()->scala_borg_mc->posizione(); }
    void save() { f.tap(tab()->salvaButton()); }

    // In the order of the array, so a comparison checks the sorting as well as the names.
    static QStringList labels(const QList<CellaGiocBorg *> &cells)
    {
        QStringList l;
        for (const CellaGiocBorg *c : cells)
            l << c->getNome();
        return l;
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    // A fixed clock keeps the stored dates the same on whatever day the tests run.
    void init() { f.setUp(TrainingsFixture::at("2024-03-01 10:00")); }
    void cleanup()
    {
        // Runs after a failed test too, so a failure still armed by an aborted test cannot hit the
        // teardown or the next test.
        f.db().failAfterStatements(0);
        f.tearDown();
    }

    // Present players only, in lower-case order of their labels, with their stored ratings; the
    // scale from those ratings; nothing modified and no picker yet.
    void setUpFromTheStoredRows()
    {
        // These names come on top of Rossi and Bianchi, who are in the squad already, which makes
        // five players.
        f.training({QStringLiteral("Derossi"), QStringLiteral("Dellavalle"), QStringLiteral("Neri")});
        // The absent player gets a high rating on purpose: counted in, it would lift the mean to 8
        // and the scale to 18.
        f.setRow(QStringLiteral("Neri"), "presente = 0, voto_borg = ?", 9);
        f.setRow(QStringLiteral("Rossi"), "voto_borg = ?", 7);
        // A stored 0 means not rated. Taken as a number it would halve the mean to 3.5 and put the
        // scale at 9.
        f.setRow(QStringLiteral("Bianchi"), "voto_borg = ?", 0);
        openTab();

        QCOMPARE(labels(tab()->borg_array), (QStringList{QStringLiteral("Bianchi L."), QStringLiteral("Dellavalle L."),
                                                         QStringLiteral("Derossi L."), QStringLiteral("Rossi L.")}));
        QCOMPARE(cell(QStringLiteral("Rossi"))->voto_borg->text(), QStringLiteral("7"));
        QCOMPARE(cell(QStringLiteral("Rossi"))->getVoto(), 7);
        // A stored 0 and an empty column look alike on screen: both cells stay blank.
        QCOMPARE(cell(QStringLiteral("Bianchi"))->voto_borg->text(), QString());
        QCOMPARE(cell(QStringLiteral("Dellavalle"))->voto_borg->text(), QString());
        QVERIFY(!cell(QStringLiteral("Neri")));
        // Only the 7 of Rossi counts: 2 * 7 + 2.
        QCOMPARE(scale(), 16);
        QVERIFY(!tab()->isModified());
        QVERIFY(!tab()->picker());
        // Four a row, left to right and then down.
        QCOMPARE(tab()->borg_array.at(3)->pos(), QPoint(3 * CellaAllen::WIDTH, 0));
    }

    // The scale after rating through the picker: twice the mean, halves up, plus 2; 1 for nobody.
    void meanScale_data()
    {
        QTest::addColumn<QList<int>>("ratings"); // one present player each; 0 for none chosen
        QTest::addColumn<int>("position");
        // Twice 5.5 is 11, plus 2 gives 13; doubling before rounding is what keeps the half.
        QTest::newRow("5, 6: mean 5.5") << QList<int>{5, 6} << 13;
        // The sum 7 over 4 players is 1.75, doubled 3.5, rounded to 4, plus 2 gives 6.
        QTest::newRow("1, 2, 2, 2: 3.5 rounds up") << QList<int>{1, 2, 2, 2} << 6;
        // Here 4 / 3 doubled is about 2.67, which rounds to 3 and gives 5. Rounding the mean first
        // would give 1 and end at 4.
        QTest::newRow("1, 1, 2") << QList<int>{1, 1, 2} << 5;
        // The unrated player is left out of the divisor; with him the mean would be 0.5 and the
        // position 3.
        QTest::newRow("1 beside an unrated player") << QList<int>{1, 0} << 4;
        QTest::newRow("10, 10") << QList<int>{10, 10} << 22;
        QTest::newRow("nobody rated") << QList<int>{0, 0} << 1;
    }
    void meanScale()
    {
        QFETCH(QList<int>, ratings);
        QFETCH(int, position);
        QStringList extra;
        // Starts at 2 because Rossi and Bianchi take the first two ratings' places.
        for (int i = 2; i < ratings.size(); ++i)
            extra << QStringLiteral("Giocatore%1").arg(i);
        f.training(extra);
        openTab();
        QCOMPARE(tab()->borg_array.size(), ratings.size());
        // The training starts without ratings, so the scale stands at its lowest position before
        // the first tap.
        QCOMPARE(scale(), 1);
        // Ratings go to the cells by grid position, not by the order of creation. The part before
        // the first blank is the surname that rate() looks for.
        for (int i = 0; i < ratings.size(); ++i)
            rate(tab()->borg_array.at(i)->getNome().section(QLatin1Char(' '), 0, 0), ratings.at(i));
        QCOMPARE(scale(), position);
        // Every value chosen sets the flag, none included.
        QVERIFY(tab()->isModified());
    }

    // The save writes every cell, 0 for the cleared one, and nothing else: the absent player's
    // rating and every attendance code stay.
    void saveWritesOnlyTheCells()
    {
        f.training({QStringLiteral("Neri"), QStringLiteral("Gialli")});
        // The bib code is written into the SQL because the one placeholder is taken by the rating.
        // It is larger than a signed 32-bit integer holds, hence toLongLong() when it is read
        // back.
        f.setRow(QStringLiteral("Neri"), "presente = 0, casacca = 4294967295, voto_borg = ?", 8);
        f.setRow(QStringLiteral("Rossi"), "casacca = ?", Symbols::CASACCA_BLU);
        f.setRow(QStringLiteral("Bianchi"), "voto_borg = ?", 6);
        openTab();
        // Bianchi's 6 is the only rating: 2 * 6 + 2.
        QCOMPARE(scale(), 14);
        rate(QStringLiteral("Bianchi"), 0);
        QCOMPARE(cell(QStringLiteral("Bianchi"))->voto_borg->text(), QString());
        // Clearing the last rating brings the scale back to 1, not to the 2 that a mean of zero
        // would give.
        QCOMPARE(scale(), 1);
        rate(QStringLiteral("Rossi"), 9);
        save();

        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QVERIFY(!tab()->isModified());
        QCOMPARE(f.stored(QStringLiteral("Bianchi"), "voto_borg").toInt(), 0);
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "voto_borg").toInt(), 9);
        // Written, where it was empty before.
        QVERIFY(!f.stored(QStringLiteral("Gialli"), "voto_borg").isNull());
        // toInt() gives 0 for an SQL null as well, so it is the null check before this that proves
        // the write.
        QCOMPARE(f.stored(QStringLiteral("Gialli"), "voto_borg").toInt(), 0);
        QCOMPARE(f.stored(QStringLiteral("Neri"), "voto_borg").toInt(), 8);
        QCOMPARE(f.stored(QStringLiteral("Neri"), "casacca").toLongLong(), 4294967295LL);
        QCOMPARE(f.stored(QStringLiteral("Neri"), "presente").toInt(), 0);
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "casacca").toInt(), Symbols::CASACCA_BLU);
        // The editor's and the session's training are the one read back.
        const Allenamento inSession = f.session().value<Allenamento>(SessionKeys::CUR_ALLENAMENTO);
        // Starts at a value no rating has, so a player missing from the session's training fails
        // the comparison instead of passing unnoticed.
        int rossi = -1;
        for (const PresenzaAllenamento &p : *inSession.getPresenze()) {
            if (p.getCognome() == QStringLiteral("Rossi"))
                rossi = p.getVotoBorg();
        }
        QCOMPARE(rossi, 9);
        QCOMPARE(f.doc->cur_all->getIdAllenamento(), f.idAllenamento);

        // The same value again is still a change.
        rate(QStringLiteral("Rossi"), 9);
        // The flag follows the act of choosing, not a comparison with the stored rating.
        QVERIFY(tab()->isModified());
    }

    // With everybody absent the grid is empty, yet saving is still allowed: it reports success and
    // leaves the absent players' ratings and codes as they were.
    void noPresentPlayers()
    {
        f.training();
        f.setRow(QStringLiteral("Rossi"), "presente = 0, voto_borg = ?", 5);
        // Bound as a 64-bit number, since the value does not fit a signed 32-bit integer.
        f.setRow(QStringLiteral("Bianchi"), "presente = 0, casacca = ?", 4294967294LL);
        const QString before = allRows();
        openTab();
        QVERIFY(tab()->borg_array.isEmpty());
        QCOMPARE(scale(), 1);
        save();
        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        // Failures come in an OK box and successes in a timed message, so both channels are
        // checked.
        QVERIFY(!f.popup<Popup_ok>());
        QCOMPARE(allRows(), before);
    }

    // A failed write keeps the cells, their ratings and the flag, and stores nothing.
    void failedSaveKeepsEverything_data()
    {
        QTest::addColumn<int>("failingStatement");
        QTest::addRow("at the start") << 1;
        // By this point a row has already been written, so the later comparison with the earlier
        // rows holds only if the whole save is undone.
        QTest::addRow("after the first row") << 4;
    }
    void failedSaveKeepsEverything()
    {
        QFETCH(int, failingStatement);
        f.training({QStringLiteral("Neri")});
        f.setRow(QStringLiteral("Neri"), "voto_borg = ?", 4);
        // Taken before the tab opens: Neri has 4 and the two others have no rating.
        const QString before = allRows();
        openTab();
        rate(QStringLiteral("Bianchi"), 3);
        rate(QStringLiteral("Neri"), 0);
        rate(QStringLiteral("Rossi"), 7);
        // Armed after the ratings are chosen, so that the count covers the save's own statements.
        f.db().failAfterStatements(failingStatement);
        save();
        // Switched off before the checks, because allRows() reads through the same connection and
        // would meet the failure itself.
        f.db().failAfterStatements(0);

        QCOMPARE(f.okMessage(), Errore);
        QVERIFY(f.timedMessages().isEmpty());
        QVERIFY(tab()->isModified());
        QCOMPARE(allRows(), before);
        QCOMPARE(cell(QStringLiteral("Bianchi"))->getVoto(), 3);
        QCOMPARE(cell(QStringLiteral("Neri"))->getVoto(), 0);
        // The scale still shows the unsaved ratings 3 and 7: mean 5, so 2 * 5 + 2.
        QCOMPARE(scale(), 12);

        // The box has to be closed before the button can be tapped again. The second save then
        // works from the ratings the cells have kept.
        f.pressOk();
        save();
        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QCOMPARE(f.stored(QStringLiteral("Bianchi"), "voto_borg").toInt(), 3);
        QCOMPARE(f.stored(QStringLiteral("Neri"), "voto_borg").toInt(), 0);
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "voto_borg").toInt(), 7);
    }

    // The close button only closes; the picker is made once per entry of the tab, and ratings
    // not saved are gone when the coach comes back from another tab.
    void pickerLifecycle()
    {
        f.training();
        f.setRow(QStringLiteral("Rossi"), "voto_borg = ?", 5);
        openTab();
        f.tap(cell(QStringLiteral("Rossi")));
        // A QPointer turns null when its object is deleted, which is how the end of this picker is
        // seen further down.
        QPointer<Popup_votoborg> first = tab()->picker();
        QVERIFY(first && first->isVisible());
        // The picker covers the whole popup layer, so no tap can reach the cells under it while it
        // is open.
        QVERIFY(first->geometry().contains(f.doc->popupLayer()->rect()));
        f.tap(first->esci_popup_borg_btn());
        QVERIFY(!first->isVisible());
        QCOMPARE(cell(QStringLiteral("Rossi"))->getVoto(), 5);
        QVERIFY(!tab()->isModified());

        rate(QStringLiteral("Bianchi"), 2);
        // A second rating in the same stay on the tab gets the same picker object.
        QCOMPARE(tab()->picker(), first.data());
        f.tap(f.doc->screen<EditorFrame>()->tabButton(2));
        f.tap(f.doc->screen<EditorFrame>()->tabButton(4));
        // Pending deletions have to be carried out before the old picker can be seen as gone.
        f.flush();
        QVERIFY(!first);
        QVERIFY(!tab()->picker());
        // Coming back rebuilds the cells from the stored rows: the unsaved 2 is lost while the
        // stored 5 of Rossi returns.
        QCOMPARE(cell(QStringLiteral("Bianchi"))->getVoto(), 0);
        QCOMPARE(cell(QStringLiteral("Rossi"))->getVoto(), 5);
        QVERIFY(!tab()->isModified());
    }

    // The tab follows the attendance as last saved, and the attendance save keeps the ratings.
    void followsTheSavedAttendance()
    {
        f.training();
        openTab();
        rate(QStringLiteral("Bianchi"), 7);
        save();
        EditorFrame *frame = f.doc->screen<EditorFrame>();
        auto markRossiAbsent = [&] {
            f.tap(frame->tabButton(2));
            // Fetched inside the lambda because each visit to the tab may have its own screen
            // object.
            auto *presenze = f.doc->screen<AllenamentoPresenzeScreen>();
            QVERIFY(presenze);
            for (CellaAllenPres *c : presenze->presenze_array) {
                if (c->getNome().startsWith(QStringLiteral("Rossi ")))
                    f.tap(c);
            }
            // Tapping a cell only selects it; this button is what moves the selected player to the
            // absent side.
            f.tap(presenze->diventa_assente_btn);
            QCOMPARE(presenze->assenze_array.size(), 1);
        };
        markRossiAbsent();
        f.tap(frame->tabButton(4));
        // The mark was not saved, so leaving the attendance tab dropped it and Rossi still has a
        // cell.
        QCOMPARE(labels(tab()->borg_array), (QStringList{QStringLiteral("Bianchi L."), QStringLiteral("Rossi L.")}));

        // Has to be done again, since the first marking went away with the tab change.
        markRossiAbsent();
        f.tap(f.doc->screen<AllenamentoPresenzeScreen>()->salvaButton());
        f.tap(frame->tabButton(4));
        QCOMPARE(labels(tab()->borg_array), QStringList{QStringLiteral("Bianchi L.")});
        // The attendance save touched Bianchi's row as well as Rossi's, and the rating written
        // earlier must survive that.
        QCOMPARE(cell(QStringLiteral("Bianchi"))->getVoto(), 7);
        QCOMPARE(scale(), 16);
    }

    // Report with a changed rating: yes saves, and the box's OK opens the report with the new
    // rating in the session.
    void reportSavesFirst()
    {
        f.training();
        openTab();
        rate(QStringLiteral("Rossi"), 6);
        f.tap(tab()->condividiButton());
        // Leaving for the report with unsaved ratings raises this question first.
        Popup_si_no_annulla *question = f.popup<Popup_si_no_annulla>();
        QVERIFY(question);
        f.tap(question->si_btn());
        // On this way the success text comes in a box with OK instead of a timed message, and the
        // report opens only once it is confirmed.
        QCOMPARE(f.okMessage(), Salvato);
        f.pressOk();
        QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 1"));
        // The report's back button reads this number to return to the tab it was opened from, here
        // tab 4.
        QCOMPARE(f.session().get(SessionKeys::FRAME_ALLEN_FROM), QVariant(4));
        QCOMPARE(f.stored(QStringLiteral("Rossi"), "voto_borg").toInt(), 6);
    }

    // Forty players with sixty-character names: every label whole, the last row reached by
    // scrolling, and rated there.
    void fullSquadOfLongNames()
    {
        f.addPlayer(QString::fromLatin1(TrainingsFixture::LONG_SURNAME), true, QString(60, QLatin1Char('m')));
        f.addPlayer(QString(60, QLatin1Char('W')), true, QString(60, QLatin1Char('m')));
        // With the two long names and the two players of the fixture, these 36 make 40.
        for (int i = 0; i < 36; ++i)
            f.addPlayer(QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0')), true, QStringLiteral("Marco"));
        f.training();
        openTab();
        QCOMPARE(tab()->borg_array.size(), 40);
        for (const CellaGiocBorg *c : tab()->borg_array)
            QVERIFY2(c->nome_tf->showsWhole(), qPrintable(c->getNome()));
        // Forty cells at four a row make ten full rows.
        QCOMPARE(tab()->back_borg->height(), 10 * CellaAllen::HEIGHT);
        CellaGiocBorg *last = tab()->borg_array.last();
        ScrollPane *pane = tab()->griglia_borg;
        // Cell positions are relative to the scrolled content, so the scroll offset is taken off
        // to compare them with the viewport. The last row must start out of sight, or the
        // scrolling below would prove nothing.
        QVERIFY(!pane->viewport()->rect().contains(last->geometry().translated(0, -pane->scrollY())));
        QScrollBar *bar = pane->verticalScrollBar();
        // The middle of the arrow at the lower end of the bar.
        const QPoint arrow(bar->width() / 2, bar->height() - pane->arrowHeight() / 2);
        // The limit of 40 taps ends the loop if the bar does not move; the check after it then
        // fails.
        for (int i = 0; i < 40 && bar->value() < bar->maximum(); ++i)
            f.tap(bar, arrow);
        QVERIFY(pane->viewport()->rect().contains(last->geometry().translated(0, -pane->scrollY())));
        f.tap(last);
        QVERIFY(tab()->picker() && tab()->picker()->isVisible());
        QVERIFY2(tab()->picker()->nome_tf()->showsWhole(), qPrintable(last->getNome()));
        f.tap(tab()->picker()->borg(10));
        QCOMPARE(last->voto_borg->text(), QStringLiteral("10"));
        // One rating of 10 among forty players gives the top position, 2 * 10 + 2.
        QCOMPARE(scale(), 22);
    }

    // Pictures of the tab, for looking at: written only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString folder = qEnvironmentVariable("ORVALDA_GRABS");
        if (folder.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(folder);
        auto shot = [&](const QString &name) {
            // Moves the pointer off the cells so that no hover look gets into the picture.
            QTest::mouseMove(f.doc->windowHandle(), QPoint(640, 30));
            QCoreApplication::processEvents();
            QVERIFY(f.doc->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        };
        f.training();
        openTab();
        shot(QStringLiteral("borg_nessun_voto"));

        const QString lungo = QString::fromLatin1(TrainingsFixture::LONG_SURNAME);
        f.addPlayer(lungo, true, QString(60, QLatin1Char('m')));
        f.addPlayer(QString(60, QLatin1Char('W')), true, QString(60, QLatin1Char('m')));
        for (int i = 0; i < 36; ++i)
            f.addPlayer(QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0')), true, QStringLiteral("Marco"));
        // A new training is needed for the players just added to have attendance rows, which
        // setRow() then changes.
        f.training();
        // Gives the first twenty the ratings 1 to 10 twice over and leaves the others blank, so
        // both looks are in the picture.
        for (int i = 0; i < 20; ++i)
            f.setRow(QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0')), "voto_borg = ?", 1 + i % 10);
        openTab();
        shot(QStringLiteral("borg_40"));
        rate(QStringLiteral("Rossi"), 9);
        // The tap that follows does not scroll by itself as rate() does, so the pane is taken back
        // to the top first.
        tab()->griglia_borg->scrollToY(0);
        // Only the first word is passed, because cell() adds a blank and compares the beginning of
        // the label.
        f.tap(cell(lungo.section(QLatin1Char(' '), 0, 0)));
        shot(QStringLiteral("borg_picker"));
        f.tap(tab()->picker()->esci_popup_borg_btn());
        QScrollBar *bar = tab()->griglia_borg->verticalScrollBar();
        bar->setValue(bar->maximum());
        shot(QStringLiteral("borg_40_fondo"));
    }
};

// Supplies main() with a QApplication. The moc file has to be included after it because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAllenamentoBorg)
#include "tst_allenamentoborg.moc"
