/*
 * Lists one player's matches of the chosen type in a table and sums them in a strip below it.
 * Filling the page, tapping the type switch and choosing another player all end in
 * carica_giocatore_partita, which queries the rows, writes the table and passes the same rows to
 * writeTotals. The player comes from the shared StatistichePresenzeScreen, whose signal reloads
 * this page in place. The row count of the previous load is kept to decide whether old table rows
 * must be wiped first.
 */
#include "StatistichePresenzePartitePage.h"

#include "DocumentClass.h"
#include "SchedaPartiteTable.h"
#include "StatistichePresenzeScreen.h"
#include "Symbols.h"
#include "utils/ErrorGuard.h"
#include "utils/MathUtility.h"
#include "widgets/ReportLook.h"
#include "widgets/stati_switch_325.h"

#include <QLabel>

namespace {
// The table right of the player's column, its totals in a strip under it aligned to its columns;
// the match-type switch under the player's fields.
constexpr int TableX = 256;
constexpr int TableTop = ReportPage::CONTENT.y() + 8;
constexpr int TotalsHeight = 40;
// What remains above the buttons once the strip is set aside. The strip starts 6 pixels under the
// table, so its 40 pixels end 8 above BUTTONS_TOP.
constexpr int TableHeight = ReportPage::BUTTONS_TOP - 14 - TotalsHeight - TableTop;
constexpr int SideX = ReportPage::CONTENT.x();
constexpr int SideW = 200;
} // namespace

StatistichePresenzePartitePage::StatistichePresenzePartitePage(DocumentClass &window)
    : StatisticsPage(window, {QStringLiteral("snap_stat_1gioc_part_btn"), QStringLiteral("back_stat_1gioc_btn"),
                              QStringLiteral("change1"), QStringLiteral("layout_statistiche5")})
{
    QWidget *piece = layoutPiece();
    stati_scheda_partita = new SchedaPartiteTable(piece);
    stati_scheda_partita->setGeometry(TableX, TableTop, ReportPage::CONTENT.right() + 1 - TableX, TableHeight);

    stat_par_tipo_partita_switcher1 = new stati_switch_325(QStringLiteral("stat_par_tipo_partita_switcher1"), piece);
    stat_par_tipo_partita_switcher1->setGeometry(SideX, 470, SideW, 86);

    const int y = TableTop + TableHeight + 6;
    // Makes one label of the strip and files it in a list. The list decides its style in
    // templatePagina: m_captions are drawn muted, m_totals larger, bold and in the ink colour.
    auto text = [&](const QString &name, const QString &value, const QRect &where, Qt::Alignment align,
                    QList<QLabel *> &into) {
        auto *l = new QLabel(value, piece);
        l->setObjectName(name);
        l->setAlignment(align | Qt::AlignVCenter);
        l->setGeometry(where);
        into.append(l);
        return l;
    };
    // The x from columnRect is relative to the table, so it is shifted by TableX to line up in the
    // layout piece. The y passed in already belongs to the piece.
    auto column = [&](int c) { return stati_scheda_partita->columnRect(c, y, TotalsHeight).translated(TableX, 0); };
    text(QStringLiteral("totali_caption"), QStringLiteral("Totali"), column(SchedaPartiteTable::DATA), Qt::AlignHCenter,
         m_captions);
    // The call-ups of the matches listed, "Convocato 12 di 15", in the teams' column.
    const QRect teams = column(SchedaPartiteTable::SFIDANTI);
    // The phrase is built around the middle of the column: the caption is right-aligned and ends 4
    // pixels before it, then follow 50 pixels for the count, 30 for "di" and 50 for the number of
    // matches.
    const int mid = teams.x() + teams.width() / 2;
    text(QStringLiteral("tot_convocazioni_caption"), QStringLiteral("Convocato"),
         QRect(teams.x(), y, teams.width() / 2 - 4, TotalsHeight), Qt::AlignRight, m_captions);
    tot_convocazioni_tf = text(QStringLiteral("tot_convocazioni_tf"), QString(), QRect(mid, y, 50, TotalsHeight),
                               Qt::AlignHCenter, m_totals);
    text(QStringLiteral("tot_convocazioni_di"), QStringLiteral("di"), QRect(mid + 50, y, 30, TotalsHeight),
         Qt::AlignHCenter, m_captions);
    tot_convocazionitutte_tf = text(QStringLiteral("tot_convocazionitutte_tf"), QString(),
                                    QRect(mid + 80, y, 50, TotalsHeight), Qt::AlignHCenter, m_totals);
    auto total = [&](const QString &name, int c) {
        return text(name, QString(), column(c), Qt::AlignHCenter, m_totals);
    };
    tot_minuti_tf = total(QStringLiteral("tot_minuti_tf"), SchedaPartiteTable::MINUTI);
    tot_gol_tf = total(QStringLiteral("tot_gol_tf"), SchedaPartiteTable::GOL);
    tot_assist_tf = total(QStringLiteral("tot_assist_tf"), SchedaPartiteTable::ASSIST);
    tot_gialli_tf = total(QStringLiteral("tot_gialli_tf"), SchedaPartiteTable::GIALLI);
    tot_rossi_tf = total(QStringLiteral("tot_rossi_tf"), SchedaPartiteTable::ROSSI);
    media_voto_tf = total(QStringLiteral("media_voto_tf"), SchedaPartiteTable::VOTO);
}

