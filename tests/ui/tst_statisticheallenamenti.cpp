/*
 * Drives the trainings statistics screen through its own menu button and taps, against a database
 * seeded per test, and checks what the widgets then show. A test usually seeds a season and its
 * trainings, opens the screen with enter(), taps, and reads back through cell(), filledRows() and
 * counter(). Those helpers look the screen up in the document at each call, so they need an
 * entered screen. The seeding has to come before enter(), since the expected rows and means are
 * those found at entry.
 */
#include "StatisticsFixture.h"

#include "screens/statistics/StatisticheAllenamentiScreen.h"
#include "tools/Popup_screenshot.h"
#include "widgets/ReportTable.h"
#include "widgets/TemplateSwitch.h"
#include "widgets/ordinamento_324.h"
#include "widgets/pulsante_statisti.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using Screen_ = StatisticheAllenamentiScreen;

// The trainings statistics table entered from the statistics menu: its rows and means on the
// queries' fixture, paging by 25, the sorts and the range, beginners' seasons, a failing query.
class TestStatisticheAllenamenti : public QObject
{
    Q_OBJECT

    StatisticsFixture m_s;
    TrainingsFixture &fx() { return m_s.fx; }

    // Tests check the returned pointer with QVERIFY before using it, because QVERIFY leaves the
    // test function on null instead of letting the next line dereference it.
    Screen_ *enter(int season = 1) { return m_s.enter<Screen_>(season, &HomeMenuStatistiche::stati_all_btn); }
    Screen_ *screen() { return m_s.doc().screen<Screen_>(); }
    // Reads one cell by field name. A name listed in FIELDS gives its own column; otherwise the
    // last character is taken as a phase number counted from 1, and the phase columns follow the
    // fixed ones. So "stati_alle_7" reads column FIELDS().size() + 6. A name outside FIELDS must
    // therefore end in its phase digit.
    QString cell(int row, const QString &field)
    {
        ReportTable *t = screen()->table();
        const int c = int(Screen_::FIELDS().indexOf(field));
        return t->cell(row, c < 0 ? int(Screen_::FIELDS().size()) + field.right(1).toInt() - 1 : c)->text();
    }
    // Counts the rows of the current page that show text in at least one column, so a training
    // with a blank rating still counts. It scans all PAGE_ROWS rows and gives a total, not
    // positions.
    int filledRows()
    {
        int n = 0;
        ReportTable *t = screen()->table();
        for (int r = 0; r < Screen_::PAGE_ROWS; ++r) {
            bool any = false;
            for (int c = 0; c < t->columnCount(); ++c)
                any = any || !t->cell(r, c)->text().isEmpty();
            n += any ? 1 : 0;
        }
        return n;
    }
    QString counter() { return StatisticsFixture::counter(screen()); }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    // Qt Test calls init and cleanup around every data row, not once per function, so the rows of
    // paging and beginners each seed their own season.
    void init() { m_s.init(); }
    void cleanup() { m_s.cleanup(); }

