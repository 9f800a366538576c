/*
 * Drives the players statistics screen by simulated taps in a window and compares what it shows
 * with figures read straight from the DAO. init() gives each test a new environment, a freshly
 * filled database and a fixed clock; enter() sets the session and goes through the menu to the
 * screen. The table is read back as text by cell(), row() and names(), and queried() puts the
 * DAO's figures in the order of the names shown, so both sides compare by row index. Failures are
 * provoked by a statement counter on the database or by dropping a table, and cleanup() clears the
 * counter before it closes anything.
 */
#include "TrainingsFixture.h"

#include "dao/DaoStatistiche.h"
#include "screens/SceneNames.h"
#include "screens/home/HomeMenuStatistiche.h"
#include "screens/statistics/StatisticheGiocatoriScreen.h"
#include "tools/Popup_screenshot.h"
#include "utils/DatePicker.h"
#include "widgets/DateField.h"
#include "widgets/PictureNameField.h"
#include "widgets/ReportTable.h"
#include "widgets/TemplateSwitch.h"
#include "widgets/ordinamento_324.h"
#include "widgets/pulsante_statisti.h"
#include "widgets/stati_switch1_347.h"
#include "widgets/stati_switch_325.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>

using Screen_ = StatisticheGiocatoriScreen;
using StatGiocatore = DaoStatistiche::StatGiocatore;

namespace {
// The queries' fixture: season 1 of "ASD Rossi", four players, trainings from 2 September 2025.
constexpr int Season = 1;
// init() sets the clock to this moment, so "today" is 20/09/2025 in the expected texts and in the
// ranges given to queried(). Moving it means changing those too.
const QDateTime Now(QDate(2025, 9, 20), QTime(12, 0));
} // namespace

// The players statistics table on the queries' fixture, entered from the statistics menu: what it
// shows at entry, its sort buttons, toggle, match-type switch, date picker, template, snapshot and
// way back, and what a failing query leaves.
class TestStatisticheGiocatori : public QObject
{
    Q_OBJECT

    TrainingsFixture m_fx;

    // Usable only once the window is started, since it dereferences m_fx.doc. enter() and
    // failingEntry() start it; controls() works without a window and must not come here.
    DocumentClass &doc() { return *m_fx.doc; }
    Screen_ *screen() { return doc().screen<Screen_>(); }

