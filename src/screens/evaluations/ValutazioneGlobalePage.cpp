/*
 * Ranks the open season's players by their mean mark and shows them on the smallest of four
 * prebuilt tables that holds them. The tables are made once as pages of a stacked widget; a fill
 * sorts the squad, picks the table and writes its rows. m_righe keeps the rows per table in the
 * order of the stack, so the look number less one addresses both. Style changes go to the rows of
 * all tables, shown or not.
 */
#include "ValutazioneGlobalePage.h"

#include "RigaValutaGlobale.h"
#include "screens/SceneNames.h"
#include "utils/GrigliaValutazione.h"
#include "widgets/ElidingLabel.h"
#include "widgets/test_5star_144.h"

#include <QStackedWidget>

#include <algorithm>

namespace {
const ReportPage::Names PageNames{QStringLiteral("snap_valut_glob_btn"), QStringLiteral("exit_valuta"),
                                  QStringLiteral("change"), QStringLiteral("layout_valuta2")};

constexpr int Looks = 4;
constexpr int ColumnGap = 24;
constexpr int ColumnWidth = (ReportPage::CONTENT.width() - ColumnGap) / 2;
} // namespace

ValutazioneGlobalePage::ValutazioneGlobalePage(DocumentClass &window) : ReportPage(window, PageNames)
{
    valuta_globale_sw = new QStackedWidget(layoutPiece());
    valuta_globale_sw->setObjectName(QStringLiteral("valuta_globale_sw"));
    valuta_globale_sw->setGeometry(CONTENT);
    for (int look = 1; look <= Looks; ++look) {
        auto *page = new QWidget(valuta_globale_sw);
        page->setObjectName(QStringLiteral("valuta_globale_") + QString::number(look));
        const int rows = righePer(look);
        const int perColumn = rows / 2;
        // Rows run down the first column, then the second. In look 1 there are 22 rows, 11 to a
        // column, so k = 12 gives column 1 and place 0. The division drops the remainder, which
        // stays free at the bottom.
        const int rowHeight = CONTENT.height() / perColumn;
        QList<RigaValutaGlobale *> made;
        for (int k = 1; k <= rows; ++k) {
            auto *row = new RigaValutaGlobale(QStringLiteral("valuta") + QString::number(k), page);
            const int column = (k - 1) / perColumn;
            row->setGeometry(column * (ColumnWidth + ColumnGap), ((k - 1) % perColumn) * rowHeight, ColumnWidth,
                             rowHeight);
            made.append(row);
        }
        m_righe.append(made);
        valuta_globale_sw->addWidget(page);
    }
}

// Takes the first look with enough rows: 22 players give look 1, 23 give look 2. The last look
// needs no test, being the answer for whatever exceeds 34.
int ValutazioneGlobalePage::aspettoPer(int n)
{
    for (int look = 1; look < Looks; ++look) {
        if (n <= righePer(look))
            return look;
    }
    return Looks;
}

int ValutazioneGlobalePage::righePer(int aspetto)
{
    // The look is clamped first, so 0 counts as 1 and gives 22 rows, while 3 gives 22 + 6 * 2 =
    // 34.
    return 22 + 6 * (qBound(1, aspetto, Looks) - 1);
}

QList<ValutazioneGlobalePage::Voce> ValutazioneGlobalePage::classifica(const QList<Giocatore> &giocatori)
{
    QList<Voce> voci;
    // Each mean is worked out once, before the sort, and not in every comparison. Means of -1, 6,
    // 7, 6 come out as 7, 6, 6, -1, with the earlier of the two sixes first.
    for (const Giocatore &g : giocatori)
        voci.append({g, GrigliaValutazione::media_voti(g.getStrutturaValutazione(), g.getValutazione())});
    std::stable_sort(voci.begin(), voci.end(), [](const Voce &a, const Voce &b) { return a.media > b.media; });
    return voci;
}

RigaValutaGlobale *ValutazioneGlobalePage::riga(int k) const
{
    // value() gives an empty list or a null pointer for an index out of range, so a k outside the
    // table shown returns null.
    return m_righe.value(valuta_globale_sw->currentIndex()).value(k - 1);
}

void ValutazioneGlobalePage::fill(int)
{
    valutazioni_globali();
}

void ValutazioneGlobalePage::valutazioni_globali()
{
    const QList<Voce> voci = classifica(stagione().getGiocatori());
    const int aspetto = aspettoPer(int(voci.size()));
    valuta_globale_sw->setCurrentIndex(aspetto - 1);
    const QList<RigaValutaGlobale *> &righe = m_righe.at(aspetto - 1);
    for (int i = 0; i < righe.size(); ++i) {
        RigaValutaGlobale *row = righe.at(i);
        if (i < voci.size()) {
            const Giocatore &g = voci.at(i).giocatore;
            row->nome_calciatore_tf->setText(g.getCognome() + QLatin1Char(' ') + g.getNome());
            row->voto_medio->set_voto_glob(voci.at(i).media);
        } else {
            // Rows are reused from one fill to the next, so those past the squad must be emptied
            // or they would keep players of an earlier fill.
            row->nome_calciatore_tf->clear();
            row->voto_medio->set_voto_glob(-1);
        }
    }
}

void ValutazioneGlobalePage::templateChanged(int look)
{
    // Tables not on show are styled too, so a later fill can switch to them. The flag for
    // alternate rows follows the place in the whole list, not in the column: with 22 rows the
    // second column opens at index 11, with the flag set.
    for (const QList<RigaValutaGlobale *> &righe : std::as_const(m_righe)) {
        for (int i = 0; i < righe.size(); ++i)
            righe.at(i)->setTemplate(look, i % 2 == 1);
    }
}

QString ValutazioneGlobalePage::snapshotBase() const
{
    return QStringLiteral("ValutaGlobale");
}

QList<std::pair<QString, int>> ValutazioneGlobalePage::backRoute() const
{
    return {{SceneNames::VALUTAZIONE_STRUTTURA, 3}};
}
