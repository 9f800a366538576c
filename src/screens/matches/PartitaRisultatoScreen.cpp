/*
 * Records how a match went: the score, two notes and the counters of each placed player. The
 * constructor builds the fixed parts once, while setUp() makes the player rows and the counter
 * popup anew and fills everything from the current match. A tap on a row loads the popup, whose
 * confirmation writes into m_convocati and redraws that row. Goals and notes live only in their
 * widgets until saveStep() reads them, and the save then hands them over together with the
 * players' list.
 */
#include "PartitaRisultatoScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "PartitaCreaRules.h"
#include "PartitaHeaderScreen.h"
#include "Session.h"
#include "dao/DaoPartita.h"
#include "risultato_giocatore.h"
#include "screens/EditorFrame.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ScrollPane.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using C = OrvaldaStyle::Color;

constexpr int CaptionH = 36;
const QRect RowsArea(EditorFrame::CONTENT.x(), EditorFrame::CONTENT.y() + CaptionH + 4, 790,
                     EditorFrame::CONTENT.height() - CaptionH - 4);
constexpr int SideGap = 20;
// QRect::right() is x + width - 1, so the 1 added here and below gives the first pixel past the
// area.
const int SideX = RowsArea.right() + 1 + SideGap;
const int SideW = EditorFrame::CONTENT.right() + 1 - SideX;
constexpr int ScoreH = 226;
constexpr int NoteCaptionH = 34;
constexpr int NoteH = 108;

// The vertical centring is added to whatever is passed, so a caller that asks for AlignLeft alone
// still gets its text in the middle of the caption's height.
QLabel *didascalia(const QString &text, QWidget *parent, const QRect &where, Qt::Alignment align = Qt::AlignCenter)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("field_caption"));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setGeometry(where);
    return l;
}

QPushButton *bottoneGol(const char *name, const QString &text, QWidget *parent, int x, int y)
{
    QPushButton *b = OrvaldaStyle::button(QLatin1String(name), text, OrvaldaStyle::Variant::Primary, parent);
    b->setProperty("freccia", true);
    b->setGeometry(x, y, 56, 56);
    return b;
}

QString elide(const QLabel *label, const QString &text)
{
    return label->fontMetrics().elidedText(text, Qt::ElideRight, label->width() - 4);
}

} // namespace

