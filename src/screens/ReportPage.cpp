/*
 * Carries what report pages share: paper, season heading, template colours, the bottom buttons and
 * the snapshot. The constructor builds the widgets; setUp then reads the season and the stored
 * template, wires the buttons, colours the page and calls fill for the page's own content. Each
 * change of template goes through applyTemplate, which ends in templateChanged so that a page can
 * recolour its content. The snapshot receives a list of the controls that must not appear in the
 * picture.
 */
#include "ReportPage.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot.h"
#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/SeasonHeading.h"
#include "widgets/TemplateSwitch.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// The layout piece: the page's paper and heading band in the template's colours, beneath the
// page's content.
class LayoutPiece : public QWidget
{
public:
    LayoutPiece(const QString &name, QWidget *parent) : QWidget(parent)
    {
        setObjectName(name);
        setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
        // Gives the property a value before the first paint; an unset property would read as look
        // 0.
        setLook(1);
    }

    int look() const { return property("look").toInt(); }
    void setLook(int look)
    {
        // The look is kept only in the dynamic property, which paintEvent reads back, so a change
        // needs just a repaint.
        setProperty("look", look);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ReportLook &l = ReportLook::of(look());
        QPainter p(this);
        p.fillRect(rect(), l.paper);
    }
};

} // namespace

ReportPage::ReportPage(DocumentClass &window, const Names &names) : Screen(window)
{
    // Created first, so it lies beneath the widgets added to the page later. The heading is its
    // child and moves and hides with it.
    m_layout = new LayoutPiece(names.layout, this);

    m_heading = new SeasonHeading(m_layout);
    tisocieta = m_heading->societa();
    tanno = m_heading->stagione();
    tcategoria = m_heading->categoria();
    tmister = m_heading->mister();
    // The caption is searched by object name and may be missing, so applyTemplate tests it before
    // tinting.
    m_misterCaption = m_heading->findChild<QLabel *>(QStringLiteral("mister_caption"));

    constexpr int ButtonHeight = 56;
    m_back = OrvaldaStyle::button(names.back, QStringLiteral("Indietro"), OrvaldaStyle::Variant::Neutral, this);
    m_back->setGeometry(CONTENT.x(), BUTTONS_TOP, 200, ButtonHeight);
    m_change = new TemplateSwitch(names.change, this);
    // Placed from the right edge inwards: 240 for the snapshot button, a gap of 16, then the
    // switch's own 176.
    m_change->setGeometry(CONTENT.right() + 1 - 240 - 16 - 176, BUTTONS_TOP, 176, ButtonHeight);
    m_snap =
        OrvaldaStyle::button(names.snapshot, QStringLiteral("Salva immagine"), OrvaldaStyle::Variant::Confirm, this);
    m_snap->setGeometry(CONTENT.right() + 1 - 240, BUTTONS_TOP, 240, ButtonHeight);
    setPassThrough(false);
}

ElidingLabel *ReportPage::reportText(QWidget *parent, int px, bool bold)
{
    auto *label = new ElidingLabel(parent, px, bold, Qt::black);
    ReportLook::style(label, Qt::black, px, bold);
    return label;
}

int ReportPage::look() const
{
    return m_change->look();
}

void ReportPage::setUp(int position)
{
    Session &session = App::getSession();
    m_stagione = session.value<Stagione>(SessionKeys::CUR_STAGIONE);
    m_heading->fill(m_stagione, session.get(SessionKeys::COGNOMEMISTER, QString()).toString());

    wire(m_snap, &ReportPage::snapshot);
    wire(m_back, &ReportPage::back);
    wire(m_change, &ReportPage::changeTemplate);
    // Colours come before content, so templateChanged runs once before fill and must cope with a
    // page that is not filled yet.
    applyTemplate(int(App::get_tmpl()));
    fill(position);
}

void ReportPage::applyTemplate(int look)
{
    // The switch holds the current look. Everything below reads it back from there, so paper,
    // heading and page content agree with what the switch shows.
    m_change->setLook(look);
    // The cast holds because the constructor creates m_layout as a LayoutPiece.
    static_cast<LayoutPiece *>(m_layout)->setLook(m_change->look());
    const ReportLook &l = ReportLook::of(m_change->look());
    m_heading->setBandColours(l.band, l.accent);
    ReportLook::tint(tisocieta, l.bandText);
    ReportLook::tint(tanno, l.accent);
    ReportLook::tint(tcategoria, l.bandMuted);
    if (m_misterCaption)
        ReportLook::tint(m_misterCaption, l.bandMuted);
    ReportLook::tint(tmister, l.bandText);
    templateChanged(m_change->look());
}

void ReportPage::changeTemplate()
{
    // The new look is applied first and then stored, where the next setUp picks it up through
    // get_tmpl.
    const int next = ReportLook::next(m_change->look());
    applyTemplate(next);
    App::set_tmpl(unsigned(next));
}

void ReportPage::addPageTurn(QAbstractButton *button)
{
    m_pageTurns.append(button);
}

QList<QWidget *> ReportPage::hideList() const
{
    QList<QWidget *> out = {m_snap, m_back};
    // Page buttons are held by guarded pointers, so one deleted since it was added is skipped
    // instead of being handed on as a dangling pointer.
    for (const QPointer<QAbstractButton> &b : m_pageTurns) {
        if (b)
            out.append(b);
    }
    out.append(m_change);
    return out;
}

void ReportPage::snapshot()
{
    if (m_popup || !snapshotAllowed())
        return; // one popup at a time: a second press lands on the popup's veil anyway
    m_popup = new Popup_screenshot(doc(), snapshotBase(), hideList(), true, {}, std::nullopt, snapshotCustom());
    m_popup->addTo(doc().popupLayer());
}

void ReportPage::back()
{
    // The steps are shown in the order of the route, so its last entry is where the user ends up;
    // an empty route leaves the report open.
    for (const auto &[scene, position] : backRoute())
        doc().showPosition(scene, position);
}
