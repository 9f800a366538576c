/*
 * Drives the match editor through real widgets on a database and session supplied by a fixture,
 * checking what the screens show and what ends up stored. A test puts a match in the session, or
 * leaves the key out for a new one, enters the editor by way of the home scene, acts on fields and
 * buttons, then reads back the session, the database and the document's two change flags. The
 * session key "cur_partita" is the shared state that decides between a new and a stored match, so
 * it must be set before the editor is entered. Failed saves are provoked by telling the connection
 * to fail after a number of statements, and that setting has to be turned off again before the
 * results are checked.
 */
#include "PartiteFixture.h"

#include "Database.h"
#include "dao/DaoConfig.h"
#include "screens/EditorFrame.h"
#include "screens/EditorTab.h"
#include "screens/matches/PartitaCreaRules.h"
#include "screens/matches/PartitaHeaderScreen.h"
#include "styles/OrvaldaStyle.h"
#include "utils/DatePicker.h"
#include "widgets/DateField.h"
#include "widgets/PromptField.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

using namespace partite;

namespace {

// The year defaults to 2024, the year of the "today" that a new match shows in these tests, so
// most cases name only month, day and time. Seconds are zero, so stored times can be compared
// exactly.
QDateTime at(int month, int day, int hour, int minute, int year = 2024)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// Picks a choice as the coach does: the list shows it and reports it as chosen.
void choose(QComboBox *combo, int value)
{
    // The lookup goes by the item's data and not by its text, so callers pass the number behind
    // the label.
    const int index = combo->findData(value);
    // A failed check here returns from this helper only. The calling test is marked as failed but
    // still runs on with the combo unchanged.
    QVERIFY2(index >= 0, qPrintable(combo->objectName() + QStringLiteral(" has no ") + QString::number(value)));
    combo->setCurrentIndex(index);
    // setCurrentIndex() never emits activated(), which Qt keeps for choices made by the user, so
    // it is emitted by hand. It also goes out when the value was already the current one.
    emit combo->activated(index);
}

// Text goes in as key presses because setText() would not emit textEdited(). The field is cleared
// first, so a prompt or an older value does not end up in front of the new text.
void type(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// The texts come in list order, so comparing the result checks the order of the choices as well as
// their presence.
QStringList labels(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace

// The match editor on the real window: the header tab, and the rules all five tabs share.
class TestPartitaCrea : public QObject
{
    Q_OBJECT

    static constexpr int Tabs = 5;

    // Rebuilt by init() and dropped by cleanup(), so no document, popup or stored row is carried
    // from one data row to the next.
    std::unique_ptr<Fixture> m_fx;

    DocumentClass &doc() { return m_fx->doc(); }
    // Looked up anew on each call. Tests take the pointer again after they re-enter the editor or
    // come back to tab 1, and do not rely on the old one.
    PartitaHeaderScreen *header() { return doc().screen<PartitaHeaderScreen>(); }
    EditorFrame *frame() { return doc().screen<EditorFrame>(); }
    EditorTab *tab()
    {
        for (int k = 1; k <= Tabs; ++k) {
            for (EditorTab *s : doc().screenHost()->findChildren<EditorTab *>()) {
                // The host can hold several editor tabs, so the number must match the document's
                // position and the tab must also be the visible one.
                if (s->tab() == doc().currentPosition() && s->isVisible())
                    return s;
            }
        }
        // Null when no visible tab has the current position, for example after the editor has been
        // left.
        return nullptr;
    }

    // The editor is entered from the matches list, as the coach does.
    void enter()
    {
        // Going through home first makes each entry a real change of scene, even when the editor
        // is already open, so the header loads again from the session.
        doc().showPosition(QStringLiteral("home"), 18);
        Fixture::flush();
        doc().showPosition(QStringLiteral("partitacrea"), 1);
    }

    PartitaHeaderScreen *openNew()
    {
        // A missing key is what makes the editor start a new match. Without the removal, a match
        // left by an earlier save in the same test would be opened again.
        App::getSession().remove(QStringLiteral("cur_partita"));
        enter();
        return header();
    }

    PartitaHeaderScreen *openExisting(const Partita &p)
    {
        // Only the id of the argument is used. The match is read again from the database, so the
        // editor shows what was really stored, and the row must exist because the result is
        // dereferenced at once.
        App::getSession().set(QStringLiteral("cur_partita"),
                              QVariant::fromValue(*DaoPartita::getPartitaById(p.getId_Partita())));
        enter();
        return header();
    }

    // Opens tab K the way the coach does, through the header and the tab bar.
    EditorTab *openTab(const Partita &p, int k)
    {
        // Entering always lands on tab 1, so a wanted tab of 1 needs no further click. Tab numbers
        // start at 1 and the button list at 0, so tab 3 is button 2.
        openExisting(p);
        if (k > 1)
            click(frame()->tabButtons().at(k - 1));
        // The flush comes before the lookup because tab() depends on the new position and on which
        // tab is visible by then.
        Fixture::flush();
        return tab();
    }

    // Reads the database and not the session, so a test sees what a save wrote even if the session
    // copy differs. The match must still exist.
    Partita stored(const Partita &p) { return *DaoPartita::getPartitaById(p.getId_Partita()); }

    // Counts the whole table, which tells an insert from an update: a second save of the same
    // match must leave the number as it was.
    int matchCount() { return Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM partita")).toInt(); }

    // The dimming layer of the picker shown now.
    QWidget *shownLayer()
    {
        // There can be more than one layer with this object name, so visibility decides which one
        // is meant. The result is null when none is shown.
        for (QWidget *w : doc().popupLayer()->findChildren<QWidget *>(QStringLiteral("trasparenza")))
            if (w->isVisible())
                return w;
        return nullptr;
    }

    // Fails the test when no box is open. The flush after the click lets what follows the OK
    // happen before the caller checks the scene, since leaving the editor waits for that OK.
    void answerOk()
    {
        auto *box = m_fx->popup<Popup_ok>();
        QVERIFY(box);
        click(box->ok_btn());
        Fixture::flush();
    }

private slots:
    // Runs once before all tests. The style and the two popup kinds are installed for the whole
    // application, so they do not belong to the fixture that is rebuilt for each row.
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }
    void init() { m_fx = std::make_unique<Fixture>(); }
    void cleanup()
    {
        // Qt Test calls cleanup() also after a failed check, which may have returned before the
        // test turned the failure off. It is switched off here while the fixture still exists, and
        // only then is the fixture destroyed.
        App::getConnection().failAfterStatements(0);
        m_fx.reset();
    }

    // --- The header of a new match ------------------------------------------------------------

    void newMatchStartsFromTodayAndTheLastPlayersASide_data()
    {
        QTest::addColumn<QString>("stored"); // last_part_num_gioc; null: never stored
        QTest::addColumn<QString>("selected");
        // The null string stands for a setting that was never written, and 11 is then the default.
        QTest::newRow("never stored") << QString() << QStringLiteral("11");
        QTest::newRow("seven") << QStringLiteral("7") << QStringLiteral("7");
        // 8 is not among 11, 9, 7 and 5, so a stored value that the list lacks falls back to 11 as
        // well.
        QTest::newRow("not offered") << QStringLiteral("8") << QStringLiteral("11");
    }
    void newMatchStartsFromTodayAndTheLastPlayersASide()
    {
        QFETCH(QString, stored);
        // The test is for null and not for empty, so an empty string in a row would still be
        // written as a setting.
        if (!stored.isNull())
            DaoConfig::set_config(QStringLiteral("last_part_num_gioc"), stored);
        m_fx->addMatch(at(11, 3, 15, 0)); // a later match: a new one is still numbered after all of them
        PartitaHeaderScreen *h = openNew();
        QVERIFY(h);
        QCOMPARE(h->numeropartita->text(), QStringLiteral("2"));
        QCOMPARE(h->campoData->text(), QStringLiteral("20/10/2024"));
        QCOMPARE(h->campoGiorno->text(), QStringLiteral("Domenica"));
        QCOMPARE(h->orapartita_cb->currentText() + ':' + h->minutipartita_cb->currentText(), QStringLiteral("08:00"));
        QCOMPARE(h->ritrovo_data_tf->text(), QStringLiteral("Domenica 20/10/2024"));
        // The proposed meeting is on the match day, two hours ahead of kick-off: 06:00 for 08:00.
        QCOMPARE(h->ritrovo_ora_cb->currentText() + ':' + h->ritrovo_min_cb->currentText(), QStringLiteral("06:00"));
        // Prompts are real text in these fields, so text() returns them. On saving they have to be
        // told apart from a place that was typed.
        QCOMPARE(h->campoLuogo->text(), QStringLiteral("Luogo"));
        QCOMPARE(h->ritrovo_presso_tf->text(), QStringLiteral("Ritrovo presso"));
        QCOMPARE(h->squadra_casa_tf->text(), QStringLiteral("ASD Rossi"));
        QCOMPARE(h->squadra_ospite_tf->text(), QString());
        QCOMPARE(h->tipo_partita_cb->currentText(), QStringLiteral("Campionato"));
        QFETCH(QString, selected);
        // The list runs from the largest team to the smallest, and the order is part of the check.
        QCOMPARE(labels(h->numero_giocatori_cb), (QStringList{"11", "9", "7", "5"}));
        QCOMPARE(h->numero_giocatori_cb->currentText(), selected);
        QCOMPARE(frame()->societa_tf->text(), QStringLiteral("ASD Rossi"));
        QCOMPARE(frame()->stagione_tf->text(), QStringLiteral("2024/25"));
        QCOMPARE(frame()->mister_tf->text(), QStringLiteral("Mancini"));

        // Every other tab is locked until the first save.
        for (int k = 2; k <= Tabs; ++k) {
            click(frame()->tabButtons().at(k - 1));
            auto *box = m_fx->popup<Popup_ok>();
            QVERIFY(box);
            QCOMPARE(box->messaggio()->text(),
                     QStringLiteral("Per passare a questo tab devi prima salvare la partita"));
            QCOMPARE(doc().currentPosition(), 1);
            // The box is answered on each round, so the next round's popup is known to come from
            // its own click.
            answerOk();
        }
    }

    void firstSaveInsertsTheMatchWithTheActivePlayersAndUnlocks()
    {
        PartitaHeaderScreen *h = openNew();
        type(h->squadra_ospite_tf, QStringLiteral("FC Verdi"));
        // 7 is not the default, so the checks on the match and on the stored setting below can
        // only pass if this choice was really saved.
        choose(h->numero_giocatori_cb, 7);
        click(h->salva_partita_f1_btn);
        // Comparing with a list of one also proves that no second message was shown.
        QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("Partita salvata con successo")});

        QCOMPARE(matchCount(), 1);
        // After the first save the session holds the new match. This is how the other tabs, and
        // the next save, know which match they work on.
        const Partita p = App::getSession().value<Partita>(QStringLiteral("cur_partita"));
        QCOMPARE(p.getQuando(), at(10, 20, 8, 0));
        QCOMPARE(p.getRitrovoQuando(), at(10, 20, 6, 0));
        // The two place fields still showed their prompts when the match was saved, and a prompt
        // is stored as an empty string.
        QCOMPARE(p.getLuogo(), QString());
        QCOMPARE(p.getRitrovoLuogo(), QString());
        QCOMPARE(p.getCollaboratore(), QString());
        QCOMPARE(p.getSquadraCasa(), QStringLiteral("ASD Rossi"));
        QCOMPARE(p.getSquadraOspite(), QStringLiteral("FC Verdi"));
        // The literal is unsigned because QCOMPARE needs both sides to have the same type. 1 is
        // the value saved for the preselected "Campionato".
        QCOMPARE(p.getTipo(), 1u);
        QCOMPARE(p.getNumGiocatori(), 7);
        // One not-called-up row for each active player, none for the withdrawn one.
        QStringList rows;
        // Each row becomes name, position and shirt number, so "Bianchi L. -2 0" has position -2,
        // the mark of a player not called up, and number 0.
        for (const Convocato &c : *p.getConvocati())
            rows << QStringLiteral("%1 %2 %3").arg(c.getCognomeNome()).arg(c.getPos0_21()).arg(c.getNumero());
        QCOMPARE(rows, (QStringList{"Bianchi L. -2 0", "Verdi L. -2 0"}));
        QCOMPARE(DaoConfig::get_config(QStringLiteral("last_part_num_gioc")), QStringLiteral("7"));
        // Once the match is saved the number of players is fixed: the list shrinks from four
        // choices to the saved one.
        QCOMPARE(labels(h->numero_giocatori_cb), QStringList{"7"});
        QVERIFY(!doc().modified && !doc().modified_header);

        // A second save updates the same match.
        type(h->squadra_ospite_tf, QStringLiteral("FC Azzurri"));
        click(h->salva_partita_f1_btn);
        QCOMPARE(matchCount(), 1);
        QCOMPARE(stored(p).getSquadraOspite(), QStringLiteral("FC Azzurri"));

        // tabButton() takes the tab number itself, counted from 1, unlike the list from
        // tabButtons(), which starts at 0.
        click(frame()->tabButton(2));
        QCOMPARE(doc().currentPosition(), 2);
    }

    void failedInsertLeavesNothingAndKeepsTheTabsLocked()
    {
        PartitaHeaderScreen *h = openNew();
        // 9 differs from the default of 11, so the last check can show that the choice outlived
        // the failed save.
        choose(h->numero_giocatori_cb, 9);
        App::getConnection().failAfterStatements(2); // the match row goes in, the call-ups fail
        click(h->salva_partita_f1_btn);
        // Turned off before the checks, which query the same database, and before the second save,
        // which has to succeed.
        App::getConnection().failAfterStatements(0);
        QCOMPARE(m_fx->timedMessages(), QStringList{QStringLiteral("ERRORE IMPREVISTO. Partita non salvata")});
        // The match row had already gone in when the call-ups failed, so a count of 0 shows that
        // the save is undone as a whole.
        QCOMPARE(matchCount(), 0);
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM convocati")), QStringLiteral("0"));
        QVERIFY(!DaoConfig::exists(QStringLiteral("last_part_num_gioc")));
        // With no match in the session the editor still treats this as a new one. The four player
        // choices stay on offer and the other tabs stay locked for the same reason.
        QVERIFY(!App::getSession().exists(QStringLiteral("cur_partita")));
        QCOMPARE(labels(h->numero_giocatori_cb).size(), 4);
        click(frame()->tabButton(5));
        QVERIFY(m_fx->popup<Popup_ok>());
        QCOMPARE(doc().currentPosition(), 1);
        answerOk();

        // The entered values are still there, and the next save goes through once.
        click(h->salva_partita_f1_btn);
        QCOMPARE(matchCount(), 1);
        QCOMPARE(DaoConfig::get_config(QStringLiteral("last_part_num_gioc")), QStringLiteral("9"));
    }

    // Tabs 2 to 5 of a new match look locked, with the padlock the training editor shows, until the
    // first save opens them.
    void lockedTabsShowThePadlock()
    {
        PartitaHeaderScreen *h = openNew();
        for (int k = 1; k <= Tabs; ++k) {
            // Tab 1 is the exception in both checks: it is neither locked nor given an icon, while
            // tabs 2 to 5 have both marks.
            QCOMPARE(frame()->tabButton(k)->property("locked").toBool(), k > 1);
            QCOMPARE(frame()->tabButton(k)->icon().isNull(), k == 1);
        }
        click(h->salva_partita_f1_btn);
        for (int k = 1; k <= Tabs; ++k) {
            QVERIFY(!frame()->tabButton(k)->property("locked").toBool());
            QVERIFY(frame()->tabButton(k)->icon().isNull());
        }
    }

    // Each date field owns its picker: visits that open one and leave leave no picker behind.
    void visitsLeaveNoPicker()
    {
        const auto pickers = [] {
            Fixture::flush();
            int n = 0;
            // allWidgets() also lists hidden widgets and those without a parent, so a picker that
            // was merely closed and kept would still be counted.
            for (QWidget *w : QApplication::allWidgets())
                n += qobject_cast<DatePicker *>(w) ? 1 : 0;
            return n;
        };
        // The count is compared with this starting value and not with zero, so only pickers added
        // by the visits matter.
        const int before = pickers();
        for (int visit = 0; visit < 10; ++visit) {
            PartitaHeaderScreen *h = openNew();
            // Even visits open the match day and odd ones the meeting day, five each. The scene is
            // then left with the picker still open.
            click(visit % 2 ? h->ritrovo_data_tf : h->campoGiorno);
            QVERIFY(h->datePicker());
            doc().showPosition(QStringLiteral("home"), 1);
        }
        QCOMPARE(pickers(), before);
    }

    // --- The header of a stored match ---------------------------------------------------------

    void ownTeamIsFoundAndTheTeamsStayWhereTheyWere_data()
    {
        QTest::addColumn<QString>("casa");
        QTest::addColumn<QString>("ospite");
        QTest::addColumn<QString>("propria"); // the own team's field
        QTest::addColumn<QString>("avversaria");
        QTest::addColumn<bool>("inCasa");
        // The club is "ASD Rossi", so this row needs a comparison that ignores case. The stored
        // spelling is shown and saved unchanged.
        QTest::newRow("club at home, other case") << "asd rossi"
                                                  << "FC Verdi"
                                                  << "asd rossi"
                                                  << "FC Verdi" << true;
        QTest::newRow("club away") << "FC Verdi"
                                   << "ASD Rossi"
                                   << "ASD Rossi"
                                   << "FC Verdi" << false;
        // When neither name is the club, the away team is treated as the own one: "Torneo B" goes
        // into the own field and the flag for playing at home is false.
        QTest::newRow("neither is the club") << "Torneo A"
                                             << "Torneo B"
                                             << "Torneo B"
                                             << "Torneo A" << false;
    }
    void ownTeamIsFoundAndTheTeamsStayWhereTheyWere()
    {
        QFETCH(QString, casa);
        QFETCH(QString, ospite);
        QFETCH(bool, inCasa);
        const Partita p = m_fx->addMatch(at(10, 6, 15, 0), casa, ospite);
        PartitaHeaderScreen *h = openExisting(p);
        // Despite its name, squadra_casa_tf holds the own team wherever it plays, and
        // squadra_ospite_tf the opponents. Which of them is at home follows from is_par_in_casa
        // and from the fields' places on screen.
        QTEST(h->squadra_casa_tf->text(), "propria");
        QTEST(h->squadra_ospite_tf->text(), "avversaria");
        QCOMPARE(h->is_par_in_casa, inCasa);
        // Whatever field it is, the one on the home side shows the stored home team.
        QLineEdit *left =
            h->squadra_casa_tf->x() < h->squadra_ospite_tf->x() ? h->squadra_casa_tf : h->squadra_ospite_tf;
        // For "FC Verdi" against "ASD Rossi" the own field holds "ASD Rossi" but stands on the
        // right, so the left one still shows the home team.
        QCOMPARE(left->text(), casa);

        // Saving without a change must turn own and opposing team back into home and away. If the
        // flag were ignored, the away row would come back with its teams exchanged.
        click(h->salva_partita_f1_btn);
        QCOMPARE(stored(p).getSquadraCasa(), casa);
        QCOMPARE(stored(p).getSquadraOspite(), ospite);
    }

    void switchExchangesHomeAndAway()
    {
        const Partita p = m_fx->addMatch(at(10, 6, 15, 0));
        PartitaHeaderScreen *h = openExisting(p);
        // Taken before the switch, because the fields change places and keep their texts.
        // Afterwards the opponents' field must stand exactly here.
        const int homeX = h->squadra_casa_tf->x();
        click(h->frecciadssx_btn);
        QVERIFY(doc().modified);
        QCOMPARE(h->squadra_ospite_tf->x(), homeX);
        click(h->salva_partita_f1_btn);
        QCOMPARE(stored(p).getSquadraCasa(), QStringLiteral("FC Verdi"));
        QCOMPARE(stored(p).getSquadraOspite(), QStringLiteral("ASD Rossi"));
        // After reopening, the club is still in the own field, and only the flag tells that it now
        // plays away.
        h = openExisting(p);
        QCOMPARE(h->squadra_casa_tf->text(), QStringLiteral("ASD Rossi"));
        QVERIFY(!h->is_par_in_casa);
    }

    // Times outside the lists are shown as stored, and saving unchanged keeps them to the minute.
    void storedTimesAreShownAndKept_data()
    {
        QTest::addColumn<QDateTime>("quando");
        QTest::addColumn<QDateTime>("ritrovo");
        QTest::addColumn<QString>("oraMostrata");
        QTest::addColumn<QString>("ritrovoMostrato");
        QTest::newRow("16:10, meeting 06:00") << at(10, 6, 16, 10) << at(10, 6, 6, 0) << "16:10"
                                              << "06:00";
        QTest::newRow("23:30, meeting 07:30") << at(10, 6, 23, 30) << at(10, 6, 7, 30) << "23:30"
                                              << "07:30";
        QTest::newRow("16:50, meeting 05:05") << at(10, 6, 16, 50) << at(10, 6, 5, 5) << "16:50"
                                              << "05:05";
        // The meeting on 6 October at 23:55 belongs to a match on 7 October at 00:30, so the
        // meeting needs a date of its own and cannot take the match's.
        QTest::newRow("00:30, meeting the day before") << at(10, 7, 0, 30) << at(10, 6, 23, 55) << "00:30"
                                                       << "23:55";
    }
    void storedTimesAreShownAndKept()
    {
        QFETCH(QDateTime, quando);
        QFETCH(QDateTime, ritrovo);
        const Partita p = m_fx->addMatch(quando, QStringLiteral("ASD Rossi"), QStringLiteral("FC Verdi"), 1, ritrovo);
        PartitaHeaderScreen *h = openExisting(p);
        QTEST(h->orapartita_cb->currentText() + ':' + h->minutipartita_cb->currentText(), "oraMostrata");
        QTEST(h->ritrovo_ora_cb->currentText() + ':' + h->ritrovo_min_cb->currentText(), "ritrovoMostrato");
        QCOMPARE(h->campoData->text(), quando.toString(QStringLiteral("dd/MM/yyyy")));
        // An offered value takes its place in order.
        const QStringList ore = labels(h->ritrovo_ora_cb);
        // Sorting as text gives the order of the hours because they are written with two digits:
        // "06" comes before "16", where a bare "6" would not.
        QStringList sorted = ore;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(ore, sorted);

        click(h->esci_partita_f1_btn); // nothing changed: no question
        QVERIFY(!m_fx->popup<Popup_si_no_annulla>());
        // The exit has left the editor, so the match is put back in the session and opened again
        // before the save is tried.
        h = openExisting(p);
        click(h->salva_partita_f1_btn);
        QCOMPARE(stored(p).getQuando(), quando);
        QCOMPARE(stored(p).getRitrovoQuando(), ritrovo);
    }

    void hourTwentyFourIsMidnightOfTheNextDay()
    {
        // Set before the editor is opened, because a new match takes its first date from the
        // clock.
        Clock::set([] { return at(3, 1, 10, 0, 2025); });
        PartitaHeaderScreen *h = openNew();
        click(h->campoData);
        DatePicker *picker = h->datePicker();
        QVERIFY(picker);
        QCOMPARE(picker->titolo(), QStringLiteral("Marzo 2025"));
        // Stays an empty rectangle if no cell carries the number 5, and the click would then miss
        // the day.
        QRect day5;
        for (const DatePicker::Giorno &g : picker->giorni()) {
            if (g.day == 5)
                day5 = g.rect;
        }
        QTest::mouseClick(picker, Qt::LeftButton, {}, day5.center());
        // Choosing a day closes the picker at once, with no confirming step.
        QVERIFY(!h->datePicker());
        QCOMPARE(h->campoData->text(), QStringLiteral("05/03/2025"));
        QCOMPARE(h->campoGiorno->text(), QStringLiteral("Mercoledì"));
        QVERIFY(doc().modified_header);
        // 24 is offered as an hour and counts from the chosen day: 5 March at 24:30 becomes 6
        // March at 00:30.
        choose(h->orapartita_cb, 24);
        choose(h->minutipartita_cb, 30);
        click(h->salva_partita_f1_btn);
        const Partita p = App::getSession().value<Partita>(QStringLiteral("cur_partita"));
        QCOMPARE(p.getQuando(), at(3, 6, 0, 30, 2025));
        // The kick-off is kept as a floating-point number in the database, and a value written as
        // text would fail here.
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT typeof(quando) FROM partita")), QStringLiteral("real"));
        h = openExisting(p);
        // On reopening, the stored moment is shown as it is, with hour 00 on 6 March and not hour
        // 24 on 5 March.
        QCOMPARE(h->campoData->text(), QStringLiteral("06/03/2025"));
        QCOMPARE(h->orapartita_cb->currentText() + ':' + h->minutipartita_cb->currentText(), QStringLiteral("00:30"));
    }

    // A tap beside the picker closes it with the day unchanged, for the match day and the meeting day.
    void tapBesideThePickerKeepsTheDay()
    {
        PartitaHeaderScreen *h = openNew();
        // Both entries are cast to QWidget so that the list has a single element type. click()
        // needs no more than a widget.
        for (QWidget *field : {static_cast<QWidget *>(h->campoData), static_cast<QWidget *>(h->ritrovo_data_tf)}) {
            const QString day = h->campoData->text();
            const QString meeting = h->ritrovo_data_tf->text();
            click(field);
            // QPointer turns null when the picker is destroyed, so the check after the tap can
            // accept either a deleted or a hidden picker.
            QPointer<DatePicker> picker = h->datePicker();
            QVERIFY(picker && picker->isVisible());
            QWidget *layer = shownLayer();
            QVERIFY(layer);
            click(layer);
            QVERIFY(!picker || !picker->isVisible());
            QVERIFY(!layer->isVisible());
            QCOMPARE(h->campoData->text(), day);
            QCOMPARE(h->ritrovo_data_tf->text(), meeting);
            QVERIFY(!doc().modified_header);
            // It opens again.
            click(field);
            QVERIFY(h->datePicker() && h->datePicker()->isVisible());
            // Closed once more so that the next field starts with no picker or layer on show.
            click(shownLayer());
        }
    }

    void placePromptsAreStoredEmpty_data()
    {
        QTest::addColumn<QString>("luogo");
        QTest::addColumn<QString>("presso");
        QTest::addColumn<QString>("luogoSalvato");
        QTest::addColumn<QString>("pressoSalvato");
        // Typed text equal to the field's own prompt cannot be told from the prompt, so it is
        // stored as empty too.
        QTest::newRow("prompts typed literally") << "Luogo"
                                                 << "Ritrovo presso" << QString() << QString();
        QTest::newRow("real places") << "Stadio"
                                     << "Bar Sport"
                                     << "Stadio"
                                     << "Bar Sport";
        // Each field knows only its own prompt, so "Luogo" typed as the meeting place is an
        // ordinary value and is kept.
        QTest::newRow("each other's prompt") << "Ritrovo presso"
                                             << "Luogo"
                                             << "Ritrovo presso"
                                             << "Luogo";
    }
    void placePromptsAreStoredEmpty()
    {
        PartitaHeaderScreen *h = openNew();
        QFETCH(QString, luogo);
        QFETCH(QString, presso);
        type(h->campoLuogo, luogo);
        type(h->ritrovo_presso_tf, presso);
        click(h->salva_partita_f1_btn);
        const Partita p = App::getSession().value<Partita>(QStringLiteral("cur_partita"));
        QTEST(p.getLuogo(), "luogoSalvato");
        QTEST(p.getRitrovoLuogo(), "pressoSalvato");
    }

    void promptGivesWayToTyping()
    {
        PartitaHeaderScreen *h = openNew();
        // Focus events are sent straight to the field, so the result does not depend on the test
        // window really having the keyboard focus.
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(h->campoLuogo, &in);
        QCOMPARE(h->campoLuogo->text(), QString());
        QFocusEvent out(QEvent::FocusOut);
        // The field was left empty, so the prompt comes back. Once "Stadio" has been typed, a
        // further focus event must not clear it.
        QApplication::sendEvent(h->campoLuogo, &out);
        QCOMPARE(h->campoLuogo->text(), QStringLiteral("Luogo"));
        type(h->campoLuogo, QStringLiteral("Stadio"));
        QApplication::sendEvent(h->campoLuogo, &in);
        QCOMPARE(h->campoLuogo->text(), QStringLiteral("Stadio"));
    }

    void eachChangeSetsItsFlag_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("modifiedHeader");
        // Place and kick-off set the header flag, while teams, type and meeting set the general
        // one. The split matters on leaving, because not all tabs take notice of the header flag.
        QTest::newRow("place") << "luogo" << false << true;
        QTest::newRow("kick-off hour") << "ora" << false << true;
        QTest::newRow("kick-off minute") << "minuti" << false << true;
        QTest::newRow("kick-off date") << "data" << false << true;
        QTest::newRow("opponents") << "squadra" << true << false;
        QTest::newRow("meeting place") << "presso" << true << false;
        QTest::newRow("meeting hour") << "ritrovo_ora" << true << false;
        QTest::newRow("meeting date") << "ritrovo_data" << true << false;
        QTest::newRow("type") << "tipo" << true << false;
        QTest::newRow("home and away") << "scambio" << true << false;
        // The number of players sets neither flag, so changing only that does not count as an
        // unsaved change.
        QTest::newRow("players a side") << "giocatori" << false << false;
    }
    void eachChangeSetsItsFlag()
    {
        QFETCH(QString, change);
        PartitaHeaderScreen *h = openNew();
        auto pick = [&](DateField *f) {
            click(f);
            DatePicker *picker = h->datePicker();
            QVERIFY(picker);
            // Takes the tenth cell of the picker by position, whatever day it shows, since only
            // the change itself matters here.
            QTest::mouseClick(picker, Qt::LeftButton, {}, picker->giorni().at(9).rect.center());
        };
        if (change == "luogo")
            type(h->campoLuogo, QStringLiteral("Stadio"));
        else if (change == "ora")
            choose(h->orapartita_cb, 15);
        else if (change == "minuti")
            choose(h->minutipartita_cb, 45);
        else if (change == "data")
            pick(h->campoGiorno);
        else if (change == "squadra")
            type(h->squadra_ospite_tf, QStringLiteral("FC Verdi"));
        else if (change == "presso")
            type(h->ritrovo_presso_tf, QStringLiteral("Bar"));
        else if (change == "ritrovo_ora")
            choose(h->ritrovo_ora_cb, 13);
        else if (change == "ritrovo_data")
            pick(h->ritrovo_data_tf);
        else if (change == "tipo")
            choose(h->tipo_partita_cb, 0);
        else if (change == "scambio")
            click(h->frecciadssx_btn);
        else if (change == "giocatori")
            choose(h->numero_giocatori_cb, 5);
        // Both flags are compared for each change, so one that also set the other flag would fail.
        QTEST(doc().modified, "modified");
        QTEST(doc().modified_header, "modifiedHeader");
    }

