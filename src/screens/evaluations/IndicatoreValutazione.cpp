#include "IndicatoreValutazione.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>

IndicatoreValutazione::IndicatoreValutazione(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("perc_mc"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int IndicatoreValutazione::lookFor(int percent)
{
    if (percent <= 0)
        return 1;
    if (percent < 25)
        return 2;
    if (percent < 50)
        return 3;
    if (percent < 75)
        return 4;
    if (percent < 100)
        return 5;
    return 6;
}

void IndicatoreValutazione::setLook(int look)
{
    m_look = qBound(1, look, LOOKS);
    update();
}

void IndicatoreValutazione::paintEvent(QPaintEvent *)
{
    // Five segments, one more lit for each look after the first; the colour warms up to green.
    static const QColor lit[LOOKS] = {QColor(),
                                      QColor(0xD9, 0x48, 0x3B),
                                      QColor(0xF0, 0x8A, 0x24),
                                      QColor(0xE8, 0xC2, 0x1E),
                                      QColor(0x8B, 0xC3, 0x4A),
                                      QColor(0x2E, 0x9E, 0x4F)};
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // On a pill of its own, so that the lit segments show on the selected row's colour too.
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    const int segments = LOOKS - 1;
    const qreal pad = 4;
    const qreal gap = 4;
    const qreal w = (width() - 2 * pad - gap * (segments - 1)) / segments;
    const QColor off = OrvaldaStyle::color(OrvaldaStyle::Color::Border);
    for (int i = 0; i < segments; ++i) {
        const QRectF r(pad + i * (w + gap), pad, w, height() - 2 * pad);
        p.setPen(Qt::NoPen);
        p.setBrush(i < m_look - 1 ? lit[m_look - 1] : off);
        p.drawRoundedRect(r, 5, 5);
    }
}
