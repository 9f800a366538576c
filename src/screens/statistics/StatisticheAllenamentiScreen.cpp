/*
 * Lists a season's trainings page by page with the length of their phases, beside the means for
 * the same dates. fillStatistics() resets the order to date, descending, makes the table for the
 * season's level, and loads rows and means from the first recorded event up to now. From then on
 * the sort buttons and the direction toggle reload only the rows, while requery() reloads rows and
 * means for the dates in the two fields. These later reloads fill local copies first, so a failed
 * query leaves the rows, means and sort key on show unchanged.
 */
#include "StatisticheAllenamentiScreen.h"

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

#include <QLabel>

using StatAllenamento = DaoStatistiche::StatAllenamento;

namespace {
// The table on the left, the range, the toggle, the pager and the means in a column on the right.
constexpr QRect Table(ReportPage::CONTENT.x(), ReportPage::CONTENT.y() + 4, 924, ReportPage::CONTENT.height() - 4);
constexpr int SideX = 988;
// QRect::right() is the last pixel inside the rectangle, hence the 1 added to reach the true edge.
constexpr int SideW = ReportPage::CONTENT.right() + 1 - SideX;
constexpr int Rows = StatisticsPage::PAGE_ROWS;

// Titles, stretches(), FIELDS() and the texts built in ricolloca_stat_allen() share one column
// order. A column added or moved in one must change in all four, and so must the column numbers
// used for the sort heads.
const QStringList &titles()
{
    static const QStringList t = {"N°", "Data", "Ora", "Luogo", "Collaboratore", "Pres.", "Durata", "Borg"};
    return t;
}
// Shares of the width: the fields, then each phase.
const QList<int> &stretches()
{
    static const QList<int> s = {4, 9, 5, 12, 12, 5, 6, 5};
    return s;
}
// The table with more phases gives each of them a smaller share, leaving more width for the
// fields.
int phaseStretch(int phases)
{
    return phases == StatisticheAllenamentiScreen::PHASES ? 4 : 5;
}

// The fields come first, then one column for each phase. Columns 3 and 4, the place and the
// collaborator, hold free text and are aligned left.
QList<ReportTable::Column> columns(int phases)
{
    QList<ReportTable::Column> c;
    for (int i = 0; i < titles().size(); ++i)
        c.append({titles().at(i), stretches().at(i), i == 3 || i == 4 ? Qt::AlignLeft : Qt::AlignHCenter});
    for (int f = 1; f <= phases; ++f)
        c.append({QStringLiteral("F%1").arg(f), phaseStretch(phases), Qt::AlignHCenter});
    return c;
}

// Columns past the fields are phases counted from 1: with 8 fields, column 8 gives stati_alle_1.
QString fieldOf(int column)
{
    const QStringList &f = StatisticheAllenamentiScreen::FIELDS();
    return column < f.size() ? f.at(column) : QStringLiteral("stati_alle_%1").arg(column - f.size() + 1);
}
} // namespace

const QStringList &StatisticheAllenamentiScreen::FIELDS()
{
    static const QStringList f = {"stati_alle_num",    "stati_alle_data", "stati_alle_ora",    "stati_alle_luogo",
                                  "stati_alle_collab", "stati_alle_pres", "stati_alle_durata", "stati_alle_borg"};
    return f;
}

