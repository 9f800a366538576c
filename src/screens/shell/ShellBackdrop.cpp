/*
 * Fills the stage with grass, the kept pitch lines and a shade, in that order; as the widget is
 * marked opaque, Qt clears nothing beneath. Destruction drops the kept layers.
 */
#include "ShellBackdrop.h"

#include "ShellArt.h"

#include <QPainter>

ShellBackdrop::ShellBackdrop(QWidget *parent, qreal shade) : QWidget(parent), m_shade(shade)
{
    setObjectName(QStringLiteral("backdrop"));
    if (parent)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ShellBackdrop::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    ShellArt::paintGrass(p);
    ShellArt::drawLayer(p, ShellArt::Layer::Lines);
    ShellArt::paintShade(p, m_shade);
}

ShellBackdrop::~ShellBackdrop()
{
    ShellArt::releaseLayers();
}
