/*
 * Scrolls a content widget that keeps its own size, and builds the style sheet for its touch
 * scroll bar. A new content or a changed content size goes through refreshPane(), which reads the
 * position, then has scrollToY() recompute the range and restore it. A change of bar width or
 * arrow height goes through applyLook(), which rebuilds the whole sheet.
 */
#include "ScrollPane.h"

#include "styles/OrvaldaStyle.h"

#include <QScrollBar>

ScrollPane::ScrollPane(QWidget *parent) : QScrollArea(parent)
{
    // The content's height is set by its owner, and the scroll range is computed from it.
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    applyLook();
}

void ScrollPane::setSource(QWidget *content)
{
    // QScrollArea deletes the widget it replaces.
    setWidget(content);
    refreshPane();
}

void ScrollPane::setScrollBarWidth(int width)
{
    // A new style sheet repolishes the whole content: only a change is worth it.
    if (width == m_barWidth)
        return;
    m_barWidth = width;
    applyLook();
}

void ScrollPane::setArrowHeight(int height)
{
    if (height == m_arrowHeight)
        return;
    m_arrowHeight = height;
    applyLook();
}

void ScrollPane::refreshPane()
{
    // If the content shrinks from 1000 to 700 in a viewport of 400, the range falls from 600 to
    // 300, and a position of 500 ends at 300.
    const int y = scrollY();
    verticalScrollBar()->setSingleStep(OrvaldaStyle::TOUCH_MIN);
    scrollToY(y);
}

void ScrollPane::scrollToY(int y)
{
    // The range is set here rather than left to the pane's own resize handling, which a hidden pane
    // only does once it is shown.
    if (QWidget *content = widget()) {
        const int range = qMax(0, content->height() - viewport()->height());
        // The range goes before the value: a scroll bar clamps its value to the range it has at
        // that moment.
        verticalScrollBar()->setRange(0, range);
    }
    verticalScrollBar()->setValue(y);
}

int ScrollPane::scrollY() const
{
    return verticalScrollBar()->value();
}

QString ScrollPane::scrollBarStyle(int barWidth, int arrowHeight)
{
    const QString bar = QString::number(barWidth);
    const QString arrow = QString::number(arrowHeight);
    // Half the smaller side, so the icon fits the button both ways: 45 by 45 gives 22.
    const QString icon = QString::number(qMin(barWidth, arrowHeight) / 2);
    // The bar's top and bottom margins reserve the room of the two arrow buttons, so the handle
    // never slides under them. In the replacements, @primarydark must come before @primary, which
    // is its beginning: the other way round, "dark" would be left behind after the colour.
    return QStringLiteral(R"(
        QScrollBar:vertical { width: @barpx; margin: @arrowpx 0 @arrowpx 0; background: @surfacealt; border-radius: 0; }
        QScrollBar::handle:vertical { background: @border; border-radius: 8px; min-height: 48px; margin: 3px 6px; }
        QScrollBar::sub-line:vertical { width: @barpx; height: @arrowpx; subcontrol-position: top;
                                        subcontrol-origin: margin; background: @primary; border-top-right-radius: 10px; }
        QScrollBar::add-line:vertical { width: @barpx; height: @arrowpx; subcontrol-position: bottom;
                                        subcontrol-origin: margin; background: @primary; border-bottom-right-radius: 10px; }
        QScrollBar::sub-line:vertical:pressed, QScrollBar::add-line:vertical:pressed { background: @primarydark; }
        QScrollBar::up-arrow:vertical { image: url(:/styles/freccia_su_bianca.xpm); width: @iconpx; height: @iconpx; }
        QScrollBar::down-arrow:vertical { image: url(:/styles/freccia_giu_bianca.xpm); width: @iconpx; height: @iconpx; }
        QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
    )")
        .replace(QStringLiteral("@barpx"), bar + QStringLiteral("px"))
        .replace(QStringLiteral("@arrowpx"), arrow + QStringLiteral("px"))
        .replace(QStringLiteral("@iconpx"), icon + QStringLiteral("px"))
        .replace(QStringLiteral("@border"), OrvaldaStyle::color(OrvaldaStyle::Color::Border).name())
        .replace(QStringLiteral("@surfacealt"), OrvaldaStyle::color(OrvaldaStyle::Color::SurfaceAlt).name())
        .replace(QStringLiteral("@primarydark"), OrvaldaStyle::color(OrvaldaStyle::Color::PrimaryDark).name())
        .replace(QStringLiteral("@primary"), OrvaldaStyle::color(OrvaldaStyle::Color::Primary).name());
}

void ScrollPane::applyLook()
{
    setStyleSheet(QStringLiteral(R"(
        QScrollArea { background: transparent; border: none; }
        QScrollArea > QWidget > QWidget { background: transparent; }
    )") + scrollBarStyle(m_barWidth, m_arrowHeight));
}