StatisticheAllenamentiScreen::StatisticheAllenamentiScreen(DocumentClass &window)
    : StatisticsPage(window, {QStringLiteral("snap_stati_alle_btn"), QStringLiteral("back_stati_alle_btn"),
                              QStringLiteral("change"), QStringLiteral("layout_statistiche3")})
{
    QWidget *piece = layoutPiece();
    // The sort buttons have no place yet: the column widths depend on the season's level, so
    // placeHeads() sets them at each fill.
    ord_data_allen_btn = addSortHead(QStringLiteral("ord_data_allen_btn"), titles().at(1));
    ord_luogo_allen_btn = addSortHead(QStringLiteral("ord_luogo_allen_btn"), titles().at(3));
    ord_presenti_allen_btn = addSortHead(QStringLiteral("ord_presenti_allen_btn"), titles().at(5));

    stat_allen_from =
        addDateField(QStringLiteral("stat_allen_from"), QStringLiteral("Dal"), QRect(SideX, Table.y(), SideW, 80));
    stat_allen_to =
        addDateField(QStringLiteral("stat_allen_to"), QStringLiteral("Al"), QRect(SideX, Table.y() + 90, SideW, 80));
    ordering_selector_allen = new ordinamento_324(QStringLiteral("ordering_selector_allen"), piece);
    ordering_selector_allen->setGeometry(SideX, Table.y() + 180, SideW, 86);
    addPager(QRect(SideX, Table.y() + 278, SideW, 44));

    const int top = Table.y() + 336;
    presenze_medie_tf =
        addFigure(QStringLiteral("presenze_medie_tf"), QStringLiteral("Presenze medie"), QRect(SideX, top, SideW, 28));
    durata_media_tf =
        addFigure(QStringLiteral("durata_media_tf"), QStringLiteral("Durata media"), QRect(SideX, top + 28, SideW, 28));
    // The phases continue the column of figures in steps of 28 pixels: phase 1 lands at top + 56,
    // under the mean duration at top + 28. All are made here, and fillStatistics() hides those a
    // beginners' season lacks.
    for (int f = 1; f <= PHASES; ++f)
        faseperc_tf.append(addFigure(QStringLiteral("fase%1perc_tf").arg(f), QStringLiteral("Fase %1 (%)").arg(f),
                                     QRect(SideX, top + 28 + 28 * f, SideW, 28)));
}

// Only the table of the season's level is made: a visit shows one of them.
ReportTable *StatisticheAllenamentiScreen::makeTable(bool beginners)
{
    const QString row = beginners ? QStringLiteral("stati_princ_alle") : QStringLiteral("stati_alle");
    auto *t = new ReportTable(
        row, columns(beginners ? PHASES_PRINC : PHASES), Rows,
        [row](int r, int column) { return QStringLiteral("%1%2.%3").arg(row).arg(r + 1).arg(fieldOf(column)); },
        layoutPiece());
    t->setGeometry(Table);
    t->setRows(Rows);
    t->setMaxTextPx(16);
    // templatePagina() passes over tables that do not exist yet, so a new one takes the current
    // look here.
    t->setTemplate(look());
    t->show();
    return t;
}

bool StatisticheAllenamentiScreen::princ() const
{
    return stagione().getLivello() == Symbols::LIVELLO_PRINC;
}

// Null until fillStatistics() has made the table for this level; callers check for it.
ReportTable *StatisticheAllenamentiScreen::table() const
{
    return princ() ? stati_princ_alle : stati_alle;
}

// The sort buttons over the heads of date, place and players present of the table shown.
void StatisticheAllenamentiScreen::placeHeads()
{
    // The total must count the same shares as columns(), or the buttons drift off the heads. With
    // five phases it is 58 + 5 * 5 = 83, so the date head starts 924 * 4 / 83, about 44.5 pixels,
    // into the table and is about 100 wide.
    const int phases = princ() ? PHASES_PRINC : PHASES;
    int total = phases * phaseStretch(phases);
    for (int s : stretches())
        total += s;
    const qreal rowH = ReportArt::tableRowHeight(QRectF(0, 0, Table.width(), Table.height()), Rows);
    // The text takes 56% of the row's height, kept between 13 and 18 pixels: a row of 30 gives 16.
    const int px = qBound(13, int(rowH * 0.56), 18);
    const QList<std::pair<int, pulsante_statisti *>> heads = {
        {1, ord_data_allen_btn}, {3, ord_luogo_allen_btn}, {5, ord_presenti_allen_btn}};
    for (const auto &[column, button] : heads) {
        qreal x = Table.x();
        for (int c = 0; c < column; ++c)
            x += Table.width() * stretches().at(c) / qreal(total);
        const qreal w = Table.width() * stretches().at(column) / qreal(total);
        placeSortHead(button, QRectF(x + 1, Table.y() + 1, w - 1, rowH - 1).toRect(), px);
    }
}

