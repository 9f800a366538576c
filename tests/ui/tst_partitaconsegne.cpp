/*
 * Clicks and types through the assignments tab of the match editor, then checks the widgets on
 * screen and the entries read back through DaoPartita. init() gives each test a new fixture and
 * one seeded match. A test then usually puts assignments in the database with store(), shows the
 * tab with open() and works through the click helpers. The tab is filled from the database when it
 * is opened, so store() has to run before open(), and edits reach the database only through a
 * save. Opening or copying can replace the screen, which is why tests take their tab pointer again
 * afterwards.
 */
#include "PartiteFixture.h"

#include "Symbols.h"
#include "screens/matches/ConsegnaGUI.h"
#include "screens/matches/GiocatoreConsegna.h"
#include "screens/matches/HeaderConsegne.h"
#include "screens/matches/PartitaConsegneScreen.h"
#include "screens/matches/elenco_consegne_289.h"
#include "screens/matches/popup_consegne.h"
#include "screens/matches/popup_elenco_consegna.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ScrollPane.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>

#include <tuple>

using namespace partite;

// The match editor's assignments tab on the real window: the column, the pickers, the name popup,
// the copy from another match and the save.
class TestPartitaConsegne : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;
    // Seeded anew by init() for each test. The ids used in the tests are read from its call-up
    // list, so nothing depends on fixed database numbers.
    Partita m_match;
    QString m_outside; // the outside starter's id in stored form

    DocumentClass &doc() { return m_fx->doc(); }
    // Looked up at each call, so the helpers built on it follow the screen currently in the
    // document, even after a reopening.
    PartitaConsegneScreen *tab() { return doc().screen<PartitaConsegneScreen>(); }
    // Position 4 is the assignments tab; the tests compare the same number with currentPosition().
    PartitaConsegneScreen *open() { return m_fx->openTab<PartitaConsegneScreen>(m_match, 4); }

    // The squad id of the i-th squad player (from 1), in stored form.
    QString squadId(int i) const { return QString::number(m_match.getConvocati()->at(i - 1).getId_Giocatore()); }

    // Each tuple is name, player ids, type. The ids are one string joined with "#@", outside
    // players carrying a final E, and an empty string means no players. The list replaces what the
    // match had before: storing one block and then twelve leaves twelve.
    void store(const QList<std::tuple<QString, QString, int>> &entries, const Partita &p)
    {
        QList<Consegna> list;
        for (const auto &[nome, ids, tipo] : entries)
            list << Consegna(-1, p.getId_Partita(), nome, ids, unsigned(tipo));
        // QVERIFY in a helper returns from the helper alone. The failure is recorded, but the
        // calling test goes on, so later failures in the same test may just be consequences of
        // this one.
        QVERIFY(DaoPartita::modificaConsegne(p.getId_Partita(), list));
    }
    void store(const QList<std::tuple<QString, QString, int>> &entries) { store(entries, m_match); }

    // Reads the database and not the tab, so it tells a real save from a change that is still only
    // on screen.
    QList<Consegna> stored() { return DaoPartita::getConsegnePartita(m_match.getId_Partita()); }

    // Names in column order, offensive blocks first and defensive ones after them, which lets one
    // comparison check both order and content.
    QStringList blockNames()
    {
        QStringList out;
        for (ConsegnaGUI *b : tab()->elenco_consegne_mc->blocchi())
            out << b->nome();
        return out;
    }

    // The index counts blocks of both kinds from the top and must be in range. The block is
    // fetched again at each call, so block(0) after a reopening is the new one.
    ConsegnaGUI *block(int i) { return tab()->elenco_consegne_mc->blocchi().at(i); }

    void show(QWidget *w) { tab()->Pane_consegne->ensureWidgetVisible(w, 0, 0); }

    // Clicking the name field of a row asks for the block's picker. With nobody to offer, a
    // message box comes instead, so callers check which of the two appeared.
    void tapRow(ConsegnaGUI *b, int row)
    {
        show(b->righe().at(row));
        click(b->righe().at(row)->nomeGiocTf);
    }

    // Taps the picker's entry of that id.
    static void pick(popup_consegne *p, const QString &id)
    {
        QVERIFY(p->isVisible());
        // ids() runs parallel to the list entries, so the position of an id is also its row. A
        // player who is not offered gives -1, and the failure then prints the id.
        const int at = int(p->ids().indexOf(id));
        QVERIFY2(at >= 0, qPrintable(id));
        QListWidget *l = p->elenco_tl;
        // Scrolling has to come first: visualItemRect() answers in viewport coordinates, and for
        // an entry scrolled out of sight its centre would lie outside the area that takes the
        // click.
        l->scrollToItem(l->item(at));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(at)).center());
    }

    // The button adds the block at once and opens the name popup on it; OK then gives it the typed
    // name. The field is cleared first so that text already in it does not mix with the new name.
    void nameNewBlock(QPushButton *button, const QString &name)
    {
        click(button);
        popup_elenco_consegna *n = tab()->popupNome();
        QVERIFY(n->isVisible());
        n->nome_consegna_tf->clear();
        QTest::keyClicks(n->nome_consegna_tf, name);
        click(n->ok_inserisci_btn);
    }

    // Requires an open message box. It is fetched again at each call because every message may
    // have its own box.
    void answerOk()
    {
        auto *box = m_fx->popup<Popup_ok>();
        QVERIFY(box);
        click(box->ok_btn());
        Fixture::flush();
    }

    // Gives an empty string when no box is open, so a comparison with the expected message fails
    // cleanly instead of following a null pointer.
    QString boxText()
    {
        auto *box = m_fx->popup<Popup_ok>();
        return box ? box->messaggio()->text() : QString();
    }

