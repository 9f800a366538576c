/*
 * Turns a drag of the figure into one of a fixed set of values. build() sets the range and the
 * steps and puts the figure on a mark; the event filter then moves it freely with the pointer and
 * snaps it on release. All movement goes through placeMan, which keeps m_x, the figure's widget
 * and the filled part of the track in agreement. m_x is the only record of the position, and
 * getMisura works the value out from it on demand.
 */
#include "ManPower.h"

#include "styles/OrvaldaStyle.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
using C = OrvaldaStyle::Color;

// The whole part of q, plus one from a fraction of one half up.
double halfUp(double q)
{
    // floor also goes down for negative numbers, so halves always go up: 2.5 gives 3 and -2.5
    // gives -2, where std::round would give -3.
    const double whole = std::floor(q);
    return q - whole >= 0.5 ? whole + 1 : whole;
}

// The track: a rounded bar with a mark at every step, drawn here.
class Barra : public QWidget
{
public:
    Barra(ManPower *owner, QWidget *parent) : QWidget(parent), m_owner(owner)
    {
        setObjectName(QStringLiteral("barra"));
        // The track itself takes no presses; a drag can start only on the figure.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF bar(0, (height() - ManPower::TRACK_HEIGHT) / 2.0, width(), ManPower::TRACK_HEIGHT);
        p.setPen(Qt::NoPen);
        p.setBrush(OrvaldaStyle::color(C::SurfaceAlt));
        p.drawRoundedRect(bar, ManPower::TRACK_HEIGHT / 2.0, ManPower::TRACK_HEIGHT / 2.0);
        QRectF filled = bar;
        // The filled part is never narrower than the track is high, so its rounded ends keep their
        // shape even with the figure at 0.
        filled.setWidth(std::max(m_owner->manX(), double(ManPower::TRACK_HEIGHT)));
        p.setBrush(OrvaldaStyle::color(C::Primary));
        p.drawRoundedRect(filled, ManPower::TRACK_HEIGHT / 2.0, ManPower::TRACK_HEIGHT / 2.0);
        p.setPen(QPen(OrvaldaStyle::color(C::Border), 2));
        for (int i = 0; i <= m_owner->_steps; ++i) {
            // Moves the first and last marks one point inwards, as half of the two-point pen would
            // otherwise fall outside the widget.
            const double x = std::clamp(i * m_owner->_delta, 1.0, width() - 1.0);
            p.drawLine(QPointF(x, bar.bottom() + 4), QPointF(x, height()));
        }
    }

private:
    ManPower *m_owner;
};

// The runner that the coach drags: a figure in mid-stride, drawn here.
class Man : public QWidget
{
public:
    explicit Man(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("man"));
        setCursor(Qt::OpenHandCursor);
        resize(ManPower::MAN_WIDTH, ManPower::MAN_HEIGHT);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width();
        const double h = height();
        p.setPen(Qt::NoPen);
        p.setBrush(OrvaldaStyle::color(C::Accent));
        p.drawEllipse(QRectF(4, h - 22, w - 8, 20));
        QPen limb(OrvaldaStyle::color(C::Dark), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(limb);
        p.setBrush(Qt::NoBrush);
        const QPointF hip(w * 0.48, h * 0.56);
        const QPointF neck(w * 0.58, h * 0.26);
        p.drawLine(hip, neck);
        QPainterPath legs;
        legs.moveTo(w * 0.16, h * 0.80);
        legs.lineTo(w * 0.30, h * 0.70);
        legs.lineTo(hip);
        legs.lineTo(w * 0.66, h * 0.72);
        legs.lineTo(w * 0.62, h * 0.90);
        p.drawPath(legs);
        QPainterPath arms;
        arms.moveTo(w * 0.26, h * 0.42);
        arms.lineTo(w * 0.40, h * 0.30);
        arms.lineTo(neck);
        arms.lineTo(w * 0.80, h * 0.40);
        arms.lineTo(w * 0.90, h * 0.28);
        p.drawPath(arms);
        p.setPen(Qt::NoPen);
        p.setBrush(OrvaldaStyle::color(C::Dark));
        p.drawEllipse(QPointF(w * 0.64, h * 0.13), 7.5, 7.5);
    }
};

} // namespace