void StatisticheAllenamentiScreen::fillStatistics(int position)
{
    Q_UNUSED(position);
    m_orderBy = QStringLiteral("data");
    m_today = Clock::now();
    // Without a first event the range stays from now to now.
    m_startFrom = m_today;
    m_rows.clear();
    m_glob.clear();
    // The toggle has to agree with the DESC passed to the first query below.
    ordering_selector_allen->gotoFrame(ordinamento_324::frameOf(ordinamento_324::DESC));
    // Each table is made once and kept, so a later fill at the same level uses it again.
    if (princ() && !stati_princ_alle)
        stati_princ_alle = makeTable(true);
    else if (!princ() && !stati_alle)
        stati_alle = makeTable(false);
    // The index counts from 0, so the loop starts at the first phase beginners do not have. Each
    // caption is a label of its own, found by its name, and is hidden or shown with its figure.
    for (int f = PHASES_PRINC; f < PHASES; ++f) {
        faseperc_tf.at(f)->setVisible(!princ());
        if (QWidget *caption = layoutPiece()->findChild<QLabel *>(faseperc_tf.at(f)->objectName() + "_caption"))
            caption->setVisible(!princ());
    }
    placeHeads();

    doc().stag = stagione();
    const int idStagione = stagione().getId();
    // The result is not checked: rows and means were cleared above, so whatever fails to load
    // shows as blank rows or zeros.
    runQueries([&] {
        if (const std::optional<QDateTime> first = DaoAllenamento::getDateFirstEvent(idStagione))
            m_startFrom = *first;
        m_rows = DaoStatistiche::getStatAllenamenti(idStagione, m_startFrom, m_today, m_orderBy, ordinamento_324::DESC);
        m_glob = DaoStatistiche::getStatAllenamentiGlob(idStagione, m_startFrom, m_today);
    });
    // Later queries read the range from the text of these two fields, not from m_startFrom and
    // m_today.
    setDay(stat_allen_from, m_startFrom);
    setDay(stat_allen_to, m_today);
    // The pager restarts before the rows are written, because ricolloca_stat_allen() asks it for
    // the current page.
    restartPages(int(m_rows.size()));

    select_btn_allen(ord_data_allen_btn);
    wire(ord_data_allen_btn, &StatisticheAllenamentiScreen::ord_data_allen);
    wire(ord_luogo_allen_btn, &StatisticheAllenamentiScreen::ord_luogo_allen);
    wire(ord_presenti_allen_btn, &StatisticheAllenamentiScreen::ord_presenti_allen);
    wire(ordering_selector_allen, &StatControl::tapped, &StatisticheAllenamentiScreen::cambia_ordinamento_allenam);

    ricolloca_stat_allen();
    ricolloca_stat_allen_glob();
    // Beginners' seasons show their five-phase table on position 2; the wiring above stays.
    if (princ())
        doc().showPosition(2);
}

// Takes the sort key as a parameter instead of reading m_orderBy, so a caller can try a new key
// and adopt it only when the query succeeds.
bool StatisticheAllenamentiScreen::queryRows(const QString &key, QList<StatAllenamento> &rows)
{
    return runQueries([&] {
        rows = DaoStatistiche::getStatAllenamenti(stagione().getId(), dayOf(stat_allen_from->text()),
                                                  dayOf(stat_allen_to->text()), key, ordering_selector_allen->ordine());
    });
}

