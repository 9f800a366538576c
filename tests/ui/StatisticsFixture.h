#pragma once

#include "TrainingsFixture.h"

#include "SessionKeys.h"
#include "screens/SceneNames.h"
#include "screens/home/HomeMenuStatistiche.h"
#include "screens/statistics/StatisticsPage.h"
#include "tools/Popup_screenshot.h"
#include "utils/DatePicker.h"
#include "widgets/DateField.h"
#include "widgets/TemplateSwitch.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The statistics tables' tests: the queries' fixture, seasons of their own with many trainings or
// matches, entry by the statistics menu and a day picked on the page's picker.
struct StatisticsFixture
{
    TrainingsFixture fx;
    // The fixture's clock: season 1 of "ASD Rossi" has its events from 2 September 2025.
    static inline const QDateTime Now = QDateTime(QDate(2025, 9, 20), QTime(12, 0));
    // The first day of the seasons made here; an event a day from it.
    static inline const QDate First = QDate(2025, 6, 1);
    static constexpr int OwnSeason = 3;

    DocumentClass &doc() { return *fx.doc; }
    static void sql(const QString &text) { TrainingsFixture::db().exec(text); }

    void init()
    {
        fx.env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        QFile file(TestEnv::fixture(QStringLiteral("statistiche.sql")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        sql(QString::fromUtf8(file.readAll()));
        fx.setClock(Now);
    }
    void cleanup()
    {
        TrainingsFixture::db().failAfterStatements(0);
        if (fx.doc) {
            fx.tearDown();
        } else {
            Clock::set({});
            App::closeConnection();
            fx.env.reset();
        }
    }

    static QString quoted(const QString &text)
    {
        return QString(text).replace(QLatin1Char('\''), QStringLiteral("''"));
    }
    static QString when(int day, const QString &time = QStringLiteral("18:00"))
    {
        return QStringLiteral("julianday('%1 %2')").arg(First.addDays(day).toString(Qt::ISODate), time);
    }

    // Season 3 of the club at a level (a beginners' one is of category "Pulcini"), with one player.
    static void addSeason(int livello, const QString &club = QStringLiteral("ASD Rossi"))
    {
        sql(QStringLiteral("INSERT INTO stagione (id, anno, id_categoria, nome_categoria, societa, livello) "
                           "VALUES (3, 2025, %3, '', '%1', %2)")
                .arg(quoted(club))
                .arg(livello)
                .arg(livello == Symbols::LIVELLO_PRINC ? Symbols::CAT_PULCINI : 5));
        sql("INSERT INTO giocatore (id_giocatore, id_stagione, nome, cognome, anno, ruolo, telefono, attivo) "
            "VALUES (30, 3, 'Nome', 'Rossi', 2010, 'Centrale', '', 1)");
    }
    // n trainings of season 3, a day apart from First, at places "Campo" and the day's number
    // (or the place given), the player present.
    static void addTrainings(int n, const QString &place = QString())
    {
        for (int i = 0; i < n; ++i) {
            sql(QStringLiteral("INSERT INTO allenamento (id_allenamento, id_stagione, quando, luogo, collaboratore, "
                               "fase1durata, fase2durata, fase3durata, fase4durata, fase5durata, fase6durata, "
                               "fase7durata) VALUES (%1, 3, %2, '%3', '', 10, 20, 10, 0, 0, 0, 10)")
                    .arg(100 + i)
                    .arg(when(i))
                    .arg(quoted(place.isEmpty() ? QStringLiteral("Campo %1").arg(i + 1, 2, 10, QLatin1Char('0'))
                                                : place)));
            sql(QStringLiteral("INSERT INTO presenze_allenamento (id_allenamento, id_giocatore, presente, casacca, "
                               "voto_borg) VALUES (%1, 30, 1, 0, 7)")
                    .arg(100 + i));
        }
    }
    // n matches of season 3, a day apart from First, of the type given, the club at home 1-0 (or
    // the teams given), the player called up.
    static void addMatches(int n, int tipo = 1, const QString &home = QStringLiteral("ASD Rossi"),
                           const QString &away = QStringLiteral("Virtus"))
    {
        for (int i = 0; i < n; ++i) {
            sql(QStringLiteral("INSERT INTO partita (id_partita, id_stagione, quando, luogo, collaboratore, "
                               "squadra_casa, squadra_ospite, ritrovo_luogo, ritrovo_quando, gol_casa, gol_ospite, "
                               "tipo) VALUES (%1, 3, %2, '', '', '%3', '%4', '', NULL, 1, 0, %5)")
                    .arg(100 + i)
                    .arg(when(i, QStringLiteral("15:00")))
                    .arg(quoted(home), quoted(away))
                    .arg(tipo));
            sql(QStringLiteral("INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21, minuti_giocati, gol, "
                               "assist, gialli, rossi, voto) VALUES (%1, 30, 5, 0, 90, 1, 0, 1, 0, 7)")
                    .arg(100 + i));
        }
    }

    // Opens the season and taps the statistics menu's button.
    template <typename S> S *enter(int season, HomeMenuVoce *HomeMenuStatistiche::*button)
    {
        TrainingsFixture::session().set(QStringLiteral("cur_stagione"),
                                        QVariant::fromValue(*DaoStagione::getStagioneById(season)));
        TrainingsFixture::session().set(QStringLiteral("cognomemister"), QStringLiteral("Ferri"));
        if (!fx.doc)
            fx.startWindow();
        doc().showPosition(SceneNames::HOME, 1);
        doc().showPosition(SceneNames::HOME, 24);
        auto *menu = doc().screen<HomeMenuStatistiche>();
        if (!menu)
            return nullptr;
        fx.tap(menu->*button);
        return doc().screen<S>();
    }

    // The page counter as the coach reads it: "2 di 3".
    static QString counter(const StatisticsPage *s)
    {
        return s->pag_attuale_tf->text() + " di " + s->pag_tot_tf->text();
    }

    // The frame of a page entered at template `look`: its layout piece and back button by name, one
    // press of the template switch shown and stored at once, and the picture saved under its base
    // name into the season's folder with `hidden` controls out of it.
    void checkFrame(ReportPage *s, int look, const QString &layout, const QString &back, int hidden,
                    const QString &base, int season = 1)
    {
        QCOMPARE(s->templateSwitch()->look(), look);
        QCOMPARE(s->layoutPiece()->objectName(), layout);
        QCOMPARE(s->backButton()->objectName(), back);
        fx.tap(s->templateSwitch());
        const int next = look % 4 + 1;
        QCOMPARE(s->layoutPiece()->property("look").toInt(), next);
        QCOMPARE(int(App::get_tmpl()), next);
        fx.tap(s->snapshotButton());
        auto *popup = fx.popup<Popup_screenshot>();
        QVERIFY(popup);
        QCOMPARE(popup->base_tf->text(), base);
        QCOMPARE(s->hideList().size(), hidden);
        fx.tap(popup->si_screenshot_btn);
        const QString folder = DaoStagione::getStagioneById(season)->getFolder();
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.jpg")}), QStringList{base + QStringLiteral(".jpg")});
    }

    // A query that failed at entry: its message, closed; then the way back to the menu.
    void dismissError()
    {
        QCOMPARE(fx.okMessage(), StatisticsPage::MSG_ERRORE);
        fx.pressOk();
    }
    void backToMenu(ReportPage *s)
    {
        fx.tap(s->backButton());
        QCOMPARE(fx.where(), QStringLiteral("home 24"));
    }

    // Where the pictures of the screens go, made; empty when ORVALDA_GRABS names no folder.
    static QString grabsFolder()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (!out.isEmpty())
            QDir().mkpath(out);
        return out;
    }
    void grab(const QString &folder, const QString &name)
    {
        doc().stage()->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // The page in each of the four templates, "<name>_1.png" to "<name>_4.png".
    void grabTemplates(ReportPage *s, const QString &folder, const QString &name)
    {
        for (int i = 1; i <= 4; ++i) {
            grab(folder, name + QStringLiteral("_%1").arg(s->templateSwitch()->look()));
            fx.tap(s->templateSwitch());
        }
    }

    void pickDay(DatePicker *cal, DateField *field, const QDate &day)
    {
        fx.tap(field);
        QVERIFY(cal && cal->isVisible());
        while (cal->shownYear() * 12 + cal->shownMonth() < day.year() * 12 + day.month())
            cal->showNextMonth();
        while (cal->shownYear() * 12 + cal->shownMonth() > day.year() * 12 + day.month())
            cal->showPreviousMonth();
        for (const DatePicker::Giorno &g : cal->giorni()) {
            if (g.day == day.day()) {
                fx.tap(cal, g.rect.center());
                return;
            }
        }
        QFAIL("no such day");
    }
};
