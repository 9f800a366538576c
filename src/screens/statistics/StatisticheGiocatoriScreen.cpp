/*
 * Shows the season figures of the players in a table that can be sorted by column. On entry
 * fillStatistics() resets the sort key, range and match type, runs the first query, picks the row
 * block by the number of players and connects the controls. A new match type goes through
 * requery(), which asks the database again, while taps on a head or on the direction toggle only
 * reorder the records held in m_statGioc. Both paths end in ricolloca_stat_giocatori(), which
 * sorts and then rewrites the cells. m_shownTipo remembers the match type of the rows on screen,
 * so that the switch can go back when a query fails.
 */
#include "StatisticheGiocatoriScreen.h"

#include "DocumentClass.h"
#include "Symbols.h"
#include "dao/DaoAllenamento.h"
#include "drawing/ReportArt.h"
#include "utils/Clock.h"
#include "widgets/DateField.h"
#include "widgets/ReportLook.h"
#include "widgets/ReportTable.h"
#include "widgets/ordinamento_324.h"
#include "widgets/pulsante_statisti.h"
#include "widgets/stati_switch_325.h"

#include <QLabel>

#include <algorithm>

using StatGiocatore = DaoStatistiche::StatGiocatore;

namespace {
// The table on the left, the range, the switch and the toggle in a column on the right.
constexpr QRect Table(ReportPage::CONTENT.x(), ReportPage::CONTENT.y() + 4, 924, ReportPage::CONTENT.height() - 4);
constexpr int SideX = 988;
// QRect::right() is x + width - 1, so the 1 added here gives the true edge of the content area.
constexpr int SideW = ReportPage::CONTENT.right() + 1 - SideX;

// The key of each column, in the order of the columns.
const QStringList &keys()
{
    // The ord_ methods pick their key by position, so this order must stay that of the titles and
    // of FIELDS(); position 2, for example, is the attendance percentage in all three.
    static const QStringList k = {"nome", "allenamenti", "allenamenti_perc", "convocazioni", "minuti",
                                  "gol",  "assist",      "gialli",           "rossi"};
    return k;
}

// Serves the numeric columns only: sortRecords() deals with "nome" before it gets here.
int valueOf(const StatGiocatore &g, const QString &key)
{
    if (key == QLatin1String("allenamenti"))
        return g.allenamenti;
    if (key == QLatin1String("allenamenti_perc"))
        return g.allenamenti_perc;
    if (key == QLatin1String("convocazioni"))
        return g.convocazioni;
    if (key == QLatin1String("minuti"))
        return g.minuti;
    if (key == QLatin1String("gol"))
        return g.gol;
    if (key == QLatin1String("assist"))
        return g.assist;
    if (key == QLatin1String("gialli"))
        return g.gialli;
    if (key == QLatin1String("rossi"))
        return g.rossi;
    // An unknown key gives every record the same value, so the tie rule in sortRecords() alone
    // decides the order.
    return 0;
}
} // namespace

const QStringList &StatisticheGiocatoriScreen::FIELDS()
{
    // One name for each of the COLUMNS, in column order; cellName() indexes this list without a
    // check.
    static const QStringList f = {"stati_calciatore_tf",   "stati_alle_gioca_tf",   "stati_perc_gioca_tf",
                                  "stati_convo_gioca_tf",  "stati_minuti_gioca_tf", "stati_goal_gioca_tf",
                                  "stati_assist_gioca_tf", "stati_ammo_gioca_tf",   "stati_espul_gioca_tf"};
    return f;
}

int StatisticheGiocatoriScreen::frameFor(int n)
{
    // Tested from the largest block down, with a strict comparison so that an exact fit keeps the
    // smaller block: 28 players give look 2 with its 28 rows, 29 give look 3 with 34.
    if (n > ROWS[2])
        return 4;
    if (n > ROWS[1])
        return 3;
    if (n > ROWS[0])
        return 2;
    return 1;
}

QString StatisticheGiocatoriScreen::cellName(int row, int column)
{
    return QStringLiteral("stati_gioc%1.%2").arg(row + 1).arg(FIELDS().at(column));
}

