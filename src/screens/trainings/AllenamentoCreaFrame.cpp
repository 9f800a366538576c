/*
 * Draws the editor's shared heading and tab bar and decides whether a click on a tab may change
 * the position shown. Each button leads through its goto method to gotoTab, which stays put,
 * refuses with a popup or moves the window. updateTabs then derives checks and padlocks from the
 * window's scene, position and id_cur_all, so the frame keeps no tab state of its own.
 */
#include "AllenamentoCreaFrame.h"

#include "App.h"
#include "DocumentClass.h"
#include "entity/Stagione.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/SeasonHeading.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {
using C = OrvaldaStyle::Color;

constexpr int TabsTop = SeasonHeading::HEIGHT + 8;
constexpr int TabWidth = 250;
constexpr int TabHeight = 60;

// The padlock on the tabs that wait for the first save, drawn here.
QIcon iconaLucchetto()
{
    // The shackle is a half circle, as drawArc counts in sixteenths of a degree, with two legs
    // from its middle at y 17 down to 22. The body starts at 21 and so covers their ends.
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = OrvaldaStyle::color(C::TextMuted);
    p.setPen(QPen(color, 5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(14, 5, 20, 24), 0, 180 * 16);
    p.drawLine(QPointF(14, 17), QPointF(14, 22));
    p.drawLine(QPointF(34, 17), QPointF(34, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(8, 21, 32, 23), 5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 31), 3.5, 3.5);
    p.drawRect(QRectF(22.5, 31, 3, 7));
    return QIcon(pixmap);
}
} // namespace

AllenamentoCreaFrame::AllenamentoCreaFrame(DocumentClass &window) : Screen(window)
{
    m_heading = new SeasonHeading(this);
    societa_tf = m_heading->societa();
    stagione_tf = m_heading->stagione();
    categoria_tf = m_heading->categoria();
    mister_tf = m_heading->mister();

    // The table holds the addresses of the button members, so one loop can create each button and
    // assign it. Its order is the tab order: index 0 in m_tabs is position 1.
    const struct
    {
        QPushButton **button;
        const char *name;
        const char *label;
        void (AllenamentoCreaFrame::*handler)();
    } tabs[] = {
        {&tab_evento_allen_btn, "tab_evento_allen_btn", "Evento", &AllenamentoCreaFrame::goto_evento_allen},
        {&tab_presenze_btn, "tab_presenze_btn", "Presenze", &AllenamentoCreaFrame::goto_presenze},
        {&tab_allenamento_btn, "tab_allenamento_btn", "Fasi", &AllenamentoCreaFrame::goto_fasi},
        {&tab_borg_btn, "tab_borg_btn", "Borg", &AllenamentoCreaFrame::goto_borg},
    };
    int x = SeasonHeading::MARGIN;
    for (const auto &t : tabs) {
        QPushButton *b = OrvaldaStyle::button(QLatin1String(t.name), QString::fromUtf8(t.label),
                                              OrvaldaStyle::Variant::Option, this);
        b->setGeometry(x, TabsTop, TabWidth, TabHeight);
        b->setCheckable(true);
        b->setIconSize(QSize(28, 28));
        *t.button = b;
        m_tabs.append(b);
        wire(b, t.handler);
        x += TabWidth + 20;
    }
}

void AllenamentoCreaFrame::positionShown(int)
{
    updateTabs();
}

void AllenamentoCreaFrame::fillHeading(const Stagione &stagione, const QString &cognomeMister)
{
    m_heading->fill(stagione, cognomeMister);
}

// A negative id marks a training not saved yet.
bool AllenamentoCreaFrame::isLocked() const
{
    return doc().id_cur_all < 0;
}

void AllenamentoCreaFrame::updateTabs()
{
    // In any other scene shown is 0, which matches no tab, so no button is checked.
    const int shown = doc().currentScene() == SceneNames::ALLENAMENTOCREA ? doc().currentPosition() : 0;
    // Drawn once, on first use, because a QPixmap needs the application object to exist.
    static const QIcon lucchetto = iconaLucchetto();
    for (int i = 0; i < m_tabs.size(); ++i) {
        QPushButton *b = m_tabs.at(i);
        b->setChecked(i + 1 == shown);
        // Locked tabs look quieter but still answer, with the reason.
        const bool locked = i > 0 && isLocked();
        b->setIcon(locked ? lucchetto : QIcon());
        b->setProperty("locked", locked);
        // A style sheet does not look at a changed property by itself; unpolish and polish make it
        // apply the locked look.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void AllenamentoCreaFrame::goto_evento_allen()
{
    gotoTab(1);
}

void AllenamentoCreaFrame::goto_presenze()
{
    gotoTab(2);
}

void AllenamentoCreaFrame::goto_fasi()
{
    gotoTab(3);
}

void AllenamentoCreaFrame::goto_borg()
{
    gotoTab(4);
}

void AllenamentoCreaFrame::no_switch()
{
    App::ok_popup(QStringLiteral("Per passare a questo tab devi prima salvare l'allenamento"), doc().popupLayer());
}

// Nothing is asked and nothing is saved: the tab left loses its unsaved changes, and the tab
// entered builds itself from the training as last read or saved.
void AllenamentoCreaFrame::gotoTab(int tab)
{
    const int shown = doc().currentPosition();
    // The buttons are checkable, so the click has already toggled this one; updateTabs sets the
    // check back to the tab shown. The locked case below needs the same.
    if (tab == shown) {
        updateTabs();
        return;
    }
    // On a new training a click on tab 3 ends here: the bar is restored, the reason is shown and
    // the position stays as it was.
    if (tab > 1 && isLocked()) {
        updateTabs();
        no_switch();
        return;
    }
    // The phases tab changes the attachment grid in place; leaving it for another tab drops
    // those changes, so the grid is read again on its next use.
    if (shown == 3 && doc().cur_all)
        doc().cur_all->uncache_allegati();
    doc().showPosition(SceneNames::ALLENAMENTOCREA, tab);
}

void AllenamentoCreaFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(C::Stage));
}
