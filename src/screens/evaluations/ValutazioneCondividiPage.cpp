/*
 * Lays out a player's evaluation as a report: photo, personal data, mean and free text in a left
 * panel, and the marks in a grid on the right. The constructor places empty widgets, fill() puts
 * in the player taken from the session, and templateChanged() recolours them without touching the
 * data. The player is kept in m_giocatore, which snapshotBase() reads for the picture's name, so
 * fill() has to come first.
 */
#include "ValutazioneCondividiPage.h"

#include "App.h"
#include "Session.h"
#include "SessionKeys.h"
#include "screens/SceneNames.h"
#include "utils/GrigliaValutazione.h"
#include "valutazione_cella.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/inserisci_foto_150.h"
#include "widgets/test1_5star_154.h"

#include <QLabel>

namespace {
const ReportPage::Names PageNames{QStringLiteral("snap_valutaz_btn"), QStringLiteral("back_valuta_condividi"),
                                  QStringLiteral("change"), QStringLiteral("layout_valuta1")};

// The player on the left (photo with his data beside it, the mean, the free text), the grid on the right.
constexpr int Top = ReportPage::CONTENT.top() + 8;
constexpr int Left = ReportPage::CONTENT.x();
constexpr int PanelWidth = 360;
// The data column takes what the photo and an 18 pixel gap leave of the panel, so a wider photo
// narrows the data and does not move the grid.
constexpr int DataLeft = Left + inserisci_foto_150::SIZE.width() + 18;
constexpr int DataWidth = Left + PanelWidth - DataLeft;
constexpr int DataLine = 52;
constexpr int MediaTop = Top + inserisci_foto_150::SIZE.height() + 18;
constexpr int MediaHeight = 52;
constexpr int FreeTop = MediaTop + MediaHeight + 16;
constexpr int GridLeft = Left + PanelWidth + 24;
constexpr int ColumnGap = 16;
// QRect::right() is the last pixel inside, hence the + 1. The panel, its gap and the gap between
// columns take 400 pixels, so a content area 1200 wide would give cells of 400. The division by 2
// fixes the grid at two columns.
constexpr int CellWidth = (ReportPage::CONTENT.right() + 1 - GridLeft - ColumnGap) / 2;
// Whole-number division: pixels left over stay free below the last row.
constexpr int CellHeight = ReportPage::CONTENT.height() / GrigliaValutazione::PER_COLONNA;
} // namespace

ValutazioneCondividiPage::ValutazioneCondividiPage(DocumentClass &window) : ReportPage(window, PageNames)
{
    QWidget *piece = layoutPiece();
    foto_gioc_valuta_mc = new inserisci_foto_150(piece);
    foto_gioc_valuta_mc->setObjectName(QStringLiteral("foto_gioc_valuta_mc"));
    foto_gioc_valuta_mc->setAttribute(Qt::WA_TransparentForMouseEvents);
    foto_gioc_valuta_mc->setAddSign(false);
    foto_gioc_valuta_mc->move(Left, Top);

    const char *captions[] = {"Nome", "Cognome", "Anno di nascita", "Ruolo"};
    QList<QLabel *> values;
    for (int i = 0; i < 4; ++i) {
        auto *caption = new QLabel(QString::fromUtf8(captions[i]), piece);
        // A data line is 52 high: 18 for the caption, 30 for the value under it and 4 of space
        // before the next.
        caption->setGeometry(DataLeft, Top + i * DataLine, DataWidth, 18);
        m_captions.append(caption);
        ElidingLabel *value = reportText(piece, 20, true);
        value->setGeometry(DataLeft, Top + i * DataLine + 18, DataWidth, 30);
        values.append(value);
    }
    // The indexes follow the order of captions above, so the two must change together. The casts
    // hold because the list was filled with what reportText() returned, an ElidingLabel.
    scheda_nome_tf = static_cast<ElidingLabel *>(values.at(0));
    scheda_cognome_tf = static_cast<ElidingLabel *>(values.at(1));
    scheda_anno_tf = values.at(2);
    scheda_ruolo_tf = static_cast<ElidingLabel *>(values.at(3));
    scheda_nome_tf->setObjectName(QStringLiteral("scheda_nome_tf"));
    scheda_cognome_tf->setObjectName(QStringLiteral("scheda_cognome_tf"));
    scheda_anno_tf->setObjectName(QStringLiteral("scheda_anno_tf"));
    scheda_ruolo_tf->setObjectName(QStringLiteral("scheda_ruolo_tf"));

    m_mediaCaption = new QLabel(QStringLiteral("Media"), piece);
    m_mediaCaption->setGeometry(Left, MediaTop, 110, MediaHeight);
    voto_medio = new test1_5star_154(piece);
    voto_medio->setObjectName(QStringLiteral("voto_medio"));
    voto_medio->setGeometry(Left + 110, MediaTop + 4, PanelWidth - 110, MediaHeight - 8);
    voto_medio->setTextWidth(58);

    m_freeCaption = new QLabel(QStringLiteral("Valutazione libera"), piece);
    m_freeCaption->setGeometry(Left, FreeTop, PanelWidth, 24);
    voto_free = new QLabel(piece);
    voto_free->setObjectName(QStringLiteral("voto_free"));
    // A QLabel guesses the format by default; plain text shows characters such as < as they were
    // written and does not read them as markup.
    voto_free->setTextFormat(Qt::PlainText);
    voto_free->setWordWrap(true);
    voto_free->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ends exactly at the bottom of the content area, whatever the height of the photo above;
    // longer text wraps but gets no more room.
    voto_free->setGeometry(Left, FreeTop + 30, PanelWidth, CONTENT.bottom() + 1 - FreeTop - 30);

    for (int i = 0; i < GrigliaValutazione::CELLE; ++i) {
        auto *cella = new valutazione_cella(QStringLiteral("voto_") + QString::number(i), piece);
        // Cells fill the first column downwards and then the second: index PER_COLONNA is the top
        // cell of the second column.
        const int column = i / GrigliaValutazione::PER_COLONNA;
        cella->setGeometry(GridLeft + column * (CellWidth + ColumnGap),
                           CONTENT.top() + (i % GrigliaValutazione::PER_COLONNA) * CellHeight, CellWidth, CellHeight);
        celle.append(cella);
    }
}

