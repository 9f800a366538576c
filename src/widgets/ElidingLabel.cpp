/*
 * Paints its text itself, so that what does not fit ends in an ellipsis. With one line the whole
 * text is elided to the width; with more, shownLines() wraps it and elides only the last permitted
 * line. paintEvent() then places those lines as a block by the label's alignment.
 */
#include "ElidingLabel.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QTextLayout>

ElidingLabel::ElidingLabel(QWidget *parent, int pixelSize, bool bold, const QColor &color) : QLabel(parent)
{
    setFont(OrvaldaStyle::sansFont(pixelSize, bold));
    // The shared style sheet colours every widget's text; this label keeps its own colour.
    setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ElidingLabel::setMaxLines(int lines)
{
    // At least one line is kept, so zero or a negative count still shows text.
    m_maxLines = qMax(1, lines);
    update();
}

QStringList ElidingLabel::shownLines() const
{
    const int width = contentsRect().width();
    const QFontMetrics metrics = fontMetrics();
    QStringList lines;
    QTextLayout layout(text(), font());
    QTextOption option;
    // Breaks between words where possible, and inside a word that is wider than the label.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int n = 0; n < m_maxLines; ++n) {
        QTextLine line = layout.createLine();
        // The text ran out before the permitted number of lines, so fewer are returned; an empty
        // label may paint nothing.
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // With two lines and a first one that ends after 12 characters, the second gets everything
        // from position 12 on, cut to the width.
        if (n == m_maxLines - 1) {
            // The last line takes the rest of the text, elided.
            lines << metrics.elidedText(text().mid(line.textStart()).trimmed(), Qt::ElideRight, width);
            break;
        }
        // Trimming drops the space left at the break, which would shift centred or right-aligned
        // lines.
        lines << text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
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
    const QRect box = contentsRect();
    if (m_maxLines == 1) {
        p.drawText(box, int(alignment()), elidedText());
        return;
    }
    const QStringList lines = shownLines();
    const int lineHeight = fontMetrics().height();
    // Uses the lines actually shown, not the maximum: 3 lines of 20 pixels in a box 100 high,
    // centred, start 20 pixels down.
    const int blockHeight = lineHeight * int(lines.size());
    int top = box.top();
    if (alignment() & Qt::AlignVCenter)
        top += (box.height() - blockHeight) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += box.height() - blockHeight;
    for (const QString &line : lines) {
        p.drawText(QRect(box.left(), top, box.width(), lineHeight),
                   int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, line);
        top += lineHeight;
    }
}