private slots:
    // Qt Test runs this once, before the first init(), so the style and the popups are set up
    // before a fixture builds its window.
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }
    // Ten squad starters (Gioc01..Gioc10 in slots 0-9), an outside starter in slot 10, Gioc11 on the bench.
    void init()
    {
        m_fx = std::make_unique<Fixture>(squadra(14));
        QList<std::pair<int, int>> placed;
        for (int i = 0; i < 10; ++i)
            placed.append({i, i + 1});
        placed.append({11, 12});
        m_match = m_fx->seedMatch(11, placed, 12, {{QStringLiteral("Esterno Uno"), 10}});
        // The outside player's number is known only after seeding, so it is looked up here. Number
        // 1 becomes "1E", the form in which assignments hold it.
        for (const Convocato &c : *m_match.getConvocati()) {
            if (c.isEsterno())
                m_outside = QString::number(c.getId_Giocatore()) + QLatin1Char('E');
        }
        QVERIFY(!m_outside.isEmpty());
    }
    void cleanup()
    {
        // A test that stops at a failed check may leave the simulated database failure armed. Zero
        // switches it off before the fixture is torn down.
        App::getConnection().failAfterStatements(0);
        m_fx.reset();
        Fixture::flush();
    }

    // With the flag set, the setter adds E unless it is already there: "7" becomes "7E", and "7E"
    // stays "7E" rather than turning into "7EE". Without the flag the id is kept as given. The
    // column is built alone here, with no tab or match.
    void idsTakeTheOutsideMarkOnce()
    {
        elenco_consegne_289 column(600);
        column.set_id_capitano(QStringLiteral("7"), true);
        QCOMPARE(column.get_id_capitano(), QStringLiteral("7E"));
        column.set_id_vicecapitano(QStringLiteral("7E"), true);
        QCOMPARE(column.get_id_vicecapitano(), QStringLiteral("7E"));
        column.set_id_vicecapitano(QStringLiteral("7"));
        QCOMPARE(column.get_id_vicecapitano(), QStringLiteral("7"));
    }

    // The outside starter and the squad starter of the same number stay two players everywhere.
    void builtColumnKeepsOutsideAndSquadApart()
    {
        // Dropping the last character removes the marker, so "1E" gives "1": the same number, but
        // another player.
        const QString twin = m_outside.chopped(1);
        // A fresh database numbers both from 1: squad starter 1 and outside call-up 1.
        QCOMPARE(squadId(1), twin);
        store({{QStringLiteral("Capitano"), m_outside, Symbols::CONS_CAP},
               {QStringLiteral("Vice capitano"), twin, Symbols::CONS_VICECAP},
               {QStringLiteral("Zona"), twin, Symbols::CONS_OFF}});
        PartitaConsegneScreen *t = open();
        QCOMPARE(t->elenco_consegne_mc->get_id_capitano(), m_outside);
        QCOMPARE(t->elenco_consegne_mc->get_id_vicecapitano(), twin);
        QCOMPARE(t->elenco_consegne_mc->capitano_tf->text(), QStringLiteral("Esterno Uno"));
        QCOMPARE(t->elenco_consegne_mc->vicecapitano_tf->text(), t->get_nome_from_id(twin));
        QVERIFY(!t->popupCapitano()->contiene(m_outside));
        QVERIFY(!t->popupCapitano()->contiene(twin));
        // Eleven starters, ten from the squad and one outside, minus the captain and the
        // vice-captain leave 9.
        QCOMPARE(t->popupCapitano()->count(), 9);
        ConsegnaGUI *b = block(0);
        QVERIFY(b->picker()->contiene(m_outside));
        QVERIFY(!b->picker()->contiene(twin));
        // A block's picker leaves out only the players of that block: 11 starters minus the twin
        // make 10. Being captain does not take the outside player off this list.
        QCOMPARE(b->picker()->count(), 10);
        // The bench player is offered nowhere.
        QVERIFY(!b->picker()->contiene(squadId(11)));
        // Filling the widgets from stored entries must not count as an edit, or merely opening the
        // tab would mark the match as changed.
        QVERIFY(!doc().modified);
    }

    void pickersAreSortedAndGiveBack()
    {
        // A block stored without players still gets one blank row, which is the row tapped below.
        store({{QStringLiteral("Zona"), QString(), Symbols::CONS_OFF}});
        PartitaConsegneScreen *t = open();
        ConsegnaGUI *b = block(0);
        QStringList labels;
        for (int i = 0; i < b->picker()->elenco_tl->count(); ++i)
            labels << b->picker()->elenco_tl->item(i)->text();
        QStringList sorted = labels;
        // QString's own comparison goes by character code, not by language rules, so the picker is
        // expected to use that same order.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(labels, sorted);
        QCOMPARE(labels.first(), QStringLiteral("Esterno Uno"));
        tapRow(b, 0);
        QCOMPARE(b->picker()->nome_consegna_tf->text(), QStringLiteral("Zona"));
        pick(b->picker(), squadId(3));
        QVERIFY(!b->picker()->isVisible());
        QCOMPARE(b->righe().at(0)->nome(), QStringLiteral("Gioc03 L."));
        QVERIFY(!b->picker()->contiene(squadId(3)));
        QVERIFY(doc().modified);
        // The row already holds player 3. Picking another replaces him, and he must return to the
        // list, otherwise he could not be chosen again in this block.
        tapRow(b, 0);
        pick(b->picker(), m_outside);
        QCOMPARE(b->righe().at(0)->get_id_gioc(), m_outside);
        QVERIFY(b->picker()->contiene(squadId(3)));
        QCOMPARE(b->get_giocatori_assegnati_str(), m_outside);
        // The captain and the vice-captain are two different starters.
        click(t->elenco_consegne_mc->capitano_tf);
        QCOMPARE(t->popupCapitano()->nome_consegna_tf->text(), QStringLiteral("Capitano"));
        pick(t->popupCapitano(), squadId(3));
        QVERIFY(t->elenco_consegne_mc->canc_capitano_btn->isVisible());
        // Captain and vice-captain share one picker, and its title shows which role is being
        // filled. That sharing is also why the captain just chosen is missing from the list here.
        click(t->elenco_consegne_mc->vicecapitano_tf);
        QCOMPARE(t->popupCapitano()->nome_consegna_tf->text(), QStringLiteral("Vice Capitano"));
        QVERIFY(!t->popupCapitano()->contiene(squadId(3)));
        pick(t->popupCapitano(), squadId(4));
        // Clearing the role empties the id, hides the clear button and puts player 3 back in the
        // shared picker.
        click(t->elenco_consegne_mc->canc_capitano_btn);
        QVERIFY(t->elenco_consegne_mc->get_id_capitano().isEmpty());
        QVERIFY(t->popupCapitano()->contiene(squadId(3)));
        QVERIFY(!t->elenco_consegne_mc->canc_capitano_btn->isVisible());
    }

    void emptyPickersSaySo()
    {
        // A match seeded without placed players has no starters. It is not m_match, so the tab is
        // opened directly instead of through open().
        const Partita empty = m_fx->seedMatch(11);
        PartitaConsegneScreen *t = m_fx->openTab<PartitaConsegneScreen>(empty, 4);
        click(t->elenco_consegne_mc->capitano_tf);
        QCOMPARE(boxText(), QStringLiteral("Non ci sono convocati titolari disponibili"));
        answerOk();
        QVERIFY(!t->popupCapitano()->isVisible());
        // A block can be created even with nobody to assign; it is the tap on its row that brings
        // the message.
        nameNewBlock(t->new_consegna_off_btn, QStringLiteral("Zona"));
        tapRow(block(0), 0);
        QCOMPARE(boxText(), QStringLiteral("Non ci sono convocati"));
        QVERIFY(!block(0)->picker()->isVisible());
    }

    // No captain gives no entry; a block without players is saved with empty text and comes back
    // with one empty row; blocks come back by name.
    void saveAndEnterAgain()
    {
        PartitaConsegneScreen *t = open();
        QCOMPARE(t->elenco_consegne_mc->get_consegne(m_match.getId_Partita()).size(), 0);
        nameNewBlock(t->new_consegna_off_btn, QStringLiteral("Zona"));
        nameNewBlock(t->new_consegna_off_btn, QStringLiteral("tiro IN porta"));
        nameNewBlock(t->new_consegna_dif_btn, QStringLiteral("  ANGOLI corti "));
        // Names are tidied on OK: outer spaces go, the first letter is made upper case and the
        // rest lower case. Until the tab is opened again, blocks of a side stay in the order they
        // were added.
        QCOMPARE(blockNames(), (QStringList{"Zona", "Tiro in porta", "Angoli corti"}));
        tapRow(block(0), 0);
        pick(block(0)->picker(), squadId(2));
        click(t->salva_partita_f4_btn);
        QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("Partita salvata con successo")});
        QVERIFY(!doc().modified);
        const QList<Consegna> back = stored();
        QCOMPARE(back.size(), 3);
        for (const Consegna &c : back)
            QVERIFY(c.getTipo() != unsigned(Symbols::CONS_CAP) && c.getTipo() != unsigned(Symbols::CONS_VICECAP));
        t = open();
        // Sorting by name works within each side. "Tiro in porta" now precedes "Zona", while
        // "Angoli corti" stays last because it is defensive.
        QCOMPARE(blockNames(), (QStringList{"Tiro in porta", "Zona", "Angoli corti"}));
        QCOMPARE(block(0)->righe().size(), 1);
        QCOMPARE(block(0)->righe().at(0)->nome(), QString());
        QCOMPARE(block(1)->righe().at(0)->nome(), QStringLiteral("Gioc02 L."));
        QVERIFY(!block(2)->isOffensiva());
        QCOMPARE(t->count_cons_off, 2);
        QCOMPARE(t->count_cons_dif, 1);
        // The new offensive block sits above the defensive header, in the order of the column.
        const QList<QWidget *> &e = t->elenco_consegne_mc->elementi();
        // Index 0 is the element above the first block, 1 and 2 are the two offensive blocks, so
        // the defensive header comes at 3.
        QCOMPARE(e.indexOf(t->elenco_consegne_mc->header_consegne_difensive), 3);
        for (int i = 1; i < e.size(); ++i)
            QCOMPARE(e.at(i)->y(), e.at(i - 1)->geometry().bottom() + 1 + elenco_consegne_289::GAP);
    }

    void namePopup()
    {
        store({{QStringLiteral("Zona"), QString(), Symbols::CONS_DIF}});
        PartitaConsegneScreen *t = open();
        click(block(0)->nome_consegna);
        popup_elenco_consegna *n = t->popupNome();
        // Page 2 is the one with the defensive suggestions; the page follows the kind of block
        // being renamed.
        QCOMPARE(n->pagina(), 2);
        QCOMPARE(n->nome_consegna_tf->text(), QStringLiteral("Zona"));
        QVERIFY(n->difensive.first()->isVisible() && !n->offensive.first()->isVisible());
        n->nome_consegna_tf->clear();
        click(n->ok_inserisci_btn);
        QVERIFY(n->isVisible()); // an empty name does nothing
        // A suggestion only fills the text field. The block keeps its name until OK, which is what
        // makes the cancel below harmless.
        click(n->difensive.at(2));
        QCOMPARE(n->nome_consegna_tf->text(), popup_elenco_consegna::DIFENSIVE.at(2));
        click(n->annulla_inserisci_btn);
        QCOMPARE(blockNames(), QStringList{QStringLiteral("Zona")}); // cancel on a kept block changes nothing
        QVERIFY(!doc().modified);
        click(block(0)->nome_consegna);
        click(n->difensive.at(2));
        click(n->ok_inserisci_btn);
        QCOMPARE(block(0)->nome(), popup_elenco_consegna::DIFENSIVE.at(2));
        // The picker shows the block's name as its title, so a rename has to reach it as well.
        QCOMPARE(block(0)->picker()->nome_consegna_tf->text(), popup_elenco_consegna::DIFENSIVE.at(2));
        QVERIFY(doc().modified);
    }

    // A new block whose name is cancelled leaves nothing; the thirteenth is refused until one goes.
    void newBlocks_data()
    {
        QTest::addColumn<bool>("offensiva");
        QTest::newRow("offensive") << true;
        QTest::newRow("defensive") << false;
    }
    void newBlocks()
    {
        QFETCH(bool, offensiva);
        const int tipo = offensiva ? Symbols::CONS_OFF : Symbols::CONS_DIF;
        QList<std::tuple<QString, QString, int>> twelve;
        for (int i = 0; i < 12; ++i)
            twelve.append({QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), QString(), tipo});
        store({{QStringLiteral("Zona"), QString(), tipo}});
        PartitaConsegneScreen *t = open();
        QPushButton *add = offensiva ? t->new_consegna_off_btn : t->new_consegna_dif_btn;
        // Taken before the new block, to show later that cancelling also gives back the space it
        // took.
        const int height = t->elenco_consegne_mc->height();
        click(add);
        QCOMPARE(blockNames().size(), 2);
        // This flag tells the popup's cancel that the block was just created and must be removed.
        // For a block that already had a name, cancel leaves it in place.
        QVERIFY(t->consegna_appena_create);
        click(t->popupNome()->annulla_inserisci_btn);
        Fixture::flush();
        QCOMPARE(blockNames(), QStringList{QStringLiteral("Zona")});
        QCOMPARE(offensiva ? t->count_cons_off : t->count_cons_dif, 1);
        QCOMPARE(t->elenco_consegne_mc->height(), height);
        QVERIFY(!t->consegna_appena_create);
        // Adding and cancelling still counts as a change, although the column looks as it did
        // before.
        QVERIFY(doc().modified);

        store(twelve);
        t = open();
        // The buttons belong to the screen, so after the reopening the pointer is taken again from
        // the new one.
        add = offensiva ? t->new_consegna_off_btn : t->new_consegna_dif_btn;
        click(add);
        QCOMPARE(boxText(), offensiva ? QStringLiteral("Raggiunto il limite massimo di 12 consegne offensive")
                                      : QStringLiteral("Raggiunto il limite massimo di 12 consegne difensive"));
        QCOMPARE(blockNames().size(), 12);
        answerOk();
        show(block(4));
        // Deleting one block brings the count from 12 to 11, so the next click is accepted. The
        // new block counts towards the limit straight away, before it has a name.
        click(block(4)->del_consegna_btn);
        Fixture::flush();
        QCOMPARE(blockNames().size(), 11);
        click(add);
        QVERIFY(t->popupNome()->isVisible());
        QCOMPARE(blockNames().size(), 12);
        QCOMPARE(offensiva ? t->count_cons_off : t->count_cons_dif, 12);
    }

    void limitAtSave_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::addColumn<bool>("saved");
        QTest::newRow("13 offensive") << 13 << false;
        QTest::newRow("12 offensive") << 12 << true;
    }
    void limitAtSave()
    {
        QFETCH(int, blocks);
        QList<std::tuple<QString, QString, int>> list;
        for (int i = 0; i < blocks; ++i)
            list.append({QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')), squadId(1), Symbols::CONS_OFF});
        // Writing straight to the database gets round the limit on the add button, the way to
        // reach 13 blocks of one side. The same player may appear in all of them, since players
        // are exclusive only within a block.
        store(list);
        PartitaConsegneScreen *t = open();
        // The extra defensive block makes a save visible: 12 stored entries become 13 when it is
        // accepted, while 13 stay 13 when it is refused.
        nameNewBlock(t->new_consegna_dif_btn, QStringLiteral("Nuova"));
        click(t->salva_partita_f4_btn);
        QFETCH(bool, saved);
        QCOMPARE(int(stored().size()), saved ? blocks + 1 : blocks);
        QCOMPARE(doc().modified, !saved);
        if (saved) {
            QVERIFY(!m_fx->popup<Popup_ok>());
        } else {
            QCOMPARE(m_fx->popups()->findChildren<Popup_ok *>().size(), 1);
            QCOMPARE(boxText(), QStringLiteral("Ciascun gruppo di consegne (offensive e difensive) può contenere "
                                               "al massimo 12 consegne"));
            QVERIFY(m_fx->timedMessages().isEmpty());
            answerOk();
            // The screen still holds 13 offensive blocks after the message is closed, so a direct
            // call is refused as well.
            QCOMPARE(t->salva_partita_f4(), int(EditorTab::Refused));
        }
    }

    void rows()
    {
        store({{QStringLiteral("Zona"), squadId(1), Symbols::CONS_OFF}});
        PartitaConsegneScreen *t = open();
        ConsegnaGUI *b = block(0);
        // isVisibleTo(b) looks at hiding only up to the block, so a row scrolled out of view does
        // not change the result. The add button belongs on the last row alone, and on none once
        // there are five.
        const auto addShown = [b] {
            QList<bool> out;
            for (GiocatoreConsegna *r : b->righe())
                out << r->addGiocBtn->isVisibleTo(b);
            return out;
        };
        QCOMPARE(addShown(), QList<bool>{true});
        // The only row's player: the row empties, the block stays, the player goes back.
        click(b->righe().at(0)->delGiocBtn);
        QCOMPARE(b->righe().size(), 1);
        QCOMPARE(b->righe().at(0)->nome(), QString());
        QVERIFY(b->righe().at(0)->get_id_gioc().isEmpty());
        QVERIFY(b->picker()->contiene(squadId(1)));
        QVERIFY(doc().modified);
        for (int i = 0; i < 4; ++i) {
            show(b->righe().last());
            click(b->righe().last()->addGiocBtn);
        }
        QCOMPARE(b->righe().size(), 5);
        QCOMPARE(addShown(), (QList<bool>{false, false, false, false, false}));
        // Rows 4 and 2 are filled while the others stay blank, to check that a deletion moves the
        // right players and that blank rows are tolerated.
        tapRow(b, 4);
        pick(b->picker(), squadId(5));
        tapRow(b, 2);
        pick(b->picker(), squadId(3));
        show(b->righe().at(1));
        // Removing blank row 1 moves the players from rows 2 and 4 to rows 1 and 3. With four rows
        // left the add button returns on the last one.
        click(b->righe().at(1)->delGiocBtn);
        Fixture::flush();
        QCOMPARE(b->righe().size(), 4);
        QCOMPARE(addShown(), (QList<bool>{false, false, false, true}));
        // Object names carry the row index from 0, so they have to be renumbered after a deletion.
        QCOMPARE(b->righe().at(3)->objectName(), QStringLiteral("gioc_3"));
        // Blank rows are skipped and leave no empty piece between separators; the players follow
        // row order, not the order in which they were picked.
        QCOMPARE(b->get_giocatori_assegnati_str(), squadId(3) + "#@" + squadId(5));
        // The block grew and shrank; the column follows.
        const QList<QWidget *> &e = t->elenco_consegne_mc->elementi();
        // The block is element 1 of the column, so element 2 must start right under its new bottom
        // edge.
        QCOMPARE(e.at(2)->y(), b->geometry().bottom() + 1 + elenco_consegne_289::GAP);
    }

    void sixIdsKeepFive()
    {
        QStringList ids;
        for (int i = 1; i <= 6; ++i)
            ids << squadId(i);
        store({{QStringLiteral("Zona"), ids.join("#@"), Symbols::CONS_OFF}});
        open();
        QCOMPARE(block(0)->righe().size(), 5);
        // The first five ids are kept in stored order and the sixth is dropped, in line with the
        // five rows a block can have.
        QCOMPARE(block(0)->get_giocatori_assegnati_str(), ids.mid(0, 5).join("#@"));
    }

    // Only the squad players who start this match come along; the source may be dated later.
    void copyFromTheLatestMatch()
    {
        // The match has an entry of its own, which shows that the copy replaces the blocks on
        // screen instead of adding to them.
        store({{QStringLiteral("Vecchie"), squadId(9), Symbols::CONS_OFF}});
        const Partita later = *DaoPartita::insertPartita(
            m_fx->stagione, QDateTime(QDate(2024, 11, 30), QTime(15, 0)), QStringLiteral("Campo"), QString(),
            QStringLiteral("ASD Rossi"), QStringLiteral("FC Blu"), QString(),
            QDateTime(QDate(2024, 11, 30), QTime(14, 0)), 1, 11);
        // Each entry tests one case: an outside captain is not copied, a squad vice-captain is,
        // "Pressing" loses the bench player and the outside one and keeps player 1, and "Panchina"
        // loses its only player but survives as a block with a blank row.
        store({{QStringLiteral("Capitano"), m_outside, Symbols::CONS_CAP},
               {QStringLiteral("Vice capitano"), squadId(2), Symbols::CONS_VICECAP},
               {QStringLiteral("Pressing"), squadId(11) + "#@" + squadId(1) + "#@" + m_outside, Symbols::CONS_OFF},
               {QStringLiteral("Panchina"), squadId(11), Symbols::CONS_DIF}},
              later);
        PartitaConsegneScreen *t = open();
        QCOMPARE(blockNames(), QStringList{QStringLiteral("Vecchie")});
        click(t->carica_ultime_cons_btn);
        Fixture::flush();
        // The copy reopens the tab, so the old pointer must not be used any further.
        t = tab();
        QCOMPARE(doc().currentPosition(), 4);
        QVERIFY(doc().modified);
        QCOMPARE(blockNames(), (QStringList{"Pressing", "Panchina"}));
        QVERIFY(t->elenco_consegne_mc->get_id_capitano().isEmpty());
        QCOMPARE(t->elenco_consegne_mc->get_id_vicecapitano(), squadId(2));
        QCOMPARE(block(0)->get_giocatori_assegnati_str(), squadId(1));
        QCOMPARE(block(1)->righe().size(), 1);
        QCOMPARE(block(1)->righe().at(0)->nome(), QString());
        // Nothing is stored until the coach saves; the copy is taken once.
        QCOMPARE(stored().size(), 1);
        QVERIFY(!App::getSession().exists(QStringLiteral("force_consegne")));
        click(t->salva_partita_f4_btn);
        // Three entries: the vice-captain and two blocks. The empty captain writes nothing, and
        // "Vecchie" is gone from the database only now.
        QCOMPARE(stored().size(), 3);
        t = open();
        QCOMPARE(blockNames(), (QStringList{"Pressing", "Panchina"}));
    }

    // The match's own assignments do not count as a source. The tab pointer is compared to show
    // that the screen was not rebuilt when nothing could be copied.
    void copyWithoutSource()
    {
        store({{QStringLiteral("Zona"), squadId(1), Symbols::CONS_OFF}});
        PartitaConsegneScreen *t = open();
        click(t->carica_ultime_cons_btn);
        QCOMPARE(boxText(), QStringLiteral("Non ci sono partite utili da cui copiare le consegne"));
        QCOMPARE(tab(), t);
        QCOMPARE(blockNames(), QStringList{QStringLiteral("Zona")});
        QVERIFY(!doc().modified);
    }

    // The rewrite rolled back is reported as the failure it is; the tab keeps everything, and the
    // save-and-exit stays.
    void failedRewrite_data()
    {
        QTest::addColumn<bool>("viaExit");
        QTest::newRow("save button") << false;
        QTest::newRow("yes to the exit question") << true;
    }
    void failedRewrite()
    {
        store({{QStringLiteral("Zona"), squadId(1), Symbols::CONS_OFF}});
        PartitaConsegneScreen *t = open();
        nameNewBlock(t->new_consegna_dif_btn, QStringLiteral("Nuova"));
        // Armed only after the tab is open and edited, so the statements that load it are not
        // counted and the failure falls inside the save.
        App::getConnection().failAfterStatements(2);
        QFETCH(bool, viaExit);
        if (viaExit) {
            click(t->esci_partita_f4_btn);
            click(m_fx->popup<Popup_si_no_annulla>()->si_btn());
            Fixture::flush();
        } else {
            click(t->salva_partita_f4_btn);
        }
        // Switched off before stored() is called, because that query would otherwise run into the
        // same failure.
        App::getConnection().failAfterStatements(0);
        QCOMPARE(boxText(), QStringLiteral("Errore imprevisto durante il salvataggio"));
        QVERIFY(m_fx->timedMessages().isEmpty());
        QCOMPARE(doc().currentPosition(), 4);
        QCOMPARE(tab(), t);
        QVERIFY(doc().modified);
        QCOMPARE(blockNames(), (QStringList{"Zona", "Nuova"}));
        // Still the one old entry: the rewrite was undone as a whole, leaving neither an empty
        // list nor a half-written one.
        QCOMPARE(stored().size(), 1);
        answerOk();
        // Nothing on screen was lost, so the same save now succeeds and writes both blocks.
        QCOMPARE(t->salva_partita_f4(), int(EditorTab::Saved));
        QCOMPARE(stored().size(), 2);
    }

    // Pictures for a person to look at; only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString dir = qEnvironmentVariable("ORVALDA_GRABS");
        if (dir.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(dir);
        const auto save = [&](const QString &name) {
            // Pending layout and paint events are handled first, otherwise the picture could show
            // the state before the last click.
            QApplication::processEvents();
            QVERIFY(doc().grab().save(dir + QLatin1Char('/') + name));
        };
        store({{QStringLiteral("Capitano"), squadId(1), Symbols::CONS_CAP},
               {QStringLiteral("Vice capitano"), m_outside, Symbols::CONS_VICECAP},
               {QStringLiteral("Costruzione dal basso"), squadId(2) + "#@" + squadId(3) + "#@" + squadId(4),
                Symbols::CONS_OFF},
               {QStringLiteral("Inserimento"), squadId(8), Symbols::CONS_OFF},
               {QStringLiteral("Pressing"), squadId(9) + "#@" + squadId(10), Symbols::CONS_DIF}});
        PartitaConsegneScreen *t = open();
        save(QStringLiteral("consegne.png"));
        tapRow(block(0), 2);
        save(QStringLiteral("consegne_elenco.png"));
        // The picker is closed before the next step so that it does not cover the following
        // pictures.
        block(0)->picker()->chiudi();
        click(t->elenco_consegne_mc->capitano_tf);
        save(QStringLiteral("consegne_capitano.png"));
        t->popupCapitano()->chiudi();
        click(t->new_consegna_off_btn);
        save(QStringLiteral("consegne_nome.png"));
        click(t->popupNome()->annulla_inserisci_btn);
        t->Pane_consegne->scrollToY(10000);
        save(QStringLiteral("consegne_fondo.png"));
    }
};

// Creates the QApplication that widgets need and runs the private slots as tests. The moc include
// after it is required because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestPartitaConsegne)
#include "tst_partitaconsegne.moc"
