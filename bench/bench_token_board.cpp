// The formations board with 100 arrows on it: one token dragged across the pitch, each step a
// pointer move through the board's view and the repaint it causes, against the repaint of an empty
// QGraphicsView of the same size, both measured here in one run, alternating. Then one freehand
// stroke drawn on: its move steps around its 2,000th point against a frame at 60 Hz. Each step
// repaints at once what it made dirty, as the view would at its next frame.
#include "BenchSupport.h"
#include "Lavagna_moduli.h"
#include "Popup_lavagna_moduli.h"
#include "drawing/ClipItem.h"
#include "drawing/MoveGlow.h"
#include "drawing/StrokeItem.h"
#include "styles/OrvaldaStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>

#include <cmath>
#include <cstdio>

namespace {

constexpr double Frame = 16.7;

void send(QGraphicsView *view, QEvent::Type type, const QPointF &scenePoint)
{
    QWidget *viewport = view->viewport();
    const QPoint local = view->mapFromScene(scenePoint);
    QMouseEvent event(type, local, viewport->mapToGlobal(local),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

void paintNow()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// The view's repaint of what a step made dirty: the piece where it was and where it is, with its
// glow, painted now rather than whenever the platform gets to it.
void repaintAround(QGraphicsView *view, const QRectF &before, const QRectF &after)
{
    const QRectF dirty = before.united(after).adjusted(-16, -16, 16, 16);
    view->viewport()->repaint(view->mapFromScene(dirty).boundingRect());
}

void frameLine(const char *what, const std::vector<double> &ms)
{
    double slowest = 0;
    for (double v : ms)
        slowest = std::max(slowest, v);
    std::printf("%-44s %8.2f ms  frame %8.2f ms  (%s)\n", what, slowest, Frame, slowest <= Frame ? "met" : "NOT met");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);

    QWidget window;
    window.resize(1280, 800);
    auto *container = new QWidget(&window);
    container->setGeometry(window.rect());
    auto *overlay = new QWidget(&window);
    overlay->setGeometry(window.rect());
    auto *board = new Lavagna_moduli(container);
    board->start(overlay);
    window.show();
    Popup_lavagna_moduli *c = board->pp_lav_mod;
    while (!c->tweens()->isIdle())
        QApplication::processEvents();

    // 100 arrows of 30 points each, criss-crossing the pitch.
    c->press(QStringLiteral("btn_libera"));
    for (int s = 0; s < 100; ++s) {
        const QPointF from(60 + (s * 97) % 1000, 50 + (s * 53) % 600);
        c->start_manolibera(from);
        QPointF at = from;
        for (int i = 0; i < 30; ++i) {
            at += QPointF(std::cos(s + i * 0.2) * 12, std::sin(s * 0.7 + i * 0.15) * 12);
            c->draw_manolibera(at);
        }
        c->stop_manolibera(at + QPointF(5, 5));
    }
    c->press(QStringLiteral("btn_move"));
    paintNow();
    // The board as the coach sees it before the drag: every stroke on screen once. The first glow
    // of the process pays once for setting up the effect machinery; it is printed apart.
    board->view()->viewport()->repaint();
    {
        QElapsedTimer cold;
        cold.start();
        c->rosso(2)->setGraphicsEffect(new MoveGlow);
        board->view()->viewport()->repaint();
        c->rosso(2)->setGraphicsEffect(nullptr);
        std::printf("%-44s %8.2f ms  (once a run)\n", "first glow of the run, full repaint", cold.nsecsElapsed() / 1e6);
    }

    QGraphicsScene emptyScene(QRectF(0, 0, 1280, 800));
    QGraphicsView empty(&emptyScene);
    empty.resize(1280, 800);
    empty.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    empty.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    empty.show();
    paintNow();

    QGraphicsView *view = board->view();
    ClipItem *token = c->rosso(6);
    std::vector<double> figure, floor;
    for (int round = 0; round < 4; ++round) {
        const QPointF grip = token->scenePos();
        send(view, QEvent::MouseButtonPress, grip);
        for (int i = 1; i <= 200; ++i) {
            const QPointF to = grip + QPointF(i * 3.0 * (round % 2 ? -1 : 1), std::sin(i * 0.05) * 120);
            const QRectF before = token->sceneBoundingRect();
            QElapsedTimer t;
            t.start();
            send(view, QEvent::MouseMove, to);
            QApplication::processEvents();
            repaintAround(view, before, token->sceneBoundingRect());
            figure.push_back(t.nsecsElapsed() / 1e6);
            QElapsedTimer b;
            b.start();
            empty.viewport()->repaint();
            floor.push_back(b.nsecsElapsed() / 1e6);
        }
        send(view, QEvent::MouseButtonRelease, token->scenePos());
        paintNow();
    }
    report("drag step, 100 strokes", figure);
    report("empty QGraphicsView repaint", floor);
    reportPaired("drag step vs empty view repaint", figure, floor, 2.0);
    frameLine("slowest drag step", figure);

    // One long freehand stroke; the steps from its 1,950th to its 2,050th point are timed.
    c->press(QStringLiteral("btn_libera_dash"));
    QPointF at(200, 300);
    send(view, QEvent::MouseButtonPress, board->area_lavoro_moduli->mapToScene(at));
    std::vector<double> freehand;
    for (int i = 1; i <= 2050; ++i) {
        at = QPointF(560 + 380 * std::cos(i * 0.01), 360 + 260 * std::sin(i * 0.013));
        const QPointF last = board->area_lavoro_moduli->mapToScene(c->backline->lastPoint());
        QElapsedTimer t;
        t.start();
        const QPointF to = board->area_lavoro_moduli->mapToScene(at);
        send(view, QEvent::MouseMove, to);
        QApplication::processEvents();
        repaintAround(view, QRectF(last, last), QRectF(to, to));
        if (i >= 1950)
            freehand.push_back(t.nsecsElapsed() / 1e6);
    }
    send(view, QEvent::MouseButtonRelease, board->area_lavoro_moduli->mapToScene(at));
    report("freehand move step near point 2,000", freehand);
    frameLine("slowest freehand step near point 2,000", freehand);
    return 0;
}
