/*
 * Draws the backdrop, heading and tab bar of an editor and decides whether a click on a tab may
 * change position. The buttons are built once from the rules table, and updateTabs then derives
 * their look from the window's current position and the lock. A click goes through gotoTab, which
 * tests for the tab already shown, then for the lock, and only then runs the leaving step and
 * switches. The flags of unsaved changes live in the window, not here.
 */
#include "EditorFrame.h"

#include "App.h"
#include "DocumentClass.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/SeasonHeading.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {
constexpr int TabsTop = SeasonHeading::HEIGHT + 8;
constexpr int TabHeight = 60;
constexpr int TabGap = 12;

// The padlock on the tabs that wait for the first save, drawn here.
QIcon iconaLucchetto()
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted);
    p.setPen(QPen(color, 5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the half circle that forms
    // the top of the shackle.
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

// A style sheet rule that depends on a dynamic property is not evaluated again when the property
// changes; polishing anew makes the new values visible.
void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}
} // namespace

// Only a reference to the rules is kept, so the table must outlive the frame.
EditorFrame::EditorFrame(DocumentClass &window, const EditorRules &rules) : Screen(window), m_rules(rules)
{
    m_heading = new SeasonHeading(this);
    societa_tf = m_heading->societa();
    stagione_tf = m_heading->stagione();
    categoria_tf = m_heading->categoria();
    mister_tf = m_heading->mister();

    const int n = rules.count();
    // The gaps come off before the division: 4 tabs give (1200 - 36) / 4 = 291 pixels each. The
    // table needs at least one row, since its count is the divisor.
    const int width = (CONTENT.width() - (n - 1) * TabGap) / n;
    for (int k = 1; k <= n; ++k) {
        const EditorTabRule &r = rules.tab(k);
        auto *b = new QPushButton(QString::fromUtf8(r.label), this);
        b->setObjectName(QLatin1String(r.tabName));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCheckable(true);
        b->setIconSize(QSize(28, 28));
        b->setGeometry(CONTENT.x() + (k - 1) * (width + TabGap), TabsTop, width, TabHeight);
        connect(b, &QPushButton::clicked, this,
                [this, k] { ErrorGuard::run("EditorFrame::gotoTab", [this, k] { gotoTab(k); }); });
        m_tabs.append(b);
    }
}

void EditorFrame::positionShown(int)
{
    updateTabs();
}

void EditorFrame::fillHeading(const Stagione &stagione, const QString &mister)
{
    m_heading->fill(stagione, mister);
}

void EditorFrame::setLocked(bool locked)
{
    m_locked = locked;
    updateTabs();
}

void EditorFrame::updateTabs()
{
    // 0 matches no tab, so nothing is marked while the window is on another scene.
    const int shown = doc().currentScene() == m_rules.scene ? doc().currentPosition() : 0;
    // Drawn at the first call and shared by all frames afterwards; a pixmap needs the application
    // object to exist by then.
    static const QIcon lucchetto = iconaLucchetto();
    for (int k = 1; k <= int(m_tabs.size()); ++k) {
        QPushButton *b = m_tabs.at(k - 1);
        b->setChecked(k == shown);
        // Locked tabs look quieter but still answer, with the reason.
        const bool locked = k > 1 && m_locked;
        b->setIcon(locked ? lucchetto : QIcon());
        b->setProperty("locked", locked);
        b->setProperty("tabLook", k == shown ? QStringLiteral("current") : QStringLiteral("other"));
        repolish(b);
    }
}

void EditorFrame::gotoTab(int tab)
{
    const int shown = doc().currentScene() == m_rules.scene ? doc().currentPosition() : 0;
    // The buttons are checkable, so the click has already toggled this one; updateTabs puts the
    // mark back where it belongs. The locked case below needs the same.
    if (tab == shown) {
        updateTabs();
        return;
    }
    if (tab > 1 && m_locked) {
        updateTabs();
        no_switch();
        return;
    }
    // The leaving step runs after the lock test, so a refused click does not trigger it, and
    // before the switch, while the window still stands on the old tab.
    if (shown > 0) {
        if (const auto leaving = m_rules.tab(shown).leavingTab)
            leaving(doc());
    }
    doc().showPosition(m_rules.scene, tab);
}

void EditorFrame::no_switch()
{
    App::ok_popup(m_rules.lockMessage, doc().popupLayer());
}

bool EditorFrame::isModified(int flags) const
{
    // The argument is a mask: Modified | Header is true when either flag is set. Moved is ignored,
    // because only the tab can answer for it.
    return ((flags & EditorTabRule::Modified) && doc().modified) ||
           ((flags & EditorTabRule::Header) && doc().modified_header);
}

void EditorFrame::setModified(int flags, bool modified)
{
    if (flags & EditorTabRule::Modified)
        doc().modified = modified;
    if (flags & EditorTabRule::Header)
        doc().modified_header = modified;
}

void EditorFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Stage));
}
