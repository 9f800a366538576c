#include "StatisticsFixture.h"

#include "screens/statistics/StatistichePartitaScreen.h"
#include "tools/Popup_screenshot.h"
#include "widgets/EsitoIcon.h"
#include "widgets/ReportTable.h"
#include "widgets/TemplateSwitch.h"
#include "widgets/ordinamento_324.h"
#include "widgets/pulsante_statisti.h"
#include "widgets/stati_switch_325.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using Screen_ = StatistichePartitaScreen;

// The matches statistics table entered from the statistics menu: rows, result icons and totals on
// the queries' fixture, paging by 25, sorts that keep the page and the totals, type and range
// changes that go back to page 1, a failing query.
class TestStatistichePartita : public QObject
{
    Q_OBJECT

    StatisticsFixture m_s;
    TrainingsFixture &fx() { return m_s.fx; }

    Screen_ *enter(int season = 1) { return m_s.enter<Screen_>(season, &HomeMenuStatistiche::stati_part_btn); }
    Screen_ *screen() { return m_s.doc().screen<Screen_>(); }
    QString cell(int row, const QString &field)
    {
        return screen()->stati_parti->cell(row, int(Screen_::FIELDS().indexOf(field)))->text();
    }
    QStringList column(const QString &field)
    {
        QStringList out;
        for (int r = 0; r < Screen_::PAGE_ROWS && !cell(r, field).isEmpty(); ++r)
            out << cell(r, field);
        return out;
    }
    int icons()
    {
        int n = 0;
        for (EsitoIcon *i : screen()->esito_sw)
            n += i->isVisible() ? 1 : 0;
        return n;
    }
    QString counter() { return StatisticsFixture::counter(screen()); }
    QString totals()
    {
        Screen_ *s = screen();
        QStringList t;
        for (QLabel *l : {s->gol_fatti_tf, s->gol_subiti_tf, s->vittorie_tf, s->pareggi_tf, s->sconfitte_tf,
                          s->gialli_tf, s->rossi_tf})
            t << l->text();
        return t.join(' ');
    }
    void tapSwitchTo(int frame)
    {
        stati_switch_325 *sw = screen()->stat_par_tipo_partita_switcher;
        for (int taps = 0; taps < 4 && sw->frame() != frame; ++taps)
            fx().tap(sw->button(sw->frame()));
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init() { m_s.init(); }
    void cleanup() { m_s.cleanup(); }

    // League matches at entry, latest first: ordinals over every type, the own side told in any
    // letter case, the icons and the totals; the friendly shows as a loss away.
    void entry()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(fx().where(), QStringLiteral("statistichepartita 1"));
        QCOMPARE(s->stat_par_from->text(), QStringLiteral("13/09/2025"));
        QCOMPARE(s->stat_par_to->text(), QStringLiteral("20/09/2025"));
        QCOMPARE(s->stat_par_tipo_partita_switcher->stat_gioc_tipo_partita(), int(Symbols::PAR_CAMPIONATO));
        // Match 4 has no call-up row; match 2, a friendly, still counts in the ordinals.
        // The match at the midnight after today still belongs to today; the one without call-ups has
        // no ordinal.
        QCOMPARE(column("stati_parti_num"), QStringList({"4", "3", "1"}));
        QCOMPARE(column("stati_parti_casa"), QStringList({"Polisportiva", "asd rossi", "ASD Rossi"}));
        QCOMPARE(column("stati_parti_fatti"), QStringList({"0", "2", "2"}));
        QCOMPARE(column("stati_parti_subiti"), QStringList({"0", "1", "1"}));
        QCOMPARE(cell(2, "stati_parti_tipo"), QStringLiteral("Campionato"));
        QCOMPARE(cell(2, "stati_parti_ora"), QStringLiteral("15:00"));
        QCOMPARE(icons(), 3);
        QCOMPARE(s->esito_sw.at(0)->frame(), 3);
        QCOMPARE(s->esito_sw.at(1)->frame(), 1);
        QCOMPARE(s->esito_sw.at(2)->frame(), 1);
        QCOMPARE(totals(), QStringLiteral("4 2 2 1 0 3 0"));
        QCOMPARE(counter(), QStringLiteral("1 di 1"));
        QCOMPARE(s->selectedBtnStat(), s->ord_data_btn);
        QCOMPARE(s->ordering_selector_par->ordine(), ordinamento_324::DESC);

        tapSwitchTo(2); // friendly
        QCOMPARE(column("stati_parti_num"), QStringList({"2"}));
        QCOMPARE(cell(0, "stati_parti_fatti"), QStringLiteral("1"));
        QCOMPARE(cell(0, "stati_parti_subiti"), QStringLiteral("2"));
        QCOMPARE(s->esito_sw.at(0)->frame(), 2);
        QCOMPARE(icons(), 1);
        QCOMPARE(totals(), QStringLiteral("1 2 0 0 1 0 1"));
    }