    void numberFollowsTheKickOffOrder()
    {
        m_fx->addMatch(at(10, 15, 15, 0));
        const Partita second = m_fx->addMatch(at(10, 8, 15, 0));
        const Partita same = m_fx->addMatch(at(10, 8, 15, 0));
        m_fx->addMatch(at(10, 1, 15, 0));
        // Only 1 October comes before 8 October, so the number is 2. The other match at the same
        // moment also gets 2, as only earlier kick-offs count, and the order of insertion plays no
        // part.
        QCOMPARE(openExisting(second)->numeropartita->text(), QStringLiteral("2"));
        QCOMPARE(openExisting(same)->numeropartita->text(), QStringLiteral("2"));
        // A new match comes after all four stored ones and gets 5, although its proposed date is
        // not compared here.
        QCOMPARE(openNew()->numeropartita->text(), QStringLiteral("5"));
    }

    // --- The rules of all five tabs -------------------------------------------------------------

    // Flags set on tab K, the answer to the exit question (none when none is expected), and where
    // the editor ends with the current match kept or not.
    void exitMatrix_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("modifiedHeader");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("kept");
        const QString home = QStringLiteral("home");
        const QString editor = QStringLiteral("partitacrea");
        for (int k = 1; k <= Tabs; ++k) {
            const QByteArray t = "tab " + QByteArray::number(k) + ", ";
            // The header flag counts where the tab's own saves write the header.
            const bool headerAsks = k == 1 || k == 3 || k == 5;
            // Leaving without a question goes to home at position 18 and keeps the match in the
            // session. After a yes or a no it is position 1 and the match is dropped.
            QTest::newRow(t + "nothing changed") << k << false << false << QString() << home << 18 << true;
            QTest::newRow(t + "changed, yes") << k << true << false << "si" << home << 1 << false;
            QTest::newRow(t + "changed, no") << k << true << false << "no" << home << 1 << false;
            QTest::newRow(t + "changed, cancel") << k << true << false << "annulla" << editor << k << true;
            if (headerAsks) {
                QTest::newRow(t + "header changed, yes") << k << false << true << "si" << home << 1 << false;
                QTest::newRow(t + "header changed, cancel") << k << false << true << "annulla" << editor << k << true;
            } else {
                // On tabs 2 and 4 the header flag alone raises no question, and the exit behaves
                // as if nothing had changed.
                QTest::newRow(t + "header changed") << k << false << true << QString() << home << 18 << true;
            }
        }
    }
    void exitMatrix()
    {
        QFETCH(int, k);
        QFETCH(QString, answer);
        const Partita p = m_fx->addMatch(at(10, 6, 15, 0));
        EditorTab *t = openTab(p, k);
        QVERIFY(t);
        QCOMPARE(doc().currentPosition(), k);
        QFETCH(bool, modified);
        QFETCH(bool, modifiedHeader);
        // Set only after the tab is open, because changing tabs can itself reset the flags.
        doc().modified = modified;
        doc().modified_header = modifiedHeader;
        click(t->esciButton());
        auto *question = m_fx->popup<Popup_si_no_annulla>();
        // An empty answer in the row means that no question may appear, so this one line checks
        // both the missing and the expected popup.
        QCOMPARE(question != nullptr, !answer.isEmpty());
        if (question) {
            QCOMPARE(question->messaggio()->text(), QStringLiteral("Vuoi salvare prima di uscire?"));
            click(answer == "si" ? question->si_btn() : answer == "no" ? question->no_btn() : question->annulla_btn());
            Fixture::flush();
            if (answer == "si") {
                auto *box = m_fx->popup<Popup_ok>();
                QVERIFY(box);
                QCOMPARE(box->messaggio()->text(), QStringLiteral("Partita salvata con successo"));
                QCOMPARE(doc().currentScene(), QStringLiteral("partitacrea")); // OK leaves
                answerOk();
            }
        }
        QTEST(doc().currentScene(), "scene");
        QTEST(doc().currentPosition(), "position");
        QTEST(App::getSession().exists(QStringLiteral("cur_partita")), "kept");
    }

    void failedSaveSaysSoAndKeepsEverything_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("viaExit");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("timed");
        const QString nonSalvata = QStringLiteral("ERRORE IMPREVISTO. Partita non salvata");
        const QString imprevisto = QStringLiteral("Errore imprevisto durante il salvataggio");
        // The header and the call-ups report a failed save in a timed message, while tabs 3 to 5
        // use a box that waits for OK, with another text.
        QTest::newRow("header, save") << 1 << false << nonSalvata << true;
        QTest::newRow("header, yes") << 1 << true << nonSalvata << true;
        QTest::newRow("call-ups, save") << 2 << false << nonSalvata << true;
        QTest::newRow("formation, save") << 3 << false << imprevisto << false;
        QTest::newRow("assignments, save") << 4 << false << imprevisto << false;
        QTest::newRow("result, yes") << 5 << true << imprevisto << false;
    }
    void failedSaveSaysSoAndKeepsEverything()
    {
        QFETCH(int, k);
        QFETCH(QString, message);
        const Partita p = m_fx->addMatch(at(10, 6, 15, 0));
        EditorTab *t = openTab(p, k);
        // Without a change the exit would ask nothing, and the rows that go through the question
        // would have no button to press.
        doc().modified = true;
        const QVariant before = App::getSession().get(QStringLiteral("cur_partita"));
        // Set after the tab has loaded, so the statements used for loading do not use up the count
        // and the failure falls inside the save.
        App::getConnection().failAfterStatements(1);
        QFETCH(bool, viaExit);
        QFETCH(bool, timed);
        if (viaExit) {
            click(t->esciButton());
            click(m_fx->popup<Popup_si_no_annulla>()->si_btn());
            Fixture::flush();
        } else {
            click(t->salvaButton());
        }
        App::getConnection().failAfterStatements(0);
        if (timed) {
            QCOMPARE(m_fx->timedMessages(), QStringList{message});
            // The other kind of message must be absent, so a failure is reported once and in one
            // way only.
            QVERIFY(!m_fx->popup<Popup_ok>());
        } else {
            auto *box = m_fx->popup<Popup_ok>();
            QVERIFY(box);
            QCOMPARE(box->messaggio()->text(), message);
            QVERIFY(m_fx->timedMessages().isEmpty());
        }
        QCOMPARE(doc().currentScene(), QStringLiteral("partitacrea"));
        QCOMPARE(doc().currentPosition(), k);
        // The flag survives the failed save, so a later exit still asks about the changes.
        QVERIFY(doc().modified);
        QCOMPARE(App::getSession().value<Partita>(QStringLiteral("cur_partita")).getId_Partita(),
                 before.value<Partita>().getId_Partita());
    }

    // The kick-off and place changed on the header and left unsaved are written by the formation
    // and result tabs' saves, so a yes there does not lose them.
    void headerChangesAreSavedFromTheFormationAndResultTabs_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("viaExit");
        QTest::newRow("result, yes to the exit question") << 5 << true;
        QTest::newRow("result, save button") << 5 << false;
        QTest::newRow("formation, yes to the exit question") << 3 << true;
    }
    void headerChangesAreSavedFromTheFormationAndResultTabs()
    {
        QFETCH(int, k);
        QFETCH(bool, viaExit);
        const Partita p = m_fx->addMatch(at(10, 6, 16, 10));
        PartitaHeaderScreen *h = openExisting(p);
        type(h->campoLuogo, QStringLiteral("Campo B"));
        // Only the hour is changed. The stored minute 10 stays selected although it is no regular
        // choice, so the saved kick-off is 18:10.
        choose(h->orapartita_cb, 18);
        click(frame()->tabButtons().at(k - 1));
        Fixture::flush();
        EditorTab *t = tab();
        QCOMPARE(t->tab(), k);
        // Going to tab 3 or 5 keeps the header flag and the unsaved values, because those tabs
        // write them along with their own data.
        QVERIFY(doc().modified_header);
        if (viaExit) {
            click(t->esciButton());
            click(m_fx->popup<Popup_si_no_annulla>()->si_btn());
            Fixture::flush();
            // The scene changes to home only once the success box has been answered.
            answerOk();
            QCOMPARE(doc().currentScene(), QStringLiteral("home"));
        } else {
            click(t->salvaButton());
            // The save button leaves the editor open, so the flag must be cleared or the next exit
            // would ask about changes already written.
            QVERIFY(!doc().modified_header);
        }
        QCOMPARE(stored(p).getLuogo(), QStringLiteral("Campo B"));
        QCOMPARE(stored(p).getQuando(), at(10, 6, 18, 10));
    }

    void changingTabDropsTheHeaderChanges()
    {
        const Partita p = m_fx->addMatch(at(10, 6, 16, 10));
        PartitaHeaderScreen *h = openExisting(p);
        type(h->squadra_ospite_tf, QStringLiteral("Altri"));
        type(h->campoLuogo, QStringLiteral("Campo B"));
        // Tab 2 does not save the header, so moving there drops what was changed, in contrast to
        // tabs 3 and 5.
        click(frame()->tabButton(2));
        QVERIFY(!doc().modified);
        click(frame()->tabButton(1));
        // The header is fetched again and must show the stored values, "Campo A" and "FC Verdi",
        // in place of those typed.
        h = header();
        QVERIFY(!doc().modified_header);
        QCOMPARE(h->campoLuogo->text(), QStringLiteral("Campo A"));
        QCOMPARE(h->squadra_ospite_tf->text(), QStringLiteral("FC Verdi"));
        QCOMPARE(stored(p).getLuogo(), QStringLiteral("Campo A"));
    }

    void reportButtonOpensItsPageWithoutSaving_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("page");
        // The report pages are numbered from 1 without the header, so tab k opens page k - 1.
        QTest::newRow("call-ups") << 2 << 1;
        QTest::newRow("formation") << 3 << 2;
        QTest::newRow("assignments") << 4 << 3;
        QTest::newRow("result") << 5 << 4;
    }
    void reportButtonOpensItsPageWithoutSaving()
    {
        const Partita p = m_fx->addMatch(at(10, 6, 16, 10));
        QFETCH(int, k);
        EditorTab *t = openTab(p, k);
        QVERIFY(t->condividiButton());
        // A pending change is set on purpose: the report must open without the question that
        // leaving for home would raise.
        doc().modified = true;
        click(t->condividiButton());
        QCOMPARE(doc().currentScene(), QStringLiteral("partitacondividi"));
        QTEST(doc().currentPosition(), "page");
        QVERIFY(!m_fx->popup<Popup_si_no_annulla>());
        // The match stays in the session after the editor is left this way, unlike after a yes or
        // a no on exit.
        QVERIFY(App::getSession().exists(QStringLiteral("cur_partita")));
    }
};

// Creates the QApplication that the widgets need and runs the private slots as tests. The moc
// output is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestPartitaCrea)
#include "tst_partitacrea.moc"
