#include "StatisticsFixture.h"

#include "screens/statistics/StatisticheAllenamentiPresenzeScreen.h"
#include "screens/statistics/lastdays_cover_sw.h"
#include "screens/statistics/presenze_mensili_sw.h"

using Screen_ = StatisticheAllenamentiPresenzeScreen;
using Grid = presenze_mensili_sw;

// The monthly attendance grid entered from the statistics menu: the month shown and stepped across
// the turn of a year, kept in the session; rows and cells on the queries' fixture (players in
// surname order: Bianchi, Marroni, Verdi, de Santis); the grid's size; a failing query.
class TestStatisticheAllenamentiPresenze : public QObject
{
    Q_OBJECT

    StatisticsFixture m_s;
    TrainingsFixture &fx() { return m_s.fx; }
    static Session &session() { return TrainingsFixture::session(); }

    Screen_ *enter(int season = 1) { return m_s.enter<Screen_>(season, &HomeMenuStatistiche::stati_presenze_btn); }
    Screen_ *screen() { return m_s.doc().screen<Screen_>(); }
    Grid *grid() { return screen()->presenze_mensili_sw_; }
    // The days of row k whose look is not 1, as "day=look".
    QStringList marked(int k)
    {
        QStringList out;
        for (int d = 1; d <= Grid::DAYS; ++d) {
            if (grid()->day(k, d) != Grid::NESSUNO)
                out << QStringLiteral("%1=%2").arg(d).arg(grid()->day(k, d));
        }
        return out;
    }
    static void addPlayers(int n)
    {
        for (int i = 1; i < n; ++i) // season 3 has one already
            StatisticsFixture::sql(QStringLiteral("INSERT INTO giocatore (id_giocatore, id_stagione, nome, cognome, "
                                                  "anno, ruolo, telefono, attivo) VALUES (%1, 3, 'Nome', "
                                                  "'Giocatore %2', 2010, 'Centrale', '', 1)")
                                       .arg(30 + i)
                                       .arg(i, 2, 10, QLatin1Char('0')));
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init()
    {
        m_s.init();
        session().remove(SessionKeys::YEAR_MONTH);
    }
    void cleanup()
    {
        m_s.cleanup();
        session().remove(SessionKeys::YEAR_MONTH);
    }

    // The current month without a stored one: names in the season's order, withdrawn players too,
    // one look per day; a player without rows for some trainings shows nothing on their days.
    void entry()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(fx().where(), QStringLiteral("statisticheallenamentipresenze 1"));
        QCOMPARE(s->month_year_tf->text(), QStringLiteral("settembre 2025"));
        QCOMPARE(s->year_month(), (QList<int>{2025, 9}));
        QCOMPARE(s->stat_date(), QDate(2025, 9, 1));
        QVERIFY(!session().exists(SessionKeys::YEAR_MONTH));
        QCOMPARE(grid()->look(), 1);
        QCOMPARE(s->tot_row(), 22);
        QCOMPARE(grid()->nome(1), QStringLiteral("Bianchi L."));
        QCOMPARE(grid()->nome(2), QStringLiteral("Marroni U."));
        QCOMPARE(grid()->nome(4), QStringLiteral("De santis P."));
        QCOMPARE(grid()->nome(5), QString());
        QCOMPARE(marked(1), (QStringList{"2=2", "4=5"}));
        QCOMPARE(marked(2), QStringList{});
        QCOMPARE(marked(3), (QStringList{"2=2", "4=2", "9=5", "21=2"}));
        QCOMPARE(marked(4), (QStringList{"2=5", "4=2", "9=2", "21=2"}));
        QCOMPARE(s->lastdays_cover_sw_->look(), 3);
    }