    // 25 a page: 30 matches give page 2 with five rows and no icons after them.
    void paging_data()
    {
        QTest::addColumn<int>("matches");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("lastPageRows");
        QTest::newRow("none") << 0 << 1 << 0;
        QTest::newRow("25") << 25 << 1 << 25;
        QTest::newRow("30") << 30 << 2 << 5;
    }
    void paging()
    {
        QFETCH(int, matches);
        QFETCH(int, pages);
        QFETCH(int, lastPageRows);
        StatisticsFixture::addSeason(2);
        StatisticsFixture::addMatches(matches);
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        if (matches == 0) {
            QCOMPARE(s->stat_par_from->text(), QStringLiteral("20/09/2025"));
            QCOMPARE(totals(), QStringLiteral("0 0 0 0 0 0 0"));
        }
        QCOMPARE(counter(), QStringLiteral("1 di %1").arg(pages));
        fx().tap(s->pag_prev_btn);
        for (int p = 1; p <= pages; ++p)
            fx().tap(s->pag_next_btn);
        QCOMPARE(counter(), QStringLiteral("%1 di %1").arg(pages));
        QCOMPARE(column("stati_parti_num").size(), lastPageRows);
        QCOMPARE(icons(), lastPageRows);
        for (int r = lastPageRows; r < Screen_::PAGE_ROWS; ++r)
            QVERIFY(cell(r, "stati_parti_casa").isEmpty() && cell(r, "stati_parti_fatti").isEmpty());
        if (lastPageRows > 0)
            QCOMPARE(cell(lastPageRows - 1, "stati_parti_num"), QStringLiteral("1"));
    }

    // On page 2 a sort keeps the page and the totals; a type change or a range goes to page 1.
    void sortTypeAndRange()
    {
        StatisticsFixture::addSeason(2);
        StatisticsFixture::addMatches(30);
        StatisticsFixture::sql("UPDATE partita SET gol_casa = 3 WHERE id_partita IN (100, 110)");
        StatisticsFixture::sql("UPDATE partita SET tipo = 0 WHERE id_partita IN (101, 102)");
        StatisticsFixture::sql("UPDATE partita SET tipo = 2 WHERE id_partita = 103");
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        tapSwitchTo(4); // every type
        QCOMPARE(counter(), QStringLiteral("1 di 2"));
        fx().tap(s->pag_next_btn);
        const QString all = totals();
        QCOMPARE(all, QStringLiteral("34 0 30 0 0 30 0"));

        fx().tap(s->ord_gol_fatti_btn);
        QCOMPARE(counter(), QStringLiteral("2 di 2"));
        QCOMPARE(totals(), all);
        QCOMPARE(s->selectedBtnStat(), s->ord_gol_fatti_btn);
        // Descending by goals, ties in time order: the 3-0 first, then the others from the first.
        fx().tap(s->pag_prev_btn);
        QCOMPARE(cell(0, "stati_parti_num"), QStringLiteral("1"));
        QCOMPARE(cell(1, "stati_parti_num"), QStringLiteral("11"));
        QCOMPARE(cell(2, "stati_parti_num"), QStringLiteral("2"));

        fx().tap(s->ord_tipo_btn);
        fx().tap(s->ordering_selector_par->button(s->ordering_selector_par->frame()));
        QCOMPARE(s->ordering_selector_par->ordine(), ordinamento_324::ASC);
        QCOMPARE(cell(0, "stati_parti_tipo"), QStringLiteral("Amichevole"));
        QCOMPARE(cell(1, "stati_parti_tipo"), QStringLiteral("Amichevole"));
        QCOMPARE(cell(2, "stati_parti_tipo"), QStringLiteral("Campionato"));
        fx().tap(s->pag_next_btn);
        QCOMPARE(cell(4, "stati_parti_tipo"), QStringLiteral("Torneo"));
        QCOMPARE(totals(), all);

        tapSwitchTo(1); // league: page 1 of its own count
        QCOMPARE(counter(), QStringLiteral("1 di 2"));
        QCOMPARE(totals(), QStringLiteral("31 0 27 0 0 27 0"));
        fx().tap(s->pag_next_btn);
        QCOMPARE(column("stati_parti_num").size(), 2);
        // Ten league matches to 13 June: page 1 of 1.
        m_s.pickDay(s->cal(), s->stat_par_to, StatisticsFixture::First.addDays(12));
        QCOMPARE(s->stat_par_to->text(), QStringLiteral("13/6/2025"));
        QCOMPARE(counter(), QStringLiteral("1 di 1"));
        QCOMPARE(column("stati_parti_num").size(), 10);
        QCOMPARE(icons(), 10);
        QCOMPARE(totals(), QStringLiteral("14 0 10 0 0 10 0"));
    }

