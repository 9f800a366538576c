/*
 * Searches for a font size and wrap mode by laying the text out again and again, then paints with
 * the pair found. fit() runs the search and wrappedHeight() measures one try. paintEvent() repeats
 * the layout to get the lines themselves, so both must build it from the same sized() and
 * wrapping() or the measured lines would differ from the painted ones. Nothing is cached: a paint
 * and a call of either query run the search afresh.
 */
#include "FittingLabel.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>

namespace {
QTextOption wrapping(Qt::Alignment alignment, QTextOption::WrapMode wrap)
{
    QTextOption option(alignment);
    option.setWrapMode(wrap);
    return option;
}
} // namespace

FittingLabel::FittingLabel(QWidget *parent, int minPixelSize) : QLabel(parent), m_minPixelSize(minPixelSize)
{
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont FittingLabel::sized(int pixelSize) const
{
    QFont f = font();
    f.setPixelSize(pixelSize);
    return f;
}

// An overwide line adds more than the room's whole height to the sum, so fit() turns this size
// down even when the number of lines would fit.
qreal FittingLabel::wrappedHeight(int pixelSize, QTextOption::WrapMode wrap) const
{
    QTextLayout layout(text(), sized(pixelSize));
    layout.setTextOption(wrapping(alignment(), wrap));
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contentsRect().width());
        // A word wider than the room overflows its line instead of fitting.
        if (line.naturalTextWidth() > contentsRect().width())
            height += contentsRect().height() + 1;
        height += line.height();
    }
    layout.endLayout();
    return height;
}

FittingLabel::Fit FittingLabel::fit() const
{
    // When the style's font is smaller than the floor, the floor is the one size tried.
    const int largest = qMax(m_minPixelSize, QFontInfo(font()).pixelSize());
    // Word wrap goes through all the sizes first: from 20 down to 13, a text that fits at 13 with
    // whole words wins over splitting a word at 20.
    for (QTextOption::WrapMode wrap : {QTextOption::WordWrap, QTextOption::WrapAnywhere}) {
        for (int px = largest; px >= m_minPixelSize; --px) {
            if (wrappedHeight(px, wrap) <= contentsRect().height())
                return {px, wrap, true};
        }
    }
    return {m_minPixelSize, QTextOption::WrapAnywhere, false};
}

int FittingLabel::fittedPixelSize() const
{
    return fit().pixelSize;
}

bool FittingLabel::showsWhole() const
{
    return fit().whole;
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    const QRect room = contentsRect();
    const Fit chosen = fit();
    const QFont f = sized(chosen.pixelSize);
    QTextLayout layout(text(), f);
    layout.setTextOption(wrapping(alignment(), chosen.wrap));

    // The lines that fit; when the text goes on past them, the last one ends in "…".
    struct Line
    {
        int start;
        int length;
        qreal height;
    };
    QList<Line> lines;
    qreal used = 0;
    bool cut = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        // The first line is kept even when it is taller than the room, so a low label still paints
        // something.
        if (!lines.isEmpty() && used + line.height() > room.height()) {
            cut = true;
            break;
        }
        lines.append({line.textStart(), line.textLength(), line.height()});
        used += line.height();
    }
    layout.endLayout();

    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF metrics(f);
    qreal y = room.top();
    if (alignment() & Qt::AlignVCenter)
        y += (room.height() - used) / 2;
    else if (alignment() & Qt::AlignBottom)
        y += room.height() - used;
    const int horizontal = int(alignment() & Qt::AlignHorizontal_Mask);
    for (int i = 0; i < lines.size(); ++i) {
        const Line &l = lines.at(i);
        // The last line of a cut text takes all the rest (-1), not just its own part: its own part
        // could fit the width, and elidedText() would then add no ellipsis.
        QString s = text().mid(l.start, cut && i == lines.size() - 1 ? -1 : l.length).trimmed();
        if (cut && i == lines.size() - 1)
            s = metrics.elidedText(s, Qt::ElideRight, room.width());
        p.drawText(QRectF(room.left(), y, room.width(), l.height), horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                   s);
        y += l.height;
    }
}
