/*
 * Shows the matches of a season page by page, with the totals of the chosen range and match type
 * beside them. Unlike a sort in memory, each change of key or direction asks the database for the
 * rows again through queryRows(), while requery() fetches rows and totals together when the filter
 * changes. Results go into local lists first and replace m_rows only on success, so a failed query
 * leaves the table as it was. ricolloca_stat_partite() then draws the current page and
 * ricolloca_stat_partite_glob() the totals. The controls hold the filter and direction, m_orderBy
 * the key, and m_shownTipo the match type to return to after a failure.
 */
#include "StatistichePartitaScreen.h"

#include "DocumentClass.h"
#include "Symbols.h"
#include "dao/DaoPartita.h"
#include "drawing/ReportArt.h"
#include "utils/Clock.h"
#include "widgets/DateField.h"
#include "widgets/EsitoIcon.h"
#include "widgets/ReportLook.h"
#include "widgets/ReportTable.h"
#include "widgets/ordinamento_324.h"
#include "widgets/pulsante_statisti.h"
#include "widgets/stati_switch_325.h"

#include <QLabel>

using StatPartita = DaoStatistiche::StatPartita;

namespace {
constexpr QRect Table(ReportPage::CONTENT.x(), ReportPage::CONTENT.y() + 4, 924, ReportPage::CONTENT.height() - 4);
constexpr int SideX = 988;
constexpr int SideW = ReportPage::CONTENT.right() + 1 - SideX;
constexpr int Rows = StatisticsPage::PAGE_ROWS;
// The last of the eleven columns, counted from 0. It holds an icon instead of text.
constexpr int EsitoColumn = 10;

const QStringList &titles()
{
    static const QStringList t = {"N°",    "Data",   "Ora",    "Tipo",  "Casa", "Ospite",
                                  "Fatti", "Subiti", "Gialli", "Rossi", "Esito"};
    return t;
}
const QList<int> &stretches()
{
    // Relative column widths, one for each title, adding up to 82. The table and placeHeads() both
    // use this list, which keeps the buttons over their columns.
    static const QList<int> s = {4, 9, 5, 9, 15, 15, 5, 5, 5, 5, 5};
    return s;
}
} // namespace

const QStringList &StatistichePartitaScreen::FIELDS()
{
    // Same order and length as titles(), because the cell names are looked up by column number.
    static const QStringList f = {"stati_parti_num",    "stati_parti_data",   "stati_parti_ora",   "stati_parti_tipo",
                                  "stati_parti_casa",   "stati_parti_ospite", "stati_parti_fatti", "stati_parti_subiti",
                                  "stati_parti_gialli", "stati_parti_rossi",  "stati_parti_esito"};
    return f;
}