PartitaRisultatoScreen::PartitaRisultatoScreen(DocumentClass &window) : EditorTab(window, PartitaCreaRules::rules(), 5)
{
    // The counters' captions above the rows, in the rows' own columns.
    const int rowW = RowsArea.width() - ScrollPane::DEFAULT_BAR;
    // The row width leaves out the scroll bar, exactly as in setUp(). Both must use the same
    // figure, or counterX() would put the captions beside their counters instead of above them.
    const int captionY = EditorFrame::CONTENT.y();
    didascalia(QStringLiteral("N°"), this, QRect(RowsArea.x(), captionY, risultato_giocatore::NUMBER_WIDTH, CaptionH));
    didascalia(QStringLiteral("Giocatore"), this,
               QRect(RowsArea.x() + risultato_giocatore::NUMBER_WIDTH + 10, captionY, 200, CaptionH), Qt::AlignLeft);
    // The position in this list is the column index given to counterX(), so the order has to
    // follow the counters in the row.
    const QStringList captions = {QStringLiteral("Min"),  QStringLiteral("Gol"),  QStringLiteral("Assist"),
                                  QStringLiteral("Amm."), QStringLiteral("Esp."), QStringLiteral("Voto")};
    for (int k = 0; k < captions.size(); ++k)
        didascalia(captions.at(k), this,
                   QRect(RowsArea.x() + risultato_giocatore::counterX(rowW, k), captionY,
                         risultato_giocatore::COUNTER_WIDTH, CaptionH));
    Pane_risultato = new ScrollPane(this);
    Pane_risultato->setObjectName(QStringLiteral("Pane_risultato"));
    Pane_risultato->setGeometry(RowsArea);

    // The score: the match type over the two teams, each with its goals and their buttons.
    auto *score = new QFrame(this);
    score->setObjectName(QStringLiteral("partita_card"));
    score->setGeometry(SideX, EditorFrame::CONTENT.y(), SideW, ScoreH);
    ris_tipo_partita_btn = new QLabel(score);
    ris_tipo_partita_btn->setObjectName(QStringLiteral("section_title"));
    ris_tipo_partita_btn->setAlignment(Qt::AlignCenter);
    ris_tipo_partita_btn->setGeometry(16, 10, SideW - 32, 36);
    // The 48 are three gutters of 16: left, between the teams and right. With a SideW of 448, half
    // is 200: the home column spans 16 to 216, the dash 216 to 232 and the guest column 232 to
    // 432. In each column the goals keep 60 free on both sides, a button of 56 and 4 of air.
    const int half = (SideW - 48) / 2;
    const QColor ink = OrvaldaStyle::color(C::Text);
    ris_squadra_casa_tf = new ElidingLabel(score, 20, true, ink);
    ris_squadra_casa_tf->setObjectName(QStringLiteral("ris_squadra_casa_tf"));
    ris_squadra_casa_tf->setMaxLines(2);
    ris_squadra_casa_tf->setWordWrap(true);
    ris_squadra_casa_tf->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ris_squadra_casa_tf->setGeometry(16, 52, half, 52);
    ris_squadra_ospite_tf = new ElidingLabel(score, 20, true, ink);
    ris_squadra_ospite_tf->setObjectName(QStringLiteral("ris_squadra_ospite_tf"));
    ris_squadra_ospite_tf->setMaxLines(2);
    ris_squadra_ospite_tf->setWordWrap(true);
    ris_squadra_ospite_tf->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ris_squadra_ospite_tf->setGeometry(32 + half, 52, half, 52);
    auto *dash = new QLabel(QStringLiteral("–"), score);
    dash->setObjectName(QStringLiteral("time_colon"));
    dash->setAlignment(Qt::AlignCenter);
    dash->setGeometry(16 + half, 112, 16, 76);
    gol_casa_tf = new QLabel(QStringLiteral("0"), score);
    gol_casa_tf->setObjectName(QStringLiteral("gol_casa_tf"));
    gol_ospite_tf = new QLabel(QStringLiteral("0"), score);
    gol_ospite_tf->setObjectName(QStringLiteral("gol_ospite_tf"));
    for (auto [gol, x] : {std::pair{gol_casa_tf, 16}, std::pair{gol_ospite_tf, 32 + half}}) {
        gol->setProperty("contatore", true);
        gol->setAlignment(Qt::AlignCenter);
        gol->setGeometry(x + 60, 112, half - 120, 76);
    }
    gol_casa_down_btn = bottoneGol("gol_casa_down_btn", QStringLiteral("−"), score, 16, 122);
    gol_casa_up_btn = bottoneGol("gol_casa_up_btn", QStringLiteral("+"), score, 16 + half - 56, 122);
    gol_ospite_down_btn = bottoneGol("gol_ospite_down_btn", QStringLiteral("−"), score, 32 + half, 122);
    gol_ospite_up_btn = bottoneGol("gol_ospite_up_btn", QStringLiteral("+"), score, 32 + 2 * half - 56, 122);

    // The notes, in their own pane under the score.
    const int notesY = EditorFrame::CONTENT.y() + ScoreH + 12;
    Pane_commento = new ScrollPane(this);
    Pane_commento->setObjectName(QStringLiteral("Pane_commento"));
    Pane_commento->setGeometry(SideX, notesY, SideW, EditorFrame::CONTENT.bottom() + 1 - notesY);
    commento_partita_mc = new QWidget;
    commento_partita_mc->setObjectName(QStringLiteral("commento_partita_mc"));
    const int notesW = SideW - ScrollPane::DEFAULT_BAR - 6;
    didascalia(QStringLiteral("Note sulla partita"), commento_partita_mc, QRect(0, 0, notesW, NoteCaptionH),
               Qt::AlignLeft);
    note_tf = new QPlainTextEdit(commento_partita_mc);
    note_tf->setObjectName(QStringLiteral("note_tf"));
    note_tf->setGeometry(0, NoteCaptionH, notesW, NoteH);
    didascalia(QStringLiteral("Note sugli avversari"), commento_partita_mc,
               QRect(0, NoteCaptionH + NoteH + 8, notesW, NoteCaptionH), Qt::AlignLeft);
    note_avv_tf = new QPlainTextEdit(commento_partita_mc);
    note_avv_tf->setObjectName(QStringLiteral("note_avv_tf"));
    note_avv_tf->setGeometry(0, 2 * NoteCaptionH + NoteH + 8, notesW, NoteH);
    // The height must cover both captions and both notes, or the pane could not scroll to the end:
    // 2 * (34 + 108) + 8 = 292, which is also where the second note ends (184 + 108).
    commento_partita_mc->resize(notesW, 2 * (NoteCaptionH + NoteH) + 8);

    salva_partita_f5_btn = salvaButton();
    esci_partita_f5_btn = esciButton();
    condividi_partita_f5_btn = condividiButton();
}

