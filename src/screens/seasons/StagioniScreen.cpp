/*
 * Shows the stored seasons in a panel over a veil and lets the user load, create or delete one.
 * setUp builds a new list each time it runs; a tap on a row sets scelta_stagione, which loading
 * and deleting work on and without which they do nothing. Loading makes the season current in the
 * session and records its id in the configuration. Deletion passes through a question before
 * elimina runs.
 */
#include "StagioniScreen.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoConfig.h"
#include "dao/DaoStagione.h"
#include "gui/StagioneLineGui.h"
#include "gui/TouchList.h"
#include "screens/SceneNames.h"
#include "screens/home/HomeArt.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_si_annulla.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// Configuration key holding the id of the season last loaded; elimina writes -1 when that season
// goes.
const QString StagioneOpen = QStringLiteral("stagione_open");

constexpr int Pad = 24;
constexpr int ListTop = HomeArt::CARD_HEADER + 14;
constexpr int Border = 1;
// Left margin, list, its two borders and a second margin: LIST_WIDTH + 50.
constexpr int ButtonsLeft = Pad + StagioniScreen::LIST_WIDTH + 2 * Border + Pad;
constexpr int ButtonHeight = 76;

// The veil over the home screen's content area and the card of the panel on it, as the slide
// that brings the panel in leaves them.
class PanelArt : public QWidget
{
public:
    explicit PanelArt(QWidget *parent) : QWidget(parent) { setGeometry(HomeArt::CONTENT); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
        // LIST_PANEL and CONTENT share one origin, while this widget starts at the corner of
        // CONTENT, hence the shift. m_pannello is shifted the same way, so its list and buttons
        // sit on the painted card.
        HomeArt::paintCard(p, QRectF(HomeArt::LIST_PANEL.translated(-HomeArt::CONTENT.topLeft())),
                           HomeArt::Icon::Stagioni, QStringLiteral("Stagioni"));
    }
};

QPushButton *panelButton(const QString &name, const QString &text, OrvaldaStyle::Variant variant, QWidget *parent,
                         int top)
{
    QPushButton *button = OrvaldaStyle::button(name, text, variant, parent);
    button->setGeometry(ButtonsLeft, top, HomeArt::LIST_PANEL.width() - ButtonsLeft - Pad, ButtonHeight);
    return button;
}
} // namespace

StagioniScreen::StagioniScreen(DocumentClass &window) : Screen(window)
{
    auto *art = new PanelArt(this);
    m_pannello = new QWidget(art);
    m_pannello->setObjectName(QStringLiteral("pannello_stagioni"));
    m_pannello->setGeometry(HomeArt::LIST_PANEL.translated(-HomeArt::CONTENT.topLeft()));

    const int listBoxHeight = LIST_HEIGHT + 2 * Border;
    back_stag_list = new QFrame(m_pannello);
    back_stag_list->setObjectName(QStringLiteral("back_stag_list"));
    back_stag_list->setGeometry(Pad, ListTop, LIST_WIDTH + 2 * Border, listBoxHeight);
    m_vuoto = new QLabel(QStringLiteral("Nessuna stagione salvata.\nCreane una con \u00ABNuova stagione\u00BB."),
                         back_stag_list);
    m_vuoto->setObjectName(QStringLiteral("vuoto_stag_list"));
    m_vuoto->setAlignment(Qt::AlignCenter);
    m_vuoto->setGeometry(back_stag_list->rect());
    m_vuoto->hide();

    caricastagione_btn = panelButton(QStringLiteral("caricastagione_btn"), QStringLiteral("Carica stagione"),
                                     OrvaldaStyle::Variant::Confirm, m_pannello, ListTop);
    creastagione_btn = panelButton(QStringLiteral("creastagione_btn"), QStringLiteral("Nuova stagione"),
                                   OrvaldaStyle::Variant::Primary, m_pannello, ListTop + ButtonHeight + 16);
    cancellastagione_bnt =
        panelButton(QStringLiteral("cancellastagione_bnt"), QStringLiteral("Elimina stagione"),
                    OrvaldaStyle::Variant::Danger, m_pannello, ListTop + listBoxHeight - ButtonHeight);
}

