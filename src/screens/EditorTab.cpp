/*
 * Runs the save, exit and report flows of an editor tab, with the differences between tabs read
 * from its rules row. Each flow that writes goes through the tab's saveStep, whose answer decides
 * between the saved message, the failure message and silence. A successful step passes through
 * saved(), which updates the window's working item, then the session, then the flags. Questions
 * are answered later through callbacks, so these hold guarded pointers or only what outlives the
 * tab.
 */
#include "EditorTab.h"

#include "App.h"
#include "DocumentClass.h"
#include "EditorFrame.h"
#include "Session.h"
#include "SessionKeys.h"
#include "entity/Allenamento.h"
#include "entity/Partita.h"
#include "entity/Stagione.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_no_annulla.h"

#include <QPointer>
#include <QPushButton>

namespace {
QPushButton *bottomButton(QWidget *parent, const char *name, const QString &text, OrvaldaStyle::Variant variant, int x,
                          int width)
{
    QPushButton *b = OrvaldaStyle::button(QLatin1String(name), text, variant, parent);
    b->setGeometry(x, EditorFrame::BUTTONS_TOP, width, EditorFrame::BUTTON_HEIGHT);
    return b;
}
} // namespace

// The rules are kept by reference and used again after the tab may be gone, so the table must
// outlive both the tab and its message boxes.
EditorTab::EditorTab(DocumentClass &window, const EditorRules &rules, int tab)
    : Screen(window), m_rules(rules), m_tab(tab)
{
    const EditorTabRule &r = rule();
    const QRect c = EditorFrame::CONTENT;
    if (r.condividiName)
        m_condividi =
            bottomButton(this, r.condividiName, QStringLiteral("Report"), OrvaldaStyle::Variant::Primary, c.x(), 220);
    // QRect::right() is one less than the true edge, hence the + 1. With the content ending at
    // 1240, Esci starts at 860 and Salva at 1060, leaving 20 pixels between them.
    m_esci = bottomButton(this, r.esciName, QStringLiteral("Esci"), OrvaldaStyle::Variant::Neutral,
                          c.right() + 1 - 2 * 180 - 20, 180);
    m_salva = bottomButton(this, r.salvaName, QStringLiteral("Salva"), OrvaldaStyle::Variant::Confirm,
                           c.right() + 1 - 180, 180);
    wire(m_salva, &EditorTab::salvaSoltanto);
    wire(m_esci, &EditorTab::esci);
    if (m_condividi)
        wire(m_condividi, &EditorTab::condividi);
}

void EditorTab::positionShown(int position)
{
    setVisible(position == m_tab);
}

EditorFrame *EditorTab::frame() const
{
    return doc().screen<EditorFrame>();
}

void EditorTab::startMatchTab()
{
    DocumentClass &d = doc();
    const Session &session = App::getSession();
    setModified(false);
    if (EditorFrame *f = frame())
        f->fillHeading(d.stagione.value_or(Stagione()), session.get(SessionKeys::COGNOMEMISTER, QString()).toString());
    // Without a match in the session the working copy is emptied, so one left from an earlier edit
    // is not taken for the current match.
    if (session.exists(m_rules.sessionKey))
        d.cur_par = session.value<Partita>(m_rules.sessionKey).clone();
    else
        d.cur_par.reset();
}

bool EditorTab::isModified() const
{
    // Any own flag other than Header falls back to the window's modified flag.
    return rule().ownFlag == EditorTabRule::Header ? doc().modified_header : doc().modified;
}

void EditorTab::setModified(bool modified)
{
    (rule().ownFlag == EditorTabRule::Header ? doc().modified_header : doc().modified) = modified;
}

// Only the flags named in the row count: with Modified | Moved, a changed header alone does not
// raise the question. movedSinceSave is called last, and only if the window's flags have not
// already decided.
bool EditorTab::exitAsks() const
{
    const int flags = rule().exitAsks;
    const DocumentClass &d = doc();
    return ((flags & EditorTabRule::Modified) && d.modified) ||
           ((flags & EditorTabRule::Header) && d.modified_header) ||
           ((flags & EditorTabRule::Moved) && movedSinceSave());
}

// Moved has no flag in the window, so a tab that uses it must reset its own comparison after a
// save.
void EditorTab::afterSave()
{
    const int flags = rule().clearsOnSave;
    if (flags & EditorTabRule::Modified)
        doc().modified = false;
    if (flags & EditorTabRule::Header)
        doc().modified_header = false;
}

