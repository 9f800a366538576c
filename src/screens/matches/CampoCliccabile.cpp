/*
 * Turns a label into a tap target that reports a left press and release made on it.
 */
#include "CampoCliccabile.h"

#include <QMouseEvent>

CampoCliccabile::CampoCliccabile(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CampoCliccabile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CampoCliccabile::mouseReleaseEvent(QMouseEvent *event)
{
    // Sliding off the label before letting go cancels the tap.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last, when the press state is already reset.
    if (tap)
        emit clicked();
}
