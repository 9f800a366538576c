#include "CellaConv.h"

#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace {
constexpr int Inset = 4;
constexpr int LargestPx = 19;
constexpr int SmallestPx = 12;

// Breaks the text into lines of the width; false when it needs more lines than the room holds.
bool layOut(const QString &text, const QFont &font, const QRectF &room, QList<QString> &lines)
{
    lines.clear();
    const QFontMetricsF fm(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        height += fm.lineSpacing();
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return height <= room.height() + 0.5;
}
} // namespace

CellaConv::CellaConv(const Convocato &convocato, Callback callback, QWidget *parent)
    : QWidget(parent), m_convocato(convocato), m_callback(std::move(callback))
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void CellaConv::select_cell()
{
    m_selected = true;
    update();
}

void CellaConv::unselect_cell()
{
    m_selected = false;
    update();
}

void CellaConv::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CellaConv::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!rect().contains(event->position().toPoint()) || !m_callback)
        return;
    ErrorGuard::run("CellaConv::tap", [this] { m_callback(this); });
}

void CellaConv::paintCard(QPainter &p, const QColor &fill, const QColor &edge) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, m_selected ? 3 : 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(rect()).adjusted(Inset, Inset, -Inset, -Inset), 10, 10);
}

void CellaConv::paintName(QPainter &p, const QRectF &room, const QColor &ink) const
{
    const QString text = getNome();
    QList<QString> lines;
    QFont font = OrvaldaStyle::sansFont(LargestPx, true);
    for (int px = LargestPx; px >= SmallestPx; --px) {
        font.setPixelSize(px);
        if (layOut(text, font, room, lines))
            break;
    }
    const QFontMetricsF fm(font);
    const int fit = qMax(1, int(room.height() / fm.lineSpacing()));
    if (lines.size() > fit) {
        // Still too long at the smallest size: the last line that fits ends in an ellipsis.
        QString rest = lines.mid(fit - 1).join(QLatin1Char(' '));
        lines = lines.mid(0, fit - 1);
        lines.append(fm.elidedText(rest, Qt::ElideRight, room.width()));
    }
    p.setFont(font);
    p.setPen(ink);
    const qreal total = lines.size() * fm.lineSpacing();
    qreal y = room.top() + (room.height() - total) / 2;
    for (const QString &line : lines) {
        p.drawText(QRectF(room.left(), y, room.width(), fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += fm.lineSpacing();
    }
}
