/*
 * Draws a badge from a match type using vector shapes scaled to the widget. setTipo stores the
 * type, sets visibility and asks for a repaint; paintEvent then draws the disc and hands a smaller
 * box to paintSimbolo. The symbol and colour functions are static and take the type as an
 * argument, so they work without a badge.
 */
#include "IconaTipoPartita.h"

#include "Symbols.h"

#include <QPainter>
#include <QPainterPath>

IconaTipoPartita::IconaTipoPartita(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tipo_mc"));
    setFixedSize(sizeHint());
}

bool IconaTipoPartita::hasLook() const
{
    // This list has to match the cases of paintSimbolo and colore: a type added here alone would
    // show a grey disc with no symbol.
    return m_tipo == Symbols::PAR_CAMPIONATO || m_tipo == Symbols::PAR_AMICHEVOLE || m_tipo == Symbols::PAR_TORNEO;
}

void IconaTipoPartita::setTipo(int tipo)
{
    m_tipo = tipo;
    setVisible(hasLook());
    setToolTip(Symbols::NOME_PAR().value(tipo));
    update();
}

QColor IconaTipoPartita::colore(int tipo)
{
    switch (tipo) {
    case Symbols::PAR_CAMPIONATO:
        return QColor(0x1f, 0x5f, 0x9e);
    case Symbols::PAR_AMICHEVOLE:
        return QColor(0x2e, 0x7d, 0x32);
    case Symbols::PAR_TORNEO:
        return QColor(0xc7, 0x7c, 0x02);
    default:
        return QColor(0x6b, 0x77, 0x85);
    }
}

void IconaTipoPartita::paintSimbolo(QPainter &p, int tipo, const QRectF &box, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal x = box.left();
    const qreal y = box.top();
    // The stroke grows with the box but stays at least 1.5, the floor that applies below a width
    // of 21; a 42 px box gives 3.
    const qreal line = qMax(1.5, w / 14);
    switch (tipo) {
    case Symbols::PAR_CAMPIONATO: {
        // A shield with a band across it.
        QPainterPath shield;
        shield.moveTo(x + w * 0.5, y + h * 0.04);
        shield.lineTo(x + w * 0.92, y + h * 0.2);
        shield.cubicTo(x + w * 0.92, y + h * 0.62, x + w * 0.75, y + h * 0.84, x + w * 0.5, y + h * 0.97);
        shield.cubicTo(x + w * 0.25, y + h * 0.84, x + w * 0.08, y + h * 0.62, x + w * 0.08, y + h * 0.2);
        shield.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(shield);
        // The band's line runs the full width of the box, so the clip trims it to the shield's
        // outline. The restore at the end lifts the clip again for the caller's painter.
        p.setClipPath(shield);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 70), line * 1.6));
        p.drawLine(QPointF(x, y + h * 0.62), QPointF(x + w, y + h * 0.34));
        break;
    }
    case Symbols::PAR_AMICHEVOLE: {
        // Two rings linked together.
        p.setPen(QPen(color, line * 1.3));
        p.setBrush(Qt::NoBrush);
        const qreal r = w * 0.3;
        // The centres lie 0.36 of the width apart and the radius is 0.3, so the rings overlap by
        // 0.24 of the width.
        p.drawEllipse(QPointF(x + w * 0.32, y + h * 0.5), r, r);
        p.drawEllipse(QPointF(x + w * 0.68, y + h * 0.5), r, r);
        break;
    }
    case Symbols::PAR_TORNEO: {
        // A cup on its foot, with two handles.
        p.setPen(QPen(color, line));
        p.setBrush(Qt::NoBrush);
        // Qt takes arc angles in sixteenths of a degree, counterclockwise from three o'clock:
        // starting at 90 and sweeping 180 gives the left half, starting at -90 the right half.
        p.drawArc(QRectF(x + w * 0.04, y + h * 0.14, w * 0.3, h * 0.32), 90 * 16, 180 * 16);
        p.drawArc(QRectF(x + w * 0.66, y + h * 0.14, w * 0.3, h * 0.32), -90 * 16, 180 * 16);
        QPainterPath cup;
        cup.moveTo(x + w * 0.2, y + h * 0.08);
        cup.lineTo(x + w * 0.8, y + h * 0.08);
        cup.cubicTo(x + w * 0.8, y + h * 0.5, x + w * 0.62, y + h * 0.62, x + w * 0.5, y + h * 0.62);
        cup.cubicTo(x + w * 0.38, y + h * 0.62, x + w * 0.2, y + h * 0.5, x + w * 0.2, y + h * 0.08);
        cup.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(cup);
        // The stem starts at 0.6 of the height, just above the cup's bottom at 0.62, so no gap
        // shows between them.
        p.drawRect(QRectF(x + w * 0.45, y + h * 0.6, w * 0.1, h * 0.2));
        p.drawRoundedRect(QRectF(x + w * 0.28, y + h * 0.8, w * 0.44, h * 0.13), 2, 2);
        break;
    }
    default:
        break;
    }
    p.restore();
}

void IconaTipoPartita::paintEvent(QPaintEvent *)
{
    // Guards against the widget being shown by something other than setTipo, for instance with its
    // parent before a type is set.
    if (!hasLook())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
    QColor back = colore(m_tipo);
    back.setAlpha(38);
    p.setPen(QPen(colore(m_tipo), 2));
    p.setBrush(back);
    p.drawEllipse(disc);
    // At the hinted size of 56 the disc is 54 wide, the inset about 11.9, and the symbol gets a
    // box of about 30.2.
    const qreal inset = disc.width() * 0.22;
    paintSimbolo(p, m_tipo, disc.adjusted(inset, inset, -inset, -inset), colore(m_tipo));
}