void StagioniScreen::setUp(int)
{
    // A row remembered from the last visit belongs to the list deleted next, so it is forgotten
    // first.
    scelta_stagione = nullptr;
    delete stag_touchl;
    stag_touchl = new TouchList(LIST_WIDTH, LIST_HEIGHT, back_stag_list);
    stag_touchl->move(Border, Border);
    connect(stag_touchl, &TouchList::itemSelected, this, [this](TouchListItem *item) {
        ErrorGuard::run("StagioniScreen::handleStagSelected", [&] { handleStagSelected(item); });
    });
    refresh_list_stagioni();
    stag_touchl->show();

    wire(caricastagione_btn, &StagioniScreen::carica_stagione);
    wire(creastagione_btn, &StagioniScreen::crea_stagione);
    wire(cancellastagione_bnt, &StagioniScreen::cancella_stagione);
}

void StagioniScreen::refresh_list_stagioni()
{
    stag_touchl->removeListItems();
    const QList<Stagione> stagioni = DaoStagione::getAllStagioni();
    for (int i = 0; i < stagioni.size(); ++i) {
        auto *row = new StagioneLineGui(stagioni.at(i));
        row->setIndex(i);
        stag_touchl->addListItem(row);
    }
    m_vuoto->setVisible(stagioni.isEmpty());
    // The list is created after the label and so lies above it; without raise it would cover the
    // message.
    m_vuoto->raise();
}

void StagioniScreen::handleStagSelected(TouchListItem *item)
{
    auto *row = qobject_cast<StagioneLineGui *>(item);
    if (!row)
        return;
    // The old row is released before the new one is marked, so that one row at most looks chosen.
    // Tapping the chosen row again leaves it chosen.
    if (scelta_stagione && scelta_stagione != row)
        scelta_stagione->unselect();
    row->select();
    scelta_stagione = row;
}

void StagioniScreen::carica_stagione()
{
    if (!scelta_stagione)
        return;
    const int id = scelta_stagione->getStagione().getId();
    Session &session = App::getSession();
    const auto current = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    // Loading the season that is already current keeps the session's copy and its TEST record and
    // just goes home. The exists test keeps an absent season from matching by its id.
    if (session.exists(SessionKeys::CUR_STAGIONE) && current.getId() == id) {
        doc().showPosition(SceneNames::HOME, 1);
        return;
    }
    const std::optional<Stagione> stagione = DaoStagione::getStagioneById(id);
    if (!stagione) {
        // Gone since the panel was filled: nothing to make current; the list shows what is left.
        refresh_list_stagioni();
        // The refresh removed the row this pointed to.
        scelta_stagione = nullptr;
        return;
    }
    session.set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(*stagione));
    // The physical-test record belonged to the season that was current.
    session.set(SessionKeys::TEST, QVariant());
    DaoConfig::set_config(StagioneOpen, QString::number(id));
    doc().showPosition(SceneNames::HOME, 1);
}

void StagioniScreen::crea_stagione()
{
    doc().showPosition(SceneNames::STAGIONEMODIFICA, 1);
}

void StagioniScreen::cancella_stagione()
{
    if (!scelta_stagione)
        return;
    // The id is taken now, not when the question is answered, because the selection may have
    // changed by then.
    const int id = scelta_stagione->getStagione().getId();
    auto *domanda = new Popup_si_annulla(QStringLiteral("Sei sicuro?"));
    // The answer may come after the screen is gone; the QPointer is then null and nothing is
    // deleted.
    QPointer<StagioniScreen> self(this);
    domanda->onSi([self, id] {
        if (self)
            self->elimina(id);
    });
    domanda->addTo(doc().popupLayer());
}

// Runs after a yes. If the season is the current one, session and configuration let go of it
// before it is deleted, so neither keeps pointing to a missing season. The list is not refreshed
// here, because the next setUp builds it anew.
void StagioniScreen::elimina(int id)
{
    Session &session = App::getSession();
    if (session.exists(SessionKeys::CUR_STAGIONE) && session.value<Stagione>(SessionKeys::CUR_STAGIONE).getId() == id) {
        session.set(SessionKeys::CUR_STAGIONE, QVariant());
        DaoConfig::set_config(StagioneOpen, QStringLiteral("-1"));
    }
    DaoStagione::eliminaStagioneById(id);
    doc().showPosition(SceneNames::HOME, 1);
}
