// The token boards with 100 arrows on them. Formations and tactics board: one token dragged across
// the pitch, each step a pointer move through the board's view and the repaint it causes, against
// the repaint of an empty QGraphicsView of the same size, both measured here in one run,
// alternating. Formations board: one freehand stroke drawn on, its move steps around its 2,000th
// point against a frame at 60 Hz. Tactics board: the clear sending all 22 tokens home, each tween
// step with its repaint against the same empty view and a frame. Each step counts one paint of what
// it made dirty, as the view makes at its next frame.
#include "BenchSupport.h"
#include "Lavagna_moduli.h"
#include "Lavagna_tattica.h"
#include "Popup_lavagna_moduli.h"
#include "Popup_lavagna_tattica.h"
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

// Counts the paints a widget gets.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The rest of a step after its event: the view's own handling of what changed and one paint of it,
// as at the next frame. Where the view has not painted by itself, what the step made dirty (with a
// margin for the glow) is painted at once, so that each step counts exactly one paint.
void paintStep(QGraphicsView *view, const QList<QRectF> &dirty)
{
    PaintCounter counter(view->viewport());
    QApplication::processEvents();
    if (counter.paints > 0)
        return;
    QRegion region;
    for (const QRectF &r : dirty)
        region += view->mapFromScene(r.adjusted(-16, -16, 16, 16)).boundingRect();
    view->viewport()->repaint(region);
}

void frameLine(const char *what, const std::vector<double> &ms)
{
    double slowest = 0;
    for (double v : ms)
        slowest = std::max(slowest, v);
    std::printf("%-44s %8.2f ms  frame %8.2f ms  (%s)\n", what, slowest, Frame, slowest <= Frame ? "met" : "NOT met");
}

struct Empty
{
    Empty() : scene(QRectF(0, 0, 1280, 800)), view(&scene)
    {
        view.resize(1280, 800);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.show();
    }
    double repaint()
    {
        QElapsedTimer t;
        t.start();
        view.viewport()->repaint();
        return t.nsecsElapsed() / 1e6;
    }
    QGraphicsScene scene;
    QGraphicsView view;
};

// A board on a window of the stage's size, on a clock the bench moves.
template <class Main> struct Stage
{
    Stage()
    {
        window.resize(1280, 800);
        auto *container = new QWidget(&window);
        container->setGeometry(window.rect());
        auto *overlay = new QWidget(&window);
        overlay->setGeometry(window.rect());
        board = new Main(container);
        board->setClock([this] { return now; });
        board->start(overlay);
        window.show();
    }
    QWidget window;
    Main *board;
    qint64 now = 0;
};

void addStrokes(TokenBoardController *c)
{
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
    // The board as the coach sees it: every stroke on screen once.
    c->stage()->view()->viewport()->repaint();
}

void dragBench(const char *what, TokenBoardController *c, ClipItem *token, Empty &empty)
{
    QGraphicsView *view = c->stage()->view();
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
            paintStep(view, {before, token->sceneBoundingRect()});
            figure.push_back(t.nsecsElapsed() / 1e6);
            floor.push_back(empty.repaint());
        }
        send(view, QEvent::MouseButtonRelease, token->scenePos());
        paintNow();
    }
    std::printf("%s\n", what);
    report("  drag step, 100 strokes", figure);
    report("  empty QGraphicsView repaint", floor);
    reportPaired("  drag step vs empty view repaint", figure, floor, 2.0);
    frameLine("  slowest drag step", figure);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    Empty empty;
    paintNow();

    {
        Stage<Lavagna_moduli> moduli;
        Popup_lavagna_moduli *mc = moduli.board->pp_lav_mod;
        moduli.now += 300;
        mc->tweens()->step();
        addStrokes(mc);
        {
            // The first glow of the process pays once for setting the effect up; printed apart.
            QElapsedTimer cold;
            cold.start();
            mc->rosso(2)->setGraphicsEffect(new MoveGlow);
            moduli.board->view()->viewport()->repaint();
            mc->rosso(2)->setGraphicsEffect(nullptr);
            std::printf("%-44s %8.2f ms  (once a run)\n", "first glow of the run, full repaint",
                        cold.nsecsElapsed() / 1e6);
        }
        dragBench("formations board", mc, mc->rosso(6), empty);

        // One long freehand stroke; the steps from its 1,950th to its 2,050th point are timed.
        QGraphicsView *view = moduli.board->view();
        mc->press(QStringLiteral("btn_libera_dash"));
        QPointF at(200, 300);
        send(view, QEvent::MouseButtonPress, moduli.board->area_lavoro_moduli->mapToScene(at));
        std::vector<double> freehand;
        for (int i = 1; i <= 2050; ++i) {
            at = QPointF(560 + 380 * std::cos(i * 0.01), 360 + 260 * std::sin(i * 0.013));
            const QPointF last = moduli.board->area_lavoro_moduli->mapToScene(mc->backline->lastPoint());
            const QPointF to = moduli.board->area_lavoro_moduli->mapToScene(at);
            QElapsedTimer t;
            t.start();
            send(view, QEvent::MouseMove, to);
            paintStep(view, {QRectF(last, to).normalized()});
            if (i >= 1950)
                freehand.push_back(t.nsecsElapsed() / 1e6);
        }
        send(view, QEvent::MouseButtonRelease, moduli.board->area_lavoro_moduli->mapToScene(at));
        report("freehand move step near point 2,000", freehand);
        frameLine("slowest freehand step near point 2,000", freehand);
    }

    Stage<Lavagna_tattica> tattica;
    Popup_lavagna_tattica *tc = tattica.board->pp_lav_tat;
    addStrokes(tc);
    dragBench("tactics board", tc, tc->rosso(7), empty);

    // The clear: all 22 tokens sent home from the far side of the pitch, stepped at 60 Hz.
    std::vector<double> steps, floor;
    QList<ClipItem *> tokens;
    for (int k = 1; k <= 11; ++k)
        tokens << tc->rosso(k) << tc->blu(k);
    for (int round = 0; round < 10; ++round) {
        for (ClipItem *token : tokens)
            token->setPos(1280 - token->pos().x(), 800 - token->pos().y());
        paintNow();
        tc->cancella_tutto();
        while (!tc->tweens()->isIdle()) {
            QList<QRectF> dirty;
            for (ClipItem *token : tokens)
                dirty << token->sceneBoundingRect();
            QElapsedTimer t;
            t.start();
            tattica.now += 16;
            tc->tweens()->step();
            for (ClipItem *token : tokens)
                dirty << token->sceneBoundingRect();
            paintStep(tattica.board->view(), dirty);
            steps.push_back(t.nsecsElapsed() / 1e6);
            floor.push_back(empty.repaint());
        }
    }
    report("clear: tween step, 22 tokens going home", steps);
    report("empty QGraphicsView repaint", floor);
    reportPaired("clear tween step vs empty view repaint", steps, floor, 0);
    frameLine("longest clear tween step", steps);
    return 0;
}