ManPower::ManPower(int trackWidth, QWidget *parent) : QWidget(parent), m_width(trackWidth)
{
    setObjectName(QStringLiteral("manpower"));
    resize(trackWidth + 2 * MARGIN, MAN_HEIGHT + TRACK_HEIGHT + 14);
    barra = new Barra(this, this);
    barra->setGeometry(MARGIN, MAN_HEIGHT - 4, trackWidth, TRACK_HEIGHT + 18);
    // Created after the track, so it is stacked above it.
    man = new Man(this);
    // Man handles no mouse events itself; the drag is carried out in this class's eventFilter.
    man->installEventFilter(this);
    _rect = QRectF(MARGIN, 0, trackWidth, MAN_HEIGHT);
    // Comes last because placeMan uses the figure, the track and _rect.
    placeMan(0);
}

QPoint ManPower::trackOrigin() const
{
    return QPoint(MARGIN, MAN_HEIGHT);
}

void ManPower::build(int steps, double value, double vmin, double vmax)
{
    // At least one step, since both the mark distance and the step value are divided by it.
    _steps = std::max(steps, 1);
    _delta = m_width / _steps;
    _vmin = vmin;
    _vmax = vmax;
    const double s = (vmax - vmin) / _steps;
    // With 10 steps from 0 to 5 a step is 0.5, so a value of 2.3 gives 4.6, rounds to 5 steps and
    // becomes 2.5. A range that is empty or runs backwards has no usable step and starts at vmin.
    double v = s > 0 ? halfUp(value / s) * s : vmin;
    // std::clamp needs its lower bound first, hence the min and max for a range given in reverse.
    v = std::clamp(v, std::min(vmin, vmax), std::max(vmin, vmax));
    // The track's length stands for vmax, so 2.5 of 5 lands halfway along. A vmax of 0 would
    // divide by zero and puts the figure at the left end.
    placeMan(vmax != 0 ? m_width * v / vmax : 0);
    barra->update();
}

double ManPower::snapped(double x) const
{
    if (_delta <= 0)
        return 0;
    // On a track of 400 with 8 steps the marks are 50 apart: 130 is 2.6 marks, rounds to 3 and
    // gives 150.
    return std::clamp(halfUp(x / _delta) * _delta, 0.0, m_width);
}

double ManPower::getMisura() const
{
    // The position is snapped first, so a reading taken in mid-drag already gives the nearest
    // step. On a track of 400 with 8 steps up to 4, x 130 snaps to 150 and gives 1.5.
    const double m = m_width > 0 ? snapped(m_x) * _vmax / m_width : 0;
    const double s = (_vmax - _vmin) / _steps;
    double best = _vmin;
    double distance = 9999;
    for (int i = 0; i <= _steps; ++i) {
        const double grid = _vmin + i * s;
        // Returning the closest grid value, not the computed one, removes the rounding left by the
        // trip through track points. On a tie the earlier step stays.
        if (std::abs(m - grid) < distance) {
            distance = std::abs(m - grid);
            best = grid;
        }
    }
    return best;
}

void ManPower::placeMan(double x)
{
    m_x = std::clamp(x, 0.0, m_width);
    // Only the widget's position is rounded to whole pixels; m_x keeps its fraction for the drag
    // and the snapping. Taking off half the figure's width centres it on the point.
    man->move(int(std::lround(_rect.left() + m_x)) - MAN_WIDTH / 2, 0);
    barra->update();
}

bool ManPower::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != man)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton)
            break;
        m_dragging = true;
        // Measured in the control's coordinates, because the figure moves under the pointer and
        // its own coordinates would shift with it.
        m_pressPointer = man->mapTo(this, e->position()).x();
        // Later positions are this start plus the pointer's travel, so the figure does not jump to
        // centre itself on the point where it was gripped.
        m_pressX = m_x;
        man->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            break;
        auto *e = static_cast<QMouseEvent *>(event);
        // The press grabbed the pointer, so the figure hears the moves wherever they go; it follows
        // them only along its row of the track.
        placeMan(m_pressX + man->mapTo(this, e->position()).x() - m_pressPointer);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragging)
            break;
        auto *e = static_cast<QMouseEvent *>(event);
        m_dragging = false;
        man->setCursor(Qt::OpenHandCursor);
        // Takes in the pointer's last position before snapping, in case it moved after the last
        // move event.
        placeMan(m_pressX + man->mapTo(this, e->position()).x() - m_pressPointer);
        placeMan(snapped(m_x));
        // Sent after the snap, so a listener that calls getMisura reads the settled step. It also
        // follows a press and release without movement, whereas build() sends nothing.
        emit misuraChanged();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
