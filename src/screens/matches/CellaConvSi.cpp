/*
 * Draws a cell with a coloured stripe at the left edge and the name beside it, starred for an
 * outside player.
 */
#include "CellaConvSi.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>

CellaConvSi::CellaConvSi(const Convocato &convocato, Callback callback, QWidget *parent)
    : CellaConv(convocato, std::move(callback), parent)
{
    setObjectName(QStringLiteral("cella_conv_si"));
}

QString CellaConvSi::getNome() const
{
    const QString nome = m_convocato.getCognomeNome();
    return isEsterno() ? QLatin1Char('*') + nome : nome;
}

void CellaConvSi::paintEvent(QPaintEvent *)
{
    using C = OrvaldaStyle::Color;
    QPainter p(this);
    const bool sel = isSelected();
    paintCard(p, OrvaldaStyle::color(sel ? C::Accent : C::Surface), OrvaldaStyle::color(sel ? C::Text : C::Border));
    // The green stripe tells a called-up player at a glance.
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(C::Confirm));
    p.drawRoundedRect(QRectF(10, 14, 6, height() - 28), 3, 3);
}

void CellaConvSi::resizeEvent(QResizeEvent *)
{
    // The name is set here and not in the base constructor, where the pure virtual getNome could
    // not be called. It starts at 24, clear of the stripe that ends at 16.
    showName(QRect(24, 8, width() - 34, height() - 16));
}