PartitaRisultatoScreen::~PartitaRisultatoScreen()
{
    // The popup is built on the window's popup layer and not on this screen, so it has to be
    // deleted explicitly.
    delete popup_contatori_ris;
}

void PartitaRisultatoScreen::setUp(int)
{
    DocumentClass &d = doc();
    // The notes' widget is built once and handed to its pane on the first entry only; the players'
    // container further down is replaced at each entry.
    if (!Pane_commento->source())
        Pane_commento->setSource(commento_partita_mc);
    startMatchTab();
    // A match without a list of players counts as one with an empty list. The rows refer to
    // players by their index in m_convocati, so its order must not change while they exist.
    m_convocati = d.cur_par ? d.cur_par->getConvocati().value_or(QList<Convocato>()) : QList<Convocato>();
    // No row is chosen yet, which makes ok_contatore() do nothing until a tap sets the index.
    selected_index = -1;

    RIS_GIOC_LIST.clear();
    risultato_cellacompleta_mc = new QWidget;
    risultato_cellacompleta_mc->setObjectName(QStringLiteral("risultato_cellacompleta_mc"));
    const int rowW = RowsArea.width() - ScrollPane::DEFAULT_BAR;
    for (int i = 0; i < RIGHE; ++i) {
        RigaRis r;
        r.riga = new risultato_giocatore(i, rowW, risultato_cellacompleta_mc);
        r.riga->move(0, i * risultato_giocatore::HEIGHT);
        RIS_GIOC_LIST.append(r);
    }

    // A new popup at each entry takes the old button's connection away with it, so one press of OK
    // is handled once.
    delete popup_contatori_ris;
    popup_contatori_ris = new popup_contatore(d.popupLayer());
    connect(popup_contatori_ris->ok_btn, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("PartitaRisultatoScreen::ok_contatore", [this] { ok_contatore(); }); });

    // Highest occupied slot. With players in 0, 1 and 4 it becomes 4 and five rows remain, 2 and 3
    // of them without a player or a tap handler. With nobody placed it stays -1 and the list ends
    // up empty.
    int ultimo = -1;
    for (int i = 0; i < m_convocati.size(); ++i) {
        const int slot = m_convocati.at(i).getPos0_21();
        // A player whose position is outside the rows, or whose slot is already taken, gets no
        // row: the first in the list wins. Such a player stays in m_convocati and is still passed
        // on by the save.
        if (slot < 0 || slot >= RIGHE || RIS_GIOC_LIST.at(slot).convocato >= 0)
            continue;
        RIS_GIOC_LIST[slot].convocato = i;
        risultato_giocatore *riga = RIS_GIOC_LIST.at(slot).riga;
        riga->setTappable(true);
        connect(riga, &risultato_giocatore::tapped, this, [this, riga] {
            ErrorGuard::run("PartitaRisultatoScreen::mostra_contatori", [this, riga] { mostra_contatori(riga); });
        });
        mostraRiga(slot, true);
        ultimo = qMax(ultimo, slot);
    }
    // The list ends with the last placed player.
    while (RIS_GIOC_LIST.size() > ultimo + 1)
        delete RIS_GIOC_LIST.takeLast().riga;
    risultato_cellacompleta_mc->resize(rowW, int(RIS_GIOC_LIST.size()) * risultato_giocatore::HEIGHT);
    Pane_risultato->setSource(risultato_cellacompleta_mc);
    Pane_risultato->scrollToY(0);

    ris_tipo_partita_btn->setText(d.cur_par ? d.cur_par->getTipoStr() : QString());
    ris_squadra_casa_tf->setText(d.cur_par ? d.cur_par->getSquadraCasa() : QString());
    ris_squadra_ospite_tf->setText(d.cur_par ? d.cur_par->getSquadraOspite() : QString());
    for (ElidingLabel *l : {ris_squadra_casa_tf, ris_squadra_ospite_tf})
        l->setToolTip(l->text());
    {
        // Filling the notes is no change of the coach's.
        const QSignalBlocker a(note_tf);
        const QSignalBlocker b(note_avv_tf);
        note_tf->setPlainText(d.cur_par ? d.cur_par->getNote() : QString());
        note_avv_tf->setPlainText(d.cur_par ? d.cur_par->getNoteAvversario() : QString());
    }
    Pane_commento->scrollToY(0);
    gol_casa_tf->setText(QString::number(d.cur_par ? d.cur_par->getGolCasa() : 0));
    gol_ospite_tf->setText(QString::number(d.cur_par ? d.cur_par->getGolOspite() : 0));

    wire(gol_casa_up_btn, &PartitaRisultatoScreen::gol_casa_up);
    wire(gol_casa_down_btn, &PartitaRisultatoScreen::gol_casa_down);
    wire(gol_ospite_up_btn, &PartitaRisultatoScreen::gol_ospite_up);
    wire(gol_ospite_down_btn, &PartitaRisultatoScreen::gol_ospite_down);
    wire(note_tf, &QPlainTextEdit::textChanged, &PartitaRisultatoScreen::mark_as_modified_par_f4_event);
    wire(note_avv_tf, &QPlainTextEdit::textChanged, &PartitaRisultatoScreen::mark_as_modified_par_f4_event);
    // This comes last so that nothing done while filling the tab leaves it marked as changed.
    setModified(false);
}

