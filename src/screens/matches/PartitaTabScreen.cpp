/*
 * Runs the save, exit and report flows of a match editor tab, with a table of rules deciding where
 * the tabs differ. A save goes through the tab's own salva_partita, and its answer picks the
 * success message, the failure message or silence. An exit first consults exitAsks and then either
 * leaves at once or puts a question whose answers lead to salva_ed_esci_partita or
 * esci_da_creapartita. The flags modified and modified_header live in the document, so a header
 * change left pending on one tab is seen by the others. A subclass calls dopoSalvataggio after a
 * successful write, which is what clears them.
 */
#include "PartitaTabScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "PartitaCreaFrame.h"
#include "PartitaHeaderScreen.h"
#include "Session.h"
#include "SessionKeys.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_no_annulla.h"

#include <QPointer>
#include <QPushButton>

namespace {

// Which pending changes make the exit ask. The values naming the header are used just for tabs 1,
// 3 and 5, the ones whose save also writes it, so a yes can keep what the question was about.
enum class Chiede
{
    Modified,
    ModifiedOHeader,
    ModifiedMagliaOHeader,
};

enum class Avviso
{
    Timed, // a timed message
    Box,   // a message box with OK
};

struct Regola
{
    Chiede chiede;
    Avviso avviso;
    const char *messaggio;
    bool scriveHeader; // the save writes the header's pending kick-off and place, and clears modified_header
    int report;        // the report page the tab's report button opens; 0: no button
    const char *salvaName;
    const char *esciName;
    // A null name means that the constructor makes no report button, as for tab 1.
    const char *condividiName;
};

const char *const ErroreNonSalvata = "ERRORE IMPREVISTO. Partita non salvata";
const char *const ErroreSalvataggio = "Errore imprevisto durante il salvataggio";

// The tabs' rules, tab 1 first. The assignments tab reports a failed rewrite too: saying "saved"
// when the assignments were rolled back would hide that the coach's work was lost.
const Regola Regole[PartitaCreaFrame::TABS] = {
    {Chiede::ModifiedOHeader, Avviso::Timed, ErroreNonSalvata, true, 0, "salva_partita_f1_btn", "esci_partita_f1_btn",
     nullptr},
    {Chiede::Modified, Avviso::Timed, ErroreNonSalvata, false, 1, "salva_partita_f2_btn", "esci_partita_f2_btn",
     "partita_condividi_f2_btn"},
    {Chiede::ModifiedMagliaOHeader, Avviso::Box, ErroreSalvataggio, true, 2, "salva_partita_f3_btn",
     "esci_partita_f3_btn", "condividi_partita_f3_btn"},
    {Chiede::Modified, Avviso::Box, ErroreSalvataggio, false, 3, "salva_partita_f4_btn", "esci_partita_f4_btn",
     "condividi_partita_f4_btn"},
    {Chiede::ModifiedOHeader, Avviso::Box, ErroreSalvataggio, true, 4, "salva_partita_f5_btn", "esci_partita_f5_btn",
     "condividi_partita_f5_btn"},
};

// Clamps the tab number before indexing, so an out-of-range value still gets a row: 0 gives the
// row of tab 1, and a number above TABS gives the last row.
const Regola &regola(int tab)
{
    return Regole[qBound(1, tab, PartitaCreaFrame::TABS) - 1];
}

const QString MsgSalvata = QStringLiteral("Partita salvata con successo");

} // namespace

PartitaTabScreen::PartitaTabScreen(DocumentClass &window, int tab) : Screen(window), m_tab(tab)
{
    const Regola &r = regola(tab);
    constexpr int ButtonWidth = 180;
    constexpr int ButtonHeight = 56;
    const QRect content = PartitaCreaFrame::CONTENT;
    const int top = PartitaCreaFrame::BUTTONS_TOP;
    m_salva =
        OrvaldaStyle::button(QLatin1String(r.salvaName), QStringLiteral("Salva"), OrvaldaStyle::Variant::Confirm, this);
    // QRect::right() is x + width - 1, so the 1 added gives the true edge. Measured from that
    // edge, Salva starts at -180 and Esci at -372; Esci is 180 wide and ends at -192, which leaves
    // the gap of 12.
    m_salva->setGeometry(content.right() + 1 - ButtonWidth, top, ButtonWidth, ButtonHeight);
    m_esci =
        OrvaldaStyle::button(QLatin1String(r.esciName), QStringLiteral("Esci"), OrvaldaStyle::Variant::Neutral, this);
    m_esci->setGeometry(content.right() + 1 - 2 * ButtonWidth - 12, top, ButtonWidth, ButtonHeight);
    if (r.condividiName) {
        m_condividi = OrvaldaStyle::button(QLatin1String(r.condividiName), QStringLiteral("Report"),
                                           OrvaldaStyle::Variant::Primary, this);
        m_condividi->setGeometry(content.x(), top, ButtonWidth, ButtonHeight);
    }
}

