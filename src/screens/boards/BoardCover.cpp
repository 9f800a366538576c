/*
 * Paints a side band whose gradient runs from dark at the outer edge to light at the inner one,
 * with a thin pale line on the inner side and the text turned along it. Mouse events pass through
 * it.
 */
#include "BoardCover.h"

#include "styles/OrvaldaStyle.h"

#include <QLinearGradient>
#include <QPainter>

BoardCover::BoardCover(const QString &text, Qt::Edge edge, QWidget *parent)
    : QWidget(parent), m_text(text), m_edge(edge)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BoardCover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, width(), 0);
    const QColor deep(0x10, 0x2a, 0x1a);
    const QColor light(0x1d, 0x4a, 0x2c);
    band.setColorAt(0, m_edge == Qt::LeftEdge ? deep : light);
    band.setColorAt(1, m_edge == Qt::LeftEdge ? light : deep);
    p.fillRect(rect(), band);
    const int inner = m_edge == Qt::LeftEdge ? width() - 3 : 0;
    p.fillRect(inner, 0, 3, height(), QColor(255, 255, 255, 90));

    // The name reads upwards on the left, downwards on the right, along the middle of the band.
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(m_edge == Qt::LeftEdge ? -90 : 90);
    p.setPen(QColor(255, 255, 255, 210));
    p.setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX + 6, true));
    // The painter is now centred and turned, so height and width swap: a cover 64 by 800 gives a
    // text box 800 long and 64 high around the origin.
    const QRect line(-height() / 2, -width() / 2, height(), width());
    p.drawText(line, Qt::AlignCenter, m_text);
}
