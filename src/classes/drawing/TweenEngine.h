#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QTimer>

#include <functional>

class QGraphicsObject;

// Linear animations of a board piece's position or angle, stepped from the clock the board is given
// (BoardMainScreen::setClock), so that tests say what time it is. A piece has at most one tween per
// property: a new one replaces the running one. A tween that has run its course sets the final value
// and then calls its end handler; a piece deleted while it tweens takes its tweens with it, and their
// end handlers still run, without the piece.
class TweenEngine : public QObject
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;
    using Done = std::function<void()>;

    enum class Property
    {
        Pos,
        Rotation
    };

    explicit TweenEngine(Clock clock, QObject *parent = nullptr);
    ~TweenEngine() override;

    // Durations and delays in milliseconds. A tween without a delay starts from where the piece
    // stands now; one with a delay, from where it stands when the delay is over.
    void tweenPos(QGraphicsObject *item, const QPointF &to, int durationMs, int delayMs = 0, Done done = {});
    void tweenRotation(QGraphicsObject *item, qreal to, int durationMs, int delayMs = 0, Done done = {});

    // Ends the tween where the piece stands, without its end handler (a drag takes the piece over).
    void stop(QGraphicsObject *item, Property property);
    bool isRunning(const QGraphicsObject *item, Property property) const;
    bool isIdle() const { return m_tweens.isEmpty(); }

    // Brings every tween to the clock's present; the engine's own timer calls it while tweens run.
    void step();

private:
    struct Tween
    {
        QGraphicsObject *item;
        Property property;
        QPointF from;
        QPointF to; // the angle in x for rotations
        qint64 begin;
        int duration;
        bool started;
        Done done;
    };
    using Key = QPair<const QGraphicsObject *, int>;

    void add(QGraphicsObject *item, Property property, const QPointF &to, int durationMs, int delayMs, Done done);
    void apply(Tween &tween, qreal progress);
    QPointF current(const Tween &tween) const;
    void forget(QObject *item);

    Clock m_clock;
    QHash<Key, Tween> m_tweens;
    QHash<const QObject *, QMetaObject::Connection> m_watch;
    QTimer m_timer;
};
