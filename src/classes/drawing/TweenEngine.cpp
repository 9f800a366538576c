/*
 * Moves and turns scene pieces by keeping one table entry per piece and property and writing the
 * piece's new position or angle at each timer tick. Both tween calls go through add, which fills
 * the table and starts the timer; step reads the clock, applies the progress, drops finished
 * entries and stops the timer once the table is empty. A second table holds one connection per
 * piece, through which forget clears the entries of a deleted piece.
 */
#include "TweenEngine.h"

#include <QGraphicsObject>

#include <algorithm>

namespace {
constexpr int FrameMs = 16;
}

TweenEngine::TweenEngine(Clock clock, QObject *parent) : QObject(parent), m_clock(std::move(clock))
{
    m_timer.setInterval(FrameMs);
    connect(&m_timer, &QTimer::timeout, this, &TweenEngine::step);
}

TweenEngine::~TweenEngine()
{
    // The pieces may outlive the engine; their deletion must not call back into it.
    for (const QMetaObject::Connection &c : std::as_const(m_watch))
        disconnect(c);
}

void TweenEngine::tweenPos(QGraphicsObject *item, const QPointF &to, int durationMs, int delayMs, Done done)
{
    add(item, Property::Pos, to, durationMs, delayMs, std::move(done));
}

void TweenEngine::tweenRotation(QGraphicsObject *item, qreal to, int durationMs, int delayMs, Done done)
{
    add(item, Property::Rotation, QPointF(to, 0), durationMs, delayMs, std::move(done));
}

void TweenEngine::add(QGraphicsObject *item, Property property, const QPointF &to, int durationMs, int delayMs,
                      Done done)
{
    if (!item)
        return;
    // The begin time is fixed here, so the delay counts from this call and not from the first
    // tick. Called at 1000 with delay 200 and duration 400, the tween begins at 1200 and is at
    // 0.25 when the clock says 1300.
    Tween tween{item,  property,       QPointF(), to, m_clock() + std::max(0, delayMs), std::max(0, durationMs),
                false, std::move(done)};
    if (delayMs <= 0) {
        tween.from = current(tween);
        tween.started = true;
    }
    // Inserting under an existing key overwrites the entry, so the end handler of a replaced tween
    // is dropped without being called.
    m_tweens.insert(Key(item, int(property)), std::move(tween));
    // One connection serves both properties and stays after the tweens end, so a piece tweened
    // again is not connected twice.
    if (!m_watch.contains(item))
        m_watch.insert(item, connect(item, &QObject::destroyed, this, &TweenEngine::forget));
    if (!m_timer.isActive())
        m_timer.start();
}

void TweenEngine::stop(QGraphicsObject *item, Property property)
{
    m_tweens.remove(Key(item, int(property)));
}

bool TweenEngine::isRunning(const QGraphicsObject *item, Property property) const
{
    return m_tweens.contains(Key(item, int(property)));
}

QPointF TweenEngine::current(const Tween &tween) const
{
    return tween.property == Property::Pos ? tween.item->pos() : QPointF(tween.item->rotation(), 0);
}

void TweenEngine::apply(Tween &tween, qreal progress)
{
    // The end lands on the final value itself, not on the sum's rounding of it.
    const QPointF value = progress >= 1.0 ? tween.to : tween.from + (tween.to - tween.from) * progress;
    if (tween.property == Property::Pos)
        tween.item->setPos(value);
    else
        tween.item->setRotation(value.x());
}

void TweenEngine::step()
{
    const qint64 now = m_clock();
    QList<Done> ended;
    for (auto it = m_tweens.begin(); it != m_tweens.end();) {
        Tween &tween = it.value();
        if (now < tween.begin) {
            ++it;
            continue;
        }
        if (!tween.started) {
            tween.from = current(tween);
            tween.started = true;
        }
        const qreal progress =
            tween.duration > 0 ? std::min<qreal>(1.0, qreal(now - tween.begin) / tween.duration) : 1.0;
        apply(tween, progress);
        if (progress >= 1.0) {
            ended.append(std::move(tween.done));
            it = m_tweens.erase(it);
        } else {
            ++it;
        }
    }
    // The timer must stop before the handlers run: a tween added by a handler then finds it
    // inactive and starts it again.
    if (m_tweens.isEmpty())
        m_timer.stop();
    // Handlers may start new tweens; they run once the table is settled.
    for (const Done &done : ended) {
        if (done)
            done();
    }
}

void TweenEngine::forget(QObject *item)
{
    m_watch.remove(item);
    QList<Done> ended;
    for (auto it = m_tweens.begin(); it != m_tweens.end();) {
        // The pointers are only compared: the piece's own destructor has already run, so none of
        // its methods may be called here.
        if (static_cast<const QObject *>(it.value().item) == item) {
            ended.append(std::move(it.value().done));
            it = m_tweens.erase(it);
        } else {
            ++it;
        }
    }
    for (const Done &done : ended) {
        if (done)
            done();
    }
}