    // A failing query: at entry the message and the way back; on a type change the switch and the
    // rows as they were.
    void failingQueries()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        const QString before = totals();
        TrainingsFixture::db().failAfterStatements(1);
        fx().tap(s->stat_par_tipo_partita_switcher->stati_camp_btn);
        QCOMPARE(fx().okMessage(), QStringLiteral("Errore imprevisto"));
        fx().pressOk();
        QCOMPARE(s->stat_par_tipo_partita_switcher->frame(), 1);
        QCOMPARE(column("stati_parti_num"), QStringList({"4", "3", "1"}));
        QCOMPARE(totals(), before);
        TrainingsFixture::db().failAfterStatements(0);
        fx().tap(s->backButton());

        StatisticsFixture::sql("DROP TABLE convocati");
        s = enter();
        QVERIFY(s);
        m_s.dismissError();
        QCOMPARE(icons(), 0);
        QCOMPARE(totals(), QStringLiteral("0 0 0 0 0 0 0"));
        m_s.backToMenu(s);
    }

    void templateAndSnapshot()
    {
        App::set_tmpl(4);
        Screen_ *s = enter();
        QVERIFY(s);
        m_s.checkFrame(s, 4, QStringLiteral("layout_statistiche2"), QStringLiteral("back_stati_parti_btn"), 3,
                       QStringLiteral("Stat_partite"));
    }

    // Pictures: 30 matches of teams of 60 characters in each template, page 2, the picker.
    void grabs()
    {
        const QString out = StatisticsFixture::grabsFolder();
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        const QString club = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvalda 1");
        QVERIFY(club.size() >= 60);
        StatisticsFixture::addSeason(2, club);
        StatisticsFixture::addMatches(30, 1, club,
                                      QStringLiteral("Unione Sportiva Dilettantistica Fontanarosa Scarpellini"));
        StatisticsFixture::sql("UPDATE partita SET gol_ospite = 1 WHERE id_partita % 3 = 0");
        StatisticsFixture::sql("UPDATE partita SET gol_ospite = 2 WHERE id_partita % 5 = 0");
        App::set_tmpl(1);
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        m_s.grabTemplates(s, out, QStringLiteral("stat_partite"));
        fx().tap(s->pag_next_btn);
        fx().tap(s->ord_gol_subiti_btn);
        m_s.grab(out, QStringLiteral("stat_partite_page2"));
        fx().tap(s->stat_par_to);
        m_s.grab(out, QStringLiteral("stat_partite_picker"));
    }
};

QTEST_MAIN(TestStatistichePartita)
#include "tst_statistichepartita.moc"
