/*
 * Drives the trainings list as a user would. A test inserts trainings through the fixture, sets
 * the clock if the default moment does not suit, opens the list, taps rows and buttons, and then
 * reads the result from the rows, the current position, the session or the database tables. What
 * is inserted and the clock must be in place before openList(), because the tests expect the
 * screen to show the state found on opening.
 */
#include "TrainingsFixture.h"

#include "gui/TouchList.h"
#include "screens/trainings/AllenamentoLineGui.h"
#include "screens/trainings/ListaAllenamentiScreen.h"

#include <QLabel>
#include <QPushButton>

using Times = QList<QDateTime>;

// The trainings list on a real database, through the main window: the split into done and planned
// by the clock, the numbers and the week bands, the two tabs, the held selection, and create,
// modify and delete.
class TestListaAllenamenti : public QObject
{
    Q_OBJECT

    TrainingsFixture f;

    // Looked up on every call, because reopening the list builds it anew and a pointer kept from
    // before would refer to the old screen.
    ListaAllenamentiScreen *screen() const { return f.doc->screen<ListaAllenamentiScreen>(); }

    void openList()
    {
        // Going through another position first makes the list a real change of screen, even when a
        // test calls this while already on it.
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("home"), 12);
        QVERIFY(screen());
    }

    // Keeps the list's own order, top row first, so callers can compare positions as well as
    // contents.
    static QList<AllenamentoLineGui *> rows(TouchList *list)
    {
        QList<AllenamentoLineGui *> out;
        for (TouchListItem *item : list->items())
            out << qobject_cast<AllenamentoLineGui *>(item);
        return out;
    }
    // "number date weekday", with " #" for a row under the band.
    static QStringList shown(TouchList *list)
    {
        QStringList out;
        for (AllenamentoLineGui *r : rows(list))
            out << r->num_tf->text() + QLatin1Char(' ') + r->data_tf->text() + QLatin1Char(' ') +
                       r->weekday_tf->text() + (r->hasBanda() ? QStringLiteral(" #") : QString());
        return out;
    }
    // Searches both lists whichever tab is showing, and gives null for a training that is not
    // listed. A row on the hidden tab is found too, but its tab has to be opened before it can be
    // tapped.
    AllenamentoLineGui *rowOf(int idAllenamento) const
    {
        for (TouchList *list : {screen()->allen_prev_touchl.data(), screen()->allen_next_touchl.data()})
            for (AllenamentoLineGui *r : rows(list))
                if (r->getAllenamento().getIdAllenamento() == idAllenamento)
                    return r;
        return nullptr;
    }

    static QDateTime at(const char *text)
    {
        return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    // Runs before every test and every data row, so no row sees another's trainings. The moment
    // set here, a Thursday evening, is the present for all tests that do not call setClock().
    void init() { f.setUp(at("2024-10-17 18:00")); }
    void cleanup() { f.tearDown(); }

    // Done means strictly before the present, to the millisecond: a training at 17:00 is still
    // planned when the clock reads 17:00 and done one millisecond later. The time of day counts,
    // not just the date, so at 09:30 the same training is planned.
    void splitByTheClock_data()
    {
        QTest::addColumn<QDateTime>("training");
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<bool>("done");
        const QDateTime t = at("2024-10-17 17:00");
        QTest::newRow("a millisecond before now") << t << t.addMSecs(1) << true;
        QTest::newRow("exactly now") << t << t << false;
        QTest::newRow("later today") << t << at("2024-10-17 09:30") << false;
        QTest::newRow("yesterday") << t << t.addDays(1) << true;
    }
    void splitByTheClock()
    {
        QFETCH(QDateTime, training);
        QFETCH(QDateTime, clock);
        QFETCH(bool, done);
        f.insert(training);
        f.setClock(clock);
        openList();
        QCOMPARE(screen()->allen_prev_touchl->count(), done ? 1 : 0);
        QCOMPARE(screen()->allen_next_touchl->count(), done ? 0 : 1);
    }

    // Numbers count from the oldest over both lists; the band turns at every change of week along
    // the whole sequence, newest first, and the newest training always carries it.
    void numbersAndWeekBands_data()
    {
        QTest::addColumn<Times>("trainings");
        QTest::addColumn<QDateTime>("clock");
        QTest::addColumn<QStringList>("done");
        QTest::addColumn<QStringList>("planned");
        // Weeks run from Monday to Sunday. From the newest, 23 October has the band; 20 October, a
        // Sunday, ends the week before and has none, and 14 October is in that same week, so it
        // has none either, although it is in the other list. 12 and 8 October turn the band on, 2
        // October turns it off, and the two September dates turn it on again.
        QTest::newRow("five weeks, across the two lists")
            << Times{at("2024-09-23 18:00"), at("2024-09-25 18:00"), at("2024-10-02 18:00"), at("2024-10-08 18:00"),
                     at("2024-10-12 18:00"), at("2024-10-14 18:00"), at("2024-10-20 18:00"), at("2024-10-23 18:00")}
            << at("2024-10-17 18:00")
            << QStringList{"6 14/10/2024 Lunedì",    "5 12/10/2024 Sabato #",    "4 08/10/2024 Martedì #",
                           "3 02/10/2024 Mercoledì", "2 25/09/2024 Mercoledì #", "1 23/09/2024 Lunedì #"}
            << QStringList{"8 23/10/2024 Mercoledì #", "7 20/10/2024 Domenica"};
        // Both days fall in one calendar week, but the week index starts again with the year, so
        // 52 and 0 count as a change and the older row loses the band.
        QTest::newRow("30 December on a Monday and 2 January are weeks 52 and 0")
            << Times{at("2024-12-30 18:00"), at("2025-01-02 18:00")} << at("2025-02-01 10:00")
            << QStringList{"2 02/01/2025 Giovedì #", "1 30/12/2024 Lunedì"} << QStringList{};
        // Only the indices of neighbouring rows are compared, not their years. With no training of
        // another week between them, no change is seen and the band stays on.
        QTest::newRow("a year apart, nothing between: equal week indices share the band")
            << Times{at("2018-10-17 18:00"), at("2019-10-17 18:00")} << at("2019-11-01 10:00")
            << QStringList{"2 17/10/2019 Giovedì #", "1 17/10/2018 Mercoledì #"} << QStringList{};
        QTest::newRow("the same minute twice: consecutive numbers")
            << Times{at("2024-10-10 18:00"), at("2024-10-10 18:00")} << at("2024-10-17 18:00")
            << QStringList{"2 10/10/2024 Giovedì #", "1 10/10/2024 Giovedì #"} << QStringList{};
    }
    void numbersAndWeekBands()
    {
        QFETCH(Times, trainings);
        QFETCH(QDateTime, clock);
        QFETCH(QStringList, done);
        QFETCH(QStringList, planned);
        for (const QDateTime &t : trainings)
            QVERIFY(f.insert(t) > 0);
        f.setClock(clock);
        openList();
        QCOMPARE(shown(screen()->allen_prev_touchl), done);
        QCOMPARE(shown(screen()->allen_next_touchl), planned);
        for (TouchList *list : {screen()->allen_prev_touchl.data(), screen()->allen_next_touchl.data()})
            for (AllenamentoLineGui *r : rows(list)) {
                // The row's stored index must agree with its place in its own list, which starts
                // at 0 in both, unlike the number shown, which runs on over the two.
                QCOMPARE(r->index(), list->items().indexOf(r));
                // The band's widget exists only in rows that carry it; the others have none, not a
                // hidden one.
                QCOMPARE(r->findChild<QWidget *>(QStringLiteral("banda")) != nullptr, r->hasBanda());
            }
    }

    void emptySeasonShowsTwoEmptyListsAndButtonsDoNothing()
    {
        openList();
        QCOMPARE(screen()->allen_prev_touchl->count(), 0);
        QCOMPARE(screen()->allen_next_touchl->count(), 0);
        // With nothing selected, modify must not leave the list and delete must not ask its
        // question.
        f.tap(screen()->modificallena_btn);
        f.tap(screen()->cancellallena_bnt);
        QCOMPARE(f.where(), QStringLiteral("home 12"));
        QVERIFY(!f.popup<Popup_si_annulla>());
    }

    // The done list comes first; a tab switches only to the other list, and a selection made in
    // one list stays held while the other is shown.
    void tabsAndHeldSelection()
    {
        const int fatto = f.insert(at("2024-10-10 18:00"));
        const int previsto = f.insert(at("2024-10-24 18:00"));
        openList();
        ListaAllenamentiScreen *s = screen();
        // Gives the visible list followed by the checked tabs, so "svolti S-" is the done list
        // with only its own tab checked. One comparison thus catches a tab and a list that
        // disagree.
        auto looks = [s] {
            return QString::fromLatin1(s->allen_prev_touchl->isVisible() ? "svolti" : "programmati") +
                   (s->svolti_btn->isChecked() ? " S" : " -") + (s->programmati_btn->isChecked() ? "P" : "-");
        };
        QCOMPARE(looks(), QStringLiteral("svolti S-"));
        // Tapping the tab that is already open must leave it checked, where a plain checkable
        // button would switch itself off.
        f.tap(s->svolti_btn);
        QCOMPARE(looks(), QStringLiteral("svolti S-"));

        f.tap(rowOf(fatto));
        QVERIFY(rowOf(fatto)->isSelected());
        f.tap(s->programmati_btn);
        QCOMPARE(looks(), QStringLiteral("programmati -P"));
        f.tap(s->programmati_btn);
        QCOMPARE(looks(), QStringLiteral("programmati -P"));
        QCOMPARE(s->scelta_item.data(), rowOf(fatto));

        // There is one selection for both lists: choosing a planned row releases the done row,
        // although that one is on the hidden tab.
        f.tap(rowOf(previsto));
        QVERIFY(rowOf(previsto)->isSelected());
        QVERIFY(!rowOf(fatto)->isSelected());
        f.tap(s->svolti_btn);
        QCOMPARE(looks(), QStringLiteral("svolti S-"));
        QCOMPARE(s->scelta_item.data(), rowOf(previsto));
    }

    void createAndModifyHandTheTrainingToTheEditor()
    {
        const int id = f.insert(at("2024-10-10 18:00"));
        // Inserted second but a week earlier, so the first training becomes number 2. The number
        // handed to the editor below therefore follows the date, not the order of insertion.
        f.insert(at("2024-10-03 18:00"));
        openList();
        f.tap(screen()->creallena_btn);
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 1"));
        // Creating passes no training on. An entry left in the session would be what modify hands
        // over, and the editor could not tell the two apart.
        QVERIFY(!f.session().exists(QStringLiteral("cur_allenamento")));

        openList();
        f.tap(rowOf(id));
        f.tap(screen()->modificallena_btn);
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 1"));
        const auto a = f.session().value<Allenamento>(QStringLiteral("cur_allenamento"));
        QCOMPARE(a.getIdAllenamento(), id);
        QCOMPARE(a.getNumero(), 2u);
        QVERIFY(a.getPresenze().has_value());
        QCOMPARE(a.getPresenze()->size(), 2); // the two active players

        // Back from the editor, the list is built anew with nothing held.
        openList();
        QVERIFY(!screen()->scelta_item);
        f.tap(screen()->modificallena_btn);
        QCOMPARE(f.where(), QStringLiteral("home 12"));
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes removes the training and its attendance") << true;
        QTest::newRow("cancel changes nothing") << false;
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        // A done training that the deletion must leave alone. It also counts in the numbering, so
        // the planned ones start at 2.
        f.insert(at("2024-10-01 18:00"));
        const int id = f.insert(at("2024-10-24 18:00"));
        f.insert(at("2024-10-28 18:00"));
        openList();
        // The list opens on the done tab, so the planned row is not on screen until this tap.
        f.tap(screen()->programmati_btn);
        f.tap(rowOf(id));
        f.tap(screen()->cancellallena_bnt);
        Popup_si_annulla *question = f.popup<Popup_si_annulla>();
        QVERIFY(question);
        QCOMPARE(question->messaggio()->text(), QStringLiteral("Sei sicuro?"));
        f.tap(yes ? question->si_btn() : question->annulla_elimina_btn());
        QVERIFY(!f.popup<Popup_si_annulla>());

        // Each training has two attendance rows, one for each active player. Deleting one of three
        // takes the total from 6 to 4 and leaves none for its id.
        const int rowsLeft =
            f.scalar(QStringLiteral("SELECT count(*) FROM presenze_allenamento WHERE id_allenamento = ?"), id).toInt();
        QCOMPARE(f.count(QStringLiteral("allenamento")), yes ? 2 : 3);
        QCOMPARE(rowsLeft, yes ? 0 : 2);
        QCOMPARE(f.count(QStringLiteral("presenze_allenamento")), yes ? 4 : 6);
        // After a deletion the rest is numbered again, so 28 October goes from 3 to 2. It keeps
        // the band as the newest, while 24 October, a week earlier, has none.
        const QStringList planned =
            yes ? QStringList{"2 28/10/2024 Lunedì #"} : QStringList{"3 28/10/2024 Lunedì #", "2 24/10/2024 Giovedì"};
        QCOMPARE(shown(screen()->allen_next_touchl), planned);
        // The refresh after the answer must stay on the planned tab instead of falling back to the
        // done one.
        QVERIFY(screen()->allen_next_touchl->isVisible());
        // Cancelling keeps the row selected. After a deletion nothing may be held, or modify would
        // open the editor for a training that is gone.
        QCOMPARE(bool(screen()->scelta_item), !yes);
        if (yes) {
            f.tap(screen()->modificallena_btn);
            QCOMPARE(f.where(), QStringLiteral("home 12"));
        }
    }

    void aFailedDeletionKeepsTheTrainingListed()
    {
        const int id = f.insert(at("2024-10-01 18:00"));
        openList();
        f.tap(rowOf(id));
        f.tap(screen()->cancellallena_bnt);
        f.db().failAfterStatements(2); // inside the deletion, which then rolls back
        f.tap(f.popup<Popup_si_annulla>()->si_btn());
        // Switched off before the counts below, which query the same database and would otherwise
        // fail themselves.
        f.db().failAfterStatements(0);
        QCOMPARE(f.count(QStringLiteral("allenamento")), 1);
        // Both attendance rows must be there along with the training: a deletion that fails
        // partway may not leave one without the other.
        QCOMPARE(f.count(QStringLiteral("presenze_allenamento")), 2);
        QCOMPARE(screen()->allen_prev_touchl->count(), 1);
    }
};

QTEST_MAIN(TestListaAllenamenti)
#include "tst_listaallenamenti.moc"