// Builds the widgets once, without any data. The table, marks and buttons must all exist before
// the closing layoutHeads(), which places them together.
StatisticheGiocatoriScreen::StatisticheGiocatoriScreen(DocumentClass &window)
    : StatisticsPage(window, {QStringLiteral("snap_stati_gioca_btn"), QStringLiteral("back_stati_gioca_btn"),
                              QStringLiteral("change"), QStringLiteral("layout_statistiche1")})
{
    QWidget *piece = layoutPiece();
    const QStringList titles = {"Calciatore", "Allen.", "Pres.", "Conv.", "Minuti", "Gol", "Assist", "Gialli", "Rossi"};
    QList<ReportTable::Column> columns;
    // The name column takes 11 parts of the width and the other eight take 3 each. layoutHeads()
    // repeats these weights, so a change here has to be made there too, or the buttons drift off
    // their columns.
    for (int c = 0; c < COLUMNS; ++c)
        columns.append({titles.at(c), c == 0 ? 11 : 3, c == 0 ? Qt::AlignLeft : Qt::AlignHCenter});
    // Made with the largest block, 40 rows; fillStatistics() later sets the block that suits the
    // players found.
    cond_giocatori_sw = new ReportTable(QStringLiteral("cond_giocatori_sw"), columns, ROWS[3], &cellName, piece);
    cond_giocatori_sw->setGeometry(Table);
    cond_giocatori_sw->setMaxTextPx(19);

    // The marked heads lie under the sort buttons: the marked button turns transparent over its own.
    for (int c = 0; c < COLUMNS; ++c) {
        // Qt paints later siblings over earlier ones, so the marks are made before the buttons
        // that have to cover them.
        auto *mark = new QLabel(titles.at(c) + QStringLiteral(" \u25B8"), piece);
        mark->setObjectName(QStringLiteral("ord_mark_%1").arg(c + 1));
        mark->setAlignment(Qt::AlignCenter);
        m_marks.append(mark);
    }
    // layoutHeads() takes the sort buttons by column number, so they are added in column order.
    ord_nome_btn = addSortButton(QStringLiteral("ord_nome_btn"), titles.at(0));
    ord_allena_btn = addSortButton(QStringLiteral("ord_allena_btn"), titles.at(1));
    ord_perc_btn = addSortButton(QStringLiteral("ord_perc_btn"), titles.at(2));
    ord_conv_btn = addSortButton(QStringLiteral("ord_conv_btn"), titles.at(3));
    ord_minuti_btn = addSortButton(QStringLiteral("ord_minuti_btn"), titles.at(4));
    ord_gol_btn = addSortButton(QStringLiteral("ord_gol_btn"), titles.at(5));
    ord_assist_btn = addSortButton(QStringLiteral("ord_assist_btn"), titles.at(6));
    ord_gialli_btn = addSortButton(QStringLiteral("ord_gialli_btn"), titles.at(7));
    ord_rossi_btn = addSortButton(QStringLiteral("ord_rossi_btn"), titles.at(8));

    stat_gioc_from =
        addDateField(QStringLiteral("stat_gioc_from"), QStringLiteral("Dal"), QRect(SideX, Table.y(), SideW, 86));
    stat_gioc_to =
        addDateField(QStringLiteral("stat_gioc_to"), QStringLiteral("Al"), QRect(SideX, Table.y() + 100, SideW, 86));
    stat_gioc_tipo_partita_switcher = new stati_switch_325(QStringLiteral("stat_gioc_tipo_partita_switcher"), piece);
    stat_gioc_tipo_partita_switcher->setGeometry(SideX, Table.y() + 220, SideW, 86);
    ordering_selector = new ordinamento_324(QStringLiteral("ordering_selector"), piece);
    ordering_selector->setGeometry(SideX, Table.y() + 320, SideW, 86);
    layoutHeads();
}

// Lays a sort button and its mark over each head cell. It reads the current row count of the
// table, so it has to run again after each setLook(), because fewer rows make a taller head.
void StatisticheGiocatoriScreen::layoutHeads()
{
    const int rows = cond_giocatori_sw->rows();
    const qreal rowH = ReportArt::tableRowHeight(QRectF(0, 0, Table.width(), Table.height()), rows);
    // The text takes 56% of the row height, cut to a whole number and held between 13 and 19: a
    // height of 30 gives 16, one of 20 would give 11 and is raised to 13.
    const int px = qBound(13, int(rowH * 0.56), 19);
    qreal x = Table.x();
    int total = 0;
    for (int c = 0; c < COLUMNS; ++c)
        total += c == 0 ? 11 : 3;
    for (int c = 0; c < COLUMNS; ++c) {
        // The weights add up to 11 + 8 * 3 = 35, so of the 924 pixels the name column gets 290.4
        // and the others 79.2 each. x stays fractional and only the finished box is rounded, so
        // rounding errors don't add up from column to column.
        const qreal w = Table.width() * (c == 0 ? 11 : 3) / qreal(total);
        const QRect box = QRectF(x + 1, Table.y() + 1, w - 1, rowH - 1).toRect();
        sortButtons().at(c)->setGeometry(box);
        sortButtons().at(c)->setTextPx(px);
        m_marks.at(c)->setGeometry(box);
        // The size travels as a property on the label and is set before styleMarks() is called on
        // the marks.
        m_marks.at(c)->setProperty("px", px);
        x += w;
    }
    StatisticsPage::styleMarks(m_marks);
}

