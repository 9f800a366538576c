#include "ReportPage.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "home/ElidingLabel.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot.h"
#include "widgets/ReportLook.h"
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
        setLook(1);
    }

    int look() const { return property("look").toInt(); }
    void setLook(int look)
    {
        setProperty("look", look);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const ReportLook &l = ReportLook::of(look());
        QPainter p(this);
        p.fillRect(rect(), l.paper);
        p.fillRect(QRect(0, 0, width(), ReportPage::HEADING_HEIGHT - 6), l.band);
        p.fillRect(QRect(0, ReportPage::HEADING_HEIGHT - 6, width(), 6), l.accent);
    }
};

} // namespace

ReportPage::ReportPage(DocumentClass &window, const Names &names) : Screen(window)
{
    m_layout = new LayoutPiece(names.layout, this);

    tisocieta = reportText(m_layout, 32, true);
    tisocieta->setObjectName(QStringLiteral("tisocieta"));
    tisocieta->setGeometry(40, 8, 820, 46);
    tanno = new QLabel(m_layout);
    tanno->setObjectName(QStringLiteral("tanno"));
    tanno->setTextFormat(Qt::PlainText);
    ReportLook::style(tanno, Qt::black, 24, true);
    tanno->setGeometry(40, 54, 120, 38);
    tcategoria = reportText(m_layout, 24, false);
    tcategoria->setObjectName(QStringLiteral("tcategoria"));
    tcategoria->setGeometry(168, 54, 692, 38);
    m_misterCaption = new QLabel(QStringLiteral("Mister"), m_layout);
    m_misterCaption->setObjectName(QStringLiteral("mister_caption"));
    ReportLook::style(m_misterCaption, Qt::black, 20, false);
    m_misterCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_misterCaption->setGeometry(880, 12, 360, 30);
    tmister = reportText(m_layout, 30, true);
    tmister->setObjectName(QStringLiteral("tmister"));
    tmister->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tmister->setGeometry(880, 44, 360, 44);

    constexpr int ButtonHeight = 56;
    m_back = OrvaldaStyle::button(names.back, QStringLiteral("Indietro"), OrvaldaStyle::Variant::Neutral, this);
    m_back->setGeometry(CONTENT.x(), BUTTONS_TOP, 200, ButtonHeight);
    m_change = new TemplateSwitch(names.change, this);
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
    m_stagione = session.value<Stagione>(QStringLiteral("cur_stagione"));
    ReportLook::fit(tisocieta, m_stagione.getSocieta(), 32, 22);
    tanno->setText(m_stagione.getId() >= 0 ? m_stagione.getAnnoFull() : QString());
    tanno->adjustSize();
    tanno->setFixedHeight(38);
    tcategoria->move(tanno->geometry().right() + 1 + (tanno->text().isEmpty() ? 0 : 16), 54);
    tcategoria->resize(860 - tcategoria->x(), 38);
    ReportLook::fit(tcategoria, m_stagione.getNomeCategoria(), 24, 18);
    ReportLook::fit(tmister, session.get(QStringLiteral("cognomemister"), QString()).toString(), 30, 20);

    wire(m_snap, &ReportPage::snapshot);
    wire(m_back, &ReportPage::back);
    wire(m_change, &ReportPage::changeTemplate);
    applyTemplate(int(App::get_tmpl()));
    fill(position);
}

void ReportPage::applyTemplate(int look)
{
    m_change->setLook(look);
    static_cast<LayoutPiece *>(m_layout)->setLook(m_change->look());
    const ReportLook &l = ReportLook::of(m_change->look());
    ReportLook::style(tisocieta, l.bandText);
    ReportLook::style(tanno, l.accent);
    ReportLook::style(tcategoria, l.bandMuted);
    ReportLook::style(m_misterCaption, l.bandMuted);
    ReportLook::style(tmister, l.bandText);
    templateChanged(m_change->look());
}

void ReportPage::changeTemplate()
{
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
    for (const QPointer<QAbstractButton> &b : m_pageTurns) {
        if (b)
            out.append(b);
    }
    out.append(m_change);
    return out;
}

void ReportPage::snapshot()
{
    if (m_popup)
        return; // one popup at a time: a second press lands on the popup's veil anyway
    m_popup = new Popup_screenshot(doc(), snapshotBase(), hideList(), true, {}, std::nullopt, snapshotCustom());
    m_popup->addTo(doc().popupLayer());
}

void ReportPage::back()
{
    for (const auto &[scene, position] : backRoute())
        doc().showPosition(scene, position);
}
