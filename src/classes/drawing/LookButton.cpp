/*
 * Keeps a look number in range and leaves the drawing to a callback, run with that number on each
 * repaint.
 */
#include "LookButton.h"

#include <QPainter>

LookButton::LookButton(const QString &name, int looks, Painter paint, QWidget *parent)
    : QAbstractButton(parent), m_looks(looks), m_paint(std::move(paint))
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void LookButton::setFace(int face)
{
    // Setting the look already shown returns here too, which spares a repaint.
    if (face < 1 || face > m_looks || face == m_face)
        return;
    m_face = face;
    update();
}

void LookButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_paint)
        m_paint(painter, QRectF(rect()), m_face);
}
