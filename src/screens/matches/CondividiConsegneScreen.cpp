/*
 * Lays out and fills a report page with captain, vice captain and two tables of assignments,
 * offensive on the left and defensive on the right. The constructor creates the fields empty,
 * fillPagina refills them from the match's assignments with player ids turned into names, and
 * templatePagina restyles them without touching the text.
 */
#include "CondividiConsegneScreen.h"

#include "ConsegneNomi.h"
#include "Symbols.h"
#include "dao/DaoPartita.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/ReportTable.h"

#include <QLabel>

namespace {
constexpr int RowHeight = 40;
constexpr int CaptionHeight = 32;
constexpr int Gap = 24;

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("didascalia"));
    ReportLook::style(l, Qt::black, 20, true);
    return l;
}

// Cell names carry the row counted from 1 and the kind: the first offensive row has cons1_off_tf
// for the assignment and cons1_2off_tf for its second player. The lambda copies kind, so it does
// not depend on this function's argument staying alive.
ReportTable *slotTable(const QString &kind, QWidget *parent)
{
    QList<ReportTable::Column> columns = {{QStringLiteral("Consegna"), 8, Qt::AlignLeft}};
    // Only the first player column has a heading, which stands for the whole group.
    for (int k = 1; k <= CondividiConsegneScreen::PLAYERS; ++k)
        columns.append({k == 1 ? QStringLiteral("Giocatori") : QString(), 4, Qt::AlignLeft});
    return new ReportTable(
        QStringLiteral("consegne_") + kind, columns, CondividiConsegneScreen::SLOTS,
        [kind](int row, int column) {
            const QString i = QString::number(row + 1);
            return column == 0 ? QStringLiteral("cons%1_%2_tf").arg(i, kind)
                               : QStringLiteral("cons%1_%2%3_tf").arg(i, QString::number(column), kind);
        },
        parent);
}
} // namespace

CondividiConsegneScreen::CondividiConsegneScreen(DocumentClass &window) : PartitaCondividiPage(window, 3)
{
    QWidget *piece = layoutPiece();
    const int top = PAGE_TOP;
    // Both halves are equally wide with Gap between them: a content width of 1000 gives 488 each,
    // and the right half starts 512 from the left edge.
    const int half = (CONTENT.width() - Gap) / 2;
    auto *cap = caption(QStringLiteral("Capitano"), piece);
    cap->setGeometry(CONTENT.x(), top, 130, RowHeight);
    capitano_tf = reportText(piece, 22, true);
    capitano_tf->setObjectName(QStringLiteral("capitano_tf"));
    capitano_tf->setGeometry(CONTENT.x() + 130, top, half - 130, RowHeight);
    auto *vice = caption(QStringLiteral("Vice capitano"), piece);
    vice->setGeometry(CONTENT.x() + half + Gap, top, 170, RowHeight);
    vicecapitano_tf = reportText(piece, 22, true);
    vicecapitano_tf->setObjectName(QStringLiteral("vicecapitano_tf"));
    vicecapitano_tf->setGeometry(CONTENT.x() + half + Gap + 170, top, half - 170, RowHeight);

    const int captions = top + RowHeight + 8;
    auto *off = caption(QStringLiteral("CONSEGNE OFFENSIVE"), piece);
    off->setGeometry(CONTENT.x(), captions, half, CaptionHeight);
    auto *dif = caption(QStringLiteral("CONSEGNE DIFENSIVE"), piece);
    dif->setGeometry(CONTENT.x() + half + Gap, captions, half, CaptionHeight);
    m_captions = {cap, vice, off, dif};

    const int tables = captions + CaptionHeight + 4;
    // The tables take the height left over, ending 12 above the buttons.
    const int height = BUTTONS_TOP - 12 - tables;
    offensive = slotTable(QStringLiteral("off"), piece);
    offensive->setMaxTextPx(15);
    offensive->setGeometry(CONTENT.x(), tables, half, height);
    difensive = slotTable(QStringLiteral("dif"), piece);
    difensive->setMaxTextPx(15);
    difensive->setGeometry(CONTENT.x() + half + Gap, tables, half, height);
}

void CondividiConsegneScreen::fillPagina()
{
    // Everything is emptied first, because a match without some assignment sets no text for it and
    // the previous one would stay.
    capitano_tf->clear();
    vicecapitano_tf->clear();
    offensive->clear();
    difensive->clear();

    // The squad as the session's season holds it; a season read without its players reads them now.
    Stagione squadra = stagione();
    // A season with a negative id is not reloaded and goes on with the players it has.
    if (!squadra.hasGiocatori() && squadra.getId() >= 0)
        squadra.reload_giocatori();
    const ConsegneNomi nomi(squadra.getGiocatoriDict());
    int off = 0;
    int dif = 0;
    // The kinds may come mixed in one list, so each table counts its own rows: offensive,
    // defensive, offensive fills offensive row 0, defensive row 0 and offensive row 1.
    for (const Consegna &c : DaoPartita::getConsegnePartita(partita().getId_Partita())) {
        switch (c.getTipo()) {
        case Symbols::CONS_CAP:
            // If there is more than one captain entry, the last one read stays on the page.
            capitano_tf->setText(nomi.get_nome_from_id(c.getGiocatori()));
            break;
        case Symbols::CONS_VICECAP:
            vicecapitano_tf->setText(nomi.get_nome_from_id(c.getGiocatori()));
            break;
        case Symbols::CONS_OFF:
        case Symbols::CONS_DIF: {
            ReportTable *table = c.getTipo() == Symbols::CONS_OFF ? offensive : difensive;
            // A reference, so that the increment below advances the counter of the chosen table.
            int &row = c.getTipo() == Symbols::CONS_OFF ? off : dif;
            // Assignments beyond the table's rows are left out. The break leaves only the switch,
            // so later entries, such as the captain, are still read.
            if (row >= SLOTS)
                break;
            table->cell(row, 0)->setText(c.getNome());
            const QStringList ids = c.getGiocatoriArray();
            // Both bounds matter: extra ids have no column, and with fewer ids the remaining cells
            // stay blank.
            for (int k = 0; k < PLAYERS && k < ids.size(); ++k)
                table->cell(row, k + 1)->setText(nomi.get_nome_from_id(ids.at(k)));
            ++row;
            break;
        }
        default:
            break;
        }
    }
}

void CondividiConsegneScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    // as_const keeps the loop from detaching the shared list.
    for (QLabel *c : std::as_const(m_captions))
        ReportLook::style(c, l.muted);
    ReportLook::style(capitano_tf, l.ink);
    ReportLook::style(vicecapitano_tf, l.ink);
    offensive->setTemplate(look);
    difensive->setTemplate(look);
}
