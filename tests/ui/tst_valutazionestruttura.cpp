/*
 * Exercises the structure editor by tapping its real buttons, then reads the settings and the
 * players' table directly to see what was stored. The free functions build structures and marks
 * whose values tell where they came from, and turn stored dictionaries into short texts that can
 * be compared. In the class, open() enters an editor by way of the menu, tap() and type() act as
 * the user, and save(), answer() and answerOk() deal with the popups. A test's starting structure
 * has to be stored before open(), because the editor loads it on entry and a save moves marks from
 * the last stored structure to the new one.
 */
#include "HomeTestKit.h"

#include "Database.h"
#include "SessionKeys.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "screens/SceneNames.h"
#include "screens/evaluations/ValutVoce.h"
#include "screens/evaluations/ValutazioneGUI.h"
#include "screens/evaluations/ValutazioneStrutturaScreen.h"
#include "screens/evaluations/colonna_valutazione.h"
#include "screens/home/HomeMenuValutazioni.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"
#include "utils/SerializationUtils.h"
#include "widgets/ScrollPane.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>

using namespace HomeTestKit;
using Tipo = ValutazioneStrutturaScreen::Tipo;

namespace {

// The settings keys of the outfield and the goalkeepers' structure. Tests read them through
// DaoConfig, so a check does not lean on what the editor shows.
const QString KeyAltri = QStringLiteral("valutazioni");
const QString KeyPortieri = QStringLiteral("valutazioni_portiere");

// A structure of the given categories, each a name and its items; "0" the built-in physical one.
MyDict structureOf(const QList<QPair<QString, QStringList>> &categorie)
{
    MyDict s;
    s.set(0, Symbols::VALUTAZIONI().get(0));
    for (qsizetype j = 0; j < categorie.size(); ++j) {
        QVariantList voci;
        for (const QString &v : categorie.at(j).second)
            voci.append(v);
        // Each key from 1 up holds a list of two: the category's name and the list of its item
        // names. A first category "A" with one item "A0" becomes key 1 = ["A", ["A0"]].
        s.set(int(j + 1), QVariantList{categorie.at(j).first, voci});
    }
    return s;
}

// Four categories "A".."D" holding `entries` entries in all (a category and each item count one).
MyDict structureWithEntries(int entries)
{
    QList<QPair<QString, QStringList>> cats;
    // The four category names take 4 of the entries; the physical key 0 is not counted.
    int items = entries - 4;
    for (int j = 0; j < 4; ++j) {
        // The first three categories take up to 6 items each but leave one for every category
        // still to come, and the fourth takes the rest: 30 entries leave 26 items, dealt 6, 6, 6
        // and 8. With fewer than 8 entries some category would get no item.
        const int n = j < 3 ? qMin(items - (3 - j), 6) : items;
        QStringList voci;
        for (int i = 0; i < n; ++i)
            voci << QStringLiteral("%1%2").arg(QChar('A' + j)).arg(i);
        items -= n;
        cats.append({QString(QChar('A' + j)), voci});
    }
    return structureOf(cats);
}

// Marks tagged by criterion: the mark of item i of key k is 10 k + i, so a moved mark says where it came from.
MyDict taggedMarks(const MyDict &structure)
{
    MyDict marks;
    marks.set(0, QVariantList{180, 75});
    for (int key : structure.intKeysSorted()) {
        if (key == 0)
            continue;
        QVariantList list;
        const int n = int(structure.get(key).toList().value(1).toList().size());
        // Tags are unique up to ten items a category. The built-in third outfield category has 11,
        // so its last mark is 40, the same number as the first mark of the fourth;
        // coachEditsAndRestarts() expects 40 in both places.
        for (int i = 0; i < n; ++i)
            list.append(10 * key + i);
        marks.set(key, list);
    }
    return marks;
}

// "key:v,v" for every key, ascending; "0" left out.
QStringList describe(const MyDict &marks)
{
    QStringList out;
    for (int key : marks.intKeysSorted()) {
        if (key == 0)
            continue;
        QStringList values;
        // Read as doubles so that 20 and 20.0 both print "20"; -1, which stands for no mark,
        // prints "-1".
        for (const QVariant &v : marks.get(key).toList())
            values << QString::number(v.toDouble());
        out << QStringLiteral("%1:%2").arg(key).arg(values.join(QLatin1Char(',')));
    }
    return out;
}

// One text per key, key 0 included, so for a structure with a physical entry value(1) is key 1 and
// mid(1) drops the physical one. Category A with two items gives "1 A: A0|A1", and an unnamed
// second item gives "1 A: A0|".
QStringList names(const MyDict &structure)
{
    QStringList out;
    for (int key : structure.intKeysSorted()) {
        const QVariantList entry = structure.get(key).toList();
        QStringList voci;
        for (const QVariant &v : entry.value(1).toList())
            voci << v.toString();
        // Name and items go in through one arg() call, which fills both places in a single pass,
        // so a "%3" typed inside a category name would stay as it is.
        out << QStringLiteral("%1 %2: %3").arg(key).arg(entry.value(0).toString(), voci.join(QLatin1Char('|')));
    }
    return out;
}

} // namespace