StatistichePresenzeScreen *StatistichePresenzePartitePage::run() const
{
    return doc().screen<StatistichePresenzeScreen>();
}

QString StatistichePresenzePartitePage::votoText(double voto)
{
    return voto == 0 ? QStringLiteral("-") : QString::number(voto);
}

QString StatistichePresenzePartitePage::mediaVoto(double somma, int voti)
{
    // Zero marks must be left out of the count by the caller. Marks 6.5, 7 and 0 arrive as 13.5
    // over 2, which is 6.75 and is written as 6.8. With no marks the division is skipped.
    return voti > 0 ? QString::number(MathUtility::round(somma / voti, 1)) : QStringLiteral("-");
}

QString StatistichePresenzePartitePage::snapshotBase() const
{
    const StatistichePresenzeScreen *r = run();
    return r && r->selected_gioc() ? r->selected_gioc()->getFilenameStatPresenze(QStringLiteral("_partite"))
                                   : QString();
}

bool StatistichePresenzePartitePage::snapshotAllowed() const
{
    const StatistichePresenzeScreen *r = run();
    return r && r->selected_gioc();
}

void StatistichePresenzePartitePage::fillStatistics(int position)
{
    Q_UNUSED(position);
    doc().stag = stagione();
    // Set higher than the length of an ordinary list, so the next load finds fewer rows than this
    // and wipes the table before writing.
    m_numPartite = 999;
    m_tipo = Symbols::PAR_CAMPIONATO;
    // The switch is moved together with m_tipo, so the type it shows is the one queried on entry.
    stat_par_tipo_partita_switcher1->gotoFrame(stat_par_tipo_partita_switcher1->frameOf(m_tipo));
    wire(stat_par_tipo_partita_switcher1, &StatControl::tapped,
         &StatistichePresenzePartitePage::stat_par_filtra_tipo_partita1);
    StatistichePresenzeScreen *r = run();
    if (!r)
        return;
    // The run outlives this page: the connection is made once for each page made.
    if (!m_runConnected) {
        // This page is the context object of the connection, so Qt drops it when the page is
        // destroyed and the longer-lived run cannot call into a deleted page.
        connect(r, &StatistichePresenzeScreen::sheetPlayerChosen, this,
                [this] { ErrorGuard::run("StatistichePresenzePartitePage", [this] { carica_giocatore_partita(); }); });
        m_runConnected = true;
    }
    r->enterSheet(stagione());
    // Called with or without a player: if enterSheet found none and opened the picker, this call
    // leaves the table and totals in their empty state behind it.
    carica_giocatore_partita();
}

void StatistichePresenzePartitePage::stat_par_filtra_tipo_partita1()
{
    m_tipo = stat_par_tipo_partita_switcher1->stat_gioc_tipo_partita();
    carica_giocatore_partita();
}

