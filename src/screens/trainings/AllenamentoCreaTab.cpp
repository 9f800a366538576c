/*
 * Gives the editor's tabs their bottom buttons and the shared steps for saving, leaving and
 * opening the report. The save itself is saveStep; the methods here act on its result and tell the
 * user how it went. Whether a tab has unsaved changes is kept in the window, not in the tab, and
 * decides if leaving asks first. Popup answers can arrive after the tab is gone, so the callbacks
 * hold a QPointer or just the window.
 */
#include "AllenamentoCreaTab.h"

#include "AllenamentoCreaFrame.h"
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_no_annulla.h"

#include <QPushButton>

namespace {
constexpr int ButtonsTop = 716;
constexpr int ButtonHeight = 64;

struct Failure
{
    const char *message;
    bool timed;
};
// By tab, 1 to 4.
const Failure Failures[] = {
    {"Si è verificato un errore", false},
    {"Errore imprevisto durante il salvataggio dell'allenamento", false},
    {"Salvataggio non riuscito. Prova ad ucire e rientrare dall'applicazione.", true},
    {"Errore imprevisto durante il salvataggio dell'allenamento", false},
};

QPushButton *bottomButton(QWidget *parent, const QString &name, const QString &text, OrvaldaStyle::Variant variant,
                          int x, int width)
{
    QPushButton *b = OrvaldaStyle::button(name, text, variant, parent);
    b->setGeometry(x, ButtonsTop, width, ButtonHeight);
    return b;
}
} // namespace

const QString AllenamentoCreaTab::SALVATO = QStringLiteral("Allenamento salvato con successo");

// The tab number goes into the object names, so tab 3 has salva_allenamento_f3_btn. Salva starts
// at 1060, 20 after the end of Esci at 860 + 180 = 1040.
AllenamentoCreaTab::AllenamentoCreaTab(DocumentClass &window, int tab) : Screen(window), m_tab(tab)
{
    const QString n = QString::number(tab);
    m_condividi = bottomButton(this, QStringLiteral("allenamentocondividi_f%1_btn").arg(n), QStringLiteral("Report"),
                               OrvaldaStyle::Variant::Primary, 40, 220);
    m_esci = bottomButton(this, QStringLiteral("esciallenamento_f%1_btn").arg(n), QStringLiteral("Esci"),
                          OrvaldaStyle::Variant::Neutral, 860, 180);
    m_salva = bottomButton(this, QStringLiteral("salva_allenamento_f%1_btn").arg(n), QStringLiteral("Salva"),
                           OrvaldaStyle::Variant::Confirm, 1060, 180);
}

// Tab 1 has a flag of its own and the other tabs share one, so saving the header does not clear
// changes made to attendance, phases or Borg.
bool AllenamentoCreaTab::isModified() const
{
    return m_tab == 1 ? doc().modified_header : doc().modified;
}

void AllenamentoCreaTab::setModified(bool modified)
{
    (m_tab == 1 ? doc().modified_header : doc().modified) = modified;
}

// qBound keeps the index inside the table for any tab number: tab 3 reads entry 2, the timed one,
// and a tab 0 would read entry 0.
QString AllenamentoCreaTab::failureMessage() const
{
    return QString::fromUtf8(Failures[qBound(1, m_tab, 4) - 1].message);
}

bool AllenamentoCreaTab::failureIsTimed() const
{
    return Failures[qBound(1, m_tab, 4) - 1].timed;
}

AllenamentoCreaFrame *AllenamentoCreaTab::frame() const
{
    return doc().screen<AllenamentoCreaFrame>();
}

// An empty optional means the save failed: nothing is touched and the tab stays modified.
// Otherwise the window and the session both get the new training before the flag is cleared, so
// the two agree.
bool AllenamentoCreaTab::saved(const std::optional<Allenamento> &allenamento)
{
    if (!allenamento)
        return false;
    doc().cur_all = *allenamento;
    App::getSession().set(SessionKeys::CUR_ALLENAMENTO, QVariant::fromValue(*allenamento));
    setModified(false);
    return true;
}

// The two popups take the layer and the text in opposite order.
void AllenamentoCreaTab::showFailure()
{
    if (failureIsTimed())
        App::timer_popup(doc().popupLayer(), failureMessage());
    else
        App::ok_popup(failureMessage(), doc().popupLayer());
}

// Saves without looking at isModified, so a tab without changes is saved too.
void AllenamentoCreaTab::salvaSoltanto()
{
    if (saveStep())
        App::timer_popup(doc().popupLayer(), SALVATO);
    else
        showFailure();
}

void AllenamentoCreaTab::esciAllenamento()
{
    // Without changes nothing is asked. Tab 4 drops the session's training and goes to HOME 1; the
    // others keep it there and end on HOME 12.
    if (!isModified()) {
        if (m_tab == 4)
            esciDaCreaallenamento();
        else
            tornaAllaLista();
        return;
    }
    // The tab may be destroyed while the box is open; the QPointer then turns null and the answer
    // does nothing.
    QPointer<AllenamentoCreaTab> self(this);
    new Popup_si_no_annulla(
        doc().popupLayer(), QStringLiteral("Vuoi salvare prima di uscire?"),
        [self] {
            if (self)
                self->salvaEdEsci();
        },
        [self] {
            if (self)
                self->esciDaCreaallenamento();
        });
}

void AllenamentoCreaTab::salvaEdEsci()
{
    // A failed save keeps the user on the tab with the changes still marked.
    if (!saveStep()) {
        showFailure();
        return;
    }
    // The box stays over whatever is shown until OK; the leave step needs only the window.
    DocumentClass *window = &doc();
    App::ok_popup(SALVATO, doc().popupLayer(), App::OK_POPUP_WIDTH, [window] { lascia(*window); });
}

void AllenamentoCreaTab::esciDaCreaallenamento()
{
    lascia(doc());
}

// Static, so that the OK callback can run it with the window alone once the tab is gone.
void AllenamentoCreaTab::lascia(DocumentClass &window)
{
    App::getSession().remove(SessionKeys::CUR_ALLENAMENTO);
    window.showPosition(SceneNames::HOME, 1);
}

void AllenamentoCreaTab::tornaAllaLista()
{
    doc().showPosition(SceneNames::HOME, 1);
    doc().showPosition(SceneNames::HOME, 12);
}

void AllenamentoCreaTab::condividiAllenamento()
{
    // Only tab 4 asks about unsaved changes; the others open the report at once and leave their
    // flag as it is.
    if (m_tab != 4 || !isModified()) {
        apriReport();
        return;
    }
    QPointer<AllenamentoCreaTab> self(this);
    new Popup_si_no_annulla(
        doc().popupLayer(), QStringLiteral("Vuoi salvare prima di vedere il report?"),
        [self] {
            if (!self)
                return;
            if (!self->saveStep()) {
                self->showFailure();
                return;
            }
            App::ok_popup(SALVATO, self->doc().popupLayer(), App::OK_POPUP_WIDTH, [self] {
                // Checked again because the tab can also disappear while this second box waits for
                // OK.
                if (self)
                    self->apriReport();
            });
        },
        [self] {
            if (self)
                self->apriReport();
        });
}

void AllenamentoCreaTab::apriReport()
{
    // Recorded before the move, as the report's back button uses it to find the tab to return to.
    App::getSession().set(SessionKeys::FRAME_ALLEN_FROM, m_tab);
    doc().showPosition(SceneNames::ALLENAMENTOCONDIVIDI, 1);
}