    // Stepping stores the month asked for unrolled and shows it rolled; January back is December
    // before, December next is January after; the month stays after leaving, also in another season.
    void monthStepping_data()
    {
        QTest::addColumn<QVariantList>("stored");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariantList>("storedAfter");
        QTest::newRow("January back") << QVariantList{2026, 1} << false << "dicembre 2025" << QVariantList{2026, 0};
        QTest::newRow("December next") << QVariantList{2025, 12} << true << "gennaio 2026" << QVariantList{2025, 13};
        QTest::newRow("February to March") << QVariantList{2025, 2} << true << "marzo 2025" << QVariantList{2025, 3};
    }
    void monthStepping()
    {
        QFETCH(QVariantList, stored);
        QFETCH(bool, forward);
        QFETCH(QString, title);
        QFETCH(QVariantList, storedAfter);
        session().set(SessionKeys::YEAR_MONTH, stored);
        Screen_ *s = enter();
        QVERIFY(s);
        fx().tap(forward ? s->month_year_next1 : s->month_year_back1);
        s = screen();
        QVERIFY(s);
        QCOMPARE(fx().where(), QStringLiteral("statisticheallenamentipresenze 1"));
        QCOMPARE(s->month_year_tf->text(), title);
        QCOMPARE(session().get(SessionKeys::YEAR_MONTH).toList(), storedAfter);

        m_s.backToMenu(s);
        s = enter();
        QCOMPARE(s->month_year_tf->text(), title);
        m_s.backToMenu(s);
        s = enter(2);
        QCOMPARE(s->month_year_tf->text(), title);
    }

    // Two trainings a day in both orders and both outcomes; a third one on a day shows the first and
    // the last of them; a training at 00:00 of the 1st is in the month, December's 31st at 23:59 too.
    void twoAndThreeADay()
    {
        StatisticsFixture::sql("INSERT INTO allenamento (id_allenamento, id_stagione, quando, luogo, collaboratore, "
                               "fase1durata, fase2durata, fase3durata, fase4durata, fase5durata, fase6durata, "
                               "fase7durata) VALUES (30, 1, julianday('2025-10-07 20:00'), 'Campo A', '', 0, 0, 0, "
                               "0, 0, 0, 0)");
        StatisticsFixture::sql("INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, presente, casacca) "
                               "VALUES (30, 1, 0, 0), (30, 3, 1, 0)");
        session().set(SessionKeys::YEAR_MONTH, QVariantList{2025, 10});
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(s->month_year_tf->text(), QStringLiteral("ottobre 2025"));
        QCOMPARE(marked(3), (QStringList{"1=2", "7=3"})); // Verdi: "P", then "PAA"
        QCOMPARE(marked(1), (QStringList{"7=7"}));        // Bianchi: "AA"
        QCOMPARE(marked(4), (QStringList{"7=6"}));        // de Santis: "APP"
        QCOMPARE(s->lastdays_cover_sw_->look(), 4);

        fx().tap(s->month_year_next1);
        fx().tap(screen()->month_year_next1);
        QCOMPARE(screen()->month_year_tf->text(), QStringLiteral("dicembre 2025"));
        QCOMPARE(marked(1), (QStringList{"31=2"}));
    }

