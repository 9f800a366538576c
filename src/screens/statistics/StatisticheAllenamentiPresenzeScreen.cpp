/*
 * Shows one month of attendance as a grid of players against days, with month buttons, a title and
 * a legend. fillStatistics() takes the month from the session and picks the grid's look from the
 * number of players; reload_stat_allenamenti() then clears the grid, queries the month's codes and
 * writes names and cells. A month button never touches the grid itself: it stores the month asked
 * for and sends the scene away and back, so the new month arrives through the same set-up.
 */
#include "StatisticheAllenamentiPresenzeScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoStatistiche.h"
#include "drawing/ReportPalette.h"
#include "lastdays_cover_sw.h"
#include "presenze_mensili_sw.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "utils/Clock.h"
#include "utils/DateUtility.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {
constexpr int TitleHeight = 44;
// The grid starts 8 pixels under the title row and ends 10 above the page's buttons; its height is
// worked out from those two limits.
constexpr QRect Grid(ReportPage::CONTENT.x(), ReportPage::CONTENT.y() + TitleHeight + 8, ReportPage::CONTENT.width(),
                     ReportPage::BUTTONS_TOP - 10 - (ReportPage::CONTENT.y() + TitleHeight + 8));
// Day 29 is the first that a month can lack, so the cover starts there.
constexpr int FirstCovered = 29;
} // namespace

StatisticheAllenamentiPresenzeScreen::StatisticheAllenamentiPresenzeScreen(DocumentClass &window)
    : StatisticsPage(window, {QStringLiteral("snap_statallenapres_btn"), QStringLiteral("Back_presenze_allenamento"),
                              QStringLiteral("change"), QStringLiteral("layout_statistiche6")})
{
    QWidget *piece = layoutPiece();
    const QRect c = CONTENT;
    month_year_back1 = OrvaldaStyle::button(QStringLiteral("month_year_back1"), QStringLiteral("\u25C0"),
                                            OrvaldaStyle::Variant::Neutral, this);
    month_year_back1->setGeometry(c.x(), c.y(), 64, TitleHeight);
    month_year_next1 = OrvaldaStyle::button(QStringLiteral("month_year_next1"), QStringLiteral("\u25B6"),
                                            OrvaldaStyle::Variant::Neutral, this);
    month_year_next1->setGeometry(c.right() + 1 - 64, c.y(), 64, TitleHeight);
    addPageTurn(month_year_back1);
    addPageTurn(month_year_next1);

    month_year_tf = new QLabel(piece);
    month_year_tf->setObjectName(QStringLiteral("month_year_tf"));
    month_year_tf->setAlignment(Qt::AlignCenter);
    month_year_tf->setGeometry(c.x() + 80, c.y(), c.width() - 160, TitleHeight);

    presenze_mensili_sw_ = new presenze_mensili_sw(piece);
    presenze_mensili_sw_->setGeometry(Grid);
    // The cover is a sibling of the grid, laid over its columns from day 29 on, and must stay
    // raised above it. Its look follows the length of the month and is set at each reload.
    lastdays_cover_sw_ = new lastdays_cover_sw(piece);
    lastdays_cover_sw_->setGeometry(presenze_mensili_sw_->daysFrom(FirstCovered).adjusted(1, 1, -1, -1));
    lastdays_cover_sw_->raise();

    // What the colours of the cells say; a full grid has no room for the letters.
    const int x = c.x() + 200 + 24;
    const struct
    {
        const char *name;
        QColor colour;
        const char *letter;
        const char *text;
    } legend[] = {{"legenda_presente", ReportPalette::ClubLight, "P", "Presente"},
                  {"legenda_assente", ReportPalette::Home, "A", "Assente"}};
    for (int i = 0; i < 2; ++i) {
        // Drawn as the grid draws its cells: a style sheet of its own on a label of the page breaks
        // the page's restyling when the window takes the screen off the stage.
        QPixmap cell(28, 28);
        cell.fill(legend[i].colour);
        {
            // The inner block ends the painter before the label takes the picture, as a pixmap
            // should not be copied while it is still being painted on.
            QPainter p(&cell);
            QFont f = p.font();
            f.setPixelSize(15);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(cell.rect(), Qt::AlignCenter, QString::fromLatin1(legend[i].letter));
        }
        auto *swatch = new QLabel(piece);
        swatch->setObjectName(QString::fromLatin1(legend[i].name) + QStringLiteral("_mc"));
        swatch->setPixmap(cell);
        // Entries are 150 pixels apart. The second swatch is at x + 150 and its text runs from x +
        // 186 to x + 296, just short of the note at x + 300.
        swatch->setGeometry(x + i * 150, BUTTONS_TOP + 14, 28, 28);
        auto *text = new QLabel(QString::fromLatin1(legend[i].text), piece);
        text->setObjectName(QString::fromLatin1(legend[i].name));
        text->setGeometry(x + i * 150 + 36, BUTTONS_TOP + 10, 110, 36);
        m_legend.append(text);
    }
    auto *due = new QLabel(QStringLiteral("Due allenamenti: cella divisa"), piece);
    due->setObjectName(QStringLiteral("legenda_due"));
    due->setGeometry(x + 300, BUTTONS_TOP + 10, 230, 36);
    m_legend.append(due);
}