// Redraws one row from m_convocati. The slot must be a valid index of RIS_GIOC_LIST, as it is not
// checked here; a slot without a player is left alone. The flag picks the player's own text for
// the minutes on entry, while after an edit they are shown as a plain number.
void PartitaRisultatoScreen::mostraRiga(int slot, bool minutiADueCifre)
{
    const RigaRis &r = RIS_GIOC_LIST.at(slot);
    if (r.convocato < 0)
        return;
    const Convocato &c = m_convocati.at(r.convocato);
    risultato_giocatore *riga = r.riga;
    riga->maglia_tf->setText(QString::number(c.getNumero()));
    riga->nome_tf->setText(elide(riga->nome_tf, c.getCognomeNome()));
    riga->nome_tf->setToolTip(c.getCognomeNome());
    riga->minuti_tf->setText(minutiADueCifre ? c.getMinutiGiocatiStr() : QString::number(c.getMinutiGiocati()));
    riga->gol_tf->setText(QString::number(c.getGol()));
    riga->assist_tf->setText(QString::number(c.getAssist()));
    riga->gialli_tf->setText(QString::number(c.getGialli()));
    riga->rossi_tf->setText(QString::number(c.getRossi()));
    riga->voto_tf->setText(popup_contatore::testoVoto(c.getVoto()));
}

