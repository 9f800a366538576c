/*
 * Builds the call-ups page's labels and table once, then rewrites their contents from the match
 * whenever the page is filled. Filling sets the meeting line and packs the called players into
 * consecutive rows. Applying a template changes colours and the table's style without reading the
 * match again.
 */
#include "CondividiConvocatiScreen.h"

#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/ReportTable.h"

#include <QLabel>

namespace {
} // namespace

CondividiConvocatiScreen::CondividiConvocatiScreen(DocumentClass &window) : PartitaCondividiPage(window, 1)
{
    QWidget *piece = layoutPiece();
    const int top = PAGE_TOP;
    m_ritrovo = new QLabel(QStringLiteral("Ritrovo"), piece);
    m_ritrovo->setObjectName(QStringLiteral("ritrovo_caption"));
    ReportLook::style(m_ritrovo, Qt::black, 22, true);
    m_ritrovo->setGeometry(CONTENT.x(), top, 110, 40);
    data_ritrovo_tf = new QLabel(piece);
    data_ritrovo_tf->setObjectName(QStringLiteral("data_ritrovo_tf"));
    ReportLook::style(data_ritrovo_tf, Qt::black, 22, false);
    data_ritrovo_tf->setGeometry(CONTENT.x() + 110, top, 140, 40);
    ora_ritrovo_tf = new QLabel(piece);
    ora_ritrovo_tf->setObjectName(QStringLiteral("ora_ritrovo_tf"));
    ReportLook::style(ora_ritrovo_tf, Qt::black, 22, true);
    ora_ritrovo_tf->setGeometry(CONTENT.x() + 256, top, 80, 40);
    luogo_ritrovo_tf = reportText(piece, 22, false);
    luogo_ritrovo_tf->setObjectName(QStringLiteral("luogo_ritrovo_tf"));
    luogo_ritrovo_tf->setGeometry(CONTENT.x() + 344, top, CONTENT.width() - 344, 40);

    // Rows count from 0 here, so the cells are named gioctf_0, gioctf_1 and so on, whereas the
    // result page's cell names start at 1.
    condiv_conv_table = new ReportTable(
        QStringLiteral("condiv_conv_table"), {{QStringLiteral("Convocati"), 1, Qt::AlignLeft}}, MAX_ROWS,
        [](int row, int) { return QStringLiteral("gioctf_%1").arg(row); }, piece, 2);
    // The table begins 50 below the meeting line's top and ends 12 above the buttons.
    condiv_conv_table->setGeometry(CONTENT.x(), top + 50, CONTENT.width(), BUTTONS_TOP - 12 - top - 50);
}

void CondividiConvocatiScreen::fillPagina()
{
    const Partita &p = partita();
    ReportLook::fit(luogo_ritrovo_tf, p.getRitrovoLuogo(), 22, 16);
    data_ritrovo_tf->setText(p.getRitrovoQuandoStr(QStringLiteral("dd/MM/yyyy")));
    ora_ritrovo_tf->setText(p.getRitrovoQuandoStr(QStringLiteral("HH:mm")));

    const int rows = p.getMaxConvocati();
    condiv_conv_table->setLook(ReportTable::lookFor(p.getNumGiocatori()), rows);
    condiv_conv_table->clear();
    // Counts the names written, not the call-ups read, so a player who is not called leaves no
    // blank row.
    int i = 0;
    for (const Convocato &c : p.getConvocati().value_or(QList<Convocato>())) {
        // Checked before each write, so a list longer than the table is cut off instead of
        // addressing a row past the last.
        if (i >= rows)
            break;
        if (c.isConvocato())
            condiv_conv_table->cell(i++, 0)->setText(c.getCognomeNome());
    }
}

void CondividiConvocatiScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    ReportLook::style(m_ritrovo, l.muted);
    // The cast gives all three entries one type; without it the braced list mixes QLabel and
    // ElidingLabel pointers and does not compile.
    for (QLabel *label : {data_ritrovo_tf, ora_ritrovo_tf, static_cast<QLabel *>(luogo_ritrovo_tf)})
        ReportLook::style(label, l.ink);
    condiv_conv_table->setTemplate(look);
}
