#include "StatisticsFixture.h"

#include "screens/statistics/SchedaPartiteTable.h"
#include "screens/statistics/StatistichePresenzeAllenamentiPage.h"
#include "screens/statistics/StatistichePresenzePartitePage.h"
#include "screens/statistics/StatistichePresenzeScreen.h"
#include "tools/popup_schedagiocatore.h"
#include "widgets/PictureFrame.h"
#include "widgets/stati_switch_325.h"

#include <QListWidget>
#include <QSignalSpy>

using Page = StatistichePresenzePartitePage;
using Row = stati_giocatore_partita_row;
using Run = StatistichePresenzeScreen;

// One player's match sheet, reached from his calendar: the rows and totals of the queries' fixture
// (Verdi called up at every league match; de Santis not called up for several reasons), the match
// type switch and the rows it leaves, more matches than rows, the picker on this page.
class TestStatistichePresenzePartite : public QObject
{
    Q_OBJECT

    StatisticsFixture m_s;
    TrainingsFixture &fx() { return m_s.fx; }
    static Session &session() { return TrainingsFixture::session(); }

    Page *page() { return m_s.doc().screen<Page>(); }
    Run *run() { return m_s.doc().screen<Run>(); }
    // The calendar of the remembered player, then its match sheet button.
    Page *enter(int id, int season = 1)
    {
        for (const Giocatore &g : DaoGiocatore::getGiocatoriByIdStagione(season)) {
            if (g.getId() == id)
                session().set(SessionKeys::GIOCATORE_STAT, QVariant::fromValue(g));
        }
        if (!m_s.enter<StatistichePresenzeAllenamentiPage>(season, &HomeMenuStatistiche::stati_schede_btn))
            return nullptr;
        fx().tap(run()->stat_gioc_partite_btn);
        return page();
    }
    // Row k as "date|teams|look|minutes goals assists yellows reds mark".
    QString row(int k)
    {
        const Row &r = page()->stati_scheda_partita->row(k);
        return QStringList{
            r.data_sfida_tf, r.sfidanti_tf, QString::number(r.dati_switch),
            QStringList{r.minuti_tf, r.gol_tf, r.assist_tf, r.gialli_tf, r.rossi_tf, r.voto_tf}.join(' ')}
            .join('|');
    }
    int filledRows()
    {
        int n = 0;
        for (int k = 1; k <= SchedaPartiteTable::ROWS; ++k)
            n += page()->stati_scheda_partita->row(k).isEmpty() ? 0 : 1;
        return n;
    }
    // Call-ups "of" matches, minutes, goals, assists, yellows, reds, mean mark.
    QString totals()
    {
        Page *p = page();
        return QStringList{p->tot_convocazioni_tf->text() + " di " + p->tot_convocazionitutte_tf->text(),
                           p->tot_minuti_tf->text(),
                           p->tot_gol_tf->text(),
                           p->tot_assist_tf->text(),
                           p->tot_gialli_tf->text(),
                           p->tot_rossi_tf->text(),
                           p->media_voto_tf->text()}
            .join(' ');
    }
    void tapSwitchTo(int frame)
    {
        stati_switch_325 *sw = page()->stat_par_tipo_partita_switcher1;
        for (int taps = 0; taps < 4 && sw->frame() != frame; ++taps)
            fx().tap(sw->button(sw->frame()));
    }
    void choose(const QString &cognome)
    {
        QListWidget *list = run()->pp_scelta_giocatore()->elenco_tl;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(cognome + QLatin1Char('\n'))) {
                fx().tap(list->viewport(), list->visualItemRect(list->item(i)).center());
                return;
            }
        }
        QFAIL("no such player in the picker");
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init()
    {
        m_s.init();
        session().remove(SessionKeys::GIOCATORE_STAT);
    }
    void cleanup()
    {
        m_s.cleanup();
        session().remove(SessionKeys::GIOCATORE_STAT);
    }

    // League matches at entry, in time order, with the player's figures and his mean mark.
    void entry()
    {
        Page *p = enter(1);
        QVERIFY(p);
        QCOMPARE(fx().where(), QStringLiteral("statistichepresenze 3"));
        QCOMPARE(p->tipo_partita(), int(Symbols::PAR_CAMPIONATO));
        QCOMPARE(p->stat_par_tipo_partita_switcher1->frame(), 1);
        QCOMPARE(run()->scheda_cognome_tf->text(), QStringLiteral("Verdi"));
        QCOMPARE(filledRows(), 3);
        QCOMPARE(row(1), QStringLiteral("2025-09-13|ASD Rossi - Virtus|1|90 1 1 1 0 7"));
        QCOMPARE(row(2), QStringLiteral("2025-09-17|asd rossi - Libertas|1|90 2 0 0 0 8"));
        QCOMPARE(row(3), QStringLiteral("2025-09-21|Polisportiva - ASD Rossi|1|90 0 0 1 0 6"));
        QCOMPARE(totals(), QStringLiteral("3 di 3 270 3 1 2 0 7"));
        fx().tap(run()->stat_gioc_allena_btn);
        QCOMPARE(fx().where(), QStringLiteral("statistichepresenze 1"));
    }

    // Every type for de Santis: not called up with and without a reason, called up without a place
    // and without a mark (a call-up, not in the mean); then friendlies clear the rows left over, and
    // every type again draws over them; a new entry lists league matches again.
    void typesAndReasons()
    {
        Page *p = enter(3);
        QVERIFY(p);
        tapSwitchTo(4);
        QCOMPARE(p->tipo_partita(), int(Symbols::PAR_TUTTE));
        QCOMPARE(filledRows(), 5);
        QCOMPARE(row(1), QStringLiteral("2025-09-13|ASD Rossi - Virtus|7|     "));
        QCOMPARE(row(2), QStringLiteral("2025-09-14|Virtus - ASD Rossi|1|60 0 0 0 1 6.5"));
        QCOMPARE(row(3), QStringLiteral("2025-09-17|asd rossi - Libertas|3|     "));
        QCOMPARE(row(4), QStringLiteral("2025-09-21|Polisportiva - ASD Rossi|1|0 0 0 0 0 -"));
        QCOMPARE(totals(), QStringLiteral("2 di 5 60 0 0 0 1 6.5"));

        tapSwitchTo(2);
        QCOMPARE(filledRows(), 1);
        QCOMPARE(row(1), QStringLiteral("2025-09-14|Virtus - ASD Rossi|1|60 0 0 0 1 6.5"));
        QCOMPARE(row(2), QStringLiteral("||1|     "));
        tapSwitchTo(4);
        QCOMPARE(filledRows(), 5);
        QCOMPARE(row(5), QStringLiteral("2025-09-21|ASD Rossi - Juve|7|     "));

        fx().tap(run()->stat_gioc_allena_btn);
        fx().tap(run()->stat_gioc_partite_btn);
        QCOMPARE(page()->tipo_partita(), int(Symbols::PAR_CAMPIONATO));
        QCOMPARE(filledRows(), 3);
        QCOMPARE(totals(), QStringLiteral("1 di 3 0 0 0 0 0 -"));
    }

    void lookOf_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("look");
        QTest::newRow("called up without a place") << -1 << 1;
        QTest::newRow("in a slot") << 0 << 1;
        QTest::newRow("not called up") << int(Symbols::MOTIVONC_X) << 7;
        QTest::newRow("IM") << int(Symbols::MOTIVONC_IM) << 2;
        QTest::newRow("ST") << int(Symbols::MOTIVONC_ST) << 3;
        QTest::newRow("A-") << int(Symbols::MOTIVONC_A) << 4;
        QTest::newRow("MD") << int(Symbols::MOTIVONC_MD) << 5;
        QTest::newRow("ND") << int(Symbols::MOTIVONC_ND) << 6;
    }
    void lookOf()
    {
        QFETCH(int, code);
        QFETCH(int, look);
        QCOMPARE(Row::lookOf(code), look);
    }

    void mediaVoto_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<int>("marks");
        QTest::addColumn<QString>("text");
        QTest::newRow("6 and 7") << 13.0 << 2 << "6.5";
        QTest::newRow("6 and 6.5, half up") << 12.5 << 2 << "6.3";
        QTest::newRow("one of 7") << 7.0 << 1 << "7";
        QTest::newRow("none") << 0.0 << 0 << "-";
    }
    void mediaVoto()
    {
        QFETCH(double, sum);
        QFETCH(int, marks);
        QFETCH(QString, text);
        QCOMPARE(Page::mediaVoto(sum, marks), text);
    }

    // More matches than rows: the first 50 drawn, every one counted.
    void moreThanFiftyMatches()
    {
        StatisticsFixture::addSeason(2);
        StatisticsFixture::addMatches(51);
        Page *p = enter(30, StatisticsFixture::OwnSeason);
        QVERIFY(p);
        QVERIFY(!fx().popup<Popup_ok>());
        QCOMPARE(filledRows(), 50);
        QCOMPARE(p->num_partite(), 51);
        QCOMPARE(totals(), QStringLiteral("51 di 51 4590 51 0 51 0 7"));
    }

    // The picker on this page: the player shown tapped again is no choice; another one redraws the
    // sheet in place, with the type chosen, and is remembered.
    void pickerOnTheSheet()
    {
        Page *p = enter(1);
        QVERIFY(p);
        QSignalSpy chosen(run(), &Run::sheetPlayerChosen);
        tapSwitchTo(4);
        fx().tap(run()->show_popup_giocatori_mc);
        QVERIFY(run()->pp_scelta_giocatore()->isVisible());
        choose(QStringLiteral("Bianchi"));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(fx().where(), QStringLiteral("statistichepresenze 3"));
        QCOMPARE(page(), p);
        QCOMPARE(run()->scheda_cognome_tf->text(), QStringLiteral("Bianchi"));
        QCOMPARE(session().get(SessionKeys::GIOCATORE_STAT).value<Giocatore>().getId(), 2);
        QCOMPARE(p->tipo_partita(), int(Symbols::PAR_TUTTE));
        QCOMPARE(filledRows(), 5);
        QCOMPARE(row(2), QStringLiteral("2025-09-14|Virtus - ASD Rossi|2|     "));

        fx().tap(run()->show_popup_giocatori_mc);
        choose(QStringLiteral("Bianchi"));
        QCOMPARE(chosen.count(), 1);
        // Closing it after a choice only closes it.
        QVERIFY(run()->pp_scelta_giocatore()->isVisible());
        fx().tap(run()->pp_scelta_giocatore()->chiudi_popup_schedai_btn);
        QCOMPARE(fx().where(), QStringLiteral("statistichepresenze 3"));
    }

    // A failing query: its message, an empty sheet, and the way back.
    void failingQuery()
    {
        StatisticsFixture::sql("DROP TABLE convocati");
        Page *p = enter(1);
        QVERIFY(p);
        m_s.dismissError();
        QCOMPARE(filledRows(), 0);
        m_s.backToMenu(page());
    }

    void templateAndSnapshot()
    {
        App::set_tmpl(4);
        Page *p = enter(1);
        QVERIFY(p);
        m_s.checkFrame(p, 4, QStringLiteral("layout_statistiche5"), QStringLiteral("back_stat_1gioc_btn"), 3,
                       QStringLiteral("Scheda_VerdiMarco_partite"));
        QCOMPARE(p->templateSwitch()->objectName(), QStringLiteral("change1"));
    }

    // Pictures: a season of league matches between long team names, in two templates.
    void grabs()
    {
        const QString out = StatisticsFixture::grabsFolder();
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        const QString club = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvalda 1");
        StatisticsFixture::addSeason(2, club);
        StatisticsFixture::addMatches(30, 1, club, QStringLiteral("Unione Sportiva Virtus Montecavallo Superiore"));
        StatisticsFixture::sql("UPDATE convocati SET pos0_21 = -3 - (id_partita % 5), minuti_giocati = 0, gol = 0, "
                               "gialli = 0, voto = 0 WHERE id_partita % 4 = 0");
        StatisticsFixture::sql("UPDATE convocati SET voto = 6.5, assist = 2 WHERE id_partita % 3 = 0");
        App::set_tmpl(1);
        QVERIFY(enter(30, StatisticsFixture::OwnSeason));
        m_s.grabTemplates(page(), out, QStringLiteral("scheda_partite"));
    }
};

QTEST_MAIN(TestStatistichePresenzePartite)
#include "tst_statistichepresenzepartite.moc"