void ValutazioneCondividiPage::fill(int)
{
    // Replaced at each call, and every widget below is set again, with blanks where data is
    // missing, so nothing of an earlier player stays on the page.
    m_giocatore = App::getSession().value<Giocatore>(SessionKeys::GIOCATORE_VALUTA);
    ReportLook::fit(scheda_nome_tf, m_giocatore.getNome(), 20, 14);
    ReportLook::fit(scheda_cognome_tf, m_giocatore.getCognome(), 20, 14);
    // A player whose id is not positive gets an empty year, not a number that looks like real
    // data.
    scheda_anno_tf->setText(m_giocatore.getId() > 0 ? QString::number(m_giocatore.getAnno()) : QString());
    ReportLook::fit(scheda_ruolo_tf, m_giocatore.getRuolo(), 20, 14);
    foto_gioc_valuta_mc->carica_foto_anteprima(m_giocatore.hasFoto() ? m_giocatore.getFoto() : QImage());
    voto_free->setText(m_giocatore.getValutazioneFree());

    // The grid is worked out from the structure and the marks together, and the mean shown on the
    // left comes from the same result, so the two agree.
    const GrigliaValutazione griglia =
        GrigliaValutazione::riempi(m_giocatore.getStrutturaValutazione(), m_giocatore.getValutazione());
    for (int i = 0; i < GrigliaValutazione::CELLE; ++i)
        celle.at(i)->mostra(griglia.celle.at(i));
    voto_medio->set_voto(griglia.media);
}

void ValutazioneCondividiPage::templateChanged(int look)
{
    const ReportLook &l = ReportLook::of(look);
    for (QLabel *c : std::as_const(m_captions))
        ReportLook::style(c, l.muted, 14, false);
    for (QLabel *v : {static_cast<QLabel *>(scheda_nome_tf), static_cast<QLabel *>(scheda_cognome_tf), scheda_anno_tf,
                      static_cast<QLabel *>(scheda_ruolo_tf)})
        ReportLook::style(v, l.ink);
    ReportLook::style(m_mediaCaption, l.ink, 24, true);
    ReportLook::style(voto_medio->voto_tf, l.ink, 26, true);
    voto_medio->setColours(l.ink, l.accent, l.rule);
    ReportLook::style(m_freeCaption, l.muted, 16, true);
    ReportLook::style(voto_free, l.ink, 16, false);
    for (valutazione_cella *c : std::as_const(celle))
        c->setTemplate(look);
}

QString ValutazioneCondividiPage::snapshotBase() const
{
    return m_giocatore.getFilenameValutazione();
}

QList<std::pair<QString, int>> ValutazioneCondividiPage::backRoute() const
{
    // Position 3 of the structure scene is the list of players to evaluate, as registered in
    // EvaluationsScenes.
    return {{SceneNames::VALUTAZIONE_STRUTTURA, 3}};
}
