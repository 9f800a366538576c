/*
 * Draws a clickable tile from one of several painter functions and keeps the result in a pixmap,
 * so that ordinary repaints only copy it. A change of face, mark, press or size goes through
 * redraw(), which marks the pixmap stale; paintEvent() then rebuilds it through draw(). A left
 * press followed by a release inside the widget runs the wired handler.
 */
#include "PanelControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor Plate(255, 255, 255, 28);
const QColor PlateEdge(255, 255, 255, 70);
const QColor Mark(0xff, 0xc1, 0x2e);
} // namespace

PanelControl::PanelControl(const QString &name, Look look, QWidget *parent) : QWidget(parent), m_look(look)
{
    setObjectName(name);
    if (look == Look::Bare)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    else
        setCursor(Qt::PointingHandCursor);
}

int PanelControl::addFace(const Painter &paint)
{
    m_faces.append(paint);
    // Faces count from 1 and 0 means none yet, so the first face added shows at once.
    if (m_face == 0)
        m_face = 1;
    redraw();
    return int(m_faces.size());
}

void PanelControl::setFace(int face)
{
    if (face < 1 || face > m_faces.size() || face == m_face)
        return;
    m_face = face;
    redraw();
}

void PanelControl::setMarked(bool marked)
{
    if (marked == m_marked)
        return;
    m_marked = marked;
    redraw();
}

void PanelControl::redraw()
{
    m_stale = true;
    update();
}

void PanelControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void PanelControl::paintEvent(QPaintEvent *)
{
    // The art of a tile can be a whole pitch: it is drawn once and copied while nothing changes.
    const qreal ratio = devicePixelRatioF();
    // The size test also catches a change of pixel ratio: a 100 by 100 tile needs 200 by 200
    // pixels at ratio 2.
    if (m_stale || m_drawn.size() != size() * ratio) {
        m_drawn = QPixmap(size() * ratio);
        m_drawn.setDevicePixelRatio(ratio);
        m_drawn.fill(Qt::transparent);
        QPainter p(&m_drawn);
        draw(p);
        m_stale = false;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_drawn);
}

void PanelControl::draw(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the 3 wide marked pen falls outside its path, so the 1.5 inset keeps the ring inside
    // the widget.
    QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (m_look == Look::Tile) {
        p.setPen(QPen(m_marked ? Mark : PlateEdge, m_marked ? 3 : 1.5));
        p.setBrush(m_pressed ? QColor(255, 255, 255, 60) : m_marked ? QColor(0xff, 0xc1, 0x2e, 45) : Plate);
        p.drawRoundedRect(r, 10, 10);
        r.adjust(6, 6, -6, -6);
    }
    if (m_face > 0) {
        p.save();
        p.setClipRect(r);
        m_faces[m_face - 1](p, r);
        p.restore();
    }
}

void PanelControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    redraw();
}

void PanelControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    // Cleared before the handler runs, so nothing here touches the control afterwards; a release
    // outside clears it too, without running the handler.
    m_pressed = false;
    redraw();
    if (rect().contains(event->position().toPoint()) && m_handler) {
        // The handler may hide or rebuild the panel; keep a copy while it runs.
        const auto handler = m_handler;
        handler();
    }
}