bool StatisticheAllenamentiScreen::requery()
{
    QList<StatAllenamento> rows;
    QMap<QString, QString> glob;
    const bool ok = runQueries([&] {
        const QDateTime from = dayOf(stat_allen_from->text()), to = dayOf(stat_allen_to->text());
        rows = DaoStatistiche::getStatAllenamenti(stagione().getId(), from, to, m_orderBy,
                                                  ordering_selector_allen->ordine());
        glob = DaoStatistiche::getStatAllenamentiGlob(stagione().getId(), from, to);
    });
    if (!ok)
        return false;
    // Both results are taken over together, so the table and the means describe the same range.
    m_rows = rows;
    m_glob = glob;
    restartPages(int(m_rows.size()));
    ricolloca_stat_allen();
    ricolloca_stat_allen_glob();
    return true;
}

// The key and the selected button change only after a successful query. The pager is not
// restarted, so the same page number is shown in the new order.
void StatisticheAllenamentiScreen::sortBy(pulsante_statisti *button, const QString &key)
{
    QList<StatAllenamento> rows;
    if (!queryRows(key, rows))
        return;
    m_orderBy = key;
    select_btn_allen(button);
    m_rows = rows;
    ricolloca_stat_allen();
}

void StatisticheAllenamentiScreen::ord_data_allen()
{
    sortBy(ord_data_allen_btn, QStringLiteral("data"));
}
void StatisticheAllenamentiScreen::ord_luogo_allen()
{
    sortBy(ord_luogo_allen_btn, QStringLiteral("luogo"));
}
void StatisticheAllenamentiScreen::ord_presenti_allen()
{
    sortBy(ord_presenti_allen_btn, QStringLiteral("presenze"));
}

// By now the toggle has already moved, so ordine() gives the new direction while the sort key
// stays as it was.
void StatisticheAllenamentiScreen::cambia_ordinamento_allenam()
{
    QList<StatAllenamento> rows;
    if (!queryRows(m_orderBy, rows)) {
        // The toggle shows the direction of the rows shown.
        ordering_selector_allen->gotoFrame(ordering_selector_allen->frame() == 1 ? 2 : 1);
        return;
    }
    m_rows = rows;
    ricolloca_stat_allen();
}

void StatisticheAllenamentiScreen::ricolloca_stat_allen()
{
    ReportTable *t = table();
    if (!t)
        return;
    const int phases = princ() ? PHASES_PRINC : PHASES;
    const QList<StatAllenamento> shown = pageOf(m_rows, page());
    // Every line of the table is written, the empty ones too; on a short last page the lines left
    // over would otherwise keep the previous page's texts.
    for (int k = 0; k < Rows; ++k) {
        if (k >= shown.size()) {
            writeRow(t, k, {});
            continue;
        }
        const StatAllenamento &a = shown.at(k);
        QStringList texts = {
            QString::number(a.num),        a.data,      a.orario, a.luogo, a.collab, QString::number(a.presenze),
            QString::number(a.durata_tot), a.media_borg};
        // A phase without a stored duration is written as 0.
        for (int f = 0; f < phases; ++f)
            texts.append(QString::number(a.durate.value(f)));
        writeRow(t, k, texts);
    }
}

void StatisticheAllenamentiScreen::ricolloca_stat_allen_glob()
{
    // A mean missing from the result shows as 0, which also covers a failed first load.
    auto value = [this](const QString &key) { return m_glob.value(key, QStringLiteral("0")); };
    presenze_medie_tf->setText(value(QStringLiteral("presenze")));
    durata_media_tf->setText(value(QStringLiteral("durata")));
    const int phases = princ() ? PHASES_PRINC : PHASES;
    // The loop runs over all the phases, so those beyond the season's level are emptied and keep
    // no figure from an earlier fill.
    for (int f = 0; f < PHASES; ++f)
        faseperc_tf.at(f)->setText(f < phases ? value(QStringLiteral("fase%1perc").arg(f + 1)) : QString());
}

void StatisticheAllenamentiScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    // Either table may not have been made yet; it picks up the look in makeTable().
    for (ReportTable *t : {stati_alle, stati_princ_alle}) {
        if (t)
            t->setTemplate(look);
    }
    ordering_selector_allen->setInk(l.muted);
}
