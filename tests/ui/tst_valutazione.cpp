/*
 * Works the evaluation form through the application's window, by taps and key strokes, and then
 * compares what is on screen with what is stored. A test adds its players, opens the season, and
 * reaches the form from the evaluation list with openForm(); pick(), dial() and type() change it
 * and save() stores it. Results are read from the form's fields, from the database through the
 * Stage helpers and, where it matters, from the session and the season as well. The unsaved state
 * is a flag on the document, which decides whether leaving the form asks first.
 */
#include "ValutazioniFixture.h"

#include "dao/DaoConfig.h"
#include "screens/evaluations/Popup_voto.h"
#include "screens/evaluations/ValutazioneScreen.h"
#include "screens/evaluations/popup_numero.h"

#include <QDir>
#include <QPlainTextEdit>

using namespace ValutazioniFixture;

namespace {

// The same text n times over, none for 0. It serves both as expected marks and as a run of equal
// steps for dial().
QStringList repeat(const QString &text, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << text;
    return out;
}

} // namespace

// The evaluation form, reached from the evaluation list on a real database: what it shows of the
// stored marks, the mark and digit pickers, what the save stores and where it writes the player back,
// what makes leaving ask, a save the database refuses, and the coach's round from the menu to a restart.
class TestValutazione : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage> m_stage;

    // Looked up at each use and not kept, so that the helpers work on the form of the present
    // visit after it has been left and opened again.
    ValutazioneScreen *form() const { return m_stage->win->doc->screen<ValutazioneScreen>(); }
    // Where the application stands, as a text such as "valutazione 1" for the form,
    // "valutazione_struttura 3" for the list and "valutazionecondividi 1" for the report.
    QString where() const { return m_stage->win->where(); }
    bool modified() const { return m_stage->win->doc->modified; }

    // Goes through the list each time, whichever screen is showing, and gives null when the list
    // does not open or has no row for the player. Callers check the result before they use form().
    ValutazioneScreen *openForm(int id)
    {
        if (!m_stage->openList())
            return nullptr;
        ValutazioneLineGui *row = m_stage->rowOf(id);
        if (!row)
            return nullptr;
        m_stage->tap(row);
        return form();
    }
    // The texts of one category's fields, in index order. Key 0 holds the height and the weight,
    // the keys from 1 up hold the marks.
    QStringList shown(int key) const
    {
        QStringList out;
        for (const QPushButton *f : form()->texts.value(key))
            out << f->text();
        return out;
    }
    // Opens the mark picker from the field and taps an option by its object name, such as "Tv95".
    // A failed check leaves only this helper, so the test goes on, marked as failed.
    void pick(int key, int index, const QString &option)
    {
        m_stage->tap(form()->texts.value(key).value(index));
        QVERIFY(form()->pp_voto->isVisible());
        m_stage->tap(form()->pp_voto->opzione(option));
        QVERIFY(!form()->pp_voto->isVisible());
    }
    // Taps the height (or weight) field, then each step ("cent_up", "unit_down", ...), then OK or cancel.
    void dial(bool altezza, const QStringList &steps, bool ok = true)
    {
        m_stage->tap(altezza ? form()->voto_0_1 : form()->voto_0_2);
        // Read after the tap and checked for null before use, because a picker need not be there
        // before its field is first tapped.
        popup_numero *p = altezza ? form()->pp_altezza : form()->pp_peso;
        QVERIFY(p && p->isVisible());
        // Both pickers have the same buttons; the title shows that the tapped field opened the
        // right one.
        QCOMPARE(p->nome_tf->text(), altezza ? ValutazioneScreen::TITOLO_ALTEZZA : ValutazioneScreen::TITOLO_PESO);
        // A step name with "_btn" added is the button's object name: "cent_up" finds
        // "cent_up_btn".
        for (const QString &step : steps)
            m_stage->tap(p->findChild<QPushButton *>(step + QStringLiteral("_btn")));
        m_stage->tap(ok ? p->ok_btn : p->annulla_btn);
        QVERIFY(!p->isVisible());
    }
    void save()
    {
        // Earlier messages are dropped first, so that lastTimed() afterwards can only speak of
        // this save.
        m_stage->clearTimed();
        m_stage->tap(form()->salva_valutazione_btn);
    }
    static void type(QPlainTextEdit *field, const QString &text)
    {
        // The cursor goes to the end so that the keys add to the stored text: "Prima" and " e
        // dopo" give "Prima e dopo".
        field->setFocus();
        field->moveCursor(QTextCursor::End);
        QTest::keyClicks(field, text);
    }

    // A restart: a new window on the same database file, opened afresh, the season loaded again.
    void restart()
    {
        // The old window goes before its connection is closed, so that no screen is left working
        // on a database that is no longer open.
        m_stage->win->doc.reset();
        // Objects handed to deleteLater() would otherwise wait for the event loop; this deletes
        // them now, while the old connection still stands.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        App::closeConnection();
        QCOMPARE(Version::prepareDatabase(), 0);
        // The session outlives the window because the process does not really end. Without this
        // the evaluated player would be carried over in memory, and the test could pass without
        // reading the database.
        App::getSession().remove(SessionKeys::GIOCATORE_VALUTA);
        // A reference to the stage's own pointer: the new window takes the old one's place there,
        // and form(), where() and the taps find it.
        auto &doc = m_stage->win->doc;
        doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        doc->resize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
        doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(doc.get()));
        m_stage->openSeason();
    }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }
    // The reset in cleanup() is needed: without it this assignment would build the new Stage while
    // the old one still stood, and destroy the old one only afterwards.
    void init() { m_stage = std::make_unique<Stage>(); }
    void cleanup() { m_stage.reset(); }

    // A player never evaluated: empty height and weight, "s.v." everywhere, laid out under the physical
    // block; saving at once stores no mark for every item and 0 for height and weight.
    void neverEvaluatedSavedAtOnce()
    {
        const int id = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"));
        m_stage->openSeason();
        QVERIFY(openForm(id));
        QCOMPARE(where(), QStringLiteral("valutazione 1"));
        QCOMPARE(form()->nome_valuta_tf->text(), QStringLiteral("Bianchi Nome"));
        QCOMPARE(form()->gioc_port_switch_mc->property("look").toInt(), 1);
        QCOMPARE(form()->valutazioni_panel->scrollBarWidth(), 45);
        QCOMPARE(form()->valutazioni_panel->arrowHeight(), 45);
        QCOMPARE(form()->valutazioni_panel->source(), form()->list_mc.data());
        QCOMPARE(form()->categoria_0->findChild<QLabel *>("label_tf")->text(), QStringLiteral("Struttura fisica"));
        QCOMPARE(form()->label_0_1->text(), QStringLiteral("Altezza (cm)"));
        QCOMPARE(form()->label_0_2->text(), QStringLiteral("Peso (kg)"));
        QCOMPARE(shown(0), (QStringList{"", ""}));
        // The number of marks in categories 1 to 4 of the outfield structure, 21 in all; the key
        // starts at 1 and the list at 0, hence key - 1.
        const QList<int> lengths{4, 3, 11, 3};
        for (int key = 1; key <= 4; ++key)
            QCOMPARE(shown(key), repeat(Symbols::SENZA_VOTO, lengths.at(key - 1)));

        // Headers and lines in a column: the first header 22 below the weight's line, lines 5 apart.
        QList<QFrame *> lines;
        // Direct children only: QLabel is itself a QFrame, so a deeper search would also return
        // the labels inside the lines.
        for (QFrame *f : form()->list_mc->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
            lines.append(f);
        // Sorted by height on the page, since children are not listed in that order and the checks
        // below go by position.
        std::sort(lines.begin(), lines.end(), [](QFrame *a, QFrame *b) { return a->y() < b->y(); });
        // Three frames for the physical block (its header, height and weight), then four category
        // headers and 21 marks, 28 in all. Position 3 is therefore the first category header.
        QCOMPARE(lines.size(), 3 + 4 + 21);
        QCOMPARE(lines.at(3)->objectName(), QStringLiteral("voto_cat"));
        // bottom() is the last pixel row inside a rectangle, so + 1 gives the first row below it
        // and the gap is counted from there.
        QCOMPARE(lines.at(3)->y(), form()->label_0_2->parentWidget()->geometry().bottom() + 1 + 22);
        QCOMPARE(lines.at(4)->y(), lines.at(3)->geometry().bottom() + 1 + 5);
        QCOMPARE(lines.at(5)->y(), lines.at(4)->geometry().bottom() + 1 + 5);
        QVERIFY(!modified());

        save();
        QCOMPARE(m_stage->lastTimed(), ValutazioneScreen::MSG_SALVATA);
        // An item without a mark is stored as -1, while height and weight, when empty, are stored
        // as 0.
        QCOMPARE(describe(Stage::marksOf(id)), (QStringList{"0:0,0", "1:-1,-1,-1,-1", "2:-1,-1,-1",
                                                            "3:" + repeat("-1", 11).join(','), "4:-1,-1,-1"}));
        m_stage->tap(form()->esci_valutazione);
        QCOMPARE(where(), QStringLiteral("valutazione_struttura 3"));
        // The items just stored without a mark do not count as evaluated.
        QCOMPARE(m_stage->rowOf(id)->perc_tf->text(), QStringLiteral("0%"));
    }

    // Stored marks show by key and index; a category longer than its stored list shows "s.v." for the
    // rest and is stored whole; keys the structure lacks stay; the free text goes with the marks.
    void storedMarksShownAndSaved()
    {
        // Each key tries another case: a weight of 0, a list one short with a -1 inside it, no
        // list at all for category 2, a single mark out of eleven, and a key 7 that the structure
        // does not have.
        MyDict m;
        m.set(0, QVariantList{180, 0});
        m.set(1, QVariantList{6.5, -1, 7});
        m.set(3, QVariantList{8});
        m.set(7, QVariantList{9, 9});
        const int id = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), m,
                                          QStringLiteral("Buon sinistro"));
        m_stage->openSeason();
        QVERIFY(openForm(id));
        QCOMPARE(form()->valutaz_free_tf->toPlainText(), QStringLiteral("Buon sinistro"));
        // A stored 0 shows as an empty field, not as "0".
        QCOMPARE(shown(0), (QStringList{"180", ""}));
        QCOMPARE(shown(1), (QStringList{"6.5", "s.v.", "7", "s.v."}));
        QCOMPARE(shown(2), repeat("s.v.", 3));
        QCOMPARE(shown(3), QStringList{"8"} + repeat("s.v.", 10));
        QVERIFY(!modified());

        pick(1, 1, QStringLiteral("Tv95"));
        QCOMPARE(shown(1).value(1), QStringLiteral("9.5"));
        save();
        QCOMPARE(m_stage->lastTimed(), ValutazioneScreen::MSG_SALVATA);
        QVERIFY(!modified());
        // Every category of the structure is now stored at its full length, with -1 for what is
        // missing: category 3 had one mark and gets ten more entries. Key 7 has no fields on
        // screen and must come through unchanged.
        QCOMPARE(describe(Stage::marksOf(id)),
                 (QStringList{"0:180,0", "1:6.5,9.5,7,-1", "2:-1,-1,-1", "3:8," + repeat("-1", 10).join(','),
                              "4:-1,-1,-1", "7:9,9"}));
        QCOMPARE(Stage::freeOf(id), QStringLiteral("Buon sinistro"));
        // Whole marks are stored as whole numbers, halves as reals.
        QCOMPARE(Stage::marksOf(id).get(1).toList().value(2).typeId(), QMetaType::Int);
        QCOMPARE(Stage::marksOf(id).get(1).toList().value(1).typeId(), QMetaType::Double);
    }

    // The 18 options and their texts; a tap puts the option into the field it was opened for.
    void markPicker()
    {
        const int id = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"));
        m_stage->openSeason();
        QVERIFY(openForm(id));
        QStringList names, texts;
        for (const auto &o : Popup_voto::voti_opts())
            names << o.first, texts << o.second;
        QCOMPARE(names, (QStringList{"Tvsenzavoto", "Tv2", "Tv25", "Tv3", "Tv35", "Tv4", "Tv45", "Tv5", "Tv55", "Tv6",
                                     "Tv65", "Tv7", "Tv75", "Tv8", "Tv85", "Tv9", "Tv95", "Tv10"}));
        QCOMPARE(texts, (QStringList{"s.v.", "2", "2.5", "3", "3.5", "4", "4.5", "5", "5.5", "6", "6.5", "7", "7.5",
                                     "8", "8.5", "9", "9.5", "10"}));
        // Text and object name are matched through the two lists above, so the order in which the
        // buttons are returned does not matter.
        for (QPushButton *o : form()->pp_voto->opzioni())
            QCOMPARE(o->text(), texts.at(names.indexOf(o->objectName())));
        // The last field of two categories, with the lowest and the highest mark. Field 10 of
        // category 3 is its eleventh, so a picker that kept the wrong field would show here.
        pick(4, 2, QStringLiteral("Tv2"));
        pick(3, 10, QStringLiteral("Tv10"));
        QCOMPARE(shown(4), (QStringList{"s.v.", "s.v.", "2"}));
        QCOMPARE(shown(3).value(10), QStringLiteral("10"));
        // A mark can be taken back by picking the option without a mark.
        pick(4, 2, QStringLiteral("Tvsenzavoto"));
        QCOMPARE(shown(4).value(2), QStringLiteral("s.v."));
    }

    // The three-digit picker: digits from 0, each wrapping on its own.
    void digits_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("field");
        // The digits 0, 7, 5 show as "75", without the leading zero.
        QTest::newRow("0 7 5") << (repeat("dec_up", 7) + repeat("unit_up", 5)) << true << "75";
        // One ten, then the unit steps from 0 to 9, which gives 019. With a borrow the ten would
        // be lost and the field would show "9".
        QTest::newRow("down from 0 wraps to 9, no borrow") << (QStringList{"dec_up", "unit_down"}) << true << "19";
        // The unit goes 0, 9, 0 while the tens stay at 0. With a carry the field would show "10".
        QTest::newRow("up from 9 wraps to 0, no carry")
            << (repeat("unit_down", 1) + QStringList{"unit_up"}) << true << "0";
        QTest::newRow("999, the largest") << (QStringList{"cent_down", "dec_down", "unit_down"}) << true << "999";
        QTest::newRow("000") << QStringList{} << true << "0";
        QTest::newRow("hundreds only") << (QStringList{"cent_up", "cent_up"}) << true << "200";
        QTest::newRow("cancel changes nothing") << (QStringList{"unit_up"}) << false << "";
    }
    void digits()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, ok);
        QFETCH(QString, field);
        const int id = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"));
        m_stage->openSeason();
        QVERIFY(openForm(id));
        dial(true, steps, ok);
        QCOMPARE(form()->voto_0_1->text(), field);
        // The weight stays empty: the height's picker must write to its own field only.
        QCOMPARE(form()->voto_0_2->text(), QString());
        // OK marks the form as changed even when no digit was touched, as in the row for 000;
        // cancel never does.
        QCOMPARE(modified(), ok);
    }

    // The digits stay as dialled within a visit, each picker on its own; 000 shows "0", is stored as 0
    // and shows empty at the next visit.
    void digitsKeptWithinVisit()
    {
        const int id = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"));
        m_stage->openSeason();
        QVERIFY(openForm(id));
        // One hundred, then the tens from 0 down to 9 and 8, gives 180.
        dial(true, QStringList{"cent_up"} + repeat("dec_down", 2));
        QCOMPARE(form()->voto_0_1->text(), QStringLiteral("180"));
        popup_numero *altezza = form()->pp_altezza;
        // The step is cancelled, so the field is not written, but the digit stays turned: the next
        // OK, with no step at all, gives 181.
        dial(true, {"unit_up"}, false);
        // The same picker object again: it is reused within a visit, which is how the digits are
        // kept.
        QCOMPARE(form()->pp_altezza.data(), altezza);
        dial(true, {});
        QCOMPARE(form()->voto_0_1->text(), QStringLiteral("181"));
        dial(false, {});
        QCOMPARE(form()->voto_0_2->text(), QStringLiteral("0"));
        save();
        // The height is stored as shown, and the weight that was confirmed at 000 is stored as 0,
        // the same as one never dialled.
        QCOMPARE(describe(Stage::marksOf(id)).value(0), QStringLiteral("0:181,0"));
        m_stage->tap(form()->esci_valutazione);
        QVERIFY(openForm(id));
        QCOMPARE(shown(0), (QStringList{"181", ""}));
        // A new visit starts its pickers from 0 again.
        dial(true, {"unit_up"});
        // One step from 000 gives "1". Had the digits of the last visit been kept, this would be
        // "182".
        QCOMPARE(form()->voto_0_1->text(), QStringLiteral("1"));
    }

    // What makes the exit ask "Vuoi uscire senza salvare?"; yes leaves for the list, cancel stays.
    void exitAsks_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << "none" << false;
        // Mark 6 is already there and is picked again: a pick counts as a change without comparing
        // old and new.
        QTest::newRow("the mark already shown picked") << "same mark" << true;
        QTest::newRow("free text only") << "free text" << true;
        QTest::newRow("weight dialled") << "weight" << true;
        QTest::newRow("mark picker cancelled") << "cancel mark" << false;
        QTest::newRow("weight picker cancelled") << "cancel weight" << false;
        QTest::newRow("picked, then saved") << "pick and save" << false;
    }
    void exitAsks()
    {
        QFETCH(QString, action);
        QFETCH(bool, asks);
        MyDict m;
        // Only the first of the three marks in this category, so that there is one to pick again
        // and one to come back to after leaving.
        m.set(2, QVariantList{6});
        const int id = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), m);
        m_stage->openSeason();
        QVERIFY(openForm(id));
        if (action == "same mark") {
            pick(2, 0, QStringLiteral("Tv6"));
        } else if (action == "free text") {
            type(form()->valutaz_free_tf, QStringLiteral("Generoso"));
        } else if (action == "weight") {
            dial(false, {"dec_up"});
        } else if (action == "cancel mark") {
            m_stage->tap(form()->texts.value(2).value(0));
            m_stage->tap(form()->pp_voto->annulla_btn());
            QVERIFY(!form()->pp_voto->isVisible());
            QCOMPARE(shown(2).value(0), QStringLiteral("6"));
        } else if (action == "cancel weight") {
            dial(false, {"dec_up"}, false);
        } else if (action == "pick and save") {
            pick(2, 1, QStringLiteral("Tv8"));
            save();
        }
        m_stage->tap(form()->esci_valutazione);
        if (!asks) {
            QVERIFY(!m_stage->question());
            QCOMPARE(where(), QStringLiteral("valutazione_struttura 3"));
            return;
        }
        // answer(false) cancels the question and gives back its text, so one line checks the
        // wording and closes it.
        QCOMPARE(m_stage->answer(false), ValutazioneScreen::DOMANDA_ESCI);
        QCOMPARE(where(), QStringLiteral("valutazione 1"));
        // Cancelling must not drop the unsaved state: the same exit has to ask a second time.
        m_stage->tap(form()->esci_valutazione);
        QCOMPARE(m_stage->answer(true), ValutazioneScreen::DOMANDA_ESCI);
        QCOMPARE(where(), QStringLiteral("valutazione_struttura 3"));
        // Nothing unsaved survives: the next visit starts from the stored player.
        QVERIFY(openForm(id));
        QCOMPARE(shown(2).value(0), QStringLiteral("6"));
        QCOMPARE(form()->valutaz_free_tf->toPlainText(), QString());
        QCOMPARE(shown(0), (QStringList{"", ""}));
    }

    // The report with unsaved picks asks; yes shows the report of the player as stored.
    void reportWithUnsavedPicks()
    {
        MyDict m;
        m.set(1, QVariantList{6});
        const int id =
            m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), m, QStringLiteral("Prima"));
        m_stage->openSeason();
        QVERIFY(openForm(id));
        // With nothing changed the report opens at once. The second half of the test repeats the
        // tap with a mark and a text left unsaved.
        m_stage->tap(form()->valuta_condividi_btn);
        QVERIFY(!m_stage->question());
        QCOMPARE(where(), QStringLiteral("valutazionecondividi 1"));

        QVERIFY(openForm(id));
        pick(1, 0, QStringLiteral("Tv9"));
        type(form()->valutaz_free_tf, QStringLiteral(" e dopo"));
        m_stage->tap(form()->valuta_condividi_btn);
        QCOMPARE(m_stage->answer(false), ValutazioneScreen::DOMANDA_REPORT);
        QCOMPARE(where(), QStringLiteral("valutazione 1"));
        m_stage->tap(form()->valuta_condividi_btn);
        QCOMPARE(m_stage->answer(true), ValutazioneScreen::DOMANDA_REPORT);
        QCOMPARE(where(), QStringLiteral("valutazionecondividi 1"));
        // The report works from the player held in the session, so that copy is checked as well as
        // the database. It must still have the single mark it was added with: had the form's marks
        // leaked in, the list would be longer and start with 9.
        const Giocatore held = App::getSession().value<Giocatore>(SessionKeys::GIOCATORE_VALUTA);
        QCOMPARE(held.getId(), id);
        QCOMPARE(describe(held.getValutazione()), QStringList{"1:6"});
        QCOMPARE(held.getValutazioneFree(), QStringLiteral("Prima"));
        QCOMPARE(describe(Stage::marksOf(id)), QStringList{"1:6"});
    }

    // A save the database refuses: the message, the picks still on screen and still unsaved, the player
    // unchanged in the session, in the season and in the database; the next save goes through.
    void failedSave()
    {
        MyDict m;
        m.set(1, QVariantList{6});
        const int id =
            m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Centrale"), m, QStringLiteral("Prima"));
        m_stage->openSeason();
        QVERIFY(openForm(id));
        pick(1, 0, QStringLiteral("Tv85"));
        dial(true, {"cent_up", "dec_up"});
        type(form()->valutaz_free_tf, QStringLiteral(" e dopo"));

        // Armed only after the picks, so that the save is what meets the refusal, and switched off
        // right after it, because the checks below read the database and the next save has to get
        // through.
        App::getConnection().failAfterStatements(1);
        save();
        App::getConnection().failAfterStatements(0);
        QCOMPARE(m_stage->lastTimed(), ValutazioneScreen::MSG_ERRORE);
        // Still unsaved, so leaving would ask, and the picks can be saved again without entering
        // them anew.
        QVERIFY(modified());
        QCOMPARE(shown(1).value(0), QStringLiteral("8.5"));
        QCOMPARE(shown(0).value(0), QStringLiteral("110"));
        QCOMPARE(form()->valutaz_free_tf->toPlainText(), QStringLiteral("Prima e dopo"));
        QCOMPARE(describe(Stage::marksOf(id)), QStringList{"1:6"});
        QCOMPARE(Stage::freeOf(id), QStringLiteral("Prima"));
        // Two separate copies of the player, one in the session and one in the season's list.
        // Neither may be written before the database has accepted the save.
        for (const Giocatore &g :
             {App::getSession().value<Giocatore>(SessionKeys::GIOCATORE_VALUTA), Stage::inSeason(id)}) {
            QCOMPARE(describe(g.getValutazione()), QStringList{"1:6"});
            QCOMPARE(g.getValutazioneFree(), QStringLiteral("Prima"));
        }
        // The form's own copy is also still the stored one; the new marks are only in the fields.
        QCOMPARE(form()->gioc.getValutazione(), m);

        // Nothing is picked again in between: this save takes its values from what the refused one
        // left on screen.
        save();
        QCOMPARE(m_stage->lastTimed(), ValutazioneScreen::MSG_SALVATA);
        QVERIFY(!modified());
        // The first two entries are keys 0 and 1. The picked 8.5 replaces the 6, and the rest of
        // the category is filled up with -1.
        QCOMPARE(describe(Stage::marksOf(id)).mid(0, 2), (QStringList{"0:110,0", "1:8.5,-1,-1,-1"}));
        QCOMPARE(Stage::freeOf(id), QStringLiteral("Prima e dopo"));
        for (const Giocatore &g :
             {App::getSession().value<Giocatore>(SessionKeys::GIOCATORE_VALUTA), Stage::inSeason(id)}) {
            // After a save that went through, the copies in memory must match the database
            // exactly, so both are compared with what is read back from it.
            QCOMPARE(g.getValutazione(), Stage::marksOf(id));
            QCOMPARE(g.getValutazioneFree(), QStringLiteral("Prima e dopo"));
        }
    }

    // A player turned goalkeeper: the goalkeepers' look and structure, the stored marks by key and index.
    void turnedGoalkeeper()
    {
        // Marks made for the outfield structure on a player whose role is now goalkeeper. Category
        // 2 has three outfield items but four for a goalkeeper, so one field is left without a
        // mark.
        MyDict m = fullMarks(Symbols::VALUTAZIONI());
        m.set(2, QVariantList{7, 8, 9});
        const int id = m_stage->addPlayer(QStringLiteral("Neri"), portiere(), m);
        m_stage->openSeason();
        QVERIFY(openForm(id));
        QCOMPARE(form()->gioc_port_switch_mc->property("look").toInt(), 2);
        QCOMPARE(form()->etichette, Symbols::VALUTAZIONI_PORTIERE());
        QCOMPARE(shown(2), (QStringList{"7", "8", "9", "s.v."}));
        const QList<QPushButton *> forza = form()->texts.value(2);
        // The labels show that marks follow their position and not their meaning: the first stored
        // mark stands beside the goalkeepers' first label, and the fourth item is the one without
        // a mark.
        QCOMPARE(forza.at(3)->parentWidget()->findChild<QLabel *>("label_tf")->text(), QStringLiteral("Forza"));
        QCOMPARE(forza.at(0)->parentWidget()->findChild<QLabel *>("label_tf")->text(), QStringLiteral("Velocità"));
        pick(2, 3, QStringLiteral("Tv6"));
        save();
        m_stage->tap(form()->esci_valutazione);
        // The fourth item of category 2 was the only gap, so filling it completes the evaluation.
        QCOMPARE(m_stage->rowOf(id)->perc_tf->text(), QStringLiteral("100%"));
    }

    // A stored structure that does not decode: the form shows the built-in one without a message and
    // its save stores the marks against it.
    void undecodableStructure()
    {
        // Stored before the season and the form are opened, so that the form meets the text when
        // it looks for the structure.
        DaoConfig::set_config(QStringLiteral("valutazioni_portiere"), QStringLiteral("rotto"));
        const int id = m_stage->addPlayer(QStringLiteral("Neri"), portiere());
        m_stage->openSeason();
        QVERIFY(openForm(id));
        QVERIFY(m_stage->win->okMessages().isEmpty());
        QCOMPARE(form()->etichette, Symbols::VALUTAZIONI_PORTIERE());
        pick(2, 3, QStringLiteral("Tv7"));
        save();
        QCOMPARE(m_stage->lastTimed(), ValutazioneScreen::MSG_SALVATA);
        // Four entries, as in the built-in goalkeeper structure, with the picked mark in the last
        // one.
        QCOMPARE(describe(Stage::marksOf(id)).value(2), QStringLiteral("2:-1,-1,-1,7"));
        // The save stores the player's marks only and leaves the setting as it found it.
        QCOMPARE(DaoConfig::get_config(QStringLiteral("valutazioni_portiere")), QStringLiteral("rotto"));
    }

    // As a coach would: a goalkeeper and two outfield players evaluated from the menu, one change left
    // unsaved, the percentages on the list, and after a restart the saved marks where they were.
    void coachRound()
    {
        const int keeper = m_stage->addPlayer(QStringLiteral("Neri"), portiere());
        const int left = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Terzino"));
        const int striker = m_stage->addPlayer(QStringLiteral("Rossi"), QStringLiteral("Attaccante"));
        m_stage->openSeason();

        QVERIFY(openForm(keeper));
        dial(true, QStringList{"cent_up"} + repeat("dec_down", 2) + repeat("unit_up", 5)); // 185
        dial(false, repeat("dec_up", 8));                                                  // 80
        for (int i = 0; i < 4; ++i)
            pick(1, i, QStringLiteral("Tv7"));
        pick(3, 4, QStringLiteral("Tv65"));
        type(form()->valutaz_free_tf, QStringLiteral("Ottime uscite, deve migliorare il rinvio."));
        save();
        QCOMPARE(m_stage->lastTimed(), ValutazioneScreen::MSG_SALVATA);
        m_stage->tap(form()->esci_valutazione);
        // Height and weight count as items too: 2 + 4 marks + 1 mark = 7, and 7 / 24 = 29.2, shown
        // as 29%.
        QCOMPARE(m_stage->rowOf(keeper)->perc_tf->text(), QStringLiteral("29%")); // 7 of 24

        QVERIFY(openForm(left));
        dial(true, QStringList{"cent_up"} + repeat("dec_down", 3)); // 170
        for (int i = 0; i < 3; ++i)
            pick(2, i, QStringLiteral("Tv6"));
        save();
        m_stage->tap(form()->esci_valutazione);
        // The height and three marks make 4, and 4 / 23 = 17.4. The weight was never dialled and
        // is stored as 0, which does not count.
        QCOMPARE(m_stage->rowOf(left)->perc_tf->text(), QStringLiteral("17%")); // 4 of 23

        // Picked but not saved: leaving asks, and after yes the list must still show 0% for this
        // player.
        QVERIFY(openForm(striker));
        pick(4, 0, QStringLiteral("Tv8"));
        m_stage->tap(form()->esci_valutazione);
        QCOMPARE(m_stage->answer(true), ValutazioneScreen::DOMANDA_ESCI);
        QCOMPARE(m_stage->rowOf(striker)->perc_tf->text(), QStringLiteral("0%"));

        // From here on the values can only come from the database file, so the percentages and
        // marks below prove that the saves reached it.
        restart();
        QVERIFY(m_stage->openList());
        QCOMPARE(m_stage->rowOf(keeper)->perc_tf->text(), QStringLiteral("29%"));
        QCOMPARE(m_stage->rowOf(left)->perc_tf->text(), QStringLiteral("17%"));
        QCOMPARE(m_stage->rowOf(striker)->perc_tf->text(), QStringLiteral("0%"));
        QVERIFY(openForm(keeper));
        QCOMPARE(shown(0), (QStringList{"185", "80"}));
        QCOMPARE(shown(1), repeat("7", 4));
        QCOMPARE(shown(3).value(4), QStringLiteral("6.5"));
        QCOMPARE(form()->valutaz_free_tf->toPlainText(), QStringLiteral("Ottime uscite, deve migliorare il rinvio."));
        m_stage->tap(form()->esci_valutazione);
        QVERIFY(openForm(striker));
        // The mark that was given up must not have been stored on the way out.
        QCOMPARE(shown(4).value(0), QStringLiteral("s.v."));
    }

    // The form of a goalkeeper and of an outfield player with 60-character names, the mark picker and
    // the digit picker, for looking at: written only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString folder = qEnvironmentVariable("ORVALDA_GRABS");
        // Skipped, not failed, so that an ordinary run needs no folder.
        if (folder.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(folder);
        auto shot = [&](const QString &name) {
            // The pointer is moved to the same spot near the top before each picture, and the
            // events are handled at once, so that the last button tapped is not drawn as hovered.
            QTest::mouseMove(m_stage->win->doc->windowHandle(), QPoint(640, 30));
            QCoreApplication::processEvents();
            QVERIFY(m_stage->win->doc->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
        };
        const QString lungo = QStringLiteral("Capacità di lettura del gioco e delle situazioni in campo ab");
        QCOMPARE(lungo.size(), 60);
        MyDict s = Symbols::VALUTAZIONI();
        // An entry of the structure is a list of two: the category's title and the list of its
        // items. Both the title and the second item get the long text.
        QVariantList prima = s.get(1).toList();
        QVariantList voci = prima.at(1).toList();
        voci[1] = lungo;
        // The lists taken out above are copies, so the changed entry has to be put back into the
        // structure, which is then saved before any player is added or the season opened.
        s.set(1, QVariantList{lungo, voci});
        App::saveValutazioni(s);
        MyDict m = fullMarks(s);
        m.set(1, QVariantList{6.5, 8, -1, 5.5});
        const int keeper = m_stage->addPlayer(QStringLiteral("Abbondanzieri Bonaventura Massimo"), portiere(),
                                              fullMarks(Symbols::VALUTAZIONI_PORTIERE()),
                                              QStringLiteral("Ottime uscite basse, deve migliorare il rinvio con i "
                                                             "piedi e la comunicazione con la difesa."),
                                              1, QStringLiteral("Maria Giovanna Benedettina"));
        const int outfield = m_stage->addPlayer(QStringLiteral("Bianchi"), QStringLiteral("Terzino"), m);
        m_stage->openSeason();
        QVERIFY(openForm(keeper));
        // Surname, a space and name: 33 + 1 + 26 = 60 characters.
        QCOMPARE(form()->nome_valuta_tf->text().size(), 60);
        shot(QStringLiteral("valutazione_portiere_scheda"));
        m_stage->tap(form()->esci_valutazione);
        QVERIFY(openForm(outfield));
        shot(QStringLiteral("valutazione_scheda"));
        m_stage->tap(form()->texts.value(1).value(1));
        shot(QStringLiteral("valutazione_popup_voto"));
        m_stage->tap(form()->pp_voto->annulla_btn());
        // Dials 174 and cancels. The digits stay as they were turned, so the picker opened on the
        // next line is pictured with a height in it and not with 000.
        dial(true, QStringList{"cent_up"} + repeat("dec_down", 3) + repeat("unit_up", 4), false);
        m_stage->tap(form()->voto_0_1);
        shot(QStringLiteral("valutazione_popup_numero"));
        // Confirming the height marks the form as changed, which the last picture depends on:
        // without it the exit would go straight to the list and no question would show.
        m_stage->tap(form()->pp_altezza->ok_btn);
        // A target far beyond the content, to bring the lower end of the form into the picture.
        form()->valutazioni_panel->scrollToY(100000);
        shot(QStringLiteral("valutazione_scheda_fondo"));
        m_stage->tap(form()->esci_valutazione);
        shot(QStringLiteral("valutazione_domanda_uscita"));
    }
};

QTEST_MAIN(TestValutazione)
#include "tst_valutazione.moc"