PartitaHeaderScreen *PartitaTabScreen::header() const
{
    return doc().screen<PartitaHeaderScreen>();
}

void PartitaTabScreen::wireFlowButtons()
{
    wire(m_salva, &PartitaTabScreen::salva_diretto_partita);
    wire(m_esci, &PartitaTabScreen::esci_partita);
    if (m_condividi)
        wire(m_condividi, &PartitaTabScreen::condividi_partita);
}

// Tabs 2 and 4 ignore a pending header change: with modified false and modified_header true they
// leave without a question, while tabs 1, 3 and 5 ask.
bool PartitaTabScreen::exitAsks() const
{
    const DocumentClass &d = doc();
    switch (regola(m_tab).chiede) {
    case Chiede::Modified:
        return d.modified;
    case Chiede::ModifiedOHeader:
        return d.modified || d.modified_header;
    case Chiede::ModifiedMagliaOHeader:
        return d.modified || magliaSpostata() || d.modified_header;
    }
    // Reached only if chiede holds none of the listed values; it gives every path a result.
    return d.modified;
}

void PartitaTabScreen::showFailure()
{
    const Regola &r = regola(m_tab);
    const QString message = QString::fromUtf8(r.messaggio);
    if (r.avviso == Avviso::Timed)
        App::timer_popup(doc().popupLayer(), message);
    else
        App::ok_popup(message, doc().popupLayer());
}

// Rifiutata falls through both branches on purpose, since the tab has already shown its own
// message.
void PartitaTabScreen::salva_diretto_partita()
{
    const int esito = salva_partita();
    if (esito == Salvata)
        App::timer_popup(doc().popupLayer(), MsgSalvata);
    else if (esito == Fallita)
        showFailure();
}

void PartitaTabScreen::esci_partita()
{
    if (!exitAsks()) {
        // Nothing to save: back to the matches list, with the match still current.
        doc().showPosition(SceneNames::HOME, 1);
        doc().showPosition(SceneNames::HOME, 18);
        return;
    }
    // The answer arrives after this method has returned, and the screen may be gone by then. The
    // QPointer turns null in that case and the callbacks do nothing.
    QPointer<PartitaTabScreen> self(this);
    new Popup_si_no_annulla(
        doc().popupLayer(), QStringLiteral("Vuoi salvare prima di uscire?"),
        [self] {
            if (self)
                self->salva_ed_esci_partita();
        },
        [self] {
            if (self)
                self->esci_da_creapartita();
        });
}

// Leaves only after a successful save, and only once the message is acknowledged. After Fallita or
// Rifiutata the editor stays open with the changes still in it.
void PartitaTabScreen::salva_ed_esci_partita()
{
    const int esito = salva_partita();
    if (esito == Salvata) {
        QPointer<PartitaTabScreen> self(this);
        App::ok_popup(MsgSalvata, doc().popupLayer(), App::OK_POPUP_WIDTH, [self] {
            if (self)
                self->esci_da_creapartita();
        });
    } else if (esito == Fallita) {
        showFailure();
    }
}

// Drops the session's match before going home, unlike the exit without changes, which keeps it
// current.
void PartitaTabScreen::esci_da_creapartita()
{
    App::getSession().remove(SessionKeys::CUR_PARTITA);
    doc().showPosition(SceneNames::HOME, 1);
}

void PartitaTabScreen::condividi_partita()
{
    const int page = regola(m_tab).report;
    if (page > 0)
        doc().showPosition(SceneNames::PARTITACONDIVIDI, page);
}

void PartitaTabScreen::dopoSalvataggio(const Partita &letta)
{
    DocumentClass &d = doc();
    d.cur_par = letta;
    App::getSession().set(SessionKeys::CUR_PARTITA, QVariant::fromValue(letta));
    d.modified = false;
    // After a save on tab 2 or 4 the header flag stays set, because the pending kick-off and place
    // were not written and a later save still has to pick them up.
    if (regola(m_tab).scriveHeader)
        d.modified_header = false;
}

void PartitaTabScreen::applicaHeaderInSospeso(Partita &partita) const
{
    // Tab 1 is left out although its rule has scriveHeader set, so only tabs 3 and 5 get past this
    // line, and only with a header change pending.
    if (m_tab == 1 || !regola(m_tab).scriveHeader || !doc().modified_header)
        return;
    const PartitaHeaderScreen *h = header();
    const std::optional<PartitaHeaderScreen::HeaderPartita> headers = h ? h->get_headers_partita() : std::nullopt;
    // Without a header screen, or when it yields no values, the match keeps the kick-off and place
    // it already has.
    if (!headers)
        return;
    partita.setQuando(headers->quando);
    partita.setLuogo(headers->luogo);
}
