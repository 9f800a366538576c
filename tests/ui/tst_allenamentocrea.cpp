#include "TrainingsFixture.h"

#include "SessionKeys.h"
#include "SqlDate.h"
#include "gui/TouchList.h"
#include "screens/EditorFrame.h"
#include "screens/EditorTab.h"
#include "screens/trainings/AllenamentoCreaRules.h"
#include "screens/trainings/AllenamentoHeaderScreen.h"
#include "screens/trainings/AllenamentoLineGui.h"
#include "screens/trainings/ListaAllenamentiScreen.h"
#include "utils/DatePicker.h"
#include "widgets/DateField.h"
#include "widgets/PromptField.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// A tab of the editor whose save step the test decides, in the place of tabs 2 to 4: the flows
// around a save step are the frame's, whatever the tab writes.
class ScriptedTab : public EditorTab
{
public:
    // Static because the window builds the tabs through the scene table: a test has no instance to
    // set before the tab exists, and the setting must hold when the tab is built again.
    static inline bool succeed = true;
    // Counts attempts, not successes: a save told to fail still adds one, which is what the report
    // row "tab 4, set, yes, save fails" expects.
    static inline int saves = 0;

    ScriptedTab(DocumentClass &window, int tab) : EditorTab(window, AllenamentoCreaRules::rules(), tab) {}

    // Entering a scripted tab leaves its flag clear, so a test that needs unsaved changes has to
    // set the flag after the tab is shown, as onTab() does.
    void setUp(int) override { setModified(false); }

    // Writes nothing. Success hands saved() the training as read again from the database, failure
    // hands it an empty optional, and the base class turns either into the step's result and
    // messages.
    int saveStep() override
    {
        ++saves;
        return saved(succeed ? DaoAllenamento::getAllenamentoById(int(doc().id_cur_all)) : std::nullopt);
    }
};

// Replaces three entries in a local table, so position 1 keeps the real header screen. The lambda
// captures the tab number by value because it runs when the tab is shown, long after the loop
// variable is gone.
SceneTable withScriptedTabs()
{
    SceneTable table = DocumentClass::sceneTable();
    for (int tab = 2; tab <= 4; ++tab)
        table.replace(QStringLiteral("allenamentocrea"), tab,
                      [tab](DocumentClass &window) -> Screen * { return new ScriptedTab(window, tab); });
    return table;
}

// The text must match the pattern exactly, or the result is an invalid QDateTime. Seconds come out
// as zero, so expected times compare equal to times set to the minute.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// These two texts are compared in full with what the popups show, so a change of wording in the
// editor has to be made here too.
const QString Salvato = QStringLiteral("Allenamento salvato con successo");
const QString Bloccato = QStringLiteral("Per passare a questo tab devi prima salvare l'allenamento");

} // namespace

// The training editor through the main window: the header tab's set-up, save and fields, the
// locking of tabs 2 to 4, the tab bar, and the save, exit and report flows of all four tabs.
class TestAllenamentoCrea : public QObject
{
    Q_OBJECT

    TrainingsFixture f;

    // The screen is looked up at each call, since a change of position puts another screen in
    // place; a pointer taken before openEditor() or a tab switch must not be used after it.
    AllenamentoHeaderScreen *header() const { return f.doc->screen<AllenamentoHeaderScreen>(); }
    EditorFrame *frame() const { return f.doc->screen<EditorFrame>(); }
    EditorTab *tab() const { return f.doc->screen<EditorTab>(); }
    QPushButton *tabButton(int k) const { return frame()->tabButton(k); }

