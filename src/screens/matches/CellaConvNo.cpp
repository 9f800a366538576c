/*
 * Draws a cell with a name on the left and a reason mark on the right. The reason is held both in
 * m_motivo, which painting uses, and in the call-up's slot; change_motivo updates the two
 * together.
 */
#include "CellaConvNo.h"

#include "MotiviNonConvocazione.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>

namespace {
constexpr int Mark = 38;
}

CellaConvNo::CellaConvNo(const Convocato &convocato, Callback callback, QWidget *parent)
    : CellaConv(convocato, std::move(callback), parent), m_motivo(convocato.getPos0_21())
{
    setObjectName(QStringLiteral("cella_conv_no"));
}

void CellaConvNo::change_motivo(int codice)
{
    m_motivo = codice;
    m_convocato.setPos0_21(codice);
    update();
}

int CellaConvNo::look() const
{
    return MotiviNonConvocazione::look(m_motivo);
}

void CellaConvNo::paintEvent(QPaintEvent *)
{
    using C = OrvaldaStyle::Color;
    QPainter p(this);
    const bool sel = isSelected();
    paintCard(p, OrvaldaStyle::color(sel ? C::Accent : C::SurfaceAlt), OrvaldaStyle::color(sel ? C::Text : C::Border));
    const QRectF mark(width() - 12 - Mark, (height() - Mark) / 2.0, Mark, Mark);
    MotiviNonConvocazione::disegnaMarca(p, mark, m_motivo);
}

void CellaConvNo::resizeEvent(QResizeEvent *)
{
    // In a cell 200 wide the name runs from 16 to 144 and the mark starts at 150, so they stay 6
    // apart.
    showName(QRect(16, 8, width() - 12 - Mark - 22, height() - 16));
}
