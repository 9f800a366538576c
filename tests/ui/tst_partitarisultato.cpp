/*
 * Works the result tab with simulated clicks and typed text, and checks its rows, counters popup,
 * score and notes against the stored match. Values move in two steps: the popup's OK writes them
 * to the row and to the tab's own call-ups, and only a save takes them to the store. Rows are
 * addressed by slot but stored call-ups by their place in the list; the two agree only where a
 * test fills the slots from 0 without gaps. The fixture is rebuilt for each test, and row()
 * scrolls its row into view so that it can be clicked.
 */
#include "PartiteFixture.h"

#include "screens/matches/CondividiRisultatoScreen.h"
#include "screens/matches/PartitaRisultatoScreen.h"
#include "screens/matches/popup_contatore.h"
#include "screens/matches/risultato_giocatore.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ScrollPane.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

using namespace partite;

// The match editor's result tab on the real window: its rows, the counters popup, the goals and the save.
class TestPartitaRisultato : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;

    DocumentClass &doc() { return m_fx->doc(); }
    PartitaRisultatoScreen *open(const Partita &p) { return m_fx->openTab<PartitaRisultatoScreen>(p, 5); }

    // A match of 11 a side whose squad players 1, 2, ... take the slots given (shirt = slot + 1);
    // the next squad player is called up without a slot.
    Partita seed(const QList<int> &posti)
    {
        QList<std::pair<int, int>> placed;
        for (int s : posti)
            placed.append({s, s + 1});
        // With slots 0 to 10 and 15 this places twelve players and calls up thirteen.
        return m_fx->seedMatch(11, placed, int(posti.size()) + 1);
    }

    // Both ends are included, so range(0, 13) has 14 values. It is empty when from is greater than
    // to.
    static QList<int> range(int from, int to)
    {
        QList<int> out;
        for (int i = from; i <= to; ++i)
            out.append(i);
        return out;
    }

    // Fetches the row from the screen open now, so the result must not be kept across a reopening.
    // The slot has to be below the number of rows, which is zero for a match without slots.
    risultato_giocatore *row(int slot)
    {
        PartitaRisultatoScreen *t = doc().screen<PartitaRisultatoScreen>();
        risultato_giocatore *r = t->RIS_GIOC_LIST.at(slot).riga;
        t->Pane_risultato->ensureWidgetVisible(r);
        return r;
    }

    // Opens the row's counters, presses the popup's buttons by name and confirms.
    void setCounters(int slot, const QStringList &presses)
    {
        // The row must have a player, since an empty one doesn't open the popup. An empty list of
        // presses is allowed and simply confirms the values as they are.
        click(row(slot));
        popup_contatore *p = doc().screen<PartitaRisultatoScreen>()->popupContatori();
        QVERIFY(p->isVisible());
        for (const QString &b : presses)
            click(p->findChild<QPushButton *>(b));
        click(p->ok_btn);
        QVERIFY(!p->isVisible());
    }

    // Reads the store again on each call, so it never shows the tab's unsaved values. The index is
    // the place in the call-up list, not the slot.
    static Convocato callUp(const Partita &p, int index) { return Fixture::stored(p).getConvocati()->at(index); }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }
    // Twenty players are enough for the largest seed here, which places 14 and calls up one more.
    void init() { m_fx = std::make_unique<Fixture>(squadra(20)); }
    void cleanup()
    {
        // Clears a failure that a stopped test may have left armed, before the fixture is torn
        // down and the next one starts.
        App::getConnection().failAfterStatements(0);
        m_fx.reset();
        Fixture::flush();
    }

    // --- The rows follow the formation's slots ---------------------------------------------------

    void rowsBySlots_data()
    {
        QTest::addColumn<QList<int>>("posti");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("empty");
        QTest::newRow("11 starters and 3 bench") << range(0, 13) << 14 << QList<int>{};
        // Rows run up to the highest slot in use: slot 15 gives 16 rows, of which 11 to 14 exist
        // but hold nobody.
        QTest::newRow("a gap before slot 15") << (range(0, 10) << 15) << 16 << range(11, 14);
        QTest::newRow("no slots") << QList<int>{} << 0 << QList<int>{};
    }
    void rowsBySlots()
    {
        QFETCH(QList<int>, posti);
        QFETCH(QList<int>, empty);
        PartitaRisultatoScreen *t = open(seed(posti));
        QTEST(int(t->RIS_GIOC_LIST.size()), "rows");
        // Counts the row widgets on the page itself, so a row that was created but not listed
        // would be noticed.
        QCOMPARE(t->risultato_cellacompleta_mc->findChildren<risultato_giocatore *>().size(), t->RIS_GIOC_LIST.size());
        for (int i = 0; i < t->RIS_GIOC_LIST.size(); ++i) {
            risultato_giocatore *r = row(i);
            QCOMPARE(r->objectName(), QStringLiteral("ris_%1").arg(i));
            // A row without a player can't be tapped and has no number, yet it shows the same zero
            // values as the others: "00" minutes and "s.v." for a mark of 0.
            QCOMPARE(r->isTappable(), !empty.contains(i));
            QCOMPARE(r->maglia_tf->text(), empty.contains(i) ? QString() : QString::number(i + 1));
            QCOMPARE(r->minuti_tf->text(), QStringLiteral("00"));
            QCOMPARE(r->voto_tf->text(), QStringLiteral("s.v."));
        }
        for (int i : empty) {
            click(row(i));
            QVERIFY(!t->popupContatori()->isVisible());
            // -1 means that no row is selected, so the click on an empty row must not have set an
            // index either.
            QCOMPARE(t->selected_index, -1);
        }
        QCOMPARE(t->ris_tipo_partita_btn->text(), QStringLiteral("CAMPIONATO"));
        QCOMPARE(t->ris_squadra_casa_tf->text(), QStringLiteral("ASD Rossi"));
        QCOMPARE(t->ris_squadra_ospite_tf->text(), QStringLiteral("FC Verdi"));
    }

    // --- The counters popup ---------------------------------------------------------------------

    void popupBounds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("start");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("expected");
        const QString sv = QStringLiteral("s.v.");
        // Each digit of the minutes turns on its own, without borrow or carry: the 0 of 30 goes
        // down to 9, which gives 39 and not 29.
        QTest::newRow("units 0 down") << "minuti" << 30.0 << QStringList{"minuti_unit_down_btn"} << "39";
        QTest::newRow("units 9 up") << "minuti" << 19.0 << QStringList{"minuti_unit_up_btn"} << "10";
        QTest::newRow("digits 1, 2, 0") << "minuti" << 0.0
                                        << QStringList{"minuti_cent_up_btn", "minuti_dec_up_btn", "minuti_dec_up_btn"}
                                        << "120";
        // The hundreds wrap from 9 to 0, and the leading zero is not shown: 050 reads "50".
        QTest::newRow("hundreds 9 up") << "minuti" << 950.0 << QStringList{"minuti_cent_up_btn"} << "50";
        QTest::newRow("tens 0 down") << "minuti" << 105.0 << QStringList{"minuti_dec_down_btn"} << "195";
        // Goals stop at 99.
        QTest::newRow("goals 99 up") << "gol" << 99.0 << QStringList{"gol_up_btn"} << "99";
        QTest::newRow("goals 0 down") << "gol" << 0.0 << QStringList{"gol_down_btn"} << "0";
        // Assists have a floor of 0 but no stop at 99: 150 goes on to 151.
        QTest::newRow("assists 150 up") << "assist" << 150.0 << QStringList{"assist_up_btn"} << "151";
        QTest::newRow("assists 0 down") << "assist" << 0.0 << QStringList{"assist_down_btn"} << "0";
        // The cards have low upper limits, two yellow and one red, and a press beyond them changes
        // nothing.
        QTest::newRow("yellow 2 up") << "gialli" << 2.0 << QStringList{"gialli_up_btn"} << "2";
        QTest::newRow("yellow 1 down twice")
            << "gialli" << 1.0 << QStringList{"gialli_down_btn", "gialli_down_btn"} << "0";
        QTest::newRow("red 1 up") << "rossi" << 1.0 << QStringList{"rossi_up_btn"} << "1";
        // A mark of 0 reads "s.v.". The first step up jumps to 1, later ones add a half, and the
        // top is 10. Going down, 1 falls straight to "s.v.", so 0.5 is never shown.
        QTest::newRow("mark s.v. up") << "voto" << 0.0 << QStringList{"voto_up_btn"} << "1";
        QTest::newRow("mark s.v. up, up") << "voto" << 0.0 << QStringList{"voto_up_btn", "voto_up_btn"} << "1.5";
        QTest::newRow("mark 1 down") << "voto" << 1.0 << QStringList{"voto_down_btn"} << sv;
        QTest::newRow("mark s.v. down") << "voto" << 0.0 << QStringList{"voto_down_btn"} << sv;
        QTest::newRow("mark 10 up") << "voto" << 10.0 << QStringList{"voto_up_btn"} << "10";
        QTest::newRow("mark 6.5 down") << "voto" << 6.5 << QStringList{"voto_down_btn"} << "6";
    }
    void popupBounds()
    {
        QFETCH(QString, value);
        QFETCH(double, start);
        QFETCH(QStringList, presses);
        // The popup is tried on a bare widget of the stage's size, with no match or tab behind it.
        QWidget stage;
        stage.resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
        stage.show();
        // Declared after its parent so that it is destroyed first. In the other order the stage
        // would try to delete a child that lives on the stack.
        popup_contatore p(&stage);
        const int n = int(start);
        // Only the counter under test gets the start value, the others get 0. The mark takes the
        // unrounded number, because int would turn 6.5 into 6.
        p.riempi(QStringLiteral("Rossi M."), 7, value == "minuti" ? n : 0, value == "gol" ? n : 0,
                 value == "assist" ? n : 0, value == "gialli" ? n : 0, value == "rossi" ? n : 0,
                 value == "voto" ? start : 0);
        p.apri();
        for (const QString &b : presses)
            click(p.findChild<QPushButton *>(b));
        const QString shown = value == "minuti"   ? p.getMinuti()
                              : value == "gol"    ? p.getGol()
                              : value == "assist" ? p.getAssist()
                              : value == "gialli" ? p.getGialli()
                              : value == "rossi"  ? p.getRossi()
                                                  : p.voto_tf->text();
        QTEST(shown, "expected");
        // The mark as a number must agree with its text, with "s.v." counting as 0.
        if (value == "voto")
            QCOMPARE(p.get_voto(), shown == QStringLiteral("s.v.") ? 0.0 : shown.toDouble());
    }

    // Five minutes read "05" at the opening and "5" once the popup's OK wrote them; cancel changes nothing.
    void okAndCancel()
    {
        Partita p = seed(range(0, 1));
        QList<Convocato> calls = *p.getConvocati();
        calls[1].setMinutiGiocati(5);
        calls[1].setVoto(6.5);
        // getConvocati() is read into a separate list, so the changes count only once they are
        // written. The returned match replaces p, and the tab then opens on the new values.
        p = *DaoPartita::modificaConvocati(p, calls);
        PartitaRisultatoScreen *t = open(p);
        QCOMPARE(row(1)->minuti_tf->text(), QStringLiteral("05"));
        QCOMPARE(row(1)->voto_tf->text(), QStringLiteral("6.5"));
        click(row(1));
        popup_contatore *c = t->popupContatori();
        QCOMPARE(t->selected_index, 1);
        QCOMPARE(c->convocato_tf->text(), QStringLiteral("Gioc02 L."));
        QCOMPARE(c->maglia_tf->text(), QStringLiteral("2"));
        QCOMPARE(c->minuti_unit_tf->text(), QStringLiteral("5"));
        QCOMPARE(c->minuti_dec_tf->text(), QStringLiteral("0"));
        // A goal is added and then cancelled, so the row and the modified flag must both stay as
        // they were.
        click(c->gol_up_btn);
        click(c->annulla_btn);
        QVERIFY(!c->isVisible());
        QVERIFY(!doc().modified);
        QCOMPARE(row(1)->gol_tf->text(), QStringLiteral("0"));
        // Confirms without any change. OK rewrites the row all the same, which turns "05" into "5"
        // and marks the match as modified.
        setCounters(1, {});
        QCOMPARE(row(1)->minuti_tf->text(), QStringLiteral("5"));
        QCOMPARE(row(1)->voto_tf->text(), QStringLiteral("6.5"));
        QVERIFY(doc().modified);
        // The popup opens on what the row now holds, and a fresh mark reads "s.v." on the row.
        setCounters(0, {"gol_up_btn", "gol_up_btn", "voto_up_btn", "voto_down_btn"});
        QCOMPARE(row(0)->gol_tf->text(), QStringLiteral("2"));
        QCOMPARE(row(0)->voto_tf->text(), QStringLiteral("s.v."));
        // The tab's own call-ups already hold the two goals, although nothing has been saved yet.
        QCOMPARE(t->convocati().at(0).getGol(), 2);
    }

    void goals()
    {
        PartitaRisultatoScreen *t = open(seed({}));
        // The score stays at 0 but the press still counts as a change. A test that needs an
        // unmodified match must not touch these buttons.
        click(t->gol_casa_down_btn);
        QCOMPARE(t->gol_casa_tf->text(), QStringLiteral("0"));
        QVERIFY(doc().modified);
        // Goes past 99 on purpose: the match score has no upper stop there, unlike a player's
        // goals in the popup.
        for (int i = 0; i < 120; ++i)
            click(t->gol_ospite_up_btn);
        QCOMPARE(t->gol_ospite_tf->text(), QStringLiteral("120"));
        click(t->gol_ospite_down_btn);
        QCOMPARE(t->gol_ospite_tf->text(), QStringLiteral("119"));
        QCOMPARE(t->gol_casa_tf->text(), QStringLiteral("0"));
    }

    void notesSetTheFlag()
    {
        PartitaRisultatoScreen *t = open(seed({}));
        // Opening the match fills the note fields, and that must not count as typing.
        QVERIFY(!doc().modified);
        t->note_avv_tf->setFocus();
        QTest::keyClicks(t->note_avv_tf, QStringLiteral("x"));
        QVERIFY(doc().modified);
    }

    // --- Saving ---------------------------------------------------------------------------------

    // Also with no slot at all: the score and the notes are written, and the player called up
    // without a slot keeps the counters he had.
    void saveAndReopen_data()
    {
        QTest::addColumn<QList<int>>("posti");
        QTest::newRow("14 rows") << range(0, 13);
        QTest::newRow("no rows") << QList<int>{};
    }
    void saveAndReopen()
    {
        QFETCH(QList<int>, posti);
        Partita p = seed(posti);
        const int unplaced = int(posti.size()); // the call-up without a slot
        QList<Convocato> calls = *p.getConvocati();
        // This player has no row, so his values can't be seen or changed on the tab. A save that
        // built the call-ups from the rows alone would lose them.
        calls[unplaced].setGol(4);
        calls[unplaced].setVoto(8);
        p = *DaoPartita::modificaConvocati(p, calls);

        PartitaRisultatoScreen *t = open(p);
        for (int i = 0; i < 3; ++i)
            click(t->gol_casa_up_btn);
        click(t->gol_ospite_up_btn);
        click(t->gol_ospite_up_btn);
        t->note_tf->setPlainText(QStringLiteral("Bella partita"));
        t->note_avv_tf->setPlainText(QStringLiteral("Pressing alto"));
        // Without slots there are no rows to click, so only the score and the notes are changed.
        if (!posti.isEmpty()) {
            // Two presses on the tens and one on the units make 21 minutes, and two on the mark
            // make 1.5.
            setCounters(0, {"minuti_dec_up_btn", "minuti_dec_up_btn", "minuti_unit_up_btn", "gol_up_btn",
                            "assist_up_btn", "gialli_up_btn", "voto_up_btn", "voto_up_btn"});
            // One press on the hundreds makes 100 minutes. Slot 13 is the last row, so this also
            // reaches the end of the scrolled list.
            setCounters(13, {"minuti_cent_up_btn", "rossi_up_btn", "voto_up_btn"});
        }
        click(t->salva_partita_f5_btn);
        // Comparing the whole list also makes sure that the message appeared only once.
        QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("Partita salvata con successo")});
        QVERIFY(!doc().modified);

        const Partita back = Fixture::stored(p);
        QCOMPARE(back.getGolCasa(), 3u);
        QCOMPARE(back.getGolOspite(), 2u);
        QCOMPARE(back.getNote(), QStringLiteral("Bella partita"));
        QCOMPARE(back.getNoteAvversario(), QStringLiteral("Pressing alto"));
        QCOMPARE(callUp(p, unplaced).getGol(), 4);
        QCOMPARE(callUp(p, unplaced).getVoto(), 8.0);
        if (!posti.isEmpty()) {
            const Convocato a = callUp(p, 0);
            QCOMPARE(a.getMinutiGiocati(), 21);
            QCOMPARE(a.getGol(), 1);
            QCOMPARE(a.getAssist(), 1);
            QCOMPARE(a.getGialli(), 1);
            QCOMPARE(a.getVoto(), 1.5);
            QCOMPARE(callUp(p, 13).getMinutiGiocati(), 100);
            QCOMPARE(callUp(p, 13).getRossi(), 1);
            // Slot and shirt number are not edited on this tab, and the save must carry them over
            // unchanged.
            QCOMPARE(callUp(p, 13).getPos0_21(), 13);
            QCOMPARE(callUp(p, 13).getNumero(), 14);
        }

        // Opens the match again to check the way back from the store to the widgets, which must
        // not set the modified flag.
        t = open(p);
        QCOMPARE(t->gol_casa_tf->text(), QStringLiteral("3"));
        QCOMPARE(t->gol_ospite_tf->text(), QStringLiteral("2"));
        QCOMPARE(t->note_tf->toPlainText(), QStringLiteral("Bella partita"));
        QVERIFY(!doc().modified);
        if (!posti.isEmpty()) {
            QCOMPARE(row(0)->minuti_tf->text(), QStringLiteral("21"));
            QCOMPARE(row(0)->voto_tf->text(), QStringLiteral("1.5"));
            QCOMPARE(row(13)->minuti_tf->text(), QStringLiteral("100"));
            QCOMPARE(row(13)->rossi_tf->text(), QStringLiteral("1"));
        }
    }

    // The report button drops what is not saved: the result page reads the stored values.
    void reportShowsTheSavedValues()
    {
        Partita p = seed(range(0, 1));
        QList<Convocato> calls = *p.getConvocati();
        calls[0].setGol(1);
        p = *DaoPartita::modificaConvocati(p, calls);
        PartitaRisultatoScreen *t = open(p);
        // The row now shows 1 + 2 = 3 goals while the store still has 1, so the figure on the
        // result page tells which of the two it read.
        setCounters(0, {"gol_up_btn", "gol_up_btn"});
        click(t->gol_casa_up_btn);
        click(t->condividi_partita_f5_btn);
        // The click on the report button has changed the screen, so the page is looked up only now
        // and t is not used again.
        auto *page = doc().screen<CondividiRisultatoScreen>();
        QVERIFY(page);
        QCOMPARE(page->golcasa_tf->text(), QStringLiteral("0"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("goal1_tf"))->text(), QStringLiteral("1"));
        QCOMPARE(callUp(p, 0).getGol(), 1);
    }

    void failedWriteKeepsEverything()
    {
        const Partita p = seed(range(0, 2));
        PartitaRisultatoScreen *t = open(p);
        // Changes the score, a counter and a note, so the failure is tested on match data and
        // call-up data together.
        click(t->gol_ospite_up_btn);
        setCounters(2, {"assist_up_btn"});
        t->note_tf->setPlainText(QStringLiteral("Vento"));
        // Breaks the save partway, after some statements may already have gone through.
        App::getConnection().failAfterStatements(2);
        click(t->salva_partita_f5_btn);
        App::getConnection().failAfterStatements(0);
        auto *box = m_fx->popup<Popup_ok>();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(), QStringLiteral("Errore imprevisto durante il salvataggio"));
        m_fx->clearPopups();
        QVERIFY(doc().modified);
        QCOMPARE(t->gol_ospite_tf->text(), QStringLiteral("1"));
        QCOMPARE(row(2)->assist_tf->text(), QStringLiteral("1"));
        QCOMPARE(t->note_tf->toPlainText(), QStringLiteral("Vento"));
        // Neither the score nor the assist may have reached the store, so what had been written
        // before the failure must be undone as well.
        QCOMPARE(Fixture::stored(p).getGolOspite(), 0u);
        QCOMPARE(callUp(p, 2).getAssist(), 0);
        // Repeats the save with the failure cleared and nothing entered again, so the stored
        // values can only come from what the tab kept.
        QCOMPARE(t->salva_partita_f5(), int(EditorTab::Saved));
        QCOMPARE(Fixture::stored(p).getGolOspite(), 1u);
        QCOMPARE(Fixture::stored(p).getNote(), QStringLiteral("Vento"));
        QCOMPARE(callUp(p, 2).getAssist(), 1);
        QVERIFY(!doc().modified);
    }

    // Pictures for a person to look at; only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString dir = qEnvironmentVariable("ORVALDA_GRABS");
        if (dir.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(dir);
        // The first fixture goes before the second is built, so two windows never exist side by
        // side.
        m_fx.reset();
        QList<std::pair<QString, bool>> players = squadra(16);
        players[0].first = QStringLiteral("Abbondanzieri Della Valle Sant'Angelo Di Roccamontepiano E");
        m_fx = std::make_unique<Fixture>(players);
        // Lets waiting events run first, so that the last click is already painted in the picture.
        const auto save = [&](const QString &name) {
            QApplication::processEvents();
            QVERIFY(doc().grab().save(dir + QLatin1Char('/') + name));
        };
        Partita p = seed(range(0, 13));
        p.setGolCasa(3);
        p.setGolOspite(2);
        p.setNote(QStringLiteral("Primo tempo di sofferenza, meglio nella ripresa."));
        p.setNoteAvversario(QStringLiteral("Pressing alto, difesa a tre."));
        p.setSquadraOspite(QStringLiteral("Polisportiva Dilettantistica San Michele Extra"));
        // The setters above change only this copy. The match is stored first and the returned one
        // is used for the call-ups, so both sets of values are there when the tab opens.
        p = *DaoPartita::modificaPartita(p);
        QList<Convocato> calls = *p.getConvocati();
        for (int i = 0; i < 14; ++i) {
            // Slots 0 to 10 get the full 90 minutes, and the bench gets 5, 10 and 15: for i = 12,
            // 5 * 12 - 50 = 10.
            calls[i].setMinutiGiocati(i < 11 ? 90 : 5 * i - 50);
            // Marks run through 5.5, 6, 6.5 and 7 in turn. The bench gets 0, so the picture has
            // rows with "s.v." too.
            calls[i].setVoto(i < 11 ? 5.5 + (i % 4) * 0.5 : 0);
            calls[i].setGol(i % 5 == 0 ? 1 : 0);
            calls[i].setGialli(i == 3 ? 1 : 0);
        }
        p = *DaoPartita::modificaConvocati(p, calls);
        open(p);
        save(QStringLiteral("risultato14.png"));
        click(row(0));
        save(QStringLiteral("risultato_contatori.png"));
        m_fx->clearPopups();
        open(seed((range(0, 10) << 15)));
        // A value far beyond the content, meant to bring the end of the list into view, where the
        // empty rows 11 to 14 and the filled row 15 are.
        doc().screen<PartitaRisultatoScreen>()->Pane_risultato->scrollToY(10000);
        save(QStringLiteral("risultato_vuote.png"));
    }
};

// Defines a main() of its own, so this test has to be built as a separate program from any other
// that uses the macro.
QTEST_MAIN(TestPartitaRisultato)
#include "tst_partitarisultato.moc"