    // The editor as the list opens it: for the training with that id, or a new one.
    void openEditor(int idAllenamento = -1)
    {
        // The session entry is what tells the editor which training to show: none means a new one.
        // A non-negative id must belong to a stored row, because the optional is dereferenced at
        // once.
        if (idAllenamento < 0)
            f.session().remove(SessionKeys::CUR_ALLENAMENTO);
        else
            f.session().set(SessionKeys::CUR_ALLENAMENTO,
                            QVariant::fromValue(*DaoAllenamento::getAllenamentoById(idAllenamento)));
        // From outside the editor, as the list opens it: a position already shown is not set up again.
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("allenamentocrea"), 1);
        // A failing QVERIFY returns from this helper alone: the test is marked as failed here, but
        // its caller goes on running.
        QVERIFY(header());
    }

    // Days count from 1 and the cells from 0, so day 5 taps cell 4. The day belongs to the month
    // the picker opens on and must exist in it. The QPointer covers both ways the picker may
    // close, deleted or merely hidden.
    void pickDay(int day)
    {
        f.tap(header()->campoData);
        QPointer<DatePicker> picker = header()->picker();
        QVERIFY(picker && picker->isVisible());
        f.tap(picker, picker->giorni().at(day - 1).rect.center());
        QVERIFY(!picker || !picker->isVisible());
    }
    // findText() gives -1 for a text the combo does not list; the check then names that text,
    // where setCurrentIndex(-1) would quietly clear the selection. Choosing the entry already
    // selected emits no change signal, so tests of the modified flag must choose a different one.
    static void choose(QComboBox *combo, const QString &text)
    {
        const int index = combo->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        combo->setCurrentIndex(index);
    }
    // Focus comes first because entering the field takes its prompt away. On a filled field the
    // text is added at the cursor, so " nord" after "Campo" gives "Campo nord"; select the old
    // text first to replace it.
    void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // A column name cannot be a bound value, so it is put into the statement text and must be a
    // literal from this class. A NULL column reads as an empty string, so this does not tell the
    // two apart.
    QString stored(int id, const char *column) const
    {
        return f
            .scalar(QStringLiteral("SELECT %1 FROM allenamento WHERE id_allenamento = ?").arg(QLatin1String(column)),
                    id)
            .toString();
    }
    // The column holds a Julian day number; converting it back lets a test compare it with a plain
    // date and time.
    QDateTime storedQuando(int id) const
    {
        return SqlDate::fromJulian(
            f.scalar(QStringLiteral("SELECT quando FROM allenamento WHERE id_allenamento = ?"), id).toDouble());
    }

    // Puts the editor on tab k of an existing training, with that tab's flag set or clear.
    void onTab(int k, int id, bool flagSet)
    {
        // Every tab is reached through tab 1, as a coach would reach it.
        openEditor(id);
        if (k > 1) {
            f.tap(tabButton(k));
            QCOMPARE(f.where(), QStringLiteral("allenamentocrea %1").arg(k));
        }
        // Tab 1 gets its flag by real typing, so that a save has something to write: "Campo nord",
        // which exitMatrix() looks for. The scripted tabs have no fields, so their flag is set
        // directly.
        if (flagSet) {
            if (k == 1)
                type(header()->campoLuogo, QStringLiteral(" nord"));
            else
                f.doc->modified = true;
        }
        // Confirms the starting state, so that a later mismatch points to the flow under test and
        // not to the way here.
        QCOMPARE(tab()->isModified(), flagSet);
    }
    // Call it just before the tap that saves, after onTab(), whose own queries would otherwise
    // meet the database failure. Tabs 2 to 4 need only the static switch; tab 1 really writes, so
    // its failure has to come from the database.
    void failNextSave(int k, bool fail)
    {
        ScriptedTab::succeed = !fail;
        if (k == 1 && fail)
            f.db().failAfterStatements(1);
    }
    // The failure message the tab shows, from a box or for a while.
    QString failureShown() const { return f.okMessage().isEmpty() ? f.timedMessages().value(0) : f.okMessage(); }