    // The fixture's trainings to today, newest first, with their figures and the means.
    void entry()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(fx().where(), QStringLiteral("statisticheallenamenti 1"));
        // The first training is at 18:00: the range starts at its own time, and it is in.
        QCOMPARE(s->stat_allen_from->text(), QStringLiteral("02/09/2025"));
        QCOMPARE(s->stat_allen_to->text(), QStringLiteral("20/09/2025"));
        // The training at the midnight after today still belongs to today; the one without
        // attendance is left out.
        QCOMPARE(cell(0, "stati_alle_data"), QStringLiteral("2025-09-21"));
        QCOMPARE(cell(1, "stati_alle_data"), QStringLiteral("2025-09-09"));
        QCOMPARE(cell(2, "stati_alle_data"), QStringLiteral("2025-09-04"));
        QCOMPARE(cell(3, "stati_alle_data"), QStringLiteral("2025-09-02"));
        QCOMPARE(filledRows(), 4);
        QCOMPARE(cell(3, "stati_alle_num"), QStringLiteral("1"));
        QCOMPARE(cell(3, "stati_alle_ora"), QStringLiteral("18:00"));
        QCOMPARE(cell(3, "stati_alle_luogo"), QStringLiteral("Campo A"));
        QCOMPARE(cell(3, "stati_alle_collab"), QStringLiteral("Mario"));
        QCOMPARE(cell(3, "stati_alle_pres"), QStringLiteral("2"));
        QCOMPARE(cell(3, "stati_alle_durata"), QStringLiteral("70"));
        QCOMPARE(cell(3, "stati_alle_borg"), QStringLiteral("6.5"));
        QCOMPARE(cell(2, "stati_alle_borg"), QStringLiteral("7"));
        QCOMPARE(cell(1, "stati_alle_borg"), QString()); // nobody rated
        QCOMPARE(cell(3, "stati_alle_7"), QStringLiteral("10"));
        // The expected means come from the query itself, run with the screen's own start and day.
        // This proves that the screen shows the query's values for its range, not that the values
        // are right.
        const QMap<QString, QString> glob = DaoStatistiche::getStatAllenamentiGlob(1, s->startFrom(), s->today());
        QCOMPARE(s->presenze_medie_tf->text(), glob.value("presenze"));
        QCOMPARE(s->durata_media_tf->text(), glob.value("durata"));
        // The fields are indexed from 0 and the query's keys from 1: index 0 must show
        // "fase1perc".
        for (int f = 0; f < Screen_::PHASES; ++f)
            QCOMPARE(s->faseperc_tf.at(f)->text(), glob.value(QStringLiteral("fase%1perc").arg(f + 1)));
        QCOMPARE(s->selectedBtnStat(), s->ord_data_allen_btn);
        QCOMPARE(s->ordering_selector_allen->ordine(), ordinamento_324::DESC);
        QCOMPARE(counter(), QStringLiteral("1 di 1"));
    }

    // 25 a page; the buttons stop at the ends, and the rows past the last are empty.
    void paging_data()
    {
        QTest::addColumn<int>("trainings");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastPageRows");
        // An empty season still has one page, so the counter never reads "1 di 0".
        QTest::newRow("none") << 0 << 1 << 0;
        QTest::newRow("25") << 25 << 1 << 25;
        QTest::newRow("26") << 26 << 2 << 1;
        // 60 trainings fill two pages of 25 and leave 10 for the third.
        QTest::newRow("60") << 60 << 3 << 10;
    }
    void paging()
    {
        QFETCH(int, trainings);
        QFETCH(int, pages);
        QFETCH(int, lastPageRows);
        StatisticsFixture::addSeason(2);
        StatisticsFixture::addTrainings(trainings);
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        // With no training to start from, both ends of the range fall on the same day, and the
        // means read 0 rather than blank.
        if (trainings == 0) {
            QCOMPARE(s->stat_allen_from->text(), QStringLiteral("20/09/2025"));
            QCOMPARE(s->stat_allen_to->text(), QStringLiteral("20/09/2025"));
            QCOMPARE(s->presenze_medie_tf->text(), QStringLiteral("0"));
            QCOMPARE(s->fase1perc_tf()->text(), QStringLiteral("0"));
        }
        QCOMPARE(counter(), QStringLiteral("1 di %1").arg(pages));
        // Already on page 1, so this tap must change nothing.
        fx().tap(s->pag_prev_btn);
        QCOMPARE(s->cur_pag_allen(), 1);
        // Makes pages - 1 taps, none for a single page, which leaves the screen on the last page
        // for the extra tap below.
        for (int p = 2; p <= pages; ++p)
            fx().tap(s->pag_next_btn);
        fx().tap(s->pag_next_btn); // past the last page: nothing
        // One arg() call fills both %1 places, giving "3 di 3" for 60 trainings.
        QCOMPARE(counter(), QStringLiteral("%1 di %1").arg(pages));
        QCOMPARE(filledRows(), lastPageRows);
        if (trainings > 0) // the oldest comes last
            QCOMPARE(cell(lastPageRows - 1, "stati_alle_data"), StatisticsFixture::First.toString(Qt::ISODate));
        // Going back from a partly filled last page must fill all 25 rows again.
        if (pages > 1) {
            fx().tap(s->pag_prev_btn);
            QCOMPARE(counter(), QStringLiteral("%1 di %2").arg(pages - 1).arg(pages));
            QCOMPARE(filledRows(), 25);
        }
    }

    // A sort keeps the page and the means; a new range goes to page 1 of its own count.
    void sortAndRange()
    {
        StatisticsFixture::addSeason(2);
        StatisticsFixture::addTrainings(30);
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        fx().tap(s->pag_next_btn);
        // 30 trainings leave 5 for page 2. Starting from there shows whether a sort keeps the
        // page.
        QCOMPARE(filledRows(), 5);
        // The three texts are joined so that one comparison after both sorts covers them all.
        const QString means = s->presenze_medie_tf->text() + s->durata_media_tf->text() + s->fase1perc_tf()->text();

        fx().tap(s->ord_luogo_allen_btn);
        QCOMPARE(s->selectedBtnStat(), s->ord_luogo_allen_btn);
        // The chosen sort is marked by its button going to alpha 0, while the one chosen before
        // returns to 1.
        QCOMPARE(s->ord_luogo_allen_btn->alpha(), 0.0);
        QCOMPARE(s->ord_data_allen_btn->alpha(), 1.0);
        QCOMPARE(counter(), QStringLiteral("2 di 2"));
        QCOMPARE(cell(0, "stati_alle_luogo"), QStringLiteral("Campo 05")); // descending: 30..1
        QCOMPARE(cell(4, "stati_alle_luogo"), QStringLiteral("Campo 01"));
        // The button to tap is the one belonging to the selector's current frame, so it is looked
        // up at the moment of the tap.
        fx().tap(s->ordering_selector_allen->button(s->ordering_selector_allen->frame()));
        QCOMPARE(s->ordering_selector_allen->ordine(), ordinamento_324::ASC);
        QCOMPARE(counter(), QStringLiteral("2 di 2"));
        // Ascending, page 1 holds places 01 to 25, so page 2 begins at 26.
        QCOMPARE(cell(0, "stati_alle_luogo"), QStringLiteral("Campo 26"));
        QCOMPARE(s->presenze_medie_tf->text() + s->durata_media_tf->text() + s->fase1perc_tf()->text(), means);

        // Ten trainings from 21 June: page 1 of 1, still by place ascending.
        m_s.pickDay(s->cal(), s->stat_allen_from, StatisticsFixture::First.addDays(20));
        // A picked date is written without leading zeros, unlike the "02/09/2025" form shown at
        // entry.
        QCOMPARE(s->stat_allen_from->text(), QStringLiteral("21/6/2025"));
        QCOMPARE(counter(), QStringLiteral("1 di 1"));
        // Places 21 to 30 remain. They fit on one page, so staying on page 2 would show nothing.
        QCOMPARE(filledRows(), 10);
        QCOMPARE(cell(0, "stati_alle_luogo"), QStringLiteral("Campo 21"));
        QCOMPARE(s->selectedBtnStat(), s->ord_luogo_allen_btn);
    }

    // A beginners' season shows the five-phase table on position 2, whose controls still work.
    void beginners_data()
    {
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("phases");
        QTest::addColumn<QString>("where");
        QTest::newRow("beginners") << 0 << 5 << "statisticheallenamenti 2";
        QTest::newRow("advanced") << 2 << 7 << "statisticheallenamenti 1";
    }
    void beginners()
    {
        QFETCH(int, livello);
        QFETCH(int, phases);
        QFETCH(QString, where);
        StatisticsFixture::addSeason(livello);
        StatisticsFixture::addTrainings(30);
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        QCOMPARE(fx().where(), where);
        // The two tables differ in width only by their phase columns, which come after the same
        // fixed fields.
        QCOMPARE(s->table()->columnCount(), int(Screen_::FIELDS().size()) + phases);
        QVERIFY(s->table()->isVisible());
        QCOMPARE(s->table()->cell(0, 0)->objectName(), livello == 0 ? QStringLiteral("stati_princ_alle1.stati_alle_num")
                                                                    : QStringLiteral("stati_alle1.stati_alle_num"));
        // Reads the last phase column of each table: phase 5 holds 0 and phase 7 holds 10, so a
        // wrong column offset would show here.
        QCOMPARE(cell(0, QStringLiteral("stati_alle_%1").arg(phases)),
                 phases == 5 ? QStringLiteral("0") : QStringLiteral("10"));
        // The fields for phases the season does not use must be hidden: indexes 5 and up for
        // beginners.
        for (int f = 0; f < Screen_::PHASES; ++f)
            QCOMPARE(s->faseperc_tf.at(f)->isVisible(), f < phases);
        QCOMPARE(s->fase1perc_tf()->text(), QStringLiteral("20"));
        fx().tap(s->pag_next_btn);
        QCOMPARE(filledRows(), 5);
        fx().tap(s->ord_presenti_allen_btn);
        QCOMPARE(s->selectedBtnStat(), s->ord_presenti_allen_btn);
        fx().tap(s->backButton());
        QCOMPARE(fx().where(), QStringLiteral("home 24"));
    }

    // A query failing at entry leaves the message, empty rows and the way back; one failing on a
    // sort leaves the rows, the mark and the toggle as they were.
    void failingQueries()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        const QString first = cell(0, "stati_alle_data");
        // Set only after the entry has filled the table, so the failure hits the sort and there
        // are rows that could be lost.
        TrainingsFixture::db().failAfterStatements(1);
        fx().tap(s->ord_luogo_allen_btn);
        QCOMPARE(fx().okMessage(), QStringLiteral("Errore imprevisto"));
        fx().pressOk();
        QCOMPARE(s->selectedBtnStat(), s->ord_data_allen_btn);
        QCOMPARE(cell(0, "stati_alle_data"), first);
        // Set again for the toggle, which is a separate query from the sort button's.
        TrainingsFixture::db().failAfterStatements(1);
        fx().tap(s->ordering_selector_allen->button(s->ordering_selector_allen->frame()));
        QCOMPARE(fx().okMessage(), QStringLiteral("Errore imprevisto"));
        fx().pressOk();
        QCOMPARE(s->ordering_selector_allen->ordine(), ordinamento_324::DESC);
        QCOMPARE(cell(0, "stati_alle_data"), first);
        // Back to 0 first, so that the next failure comes from the dropped table alone.
        TrainingsFixture::db().failAfterStatements(0);
        fx().tap(s->backButton());

        // Without this table the entry's own SQL fails. enter() must still return a screen, with
        // the counter reading as for an empty season.
        StatisticsFixture::sql("DROP TABLE presenze_allenamento");
        s = enter();
        QVERIFY(s);
        m_s.dismissError();
        QCOMPARE(filledRows(), 0);
        QCOMPARE(counter(), QStringLiteral("1 di 1"));
        m_s.backToMenu(s);
    }

    // Names of the frame's controls, the template's steps and the picture.
    void templateAndSnapshot()
    {
        // Set before entry so that the screen opens in template 2, the number checkFrame is then
        // given.
        App::set_tmpl(2);
        Screen_ *s = enter();
        QVERIFY(s);
        m_s.checkFrame(s, 2, QStringLiteral("layout_statistiche3"), QStringLiteral("back_stati_alle_btn"), 3,
                       QStringLiteral("Stat_allenamenti"));
    }

    // Pictures: 60 trainings at places of 60 characters in each template, and a beginners' season.
    void grabs()
    {
        const QString out = StatisticsFixture::grabsFolder();
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        const QString lungo = QStringLiteral("Centro Sportivo Comunale Giovanni Battista Fontanarosa Nord Est");
        // Keeps the picture a test of long text should the place name ever be shortened.
        QVERIFY(lungo.size() >= 60);
        StatisticsFixture::addSeason(2, QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvalda"));
        StatisticsFixture::addTrainings(60, lungo);
        // The name is pasted into an SQL literal, so its apostrophe is doubled: Dell'Acqua becomes
        // Dell''Acqua.
        StatisticsFixture::sql(
            QStringLiteral("UPDATE allenamento SET collaboratore = '%1' WHERE id_stagione = 3")
                .arg(QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini Giovanbattista").replace("'", "''")));
        App::set_tmpl(1);
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        m_s.grabTemplates(s, out, QStringLiteral("stat_allenamenti"));
        // Two taps lead to the third and last page of the 60 trainings.
        fx().tap(s->pag_next_btn);
        fx().tap(s->pag_next_btn);
        fx().tap(s->ord_luogo_allen_btn);
        m_s.grab(out, QStringLiteral("stat_allenamenti_page3"));
        fx().tap(s->stat_allen_from);
        m_s.grab(out, QStringLiteral("stat_allenamenti_picker"));
        fx().tap(s->backButton());
        // Turns the same season into a beginners' one, keeping its trainings and long names. The
        // screen is left before this and entered again after it, so that it opens with the new
        // level.
        StatisticsFixture::sql(QStringLiteral("UPDATE stagione SET livello = 0, id_categoria = %1 WHERE id = 3")
                                   .arg(Symbols::CAT_PULCINI));
        s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        m_s.grab(out, QStringLiteral("stat_allenamenti_princ"));
    }
};

// Supplies main(). The moc file is included below it because the Q_OBJECT class is declared in a
// source file, not in a header.
QTEST_MAIN(TestStatisticheAllenamenti)
#include "tst_statisticheallenamenti.moc"