    void loadSql(const QString &sql) { TrainingsFixture::db().exec(sql); }
    void loadFixture()
    {
        // A failed QVERIFY returns from this helper only, but as init() is still running, the
        // recorded failure keeps the test function from being run on an empty database.
        QFile file(TestEnv::fixture(QStringLiteral("statistiche.sql")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        loadSql(QString::fromUtf8(file.readAll()));
    }
    // A season of its own (id 3) with n players named by their number, and no training.
    void addSeason(int players, const QString &prefix = QStringLiteral("Giocatore"))
    {
        // The id is fixed, so this can run once per database, and it must run before enter(3),
        // which reads the season back.
        loadSql(QStringLiteral("INSERT INTO stagione (id, anno, id_categoria, nome_categoria, societa, livello) "
                               "VALUES (3, 2025, 5, '', 'ASD Rossi', 2)"));
        // The first arg() fills %1 and the second %2, so the number comes first in the surname:
        // "07 Giocatore" for i = 7. The padding to two digits makes the text order the number
        // order, 02 before 10. Quotes in the prefix are doubled for SQL: Dell'Acqua is sent as
        // Dell''Acqua.
        for (int i = 1; i <= players; ++i)
            loadSql(QStringLiteral("INSERT INTO giocatore (id_stagione, nome, cognome, anno, ruolo, telefono, "
                                   "attivo) VALUES (3, 'Nome', '%2 %1', 2010, 'Centrale', '', 1)")
                        .arg(QString(prefix).replace(QLatin1Char('\''), QStringLiteral("''")))
                        .arg(i, 2, 10, QLatin1Char('0')));
    }

    // Opens the season and enters the table by the statistics menu's players button.
    Screen_ *enter(int season = Season, const QString &mister = QStringLiteral("Ferri"))
    {
        // The session is filled before the screen is entered, because the title and the figures
        // depend on it. The season must already be stored, as the result is dereferenced.
        TrainingsFixture::session().set(QStringLiteral("cur_stagione"),
                                        QVariant::fromValue(*DaoStagione::getStagioneById(season)));
        TrainingsFixture::session().set(QStringLiteral("cognomemister"), mister);
        if (!m_fx.doc)
            m_fx.startWindow();
        // Runs at each entry, while the window is started only at the first one, so a test can
        // leave by the back button and call enter() again. Position 24 is the one where the
        // statistics menu is found, and the one the back button returns to.
        doc().showPosition(SceneNames::HOME, 1);
        doc().showPosition(SceneNames::HOME, 24);
        auto *menu = doc().screen<HomeMenuStatistiche>();
        // QVERIFY expands to a plain return and so cannot stand in a function with a result. Null
        // is handed back for the caller to check instead.
        if (!menu)
            return nullptr;
        m_fx.tap(menu->stati_gioc_btn);
        return screen();
    }

    // Columns count from 0: name, trainings, trainings percentage, call-ups, minutes, goals,
    // assists, yellow cards, red cards. The tests use these numbers directly, so a change in the
    // column order breaks them.
    QString cell(int row, int column) { return screen()->cond_giocatori_sw->cell(row, column)->text(); }
    QStringList names()
    {
        // The first empty name ends the list, which relies on the players filling the rows from
        // the top without gaps. With 22 players in 22 rows there is no empty name, and the row
        // count ends the loop.
        QStringList out;
        for (int r = 0; r < screen()->cond_giocatori_sw->rows() && !cell(r, 0).isEmpty(); ++r)
            out << cell(r, 0);
        return out;
    }
    QStringList row(int r)
    {
        QStringList out;
        for (int c = 0; c < Screen_::COLUMNS; ++c)
            out << cell(r, c);
        return out;
    }
    // The rows as the query gives them, in the order of the names shown.
    QList<StatGiocatore> queried(const QDate &from, const QDate &to, int tipo)
    {
        // The season is fixed to the fixture's one, so this is no use after enter(3).
        const QList<StatGiocatore> all =
            DaoStatistiche::getStatGiocatori(Season, QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(0, 0)), tipo);
        QList<StatGiocatore> out;
        // The outer loop follows the table, so entry r of the result belongs to row r. The names
        // must be distinct: with two equal ones among four rows, each would match both players and
        // six entries would come out.
        for (const QString &name : names()) {
            for (const StatGiocatore &g : all) {
                if (g.nome == name)
                    out << g;
            }
        }
        return out;
    }

    // The checks in here leave only this helper when they fail. The test is marked as failed, but
    // the caller goes on with its next line.
    void pickDay(DateField *field, const QDate &day)
    {
        m_fx.tap(field);
        DatePicker *cal = screen()->cal();
        QVERIFY(cal && cal->isVisible());
        // Year times 12 plus month gives one number that grows by 1 per month, also across a new
        // year: December 2025 is 24312 and January 2026 is 24313. Only one of the two loops has
        // steps to make, depending on which side the target lies.
        while (cal->shownYear() * 12 + cal->shownMonth() < day.year() * 12 + day.month())
            cal->showNextMonth();
        while (cal->shownYear() * 12 + cal->shownMonth() > day.year() * 12 + day.month())
            cal->showPreviousMonth();
        // The days are read after the month has been reached, because their rectangles belong to
        // the month shown. The rectangle's centre is given in the calendar's own coordinates, and
        // the loop is left right after the tap.
        for (const DatePicker::Giorno &g : cal->giorni()) {
            if (g.day == day.day()) {
                m_fx.tap(cal, g.rect.center());
                return;
            }
        }
        QFAIL("no such day");
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init()
    {
        // The order matters: the environment first, then the database prepared in it, then the
        // fixture's rows. grabs() also calls init() directly, after closing its first window, to
        // begin again on new data.
        m_fx.env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        loadFixture();
        m_fx.setClock(Now);
    }
    void cleanup()
    {
        // Comes first because a failed check leaves a test early, perhaps with the counter still
        // set. The closing steps below would then run against a database told to fail.
        TrainingsFixture::db().failAfterStatements(0);
        if (m_fx.doc) {
            m_fx.tearDown();
        } else {
            // Reached when no window was started, as after controls(). The clock, the connection
            // and the environment are then put back one by one, the connection closed before the
            // environment goes.
            Clock::set({});
            App::closeConnection();
            m_fx.env.reset();
        }
    }

    // The toggle and both switches, tap by tap: the frame, the value, and the button shown.
    void controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QList<int>>("frames");
        QTest::addColumn<QList<int>>("values");
        // Entry i of each list is the state after tap i + 1, starting from frame 1. The toggle's
        // first tap leads to frame 2 and ascending (1), the second back to frame 1 and descending
        // (0). Each list ends one tap after the return to frame 1, so the wrap is covered.
        QTest::newRow("toggle") << "ordinamento_324" << QList<int>{2, 1, 2} << QList<int>{1, 0, 1};
        QTest::newRow("three-state switch") << "stati_switch1_347" << QList<int>{2, 3, 1, 2} << QList<int>{0, 2, 1, 0};
        QTest::newRow("four-state switch")
            << "stati_switch_325" << QList<int>{2, 3, 4, 1, 2} << QList<int>{0, 2, -1, 1, 0};
    }
    void controls()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, frames);
        QFETCH(QList<int>, values);
        // The control is a child of this widget and is deleted with it when the test ends, also
        // when a check fails half way.
        QWidget host;
        StatControl *c = nullptr;
        if (control == "ordinamento_324")
            c = new ordinamento_324(control, &host);
        else if (control == "stati_switch1_347")
            c = new stati_switch1_347(control, &host);
        else
            c = new stati_switch_325(control, &host);
        c->setGeometry(0, 0, 240, 90);
        host.show();
        // Both switches are read through their common base TipoPartitaSwitch. The static cast is
        // right only because the control is one of the three classes created above.
        auto value = [&] {
            if (auto *o = qobject_cast<ordinamento_324 *>(c))
                return o->ordine() == ordinamento_324::ASC ? 1 : 0;
            return static_cast<TipoPartitaSwitch *>(c)->stat_gioc_tipo_partita();
        };
        // The handler on the control reads the value the button has just set.
        QList<int> seen;
        connect(c, &StatControl::tapped, c, [&] { seen << value(); });
        QCOMPARE(c->frame(), 1);
        for (int i = 0; i < frames.size(); ++i) {
            // Taken before the click, since the click changes the frame. The loop below checks
            // that this button is the only one visible, so the click goes where a user's would.
            QPushButton *shown = c->button(c->frame());
            for (int f = 1; f <= c->frames(); ++f)
                QCOMPARE(c->button(f)->isVisible(), f == c->frame());
            QTest::mouseClick(shown, Qt::LeftButton);
            QCOMPARE(c->frame(), frames.at(i));
            QCOMPARE(seen.last(), values.at(i));
        }
        // Beside the button: the handler runs, the value stays.
        const int before = c->frame();
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(10, 8));
        QCOMPARE(c->frame(), before);
        // One value per tap on the button and one for the tap beside it: the toggle has 3 + 1 = 4.
        QCOMPARE(seen.size(), frames.size() + 1);
        QCOMPARE(seen.last(), seen.at(seen.size() - 2));
    }

    // At entry: the first training to today, league, names ascending with the toggle showing it,
    // the name button marked, and the figures of the query.
    void entry()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(s->tisocieta->text(), QStringLiteral("ASD Rossi"));
        QCOMPARE(s->tmister->text(), QStringLiteral("Ferri"));
        QCOMPARE(s->stat_gioc_from->text(), QStringLiteral("02/09/2025"));
        QCOMPARE(s->stat_gioc_to->text(), QStringLiteral("20/09/2025"));
        QCOMPARE(s->stat_gioc_tipo_partita_switcher->frame(), 1);
        QCOMPARE(s->ordering_selector->ordine(), ordinamento_324::ASC);
        QVERIFY(s->ordering_selector->cresc_btn->isVisible());
        QCOMPARE(s->selectedBtnStat(), s->ord_nome_btn);
        // The sense is inverted: 0 belongs to the button in use and 1 to the others.
        QCOMPARE(s->ord_nome_btn->alpha(), 0.0);
        QCOMPARE(s->ord_gol_btn->alpha(), 1.0);
        QCOMPARE(s->cond_giocatori_sw->look(), 1);
        QCOMPARE(s->cond_giocatori_sw->rows(), 22);

        const QStringList shown = names();
        QCOMPARE(shown.size(), 4);
        // The comparison ignores case, as the expected order does. A list compared with its own
        // sorted copy says nothing about who is in it, so the check after it ties one surname to
        // the second place.
        QStringList sorted = shown;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(shown, sorted);
        QVERIFY(shown.at(1).startsWith(QStringLiteral("De santis")));
        const QList<StatGiocatore> league = queried(QDate(2025, 9, 2), QDate(2025, 9, 20), Symbols::PAR_CAMPIONATO);
        for (int r = 0; r < league.size(); ++r) {
            const StatGiocatore &g = league.at(r);
            QCOMPARE(row(r),
                     (QStringList{g.nome, QString::number(g.allenamenti), QString::number(g.allenamenti_perc) + "%",
                                  QString::number(g.convocazioni), QString::number(g.minuti), QString::number(g.gol),
                                  QString::number(g.assist), QString::number(g.gialli), QString::number(g.rossi)}));
        }
        // Index 4 is the first row after the four players. Joining its cells tests all nine
        // columns at once.
        QVERIFY(row(4).join(QString()).isEmpty());
        // Named by row and field.
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("stati_gioc1.stati_calciatore_tf"))->text(), shown.at(0));
        QCOMPARE(doc().stag->getId(), Season);
    }

    // The rows block by the number of players, the rows after the last player empty; a season
    // without trainings starts and ends today.
    void rowsByPlayers_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("rows");
        // The smallest block that holds the players is expected: 22, 28, 34 or 40 rows. The counts
        // 23, 29 and 35 are each one more than the block before can take, while 22 and 40 fill
        // theirs to the last row.
        QTest::newRow("none") << 0 << 1 << 22;
        QTest::newRow("22") << 22 << 1 << 22;
        QTest::newRow("23") << 23 << 2 << 28;
        QTest::newRow("29") << 29 << 3 << 34;
        QTest::newRow("35") << 35 << 4 << 40;
        QTest::newRow("40") << 40 << 4 << 40;
    }
    void rowsByPlayers()
    {
        QFETCH(int, players);
        QFETCH(int, look);
        QFETCH(int, rows);
        addSeason(players);
        Screen_ *s = enter(3);
        QVERIFY(s);
        QCOMPARE(s->cond_giocatori_sw->look(), look);
        QCOMPARE(s->cond_giocatori_sw->rows(), rows);
        QCOMPARE(names().size(), players);
        for (int r = players; r < rows; ++r)
            QVERIFY(row(r).join(QString()).isEmpty());
        // Without players the first row is blank and has no zeros to compare. mid(1) drops the
        // name.
        if (players > 0)
            QCOMPARE(row(0).mid(1), (QStringList{"0", "0%", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(s->stat_gioc_from->text(), QStringLiteral("20/09/2025"));
        QCOMPARE(s->stat_gioc_to->text(), QStringLiteral("20/09/2025"));
    }

    // Taps on sort buttons and the toggle, and the surnames in the order shown after each. Goals:
    // Verdi 3, Bianchi 1, De santis and Marroni none, who keep their surname order both ways.
    void sorting_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QString>("marked");
        const QStringList byName = {"Bianchi", "De santis", "Marroni", "Verdi"};
        QTest::newRow("entry") << QStringList{} << byName << "ord_nome_btn";
        QTest::newRow("name again keeps the direction") << QStringList{"ord_nome_btn"} << byName << "ord_nome_btn";
        QTest::newRow("toggle: descending")
            << QStringList{"ordering_selector"} << QStringList{"Verdi", "Marroni", "De santis", "Bianchi"}
            << "ord_nome_btn";
        QTest::newRow("toggle twice: ascending")
            << QStringList{"ordering_selector", "ordering_selector"} << byName << "ord_nome_btn";
        // The two players without goals stand as Marroni, De santis here and in the descending
        // case too. The toggle is therefore not a plain reversal of the list, which would swap
        // them.
        QTest::newRow("goals ascending") << QStringList{"ord_gol_btn"}
                                         << QStringList{"Marroni", "De santis", "Bianchi", "Verdi"} << "ord_gol_btn";
        QTest::newRow("goals descending") << QStringList{"ord_gol_btn", "ordering_selector"}
                                          << QStringList{"Verdi", "Bianchi", "Marroni", "De santis"} << "ord_gol_btn";
        // The direction belongs to the toggle and the key to the buttons: after one toggle, going
        // through minutes to name still gives the names descending.
        QTest::newRow("descending, then name")
            << QStringList{"ordering_selector", "ord_minuti_btn", "ord_nome_btn"}
            << QStringList{"Verdi", "Marroni", "De santis", "Bianchi"} << "ord_nome_btn";
    }
    void sorting()
    {
        QFETCH(QStringList, taps);
        QFETCH(QStringList, order);
        QFETCH(QString, marked);
        Screen_ *s = enter();
        QVERIFY(s);
        for (const QString &name : taps) {
            QWidget *w = s->findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            // The toggle has to be tapped on the button it shows at that moment, because a tap
            // elsewhere on the control leaves the direction as it is.
            if (auto *toggle = qobject_cast<ordinamento_324 *>(w))
                m_fx.tap(toggle->button(toggle->frame()));
            else
                m_fx.tap(w);
        }
        // The surname is all the text before the last space, so "De santis" stays whole. This
        // needs first names of a single word.
        QStringList surnames;
        for (const QString &n : names())
            surnames << n.left(n.lastIndexOf(QLatin1Char(' ')));
        QCOMPARE(surnames, order);
        QCOMPARE(s->selectedBtnStat()->objectName(), marked);
        for (pulsante_statisti *b : s->findChildren<pulsante_statisti *>())
            QCOMPARE(b->alpha(), b->objectName() == marked ? 0.0 : 1.0);
        // Sorting reads no database: the figures stay those of the entry.
        QCOMPARE(s->statGioc().size(), 4);
    }

    // Friendly changes the match columns only; a tap beside the switch's button queries again with
    // the type unchanged.
    void matchType()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        // Kept as text for the whole test: the friendly figures are compared with it, and so is
        // the table once the switch is back at league.
        QList<QStringList> league;
        for (int r = 0; r < 4; ++r)
            league << row(r);
        // The visible button stands for the type in use, and tapping it moves on to the next:
        // stati_camp_btn leads from league to friendly.
        m_fx.tap(s->stat_gioc_tipo_partita_switcher->stati_camp_btn);
        QCOMPARE(s->stat_gioc_tipo_partita_switcher->stat_gioc_tipo_partita(), Symbols::PAR_AMICHEVOLE);
        const QList<StatGiocatore> friendly = queried(QDate(2025, 9, 2), QDate(2025, 9, 20), Symbols::PAR_AMICHEVOLE);
        bool changed = false;
        for (int r = 0; r < 4; ++r) {
            // Name, trainings and percentage do not depend on the match type. The rows can be
            // compared by index because the order is by name and the players stay the same.
            QCOMPARE(row(r).mid(0, 3), league.at(r).mid(0, 3));
            QCOMPARE(cell(r, 3), QString::number(friendly.at(r).convocazioni));
            QCOMPARE(cell(r, 4), QString::number(friendly.at(r).minuti));
            QCOMPARE(cell(r, 8), QString::number(friendly.at(r).rossi));
            changed = changed || row(r) != league.at(r);
        }
        QVERIFY(changed);

        // A friendly stored meanwhile shows at a tap beside the button, the switch unchanged.
        loadSql("INSERT INTO partita (id_partita, id_stagione, quando, luogo, collaboratore, squadra_casa, "
                "squadra_ospite, ritrovo_luogo, ritrovo_quando, gol_casa, gol_ospite, tipo) VALUES "
                "(30, 1, julianday('2025-09-19 10:00'), '', '', 'ASD Rossi', 'Lazio', '', NULL, 1, 0, 0)");
        // The match above is dated 19 September, inside the range shown. The 77 minutes given to
        // player 2 are the growth expected in Bianchi's row.
        loadSql("INSERT INTO convocati (id_partita, id_giocatore, numero, pos0_21, minuti_giocati, gol, assist, "
                "gialli, rossi, voto) VALUES (30, 2, 1, 0, 77, 0, 0, 0, 0, 6)");
        // indexOf() matches the expression against the entire string, so the trailing .* is needed
        // to cover the rest of the name.
        const int bianchi = names().indexOf(QRegularExpression("^Bianchi.*"));
        const int before = cell(bianchi, 4).toInt();
        m_fx.tap(s->stat_gioc_tipo_partita_switcher, QPoint(6, 6));
        QCOMPARE(s->stat_gioc_tipo_partita_switcher->frame(), 2);
        QCOMPARE(cell(bianchi, 4).toInt(), before + 77);

        // Through tournament and every type back to league.
        m_fx.tap(s->stat_gioc_tipo_partita_switcher->stati_ami_btn);
        m_fx.tap(s->stat_gioc_tipo_partita_switcher->stati_tor_btn);
        QCOMPARE(s->stat_gioc_tipo_partita_switcher->stat_gioc_tipo_partita(), Symbols::PAR_TUTTE);
        // Queried after the extra friendly was stored, so its minutes are in these figures too.
        const QList<StatGiocatore> every = queried(QDate(2025, 9, 2), QDate(2025, 9, 20), Symbols::PAR_TUTTE);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(cell(r, 4), QString::number(every.at(r).minuti));
        // Back at league the rows equal those of the entry, even with match 30 in the database,
        // because a friendly does not count there.
        m_fx.tap(s->stat_gioc_tipo_partita_switcher->stati_tutto_btn);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(row(r), league.at(r));
    }

    // A field's text with or without leading zeros presets the picker on the same day.
    void pickerPreset_data()
    {
        QTest::addColumn<QString>("text");
        // The field really holds both forms: the entry writes "20/09/2025" and a pick writes
        // "5/9/2025". Day and month differ, so a swapped reading would open May instead of March.
        QTest::newRow("without zeros") << "5/3/2024";
        QTest::newRow("with zeros") << "05/03/2024";
    }
    void pickerPreset()
    {
        QFETCH(QString, text);
        Screen_ *s = enter();
        QVERIFY(s);
        s->stat_gioc_to->setText(text);
        m_fx.tap(s->stat_gioc_to);
        DatePicker *cal = s->cal();
        QVERIFY(cal->isVisible() && s->sfondo()->isVisible());
        QCOMPARE(s->selected_date(), s->stat_gioc_to);
        QCOMPARE(cal->shownMonth(), 3);
        QCOMPARE(cal->shownYear(), 2024);
        // No day has the number 0, so a calendar without a preset day fails the comparison.
        int preset = 0;
        for (const DatePicker::Giorno &g : cal->giorni()) {
            if (g.preset)
                preset = g.day;
        }
        QCOMPARE(preset, 5);
    }

    // A pick writes the day without leading zeros, closes the picker and queries the new range.
    void datePick()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        pickDay(s->stat_gioc_to, QDate(2025, 9, 5));
        QCOMPARE(s->stat_gioc_to->text(), QStringLiteral("5/9/2025"));
        QVERIFY(!s->cal()->isVisible() && !s->sfondo()->isVisible());
        const QList<StatGiocatore> range = queried(QDate(2025, 9, 2), QDate(2025, 9, 5), Symbols::PAR_CAMPIONATO);
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(cell(r, 1), QString::number(range.at(r).allenamenti));
            QCOMPARE(cell(r, 4), QStringLiteral("0"));
        }
        // The start after the end: zeros for every player.
        pickDay(s->stat_gioc_from, QDate(2025, 9, 10));
        QCOMPARE(s->stat_gioc_from->text(), QStringLiteral("10/9/2025"));
        // An empty range still lists the players. Only their figures drop to zero.
        QCOMPARE(names().size(), 4);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(row(r).mid(1), (QStringList{"0", "0%", "0", "0", "0", "0", "0", "0"}));
        // One picker for the visit.
        QCOMPARE(s->findChildren<DatePicker *>().size(), 1);

        // A tap beside the calendar closes it: no pick, no query.
        m_fx.tap(s->stat_gioc_to);
        QVERIFY(s->cal()->isVisible());
        // Works as a trap: a statement run by closing the calendar would fail and raise the
        // message, so an empty message shows that none was run. It is cleared below, before the
        // next real pick.
        TrainingsFixture::db().failAfterStatements(1);
        m_fx.tap(s->sfondo(), QPoint(60, 400));
        QVERIFY(!s->cal()->isVisible() && !s->sfondo()->isVisible());
        QCOMPARE(s->stat_gioc_to->text(), QStringLiteral("5/9/2025"));
        QVERIFY(m_fx.okMessage().isEmpty());
        TrainingsFixture::db().failAfterStatements(0);
        pickDay(s->stat_gioc_to, QDate(2025, 9, 20));
        QCOMPARE(s->stat_gioc_to->text(), QStringLiteral("20/9/2025"));
    }

    // A failing query shows the message and leaves the rows, the date field and the switch as the
    // figures were computed for.
    void failedQuery_data()
    {
        QTest::addColumn<bool>("byPick");
        QTest::newRow("date pick") << true;
        QTest::newRow("match type") << false;
    }
    void failedQuery()
    {
        QFETCH(bool, byPick);
        Screen_ *s = enter();
        QVERIFY(s);
        // Leaves the default order on purpose. If a failure put the screen back to its entry
        // state, the rows and the marked button would differ from those kept here.
        s->ord_gol_btn->click();
        QList<QStringList> before;
        for (int r = 0; r < 4; ++r)
            before << row(r);
        TrainingsFixture::db().failAfterStatements(1);
        if (byPick) {
            pickDay(s->stat_gioc_to, QDate(2025, 9, 5));
            // The leading zero shows that the old text was put back, as a pick would have written
            // "5/9/2025".
            QCOMPARE(s->stat_gioc_to->text(), QStringLiteral("20/09/2025"));
            QVERIFY(!s->cal()->isVisible());
        } else {
            m_fx.tap(s->stat_gioc_tipo_partita_switcher->stati_camp_btn);
            QCOMPARE(s->stat_gioc_tipo_partita_switcher->frame(), 1);
            QVERIFY(s->stat_gioc_tipo_partita_switcher->stati_camp_btn->isVisible());
        }
        QCOMPARE(m_fx.okMessage(), QStringLiteral("Errore imprevisto"));
        for (int r = 0; r < 4; ++r)
            QCOMPARE(row(r), before.at(r));
        QCOMPARE(s->selectedBtnStat(), s->ord_gol_btn);
        QCOMPARE(s->ordering_selector->ordine(), ordinamento_324::ASC);
        // The counter is not cleared here, yet the next tap is expected to succeed: the failure
        // strikes once. In both cases the switch still stands at frame 1, so that tap leads to
        // frame 2.
        m_fx.pressOk();
        // The next query runs again.
        m_fx.tap(s->stat_gioc_tipo_partita_switcher->button(s->stat_gioc_tipo_partita_switcher->frame()));
        QVERIFY(m_fx.okMessage().isEmpty());
        QCOMPARE(s->stat_gioc_tipo_partita_switcher->frame(), 2);
    }

    // A query failing at entry leaves empty rows and the message, and back still leads to the menu.
    void failingEntry()
    {
        // enter() cannot be used here, because the table has to be dropped between reaching the
        // menu and tapping its button.
        m_fx.startWindow();
        doc().showPosition(SceneNames::HOME, 1);
        TrainingsFixture::session().set(QStringLiteral("cur_stagione"),
                                        QVariant::fromValue(*DaoStagione::getStagioneById(Season)));
        doc().showPosition(SceneNames::HOME, 24);
        auto *menu = doc().screen<HomeMenuStatistiche>();
        QVERIFY(menu);
        // The figures' query fails, the first training's does not.
        loadSql("DROP TABLE convocati");
        m_fx.tap(menu->stati_gioc_btn);
        Screen_ *s = screen();
        QVERIFY(s);
        QCOMPARE(m_fx.okMessage(), QStringLiteral("Errore imprevisto"));
        QVERIFY(names().isEmpty());
        QCOMPARE(s->stat_gioc_to->text(), QStringLiteral("20/09/2025"));
        m_fx.pressOk();
        m_fx.tap(s->backButton());
        QCOMPARE(m_fx.where(), QStringLiteral("home 24"));
    }

    // Four taps come back, each stored; a stored 3 shows at entry on the switch and the layout.
    void templateSwitch()
    {
        App::set_tmpl(3);
        Screen_ *s = enter();
        QVERIFY(s);
        QCOMPARE(s->templateSwitch()->objectName(), QStringLiteral("change"));
        QCOMPARE(s->templateSwitch()->look(), 3);
        QCOMPARE(s->layoutPiece()->objectName(), QStringLiteral("layout_statistiche1"));
        QCOMPARE(s->layoutPiece()->property("look").toInt(), 3);
        // The taps go up by one and wrap after 4, so starting from 3 they pass through every
        // template and end where they began.
        for (int expected : {4, 1, 2, 3}) {
            m_fx.tap(s->templateSwitch());
            QCOMPARE(s->templateSwitch()->look(), expected);
            QCOMPARE(s->layoutPiece()->property("look").toInt(), expected);
            QCOMPARE(int(App::get_tmpl()), expected);
        }
        // One more tap stores 4, a value different from the 3 set at the start. The second entry
        // can then show only what the tap stored.
        m_fx.tap(s->templateSwitch());
        m_fx.tap(s->backButton());
        QCOMPARE(m_fx.where(), QStringLiteral("home 24"));
        s = enter();
        QCOMPARE(s->templateSwitch()->look(), 4);
        QCOMPARE(s->ordering_selector->ordine(), ordinamento_324::ASC);
    }

    // The snapshot popup with the page's name, the controls hidden, the picture in the season's
    // folder.
    void snapshot()
    {
        Screen_ *s = enter();
        QVERIFY(s);
        const QList<QWidget *> hidden = s->hideList();
        QCOMPARE(hidden.size(), 3);
        QVERIFY(hidden.contains(s->snapshotButton()) && hidden.contains(s->backButton()) &&
                hidden.contains(s->templateSwitch()));
        QCOMPARE(s->snapshotButton()->objectName(), QStringLiteral("snap_stati_gioca_btn"));
        QCOMPARE(s->backButton()->objectName(), QStringLiteral("back_stati_gioca_btn"));
        m_fx.tap(s->snapshotButton());
        auto *popup = m_fx.popup<Popup_screenshot>();
        QVERIFY(popup);
        QCOMPARE(popup->base_tf->text(), QStringLiteral("Stat_giocatori"));
        // With no text of the user's own, the picture is expected under the base name alone,
        // "Stat_giocatori.jpg".
        QVERIFY(popup->custom_tf->text().isEmpty());
        m_fx.tap(popup->si_screenshot_btn);
        const QString folder = DaoStagione::getStagioneById(Season)->getFolder();
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.jpg")}), QStringList{QStringLiteral("Stat_giocatori.jpg")});
        QVERIFY(s->snapshotButton()->isVisible() && s->backButton()->isVisible());
    }

    // Pictures of the page for a look: 40 players of 60-character names in each template, the
    // picker open, the snapshot popup.
    void grabs()
    {
        // The pictures are for looking at and are made only on request, when the variable names a
        // folder; otherwise the test counts as skipped.
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        QDir().mkpath(out);
        const QString lungo = QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini Giovanbattista");
        // The number and a space add three characters in front: 3 + 57 = 60 for the surname alone.
        // The apostrophe also tries the quoting in addSeason().
        addSeason(40, lungo.left(57));
        loadSql("UPDATE stagione SET societa = 'Associazione Sportiva Dilettantistica Polisportiva Orvalda 1', "
                "nome_categoria = 'Giovanissimi regionali fascia B under 15 elite girone C' WHERE id = 3");
        App::set_tmpl(1);
        Screen_ *s = enter(3, QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini"));
        QVERIFY(s);
        QVERIFY(names().first().size() >= 60);
        // The heads of the four templates one above the other, to compare the marked one.
        QImage heads(940, 4 * 60, QImage::Format_RGB32);
        QPainter painter(&heads);
        for (int look = 1; look <= 4; ++look) {
            // The page is grabbed before the tap, so picture and strip belong to the template
            // numbered by look. The strip of template 3 lands at height (3 - 1) * 60 = 120. The
            // fourth tap brings the screen back to template 1 for the pictures that follow.
            const QPixmap page = doc().stage()->grab();
            page.save(out + QStringLiteral("/stat_giocatori_%1.png").arg(look));
            painter.drawPixmap(0, (look - 1) * 60, page, 30, 95, 940, 60);
            m_fx.tap(s->templateSwitch());
        }
        // The painter has to let go of the image before it is saved.
        painter.end();
        heads.save(out + QStringLiteral("/stat_giocatori_heads.png"));
        s->ord_gol_btn->click();
        doc().stage()->grab().save(out + QStringLiteral("/stat_giocatori_gol.png"));
        m_fx.tap(s->stat_gioc_from);
        doc().stage()->grab().save(out + QStringLiteral("/stat_giocatori_picker.png"));
        // Hidden directly rather than by a tap, so that no day is picked and the table stays as it
        // was.
        s->cal()->hide();
        s->sfondo()->hide();
        m_fx.tap(s->snapshotButton());
        doc().stage()->grab().save(out + QStringLiteral("/stat_giocatori_popup.png"));

        // The queries' season, few rows.
        m_fx.tearDown();
        // The window is closed before this call replaces the environment and the database. The old
        // screen pointer must not be used from here on; enter() gives the new one.
        init();
        s = enter();
        doc().stage()->grab().save(out + QStringLiteral("/stat_giocatori_fixture.png"));
        m_fx.tap(s->stat_gioc_from);
        doc().stage()->grab().save(out + QStringLiteral("/stat_giocatori_fixture_picker.png"));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestStatisticheGiocatori)
#include "tst_statistichegiocatori.moc"
