/*
 * Shows the result as a table on the left and a side column with the score above two blocks of
 * notes. The constructor fixes the geometry, fillPagina writes the values and templatePagina
 * colours them. A player's row is his slot number, so the table keeps the order of the slots
 * whatever the order of the call-ups. The column order is shared by the prefixes, the table's
 * headings and the cells built for each player, and the three must change together.
 */
#include "CondividiRisultatoScreen.h"

#include "styles/OrvaldaStyle.h"
#include "widgets/ReportLook.h"
#include "widgets/ReportTable.h"

#include <QLabel>

// Indexed by column: column 3 of row 0 is goal1_tf. The names do not all match the contents, since
// maglia cells hold the shirt number and num cells the player's name.
const QStringList CondividiRisultatoScreen::PREFIXES = {
    QStringLiteral("maglia"), QStringLiteral("num"),  QStringLiteral("min"),  QStringLiteral("goal"),
    QStringLiteral("assist"), QStringLiteral("ammo"), QStringLiteral("espu"), QStringLiteral("voto"),
};

namespace {
constexpr int TableWidth = 860;
constexpr int SideGap = 24;

// Plain text keeps Qt from reading markup in the notes, so a typed tag is shown as typed.
QLabel *label(const char *name, int px, bool bold, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    ReportLook::style(l, Qt::black, px, bold);
    return l;
}
} // namespace

CondividiRisultatoScreen::CondividiRisultatoScreen(DocumentClass &window) : PartitaCondividiPage(window, 4)
{
    QWidget *piece = layoutPiece();
    const int top = PAGE_TOP;
    const int bottom = BUTTONS_TOP - 12;
    const Qt::Alignment centre = Qt::AlignHCenter;
    condiv_risult_table = new ReportTable(
        QStringLiteral("condiv_risult_table"),
        {{QStringLiteral("N°"), 2, centre},
         {QStringLiteral("Giocatore"), 10, Qt::AlignLeft},
         {QStringLiteral("Min"), 2, centre},
         {QStringLiteral("Gol"), 2, centre},
         {QStringLiteral("Assist"), 3, centre},
         {QStringLiteral("Amm."), 2, centre},
         {QStringLiteral("Esp."), 2, centre},
         {QStringLiteral("Voto"), 2, centre}},
        MAX_ROWS,
        [](int row, int column) { return PREFIXES.at(column) + QString::number(row + 1) + QStringLiteral("_tf"); },
        piece);
    condiv_risult_table->setGeometry(CONTENT.x(), top, TableWidth, bottom - top);

    const int side = CONTENT.x() + TableWidth + SideGap;
    // QRect::right() is the last column inside the rectangle, hence the 1 added to reach the
    // content's full width.
    const int sideWidth = CONTENT.right() + 1 - side;
    m_score = new QWidget(piece);
    m_score->setObjectName(QStringLiteral("risultato_box"));
    m_score->setGeometry(side, top, sideWidth, 96);
    // The dash takes the middle 48 and each score what is left of its half. With a side width of
    // 300, the home goals span 0 to 126, the dash 126 to 174 and the away goals 174 to 300.
    golcasa_tf = label("golcasa_tf", 64, true, m_score);
    golcasa_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    golcasa_tf->setGeometry(0, 0, sideWidth / 2 - 24, 96);
    auto *dash = label("trattino", 64, true, m_score);
    dash->setText(QStringLiteral("–"));
    dash->setAlignment(Qt::AlignCenter);
    dash->setGeometry(sideWidth / 2 - 24, 0, 48, 96);
    m_captions.append(dash);
    golospite_tf = label("golospite_tf", 64, true, m_score);
    golospite_tf->setGeometry(sideWidth / 2 + 24, 0, sideWidth / 2 - 24, 96);

    const int notesTop = top + 112;
    // Two captions of 34 and a gap of 12 come off the free height, and the two notes share the
    // rest. With 400 free, each note gets (400 - 68 - 12) / 2 = 160, and the second one starts at
    // 240 and ends at 400.
    const int noteHeight = (bottom - notesTop - 2 * 34 - 12) / 2;
    auto *noteCaption = label("note_caption", 20, true, piece);
    noteCaption->setText(QStringLiteral("Note"));
    noteCaption->setGeometry(side, notesTop, sideWidth, 34);
    note_tf = label("note_tf", 18, false, piece);
    note_tf->setWordWrap(true);
    note_tf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_tf->setGeometry(side, notesTop + 34, sideWidth, noteHeight);
    auto *avvCaption = label("note_avv_caption", 20, true, piece);
    avvCaption->setText(QStringLiteral("Note sugli avversari"));
    avvCaption->setGeometry(side, notesTop + 34 + noteHeight + 12, sideWidth, 34);
    note_avv_tf = label("note_avv_tf", 18, false, piece);
    note_avv_tf->setWordWrap(true);
    note_avv_tf->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note_avv_tf->setGeometry(side, notesTop + 2 * 34 + noteHeight + 12, sideWidth, noteHeight);
    m_captions.append(noteCaption);
    m_captions.append(avvCaption);
}

QString CondividiRisultatoScreen::voto(double voto)
{
    // Zero and negative marks count as not given. QString::number drops trailing zeros, so 7.0
    // reads "7" and 6.5 reads "6.5".
    return voto > 0 ? QString::number(voto) : QStringLiteral("-");
}

void CondividiRisultatoScreen::fillPagina()
{
    const Partita &p = partita();
    note_tf->setText(p.getNote());
    note_avv_tf->setText(p.getNoteAvversario());
    golcasa_tf->setText(QString::number(p.getGolCasa()));
    golospite_tf->setText(QString::number(p.getGolOspite()));

    const int rows = p.getMaxConvocati();
    condiv_risult_table->setLook(ReportTable::lookFor(p.getNumGiocatori()), rows);
    // Rows whose slot nobody holds are not written below, so without this they would keep the
    // previous contents.
    condiv_risult_table->clear();
    for (const Convocato &c : p.getConvocati().value_or(QList<Convocato>())) {
        const int row = c.getPos0_21();
        // Only the upper end of the row is checked here; leaving out call-ups without a slot is up
        // to isConvocatoEAssegnato.
        if (!c.isConvocatoEAssegnato() || row >= rows)
            continue;
        // One text per column, in the order of PREFIXES; the loop below uses the position in this
        // list as the column.
        const QStringList cells = {QString::number(c.getNumero()),        c.getCognomeNome(),
                                   QString::number(c.getMinutiGiocati()), QString::number(c.getGol()),
                                   QString::number(c.getAssist()),        QString::number(c.getGialli()),
                                   QString::number(c.getRossi()),         voto(c.getVoto())};
        for (int col = 0; col < cells.size(); ++col)
            condiv_risult_table->cell(row, col)->setText(cells.at(col));
    }
}

void CondividiRisultatoScreen::templatePagina(int look)
{
    const ReportLook &l = ReportLook::of(look);
    // The captions include the dash of the score, which is therefore muted while the goals take
    // the accent colour.
    for (QLabel *c : std::as_const(m_captions))
        ReportLook::style(c, l.muted);
    ReportLook::style(golcasa_tf, l.accent);
    ReportLook::style(golospite_tf, l.accent);
    ReportLook::style(note_tf, l.ink);
    ReportLook::style(note_avv_tf, l.ink);
    condiv_risult_table->setTemplate(look);
}
