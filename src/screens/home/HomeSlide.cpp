/*
 * Each played position becomes an eased progress from 0 to 1, and that progress becomes both the
 * place of a sliding card and the strength of the dimming behind it. positionShown drives progress
 * and cardAt, then hands the result to SlideArt, which keeps it until the next repaint.
 */
#include "HomeSlide.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>

#include <cmath>

namespace {
class SlideArt : public QWidget
{
public:
    SlideArt(QWidget *parent, std::optional<HomeArt::Icon> icon, const QString &title)
        : QWidget(parent), m_icon(icon), m_title(title)
    {
        setGeometry(HomeArt::CONTENT);
    }

    // This hides QWidget::show and does not make the widget visible. The card arrives in the
    // screen's coordinates and is shifted into this widget's own.
    void show(const QRect &card, qreal veil)
    {
        m_card = card.translated(-HomeArt::CONTENT.topLeft());
        m_veil = veil;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // A menu's card lies on a dimmed team photo, a list's on the photo itself.
        if (m_icon) {
            QColor veil = OrvaldaStyle::color(OrvaldaStyle::Color::Veil);
            veil.setAlphaF(veil.alphaF() * m_veil);
            p.fillRect(rect(), veil);
            HomeArt::paintCard(p, m_card, *m_icon, m_title);
        } else {
            HomeArt::paintPanel(p, m_card, m_title);
        }
    }

private:
    std::optional<HomeArt::Icon> m_icon;
    QString m_title;
    QRect m_card;
    qreal m_veil = 0;
};
} // namespace

HomeSlide::HomeSlide(DocumentClass &window, int first, int last, From from, const QString &title, const QRect &target,
                     std::optional<HomeArt::Icon> icon)
    : Screen(window), m_first(first), m_last(last), m_from(from), m_target(target),
      m_art(new SlideArt(this, icon, title))
{
}

// The run counts one step more than its positions: for 10 to 14, steps is 6, so position 10 gives
// t = 1/6 and progress 0.42, and position 14 gives 0.995. Only position 15 or later reaches 1.
qreal HomeSlide::progress(int position) const
{
    const int steps = m_last - m_first + 2;
    const qreal t = qBound(0, position - m_first + 1, steps) / qreal(steps);
    // Quick at first, settling at the end.
    return 1 - std::pow(1 - t, 3);
}

QRect HomeSlide::cardAt(qreal progress) const
{
    QRect start = m_target;
    if (m_from == From::Top)
        start.moveBottom(HomeArt::CONTENT.top());
    else
        start.moveRight(HomeArt::CONTENT.left());
    const QPoint at = start.topLeft() + (m_target.topLeft() - start.topLeft()) * progress;
    return QRect(at, m_target.size());
}

void HomeSlide::positionShown(int position)
{
    const qreal p = progress(position);
    // The cast holds because the constructor always puts a SlideArt in m_art.
    static_cast<SlideArt *>(m_art)->show(cardAt(p), p);
}
