/*
 * Paints the art around a fixed window rectangle in one of three roles chosen at construction, and
 * draws button icons. setFrame() and setPreview() only store their value and ask for a repaint;
 * paintEvent() then hands the painter to the method for the role. The frame number picks the guide
 * or the placeholder, and a stored picture takes the placeholder's place. The mask and the camera
 * surround share the guide and the corner brackets.
 */
#include "PhotoArtFrame.h"

#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

namespace {
QColor colour(OrvaldaStyle::Color c)
{
    return OrvaldaStyle::color(c);
}

// Brackets at the four corners of a rectangle, as on a camera's viewfinder.
void paintCorners(QPainter &painter, const QRectF &r, qreal arm)
{
    const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    // For each corner, the two unit directions that lead from it along the edges, in the same
    // order as corners; y grows downwards, so the bottom corners use -1.
    const QPointF dirs[4][2] = {{{1, 0}, {0, 1}}, {{-1, 0}, {0, 1}}, {{-1, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    for (int i = 0; i < 4; ++i) {
        painter.drawLine(corners[i], corners[i] + dirs[i][0] * arm);
        painter.drawLine(corners[i], corners[i] + dirs[i][1] * arm);
    }
}
} // namespace

PhotoArtFrame::PhotoArtFrame(Role role, const QRectF &window, QWidget *parent)
    : QWidget(parent), m_role(role), m_window(window)
{
    // Indexed by the value of Role, so the names must stay in the order of the enum.
    static const char *const names[] = {"anteprima_mc", "rolled_mask", "back_camera_mc"};
    setObjectName(QLatin1String(names[int(role)]));
    if (role == Role::CropMask)
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PhotoArtFrame::setFrame(int frame)
{
    m_frame = frame;
    update();
}

void PhotoArtFrame::setPreview(const QImage &picture)
{
    m_preview = picture;
    update();
}

void PhotoArtFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (m_role) {
    case Role::Preview:
        paintPreview(painter);
        break;
    case Role::CropMask:
        paintMask(painter);
        break;
    case Role::CameraSurround:
        paintCameraSurround(painter);
        break;
    }
}

void PhotoArtFrame::paintPreview(QPainter &painter)
{
    // The card reaches 14 beyond the window on each side, and its shadow 4 more below; the
    // widget's edge cuts off whatever the window leaves no room for.
    const QRectF card = m_window.adjusted(-14, -14, 14, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(card.translated(0, 4), 18, 18);
    painter.setBrush(colour(OrvaldaStyle::Color::SurfaceAlt));
    painter.drawRoundedRect(card, 18, 18);
    QPainterPath inside;
    inside.addRoundedRect(m_window, 8, 8);
    if (m_preview.isNull()) {
        painter.fillPath(inside, colour(OrvaldaStyle::Color::Surface));
        paintPlaceholder(painter);
    } else {
        // The rounded clip and the smooth scaling hold only for the picture; restore() lifts them
        // before the border is drawn over its edge.
        painter.save();
        painter.setClipPath(inside);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(m_window, m_preview);
        painter.restore();
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(OrvaldaStyle::Color::Border), 2));
    painter.drawPath(inside);
}

void PhotoArtFrame::paintPlaceholder(QPainter &painter)
{
    const QColor c = colour(OrvaldaStyle::Color::Border);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(c);
    const QPointF mid = m_window.center();
    // The figures scale with a tenth of the window's shorter side: a window of 300 by 400 gives u
    // = 30.
    const qreal u = qMin(m_window.width(), m_window.height()) / 10;
    // Draws a head and shoulders around a point; s is the scale, and the figure reaches from 2.5 s
    // above the point to 2 s below it.
    auto person = [&](QPointF at, qreal s) {
        painter.drawEllipse(QPointF(at.x(), at.y() - 1.6 * s), 0.9 * s, 0.9 * s);
        QPainterPath body;
        body.addRoundedRect(QRectF(at.x() - 1.6 * s, at.y() - 0.4 * s, 3.2 * s, 2.4 * s), 1.2 * s, 1.2 * s);
        painter.drawPath(body);
    };
    switch (m_frame) {
    case 1:
        person(mid, 1.6 * u);
        break;
    case 2:
        person(QPointF(mid.x() - 3 * u, mid.y() + 0.4 * u), 1.1 * u);
        person(QPointF(mid.x() + 3 * u, mid.y() + 0.4 * u), 1.1 * u);
        // The middle figure is larger and comes last, so it lies over the inner shoulders of the
        // other two: they begin 1.24 u from the centre and it reaches 2.08 u.
        person(mid, 1.3 * u);
        break;
    default: {
        // A shield.
        QPainterPath shield;
        const qreal w = 2.6 * u, h = 3.2 * u;
        shield.moveTo(mid.x() - w, mid.y() - h);
        shield.lineTo(mid.x() + w, mid.y() - h);
        shield.lineTo(mid.x() + w, mid.y());
        shield.quadTo(mid.x() + w, mid.y() + 0.8 * h, mid.x(), mid.y() + 1.2 * h);
        shield.quadTo(mid.x() - w, mid.y() + 0.8 * h, mid.x() - w, mid.y());
        shield.closeSubpath();
        painter.drawPath(shield);
        break;
    }
    }
    painter.restore();
}

void PhotoArtFrame::paintMask(QPainter &painter)
{
    // Two overlapping rectangles in one path leave a hole under the default odd-even fill, so the
    // window stays clear while the veil covers the rest.
    QPainterPath veil;
    veil.addRect(QRectF(rect()));
    veil.addRect(m_window);
    painter.fillPath(veil, QColor(11, 22, 36, 190));
    paintGuide(painter, QColor(255, 255, 255, 110));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(m_window.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(colour(OrvaldaStyle::Color::Accent), 5, Qt::SolidLine, Qt::FlatCap));
    paintCorners(painter, m_window.adjusted(4, 4, -4, -4), 36);
}

void PhotoArtFrame::paintCameraSurround(QPainter &painter)
{
    painter.fillRect(rect(), colour(OrvaldaStyle::Color::Dark));
    painter.fillRect(m_window, colour(OrvaldaStyle::Color::DarkRaised));
    paintGuide(painter, QColor(255, 255, 255, 60));
    painter.setPen(QPen(colour(OrvaldaStyle::Color::Accent), 5, Qt::SolidLine, Qt::FlatCap));
    paintCorners(painter, m_window.adjusted(4, 4, -4, -4), 36);
}

void PhotoArtFrame::paintGuide(QPainter &painter, const QColor &c)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(c, 2, Qt::DashLine));
    const QRectF w = m_window;
    const QPointF mid = w.center();
    // The guides are fractions of the window, so they follow its size. For 300 by 400 the oval is
    // 180 by 224 and starts 56 below the top.
    switch (m_frame) {
    case 1:
        painter.drawEllipse(
            QRectF(mid.x() - w.width() * 0.3, w.top() + w.height() * 0.14, w.width() * 0.6, w.height() * 0.56));
        break;
    case 2:
        for (int i = 1; i < 3; ++i) {
            painter.drawLine(QPointF(w.left() + w.width() * i / 3, w.top()),
                             QPointF(w.left() + w.width() * i / 3, w.bottom()));
            painter.drawLine(QPointF(w.left(), w.top() + w.height() * i / 3),
                             QPointF(w.right(), w.top() + w.height() * i / 3));
        }
        break;
    case 3:
        painter.drawEllipse(mid, w.width() * 0.42, w.height() * 0.42);
        break;
    default:
        painter.drawLine(QPointF(mid.x(), w.top()), QPointF(mid.x(), w.bottom()));
        painter.drawEllipse(mid, w.height() * 0.13, w.height() * 0.13);
        painter.drawRect(QRectF(w.left(), mid.y() - w.height() * 0.3, w.width() * 0.14, w.height() * 0.6));
        painter.drawRect(
            QRectF(w.right() - w.width() * 0.14, mid.y() - w.height() * 0.3, w.width() * 0.14, w.height() * 0.6));
        break;
    }
    painter.restore();
}

QIcon PhotoArtFrame::icon(const QString &name)
{
    const int s = 64;
    QPixmap pixmap(s, s);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A name that starts with zoom gets the magnifier with a minus; only zoom_in adds the upright
    // stroke that makes it a plus.
    if (name.startsWith(QLatin1String("zoom"))) {
        p.drawEllipse(QPointF(27, 27), 17, 17);
        p.drawLine(QPointF(40, 40), QPointF(54, 54));
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 27), QPointF(35, 27));
        if (name == QLatin1String("zoom_in"))
            p.drawLine(QPointF(27, 19), QPointF(27, 35));
    } else {
        static const QHash<QString, int> angles = {{QStringLiteral("up"), 0},
                                                   {QStringLiteral("right"), 90},
                                                   {QStringLiteral("down"), 180},
                                                   {QStringLiteral("left"), 270}};
        // One arrow is drawn pointing up around the centre and turned clockwise, so its tip at (0,
        // -20) lands at (20, 0) for right. A name not in the table gives 0 and so points up.
        p.translate(s / 2, s / 2);
        p.rotate(angles.value(name));
        p.setBrush(Qt::white);
        const QPointF head[3] = {{0, -20}, {17, 0}, {-17, 0}};
        p.drawPolygon(head, 3);
        p.drawLine(QPointF(0, -4), QPointF(0, 20));
    }
    // The painter must finish with the pixmap before the icon takes it.
    p.end();
    return QIcon(pixmap);
}
