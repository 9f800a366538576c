#include "StatisticsFixture.h"

#include "screens/statistics/StatistichePresenzeAllenamentiPage.h"
#include "screens/statistics/StatistichePresenzeScreen.h"
#include "screens/statistics/mesiallenamenti.h"
#include "tools/popup_schedagiocatore.h"
#include "widgets/PictureFrame.h"

#include <QListWidget>

using Page = StatistichePresenzeAllenamentiPage;
using Run = StatistichePresenzeScreen;

// One player's training calendar entered from the statistics menu: the picker on a first entry,
// the blocks and slots of a chosen player (the queries' fixture: Verdi, Bianchi, de Santis), the
// blocks' months over a year, the totals, the remembered player and a failing query.
class TestStatistichePresenzeAllenamenti : public QObject
{
    Q_OBJECT

    StatisticsFixture m_s;
    TrainingsFixture &fx() { return m_s.fx; }
    static Session &session() { return TrainingsFixture::session(); }

    Page *enter(int season = 1) { return m_s.enter<Page>(season, &HomeMenuStatistiche::stati_schede_btn); }
    Page *page() { return m_s.doc().screen<Page>(); }
    Run *run() { return m_s.doc().screen<Run>(); }
    popup_schedagiocatore *picker() { return run() ? run()->pp_scelta_giocatore() : nullptr; }
    bool pickerShown() { return picker() && picker()->isVisible(); }
    // Taps the player's cell in the picker.
    void choose(const QString &cognome)
    {
        QListWidget *list = picker()->elenco_tl;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(cognome + QLatin1Char('\n'))) {
                fx().tap(list->viewport(), list->visualItemRect(list->item(i)).center());
                return;
            }
        }
        QFAIL("no such player in the picker");
    }
    static void remember(int id, int season = 1)
    {
        for (const Giocatore &g : DaoGiocatore::getGiocatoriByIdStagione(season)) {
            if (g.getId() == id)
                session().set(SessionKeys::GIOCATORE_STAT, QVariant::fromValue(g));
        }
        QVERIFY(session().exists(SessionKeys::GIOCATORE_STAT));
    }
    // The slots of the days of block k that have a training, as "day:slot1slot2" with the looks and
    // the letters of the absences ("9:3S1" is absent for reason S at the day's only training).
    QStringList marks(int k)
    {
        QStringList out;
        const mesiallenamenti *b = page()->mese.at(k - 1);
        for (int d = 1; d <= mesiallenamenti::DAYS; ++d) {
            const presenze_assenze &g = b->giorno(d);
            if (g.look(1) == presenze_assenze::NESSUNO && g.look(2) == presenze_assenze::NESSUNO)
                continue;
            out << QStringLiteral("%1:%2%3%4%5").arg(d).arg(g.look(1)).arg(g.motivo(1)).arg(g.look(2)).arg(g.motivo(2));
        }
        return out;
    }
    QString totals()
    {
        return page()->tot_presenze_allena_tf->text() + QLatin1Char(' ') + page()->tot_assenze_allena_tf->text() +
               QLatin1Char(' ') + page()->tot_presenze_percent_tf->text();
    }
    static void training(int id, int season, const QString &when, int player, bool present, qint64 code = 0)
    {
        StatisticsFixture::sql(
            QStringLiteral("INSERT INTO allenamento (id_allenamento, id_stagione, quando, luogo, collaboratore, "
                           "fase1durata, fase2durata, fase3durata, fase4durata, fase5durata, fase6durata, "
                           "fase7durata) VALUES (%1, %2, julianday('%3'), 'Campo', '', 0, 0, 0, 0, 0, 0, 0)")
                .arg(id)
                .arg(season)
                .arg(when));
        StatisticsFixture::sql(QStringLiteral("INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, "
                                              "presente, casacca) VALUES (%1, %2, %3, %4)")
                                   .arg(id)
                                   .arg(player)
                                   .arg(present ? 1 : 0)
                                   .arg(code));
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

    // A first entry: the picker over blank blocks of this month; no picture; closing it without a
    // choice leaves for the statistics menu.
    void firstEntry()
    {
        Page *p = enter();
        QVERIFY(p);
        QCOMPARE(fx().where(), QStringLiteral("statistichepresenze 1"));
        QVERIFY(pickerShown());
        QCOMPARE(picker()->elenco_tl->count(), 4);
        QCOMPARE(p->mese.at(0)->nome(), QStringLiteral("9/2025"));
        QCOMPARE(marks(1), QStringList{});
        QCOMPARE(p->tot_presenze_percent_tf->text(), QString());
        QVERIFY(run()->show_popup_giocatori_mc->isEmpty());
        fx().tap(picker()->chiudi_popup_schedai_btn);
        QCOMPARE(fx().where(), QStringLiteral("home 24"));
        QVERIFY(!pickerShown());
    }

    // Choosing a player draws his year from the month of his first training: one or two slots a
    // day, absences with their reason's letter; another choice leaves nothing of the first one.
    void choosePlayers()
    {
        QVERIFY(enter());
        choose(QStringLiteral("Verdi"));
        QVERIFY(!pickerShown());
        QCOMPARE(fx().where(), QStringLiteral("statistichepresenze 1"));
        QCOMPARE(session().get(SessionKeys::GIOCATORE_STAT).value<Giocatore>().getId(), 1);
        Run *r = run();
        QCOMPARE(r->scheda_cognome_tf->text(), QStringLiteral("Verdi"));
        QCOMPARE(r->scheda_nome_tf->text(), QStringLiteral("Marco"));
        QCOMPARE(r->scheda_anno_tf->text(), QStringLiteral("2010"));
        QCOMPARE(r->scheda_ruolo_tf->text(), QStringLiteral("Difensore"));
        QCOMPARE(page()->mese.at(0)->nome(), QStringLiteral("9/2025"));
        QCOMPARE(page()->mese.at(5)->nome(), QStringLiteral("2/2026"));
        QCOMPARE(page()->mese.at(11)->nome(), QStringLiteral("8/2026"));
        QCOMPARE(marks(1), (QStringList{"2:21", "4:21", "9:31", "21:21"}));
        QCOMPARE(marks(2), (QStringList{"1:21", "7:23"})); // present in the morning, absent later
        QCOMPARE(marks(3), (QStringList{"1:31"}));
        QCOMPARE(marks(6), (QStringList{"10:21", "11:21"}));
        QCOMPARE(totals(), QStringLiteral("7 3 70 %"));

        fx().tap(r->show_popup_giocatori_mc);
        QVERIFY(pickerShown());
        choose(QStringLiteral("de Santis"));
        QCOMPARE(session().get(SessionKeys::GIOCATORE_STAT).value<Giocatore>().getId(), 3);
        QCOMPARE(run()->scheda_cognome_tf->text(), QStringLiteral("de Santis"));
        // Absent for reasons stored as 4294967293 (-3) and 4294967295 (-1).
        QCOMPARE(marks(1), (QStringList{"2:3S1", "4:21", "9:21", "21:21"}));
        QCOMPARE(marks(2), (QStringList{"7:3I2"}));
        QCOMPARE(marks(3), QStringList{});
        QCOMPARE(marks(6), QStringList{});
        QCOMPARE(totals(), QStringLiteral("4 2 66 %"));

        // He is remembered: the next entry opens on him without the picker.
        m_s.backToMenu(page());
        QVERIFY(enter());
        QVERIFY(!pickerShown());
        QCOMPARE(run()->scheda_cognome_tf->text(), QStringLiteral("de Santis"));
        QCOMPARE(totals(), QStringLiteral("4 2 66 %"));
        // Closing the picker after a choice only closes it.
        fx().tap(run()->show_popup_giocatori_mc);
        fx().tap(picker()->chiudi_popup_schedai_btn);
        QCOMPARE(fx().where(), QStringLiteral("statistichepresenze 1"));
        QVERIFY(!pickerShown());
    }

    // A third training on a day shows in slot 2, the last of them; the totals count all three.
    void threeADay()
    {
        training(40, 1, QStringLiteral("2025-10-07 20:00"), 3, false, 4294967294LL); // -2, "P"
        remember(3);
        QVERIFY(enter());
        QCOMPARE(marks(2), (QStringList{"7:3I3P"}));
        QCOMPARE(totals(), QStringLiteral("4 3 57 %"));
    }

    // The blocks' months from the first training: September has 30 days and Sundays in their format;
    // August of the next year is the last block; a training a year after the first month has no block
    // and is only counted.
    void months()
    {
        StatisticsFixture::addSeason(2);
        training(100, 3, QStringLiteral("2025-08-31 18:00"), 30, true);
        training(101, 3, QStringLiteral("2026-07-15 18:00"), 30, true);
        training(102, 3, QStringLiteral("2026-08-31 18:00"), 30, false);
        remember(30, 3);
        Page *p = enter(StatisticsFixture::OwnSeason);
        QVERIFY(p);
        QCOMPARE(p->mese.at(0)->nome(), QStringLiteral("8/2025"));
        QCOMPARE(p->mese.at(1)->nome(), QStringLiteral("9/2025"));
        QVERIFY(p->mese.at(1)->giorno(30).isNumeroVisible());
        QVERIFY(!p->mese.at(1)->giorno(31).isNumeroVisible());
        QVERIFY(p->mese.at(1)->giorno(7).isSunday());
        QVERIFY(!p->mese.at(1)->giorno(8).isSunday());
        QCOMPARE(p->mese.at(6)->nome(), QStringLiteral("2/2026"));
        QVERIFY(p->mese.at(6)->giorno(28).isNumeroVisible());
        QVERIFY(!p->mese.at(6)->giorno(29).isNumeroVisible());
        QCOMPARE(p->mese.at(11)->nome(), QStringLiteral("7/2026"));
        QCOMPARE(marks(1), (QStringList{"31:21"})); // the August of a year later is not drawn over it
        QCOMPARE(marks(12), (QStringList{"15:21"}));
        QCOMPARE(totals(), QStringLiteral("2 1 66 %"));
    }

    void isBisestile_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("leap");
        QTest::newRow("2000") << 2000 << true;
        QTest::newRow("1900") << 1900 << false;
        QTest::newRow("2024") << 2024 << true;
        QTest::newRow("2025") << 2025 << false;
    }
    void isBisestile()
    {
        QFETCH(int, year);
        QFETCH(bool, leap);
        QCOMPARE(Page::isBisestile(year), leap);
        QCOMPARE(Page::giorniDelMese(year, 2), leap ? 29 : 28);
    }

    void percentuale_data()
    {
        QTest::addColumn<int>("presenze");
        QTest::addColumn<int>("allenamenti");
        QTest::addColumn<QString>("text");
        QTest::newRow("cut, not rounded") << 2 << 3 << "66 %";
        QTest::newRow("none") << 0 << 0 << "0 %";
        QTest::newRow("all") << 3 << 3 << "100 %";
    }
    void percentuale()
    {
        QFETCH(int, presenze);
        QFETCH(int, allenamenti);
        QFETCH(QString, text);
        QCOMPARE(Page::percentuale(presenze, allenamenti), text);
    }

    // A player without trainings: twelve blank blocks from this month, zero totals.
    void noTrainings()
    {
        remember(4); // Marroni, withdrawn, without rows
        QVERIFY(enter());
        QVERIFY(!pickerShown());
        QCOMPARE(page()->mese.at(0)->nome(), QStringLiteral("9/2025"));
        for (int k = 1; k <= Page::BLOCKS; ++k)
            QCOMPARE(marks(k), QStringList{});
        QCOMPARE(totals(), QStringLiteral("0 0 0 %"));
    }

    // The remembered player of another season is no player here: the picker opens as on a first entry.
    void playerOfAnotherSeason()
    {
        remember(5, 2);
        Page *p = enter();
        QVERIFY(p);
        QVERIFY(pickerShown());
        QVERIFY(!run()->selected_gioc());
        QCOMPARE(run()->scheda_cognome_tf->text(), QString());
        fx().tap(p->snapshotButton()); // nothing without a player
        QVERIFY(!fx().popup<Popup_screenshot>());
    }

    // A failing query: its message, blank blocks, and the way back.
    void failingQuery()
    {
        remember(1);
        StatisticsFixture::sql("DROP TABLE presenze_allenamento");
        Page *p = enter();
        QVERIFY(p);
        m_s.dismissError();
        QCOMPARE(marks(1), QStringList{});
        QCOMPARE(p->tot_presenze_percent_tf->text(), QString());
        m_s.backToMenu(p);
    }

    void templateAndSnapshot()
    {
        remember(1);
        App::set_tmpl(2);
        Page *p = enter();
        QVERIFY(p);
        m_s.checkFrame(p, 2, QStringLiteral("layout_statistiche4"), QStringLiteral("back_stat_1gioc_btn"), 3,
                       QStringLiteral("Scheda_VerdiMarco_allenamenti"));
    }

    // Pictures: the picker, a year of trainings two a day on some days, in two templates.
    void grabs()
    {
        const QString out = StatisticsFixture::grabsFolder();
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        StatisticsFixture::addSeason(2, QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvalda"));
        StatisticsFixture::sql("UPDATE giocatore SET cognome = 'Dell''Acqua Fontanarosa', nome = 'Giovanbattista' "
                               "WHERE id_giocatore = 30");
        const QDate first(2025, 9, 1);
        int id = 100;
        for (QDate d = first; d < first.addYears(1); d = d.addDays(1)) {
            if (d.dayOfWeek() == Qt::Tuesday || d.dayOfWeek() == Qt::Thursday || d.dayOfWeek() == Qt::Saturday) {
                training(id, 3, d.toString(Qt::ISODate) + QStringLiteral(" 18:00"), 30, id % 5 != 0,
                         id % 5 == 0 ? 4294967296LL - (id % 7 % 5 + 1) : 0);
                ++id;
            }
            if (d.dayOfWeek() == Qt::Thursday) {
                training(id, 3, d.toString(Qt::ISODate) + QStringLiteral(" 20:00"), 30, id % 3 != 0);
                ++id;
            }
        }
        App::set_tmpl(1);
        Page *p = enter(StatisticsFixture::OwnSeason);
        QVERIFY(p);
        m_s.grab(out, QStringLiteral("calendario_picker"));
        choose(QStringLiteral("Dell'Acqua Fontanarosa"));
        m_s.grabTemplates(page(), out, QStringLiteral("calendario"));
    }
};

QTEST_MAIN(TestStatistichePresenzeAllenamenti)
#include "tst_statistichepresenzeallenamenti.moc"