    void cellLook_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("look");
        QTest::newRow("none") << "" << 1;
        QTest::newRow("P") << "P" << 2;
        QTest::newRow("PA") << "PA" << 3;
        QTest::newRow("PP") << "PP" << 4;
        QTest::newRow("A") << "A" << 5;
        QTest::newRow("AP") << "AP" << 6;
        QTest::newRow("AA") << "AA" << 7;
        QTest::newRow("three: first and last") << "PPA" << 3;
        QTest::newRow("four") << "APPA" << 7;
        QTest::newRow("no attendance letters") << "X" << 1;
    }
    void cellLook()
    {
        QFETCH(QString, code);
        QFETCH(int, look);
        QCOMPARE(Grid::cellLook(code), look);
    }

    // The cover over days 29 to 31 follows the month's length.
    void cover_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("look");
        QTest::newRow("leap February") << 2024 << 2 << 2;
        QTest::newRow("February") << 2025 << 2 << 1;
        QTest::newRow("April") << 2025 << 4 << 3;
        QTest::newRow("May") << 2025 << 5 << 4;
    }
    void cover()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, look);
        session().set(SessionKeys::YEAR_MONTH, QVariantList{year, month});
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(s->lastdays_cover_sw_->look(), look);
        QVERIFY(s->lastdays_cover_sw_->geometry().left() > grid()->geometry().left() + Grid::NAME_WIDTH);
        // No training there: names, and every cell blank.
        QCOMPARE(grid()->nome(1), QStringLiteral("Bianchi L."));
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(marked(k), QStringList{});
    }

    // The grid's size by the squad: rows past the players are empty.
    void rows_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("rows");
        QTest::newRow("22") << 22 << 1 << 22;
        QTest::newRow("23") << 23 << 2 << 28;
        QTest::newRow("29") << 29 << 3 << 34;
        QTest::newRow("35") << 35 << 4 << 40;
        QTest::newRow("40") << 40 << 4 << 40;
    }
    void rows()
    {
        QFETCH(int, players);
        QFETCH(int, look);
        QFETCH(int, rows);
        StatisticsFixture::addSeason(2);
        addPlayers(players);
        StatisticsFixture::addTrainings(3); // 1 to 3 June, player 30 present
        session().set(SessionKeys::YEAR_MONTH, QVariantList{2025, 6});
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        QCOMPARE(grid()->look(), look);
        QCOMPARE(s->tot_row(), rows);
        int named = 0;
        for (int k = 1; k <= rows; ++k)
            named += grid()->nome(k).isEmpty() ? 0 : 1;
        QCOMPARE(named, players);
        QCOMPARE(grid()->nome(players), QStringLiteral("Rossi N.")); // after "Giocatore nn"
        QCOMPARE(marked(players), (QStringList{"1=2", "2=2", "3=2"}));
    }

    // A failing query: the message, an empty grid, and the month buttons and back still working.
    void failingQuery()
    {
        StatisticsFixture::sql("DROP TABLE presenze_allenamento");
        Screen_ *s = enter();
        QVERIFY(s);
        m_s.dismissError();
        QCOMPARE(grid()->nome(1), QString());
        QCOMPARE(s->month_year_tf->text(), QStringLiteral("settembre 2025"));
        fx().tap(s->month_year_next1);
        m_s.dismissError();
        QCOMPARE(screen()->month_year_tf->text(), QStringLiteral("ottobre 2025"));
        m_s.backToMenu(screen());
    }

    void templateAndSnapshot()
    {
        App::set_tmpl(3);
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(grid()->parentWidget(), s->layoutPiece());
        m_s.checkFrame(s, 3, QStringLiteral("layout_statistiche6"), QStringLiteral("Back_presenze_allenamento"), 5,
                       QStringLiteral("Stat_allenamenti"));
        QVERIFY(s->hideList().contains(s->month_year_back1));
        QVERIFY(s->hideList().contains(s->month_year_next1));
    }

    // Pictures: a full month of 40 players with long names, a leap February and a month without
    // trainings, in the templates.
    void grabs()
    {
        const QString out = StatisticsFixture::grabsFolder();
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        StatisticsFixture::addSeason(2, QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvalda"));
        addPlayers(40);
        StatisticsFixture::sql("UPDATE giocatore SET cognome = 'Dell''Acqua Bianchi Fontanarosa Scarpellini', "
                               "nome = 'Giovanbattista' WHERE id_giocatore = 35");
        StatisticsFixture::addTrainings(31);
        // A second training on some days, and some absences.
        for (int d = 0; d < 31; d += 3)
            StatisticsFixture::sql(
                QStringLiteral("INSERT INTO allenamento (id_allenamento, id_stagione, quando, luogo, collaboratore, "
                               "fase1durata, fase2durata, fase3durata, fase4durata, fase5durata, fase6durata, "
                               "fase7durata) VALUES (%1, 3, %2, 'Campo', '', 0, 0, 0, 0, 0, 0, 0)")
                    .arg(300 + d)
                    .arg(StatisticsFixture::when(d, QStringLiteral("20:00"))));
        StatisticsFixture::sql("INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, presente, casacca) "
                               "SELECT a.id_allenamento, g.id_giocatore, (a.id_allenamento + g.id_giocatore) % 4 <> 0, "
                               "0 FROM allenamento a, giocatore g WHERE a.id_stagione = 3 AND g.id_stagione = 3 AND "
                               "g.id_giocatore <> 30");
        session().set(SessionKeys::YEAR_MONTH, QVariantList{2025, 6});
        App::set_tmpl(1);
        Screen_ *s = enter(StatisticsFixture::OwnSeason);
        QVERIFY(s);
        m_s.grabTemplates(s, out, QStringLiteral("presenze_mensili"));
        session().set(SessionKeys::YEAR_MONTH, QVariantList{2024, 2});
        m_s.backToMenu(s);
        s = enter(StatisticsFixture::OwnSeason);
        m_s.grab(out, QStringLiteral("presenze_mensili_febbraio_bisestile"));
        m_s.backToMenu(s);
        s = enter(1);
        fx().tap(s->month_year_back1);
        fx().tap(screen()->month_year_back1);
        m_s.grab(out, QStringLiteral("presenze_mensili_vuoto"));
    }
};

QTEST_MAIN(TestStatisticheAllenamentiPresenze)
#include "tst_statisticheallenamentipresenze.moc"