// Reloads the table and the totals for the current player and m_tipo. The player is read from the
// run at each call, so the run must have updated its selection before it emits sheetPlayerChosen.
void StatistichePresenzePartitePage::carica_giocatore_partita()
{
    StatistichePresenzeScreen *r = run();
    if (!r || !r->selected_gioc()) {
        // An empty sheet under the open picker.
        pulisci_tabella();
        writeTotals({});
        return;
    }
    r->writePlayerFields();
    QList<DaoStatistiche::StatGiocatorePartita> rows;
    if (!runQueries([&] {
            rows = DaoStatistiche::getStatGiocatorePartite(r->id_stag(), r->selected_gioc()->getId(), m_tipo);
        })) {
        // A failed query leaves nothing of the previous list on the page. The totals become blank
        // instead of 0, which sets the failure apart from a player without matches. As the table
        // is now empty, a count of 0 lets the next load write without wiping again.
        pulisci_tabella();
        m_numPartite = 0;
        m_rows.clear();
        for (QLabel *t : {tot_convocazioni_tf, tot_convocazionitutte_tf, tot_minuti_tf, tot_gol_tf, tot_assist_tf,
                          tot_gialli_tf, tot_rossi_tf, media_voto_tf})
            t->clear();
        return;
    }
    // Wiping is needed only when the new list is shorter. Going from 12 matches to 8, rows 9 to 12
    // would otherwise keep the old ones; an equal or longer list overwrites every row in use.
    if (rows.size() < m_numPartite)
        pulisci_tabella();
    m_numPartite = int(rows.size());
    m_rows = rows;

    // The table has 50 rows: the matches past them are counted in the totals only.
    const int shown = qMin(int(rows.size()), SchedaPartiteTable::ROWS);
    for (int k = 1; k <= shown; ++k) {
        const DaoStatistiche::StatGiocatorePartita &m = rows.at(k - 1);
        const Convocato &c = m.convocato;
        stati_giocatore_partita_row &row = stati_scheda_partita->row(k);
        row.data_sfida_tf = m.strquando;
        row.sfidanti_tf = m.squadra_casa + QStringLiteral(" - ") + m.squadra_ospite;
        row.dati_switch = stati_giocatore_partita_row::lookOf(c.getPos0_21());
        // Look 1 is the one with figures. The other looks leave the figure columns empty, even
        // though writeTotals still adds whatever figures the call-up row holds.
        if (row.dati_switch == 1) {
            row.minuti_tf = QString::number(c.getMinutiGiocati());
            row.gol_tf = QString::number(c.getGol());
            row.assist_tf = QString::number(c.getAssist());
            row.gialli_tf = QString::number(c.getGialli());
            row.rossi_tf = QString::number(c.getRossi());
            row.voto_tf = votoText(c.getVoto());
        } else {
            // Drawn over a longer list without clearing: no figures of the match that stood here.
            for (QString *figure :
                 {&row.minuti_tf, &row.gol_tf, &row.assist_tf, &row.gialli_tf, &row.rossi_tf, &row.voto_tf})
                figure->clear();
        }
    }
    stati_scheda_partita->refresh();
    writeTotals(rows);
}

void StatistichePresenzePartitePage::writeTotals(const QList<DaoStatistiche::StatGiocatorePartita> &rows)
{
    int convocazioni = 0, minuti = 0, gol = 0, assist = 0, gialli = 0, rossi = 0, voti = 0;
    double somma = 0;
    for (const DaoStatistiche::StatGiocatorePartita &m : rows) {
        const Convocato &c = m.convocato;
        minuti += c.getMinutiGiocati();
        gol += c.getGol();
        assist += c.getAssist();
        gialli += c.getGialli();
        rossi += c.getRossi();
        // Figures are summed over every row, but only positions above MOTIVONC_X count as call-ups
        // and contribute a mark. Fifteen rows with twelve such positions read "Convocato 12 di
        // 15".
        if (c.getPos0_21() > Symbols::MOTIVONC_X) {
            ++convocazioni;
            somma += c.getVoto();
            // A mark of 0 means none: it adds nothing to the sum and must not enlarge the divisor
            // either.
            if (c.getVoto() > 0)
                ++voti;
        }
    }
    tot_convocazioni_tf->setText(QString::number(convocazioni));
    tot_convocazionitutte_tf->setText(QString::number(rows.size()));
    tot_minuti_tf->setText(QString::number(minuti));
    tot_gol_tf->setText(QString::number(gol));
    tot_assist_tf->setText(QString::number(assist));
    tot_gialli_tf->setText(QString::number(gialli));
    tot_rossi_tf->setText(QString::number(rossi));
    media_voto_tf->setText(mediaVoto(somma, voti));
}

void StatistichePresenzePartitePage::pulisci_tabella()
{
    for (int k = 1; k <= SchedaPartiteTable::ROWS; ++k) {
        stati_giocatore_partita_row &row = stati_scheda_partita->row(k);
        // Stopping at the first empty row relies on the table being filled from row 1 without
        // gaps, as carica_giocatore_partita does. A row written after a gap would survive the
        // wipe.
        if (row.isEmpty())
            break;
        row.clear();
    }
    stati_scheda_partita->refresh();
}

void StatistichePresenzePartitePage::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    stati_scheda_partita->setTemplate(look);
    stat_par_tipo_partita_switcher1->setInk(l.muted);
    for (QLabel *t : std::as_const(m_captions))
        ReportLook::style(t, l.muted, 16, false);
    for (QLabel *t : std::as_const(m_totals))
        ReportLook::style(t, l.ink, 18, true);
    if (StatistichePresenzeScreen *r = run())
        r->setTemplate(look);
}
