/*
 * Paints a flat title button whose opacity, colours and text size are set from outside. Each
 * setter stores its value and asks for a repaint, and paintEvent draws from the stored values.
 */
#include "pulsante_statisti.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>

pulsante_statisti::pulsante_statisti(const QString &name, const QString &title, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(name);
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void pulsante_statisti::setAlpha(qreal alpha)
{
    // Clamped, so 1.4 becomes 1 and -0.2 becomes 0, where paintEvent draws nothing.
    m_alpha = qBound(0.0, alpha, 1.0);
    update();
}

void pulsante_statisti::setColours(const QColor &head, const QColor &text)
{
    m_head = head;
    m_text = text;
    update();
}

void pulsante_statisti::setTextPx(int px)
{
    m_px = px;
    update();
}

void pulsante_statisti::paintEvent(QPaintEvent *)
{
    if (m_alpha <= 0)
        return;
    QPainter p(this);
    p.setOpacity(m_alpha);
    p.fillRect(rect(), m_head);
    p.setPen(m_text);
    p.setFont(OrvaldaStyle::sansFont(m_px, true));
    // The margins leave ten pixels less than the width; a longer title is elided.
    const QRect box = rect().adjusted(6, 0, -4, 0);
    p.drawText(box, Qt::AlignCenter, p.fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}
