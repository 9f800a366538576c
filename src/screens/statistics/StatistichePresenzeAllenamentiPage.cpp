/*
 * Draws one player's trainings as twelve month blocks and counts his presences, absences and
 * percentage. Filling the page first blanks the calendar, then asks the shared
 * StatistichePresenzeScreen for a player; with one present, his rows are queried, the blocks are
 * redrawn from the month of the first row, and each training is marked in its day's cell. The
 * order of the rows matters: the first sets the starting month, and neighbours with the same date
 * share a day. The player belongs to that other screen, so the code that uses him first checks
 * that the screen and the player exist.
 */
#include "StatistichePresenzeAllenamentiPage.h"

#include "DocumentClass.h"
#include "StatistichePresenzeScreen.h"
#include "mesiallenamenti.h"
#include "utils/Clock.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The blocks right of the player's column, one a row; the totals under the player's fields.
constexpr int BlocksX = 256;
constexpr int BlocksTop = ReportPage::CONTENT.y() + 8;
constexpr int BlockHeight = 46;
constexpr int BlockGap = 5;
constexpr int SideX = ReportPage::CONTENT.x();
constexpr int SideW = 200;
constexpr int TotalsTop = 470;
} // namespace

StatistichePresenzeAllenamentiPage::StatistichePresenzeAllenamentiPage(DocumentClass &window)
    : StatisticsPage(window, {QStringLiteral("snap_stat_1gioc_alle_btn"), QStringLiteral("back_stat_1gioc_btn"),
                              QStringLiteral("change"), QStringLiteral("layout_statistiche4")})
{
    QWidget *piece = layoutPiece();
    // Counting from 1 gives the names mese1 to mese12, while the list index of a block is k - 1.
    // Blocks lie 51 pixels apart, so the twelfth starts 561 below BlocksTop.
    for (int k = 1; k <= BLOCKS; ++k) {
        auto *block = new mesiallenamenti(QStringLiteral("mese%1").arg(k), piece);
        // QRect::right() is the last column inside the rectangle, so 1 is added to make the block
        // reach the full content width.
        block->setGeometry(BlocksX, BlocksTop + (k - 1) * (BlockHeight + BlockGap), CONTENT.right() + 1 - BlocksX,
                           BlockHeight);
        mese.append(block);
    }
    tot_presenze_allena_tf = addFigure(QStringLiteral("tot_presenze_allena_tf"), QStringLiteral("Presenze"),
                                       QRect(SideX, TotalsTop, SideW, 40));
    tot_assenze_allena_tf = addFigure(QStringLiteral("tot_assenze_allena_tf"), QStringLiteral("Assenze"),
                                      QRect(SideX, TotalsTop + 48, SideW, 40));
    tot_presenze_percent_tf = addFigure(QStringLiteral("tot_presenze_percent_tf"), QStringLiteral("Presenza"),
                                        QRect(SideX, TotalsTop + 96, SideW, 40));
}

StatistichePresenzeScreen *StatistichePresenzeAllenamentiPage::run() const
{
    return doc().screen<StatistichePresenzeScreen>();
}

bool StatistichePresenzeAllenamentiPage::isBisestile(int year)
{
    // The century rule comes first: 2000 is a leap year by 400, 1900 fails both tests, and 2024
    // passes the second.
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int StatistichePresenzeAllenamentiPage::giorniDelMese(int year, int month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isBisestile(year) ? 29 : 28;
    default:
        return 31;
    }
}

QString StatistichePresenzeAllenamentiPage::percentuale(int presenze, int allenamenti)
{
    // Multiplying before the integer division keeps the percentage: 7 of 9 gives 700 / 9 = 77,
    // whereas 7 / 9 would already be 0. Without trainings the result is "0 %" and nothing is
    // divided.
    return QString::number(allenamenti > 0 ? presenze * 100 / allenamenti : 0) + QStringLiteral(" %");
}

QString StatistichePresenzeAllenamentiPage::snapshotBase() const
{
    const StatistichePresenzeScreen *r = run();
    return r && r->selected_gioc() ? r->selected_gioc()->getFilenameStatPresenze(QStringLiteral("_allenamenti"))
                                   : QString();
}

bool StatistichePresenzeAllenamentiPage::snapshotAllowed() const
{
    const StatistichePresenzeScreen *r = run();
    return r && r->selected_gioc();
}

void StatistichePresenzeAllenamentiPage::fillStatistics(int position)
{
    Q_UNUSED(position);
    doc().stag = stagione();
    StatistichePresenzeScreen *r = run();
    if (!r)
        return;
    // Blank blocks from this month and no totals until a player is shown.
    ridisegna_calendario(Clock::today());
    for (QLabel *t : {tot_presenze_allena_tf, tot_assenze_allena_tf, tot_presenze_percent_tf})
        t->clear();
    // False means that no player is known and the picker has been opened; the blank calendar then
    // stays as it is.
    if (r->enterCalendar(stagione()))
        carica_giocatore();
}