// Creates the table, its icons and the side column without data. placeHeads() comes last because
// it needs the four sort buttons.
StatistichePartitaScreen::StatistichePartitaScreen(DocumentClass &window)
    : StatisticsPage(window, {QStringLiteral("snap_stati_parti_btn"), QStringLiteral("back_stati_parti_btn"),
                              QStringLiteral("change"), QStringLiteral("layout_statistiche2")})
{
    QWidget *piece = layoutPiece();
    QList<ReportTable::Column> columns;
    // Columns 4 and 5 hold the team names and are aligned left; the rest are centred.
    for (int i = 0; i < titles().size(); ++i)
        columns.append({titles().at(i), stretches().at(i), i == 4 || i == 5 ? Qt::AlignLeft : Qt::AlignHCenter});
    stati_parti = new ReportTable(
        QStringLiteral("stati_parti"), columns, Rows,
        [](int row, int column) { return QStringLiteral("stati_parti%1.%2").arg(row + 1).arg(FIELDS().at(column)); },
        piece);
    stati_parti->setGeometry(Table);
    stati_parti->setRows(Rows);
    stati_parti->setMaxTextPx(16);
    for (int k = 0; k < Rows; ++k) {
        // Each icon is a child of its cell, so it moves with it. It starts hidden and appears only
        // when its row receives a match.
        auto *icon = new EsitoIcon(QStringLiteral("esito_sw"), stati_parti->cell(k, EsitoColumn));
        icon->hide();
        esito_sw.append(icon);
    }

    // Only four columns can be sorted. Their titles come from titles() by column number, and
    // placeHeads() must use the same numbers.
    ord_data_btn = addSortHead(QStringLiteral("ord_data_btn"), titles().at(1));
    ord_tipo_btn = addSortHead(QStringLiteral("ord_tipo_btn"), titles().at(3));
    ord_gol_fatti_btn = addSortHead(QStringLiteral("ord_gol_fatti_btn"), titles().at(6));
    ord_gol_subiti_btn = addSortHead(QStringLiteral("ord_gol_subiti_btn"), titles().at(7));

    stat_par_from =
        addDateField(QStringLiteral("stat_par_from"), QStringLiteral("Dal"), QRect(SideX, Table.y(), SideW, 80));
    stat_par_to =
        addDateField(QStringLiteral("stat_par_to"), QStringLiteral("Al"), QRect(SideX, Table.y() + 90, SideW, 80));
    stat_par_tipo_partita_switcher = new stati_switch_325(QStringLiteral("stat_par_tipo_partita_switcher"), piece);
    stat_par_tipo_partita_switcher->setGeometry(SideX, Table.y() + 178, SideW, 86);
    ordering_selector_par = new ordinamento_324(QStringLiteral("ordering_selector_par"), piece);
    ordering_selector_par->setGeometry(SideX, Table.y() + 268, SideW, 86);
    addPager(QRect(SideX, Table.y() + 362, SideW, 44));

    // The pager ends at 362 + 44 = 406 below the table's top, so the totals start 8 pixels under
    // it.
    const int top = Table.y() + 414;
    const QList<std::pair<QString, QString>> figures = {{"gol_fatti_tf", "Gol fatti"}, {"gol_subiti_tf", "Gol subiti"},
                                                        {"vittorie_tf", "Vittorie"},   {"pareggi_tf", "Pareggi"},
                                                        {"sconfitte_tf", "Sconfitte"}, {"gialli_tf", "Gialli"},
                                                        {"rossi_tf", "Rossi"}};
    QList<QLabel *> made;
    // Lines are 28 high at steps of 29, which leaves one pixel between them; the seventh starts at
    // top + 174.
    for (int i = 0; i < figures.size(); ++i)
        made.append(addFigure(figures.at(i).first, figures.at(i).second, QRect(SideX, top + 29 * i, SideW, 28)));
    // Taken by position, so reordering the list above would put totals under the wrong captions.
    gol_fatti_tf = made.at(0);
    gol_subiti_tf = made.at(1);
    vittorie_tf = made.at(2);
    pareggi_tf = made.at(3);
    sconfitte_tf = made.at(4);
    gialli_tf = made.at(5);
    rossi_tf = made.at(6);
    placeHeads();
}

// Puts each sort button over the head cell of its column. The row count here is fixed, so the
// constructor's single call is enough.
void StatistichePartitaScreen::placeHeads()
{
    int total = 0;
    for (int s : stretches())
        total += s;
    const qreal rowH = ReportArt::tableRowHeight(QRectF(0, 0, Table.width(), Table.height()), Rows);
    const int px = qBound(13, int(rowH * 0.56), 18);
    const QList<std::pair<int, pulsante_statisti *>> heads = {
        {1, ord_data_btn}, {3, ord_tipo_btn}, {6, ord_gol_fatti_btn}, {7, ord_gol_subiti_btn}};
    // The left edge is the sum of the widths before the column. For column 1 that is 924 * 4 / 82,
    // about 45 pixels from the table's left, with a width of 924 * 9 / 82, about 101.
    for (const auto &[column, button] : heads) {
        qreal x = Table.x();
        for (int c = 0; c < column; ++c)
            x += Table.width() * stretches().at(c) / qreal(total);
        const qreal w = Table.width() * stretches().at(column) / qreal(total);
        placeSortHead(button, QRectF(x + 1, Table.y() + 1, w - 1, rowH - 1).toRect(), px);
    }
}

