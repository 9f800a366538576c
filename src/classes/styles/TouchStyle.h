#pragma once

#include <QProxyStyle>

// Fusion made for fingers: table rows 48 high by default, large check boxes and radio buttons, and the
// indicators and arrows drawn here in the palette's colours (the style sheet gives everything else).
class TouchStyle : public QProxyStyle
{
    Q_OBJECT
public:
    TouchStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
