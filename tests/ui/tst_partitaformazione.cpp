/*
 * Drives the formation tab with simulated clicks and drags, then reads the outcome from the
 * widgets and from the stored match. A typical test seeds a match, opens it on the tab, fills rows
 * or changes numbers through the popups, saves, and compares the result with what the store
 * returns. The row and number helpers look the tab up through the document on each call, so they
 * act on the screen that is open at that moment. A test that opens a second match or reopens one
 * must take the new screen pointer from open(). The fixture is rebuilt for each test, so no match
 * or popup state is handed on.
 */
#include "PartiteFixture.h"

#include "Symbols.h"
#include "entity/Consegna.h"
#include "screens/EditorFrame.h"
#include "screens/matches/PartitaFormazioneScreen.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ScrollPane.h"
#include "widgets/attiva_avversari_282.h"
#include "widgets/campoegiocatori_284.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>

using namespace partite;

// The match editor's formation tab on the real window: rows, numbers, the pitch and the save.
class TestPartitaFormazione : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;

    DocumentClass &doc() { return m_fx->doc(); }
    PartitaFormazioneScreen *tab() { return doc().screen<PartitaFormazioneScreen>(); }

    // Each pair in placed is a slot and the shirt number worn there: {{0, 7}} makes row 0 open
    // with a 7. Players called but not placed start in the list of free players, so six called and
    // none placed gives six entries. Mind that seedMatch takes the last two arguments in the other
    // order.
    Partita seed(int n, int called, const QList<std::pair<int, int>> &placed = {})
    {
        return m_fx->seedMatch(n, placed, called);
    }
    PartitaFormazioneScreen *open(const Partita &p) { return m_fx->openTab<PartitaFormazioneScreen>(p, 3); }
    static Partita stored(const Partita &p) { return Fixture::stored(p); }

    // Fills the row with the list's first entry, through the name field and the list.
    void fill(int row)
    {
        // The row must be empty: on a filled row the same click takes the player out instead of
        // opening the list. A failing QVERIFY leaves only this helper, so the calling test is
        // marked as failed but runs on.
        click(tab()->CONV_TABLE.at(row).convocatotf);
        QListWidget *list = tab()->popupConvocati()->elenco_tl;
        QVERIFY(list->isVisible());
        QVERIFY(list->count() > 0);
        // Item rectangles are in viewport coordinates, so the click has to go to the viewport and
        // not to the list widget.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    }

    // Steps from the number shown to the one wanted, one click at a time, so only one of the two
    // loops does any work: from 5 to 30 takes 25 clicks up. The number must lie between 1 and 99,
    // because the chooser stops at those ends and the loop would never reach a value beyond them.
    void chooseNumber(int row, int numero)
    {
        Pane_show(row);
        click(tab()->CONV_TABLE.at(row).magliatf);
        popup_cambionumero *c = tab()->popupCambioNumero();
        QVERIFY(c->isVisible());
        while (c->numero() < numero)
            click(c->incrementa_btn);
        while (c->numero() > numero)
            click(c->decrementa_btn);
        click(c->ok_btn);
    }

    // Lower rows can lie outside the visible part of the pane, so the row is scrolled into view
    // before it is clicked.
    void Pane_show(int row) { tab()->Pane_formazione->ensureWidgetVisible(tab()->CONV_TABLE.at(row).magliatf); }

    // Finds the stored shirt number by slot. It gives -1 when no call-up holds the slot, and also
    // when the match has no call-up list, so a test can check for "nothing was saved here" with
    // one comparison.
    static int storedNumber(const Partita &p, int slot)
    {
        for (const Convocato &c : p.getConvocati().value_or(QList<Convocato>())) {
            if (c.getPos0_21() == slot)
                return c.getNumero();
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once, ahead of the first init(), so the style is in place before any
        // fixture builds its window.
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }
    // Runs before each data row as well as before each plain test, so the rows of a data-driven
    // test don't share a match.
    void init() { m_fx = std::make_unique<Fixture>(squadra(24)); }
    void cleanup()
    {
        // The failure setting lives on the connection and outlasts the fixture. A test that stops
        // between arming it and clearing it would otherwise make the next test's writes fail.
        App::getConnection().failAfterStatements(0);
        m_fx.reset();
        Fixture::flush();
    }

    // --- The layout tables --------------------------------------------------------------------

    void layoutsFitTheirSizeAndThePitch()
    {
        campoegiocatori_284 campo;
        QCOMPARE(campoegiocatori_284::POSIZIONI().size(), 23);
        int keys = 0;
        for (int n : {11, 9, 7, 5}) {
            for (const QString &key : campoegiocatori_284::chiavi(n)) {
                ++keys;
                int sum = 0;
                for (const QChar ch : key)
                    sum += ch.digitValue();
                // The digits of a key count the players in each line without the one at the back:
                // "442" gives 4 + 4 + 2 = 10, which is 11 - 1.
                QCOMPARE(sum, n - 1);
                const QList<QPointF> pos = campoegiocatori_284::POSIZIONI().value(key);
                // Lists hold eleven points for the smaller sizes too, so code may index all eleven
                // shirts without asking for the size.
                QCOMPARE(pos.size(), 11);
                QCOMPARE(pos.first(), QPointF(70, 260));
                for (int i = 0; i < 11; ++i) {
                    // Points from n on are unused and must be (0, 0): for seven a side these are
                    // indexes 7 to 10. The used ones must lie in the bounds, which are widened by
                    // one to the right and bottom so that a point just on those edges still
                    // passes.
                    if (i >= n)
                        QCOMPARE(pos.at(i), QPointF(0, 0));
                    else
                        QVERIFY2(QRectF(campo.perimetro).adjusted(0, 0, 1, 1).contains(pos.at(i)),
                                 qPrintable(key + QString::number(i)));
                }
            }
            // The opponents' points are looked up by size alone, not by layout. Their first shirt
            // faces the own one across the pitch, at x 800 against 70 and the same height of 260.
            const QList<QPointF> avv = campoegiocatori_284::POSIZIONI_AVVERSARI().value(n);
            QCOMPARE(avv.first(), QPointF(800, 260));
            for (int i = 0; i < n; ++i)
                QVERIFY(QRectF(campo.perimetro).adjusted(0, 0, 1, 1).contains(avv.at(i)));
        }
        // Ties the per-size key lists to the table: a layout added to only one of them breaks the
        // count. Adding one to both means raising both figures of 23.
        QCOMPARE(keys, 23);
    }

    // --- Entering -----------------------------------------------------------------------------

    void entryBySize_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("layout");
        QTest::newRow("11") << 11 << 22 << 1 << "442";
        QTest::newRow("9") << 9 << 18 << 1 << "431";
        QTest::newRow("7") << 7 << 14 << 1 << "231";
        // Five a side breaks the pattern of the others: it has 14 rows instead of twice the side,
        // and the pitch takes its second look.
        QTest::newRow("5") << 5 << 14 << 2 << "22";
    }
    void entryBySize()
    {
        QFETCH(int, n);
        QFETCH(int, rows);
        QFETCH(int, look);
        QFETCH(QString, layout);
        PartitaFormazioneScreen *t = open(seed(n, 6));
        QCOMPARE(t->CONV_TABLE.size(), rows);
        QCOMPARE(t->convocati_mc->objectName(), QStringLiteral("convocati%1_mc").arg(n));
        QCOMPARE(t->campo->look(), look);
        // With nobody placed, a row shows its own index plus one.
        for (int r = 0; r < rows; ++r)
            QCOMPARE(t->CONV_TABLE.at(r).magliatf->text(), QString::number(r + 1));
        const QList<QPointF> pos = campoegiocatori_284::POSIZIONI().value(layout);
        for (int i = 0; i < 11; ++i) {
            // isVisibleTo() tells whether the shirt would show if the pitch did, so the answer
            // doesn't depend on the window being on screen. The pitch keeps eleven shirts at every
            // size and hides those from n on.
            QCOMPARE(t->campo->TITOLARI.at(i)->isVisibleTo(t->campo), i < n);
            QCOMPARE(t->campo->AVVERSARI.at(i)->isVisibleTo(t->campo), false); // a new match hides them
            if (i < n)
                QCOMPARE(t->campo->TITOLARI.at(i)->centro(), pos.at(i));
        }
        // On both switchers look 1 goes with a side that is shown and look 2 with one that is
        // hidden.
        QCOMPARE(t->avversariSwitcher_btn->look(), 2);
        QCOMPARE(t->miaSquadraSwitcher_btn->look(), 1);
        QCOMPARE(t->popupConvocati()->elenco_tl->count(), 6);
        QCOMPARE(t->popupModuli()->pagina(), popup_moduli_casa::paginaDi(n));
    }

    // A player stored with the number an empty row would show: the empty row takes a free one.
    void emptyRowNeverShowsAWornNumber()
    {
        PartitaFormazioneScreen *t = open(seed(11, 4, {{0, 7}}));
        QCOMPARE(t->CONV_TABLE.at(0).magliatf->text(), QStringLiteral("7"));
        const QString six = t->CONV_TABLE.at(6).magliatf->text();
        QVERIFY(six != QStringLiteral("7"));
        QSet<QString> shown;
        // A set drops duplicates, so it is as large as the table only if all 22 rows show
        // different numbers.
        for (const auto &rc : t->CONV_TABLE)
            shown.insert(rc.magliatf->text());
        QCOMPARE(shown.size(), t->CONV_TABLE.size());
        QCOMPARE(six, QStringLiteral("1")); // row 0 shows 7, so 1 is free
        QCOMPARE(t->campo->TITOLARI.at(6)->numero(), six.toInt());
        // A player placed there wears it.
        fill(6);
        click(t->salva_partita_f3_btn);
        QCOMPARE(storedNumber(stored(*doc().cur_par), 6), six.toInt());
        QCOMPARE(storedNumber(stored(*doc().cur_par), 0), 7);
    }

    // --- Rows ---------------------------------------------------------------------------------

    void placeAndTakeOut()
    {
        PartitaFormazioneScreen *t = open(seed(11, 3));
        fill(4);
        // The row shows the name in a short form, while the list entry below has the full name on
        // two lines.
        QCOMPARE(t->CONV_TABLE.at(4).convocatotf->text(), QStringLiteral("Gioc01 L."));
        QVERIFY(!t->popupConvocati()->isVisible());
        QCOMPARE(t->popupConvocati()->elenco_tl->count(), 2);
        QVERIFY(doc().modified);
        chooseNumber(4, 30);
        click(t->CONV_TABLE.at(4).convocatotf); // takes him out
        QCOMPARE(t->CONV_TABLE.at(4).convocatotf->text(), QString());
        // A chosen number belongs to the row and not to the player: 30 stays on the row and on its
        // shirt after he is taken out, and does not fall back to 5.
        QCOMPARE(t->CONV_TABLE.at(4).magliatf->text(), QStringLiteral("30"));
        QCOMPARE(t->campo->TITOLARI.at(4)->numero(), 30);
        QListWidget *list = t->popupConvocati()->elenco_tl;
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Gioc01\nLuca")); // back in name order
        fill(0);
        fill(1);
        fill(2);
        // All three players called up are placed by now, so the list is empty. A click on a fourth
        // row must then bring the message and leave the list closed.
        click(t->CONV_TABLE.at(3).convocatotf);
        QVERIFY(!t->popupConvocati()->isVisible());
        auto *box = m_fx->popup<Popup_ok>();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(), QStringLiteral("Non ci sono altri convocati da inserire"));
    }

    void numberSwap_data()
    {
        QTest::addColumn<int>("other");
        QTest::addColumn<bool>("starter");
        // The first value is a row index, so that row starts out with the number one higher: row 7
        // wears 8 and row 15 wears 16.
        QTest::newRow("both starters") << 7 << true;
        QTest::newRow("one bench") << 15 << false;
    }
    void numberSwap()
    {
        QFETCH(int, other);
        QFETCH(bool, starter);
        PartitaFormazioneScreen *t = open(seed(11, 4));
        fill(3);
        fill(other);
        // Asks for a number that the other row already wears. The two rows must trade: with row 7,
        // row 3 goes from 4 to 8 and row 7 gets the 4, so no number is ever worn twice.
        chooseNumber(3, other + 1);
        QCOMPARE(t->CONV_TABLE.at(3).magliatf->text(), QString::number(other + 1));
        QCOMPARE(t->CONV_TABLE.at(other).magliatf->text(), QStringLiteral("4"));
        QCOMPARE(t->campo->TITOLARI.at(3)->numero(), other + 1);
        // Only starters have a shirt on the pitch. For bench row 15 this index would be past the
        // end of the eleven shirts.
        if (starter)
            QCOMPARE(t->campo->TITOLARI.at(other)->numero(), 4);
        for (int i = 0; i < 11; ++i) {
            if (i != 3 && i != other)
                QCOMPARE(t->campo->TITOLARI.at(i)->numero(), i + 1);
        }
        click(t->salva_partita_f3_btn);
        const Partita p = stored(*doc().cur_par);
        QCOMPARE(storedNumber(p, 3), other + 1);
        QCOMPARE(storedNumber(p, other), 4);
        // The chooser stops at its ends, and a row's own number changes nothing.
        click(t->CONV_TABLE.at(0).magliatf);
        popup_cambionumero *c = t->popupCambioNumero();
        click(c->decrementa_btn);
        QCOMPARE(c->numero(), 1);
        // Sets the upper end directly, which saves 98 clicks on the button.
        c->setNumero(99);
        click(c->incrementa_btn);
        QCOMPARE(c->numero(), 99);
        // Puts back the number row 0 already wears, so OK confirms a choice that is no change and
        // must not start a swap.
        c->setNumero(1);
        click(c->ok_btn);
        QCOMPARE(t->CONV_TABLE.at(0).magliatf->text(), QStringLiteral("1"));
    }

    // --- The pitch ----------------------------------------------------------------------------

    void dragSaveReopen()
    {
        const Partita p = seed(11, 0);
        PartitaFormazioneScreen *t = open(p);
        Maglia *m = t->campo->TITOLARI.at(4);
        const QPointF from = m->centro();
        QTest::mousePress(m, Qt::LeftButton, {}, QPoint(20, 20));
        // The move is built by hand so that it carries the left button as held down. Positions are
        // relative to the shirt: gripped at (20, 20) and moved to (157, 81), it must shift by
        // exactly (137, 61).
        QMouseEvent move(QEvent::MouseMove, QPointF(20 + 137, 20 + 61), m->mapToGlobal(QPointF(157, 81)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(m, &move);
        QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(157, 81));
        const QPointF to = m->centro();
        QCOMPARE(to, from + QPointF(137, 61));
        QVERIFY(!t->campo->movingObj);
        click(t->salva_partita_f3_btn);
        QVERIFY(!t->campo->are_gioc_mossi());
        QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("Partita salvata con successo")});
        t = open(p);
        const QPointF back = t->campo->TITOLARI.at(4)->centro();
        // The position makes a round trip through the store, so a rounding difference of one pixel
        // on each axis is accepted.
        QVERIFY(qAbs(back.x() - to.x()) <= 1 && qAbs(back.y() - to.y()) <= 1);
        // A drag stops at the bounds.
        m = t->campo->TITOLARI.at(0);
        QTest::mousePress(m, Qt::LeftButton, {}, QPoint(29, 29));
        QMouseEvent far(QEvent::MouseMove, QPointF(-500, -500), m->mapToGlobal(QPointF(-500, -500)), Qt::NoButton,
                        Qt::LeftButton, {});
        QApplication::sendEvent(m, &far);
        QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(0, 0));
        // The move points far past the top left corner, so both axes are limited at once and the
        // centre rests on the lowest x and y allowed.
        QCOMPARE(m->centro(), QPointF(42, 30));
    }

    void wrongPairCountGivesDefaults()
    {
        Partita p = seed(11, 0);
        // One pair too many for eleven shirts. The stored list must then be dropped as a whole and
        // not cut to its first eleven, which would put every shirt on the same spot.
        QList<QPointF> twelve;
        for (int i = 0; i < 12; ++i)
            twelve.append(QPointF(0.5, 0.5));
        p.setPosizioneMiasquadraArray(twelve);
        p.setPosizioneAvversariArray(twelve);
        // Written directly to the store, so the tab meets the bad lists while it loads.
        QVERIFY(DaoPartita::modificaPartita(p));
        PartitaFormazioneScreen *t = open(p);
        QCOMPARE(t->campo->TITOLARI.at(4)->centro(), campoegiocatori_284::POSIZIONI().value("442").at(4));
        QCOMPARE(t->campo->AVVERSARI.at(4)->centro(), campoegiocatori_284::POSIZIONI_AVVERSARI().value(11).at(4));
    }

    void pressWithoutMovingAsksOnExit()
    {
        PartitaFormazioneScreen *t = open(seed(11, 0));
        // The control case: a match that was opened and not touched closes without a question.
        click(t->esci_partita_f3_btn);
        QVERIFY(!m_fx->popup<Popup_si_no_annulla>());
        t = open(seed(11, 0));
        Maglia *m = t->campo->TITOLARI.at(2);
        // Press and release at the same point leave the shirt where it is, and modified stays
        // false. The exit must still ask, so it can't rely on modified alone: the pitch keeps its
        // own flag for handled shirts.
        QTest::mousePress(m, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!doc().modified);
        click(t->esci_partita_f3_btn);
        auto *question = m_fx->popup<Popup_si_no_annulla>();
        QVERIFY(question);
        QCOMPARE(question->messaggio()->text(), QStringLiteral("Vuoi salvare prima di uscire?"));
    }

    void layoutMovesOwnShirtsOnly()
    {
        PartitaFormazioneScreen *t = open(seed(11, 0));
        const QPointF avv = t->campo->AVVERSARI.at(3)->centro();
        click(t->modulicasa_btn);
        popup_moduli_casa *chooser = t->popupModuli();
        QVERIFY(chooser->isVisible());
        // The chooser's buttons are found by object name, "casa_" followed by the layout key.
        QPushButton *b = chooser->findChild<QPushButton *>(QStringLiteral("casa_433"));
        click(b);
        QVERIFY(!chooser->isVisible());
        for (int i = 0; i < 11; ++i)
            QCOMPARE(t->campo->TITOLARI.at(i)->centro(), campoegiocatori_284::POSIZIONI().value("433").at(i));
        QCOMPARE(t->campo->AVVERSARI.at(3)->centro(), avv);
        QVERIFY(doc().modified);
    }

    void visibilityIsSaved()
    {
        const Partita p = seed(7, 0);
        PartitaFormazioneScreen *t = open(p);
        click(t->avversariSwitcher_btn->prev_avversari); // show the opponents
        QVERIFY(t->campo->AVVERSARI.at(0)->isVisibleTo(t->campo));
        QVERIFY(doc().modified);
        click(t->miaSquadraSwitcher_btn->next_avversari); // hide the own team
        QVERIFY(!t->campo->TITOLARI.at(6)->isVisibleTo(t->campo));
        click(t->salva_partita_f3_btn);
        t = open(p);
        QCOMPARE(t->miaSquadraSwitcher_btn->look(), 2);
        QCOMPARE(t->avversariSwitcher_btn->look(), 1);
        QVERIFY(!t->campo->TITOLARI.at(0)->isVisibleTo(t->campo));
        QVERIFY(t->campo->AVVERSARI.at(6)->isVisibleTo(t->campo));
        // Showing a side reveals only as many shirts as the size has: for seven a side, index 6 is
        // the last one.
        QVERIFY(!t->campo->AVVERSARI.at(7)->isVisibleTo(t->campo));
        // A hidden shirt does not take presses.
        t->campo->drag(t->campo->TITOLARI.at(0), QPointF(10, 10));
        // The reopened tab starts with the flag clear, so a false here shows that drag() ignored
        // the hidden shirt.
        QVERIFY(!t->campo->are_gioc_mossi());
    }

    // --- Saving -------------------------------------------------------------------------------

    void starterMovedToTheBenchLeavesAssignments()
    {
        const Partita p = seed(11, 2, {{0, 1}, {1, 2}});
        const int first = p.getConvocati()->first().getId_Giocatore();
        const int second = p.getConvocati()->at(1).getId_Giocatore();
        // The first player stands alone in one assignment and shares the other, where the ids are
        // joined by "#@". This covers both an entry that is about him only and one where he is
        // part of a list.
        DaoPartita::modificaConsegne(
            p.getId_Partita(),
            {Consegna(-1, p.getId_Partita(), QStringLiteral("Capitano"), QString::number(first), Symbols::CONS_CAP),
             Consegna(-1, p.getId_Partita(), QStringLiteral("Pressing"),
                      QString::number(first) + "#@" + QString::number(second), Symbols::CONS_OFF)});
        PartitaFormazioneScreen *t = open(p);
        click(t->CONV_TABLE.at(0).convocatotf); // out of the starting row
        Pane_show(12);
        // The second player still holds his row, so the one just taken out is the only entry in
        // the list and fill() is sure to pick him.
        fill(12); // onto the bench
        click(t->salva_partita_f3_btn);
        const QList<Consegna> left = DaoPartita::getConsegnePartita(p.getId_Partita());
        // Passes whether an assignment was removed or only lost his id. The text is split before
        // the search because a plain substring test would find id 1 inside 12.
        for (const Consegna &c : left)
            QVERIFY2(!c.getGiocatori().split("#@").contains(QString::number(first)), qPrintable(c.getGiocatori()));
        QCOMPARE(storedNumber(stored(p), 12), 13);
    }

    void failedWriteKeepsEverything()
    {
        const Partita p = seed(11, 2);
        PartitaFormazioneScreen *t = open(p);
        // Makes three kinds of unsaved change before the save fails: a filled row, a switched
        // visibility and a handled shirt. Each is checked afterwards.
        fill(0);
        click(t->avversariSwitcher_btn->prev_avversari);
        Maglia *m = t->campo->TITOLARI.at(5);
        QTest::mousePress(m, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(10, 10));
        const QPointF at = m->centro();
        // Makes the write break partway through the save, where a half-stored match would be left
        // behind if the steps were not undone together.
        App::getConnection().failAfterStatements(2);
        click(t->salva_partita_f3_btn);
        // Cleared at once, because the reads and the second save below use the same connection.
        App::getConnection().failAfterStatements(0);
        auto *box = m_fx->popup<Popup_ok>();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(), QStringLiteral("Errore imprevisto durante il salvataggio"));
        m_fx->clearPopups();
        QCOMPARE(t->CONV_TABLE.at(0).convocatotf->text(), QStringLiteral("Gioc01 L."));
        QVERIFY(t->campo->AVVERSARI.at(0)->isVisibleTo(t->campo));
        QCOMPARE(m->centro(), at);
        QVERIFY(doc().modified);
        QVERIFY(t->campo->are_gioc_mossi());
        QCOMPARE(storedNumber(stored(p), 0), -1);
        // Saves again without repeating any input. It can only store the player and the visibility
        // if the failed attempt left them in the tab.
        QCOMPARE(t->salva_partita_f3(), int(EditorTab::Saved));
        QCOMPARE(storedNumber(stored(p), 0), 1);
        QVERIFY(stored(p).isAvversarioVisibile());
    }

    // Pictures for a person to look at; only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString dir = qEnvironmentVariable("ORVALDA_GRABS");
        if (dir.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(dir);
        // Destroys the old fixture first. Assigning the new one alone would build it while the old
        // one still exists.
        m_fx.reset();
        QList<std::pair<QString, bool>> players = squadra(20);
        players[0].first = QStringLiteral("Abbondanzieri Della Valle Sant'Angelo Di Roccamontepiano E");
        m_fx = std::make_unique<Fixture>(players);
        // Pending layout and paint work is done before the window is grabbed, so the picture shows
        // the final state. A failed QVERIFY here leaves only the lambda, and the remaining
        // pictures are still taken.
        const auto save = [&](const QString &name) {
            QApplication::processEvents();
            QVERIFY(doc().grab().save(dir + QLatin1Char('/') + name));
        };
        PartitaFormazioneScreen *t = open(seed(11, 16));
        // Places 15 of the 16 players, which leaves one to be seen in the open list of the second
        // picture.
        for (int r = 0; r < 15; ++r) {
            Pane_show(r);
            fill(r);
        }
        click(t->avversariSwitcher_btn->prev_avversari);
        Pane_show(0);
        save(QStringLiteral("formazione11.png"));
        click(t->CONV_TABLE.at(15).convocatotf);
        save(QStringLiteral("formazione_elenco.png"));
        t->chiudi_popup_convocati();
        click(t->CONV_TABLE.at(0).magliatf);
        save(QStringLiteral("formazione_numero.png"));
        click(t->popupCambioNumero()->annulla_btn);
        click(t->modulicasa_btn);
        save(QStringLiteral("formazione_moduli.png"));
        // The layout chooser is still open from the last picture and is closed before the next
        // match is shown.
        m_fx->clearPopups();
        t = open(seed(7, 8));
        fill(0);
        save(QStringLiteral("formazione7.png"));
        t = open(seed(5, 3));
        click(t->avversariSwitcher_btn->prev_avversari);
        save(QStringLiteral("formazione5.png"));
    }
};

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPartitaFormazione)
#include "tst_partitaformazione.moc"