// Starts each visit with the newest matches first: key "data", direction descending. The toggle,
// the key and the arguments of the first query must agree, or the controls would misstate the
// order shown.
void StatistichePartitaScreen::fillStatistics(int)
{
    m_orderBy = QStringLiteral("data");
    m_today = Clock::now();
    m_startFrom = m_today;
    // Emptied before the query so that a failure shows a blank table and zero totals rather than
    // the figures of an earlier visit.
    m_rows.clear();
    m_glob.clear();
    m_shownTipo = Symbols::PAR_CAMPIONATO;
    stat_par_tipo_partita_switcher->gotoFrame(stat_par_tipo_partita_switcher->frameOf(m_shownTipo));
    ordering_selector_par->gotoFrame(ordinamento_324::frameOf(ordinamento_324::DESC));

    doc().stag = stagione();
    const int idStagione = stagione().getId();
    const QString club = stagione().getSocieta();
    runQueries([&] {
        // Without a first match the range starts and ends today.
        if (const std::optional<QDateTime> first = DaoPartita::getDateFirstEvent(idStagione))
            m_startFrom = *first;
        // The totals query below reads its days from these fields, so they have to be filled
        // before it.
        setDay(stat_par_from, m_startFrom);
        setDay(stat_par_to, m_today);
        m_rows = DaoStatistiche::getStatPartite(idStagione, m_startFrom, m_today, club, m_shownTipo, m_orderBy,
                                                ordinamento_324::DESC);
        m_glob = DaoStatistiche::getStatPartiteGlob(idStagione, dayOf(stat_par_from->text()),
                                                    dayOf(stat_par_to->text()), club, m_shownTipo);
    });
    // Repeated after the batch so that the fields are filled even when it stopped early.
    setDay(stat_par_from, m_startFrom);
    setDay(stat_par_to, m_today);
    // Has to precede the drawing, which shows whichever page is current.
    restart_page_counter();
    ricolloca_stat_partite();
    // The map is passed even when empty, which counts as a given value and so prevents a second
    // query for the totals.
    ricolloca_stat_partite_glob(m_glob);

    wire(stat_par_tipo_partita_switcher, &StatControl::tapped, &StatistichePartitaScreen::stat_par_filtra_tipo_partita);
    select_btn_part(ord_data_btn);
    wire(ord_data_btn, &StatistichePartitaScreen::ord_data_partita);
    wire(ord_tipo_btn, &StatistichePartitaScreen::ord_tipo_partita);
    wire(ord_gol_fatti_btn, &StatistichePartitaScreen::ord_gol_fatti);
    wire(ord_gol_subiti_btn, &StatistichePartitaScreen::ord_gol_subiti);
    wire(ordering_selector_par, &StatControl::tapped, &StatistichePartitaScreen::cambia_ordinamento_partite);
}

// Takes the key as an argument instead of reading m_orderBy, so a new key can be tried before it
// is adopted. All other conditions come from the controls as they stand now.
bool StatistichePartitaScreen::queryRows(const QString &key, QList<StatPartita> &rows)
{
    return runQueries([&] {
        rows = DaoStatistiche::getStatPartite(
            stagione().getId(), dayOf(stat_par_from->text()), dayOf(stat_par_to->text()), stagione().getSocieta(),
            stat_par_tipo_partita_switcher->stat_gioc_tipo_partita(), key, ordering_selector_par->ordine());
    });
}

bool StatistichePartitaScreen::requery()
{
    const int tipo = stat_par_tipo_partita_switcher->stat_gioc_tipo_partita();
    QList<StatPartita> rows;
    QMap<QString, QString> glob;
    // Both queries share one batch and one range, so the rows and totals shown always describe the
    // same selection.
    const bool ok = runQueries([&] {
        const QDateTime from = dayOf(stat_par_from->text()), to = dayOf(stat_par_to->text());
        rows = DaoStatistiche::getStatPartite(stagione().getId(), from, to, stagione().getSocieta(), tipo, m_orderBy,
                                              ordering_selector_par->ordine());
        glob = DaoStatistiche::getStatPartiteGlob(stagione().getId(), from, to, stagione().getSocieta(), tipo);
    });
    if (!ok)
        return false;
    m_rows = rows;
    m_shownTipo = tipo;
    // Another range or type can yield fewer matches, so the view goes back to the start instead of
    // staying on a page that may no longer exist.
    restart_page_counter();
    ricolloca_stat_partite();
    ricolloca_stat_partite_glob(glob);
    return true;
}

void StatistichePartitaScreen::stat_par_filtra_tipo_partita()
{
    // Puts the switch back on the type of the rows still displayed.
    if (!requery())
        stat_par_tipo_partita_switcher->gotoFrame(stat_par_tipo_partita_switcher->frameOf(m_shownTipo));
}