// Resets the state and the controls before the query, so nothing chosen on an earlier visit
// carries over. The handlers are wired last, once the table is filled.
void StatisticheGiocatoriScreen::fillStatistics(int)
{
    m_orderBy = QStringLiteral("nome");
    m_today = Clock::now();
    m_startFrom = m_today;
    stat_gioc_tipo_partita_switcher->gotoFrame(1);
    // The rows come ascending at entry: the toggle says so.
    ordering_selector->gotoFrame(ordinamento_324::frameOf(ordinamento_324::ASC));
    m_shownTipo = Symbols::PAR_CAMPIONATO;

    doc().stag = stagione();
    const int idStagione = stagione().getId();
    QList<StatGiocatore> rows;
    runQueries([&] {
        // A season without a first training keeps m_startFrom at today, which makes the range a
        // single day.
        if (const std::optional<QDateTime> first = DaoAllenamento::getDateFirstEvent(idStagione))
            m_startFrom = *first;
        // The query below reads its range from the text of these two fields, so they must be set
        // first.
        setDay(stat_gioc_from, m_startFrom);
        setDay(stat_gioc_to, m_today);
        rows = DaoStatistiche::getStatGiocatori(idStagione, dayOf(stat_gioc_from->text()), dayOf(stat_gioc_to->text()),
                                                Symbols::PAR_CAMPIONATO);
    });
    // Set once more outside the batch, so the fields show the range even if the batch ended before
    // reaching them.
    setDay(stat_gioc_from, m_startFrom);
    setDay(stat_gioc_to, m_today);
    // After a failed batch rows is still empty, which leads to look 1 with 22 blank rows.
    m_statGioc = rows;

    // Looks count from 1 and ROWS from 0: 30 players give look 3, hence ROWS[2], 34 rows.
    const int frame = frameFor(int(m_statGioc.size()));
    cond_giocatori_sw->setLook(frame, ROWS[frame - 1]);
    layoutHeads();
    ricolloca_stat_giocatori();

    wire(stat_gioc_tipo_partita_switcher, &StatControl::tapped,
         &StatisticheGiocatoriScreen::stat_gioc_filtra_tipo_partita);
    select_btn(ord_nome_btn);
    wire(ord_nome_btn, &StatisticheGiocatoriScreen::ord_nome);
    wire(ord_allena_btn, &StatisticheGiocatoriScreen::ord_allena);
    wire(ord_perc_btn, &StatisticheGiocatoriScreen::ord_percent);
    wire(ord_conv_btn, &StatisticheGiocatoriScreen::ord_conv);
    wire(ord_minuti_btn, &StatisticheGiocatoriScreen::ord_minuti);
    wire(ord_gol_btn, &StatisticheGiocatoriScreen::ord_gol);
    wire(ord_assist_btn, &StatisticheGiocatoriScreen::ord_assist);
    wire(ord_gialli_btn, &StatisticheGiocatoriScreen::ord_gialli);
    wire(ord_rossi_btn, &StatisticheGiocatoriScreen::ord_rossi);
    wire(ordering_selector, &StatControl::tapped, &StatisticheGiocatoriScreen::cambia_ordinamento_giocatori);
}

// Reads the range and match type from the controls and fills a local list. The members change only
// after success, so on false the old rows and m_shownTipo still belong together.
bool StatisticheGiocatoriScreen::requery()
{
    const int tipo = stat_gioc_tipo_partita_switcher->stat_gioc_tipo_partita();
    QList<StatGiocatore> rows;
    const bool ok = runQueries([&] {
        rows = DaoStatistiche::getStatGiocatori(stagione().getId(), dayOf(stat_gioc_from->text()),
                                                dayOf(stat_gioc_to->text()), tipo);
    });
    if (!ok)
        return false;
    m_statGioc = rows;
    m_shownTipo = tipo;
    ricolloca_stat_giocatori();
    return true;
}

