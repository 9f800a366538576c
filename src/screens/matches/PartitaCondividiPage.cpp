/*
 * Builds the heading shared by the report pages and ties each page number to its picture suffix
 * and its way back. The constructor just places empty labels; fill later copies the session's
 * match into m_partita, writes the heading and then calls the subclass's fillPagina. The picture
 * name reads that copy, so it is meaningful once fill has run. Colours take a separate path
 * through templateChanged, which ends in the subclass's templatePagina.
 */
#include "PartitaCondividiPage.h"

#include "App.h"
#include "Session.h"
#include "SessionKeys.h"
#include "Symbols.h"
#include "dao/DaoPartita.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QLabel>

namespace {
// What differs between pages outside their content: the ending of the picture's name and the
// editor tab to return to. Both formation pages, 2 and 5, go back to tab 3.
struct Pagina
{
    const char *suffix;
    int backTab;
};

// Pages 1 to 5: call-ups, formation flat, assignments, result, formation in perspective.
const Pagina Pagine[PartitaCondividiPage::PAGES] = {
    {"_convocazioni", 2}, {"_formazione2D", 3}, {"_consegne", 4}, {"_risultato", 5}, {"_formazione3D", 3},
};

const Pagina &pagina(int page)
{
    // Page numbers start at 1 and the array at 0. Values out of range are clamped to the nearest
    // page, so 0 reads page 1 and 9 reads page 5.
    return Pagine[qBound(1, page, PartitaCondividiPage::PAGES) - 1];
}

// Object names differ by the page number alone: page 3 gets snap_cond_partita_f3_btn,
// back_cond_partita_f3_btn, change3 and layout_partita3. A free function suits this, as the result
// is needed for the base constructor, before the page's own members exist.
ReportPage::Names names(int page)
{
    const QString k = QString::number(page);
    return {QStringLiteral("snap_cond_partita_f%1_btn").arg(k), QStringLiteral("back_cond_partita_f%1_btn").arg(k),
            QStringLiteral("change%1").arg(k), QStringLiteral("layout_partita%1").arg(k)};
}

QLabel *plain(const char *name, int px, bool bold, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    ReportLook::style(label, Qt::black, px, bold);
    return label;
}

} // namespace

PartitaCondividiPage::PartitaCondividiPage(DocumentClass &window, int page)
    : ReportPage(window, names(page)), m_page(page)
{
    QWidget *piece = layoutPiece();
    const int top = CONTENT.top();
    tpartita = plain("tpartita", 22, true, piece);
    tpartita->setGeometry(CONTENT.x(), top, 200, 36);
    m_numCaption = plain("npart_caption", 20, false, piece);
    m_numCaption->setText(QStringLiteral("n."));
    m_numCaption->setGeometry(CONTENT.x() + 200, top, 28, 36);
    npart = plain("npart", 22, true, piece);
    npart->setGeometry(CONTENT.x() + 228, top, 60, 36);
    tdata = plain("tdata", 22, false, piece);
    tdata->setGeometry(CONTENT.x() + 300, top, 250, 36);
    tora = plain("tora", 22, true, piece);
    tora->setGeometry(CONTENT.x() + 556, top, 80, 36);
    tluogo = reportText(piece, 22, false);
    tluogo->setObjectName(QStringLiteral("tluogo"));
    tluogo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tluogo->setGeometry(CONTENT.x() + 650, top, CONTENT.width() - 650, 36);

    const int teams = top + 40;
    constexpr int VersusWidth = 60;
    // The teams share what the dash leaves: a content width of 1000 gives each 470, with the 60 px
    // dash centred between them.
    const int half = (CONTENT.width() - VersusWidth) / 2;
    squadra1 = reportText(piece, 28, true);
    squadra1->setObjectName(QStringLiteral("squadra1"));
    squadra1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    squadra1->setGeometry(CONTENT.x(), teams, half, 48);
    m_versus = plain("versus", 28, true, piece);
    m_versus->setText(QStringLiteral("–"));
    m_versus->setAlignment(Qt::AlignCenter);
    m_versus->setGeometry(CONTENT.x() + half, teams, VersusWidth, 48);
    squadra2 = reportText(piece, 28, true);
    squadra2->setObjectName(QStringLiteral("squadra2"));
    squadra2->setGeometry(CONTENT.x() + half + VersusWidth, teams, half, 48);
}

// Restacks the existing labels rather than making new ones, so fill and templateChanged keep
// working on them. From a column top of 200 the teams start at 200 and 264 with the dash at 240,
// and 304 is returned. The column's height is not consulted, so the caller must leave 104 px.
int PartitaCondividiPage::impilaSquadre(const QRect &column)
{
    constexpr int TeamHeight = 40;
    constexpr int VersusHeight = 24;
    int y = column.top();
    for (QLabel *label : {static_cast<QLabel *>(squadra1), m_versus, static_cast<QLabel *>(squadra2)}) {
        const int h = label == m_versus ? VersusHeight : TeamHeight;
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        label->setGeometry(column.x(), y, column.width(), h);
        y += h;
    }
    return y;
}

int PartitaCondividiPage::backTab(int page)
{
    return pagina(page).backTab;
}

QString PartitaCondividiPage::suffix(int page)
{
    return QLatin1String(pagina(page).suffix);
}

void PartitaCondividiPage::fill(int)
{
    // The copy is refreshed at every fill and must come first, since the heading, partita() and
    // the picture name read it.
    m_partita = App::getSession().value<Partita>(SessionKeys::CUR_PARTITA);
    tpartita->setText(m_partita.getTipoStr());
    npart->setText(QString::number(DaoPartita::getNumeroPartita(stagione().getId(), m_partita.getId_Partita())));
    const QDate day = m_partita.getQuando().date();
    // Qt numbers Monday 1 to Sunday 7, so the remainder moves Sunday to 0 and leaves the other
    // days alone. An invalid date would also give 0 and pass for a Sunday, hence the validity
    // check.
    tdata->setText(day.isValid() ? Symbols::DAYS().value(day.dayOfWeek() % 7) + QLatin1Char(' ') +
                                       m_partita.getQuandoStr(QStringLiteral("dd/MM/yyyy"))
                                 : QString());
    tora->setText(m_partita.getQuandoStr(QStringLiteral("HH:mm")));
    ReportLook::fit(tluogo, m_partita.getLuogo(), 22, 16);
    ReportLook::fit(squadra1, m_partita.getSquadraCasa(), 28, 18);
    ReportLook::fit(squadra2, m_partita.getSquadraOspite(), 28, 18);
    // Comes last so that a page can already use the loaded match and may adjust the finished
    // heading.
    fillPagina();
}

QString PartitaCondividiPage::snapshotBase() const
{
    return m_partita.getFileName() + suffix(m_page);
}

QList<std::pair<QString, int>> PartitaCondividiPage::backRoute() const
{
    const QString editor = SceneNames::PARTITACREA;
    // Two stops in order: the header tab, which stays beneath the other tabs, then the page's own
    // tab. Page 3 gives tab 1, then tab 4.
    return {{editor, 1}, {editor, backTab(m_page)}};
}

void PartitaCondividiPage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(tpartita, l.accent);
    for (QLabel *label : {m_numCaption, static_cast<QLabel *>(tluogo)})
        ReportLook::style(label, l.muted);
    for (QLabel *label :
         {npart, tdata, tora, static_cast<QLabel *>(squadra1), static_cast<QLabel *>(squadra2), m_versus})
        ReportLook::style(label, l.ink);
    // Runs after the shared colours, so a page can override them for its own look.
    templatePagina(look);
}