void StatistichePresenzeAllenamentiPage::carica_giocatore()
{
    StatistichePresenzeScreen *r = run();
    if (!r || !r->selected_gioc())
        return;
    r->writePlayerFields();
    // Emptied before the query, so a failure cannot leave an earlier player's trainings in
    // m_allen. After a failure the blocks and totals are not touched here; when called from
    // fillStatistics they are already blank.
    m_allen.clear();
    if (!runQueries(
            [&] { m_allen = DaoStatistiche::getStatGiocatoreAllenamenti(r->id_stag(), r->selected_gioc()->getId()); }))
        return;

    // The first row must be the earliest one, since trainings in months before it get no block. A
    // player without trainings gets a calendar starting at the current month.
    const QDate base = m_allen.isEmpty() ? Clock::today() : QDate::fromString(m_allen.first().adata, Qt::ISODate);
    ridisegna_calendario(base);
    // Months are numbered continuously across years, so a difference is a block index. With a
    // first training in October 2023 the base is 2023 * 12 + 9 = 24285; February 2024 is 24289 and
    // lands in block 4, the fifth one.
    const int baseMonth = base.year() * 12 + base.month() - 1;
    int presenze = 0;
    QString earlier;
    for (const DaoStatistiche::StatGiocatoreAllenamento &a : std::as_const(m_allen)) {
        if (a.presente)
            ++presenze;
        const QDate day = QDate::fromString(a.adata, Qt::ISODate);
        const int block = day.year() * 12 + day.month() - 1 - baseMonth;
        // Only the row just before is compared, so two trainings of one day must be adjacent to
        // fill slots 1 and 2. A third row with that date would also go to slot 2.
        const bool second = a.adata == earlier;
        earlier = a.adata;
        // Twelve blocks: a training a year or more after the first one has no cell of its own, and
        // drawing it by its calendar month would put it over the earlier year's day. Counted only.
        if (!day.isValid() || block < 0 || block >= BLOCKS)
            continue;
        presenze_assenze &cell = mese.at(block)->giorno(day.day());
        if (a.presente)
            second ? cell.setPresente2() : cell.setPresente1();
        else
            second ? cell.setAssente2(a.casacca) : cell.setAssente1(a.casacca);
        mese.at(block)->refresh();
    }
    // The total is the number of rows, including those skipped above, so the figures can exceed
    // the marks visible in the calendar.
    writeTotals(presenze, int(m_allen.size()));
}

// Renumbers all the blocks from the month of base, whatever its day: 15 October 2023 gives 10/2023
// up to 9/2024. Training marks must be set after this call, because each block is cleared first.
void StatistichePresenzeAllenamentiPage::ridisegna_calendario(const QDate &base)
{
    const QDate first(base.year(), base.month(), 1);
    for (int k = 0; k < BLOCKS; ++k) {
        const QDate month = first.addMonths(k);
        mesiallenamenti *block = mese.at(k);
        block->clear();
        const int days = giorniDelMese(month.year(), month.month());
        // The loop also visits the cells past the month's end, which get has = false: in April
        // this is cell 31. The weekday is computed only for days that exist, as the && stops
        // before building an invalid date.
        for (int d = 1; d <= mesiallenamenti::DAYS; ++d) {
            const bool has = d <= days;
            const bool sunday = has && QDate(month.year(), month.month(), d).dayOfWeek() == Qt::Sunday;
            block->giorno(d).setNumero(QString::number(d), has, sunday);
        }
        block->setNome(QStringLiteral("%1/%2").arg(month.month()).arg(month.year()));
    }
}

void StatistichePresenzeAllenamentiPage::writeTotals(int presenze, int allenamenti)
{
    tot_presenze_allena_tf->setText(QString::number(presenze));
    // Every training without a presence counts as an absence, so the two figures always add up to
    // the number of trainings.
    tot_assenze_allena_tf->setText(QString::number(allenamenti - presenze));
    tot_presenze_percent_tf->setText(percentuale(presenze, allenamenti));
}

void StatistichePresenzeAllenamentiPage::templatePagina(int look)
{
    for (mesiallenamenti *block : std::as_const(mese))
        block->setTemplate(look);
    // The player's fields lie on the shared screen and not on this page, so the look has to be
    // passed on for them to match the blocks.
    if (StatistichePresenzeScreen *r = run())
        r->setTemplate(look);
}