void PartitaRisultatoScreen::mostra_contatori(risultato_giocatore *riga)
{
    if (!popup_contatori_ris || !riga)
        return;
    bool ok = false;
    // The slot is read back from the row's object name: "ris_7" gives 7. Without a number after
    // the prefix, ok stays false and the tap is ignored. The bound is the current list size, since
    // the trailing rows have been removed.
    const int slot = riga->objectName().mid(QStringLiteral("ris_").size()).toInt(&ok);
    if (!ok || slot < 0 || slot >= RIS_GIOC_LIST.size() || RIS_GIOC_LIST.at(slot).convocato < 0)
        return;
    selected_index = slot;
    const Convocato &c = m_convocati.at(RIS_GIOC_LIST.at(slot).convocato);
    popup_contatori_ris->riempi(c.getCognomeNome(), c.getNumero(), c.getMinutiGiocati(), c.getGol(), c.getAssist(),
                                c.getGialli(), c.getRossi(), c.getVoto());
    popup_contatori_ris->apri();
}

void PartitaRisultatoScreen::ok_contatore()
{
    if (!popup_contatori_ris || selected_index < 0 || selected_index >= RIS_GIOC_LIST.size() ||
        RIS_GIOC_LIST.at(selected_index).convocato < 0)
        return;
    const popup_contatore &p = *popup_contatori_ris;
    Convocato &c = m_convocati[RIS_GIOC_LIST.at(selected_index).convocato];
    // toInt() yields 0 for text that is no number, so an empty counter is stored as 0. The change
    // reaches only m_convocati here; storing it is left to saveStep().
    c.setMinutiGiocati(p.getMinuti().toInt());
    c.setGol(p.getGol().toInt());
    c.setAssist(p.getAssist().toInt());
    c.setGialli(p.getGialli().toInt());
    c.setRossi(p.getRossi().toInt());
    c.setVoto(p.get_voto());
    mostraRiga(selected_index, false);
    popup_contatori_ris->chiudi();
    // The tab counts as changed after each confirmation, even when the values are the same as
    // before.
    setModified(true);
}

// The label's text is the counter itself. A step of 1 turns "3" into "4", while a step of -1
// leaves "0" at 0; there is no upper limit. The players' goals are counted separately and neither
// figure updates the other.
void PartitaRisultatoScreen::passoGol(QLabel *gol, int verso)
{
    gol->setText(QString::number(qMax(0, gol->text().toInt() + verso)));
}

void PartitaRisultatoScreen::gol_casa_up()
{
    passoGol(gol_casa_tf, 1);
    setModified(true);
}

void PartitaRisultatoScreen::gol_casa_down()
{
    passoGol(gol_casa_tf, -1);
    setModified(true);
}

void PartitaRisultatoScreen::gol_ospite_up()
{
    passoGol(gol_ospite_tf, 1);
    setModified(true);
}

void PartitaRisultatoScreen::gol_ospite_down()
{
    passoGol(gol_ospite_tf, -1);
    setModified(true);
}

int PartitaRisultatoScreen::saveStep()
{
    const Session &session = App::getSession();
    if (!session.exists(rules().sessionKey))
        return Failed;
    std::optional<Partita> letta;
    try {
        // The score and notes are set on a clone rather than on the match held by the session, so
        // a save that fails halfway does not leave that one partly changed.
        Partita copia = session.value<Partita>(rules().sessionKey).clone();
        copia.setGolCasa(unsigned(gol_casa_tf->text().toUInt()));
        copia.setGolOspite(unsigned(gol_ospite_tf->text().toUInt()));
        copia.setNote(note_tf->toPlainText());
        copia.setNoteAvversario(note_avv_tf->toPlainText());
        // This has to come before the write, so that a kick-off or place still pending on the
        // header tab is stored by the same call.
        PartitaHeaderScreen::applicaHeaderInSospeso(*this, copia);
        letta = DaoPartita::modificaConvocati(copia, m_convocati);
    } catch (const std::exception &e) {
        qWarning().noquote() << "result not saved:" << e.what();
        // The widgets and m_convocati keep their values after a failure, so the coach's entries
        // are still there for another attempt.
        return Failed;
    }
    return saved(letta);
}