// Counting months from January lets QDate do the rolling: [2024, 13] is 1 January 2024 plus 12
// months, so 1 January 2025. Anything that is not a pair, an unset value included, gives the month
// of today.
QDate StatisticheAllenamentiPresenzeScreen::monthOf(const QVariant &stored, const QDate &today)
{
    const QVariantList pair = stored.toList();
    if (pair.size() != 2)
        return QDate(today.year(), today.month(), 1);
    return QDate(pair.at(0).toInt(), 1, 1).addMonths(pair.at(1).toInt() - 1);
}

int StatisticheAllenamentiPresenzeScreen::tot_row() const
{
    return presenze_mensili_sw_->rows();
}

void StatisticheAllenamentiPresenzeScreen::fillStatistics(int position)
{
    Q_UNUSED(position);
    doc().stag = stagione();
    // The month buttons go first: a month whose query fails can still be left for another.
    wire(month_year_back1, &StatisticheAllenamentiPresenzeScreen::_month_year_back1);
    wire(month_year_next1, &StatisticheAllenamentiPresenzeScreen::_month_year_next1);

    m_statDate = monthOf(App::getSession().get(SessionKeys::YEAR_MONTH), Clock::today());
    month_year_tf->setText(DateUtility::dataToStr(QDateTime(m_statDate, QTime(0, 0)), QStringLiteral("MMMM yyyy")));
    // The look is set before the reload, which asks the grid for its number of rows to know how
    // many players fit.
    presenze_mensili_sw_->setLook(presenze_mensili_sw::lookFor(int(stagione().getGiocatori().size())));
    presenze_mensili_sw_->setMonth(m_statDate);
    reload_stat_allenamenti();
}

void StatisticheAllenamentiPresenzeScreen::reload_stat_allenamenti()
{
    const int days = DateUtility::monthdays(m_statDate.year(), m_statDate.month());
    // The cover and the clearing come before the query, so a query that fails leaves an empty grid
    // under the new month's title and not the marks of another month.
    lastdays_cover_sw_->setLook(lastdays_cover_sw::lookFor(days));
    presenze_mensili_sw_->clear();

    // Player id to day of the month to attendance code, with both keys held as text.
    QMap<QString, QMap<QString, QString>> codes;
    if (!runQueries([&] {
            codes = DaoStatistiche::getStatGiocatoriAllenamentiMese(stagione().getId(), m_statDate.month(),
                                                                    m_statDate.year());
        }))
        return;

    const QList<Giocatore> players = stagione().getGiocatori();
    // Players beyond the grid's last row are left out: 30 players on a grid of 25 rows show the
    // first 25.
    const int shown = qMin(int(players.size()), tot_row());
    for (int k = 1; k <= shown; ++k) {
        const Giocatore &g = players.at(k - 1);
        presenze_mensili_sw_->setNome(k, g.getCognNomPuntato());
        // A player without records gets an empty map here, so the name still appears, with no
        // marks beside it.
        const QMap<QString, QString> own = codes.value(QString::number(g.getId()));
        for (auto d = own.cbegin(); d != own.cend(); ++d) {
            const int day = d.key().toInt();
            // A key that is no number reads as 0 and is dropped here, as is a day past the end of
            // the month.
            if (day >= 1 && day <= days)
                presenze_mensili_sw_->setDay(k, day, presenze_mensili_sw::cellLook(d.value()));
        }
    }
}

// Steps from the month on show, not from the stored value. After December 2024, a step of 1 stores
// [2024, 13]; the set-up makes m_statDate January 2025, so the next step again starts from a month
// between 1 and 12.
void StatisticheAllenamentiPresenzeScreen::stepMonth(int by)
{
    // Stored as asked, unrolled: the set-up step turns month 0 or 13 into a real month.
    App::getSession().set(SessionKeys::YEAR_MONTH, QVariantList{m_statDate.year(), m_statDate.month() + by});
    doc().showPosition(SceneNames::STATISTICHEALLENAMENTIPRESENZE, 2);
    doc().showPosition(SceneNames::STATISTICHEALLENAMENTIPRESENZE, 1);
}

void StatisticheAllenamentiPresenzeScreen::_month_year_back1()
{
    stepMonth(-1);
}

void StatisticheAllenamentiPresenzeScreen::_month_year_next1()
{
    stepMonth(1);
}

void StatisticheAllenamentiPresenzeScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(month_year_tf, l.ink, 28, true);
    presenze_mensili_sw_->setTemplate(look);
    lastdays_cover_sw_->setTemplate(look);
    // std::as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (QLabel *text : std::as_const(m_legend))
        ReportLook::style(text, l.muted, 16, false);
}
