/*
 * Draws a blurred dark halo under a graphics item, then the item itself on top. The first draw
 * pads the source's alpha, blurs it by rows and then columns, and caches the coloured result with
 * its offset. Later draws reuse that image until a source change empties it.
 */
#include "MoveGlow.h"

#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

// One box pass over the alpha channel, along rows (horizontal) or columns.
void boxPass(std::vector<int> &alpha, int w, int h, int radius, bool horizontal)
{
    // Results go to a second buffer because the sliding sum still has to subtract original values
    // the loop has already passed.
    std::vector<int> out(alpha.size(), 0);
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    const int span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> int & {
            return horizontal ? alpha[size_t(line * w + i)] : alpha[size_t(i * w + line)];
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? at(i) : 0;
        for (int i = 0; i < length; ++i) {
            const size_t o = horizontal ? size_t(line * w + i) : size_t(i * w + line);
            // Cells beyond the ends count as zero but the divisor stays the full span, so edges
            // fade: with radius 6 a lone 255 gives 255 / 13 = 19.
            out[o] = sum / span;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0)
                sum -= at(leaving);
            if (entering < length)
                sum += at(entering);
        }
    }
    alpha.swap(out);
}

} // namespace

MoveGlow::MoveGlow(QObject *parent) : QGraphicsEffect(parent) {}

QRectF MoveGlow::boundingRectFor(const QRectF &rect) const
{
    // Must grow by the same margin draw() pads with, or the halo's rim would fall outside the
    // painted area.
    return rect.adjusted(-BLUR, -BLUR, BLUR, BLUR);
}

void MoveGlow::sourceChanged(ChangeFlags)
{
    // A null halo is the signal for draw() to rebuild it.
    m_halo = QImage();
}

void MoveGlow::draw(QPainter *painter)
{
    if (m_halo.isNull()) {
        QPoint offset;
        const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (source.isNull())
            return;
        const QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int w = image.width() + 2 * BLUR;
        const int h = image.height() + 2 * BLUR;
        std::vector<int> alpha(size_t(w * h), 0);
        for (int y = 0; y < image.height(); ++y) {
            const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                alpha[size_t((y + BLUR) * w + x + BLUR)] = qAlpha(row[x]);
        }
        for (int pass = 0; pass < QUALITY; ++pass) {
            boxPass(alpha, w, h, BLUR / 2, true);
            boxPass(alpha, w, h, BLUR / 2, false);
        }
        m_halo = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < h; ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(m_halo.scanLine(y));
            for (int x = 0; x < w; ++x) {
                // Blurred alpha 1 becomes 120, 2 becomes 240, and 3 or more is capped at 255.
                const int a = std::min(255, alpha[size_t(y * w + x)] * STRENGTH);
                row[x] = qPremultiply(qRgba(qRed(COLOR), qGreen(COLOR), qBlue(COLOR), a));
            }
        }
        m_offset = offset - QPoint(BLUR, BLUR);
    }
    painter->save();
    // Multiplying keeps the opacity already set on the painter; restoring it afterwards leaves the
    // source undimmed.
    painter->setOpacity(painter->opacity() * ALPHA);
    painter->drawImage(m_offset, m_halo);
    painter->restore();
    drawSource(painter);
}