// An empty optional means that the write or the read back failed; returning early keeps the flags
// set, so the exit still asks.
int EditorTab::saved(const std::optional<Allenamento> &allenamento)
{
    if (!allenamento)
        return Failed;
    doc().cur_all = *allenamento;
    App::getSession().set(m_rules.sessionKey, QVariant::fromValue(*allenamento));
    afterSave();
    return Saved;
}

int EditorTab::saved(const std::optional<Partita> &partita)
{
    if (!partita)
        return Failed;
    doc().cur_par = *partita;
    App::getSession().set(m_rules.sessionKey, QVariant::fromValue(*partita));
    afterSave();
    return Saved;
}

void EditorTab::showFailure()
{
    const QString message = QString::fromUtf8(rule().failure);
    if (rule().failureTimed)
        App::timer_popup(doc().popupLayer(), message);
    else
        App::ok_popup(message, doc().popupLayer());
}

// Refused falls through both branches, since the tab has already shown its own message.
void EditorTab::salvaSoltanto()
{
    const int esito = saveStep();
    if (esito == Saved)
        App::timer_popup(doc().popupLayer(), m_rules.savedMessage);
    else if (esito == Failed)
        showFailure();
}

void EditorTab::esci()
{
    if (!exitAsks()) {
        if (rule().leavesWhenClean) {
            lascia();
        } else {
            // Nothing to save: back to the list, with the item still current.
            doc().showPosition(SceneNames::HOME, 1);
            doc().showPosition(SceneNames::HOME, m_rules.listPosition);
        }
        return;
    }
    // The answer arrives after this function has returned, and the tab may have been destroyed by
    // then; the guarded pointer turns null in that case.
    QPointer<EditorTab> self(this);
    new Popup_si_no_annulla(
        doc().popupLayer(), QStringLiteral("Vuoi salvare prima di uscire?"),
        [self] {
            if (self)
                self->salvaEdEsci();
        },
        [self] {
            if (self)
                self->lascia();
        });
}

void EditorTab::salvaEdEsci()
{
    const int esito = saveStep();
    if (esito == Failed)
        showFailure();
    // Failed and Refused both keep the editor open, so the unsaved content stays on screen.
    if (esito != Saved)
        return;
    // The box stays over whatever is shown until OK; the leave step needs only the window.
    DocumentClass *window = &doc();
    // The callback captures the window and the rules instead of the tab, which is why leave is
    // static.
    const EditorRules *rules = &m_rules;
    App::ok_popup(m_rules.savedMessage, doc().popupLayer(), App::OK_POPUP_WIDTH,
                  [window, rules] { leave(*window, *rules); });
}

void EditorTab::lascia()
{
    leave(doc(), m_rules);
}

void EditorTab::leave(DocumentClass &window, const EditorRules &rules)
{
    App::getSession().remove(rules.sessionKey);
    window.showPosition(SceneNames::HOME, 1);
}

void EditorTab::condividi()
{
    // The test is on the tab's own flag, not on the wider set that the exit checks.
    if (!rule().reportAsks || !isModified()) {
        openReport();
        return;
    }
    QPointer<EditorTab> self(this);
    new Popup_si_no_annulla(
        doc().popupLayer(), QStringLiteral("Vuoi salvare prima di vedere il report?"),
        [self] {
            if (!self)
                return;
            const int esito = self->saveStep();
            if (esito == Failed)
                self->showFailure();
            if (esito != Saved)
                return;
            // The report opens from the callback of the saved message, and the tab is tested again
            // because it may have gone while that box was open.
            App::ok_popup(self->m_rules.savedMessage, self->doc().popupLayer(), App::OK_POPUP_WIDTH, [self] {
                if (self)
                    self->openReport();
            });
        },
        [self] {
            if (self)
                self->openReport();
        });
}

void EditorTab::openReport()
{
    // A page of 0 or less means that the row has no report to open.
    if (rule().reportPage <= 0)
        return;
    // The tab number is stored before the switch, so that the report scene can already find it
    // when it is entered.
    if (!m_rules.reportFromKey.isEmpty())
        App::getSession().set(m_rules.reportFromKey, m_tab);
    doc().showPosition(m_rules.reportScene, rule().reportPage);
}
