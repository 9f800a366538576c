/*
 * Drives the match editor's call-ups tab as a user would, by tapping cells and pressing buttons,
 * and then checks both the widgets and the rows in the database. The usual path is to seed a
 * match, open the tab on it, select cells, press a button that moves or marks them, save, and read
 * the match back. The tests share the fixture, which init() rebuilds for each run, so nothing a
 * test stores is meant to reach the next one. Selection is a toggle and holds one kind of cell at
 * a time, so the helpers depend on what earlier taps left selected. The later tests cover the
 * limit on call-ups, a write that fails halfway, and the report page fed by the saved data.
 */
#include "PartiteFixture.h"

#include "screens/EditorFrame.h"
#include "screens/matches/CellaConvNo.h"
#include "screens/matches/CellaConvSi.h"
#include "screens/matches/CondividiConvocatiScreen.h"
#include "screens/matches/PartitaConvocatiScreen.h"
#include "screens/matches/popup_inseriscigiocatore.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/FittingLabel.h"
#include "widgets/ScrollPane.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>

using namespace partite;

namespace {

// The display name of the squad's i-th player (from 1).
QString gioc(int i)
{
    // The number is padded to two digits, so gioc(3) is "Gioc03 L.". Padding makes the order by
    // name equal the order by number, which the layout and report checks count on. The text has to
    // match the names in the fixture's squad, since cells are looked up by it.
    return QStringLiteral("Gioc%1 L.").arg(i, 2, 10, QLatin1Char('0'));
}

// A template because a QList of pointers to a derived cell class does not convert to a QList of
// base pointers. The order of the list is kept, so comparing the result also checks how the cells
// are sorted.
template <typename Cell> QStringList names(const QList<Cell *> &cells)
{
    QStringList out;
    for (const Cell *c : cells)
        out << c->getNome();
    return out;
}

} // namespace

