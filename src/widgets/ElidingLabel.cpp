#include "ElidingLabel.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>

ElidingLabel::ElidingLabel(QWidget *parent, int pixelSize, bool bold, const QColor &color) : QLabel(parent)
{
    setFont(OrvaldaStyle::sansFont(pixelSize, bold));
    // The shared style sheet colours every widget's text; this label keeps its own colour.
    setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ElidingLabel::elidedText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(contentsRect(), int(alignment()), elidedText());
}
