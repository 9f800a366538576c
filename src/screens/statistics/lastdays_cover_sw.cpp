/*
 * Paints a hatched box over the right-hand part of a strip three days wide; the setters store
 * their value and schedule the repaint.
 */
#include "lastdays_cover_sw.h"

#include "widgets/ReportLook.h"

#include <QPainter>

namespace {
constexpr int CoveredDays = 3; // 29, 30 and 31
}

lastdays_cover_sw::lastdays_cover_sw(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lastdays_cover_sw"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int lastdays_cover_sw::lookFor(int monthDays)
{
    // A month of 30 days gives 3; lengths outside 28 to 31 end at 1 or 4.
    return qBound(1, monthDays - 27, 4);
}

void lastdays_cover_sw::setLook(int look)
{
    m_look = qBound(1, look, 4);
    update();
}

void lastdays_cover_sw::setTemplate(int templateLook)
{
    m_template = templateLook;
    update();
}

void lastdays_cover_sw::paintEvent(QPaintEvent *)
{
    const int covered = 4 - m_look; // the last days of the three
    if (covered <= 0)
        return;
    const ReportLook &l = ReportLook::of(m_template);
    QPainter p(this);
    const qreal cw = width() / qreal(CoveredDays);
    // Look 2 covers two days: in a strip 90 wide the box starts at 30 and is 60 wide.
    const QRectF box((CoveredDays - covered) * cw, 0, covered * cw, height());
    p.fillRect(box, l.paper);
    p.setPen(QPen(l.rule, 1));
    p.setBrush(QBrush(l.rule, Qt::BDiagPattern));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}
