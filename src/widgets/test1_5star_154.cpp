/*
 * Shows a vote from 0 to 10 as text followed by five stars filled in halves. set_voto derives a
 * frame with frameOf and a text with textOf, and mostra stores the two together. paintEvent needs
 * both: the frame gives the filled halves, and an empty text suppresses the stars. The label's
 * geometry from place() also fixes where the stars begin.
 */
#include "test1_5star_154.h"

#include "Symbols.h"
#include "entity/Test.h"
#include "utils/MathUtility.h"
#include "widgets/ReportLook.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int Stars = 5;

bool isVote(double voto)
{
    return std::isfinite(voto) && voto >= 0 && voto <= 10;
}

QPainterPath starPath(const QPointF &centre, qreal outer)
{
    const qreal inner = outer * 0.45;
    QPainterPath path;
    // Ten corners, 36 degrees apart from the top, alternate between the outer and inner radius.
    // The sine is subtracted because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        const qreal angle = M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF pt(centre.x() + r * std::cos(angle), centre.y() - r * std::sin(angle));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}
} // namespace

test1_5star_154::test1_5star_154(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    voto_tf = new QLabel(this);
    voto_tf->setObjectName(QStringLiteral("voto_tf"));
    voto_tf->setTextFormat(Qt::PlainText);
    voto_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mostra(1, QString());
}

int test1_5star_154::frameOf(double voto)
{
    // A non-vote shares frame 1 with a vote of 0, and only the text tells them apart. A vote of 7
    // gives frame 8.
    if (!isVote(voto))
        return 1;
    return int(MathUtility::round(voto)) + 1;
}

QString test1_5star_154::textOf(double voto)
{
    // Exactly -1 leaves the widget blank; other non-votes, such as 11 or NaN, show SENZA_VOTO
    // beside five empty stars.
    if (voto == -1)
        return QString();
    if (!isVote(voto))
        return Symbols::SENZA_VOTO;
    return Test::numberText(MathUtility::round(voto, 1));
}

void test1_5star_154::set_voto(double voto)
{
    mostra(frameOf(voto), textOf(voto));
}

void test1_5star_154::set_voto(const QVariant &voto)
{
    bool ok = false;
    // A string is refused even if it holds a number. It ends as NaN, as does a value that cannot
    // be converted, and so shows SENZA_VOTO.
    const double v = voto.typeId() == QMetaType::QString ? qQNaN() : voto.toDouble(&ok);
    set_voto(ok ? v : qQNaN());
}

void test1_5star_154::mostra(int frame, const QString &text)
{
    m_frame = qBound(1, frame, FRAMES);
    voto_tf->setText(text);
    update();
}

void test1_5star_154::setColours(const QColor &text, const QColor &star, const QColor &empty)
{
    ReportLook::style(voto_tf, text);
    m_star = star;
    m_empty = empty;
    update();
}

void test1_5star_154::setTextWidth(int width)
{
    m_textWidth = width;
    place();
}

void test1_5star_154::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void test1_5star_154::place()
{
    // Room for "10" or "s.v." at the clip's text size unless the page says otherwise.
    const int w = m_textWidth >= 0 ? m_textWidth : height() * 3 / 2;
    // A negative m_textWidth selects the default, 30 for a height of 20.
    voto_tf->setGeometry(0, 0, qMin(w, width()), height());
    update();
}

// Frame k fills k - 1 half stars; without a vote (no text) the clip stays empty.
void test1_5star_154::paintEvent(QPaintEvent *)
{
    if (voto_tf->text().isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // QRect::right() is one less than the true edge, hence the 1.
    const qreal left = voto_tf->geometry().right() + 1 + height() * 0.2;
    const qreal room = width() - left;
    if (room <= 0)
        return;
    // Limited by the height, so a wide widget leaves space at the right instead of enlarging the
    // stars.
    const qreal step = qMin(room / Stars, qreal(height()));
    const qreal outer = step * 0.46;
    const int halves = m_frame - 1;
    for (int i = 0; i < Stars; ++i) {
        const QPointF centre(left + step * (i + 0.5), height() / 2.0 + outer * 0.08);
        const QPainterPath star = starPath(centre, outer);
        p.fillPath(star, m_empty);
        // Halves left for this star: with 7, stars 0 to 2 get 2, star 3 gets 1 and is clipped to
        // its left half, and star 4 gets 0.
        const int filled = qBound(0, halves - 2 * i, 2);
        if (filled == 0)
            continue;
        p.save();
        const QRectF box = star.boundingRect();
        p.setClipRect(filled == 2 ? box : QRectF(box.left(), box.top(), box.width() / 2, box.height()));
        p.fillPath(star, m_star);
        p.restore();
    }
}