void StatisticheGiocatoriScreen::sortRecords(QList<StatGiocatore> &rows, const QString &key, bool ascending)
{
    if (key == QLatin1String("nome")) {
        std::stable_sort(rows.begin(), rows.end(), [ascending](const StatGiocatore &a, const StatGiocatore &b) {
            // Equal names compare false in both directions, as a strict ordering requires, and the
            // stable sort then leaves them in the order they had.
            const int c = QString::compare(a.nome, b.nome, Qt::CaseInsensitive);
            return ascending ? c < 0 : c > 0;
        });
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [&key, ascending](const StatGiocatore &a, const StatGiocatore &b) {
        const int va = valueOf(a, key), vb = valueOf(b, key);
        if (va != vb)
            return ascending ? va < vb : va > vb;
        // Equal values are settled by a second number, the lower count first when ascending and
        // the higher count_inv first when descending. Two players with 90 minutes and counts 3 and
        // 5 thus come as 3, 5 in ascending order.
        return ascending ? a.count < b.count : a.count_inv > b.count_inv;
    });
}

void StatisticheGiocatoriScreen::ricolloca_stat_giocatori()
{
    // Sorts the member itself, so statGioc() returns the records in the order shown.
    sortRecords(m_statGioc, m_orderBy, ordering_selector->ordine() == ordinamento_324::ASC);
    const int rows = cond_giocatori_sw->rows();
    for (int i = 0; i < rows; ++i) {
        // Rows past the last player are cleared, otherwise they would keep the text of an earlier,
        // longer result.
        if (i >= m_statGioc.size()) {
            for (int c = 0; c < COLUMNS; ++c)
                cond_giocatori_sw->cell(i, c)->clear();
            continue;
        }
        const StatGiocatore &g = m_statGioc.at(i);
        // The texts follow the column order of the constructor, and the loop below relies on there
        // being exactly COLUMNS of them.
        const QStringList texts = {g.nome,
                                   QString::number(g.allenamenti),
                                   QString::number(g.allenamenti_perc) + QLatin1Char('%'),
                                   QString::number(g.convocazioni),
                                   QString::number(g.minuti),
                                   QString::number(g.gol),
                                   QString::number(g.assist),
                                   QString::number(g.gialli),
                                   QString::number(g.rossi)};
        for (int c = 0; c < COLUMNS; ++c)
            cond_giocatori_sw->cell(i, c)->setText(texts.at(c));
    }
}

void StatisticheGiocatoriScreen::select_btn(pulsante_statisti *button)
{
    selectBtn(button);
}

// No query is needed, since the records are already in memory. The key must be stored before the
// refill, which sorts by m_orderBy.
void StatisticheGiocatoriScreen::sortBy(pulsante_statisti *button, const QString &key)
{
    m_orderBy = key;
    select_btn(button);
    ricolloca_stat_giocatori();
}

void StatisticheGiocatoriScreen::ord_nome()
{
    sortBy(ord_nome_btn, keys().at(0));
}
void StatisticheGiocatoriScreen::ord_allena()
{
    sortBy(ord_allena_btn, keys().at(1));
}
void StatisticheGiocatoriScreen::ord_percent()
{
    sortBy(ord_perc_btn, keys().at(2));
}
void StatisticheGiocatoriScreen::ord_conv()
{
    sortBy(ord_conv_btn, keys().at(3));
}
void StatisticheGiocatoriScreen::ord_minuti()
{
    sortBy(ord_minuti_btn, keys().at(4));
}
void StatisticheGiocatoriScreen::ord_gol()
{
    sortBy(ord_gol_btn, keys().at(5));
}
void StatisticheGiocatoriScreen::ord_assist()
{
    sortBy(ord_assist_btn, keys().at(6));
}
void StatisticheGiocatoriScreen::ord_gialli()
{
    sortBy(ord_gialli_btn, keys().at(7));
}
void StatisticheGiocatoriScreen::ord_rossi()
{
    sortBy(ord_rossi_btn, keys().at(8));
}

void StatisticheGiocatoriScreen::cambia_ordinamento_giocatori()
{
    // The refill reads the direction from the toggle itself, so nothing has to be stored here.
    ricolloca_stat_giocatori();
}

void StatisticheGiocatoriScreen::stat_gioc_filtra_tipo_partita()
{
    // The switch already shows the new type when this runs. On failure it returns to the type of
    // the rows still on screen.
    if (!requery())
        stat_gioc_tipo_partita_switcher->gotoFrame(stat_gioc_tipo_partita_switcher->frameOf(m_shownTipo));
}

void StatisticheGiocatoriScreen::templatePagina(int look)
{
    // This look chooses the colours and is unrelated to the row block given to setLook(); the sort
    // key and the rows stay as they are.
    const ReportLook &l = ReportLook::of(look);
    cond_giocatori_sw->setTemplate(look);
    for (pulsante_statisti *b : sortButtons())
        b->setColours(l.head, l.headText);
    StatisticsPage::styleMarks(m_marks);
    stat_gioc_tipo_partita_switcher->setInk(l.muted);
    ordering_selector->setInk(l.muted);
}