void StatistichePartitaScreen::sortBy(pulsante_statisti *button, const QString &key)
{
    QList<StatPartita> rows;
    // Leaving here keeps the old key, the marked button and the rows in step with each other. The
    // totals are not fetched, since order doesn't affect them, and the page number stays.
    if (!queryRows(key, rows))
        return;
    m_orderBy = key;
    select_btn_part(button);
    m_rows = rows;
    ricolloca_stat_partite();
}

void StatistichePartitaScreen::ord_data_partita()
{
    sortBy(ord_data_btn, QStringLiteral("data"));
}
void StatistichePartitaScreen::ord_tipo_partita()
{
    sortBy(ord_tipo_btn, QStringLiteral("tipo"));
}
void StatistichePartitaScreen::ord_gol_fatti()
{
    sortBy(ord_gol_fatti_btn, QStringLiteral("gol_fatti"));
}
void StatistichePartitaScreen::ord_gol_subiti()
{
    sortBy(ord_gol_subiti_btn, QStringLiteral("gol_subiti"));
}

// Repeats the query with the current key; queryRows() takes the direction from the toggle, which
// has already changed.
void StatistichePartitaScreen::cambia_ordinamento_partite()
{
    QList<StatPartita> rows;
    if (!queryRows(m_orderBy, rows)) {
        // The toggle shows the direction of the rows shown.
        ordering_selector_par->gotoFrame(ordering_selector_par->frame() == 1 ? 2 : 1);
        return;
    }
    m_rows = rows;
    ricolloca_stat_partite();
}

void StatistichePartitaScreen::ricolloca_stat_partite()
{
    const QList<StatPartita> shown = pageOf(m_rows, page());
    for (int k = 0; k < Rows; ++k) {
        EsitoIcon *icon = esito_sw.at(k);
        // A short page leaves rows to blank: with 30 matches at 25 a page, the second page fills
        // five rows and clears twenty. The icon needs hiding separately because it isn't part of
        // the cell's text.
        if (k >= shown.size()) {
            writeRow(stati_parti, k, {});
            icon->hide();
            continue;
        }
        const StatPartita &m = shown.at(k);
        // Ten texts for eleven columns: the result column is left to the icon.
        writeRow(stati_parti, k,
                 {QString::number(m.num), m.data, m.orario, m.tipo, m.sq_casa, m.sq_osp, QString::number(m.gol_fatti),
                  QString::number(m.gol_subiti), QString::number(m.gialli), QString::number(m.rossi)});
        // rect() is in the cell's own coordinates, which is what a child widget needs, and it is
        // read at each fill so that the icon follows the cell's current size.
        icon->setGeometry(stati_parti->cell(k, EsitoColumn)->rect());
        icon->gotoFrame(m.esito_frame);
        icon->show();
    }
}

// Writes the totals given, or fetches them for the current controls when there are none. It
// returns false only if that fetch fails, and then m_glob and the labels are untouched.
bool StatistichePartitaScreen::ricolloca_stat_partite_glob(const std::optional<QMap<QString, QString>> &glob)
{
    QMap<QString, QString> totals;
    if (glob) {
        totals = *glob;
    } else if (!runQueries([&] {
                   totals = DaoStatistiche::getStatPartiteGlob(
                       stagione().getId(), dayOf(stat_par_from->text()), dayOf(stat_par_to->text()),
                       stagione().getSocieta(), stat_par_tipo_partita_switcher->stat_gioc_tipo_partita());
               })) {
        return false;
    }
    m_glob = totals;
    // A total absent from the map reads as "0", so an empty result still fills every label.
    auto value = [this](const QString &key) { return m_glob.value(key, QStringLiteral("0")); };
    // These keys name entries in the totals map and differ from the sort keys: "golfatti" here,
    // "gol_fatti" in ord_gol_fatti().
    gol_fatti_tf->setText(value(QStringLiteral("golfatti")));
    gol_subiti_tf->setText(value(QStringLiteral("golsubiti")));
    vittorie_tf->setText(value(QStringLiteral("vittorie")));
    pareggi_tf->setText(value(QStringLiteral("pareggi")));
    sconfitte_tf->setText(value(QStringLiteral("sconfitte")));
    gialli_tf->setText(value(QStringLiteral("gialli")));
    rossi_tf->setText(value(QStringLiteral("rossi")));
    return true;
}

// Changes colours only; the rows, the page and the order are untouched.
void StatistichePartitaScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    stati_parti->setTemplate(look);
    stat_par_tipo_partita_switcher->setInk(l.muted);
    ordering_selector_par->setInk(l.muted);
}