private slots:
    // Runs once for the whole class, while init() and cleanup() run around each data row.
    void initTestCase() { TrainingsFixture::installServices(); }
    // The fixed clock, Friday 1 March 2024 at 10:00, is behind many expected values: a new
    // training starts on that date at hour 10, and the picker opens on March. The statics outlive
    // a test, so they go back to their defaults here.
    void init()
    {
        ScriptedTab::succeed = true;
        ScriptedTab::saves = 0;
        f.setUp(at("2024-03-01 10:00"), withScriptedTabs());
    }
    // A test that stops at a failed check never reaches its own reset, so the database failure is
    // switched off here, and before tearDown() does its work.
    void cleanup()
    {
        f.db().failAfterStatements(0);
        f.tearDown();
    }

    // The hour of the clock is kept when it suits a training and otherwise moved to a limit: 15:10
    // gives 15, 06:40 is raised to 08, 23:30 is lowered to 22. The minutes of the clock are
    // dropped in each case.
    void newTrainingSetUp_data()
    {
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QString>("hour");
        QTest::newRow("afternoon: the current hour") << at("2024-03-01 15:10") << "15";
        QTest::newRow("06:40 starts at 08") << at("2024-03-01 06:40") << "08";
        QTest::newRow("23:30 starts at 22") << at("2024-03-01 23:30") << "22";
    }
    void newTrainingSetUp()
    {
        QFETCH(QDateTime, clock);
        QFETCH(QString, hour);
        // One training before the clock's day and one after it. The new one must show number 3,
        // the stored count plus one; its place by date would be 2.
        f.insert(at("2024-02-20 18:00"));
        f.insert(at("2024-03-20 18:00"));
        f.setClock(clock);
        // Both flags are set beforehand, so finding them clear below proves that the set-up clears
        // them.
        f.doc->modified = f.doc->modified_header = true;
        openEditor();
        AllenamentoHeaderScreen *h = header();
        QCOMPARE(frame()->societa_tf->text(), QStringLiteral("Virtus Orvalda"));
        QCOMPARE(frame()->stagione_tf->text(), QStringLiteral("2023/24"));
        QCOMPARE(frame()->categoria_tf->text(), QStringLiteral("Allievi"));
        QCOMPARE(frame()->mister_tf->text(), QStringLiteral("Ferri"));
        QCOMPARE(h->numeroallenamento->text(), QStringLiteral("3"));
        QCOMPARE(h->campoData->text(), QStringLiteral("Venerdì 01/03/2024"));
        QCOMPARE(h->ora_cb->currentText(), hour);
        QCOMPARE(h->minuti_cb->currentText(), QStringLiteral("00"));
        // The list runs from 08 to 24, which makes 17 entries; 24 stands for midnight at the end
        // of the chosen day.
        QCOMPARE(h->ora_cb->count(), 17);
        QCOMPARE(h->minuti_cb->count(), 8);
        QCOMPARE(h->campoLuogo->text(), QStringLiteral("Luogo"));
        QCOMPARE(h->campoCollaboratore->text(), QStringLiteral("Collaboratore"));
        // An id of -1 marks a training not stored yet, and it is what keeps tabs 2 to 4 locked in
        // the loop below.
        QCOMPARE(f.doc->id_cur_all, -1);
        QVERIFY(!f.doc->modified && !f.doc->modified_header);

        for (int k = 2; k <= 4; ++k) {
            f.tap(tabButton(k));
            QCOMPARE(f.okMessage(), Bloccato);
            f.pressOk();
            QCOMPARE(f.where(), QStringLiteral("allenamentocrea 1"));
        }
        // Refused taps on locked tabs must not count as changes, or leaving the editor would ask
        // about saving nothing.
        QVERIFY(!f.doc->modified_header);
    }

    // The rows set what is entered against what is stored. Hour 24 carries into the next day: day
    // 5 with 24 and 30 is stored as 6 March 00:30, while the date field goes on showing 5 March.
    // An empty place or collaborator here means the field is not touched at all.
    void headerSave_data()
    {
        QTest::addColumn<QString>("luogo");
        QTest::addColumn<QString>("collaboratore");
        QTest::addColumn<int>("day"); // 0: the date the set-up showed
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QDateTime>("quando");
        QTest::addColumn<QString>("luogoStored");
        QTest::addColumn<QString>("dateShown");
        QTest::newRow("place typed as its prompt is stored empty") << "Luogo"
                                                                   << "Sergio" << 0 << "17"
                                                                   << "30" << at("2024-03-01 17:30") << ""
                                                                   << "Venerdì 01/03/2024";
        QTest::newRow("24:30 on 5 March is 6 March 00:30") << "Campo 2"
                                                           << "" << 5 << "24"
                                                           << "30" << at("2024-03-06 00:30") << "Campo 2"
                                                           << "Martedì 05/03/2024";
        // Neither field is entered, so both still show their prompts when saved; the columns must
        // hold empty text, not "Luogo" and "Collaboratore".
        QTest::newRow("fields left at their prompts") << ""
                                                      << "" << 29 << "08"
                                                      << "45" << at("2024-03-29 08:45") << ""
                                                      << "Venerdì 29/03/2024";
    }
    void headerSave()
    {
        QFETCH(QString, luogo);
        QFETCH(QString, collaboratore);
        QFETCH(int, day);
        QFETCH(QString, hour);
        QFETCH(QString, minutes);
        QFETCH(QDateTime, quando);
        QFETCH(QString, luogoStored);
        QFETCH(QString, dateShown);
        openEditor();
        AllenamentoHeaderScreen *h = header();
        // Skipping the empty case keeps focus out of the field, so its prompt is still there at
        // the save.
        if (!luogo.isEmpty())
            type(h->campoLuogo, luogo);
        if (!collaboratore.isEmpty())
            type(h->campoCollaboratore, collaboratore);
        if (day)
            pickDay(day);
        choose(h->ora_cb, hour);
        choose(h->minuti_cb, minutes);
        // Each row chooses an hour other than the initial 10, so the flag is set even where no
        // text is typed and no day is picked.
        QVERIFY(f.doc->modified_header);
        f.tap(h->salvaButton());

        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QCOMPARE(f.count(QStringLiteral("allenamento")), 1);
        const int id = f.scalar(QStringLiteral("SELECT id_allenamento FROM allenamento")).toInt();
        // SQLite lets a column hold any type, so the type of the stored value is checked apart
        // from the value itself.
        QCOMPARE(f.scalar(QStringLiteral("SELECT typeof(quando) FROM allenamento")).toString(), QStringLiteral("real"));
        // QCOMPARE allows doubles a relative difference of about 1e-12; for a Julian day near
        // 2460000 that is about 0.2 seconds, far finer than the minute the editor works in.
        QCOMPARE(f.scalar(QStringLiteral("SELECT quando FROM allenamento")).toDouble(), SqlDate::toJulian(quando));
        QCOMPARE(stored(id, "luogo"), luogoStored);
        QCOMPARE(stored(id, "collaboratore"), collaboratore);
        // The two active players, not the withdrawn one, present with no bib.
        QCOMPARE(f.scalar(QStringLiteral("SELECT count(*) FROM presenze_allenamento WHERE id_allenamento = ? AND "
                                         "presente = 1 AND casacca = 0"),
                          id)
                     .toInt(),
                 2);
        // The total is two as well, so no attendance row exists for the withdrawn player or under
        // another training.
        QCOMPARE(f.count(QStringLiteral("presenze_allenamento")), 2);

        // After the first save the window's id, the session's training and cur_all must all speak
        // of the new row, since the other tabs and a second save start from them.
        QCOMPARE(f.doc->id_cur_all, id);
        QVERIFY(!f.doc->modified_header);
        QCOMPARE(f.session().value<Allenamento>(SessionKeys::CUR_ALLENAMENTO).getIdAllenamento(), id);
        // In the 24:30 row this is 6 March 00:30, while the field checked next still shows Tuesday
        // 5 March.
        QCOMPARE(f.doc->cur_all->getQuando(), quando);
        // The fields are not filled again.
        QCOMPARE(h->campoData->text(), dateShown);
        f.tap(tabButton(2));
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 2"));

        // Reopened, a place stored empty shows its prompt, the stored time as it is.
        openEditor(id);
        QCOMPARE(header()->campoLuogo->text(), luogoStored.isEmpty() ? QStringLiteral("Luogo") : luogoStored);
        QCOMPARE(header()->campoData->text(), f.doc->cur_all->getQuandoStr(true));
        // The comparison uses the item's data, the hour as a number: a training saved as 24:30
        // comes back with hour 0, not 24.
        QCOMPARE(header()->ora_cb->currentData().toInt(), quando.time().hour());
    }

    // The first save gives the editor an id, and that id must turn the second save into an update.
    // Inserting again would leave two trainings and four attendance rows.
    void aSecondSaveUpdatesTheTraining()
    {
        openEditor();
        type(header()->campoLuogo, QStringLiteral("Campo A"));
        f.tap(header()->salvaButton());
        const int id = int(f.doc->id_cur_all);
        QVERIFY(id > 0);
        // Typing adds to the text in the field; selecting it first makes "Campo B" replace "Campo
        // A".
        header()->campoLuogo->selectAll();
        type(header()->campoLuogo, QStringLiteral("Campo B"));
        choose(header()->ora_cb, QStringLiteral("19"));
        f.tap(header()->salvaButton());
        QCOMPARE(f.count(QStringLiteral("allenamento")), 1);
        QCOMPARE(f.count(QStringLiteral("presenze_allenamento")), 2);
        QCOMPARE(f.doc->id_cur_all, id);
        QCOMPARE(stored(id, "luogo"), QStringLiteral("Campo B"));
        QCOMPARE(storedQuando(id), at("2024-03-01 19:00"));
    }

    // A new training is saved to two tables, so a failure must leave neither with a row, and the
    // editor must stay as it was before the tap: no id, no session entry, changes still marked,
    // tabs locked.
    void aFailedFirstSaveKeepsTheTrainingNewAndLocked()
    {
        openEditor();
        type(header()->campoLuogo, QStringLiteral("Campo A"));
        f.db().failAfterStatements(1);
        f.tap(header()->salvaButton());
        // Switched off before the checks, whose own queries go through the same database.
        f.db().failAfterStatements(0);
        QCOMPARE(f.okMessage(), QStringLiteral("Si è verificato un errore"));
        QVERIFY(f.timedMessages().isEmpty());
        f.pressOk();
        QCOMPARE(f.count(QStringLiteral("allenamento")), 0);
        QCOMPARE(f.count(QStringLiteral("presenze_allenamento")), 0);
        QCOMPARE(f.doc->id_cur_all, -1);
        QVERIFY(f.doc->modified_header);
        QVERIFY(!f.session().exists(SessionKeys::CUR_ALLENAMENTO));
        f.tap(tabButton(3));
        QCOMPARE(f.okMessage(), Bloccato);
        f.pressOk();
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 1"));

        // The same screen saves once the database works again, without being reopened, and that
        // success is what unlocks tab 3.
        f.tap(header()->salvaButton());
        QCOMPARE(f.count(QStringLiteral("allenamento")), 1);
        f.tap(tabButton(3));
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 3"));
    }

    // Opening a training and saving it unchanged keeps its time to the minute, also where the
    // combos do not list its hour or its minutes.
    void storedTimeKept_data()
    {
        QTest::addColumn<QDateTime>("quando");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minutes");
        QTest::newRow("23:15") << at("2024-03-04 23:15") << "23"
                               << "15";
        QTest::newRow("07:30, before the first hour listed") << at("2024-03-04 07:30") << "07"
                                                             << "30";
        // This is the form that hour 24 takes once stored, so reopening such a training needs an
        // entry 00 that a new training's list does not have.
        QTest::newRow("00:30, as 24:30 is stored") << at("2024-03-06 00:30") << "00"
                                                   << "30";
        QTest::newRow("10:05, minutes off the steps") << at("2024-03-04 10:05") << "10"
                                                      << "05";
    }
    void storedTimeKept()
    {
        QFETCH(QDateTime, quando);
        QFETCH(QString, hour);
        QFETCH(QString, minutes);
        const int id = f.insert(quando);
        openEditor(id);
        QCOMPARE(header()->ora_cb->currentText(), hour);
        QCOMPARE(header()->minuti_cb->currentText(), minutes);
        // Adding the stored hour or minutes to the combos and selecting them is the set-up's work
        // and must not look like a change by the coach.
        QVERIFY(!f.doc->modified_header);
        // The save button writes even with the flag clear, so this save really passes the time
        // through the combos and back.
        f.tap(header()->salvaButton());
        QCOMPARE(f.timedMessages(), QStringList{Salvato});
        QCOMPARE(storedQuando(id), quando);
        // The hours stay in order with the stored one among them.
        QStringList hours;
        for (int i = 0; i < header()->ora_cb->count(); ++i)
            hours << header()->ora_cb->itemText(i);
        // The hours are two-digit texts, so sorting them as strings is sorting by number: "00" and
        // "07" both come before "08".
        QStringList sorted = hours;
        sorted.sort();
        QCOMPARE(hours, sorted);
    }

    // The number follows the date, and trainings at the same time share it: the one of 1 February
    // is 1, both of 8 February are 2. The twin is inserted with a null place to show the prompt,
    // and the one after it has the fixture's default, "Campo".
    void existingTrainingSetUp()
    {
        const int first = f.insert(at("2024-02-01 18:00"));
        const int twin = f.insert(at("2024-02-08 18:00"), QString());
        const int other = f.insert(at("2024-02-08 18:00"));
        openEditor(twin);
        QCOMPARE(header()->numeroallenamento->text(), QStringLiteral("2"));
        QCOMPARE(header()->campoData->text(), QStringLiteral("Giovedì 08/02/2024"));
        QCOMPARE(header()->campoLuogo->text(), QStringLiteral("Luogo"));
        QCOMPARE(f.doc->id_cur_all, twin);
        openEditor(other);
        QCOMPARE(header()->numeroallenamento->text(), QStringLiteral("2"));
        QCOMPARE(header()->campoLuogo->text(), QStringLiteral("Campo"));
        openEditor(first);
        QCOMPARE(header()->numeroallenamento->text(), QStringLiteral("1"));
        // A stored training has an id from the start, so no tab is locked, in contrast to a new
        // one.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(tabButton(k)->property("locked").toBool(), false);
    }

    // A prompt leaves its field when the field is entered and comes back when it is left empty;
    // the coach's changes, not the set-up's, mark the tab as modified.
    void promptsAndModifiedFlag()
    {
        openEditor();
        AllenamentoHeaderScreen *h = header();
        h->campoLuogo->setFocus();
        QCOMPARE(h->campoLuogo->text(), QString());
        h->campoCollaboratore->setFocus();
        QCOMPARE(h->campoLuogo->text(), QStringLiteral("Luogo"));
        QCOMPARE(h->campoCollaboratore->text(), QString());
        // Removing and restoring a prompt changes the field's text, yet moving the focus alone
        // must not mark the tab as modified.
        QVERIFY(!f.doc->modified_header);
        QTest::keyClicks(h->campoCollaboratore, QStringLiteral("Sergio"));
        QVERIFY(f.doc->modified_header);
        h->campoLuogo->setFocus();
        QCOMPARE(h->campoCollaboratore->text(), QStringLiteral("Sergio"));

        // Each change gets a newly opened editor, so the flag starts clear and that change alone
        // can have set it. Hour 20, minutes 45 and day 12 all differ from the initial 10, 00 and
        // 1.
        for (int change = 0; change < 3; ++change) {
            openEditor();
            QVERIFY(!f.doc->modified_header);
            if (change == 0)
                choose(header()->ora_cb, QStringLiteral("20"));
            else if (change == 1)
                choose(header()->minuti_cb, QStringLiteral("45"));
            else
                pickDay(12);
            QVERIFY2(f.doc->modified_header, qPrintable(QString::number(change)));
        }
        QCOMPARE(header()->campoData->text(), QStringLiteral("Martedì 12/03/2024"));
    }

    // The date field owns its picker: visits that open it, pick a day or walk away with it open
    // leave no picker behind.
    void visitsLeaveNoPicker()
    {
        // allWidgets() includes hidden and parentless widgets, so a picker that is out of sight
        // but still alive is counted.
        const auto pickers = [] {
            TrainingsFixture::flush();
            int n = 0;
            for (QWidget *w : QApplication::allWidgets())
                n += qobject_cast<DatePicker *>(w) ? 1 : 0;
            return n;
        };
        // The count is compared with the one taken before the visits, so pickers that already
        // existed do not disturb the result.
        const int before = pickers();
        // Even visits leave with the picker open and odd ones pick a day: ten of each, so a picker
        // left behind by either path would add up.
        for (int visit = 0; visit < 20; ++visit) {
            openEditor();
            if (visit % 2) {
                pickDay(3);
            } else {
                f.tap(header()->campoData);
                QVERIFY(header()->picker());
            }
            f.doc->showPosition(QStringLiteral("home"), 1);
        }
        QCOMPARE(pickers(), before);
    }

    // Tabs switch at once without asking: the tab entered builds from the training as last saved,
    // the attachment grid changed on the phases tab is forgotten, the shown tab's button does nothing.
    void tabSwitching()
    {
        const int id = f.insert(at("2024-03-04 18:00"));
        openEditor(id);
        // An unsaved edit, "Campo nuovo", which the switch to tab 2 must drop without a question.
        type(header()->campoLuogo, QStringLiteral(" nuovo"));
        f.tap(tabButton(2));
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 2"));
        QVERIFY(!f.popup<Popup_si_no_annulla>());
        QVERIFY(tabButton(2)->isChecked() && !tabButton(1)->isChecked());
        // A checkable button would uncheck itself on a second tap; the button of the shown tab
        // must stay checked.
        f.tap(tabButton(2));
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 2"));
        QVERIFY(tabButton(2)->isChecked());

        f.tap(tabButton(3));
        // Changes the training in memory and not in the database. QFileInfo accepts a path whether
        // or not the file exists, so no file is needed.
        f.doc->cur_all->getAllegati()[0][0] = QFileInfo(QStringLiteral("/tmp/schema.jpg"));
        f.tap(tabButton(1));
        // Both the place and the attachment cell are back to their stored state, which shows that
        // entering a tab reads the training again. The row itself still holds "Campo".
        QCOMPARE(header()->campoLuogo->text(), QStringLiteral("Campo"));
        QVERIFY(Allenamento::isVuota(f.doc->cur_all->getAllegati()[0][0]));
        QCOMPARE(f.count(QStringLiteral("allenamento")), 1);
        QCOMPARE(stored(id, "luogo"), QStringLiteral("Campo"));
    }

    // Each tab has one row that succeeds and one that fails. Tab 3 reports its failure in a
    // message that goes away by itself, the others in a box with OK, and the texts are compared
    // letter for letter.
    void saveButtonFlow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("timedFailure");
        QTest::addColumn<QString>("failure");
        const QString imprevisto = QStringLiteral("Errore imprevisto durante il salvataggio dell'allenamento");
        const QString tab3 = QStringLiteral("Salvataggio non riuscito. Prova ad ucire e rientrare dall'applicazione.");
        for (int tab = 1; tab <= 4; ++tab) {
            const QString failure = tab == 1   ? QStringLiteral("Si è verificato un errore")
                                    : tab == 3 ? tab3
                                               : imprevisto;
            QTest::addRow("tab %d saved", tab) << tab << false << false << QString();
            QTest::addRow("tab %d failed", tab) << tab << true << (tab == 3) << failure;
        }
    }
    void saveButtonFlow()
    {
        QFETCH(int, tab);
        QFETCH(bool, fail);
        QFETCH(bool, timedFailure);
        QFETCH(QString, failure);
        const int id = f.insert(at("2024-03-04 18:00"));
        onTab(tab, id, true);
        failNextSave(tab, fail);
        // The fetched variable named tab hides the method of that name, so the method is called
        // through this.
        f.tap(this->tab()->salvaButton());
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea %1").arg(tab));
        // The flag is cleared by a successful save alone; after a failure the changes still count
        // as unsaved.
        QCOMPARE(this->tab()->isModified(), fail);
        if (!fail) {
            QCOMPARE(f.timedMessages(), QStringList{Salvato});
            QVERIFY(!f.popup<Popup_ok>());
            return;
        }
        QCOMPARE(f.timedMessages(), timedFailure ? QStringList{failure} : QStringList{});
        QCOMPARE(f.okMessage(), timedFailure ? QString() : failure);
    }

    // Exit from every tab: with the flag clear tabs 1 to 3 go back to the list keeping the
    // session's training and tab 4 leaves; with it set the question decides.
    void exitMatrix_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("answer"); // si, no, annulla; empty when nothing is asked
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("sessionKept");
        for (int tab = 1; tab <= 4; ++tab) {
            const QString here = QStringLiteral("allenamentocrea %1").arg(tab);
            // With nothing to save, tabs 1 to 3 go back one step to the list at home 12, while tab
            // 4 goes to home 1 and drops the session's training.
            if (tab < 4)
                QTest::addRow("tab %d, clear: the list", tab) << tab << false << "" << false << "home 12" << true;
            else
                QTest::addRow("tab %d, clear: leaves", tab) << tab << false << "" << false << "home 1" << false;
            QTest::addRow("tab %d, set, cancel: stays", tab) << tab << true << "annulla" << false << here << true;
            QTest::addRow("tab %d, set, no: leaves", tab) << tab << true << "no" << false << "home 1" << false;
            QTest::addRow("tab %d, set, yes: saves and leaves", tab)
                << tab << true << "si" << false << "home 1" << false;
            QTest::addRow("tab %d, set, yes, save fails: stays", tab) << tab << true << "si" << true << here << true;
        }
    }
    void exitMatrix()
    {
        QFETCH(int, tab);
        QFETCH(bool, flag);
        QFETCH(QString, answer);
        QFETCH(bool, fail);
        QFETCH(QString, destination);
        QFETCH(bool, sessionKept);
        const int id = f.insert(at("2024-03-04 18:00"));
        onTab(tab, id, flag);
        failNextSave(tab, fail);
        f.tap(this->tab()->esciButton());
        Popup_si_no_annulla *question = f.popup<Popup_si_no_annulla>();
        // The question must appear exactly when the flag is set; a question on a clear flag fails
        // here as well.
        QCOMPARE(question != nullptr, flag);
        if (question) {
            QCOMPARE(question->messaggio()->text(), QStringLiteral("Vuoi salvare prima di uscire?"));
            f.tap(answer == QLatin1String("si")   ? question->si_btn()
                  : answer == QLatin1String("no") ? question->no_btn()
                                                  : question->annulla_btn());
            QVERIFY(!f.popup<Popup_si_no_annulla>());
        }
        if (answer == QLatin1String("si") && !fail) {
            // Saved: the box says so, and its OK leaves.
            QCOMPARE(f.where(), QStringLiteral("allenamentocrea %1").arg(tab));
            QCOMPARE(f.okMessage(), Salvato);
            f.pressOk();
        }
        QCOMPARE(f.where(), destination);
        QCOMPARE(f.session().exists(SessionKeys::CUR_ALLENAMENTO), sessionKept);
        const bool saved = answer == QLatin1String("si") && !fail;
        // The proof of a save differs by tab. Tab 1 must have changed the row from "Campo" to
        // "Campo nord". The scripted tabs write nothing, so exactly one attempt with success
        // switched on counts; a failed attempt has the count of 1 but not the switch.
        const bool written = tab == 1 ? stored(id, "luogo") == QStringLiteral("Campo nord")
                                      : ScriptedTab::saves == 1 && ScriptedTab::succeed;
        QCOMPARE(written, saved);
        if (answer == QLatin1String("si") && fail)
            QVERIFY(!failureShown().isEmpty());
    }

    void exitOfANewTraining_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::newRow("nothing changed: the list, nothing stored") << false;
        QTest::newRow("place typed, no: the home screen, nothing stored") << true;
    }
    void exitOfANewTraining()
    {
        QFETCH(bool, typed);
        openEditor();
        if (typed)
            type(header()->campoLuogo, QStringLiteral("Campo A"));
        f.tap(header()->esciButton());
        QCOMPARE(f.popup<Popup_si_no_annulla>() != nullptr, typed);
        if (typed)
            f.tap(f.popup<Popup_si_no_annulla>()->no_btn());
        // Both exits store nothing but end in different places: an untouched form goes to the
        // list, while answering no leaves for the home screen.
        QCOMPARE(f.where(), typed ? QStringLiteral("home 1") : QStringLiteral("home 12"));
        QCOMPARE(f.count(QStringLiteral("allenamento")), 0);
    }

    // The report opens at once from tabs 1 to 3, unsaved changes and all; tab 4 asks first when it
    // has unsaved changes.
    void reportFlow_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("saves");
        for (int tab = 1; tab <= 4; ++tab)
            QTest::addRow("tab %d, clear", tab) << tab << false << "" << false << true << 0;
        for (int tab = 1; tab <= 3; ++tab)
            QTest::addRow("tab %d, set: at once, unsaved", tab) << tab << true << "" << false << true << 0;
        // Tab 4 is the one tab that asks. A failed save was still attempted, so it counts 1 but
        // keeps the report closed; "no" opens the report with no attempt at all.
        QTest::newRow("tab 4, set, yes") << 4 << true << "si" << false << true << 1;
        QTest::newRow("tab 4, set, yes, save fails") << 4 << true << "si" << true << false << 1;
        QTest::newRow("tab 4, set, no") << 4 << true << "no" << false << true << 0;
        QTest::newRow("tab 4, set, cancel") << 4 << true << "annulla" << false << false << 0;
    }
    void reportFlow()
    {
        QFETCH(int, tab);
        QFETCH(bool, flag);
        QFETCH(QString, answer);
        QFETCH(bool, fail);
        QFETCH(bool, opens);
        QFETCH(int, saves);
        const int id = f.insert(at("2024-03-04 18:00"));
        onTab(tab, id, flag);
        failNextSave(tab, fail);
        f.tap(this->tab()->condividiButton());
        Popup_si_no_annulla *question = f.popup<Popup_si_no_annulla>();
        // Tied to the answer and not to the flag, unlike in exitMatrix(), because tabs 1 to 3 open
        // the report without asking even when modified.
        QCOMPARE(question != nullptr, !answer.isEmpty());
        if (question) {
            QCOMPARE(question->messaggio()->text(), QStringLiteral("Vuoi salvare prima di vedere il report?"));
            f.tap(answer == QLatin1String("si")   ? question->si_btn()
                  : answer == QLatin1String("no") ? question->no_btn()
                                                  : question->annulla_btn());
        }
        // After a successful save the editor stays on tab 4 behind the message, and pressing OK is
        // what opens the report.
        if (answer == QLatin1String("si") && !fail) {
            QCOMPARE(f.where(), QStringLiteral("allenamentocrea 4"));
            QCOMPARE(f.okMessage(), Salvato);
            f.pressOk();
        }
        QCOMPARE(f.where(),
                 opens ? QStringLiteral("allenamentocondividi 1") : QStringLiteral("allenamentocrea %1").arg(tab));
        // The session records the tab the report was opened from, and holds nothing under that key
        // when the report stays closed.
        QCOMPARE(f.session().get(SessionKeys::FRAME_ALLEN_FROM), opens ? QVariant(tab) : QVariant());
        QCOMPARE(ScriptedTab::saves, saves);
        // Holds on tab 1 too, where " nord" was typed: opening the report must not store the edit
        // on the way.
        QCOMPARE(stored(id, "luogo"), QStringLiteral("Campo"));
        QVERIFY(f.session().exists(SessionKeys::CUR_ALLENAMENTO));
    }

    // A new coach's season: three trainings planned on different days with the date picker, split
    // by the clock with their numbers, one edited, one deleted, the rest there after a restart.
    void planEditDeleteAndRestart()
    {
        // Noon on 10 March falls between the planned days, so 4 March goes to the past list and 12
        // and 20 March to the coming one.
        f.setClock(at("2024-03-10 12:00"));
        auto list = [this] { return f.doc->screen<ListaAllenamentiScreen>(); };
        // Gives each row as number and date, such as "1 04/03/2024". The cast is unchecked, so it
        // may be used only on lists whose items are AllenamentoLineGui.
        auto shownDates = [&](TouchList *l) {
            QStringList out;
            for (TouchListItem *item : l->items()) {
                auto *row = static_cast<AllenamentoLineGui *>(item);
                out << row->num_tf->text() + QLatin1Char(' ') + row->data_tf->text();
            }
            return out;
        };
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("home"), 12);
        // The days are created out of order on purpose: the numbers must follow the dates, so 20
        // March, created first, ends up as number 3.
        for (int day : {20, 4, 12}) {
            f.tap(list()->creallena_btn);
            QCOMPARE(f.where(), QStringLiteral("allenamentocrea 1"));
            pickDay(day);
            choose(header()->ora_cb, QStringLiteral("18"));
            choose(header()->minuti_cb, QStringLiteral("30"));
            f.tap(header()->salvaButton());
            QCOMPARE(f.timedMessages().value(0), Salvato);
            // The save has cleared the flag, so this exit goes straight back to the list without a
            // question.
            f.tap(header()->esciButton());
            QCOMPARE(f.where(), QStringLiteral("home 12"));
        }
        QCOMPARE(shownDates(list()->allen_prev_touchl), QStringList{"1 04/03/2024"});
        // Coming trainings are listed latest first, which is why item 0, deleted further down, is
        // 20 March.
        QCOMPARE(shownDates(list()->allen_next_touchl), (QStringList{"3 20/03/2024", "2 12/03/2024"}));

        f.tap(list()->allen_prev_touchl->items().at(0));
        f.tap(list()->modificallena_btn);
        QCOMPARE(header()->numeroallenamento->text(), QStringLiteral("1"));
        type(header()->campoLuogo, QStringLiteral("Stadio"));
        // The typed place is unsaved, so the exit asks; yes saves it, and the OK of the message
        // then leads to the home screen instead of the list.
        f.tap(header()->esciButton());
        f.tap(f.popup<Popup_si_no_annulla>()->si_btn());
        f.pressOk();
        QCOMPARE(f.where(), QStringLiteral("home 1"));

        f.doc->showPosition(QStringLiteral("home"), 12);
        f.tap(list()->programmati_btn);
        f.tap(list()->allen_next_touchl->items().at(0));
        f.tap(list()->cancellallena_bnt);
        f.tap(f.popup<Popup_si_annulla>()->si_btn());
        // With 20 March gone the remaining one keeps number 2, as one training still comes before
        // it.
        QCOMPARE(shownDates(list()->allen_next_touchl), QStringList{"2 12/03/2024"});

        // The window goes first, then the connection it works through, and both are opened again,
        // so what the lists show afterwards can come only from the database.
        f.doc.reset();
        App::closeConnection();
        f.startWindow();
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("home"), 12);
        QCOMPARE(shownDates(list()->allen_prev_touchl), QStringList{"1 04/03/2024"});
        QCOMPARE(shownDates(list()->allen_next_touchl), QStringList{"2 12/03/2024"});
        const auto kept = DaoAllenamento::getAllAllenamenti(f.idStagione);
        QCOMPARE(kept.size(), 2);
        // The result is ordered latest first as well: index 0 is 12 March and index 1 is 4 March,
        // the one that was edited.
        QCOMPARE(kept.at(1).getLuogo(), QStringLiteral("Stadio"));
        QCOMPARE(kept.at(1).getQuando(), at("2024-03-04 18:30"));
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the .moc include has to follow it
// here; without it the class would have no meta-object and the program would not link.
QTEST_MAIN(TestAllenamentoCrea)
#include "tst_allenamentocrea.moc"