// The match editor's call-ups tab on the real window, driven through its cells and buttons.
class TestPartitaConvocati : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;

    // Reads through m_fx at the moment of the call, so it follows a test that swaps the fixture,
    // but it must not be called between reset() and the new make_unique.
    DocumentClass &doc() { return m_fx->doc(); }
    // Asks the document for the screen at each call instead of keeping a pointer, so the helpers
    // below still work after a test opens the tab a second time.
    PartitaConvocatiScreen *tab() { return doc().screen<PartitaConvocatiScreen>(); }

    // A stored match of n a side; slots and shirts of the squad call-ups as given, then outside
    // players by name and slot.
    Partita seed(int n, const QList<std::pair<int, int>> &squadSlots = {},
                 const QList<std::pair<QString, int>> &outside = {})
    {
        // In a pair the slot comes first and the shirt second. Slot -1 means called up without a
        // slot, 0 or more called up with one, and -2 or less left at home. Squad players beyond
        // the end of the list appear as left at home, so seed(11) starts with nobody called up.
        return m_fx->seedMatch(n, squadSlots, 0, outside);
    }
    PartitaConvocatiScreen *open(const Partita &p) { return m_fx->openTab<PartitaConvocatiScreen>(p, 2); }
    static Partita stored(const Partita &p) { return Fixture::stored(p); }

    // Searches both sides of the divider and returns the first cell with that name, or null.
    // Outside players need their leading "*" here. Crossing the divider gives a player a cell of
    // another class, so look him up again after a move and cast the result to learn which side he
    // is on.
    CellaConv *cell(const QString &nome)
    {
        for (CellaConv *c : tab()->back_convocati->findChildren<CellaConv *>()) {
            if (c->getNome() == nome)
                return c;
        }
        return nullptr;
    }

    void tapCell(const QString &nome)
    {
        // A tap toggles the cell, so a second tap on the same name deselects it. QVERIFY2 returns
        // from this helper only: a missing cell marks the test as failed, while the calling test
        // runs on to its next line.
        CellaConv *c = cell(nome);
        QVERIFY2(c, qPrintable(nome));
        click(c);
    }

    void addOutside(const QString &cognome, const QString &nome)
    {
        // Needs a surname that is not empty, because the popup stays open without one. The flush
        // comes last so that callers can check at once that popup() has become null.
        click(tab()->inserisci_esterno_btn);
        popup_inseriscigiocatore *p = tab()->popup();
        QVERIFY(p);
        QTest::keyClicks(p->cognome_giocatore_tf, cognome);
        QTest::keyClicks(p->nome_giocatore_tf, nome);
        click(p->ok_inserisci_btn);
        Fixture::flush();
    }

    // Calls up the squad's players first to last through the cells and the call-up button.
    void callUp(int first, int last)
    {
        // Expects nothing to be selected beforehand: with called-up players selected, taps on
        // players left at home would be ignored. Pressing the button moves the whole selection
        // across in one go.
        for (int i = first; i <= last; ++i)
            tapCell(gioc(i));
        click(tab()->convoca_btn);
    }

    int storedCalled(const Partita &p)
    {
        // Squad rows are kept for players left at home too, so they are filtered by slot, while
        // rows of outside players count whatever their slot is. The single arg() fills both places
        // marked %1.
        return Fixture::scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM convocati WHERE pos0_21 >= -1 AND "
                                              "id_partita = %1) + (SELECT COUNT(*) FROM convocati_esterni WHERE "
                                              "id_partita = %1)")
                                   .arg(p.getId_Partita()))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once, before the first init(), so the style and both popup hooks are
        // in place before any window is built.
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }
    // Runs before each test and again before each data row, so the rows of a table do not see one
    // another's saved matches.
    void init() { m_fx = std::make_unique<Fixture>(squadra(24)); }
    void cleanup()
    {
        // A failed check leaves a test early, possibly with the simulated database failure still
        // armed. Qt Test calls cleanup() even then, so it is disarmed here, before the fixture is
        // torn down and the next one starts.
        App::getConnection().failAfterStatements(0);
        m_fx.reset();
        Fixture::flush();
    }

    // --- Selection and the side panel ----------------------------------------------------------

    void selectionHoldsOneKindOfCell()
    {
        // Player 1 is called up and players 2 and 3 are at home. The sign of selection tells the
        // kind and its size the count: two at home give -2, one called up gives 1. infoState()
        // follows it, with 1 for nothing selected, 2 for players at home and 3 for called-up ones.
        PartitaConvocatiScreen *t = open(seed(11, {{-1, 0}, {-2, 0}, {-2, 0}}));
        QCOMPARE(t->infoState(), 1);
        tapCell(gioc(2));
        tapCell(gioc(3));
        QCOMPARE(t->selection, -2);
        QCOMPARE(t->infoState(), 2);
        tapCell(gioc(1)); // called up: ignored while players left at home are selected
        QVERIFY(!cell(gioc(1))->isSelected());
        QCOMPARE(t->selection, -2);
        QVERIFY(t->motivo_ST->isVisible());
        QVERIFY(!t->inserisci_esterno_btn->isVisible());
        tapCell(gioc(2));
        tapCell(gioc(3));
        QCOMPARE(t->infoState(), 1);
        tapCell(gioc(1));
        QCOMPARE(t->selection, 1);
        QCOMPARE(t->infoState(), 3);
        QVERIFY(!t->motivo_ST->isVisible() && !t->inserisci_esterno_btn->isVisible());
        tapCell(gioc(2)); // left at home: ignored while called-up players are selected
        QVERIFY(!cell(gioc(2))->isSelected());
        // Selecting and deselecting is not an edit, so the match must not ask to be saved after
        // it.
        QVERIFY(!doc().modified);
    }

    void reasonButtonsMarkTheSelected_data()
    {
        // The button column holds an object name, which the test passes to findChild(), so
        // renaming a button in the screen breaks its row here. The look column is the appearance
        // expected for the reason in code.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("look");
        QTest::newRow("IM") << "motivo_IM" << int(Symbols::MOTIVONC_IM) << 1;
        QTest::newRow("ST") << "motivo_ST" << int(Symbols::MOTIVONC_ST) << 2;
        QTest::newRow("A-") << "motivo_A" << int(Symbols::MOTIVONC_A) << 3;
        QTest::newRow("MD") << "motivo_MD" << int(Symbols::MOTIVONC_MD) << 4;
        QTest::newRow("ND") << "motivo_ND" << int(Symbols::MOTIVONC_ND) << 5;
        QTest::newRow("no reason removes one") << "motivo_X" << int(Symbols::MOTIVONC_X) << 6;
    }
    void reasonButtonsMarkTheSelected()
    {
        QFETCH(QString, button);
        // Players 2, 3 and 4 start from unlike or equal reasons, -5, -2 and -2, and must end up
        // with the same one. Player 5 is not tapped and must keep his -3, which shows that the
        // button touches the selection alone.
        const Partita p = seed(11, {{-1, 0}, {-5, 0}, {-2, 0}, {-2, 0}, {-3, 0}});
        PartitaConvocatiScreen *t = open(p);
        for (int i : {2, 3, 4})
            tapCell(gioc(i));
        click(t->findChild<QPushButton *>(button));
        QFETCH(int, code);
        QFETCH(int, look);
        for (int i : {2, 3, 4}) {
            auto *c = qobject_cast<CellaConvNo *>(cell(gioc(i)));
            QCOMPARE(c->getMotivo(), code);
            QCOMPARE(c->look(), look);
            QCOMPARE(c->getConvocato().getPos0_21(), code);
            QVERIFY(!c->isSelected());
        }
        QCOMPARE(qobject_cast<CellaConvNo *>(cell(gioc(5)))->getMotivo(), int(Symbols::MOTIVONC_IM));
        // Marking also clears the selection, which brings back the first panel state and with it
        // the button for adding an outside player.
        QCOMPARE(t->selection, 0);
        QCOMPARE(t->infoState(), 1);
        QVERIFY(t->inserisci_esterno_btn->isVisible());
        QVERIFY(doc().modified);
        click(t->salva_partita_f2_btn);
        const QList<Convocato> saved = stored(p).getConvocati().value();
        // The stored list counts from 0, so indexes 1 to 3 are players 2 to 4, and index 4 is the
        // untouched player 5.
        for (int i : {1, 2, 3})
            QCOMPARE(saved.at(i).getPos0_21(), code);
        QCOMPARE(saved.at(4).getPos0_21(), int(Symbols::MOTIVONC_IM));
    }

    void buttonsWithNothingSelectedChangeNothing()
    {
        // Names on both sides are noted first, then compared after the two presses, so a player
        // who moved or changed place would show up.
        PartitaConvocatiScreen *t = open(seed(11, {{-1, 0}, {2, 5}}));
        const QStringList si = names(t->convocati_array);
        const QStringList no = names(t->nonconvocati_array);
        click(t->convoca_btn);
        click(t->escludi_btn);
        QCOMPARE(names(t->convocati_array), si);
        QCOMPARE(names(t->nonconvocati_array), no);
        QVERIFY(!doc().modified);
        QCOMPARE(t->infoState(), 1);
    }

    void aMatchWithoutSquadCallUpsTakesOutsidePlayers()
    {
        // The old fixture is destroyed before the new one is built. A plain assignment of
        // make_unique would build the second while the first still existed.
        m_fx.reset();
        m_fx = std::make_unique<Fixture>(QList<std::pair<QString, bool>>{{QStringLiteral("Neri"), false}});
        const Partita p = seed(7);
        PartitaConvocatiScreen *t = open(p);
        QVERIFY(t->convocati_array.isEmpty() && t->nonconvocati_array.isEmpty());
        // With no called-up row above it, the divider sits at the very top of the grid.
        QCOMPARE(t->divisore_convocati_mc->y(), 0);
        addOutside(QStringLiteral("Gialli"), QStringLiteral("Marco"));
        QCOMPARE(names(t->convocati_array), QStringList{QStringLiteral("*Gialli M.")});
        click(t->salva_partita_f2_btn);
        const QList<Convocato> saved = stored(p).getConvocati().value();
        QCOMPARE(saved.size(), 1);
        QVERIFY(saved.at(0).isEsterno());
        QCOMPARE(saved.at(0).getPos0_21(), -1);
    }

    // --- Moving players across ------------------------------------------------------------------

    void excludedPlayerLosesHisSlotAndKeepsHisShirt()
    {
        // Player 3 starts in slot 3 with shirt 8. Excluding him replaces the slot with the code
        // for no reason, and calling him up again gives slot -1, not the old 3, while shirt 8
        // survives both moves and the save.
        const Partita p = seed(11, {{-2, 0}, {-2, 0}, {3, 8}});
        PartitaConvocatiScreen *t = open(p);
        tapCell(gioc(3));
        click(t->escludi_btn);
        auto *no = qobject_cast<CellaConvNo *>(cell(gioc(3)));
        QVERIFY(no);
        QCOMPARE(no->getConvocato().getPos0_21(), int(Symbols::MOTIVONC_X));
        QCOMPARE(no->getConvocato().getNumero(), 8);
        QCOMPARE(no->look(), 6);
        QVERIFY(doc().modified);
        tapCell(gioc(3));
        click(t->convoca_btn);
        auto *si = qobject_cast<CellaConvSi *>(cell(gioc(3)));
        QVERIFY(si);
        QCOMPARE(si->getConvocato().getPos0_21(), -1);
        QCOMPARE(si->getConvocato().getNumero(), 8);
        click(t->salva_partita_f2_btn);
        QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("Partita salvata con successo")});
        QVERIFY(!doc().modified);
        const Convocato saved = stored(p).getConvocati()->at(2);
        QCOMPARE(saved.getPos0_21(), -1);
        QCOMPARE(saved.getNumero(), 8);
    }

    // Both groups sorted by name without the outside players' "*"; the divider right below the
    // last called-up row, the players left at home 4 points below it.
    void gridLayout()
    {
        PartitaConvocatiScreen *t = open(seed(11, {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}},
                                              {{QStringLiteral("Aaa X."), -1}, {QStringLiteral("Gioc03 A."), -1}}));
        // With the "*" counted, both outside players would sort together. Without it "Gioc03 A."
        // falls between gioc(2) and gioc(3), which is "Gioc03 L.".
        QCOMPARE(names(t->convocati_array), (QStringList{QStringLiteral("*Aaa X."), gioc(1), gioc(2),
                                                         QStringLiteral("*Gioc03 A."), gioc(3), gioc(4), gioc(5)}));
        // A row holds four cells: the fourth is still at y 0 and the fifth starts the next row at
        // x 0. Seven called-up players therefore fill two rows, which puts the divider at 2 * h.
        const int h = PartitaConvocatiScreen::CELL_HEIGHT;
        const QWidget *fourth = t->convocati_array.at(3);
        const QWidget *fifth = t->convocati_array.at(4);
        QCOMPARE(fifth->pos(), QPoint(0, h));
        QCOMPARE(fourth->y(), 0);
        QVERIFY(fourth->x() > 0);
        QCOMPARE(t->divisore_convocati_mc->geometry().top(), 2 * h);
        // QRect::bottom() is the last pixel row inside the rectangle, so 1 is added to reach the
        // first one below the divider before the gap is counted.
        QCOMPARE(t->nonconvocati_array.first()->y(),
                 t->divisore_convocati_mc->geometry().bottom() + 1 + PartitaConvocatiScreen::GAP_DIVISORE);
        QCOMPARE(t->nonconvocati_array.first()->getNome(), gioc(6));
    }

    // Forty squad players and outside ones: the grid scrolls down to the last cell.
    void theGridScrolls()
    {
        m_fx.reset();
        m_fx = std::make_unique<Fixture>(squadra(40));
        PartitaConvocatiScreen *t = open(seed(11, {}, {{QStringLiteral("Zeta A."), -2}}));
        // Nobody is called up, so the forty squad players and the outside one are all below the
        // divider. "Zeta A." sorts last, and is the cell that must be wholly visible at the end of
        // the scroll.
        QCOMPARE(t->nonconvocati_array.size(), 41);
        ScrollPane *pane = t->pane();
        QVERIFY(pane->verticalScrollBar()->maximum() > 0);
        pane->scrollToY(pane->verticalScrollBar()->maximum());
        const QWidget *last = t->nonconvocati_array.last();
        const QRect inView(last->mapTo(pane->viewport(), QPoint(0, 0)), last->size());
        QVERIFY2(pane->viewport()->rect().contains(inView), qPrintable(last->objectName()));
    }

    // --- Outside players ------------------------------------------------------------------------

    void outsidePlayerNames_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("shown");
        // The surname keeps a capital on its first letter alone, even with two words, so "DE
        // ROSSI" becomes "De rossi". The first name shrinks to its initial with a dot, but a name
        // of one letter gets no dot, and an empty one adds nothing.
        QTest::newRow("capitals, a name") << "ROSSI"
                                          << "mario"
                                          << "*Rossi M.";
        QTest::newRow("two words, one letter") << "DE ROSSI"
                                               << "a"
                                               << "*De rossi A";
        QTest::newRow("no name") << "bianchi"
                                 << ""
                                 << "*Bianchi";
    }
    void outsidePlayerNames()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        const Partita p = seed(11);
        PartitaConvocatiScreen *t = open(p);
        addOutside(cognome, nome);
        QVERIFY(!t->popup());
        QFETCH(QString, shown);
        QCOMPARE(names(t->convocati_array), QStringList{shown});
        const Convocato &c = t->convocati_array.first()->getConvocato();
        QVERIFY(c.isEsterno());
        // Until the save he has no id of his own, so -1 stands in its place. He joins the
        // called-up side at once, with no slot and shirt 0.
        QCOMPARE(c.getId_Giocatore(), -1);
        QCOMPARE(c.getNumero(), 0);
        QCOMPARE(c.getPos0_21(), -1);
        QVERIFY(doc().modified);
    }

    // Sixty letters of surname, on either side of the divider, show whole in their cell.
    void longNamesShowWhole()
    {
        const QString lungo = QStringLiteral("Bartolomeo Alessandrini Montecatini Di Sopra E Di Sotto Verd");
        QCOMPARE(lungo.size(), 60);
        PartitaConvocatiScreen *t = open(seed(11, {}, {{lungo + QStringLiteral(" G."), -2}}));
        addOutside(lungo, QStringLiteral("Gianluca"));
        for (CellaConv *c : t->back_convocati->findChildren<CellaConv *>()) {
            // Matches on the first word because the popup changes the capitals of the later ones.
            // This finds both the seeded player at home and the one just added above the divider.
            if (c->getNome().contains(QStringLiteral("Bartolomeo")))
                QVERIFY2(c->nome_tf->showsWhole(), qPrintable(c->getNome()));
        }
    }

    void emptySurnameKeepsThePopup()
    {
        PartitaConvocatiScreen *t = open(seed(11));
        click(t->inserisci_esterno_btn);
        // A first name alone is not enough: confirming leaves the popup open, adds no cell and
        // does not mark the match as modified. Cancelling then closes it with the same lack of
        // effect.
        QTest::keyClicks(t->popup()->nome_giocatore_tf, QStringLiteral("Mario"));
        click(t->popup()->ok_inserisci_btn);
        QVERIFY(t->popup() && t->popup()->isVisible());
        QVERIFY(t->convocati_array.isEmpty());
        QVERIFY(!doc().modified);
        click(t->popup()->annulla_inserisci_btn);
        Fixture::flush();
        QVERIFY(!t->popup());
        QVERIFY(t->convocati_array.isEmpty());
    }

    // Saved once, he is stored once, also when the tab is saved again; the cell holds his new id.
    void outsidePlayerIsStoredOnce()
    {
        const Partita p = seed(11);
        PartitaConvocatiScreen *t = open(p);
        addOutside(QStringLiteral("Gialli"), QStringLiteral("Marco"));
        click(t->salva_partita_f2_btn);
        const QString id = Fixture::scalar(QStringLiteral("SELECT id_convocato FROM convocati_esterni"));
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT cognomenome FROM convocati_esterni")),
                 QStringLiteral("Gialli M."));
        QCOMPARE(qobject_cast<CellaConvSi *>(cell(QStringLiteral("*Gialli M.")))->getConvocato().getId_Giocatore(),
                 id.toInt());
        // Gives the second save a real change to write. The outside player's cell must by then
        // carry the id from the first save, or he would be taken for a new player and inserted
        // again.
        callUp(1, 1);
        click(t->salva_partita_f2_btn);
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM convocati_esterni")), QStringLiteral("1"));
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT id_convocato FROM convocati_esterni")), id);
    }

    void excludedOutsidePlayerIsDeletedWithHisAssignments()
    {
        const Partita p = seed(11, {{0, 4}}, {{QStringLiteral("Gialli M."), 1}});
        const int esterno = p.getConvocatiEsterni().first()->getId_Giocatore();
        const int bianchi = p.getConvocati()->first().getId_Giocatore();
        // Assignments list players as text joined by "#@", and an outside player's id carries a
        // final E. With ids 7 and 3 the second assignment would hold "7#@3E".
        const QString e = QString::number(esterno) + QLatin1Char('E');
        DaoPartita::modificaConsegne(p.getId_Partita(),
                                     {Consegna(-1, p.getId_Partita(), QStringLiteral("Capitano"), e, Symbols::CONS_CAP),
                                      Consegna(-1, p.getId_Partita(), QStringLiteral("Pressing"),
                                               QString::number(bianchi) + "#@" + e, Symbols::CONS_OFF)});
        PartitaConvocatiScreen *t = open(p);
        tapCell(QStringLiteral("*Gialli M."));
        click(t->escludi_btn);
        // Unlike a squad player, an excluded outside player does not move below the divider: his
        // cell disappears.
        QVERIFY(!cell(QStringLiteral("*Gialli M.")));
        QCOMPARE(names(t->convocati_array), QStringList{gioc(1)});
        QVERIFY(doc().modified);
        // Nothing is deleted before the save.
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM convocati_esterni")), QStringLiteral("1"));
        click(t->salva_partita_f2_btn);
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM convocati_esterni")), QStringLiteral("0"));
        const QList<Consegna> left = DaoPartita::getConsegnePartita(p.getId_Partita());
        // Saving removes him from the assignments as well. "Capitano" had nobody else and is
        // deleted, while "Pressing" stays with the squad player's id and no separator left over.
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().getNome(), QStringLiteral("Pressing"));
        QCOMPARE(left.first().getGiocatori(), QString::number(bianchi));
    }

    // --- The limit and the save -----------------------------------------------------------------

    void limitOfCallUps_data()
    {
        QTest::addColumn<int>("aSide");
        QTest::addColumn<int>("squadCalled");
        QTest::addColumn<int>("outside");
        QTest::addColumn<int>("limit"); // 0: saved
        // The limit is 14 for 5 and 7 a side, 18 for 9 and 22 for 11, with outside players
        // included. Each refused row is exactly one over, such as 13 + 2 = 15 against 14, which
        // the last step of the test depends on.
        QTest::newRow("7 a side, 14 with two outside") << 7 << 12 << 2 << 0;
        QTest::newRow("7 a side, 15 with two outside") << 7 << 13 << 2 << 14;
        QTest::newRow("5 a side, 14") << 5 << 14 << 0 << 0;
        QTest::newRow("5 a side, 15") << 5 << 15 << 0 << 14;
        QTest::newRow("9 a side, 19") << 9 << 19 << 0 << 18;
        QTest::newRow("11 a side, 22") << 11 << 22 << 0 << 0;
        QTest::newRow("11 a side, 23") << 11 << 22 << 1 << 22;
    }
    void limitOfCallUps()
    {
        QFETCH(int, aSide);
        QFETCH(int, squadCalled);
        QFETCH(int, outside);
        QFETCH(int, limit);
        const Partita p = seed(aSide);
        PartitaConvocatiScreen *t = open(p);
        callUp(1, squadCalled);
        for (int i = 0; i < outside; ++i)
            addOutside(QStringLiteral("Esterno%1").arg(i), QStringLiteral("Ugo"));
        // The limit is applied when saving, not when calling up, so the tab does accept the extra
        // player until then.
        QCOMPARE(t->convocati_array.size(), squadCalled + outside);
        click(t->salva_partita_f2_btn);
        if (limit == 0) {
            QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("Partita salvata con successo")});
            QCOMPARE(storedCalled(p), squadCalled + outside);
            return;
        }
        auto *box = m_fx->popup<Popup_ok>();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(), QStringLiteral("Non puoi convocare più di %1 giocatori").arg(limit));
        QVERIFY(m_fx->timedMessages().isEmpty());
        // A refused save writes nothing at all, not even the players within the limit, and leaves
        // the cells and the modified mark alone so that the coach can correct the list.
        QCOMPARE(storedCalled(p), 0);
        QVERIFY(doc().modified);
        QCOMPARE(t->convocati_array.size(), squadCalled + outside);
        // The coach excludes one and saves again.
        m_fx->clearPopups();
        tapCell(gioc(1));
        click(t->escludi_btn);
        click(t->salva_partita_f2_btn);
        // One player fewer brings the total to the limit itself, which is allowed.
        QCOMPARE(storedCalled(p), limit);
    }

    void failedWriteKeepsTheCells()
    {
        const Partita p = seed(11, {{-2, 0}, {-3, 0}});
        PartitaConvocatiScreen *t = open(p);
        callUp(1, 1);
        addOutside(QStringLiteral("Gialli"), QStringLiteral("Marco"));
        const QStringList si = names(t->convocati_array);
        App::getConnection().failAfterStatements(2);
        // The slot is called directly, not through its button, because the test needs the returned
        // result.
        QCOMPARE(t->salva_partita_f2(), int(EditorTab::Failed));
        // Disarmed before storedCalled() queries the database again.
        App::getConnection().failAfterStatements(0);
        QCOMPARE(names(t->convocati_array), si);
        QVERIFY(doc().modified);
        // The match started with nobody called up, so 0 here means that the statements which ran
        // before the failure left nothing behind. The match held by the editor must not have
        // gained the outside player either, or memory and database would disagree.
        QCOMPARE(storedCalled(p), 0);
        QCOMPARE(doc().cur_par->getConvocatiEsterni().size(), 0);
        // The same cells save once the database answers again.
        QCOMPARE(t->salva_partita_f2(), int(EditorTab::Saved));
        // Player 1 and the outside player, both saved from the cells that outlived the failure.
        QCOMPARE(storedCalled(p), 2);
    }

    // What the coach finds after saving: the tab opened again, and the call-ups report page.
    void savedCallUpsComeBackAndReachTheReport()
    {
        const Partita p = seed(7);
        PartitaConvocatiScreen *t = open(p);
        callUp(1, 3);
        for (int i : {5, 6})
            tapCell(gioc(i));
        click(t->motivo_MD);
        addOutside(QStringLiteral("Gialli"), QStringLiteral("Marco"));
        click(t->salva_partita_f2_btn);
        m_fx->clearPopups();

        // The new pointer replaces the old one, so the checks below read cells built from the
        // stored match and not those left from the editing.
        t = open(p);
        QCOMPARE(names(t->convocati_array), (QStringList{QStringLiteral("*Gialli M."), gioc(1), gioc(2), gioc(3)}));
        QCOMPARE(qobject_cast<CellaConvNo *>(cell(gioc(5)))->getMotivo(), int(Symbols::MOTIVONC_MD));
        // Player 4 was never tapped and comes back with the look of a player left out without a
        // reason.
        QCOMPARE(qobject_cast<CellaConvNo *>(cell(gioc(4)))->look(), 6);

        click(t->partita_condividi_f2_btn);
        auto *page = doc().screen<CondividiConvocatiScreen>();
        QVERIFY(page);
        QStringList shown;
        for (int i = 0; i < 5; ++i)
            shown << page->findChild<QLabel *>(QStringLiteral("gioctf_%1").arg(i))->text();
        // The report puts squad players first and outside ones after them, without the "*",
        // whereas the tab sorts both together. The fifth label is read to check that it is empty
        // after four names.
        QCOMPARE(shown, (QStringList{gioc(1), gioc(2), gioc(3), QStringLiteral("Gialli M."), QString()}));
    }

    // Pictures of the tab in its three panel states and of the popup, for a person to look at; only
    // when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString dir = qEnvironmentVariable("ORVALDA_GRABS");
        if (dir.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(dir);
        m_fx.reset();
        QList<std::pair<QString, bool>> players = squadra(40);
        // Index 7 is the eighth player, who is seeded as called up, so the long name appears above
        // the divider. gioc(8) no longer finds him.
        players[7].first = QStringLiteral("Abbondanzieri Della Valle Sant'Angelo Di Roccamontepiano E");
        m_fx = std::make_unique<Fixture>(players);
        const Partita p = seed(7, {{-1, 0}, {-1, 0}, {-3, 0}, {-4, 0}, {-5, 0}, {-6, 0}, {-7, 0}, {-1, 0}});
        PartitaConvocatiScreen *t = open(p);
        addOutside(QStringLiteral("Bartolomeo Alessandrini Montecatini Di Sopra E Di Sotto Verd"),
                   QStringLiteral("Gianluca"));
        const auto save = [&](const QString &name) {
            // Pending events are handled first so that the picture shows the effect of the last
            // click.
            QApplication::processEvents();
            QVERIFY(doc().grab().save(dir + QLatin1Char('/') + name));
        };
        save(QStringLiteral("convocati_stato1.png"));
        tapCell(gioc(11));
        tapCell(gioc(12));
        save(QStringLiteral("convocati_stato2.png"));
        // Tapping both again empties the selection. Without this the tap on called-up player 1
        // would be ignored and the third panel state would not appear.
        tapCell(gioc(11));
        tapCell(gioc(12));
        tapCell(gioc(1));
        save(QStringLiteral("convocati_stato3.png"));
        tapCell(gioc(1));
        t->pane()->scrollToY(10000);
        save(QStringLiteral("convocati_fondo.png"));
        click(t->inserisci_esterno_btn);
        QTest::keyClicks(t->popup()->cognome_giocatore_tf,
                         QStringLiteral("Bartolomeo Alessandrini Montecatini Di Sopra E Di Sotto Verd"));
        QTest::keyClicks(t->popup()->nome_giocatore_tf, QStringLiteral("Gianluca"));
        save(QStringLiteral("convocati_popup.png"));
        click(t->popup()->ok_inserisci_btn);
        click(t->salva_partita_f2_btn);
        m_fx->clearPopups();
        click(t->partita_condividi_f2_btn);
        save(QStringLiteral("convocati_report.png"));
    }
};

// Creates the QApplication that initTestCase() styles and runs the private slots as tests. The
// .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPartitaConvocati)
#include "tst_partitaconvocati.moc"