// The two evaluation structure editors, tapped through the main window on a real database: the limit
// and its message, what makes the exit ask, the save with the players' marks following their criteria,
// the built-in structure, a store that fails at each statement, an unreadable stored structure, the
// two structures kept apart, and long names.
class TestValutazioneStruttura : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_win;
    // Stays -1 until init() has stored the season; addPlayer() takes a negative season to mean
    // this one.
    int m_stagione = -1;

    // Looked up at every call, as the screen comes and goes with navigation. It is null once the
    // editor has been left, so blocks() may be called only while an editor is open.
    ValutazioneStrutturaScreen *editor() const { return m_win->doc->screen<ValutazioneStrutturaScreen>(); }
    QList<ValutazioneGUI *> blocks() const { return editor()->elenco->blocks(); }
    bool modified() const { return m_win->doc->modified; }

    void open(Tipo tipo)
    {
        m_win->w().showPosition(SceneNames::HOME, 1);
        // Position 27 of the home scene is the evaluations menu, the same place exitAsks() expects
        // after leaving.
        m_win->w().showPosition(SceneNames::HOME, 27);
        auto *menu = m_win->doc->screen<HomeMenuValutazioni>();
        QVERIFY(menu);
        m_win->tap(tipo == Tipo::Portiere ? menu->personalizza1_btn : menu->personalizza_btn);
        QVERIFY(editor());
        QCOMPARE(editor()->tipo(), tipo);
    }

    // Scrolls the control into the pane's view first, as the coach would.
    void tap(QWidget *control)
    {
        QVERIFY2(control, "no such control");
        // Buttons outside the pane, such as those of a popup, are tapped where they are. The
        // editor is tested first because a tap can also come when no editor is open.
        if (editor() && editor()->panel->isAncestorOf(control))
            editor()->panel->ensureWidgetVisible(control, 0, 0);
        m_win->tap(control);
        // Objects handed to deleteLater() go away only when their DeferredDelete event is
        // delivered. Sending those events here clears what the tap removed before the next lookup
        // of blocks, rows or popups.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Replaces the field's text key by key, accented letters included, as the keyboard would.
    static void type(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        // Selecting all and pressing Backspace empties the field, so type() with an empty text is
        // the way to clear a name.
        QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar c : text) {
            // The character travels as the text of the key press, with no key code, because
            // keyClick() works from ASCII characters and would not carry "à". Key events also make
            // the field emit textEdited(), which setText() does not.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
    }

    Popup_si_annulla *question() const { return m_win->doc->popupLayer()->findChild<Popup_si_annulla *>(); }
    QString answer(bool yes)
    {
        Popup_si_annulla *q = question();
        if (!q)
            return QString();
        // Copied before the tap, which may destroy the popup. When no question is open the result
        // is null, so comparing it with the expected question fails.
        const QString text = q->messaggio()->text();
        tap(yes ? q->si_btn() : q->annulla_elimina_btn());
        return text;
    }
    // Gives back the open messages, joined by line breaks, and answers them. An empty result means
    // there were none, which limit() uses to show that an allowed addition raised no message.
    QString answerOk()
    {
        const QStringList texts = m_win->okMessages();
        m_win->answerOk();
        return texts.join(QLatin1Char('\n'));
    }
    QString lastTimed() const
    {
        const QStringList texts = m_win->timedMessages();
        return texts.isEmpty() ? QString() : texts.last();
    }
    // Deletes at once, so that after save() lastTimed() can only return the message of that save.
    // failedStore() depends on it: it saves over and over and must not read the text of an earlier
    // round.
    void clearTimed() { qDeleteAll(m_win->doc->popupLayer()->findChildren<PopupTimer *>()); }

    void save()
    {
        clearTimed();
        tap(editor()->salva_voci_btn);
    }
    // Taps the exit: a question is cancelled and the editor stays; without one the evaluations menu shows.
    void exitAsks(bool expected)
    {
        tap(editor()->esci_valutazione_btn);
        // After exitAsks(false) the editor is gone, so callers may go on using blocks() only when
        // they passed true.
        QCOMPARE(question() != nullptr, expected);
        if (expected) {
            QCOMPARE(answer(false), ValutazioneStrutturaScreen::DOMANDA_ESCI);
            QVERIFY(editor());
        } else {
            QCOMPARE(m_win->where(), QStringLiteral("home 27"));
        }
    }

    // The text as it stands in the settings, null when nothing is stored under the key;
    // storedStructure() gives the same entry decoded.
    static QString stored(const QString &key) { return DaoConfig::get_config(key); }
    static MyDict storedStructure(const QString &key)
    {
        return MyDict::fromVariant(SerializationUtils::deserialize(DaoConfig::get_config(key)));
    }

    int addPlayer(const QString &cognome, const QString &ruolo, const MyDict &marks, int stagione = -1)
    {
        const QVariantMap row{{"Nome", QStringLiteral("Nome")}, {"Cognome", cognome}, {"Anno", 2010}, {"Ruolo", ruolo},
                              {"Telefono", QString()},          {"Attivo", 1}};
        const int id =
            DaoGiocatore::insert_giocatore(stagione < 0 ? m_stagione : stagione, row, QDateTime::currentDateTime());
        // A negative id or a result other than 0 is a failure. qFatal() ends the whole run, since
        // checks on a player who was never stored would mean nothing.
        if (id < 0 || DaoGiocatore::saveValutazione(id, marks, QString()) != 0)
            qFatal("player not stored");
        return id;
    }
    // Comparing this raw text, rather than the decoded marks, is stricter: even a rewrite with
    // equal marks in another form would show.
    static QString rawMarks(int id)
    {
        return TestEnv::rows(QStringLiteral("SELECT valutazione FROM giocatore WHERE id_giocatore = %1").arg(id))
            .value(0);
    }
    static MyDict marksOf(int id) { return MyDict::fromVariant(SerializationUtils::deserialize(rawMarks(id))); }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    void init()
    {
        m_win = std::make_unique<Window>();
        const Stagione s = addSeason(Symbols::CAT_ALLIEVI, QStringLiteral("2025/26"), 2025, QStringLiteral("Club"),
                                     Symbols::LIVELLO_INTER);
        m_stagione = s.getId();
        // The season is read back by its id, so the session starts from what the database holds.
        makeCurrent(*DaoStagione::getStagioneById(m_stagione));
    }

    void cleanup()
    {
        // 0 switches the failure counter off. It goes before the window, so that a failure set up
        // by a test cannot strike during the teardown or in the next test.
        App::getConnection().failAfterStatements(0);
        m_win.reset();
    }

    // Entering shows the stored structure, or the built-in one while none is stored, blocks stacked 7
    // points apart in a pane with a 45-point bar; the two editors read and write their own key.
    void entersOnItsStructure_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("saved");
        QTest::newRow("goalkeepers") << int(Tipo::Portiere) << "panel_portiere"
                                     << ValutazioneStrutturaScreen::MSG_SALVATO_PORTIERE;
        QTest::newRow("other players") << int(Tipo::NonPortiere) << "panel_non_portiere"
                                       << ValutazioneStrutturaScreen::MSG_SALVATO_NON_PORTIERE;
    }
    void entersOnItsStructure()
    {
        QFETCH(int, tipo);
        QFETCH(QString, pane);
        QFETCH(QString, saved);
        const bool portiere = Tipo(tipo) == Tipo::Portiere;
        const MyDict builtIn = portiere ? Symbols::VALUTAZIONI_PORTIERE() : Symbols::VALUTAZIONI();
        open(Tipo(tipo));
        QCOMPARE(editor()->panel->objectName(), pane);
        QCOMPARE(editor()->panel->scrollBarWidth(), 45);
        QCOMPARE(editor()->panel->arrowHeight(), 45);
        QCOMPARE(editor()->struttura(), builtIn);
        // The structure has five keys but four blocks: key 0, height and weight, cannot be edited
        // here.
        QCOMPARE(blocks().size(), 4);
        // QRect::bottom() is y + height - 1, so + 1 reaches the first free line and + 7 is the
        // gap. A block at 0 that is 100 high has its bottom at 99, and the next one starts at 107.
        for (int j = 1; j < 4; ++j)
            QCOMPARE(blocks().at(j)->y(), blocks().at(j - 1)->geometry().bottom() + 1 + 7);
        QVERIFY(!modified());

        type(blocks().at(0)->nome_categorai_tf, QStringLiteral("Coordinazione"));
        save();
        QCOMPARE(lastTimed(), saved);
        QVERIFY(!modified());
        const QString own = portiere ? KeyPortieri : KeyAltri;
        const QString other = portiere ? KeyAltri : KeyPortieri;
        // section() cuts off everything up to the first ": " and keeps the items, so the check
        // reads: new name, same items.
        QCOMPARE(names(storedStructure(own)).value(1),
                 QStringLiteral("1 Coordinazione: ") + names(builtIn).value(1).section(QStringLiteral(": "), 1));
        QVERIFY(stored(other).isNull());
        // Passes only if the save cleared the modified flag; otherwise the exit would ask. The
        // other key is checked once more afterwards, since leaving must not store anything either.
        exitAsks(false);
        QVERIFY(stored(other).isNull());
    }

    // The limit counts a category and each of its items; a new category needs two entries.
    void limit_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("allowed");
        // A category brings one empty item with it: 28 + 2 = 30 passes and 29 + 2 = 31 does not,
        // while for an item 29 + 1 = 30 passes and 30 + 1 = 31 does not. The kind texts have to
        // equal ValutazioneGUI::CAT and VOCE, which choose the button below.
        QTest::newRow("28: category") << 28 << "cat" << true;
        QTest::newRow("29: category") << 29 << "cat" << false;
        QTest::newRow("29: item") << 29 << "voce" << true;
        QTest::newRow("30: item") << 30 << "voce" << false;
        QTest::newRow("30: category") << 30 << "cat" << false;
    }
    void limit()
    {
        QFETCH(int, entries);
        QFETCH(QString, kind);
        QFETCH(bool, allowed);
        App::saveValutazioni(structureWithEntries(entries));
        open(Tipo::NonPortiere);
        QCOMPARE(editor()->elenco->entries(), entries);
        ValutazioneGUI *last = blocks().last();
        // Block and row count are taken before the tap, so that the comparison at the end is about
        // this block and not about a category added after it.
        const int rows = last->get_numero_voci();
        if (kind == ValutazioneGUI::CAT) {
            tap(editor()->add_cat_btn);
        } else {
            ValutVoce *row = last->voci().last();
            QVERIFY(row->addVoceBtn->isVisible());
            tap(row->addVoceBtn);
        }
        if (allowed) {
            QCOMPARE(answerOk(), QString());
            QCOMPARE(editor()->elenco->entries(), entries + (kind == ValutazioneGUI::CAT ? 2 : 1));
        } else {
            // Written out in full to pin the wording and the number 30; coachEditsAndRestarts()
            // takes the text from messaggioLimite() instead.
            QCOMPARE(answerOk(), QStringLiteral("Non puoi inserire più di 30 tra categorie e voci di valutazione"));
            QCOMPARE(editor()->elenco->entries(), entries);
        }
        QCOMPARE(blocks().size(), 4 + (allowed && kind == ValutazioneGUI::CAT ? 1 : 0));
        QCOMPARE(last->get_numero_voci(), rows + (allowed && kind == ValutazioneGUI::VOCE ? 1 : 0));
        // The add-item button marks the structure modified even when refused; a refused category does not.
        QCOMPARE(modified(), allowed || kind == ValutazioneGUI::VOCE);
    }

    // Rows go 8 points under one another with the add button on the last only; deleting relays them out.
    void itemRows()
    {
        open(Tipo::NonPortiere);
        ValutazioneGUI *block = blocks().at(1); // "Resistenza", "Forza", "Velocità"
        const int bottomBefore = block->geometry().bottom();
        // The added row has no name, which is the "" at the end of the item list after the
        // deletion below.
        tap(block->voci().last()->addVoceBtn);
        QCOMPARE(block->get_numero_voci(), 4);
        QList<ValutVoce *> rows = block->voci();
        for (int i = 1; i < rows.size(); ++i) {
            QCOMPARE(rows.at(i)->x(), rows.at(0)->x());
            QCOMPARE(rows.at(i)->y(), rows.at(i - 1)->geometry().bottom() + 1 + 8);
            QCOMPARE(rows.at(i - 1)->addVoceBtn->isVisible(), false);
        }
        QVERIFY(rows.last()->addVoceBtn->isVisible());
        QVERIFY(block->geometry().bottom() > bottomBefore);
        QCOMPARE(blocks().at(2)->y(), block->geometry().bottom() + 1 + 7);

        const QPoint firstPlace = rows.at(0)->pos();
        tap(rows.at(0)->delVoceBtn);
        QCOMPARE(block->get_voci_valutazione_array(), (QStringList{"Forza", "Velocità", ""}));
        // Fetched again, because the list copied earlier still holds the pointer to the deleted
        // row.
        rows = block->voci();
        QCOMPARE(rows.at(0)->pos(), firstPlace);
        QCOMPARE(rows.at(1)->y(), rows.at(0)->geometry().bottom() + 1 + 8);
        QVERIFY(rows.last()->addVoceBtn->isVisible());
        QVERIFY(!rows.at(0)->addVoceBtn->isVisible());

        // Deleting a category asks nothing.
        tap(blocks().at(0)->del_categoria_btn);
        QVERIFY(!question());
        QCOMPARE(blocks().size(), 3);
        QCOMPARE(blocks().at(0)->y(), 0);
        QCOMPARE(blocks().at(0)->categoria(), QStringLiteral("Capacità Condizionali (forza)"));
    }

    // What makes the exit ask; a named only row is emptied and stays.
    void exitQuestion_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing done") << "none" << false;
        QTest::newRow("category name typed") << "type category" << true;
        QTest::newRow("item name typed") << "type item" << true;
        QTest::newRow("named only row emptied") << "empty named" << true;
        QTest::newRow("unnamed only row emptied") << "empty unnamed" << false;
        QTest::newRow("category deleted") << "delete category" << true;
        QTest::newRow("item deleted") << "delete item" << true;
    }
    void exitQuestion()
    {
        QFETCH(QString, action);
        QFETCH(bool, asks);
        // The first two blocks have a single row, one named and one not, and the third has two, so
        // that the same delete button is tried both where it empties a row and where it removes
        // one.
        App::saveValutazioni(structureOf({{"Tecnica", {"Stop"}}, {"Mentali", {""}}, {"Fisico", {"Forza", "Corsa"}}}));
        open(Tipo::NonPortiere);
        if (action == "type category")
            QTest::keyClicks(blocks().at(0)->nome_categorai_tf, QStringLiteral("x"));
        else if (action == "type item")
            QTest::keyClicks(blocks().at(2)->voci().at(1)->nomeVoceTf, QStringLiteral("x"));
        else if (action == "empty named" || action == "empty unnamed") {
            ValutazioneGUI *block = blocks().at(action == "empty named" ? 0 : 1);
            ValutVoce *row = block->voci().at(0);
            tap(row->delVoceBtn);
            // The very same row widget has to remain, only emptied. Clearing "Stop" changes the
            // structure, while clearing a name that was already empty changes nothing, so only the
            // first makes the exit ask.
            QCOMPARE(block->voci(), QList<ValutVoce *>{row});
            QCOMPARE(row->nomeVoceTf->text(), QString());
        } else if (action == "delete category")
            tap(blocks().at(1)->del_categoria_btn);
        else if (action == "delete item")
            tap(blocks().at(2)->voci().at(0)->delVoceBtn);
        const QString before = stored(KeyAltri);
        // When a question is expected it is cancelled here, so the exit has to be tapped a second
        // time to answer yes.
        exitAsks(asks);
        if (asks) {
            // Yes leaves for the evaluations menu, and nothing is stored on the way.
            tap(editor()->esci_valutazione_btn);
            QCOMPARE(answer(true), ValutazioneStrutturaScreen::DOMANDA_ESCI);
            QCOMPARE(m_win->where(), QStringLiteral("home 27"));
        }
        QCOMPARE(stored(KeyAltri), before);
    }

    // Saving renumbers the blocks and moves every mark of the edited kind to its criterion's new key
    // and index; renames and additions at the end rewrite no mark.
    void saveMovesMarks_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("structure");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<bool>("marksRewritten");
        // B goes with its 20, C moves from key 3 to key 2 with 30, 31 and 32, and D from key 4 to
        // key 3 with 40. Key 7 belongs to no category, so its 70 stays where it is.
        QTest::newRow("2nd of 4 deleted")
            << "delete category 2" << QStringList{"1 A: A0|A1", "2 C: C0|C1|C2", "3 D: D0"}
            << QStringList{"1:10,11", "2:30,31,32", "3:40", "7:70"} << true;
        QTest::newRow("first item deleted")
            << "delete item 3.0" << QStringList{"1 A: A0|A1", "2 B: B0", "3 C: C1|C2", "4 D: D0"}
            << QStringList{"1:10,11", "2:20", "3:31,32", "4:40", "7:70"} << true;
        // Deleting A0 brings the 11 of A1 to index 0, and the new item at index 1 gets -1, no
        // mark.
        QTest::newRow("item inserted by deleting and re-adding")
            << "delete item 1.0, add item 1" << QStringList{"1 A: A1|", "2 B: B0", "3 C: C0|C1|C2", "4 D: D0"}
            << QStringList{"1:11,-1", "2:20", "3:30,31,32", "4:40", "7:70"} << true;
        QTest::newRow("renamed") << "rename" << QStringList{"1 A: Nuovo|A1", "2 B: B0", "3 C: C0|C1|C2", "4 D: D0"}
                                 << QStringList{} << false;
        // No existing criterion changes key or index, so the stored marks stay as they are, with
        // no -1 added for the new items. "5 : " is a category without a name holding one unnamed
        // item.
        QTest::newRow("item and category at the end")
            << "add item 4, add category" << QStringList{"1 A: A0|A1", "2 B: B0", "3 C: C0|C1|C2", "4 D: D0|", "5 : "}
            << QStringList{} << false;
        // Every category's marks go; key 7 and the height and weight under key 0 remain.
        QTest::newRow("all deleted") << "delete all" << QStringList{} << QStringList{"7:70"} << true;
    }
    void saveMovesMarks()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, structure);
        QFETCH(QStringList, marks);
        QFETCH(bool, marksRewritten);
        const MyDict before =
            structureOf({{"A", {"A0", "A1"}}, {"B", {"B0"}}, {"C", {"C0", "C1", "C2"}}, {"D", {"D0"}}});
        App::saveValutazioni(before);
        // Both kinds start from the same structure and the same tags, so a save that touched the
        // wrong players would show as moved marks.
        App::saveValutazioniPortiere(before);
        MyDict tagged = taggedMarks(before);
        tagged.set(7, QVariantList{70}); // a key the structure never had
        const int other = addSeason(Symbols::CAT_JUNIORES, "2024/25", 2024, "Club", 1).getId();
        const int outfield = addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), tagged);
        // A player of another season and without a role: he counts as an outfield player, and the
        // save has to reach beyond the current season.
        const int earlier = addPlayer(QStringLiteral("Verdi"), QString(), tagged, other);
        const int keeper = addPlayer(QStringLiteral("Neri"), QStringLiteral("Portiere"), tagged);
        const int unmarked = addPlayer(QStringLiteral("Gialli"), QStringLiteral("Attaccante"), MyDict());
        const QString outfieldBefore = rawMarks(outfield);
        const QString keeperBefore = rawMarks(keeper);
        const QString unmarkedBefore = rawMarks(unmarked);

        open(Tipo::NonPortiere);
        // Steps run in order and each looks the blocks up again, so a position means what is left
        // after the steps before. "item 3.0" is index 0 of the category with key 3, which is block
        // 2.
        for (const QString &step : action.split(QStringLiteral(", "))) {
            if (step == "delete category 2")
                tap(blocks().at(1)->del_categoria_btn);
            else if (step == "delete item 3.0")
                tap(blocks().at(2)->voci().at(0)->delVoceBtn);
            else if (step == "delete item 1.0")
                tap(blocks().at(0)->voci().at(0)->delVoceBtn);
            else if (step == "add item 1")
                tap(blocks().at(0)->voci().last()->addVoceBtn);
            else if (step == "add item 4")
                tap(blocks().at(3)->voci().last()->addVoceBtn);
            else if (step == "add category")
                tap(editor()->add_cat_btn);
            else if (step == "rename")
                type(blocks().at(0)->voci().at(0)->nomeVoceTf, QStringLiteral("Nuovo"));
            else if (step == "delete all")
                while (!blocks().isEmpty())
                    tap(blocks().first()->del_categoria_btn);
        }
        save();
        QCOMPARE(lastTimed(), ValutazioneStrutturaScreen::MSG_SALVATO_NON_PORTIERE);

        const MyDict saved = storedStructure(KeyAltri);
        QCOMPARE(saved.get(0), Symbols::VALUTAZIONI().get(0));
        QCOMPARE(names(saved).mid(1), structure);
        if (marksRewritten) {
            QCOMPARE(describe(marksOf(outfield)), marks);
            QCOMPARE(describe(marksOf(earlier)), marks);
            QCOMPARE(marksOf(outfield).get(0), QVariant(QVariantList{180, 75}));
        } else {
            QCOMPARE(rawMarks(outfield), outfieldBefore);
        }
        // The other structure's players and the players without marks are left alone.
        QCOMPARE(rawMarks(keeper), keeperBefore);
        QCOMPARE(rawMarks(unmarked), unmarkedBefore);
        QCOMPARE(storedStructure(KeyPortieri), before);

        // The season in the session holds the marks as stored.
        const Stagione s = App::getSession().value<Stagione>(SessionKeys::CUR_STAGIONE);
        for (const Giocatore &g : s.getGiocatori()) {
            if (g.getId() == outfield)
                QCOMPARE(describe(g.getValutazione()), describe(marksOf(outfield)));
        }

        // A second save on the same visit starts from what the first stored: nothing moves twice.
        const QString afterFirst = rawMarks(outfield);
        save();
        QCOMPARE(rawMarks(outfield), afterFirst);
    }

    // The goalkeepers' save moves only the goalkeepers' marks.
    void goalkeepersKeptApart()
    {
        const MyDict before = structureOf({{"A", {"A0"}}, {"B", {"B0"}}});
        App::saveValutazioni(before);
        App::saveValutazioniPortiere(before);
        const int outfield = addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), taggedMarks(before));
        const int keeper = addPlayer(QStringLiteral("Neri"), QStringLiteral("Portiere"), taggedMarks(before));
        const QString outfieldBefore = rawMarks(outfield);
        open(Tipo::Portiere);
        tap(blocks().at(0)->del_categoria_btn);
        save();
        QCOMPARE(lastTimed(), ValutazioneStrutturaScreen::MSG_SALVATO_PORTIERE);
        // A is deleted, so B moves from key 2 to key 1 and its 20 is the only mark left.
        QCOMPARE(describe(marksOf(keeper)), QStringList{"1:20"});
        QCOMPARE(rawMarks(outfield), outfieldBefore);
        QCOMPARE(storedStructure(KeyAltri), before);
    }

    // Empty names are stored as empty texts; 60-character names come back whole.
    void namesStoredAsTyped()
    {
        const QString lungo = QStringLiteral("Capacità di lettura del gioco e delle situazioni in campo ab");
        QCOMPARE(lungo.size(), 60);
        open(Tipo::NonPortiere);
        tap(editor()->add_cat_btn);
        // A new category comes last and starts with one unnamed row; that row is filled below and
        // followed by a second one left empty.
        ValutazioneGUI *nuovo = blocks().last();
        QVERIFY(editor()->panel->scrollY() > 0);
        type(nuovo->nome_categorai_tf, lungo);
        type(nuovo->voci().at(0)->nomeVoceTf, lungo);
        tap(nuovo->voci().at(0)->addVoceBtn);
        type(blocks().at(0)->nome_categorai_tf, QString());
        save();
        QStringList expected = names(Symbols::VALUTAZIONI());
        // Cuts the number and name off the front and puts "1 " back, which leaves "1 : " and the
        // items, the form names() gives to a category without a name.
        expected[1] = expected[1].mid(QStringLiteral("1 Capacità Coordinative (abilità)").size()).prepend("1 ");
        // Both %1 take the same long text, as category and as first item; the closing bar stands
        // for the second, empty item.
        expected << QStringLiteral("5 %1: %1|").arg(lungo);
        QCOMPARE(names(storedStructure(KeyAltri)), expected);

        open(Tipo::NonPortiere);
        QCOMPARE(blocks().last()->categoria(), lungo);
        QCOMPARE(blocks().last()->get_voci_valutazione_array(), (QStringList{lungo, QString()}));
        QCOMPARE(blocks().at(0)->categoria(), QString());
    }

    // The built-in structure comes back on the screen only; saved, it is stored as keys "1".."4", and the
    // marks of the stored categories it names follow them.
    void builtInStructure()
    {
        MyDict custom = Symbols::VALUTAZIONI();
        // The coach had deleted the built-in second category and renamed an item of the third.
        MyDict stored;
        stored.set(0, custom.get(0));
        stored.set(1, custom.get(1));
        QVariantList terza = custom.get(3).toList();
        QVariantList voci = terza.at(1).toList();
        voci[0] = QStringLiteral("Destro");
        stored.set(2, QVariantList{terza.at(0), voci});
        stored.set(3, custom.get(4));
        App::saveValutazioni(stored);
        const int player = addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), taggedMarks(stored));
        // Read through DaoConfig because the local dictionary hides the helper function stored().
        const QString text = DaoConfig::get_config(KeyAltri);

        open(Tipo::NonPortiere);
        tap(editor()->valutaz_default_btn);
        QCOMPARE(answer(false), ValutazioneStrutturaScreen::DOMANDA_DEFAULT);
        QCOMPARE(blocks().size(), 3);
        QVERIFY(!modified());
        tap(editor()->valutaz_default_btn);
        QCOMPARE(answer(true), ValutazioneStrutturaScreen::DOMANDA_DEFAULT);
        QCOMPARE(editor()->struttura(), Symbols::VALUTAZIONI());
        QCOMPARE(DaoConfig::get_config(KeyAltri), text);
        // Bringing back the built-in structure counts as a change. The question is cancelled, so
        // the save below still acts on the same visit.
        exitAsks(true);
        save();
        QCOMPARE(storedStructure(KeyAltri), Symbols::VALUTAZIONI());
        // Here categories and items are matched by name. Stored key 2 is the built-in third
        // category and goes to key 3; its first item had been renamed, so that place gets -1, and
        // 21 to 30 follow. Stored key 3 goes to key 4 with 30, 31 and 32. Key 2 had no stored
        // category of that name and is filled with three -1.
        QStringList expected{"1:10,11,12,13", "2:-1,-1,-1", "3:-1,21,22,23,24,25,26,27,28,29,30", "4:30,31,32"};
        QCOMPARE(describe(marksOf(player)), expected);
    }

    // A store that fails at any of its statements leaves structure and marks as they were, and the
    // coach can save again.
    void failedStore()
    {
        const MyDict before = structureOf({{"A", {"A0", "A1"}}, {"B", {"B0"}}, {"C", {"C0"}}});
        App::saveValutazioni(before);
        const int a = addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), taggedMarks(before));
        const int b = addPlayer(QStringLiteral("Rossi"), QStringLiteral("Terzino"), taggedMarks(before));
        const QString structureText = stored(KeyAltri);
        const QString marksA = rawMarks(a);
        const QString marksB = rawMarks(b);
        open(Tipo::NonPortiere);
        tap(blocks().at(0)->del_categoria_btn);
        int failures = 0;
        // n is the statement at which the store breaks. It grows by one each round until it lies
        // beyond the last statement; then the save goes through, the message differs and the loop
        // ends.
        for (int n = 1;; ++n) {
            App::getConnection().failAfterStatements(n);
            save();
            // Switched off before the checks, which read the database themselves.
            App::getConnection().failAfterStatements(0);
            if (lastTimed() != ValutazioneStrutturaScreen::MSG_ERRORE_SALVATAGGIO)
                break;
            ++failures;
            QCOMPARE(stored(KeyAltri), structureText);
            QCOMPARE(rawMarks(a), marksA);
            QCOMPARE(rawMarks(b), marksB);
            // The edit is still on the screen and still unsaved, so the next round stores the same
            // deletion without another tap.
            QVERIFY(modified());
            QCOMPARE(blocks().size(), 2);
            // Stops the loop if no save ever succeeds.
            QVERIFY(n < 50);
        }
        QVERIFY(failures >= 6); // begin, structure read and write, the players' read, both updates, commit
        QCOMPARE(lastTimed(), ValutazioneStrutturaScreen::MSG_SALVATO_NON_PORTIERE);
        QCOMPARE(describe(marksOf(a)), (QStringList{"1:20", "2:30"}));
        QCOMPARE(describe(marksOf(b)), (QStringList{"1:20", "2:30"}));
    }

    // A stored structure that does not decode: the built-in one is shown with a message, nothing is
    // stored until a save, and that save moves no mark.
    void unreadableStructure()
    {
        DaoConfig::set_config(KeyAltri, QStringLiteral("non è una scheda"));
        const int player =
            addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), taggedMarks(Symbols::VALUTAZIONI()));
        const QString marks = rawMarks(player);
        open(Tipo::NonPortiere);
        QCOMPARE(answerOk(), ValutazioneStrutturaScreen::MSG_ILLEGGIBILE);
        QCOMPARE(editor()->struttura(), Symbols::VALUTAZIONI());
        QCOMPARE(stored(KeyAltri), QStringLiteral("non è una scheda"));
        tap(blocks().at(0)->del_categoria_btn);
        save();
        QCOMPARE(lastTimed(), ValutazioneStrutturaScreen::MSG_SALVATO_NON_PORTIERE);
        // Key 0 and the three categories left after the deletion.
        QCOMPARE(storedStructure(KeyAltri).size(), 4);
        // The text could not be decoded, so there is no earlier structure to move marks from, and
        // they keep their keys.
        QCOMPARE(rawMarks(player), marks);
        // From now on the stored structure is the one the marks follow.
        tap(blocks().at(0)->del_categoria_btn);
        save();
        // The first save stored the built-in categories 2, 3 and 4 as keys 1, 2 and 3 and left the
        // marks alone. Now the category with 11 items goes from key 2 to key 1 and takes what lies
        // under key 2, which is 20, 21 and 22; the other 8 items get -1.
        QCOMPARE(describe(marksOf(player)).value(0), QStringLiteral("1:20,21,22,-1,-1,-1,-1,-1,-1,-1,-1"));
    }

    // As a coach would: two players' marks stored, the outfield structure edited from the menu, saved,
    // and after a restart each remaining mark is on its criterion.
    void coachEditsAndRestarts()
    {
        MyDict m1 = taggedMarks(Symbols::VALUTAZIONI());
        const int p1 = addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), m1);
        const int p2 = addPlayer(QStringLiteral("Rossi"), QStringLiteral("Ala"), m1);
        open(Tipo::NonPortiere);
        // A renamed category keeps its marks, because this save follows the blocks and not their
        // names; its 40, 41 and 42 are expected at the end.
        type(blocks().at(3)->nome_categorai_tf, QStringLiteral("Mentalità"));
        // The built-in outfield structure has 4 categories and 21 items, 25 entries, so five taps
        // reach 30 and the sixth brings the message that ends the loop. The bound of 10 matters
        // only if no message comes.
        for (int i = 0; i < 10 && m_win->okMessages().isEmpty(); ++i)
            tap(blocks().at(2)->voci().last()->addVoceBtn);
        QCOMPARE(answerOk(), ValutazioneStrutturaScreen::messaggioLimite());
        QCOMPARE(editor()->elenco->entries(), 30);
        tap(blocks().at(0)->del_categoria_btn);
        save();
        QCOMPARE(lastTimed(), ValutazioneStrutturaScreen::MSG_SALVATO_NON_PORTIERE);

        // A restart: a new window on the same database file, opened afresh.
        m_win->doc.reset();
        // The old window and whatever it left to deleteLater() go first, so that none of its
        // widgets is alive when the connection closes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::closeConnection();
        QCOMPARE(Version::prepareDatabase(), 0);
        m_win->doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        // 13 is the length of the expected text, so only key and name are compared. Deleting the
        // first category has moved this one from key 4 to key 3.
        QCOMPARE(names(App::getValutazioni()).value(3).left(13), QStringLiteral("3 Mentalità: "));
        for (int id : {p1, p2}) {
            const QStringList shown = describe(marksOf(id));
            QCOMPARE(shown.value(0), QStringLiteral("1:20,21,22"));
            // The third category's 11 marks follow it to key 2, and the five items added to it
            // come after them as -1, 16 in all.
            QCOMPARE(shown.value(1), QStringLiteral("2:30,31,32,33,34,35,36,37,38,39,40,-1,-1,-1,-1,-1"));
            QCOMPARE(shown.value(2), QStringLiteral("3:40,41,42"));
            QCOMPARE(shown.size(), 3);
        }
    }

    // Pictures of both editors, full and with long names, the limit message and the exit question, for
    // looking at: written only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString folder = qEnvironmentVariable("ORVALDA_GRABS");
        if (folder.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(folder);
        // The pointer is parked at a fixed point and pending events are handled before the window
        // is grabbed, so that each picture shows the settled state.
        auto shot = [&](const QString &name) {
            QTest::mouseMove(m_win->doc->windowHandle(), QPoint(640, 30));
            QCoreApplication::processEvents();
            QVERIFY(m_win->doc->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        };
        open(Tipo::Portiere);
        shot(QStringLiteral("valutazione_portiere"));
        open(Tipo::NonPortiere);
        shot(QStringLiteral("valutazione_non_portiere"));
        const QString lungo = QStringLiteral("Capacità di lettura del gioco e delle situazioni in campo ab");
        type(blocks().at(0)->nome_categorai_tf, lungo);
        type(blocks().at(0)->voci().at(0)->nomeVoceTf, lungo);
        type(blocks().at(0)->voci().at(1)->nomeVoceTf,
             QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
        // After typing, the cursor stands at the end and the field shows the tail of a long name;
        // at 0 it shows the beginning.
        blocks().at(0)->nome_categorai_tf->setCursorPosition(0);
        shot(QStringLiteral("valutazione_nomi_lunghi"));
        // From 25 entries two categories fit, giving 27 and 29, and the third is refused. Its
        // message stays open for the next picture and is answered only after it.
        while (m_win->okMessages().isEmpty())
            tap(editor()->add_cat_btn);
        shot(QStringLiteral("valutazione_limite"));
        answerOk();
        shot(QStringLiteral("valutazione_piena_fondo"));
        tap(editor()->esci_valutazione_btn);
        shot(QStringLiteral("valutazione_domanda_uscita"));
        // Cancelling keeps the editor open for the tap that follows.
        answer(false);
        tap(editor()->valutaz_default_btn);
        shot(QStringLiteral("valutazione_domanda_predefinita"));
        answer(true);
        // Stored before open(), since the editor reads the text on entry.
        DaoConfig::set_config(KeyPortieri, QStringLiteral("rotto"));
        open(Tipo::Portiere);
        shot(QStringLiteral("valutazione_illeggibile"));
    }
};

// Each private slot runs as a test, apart from the set-up and clean-up slots and the _data
// functions, so helpers belong in the plain private part of the class.
QTEST_MAIN(TestValutazioneStruttura)
#include "tst_valutazionestruttura.moc"
