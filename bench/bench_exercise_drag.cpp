// Dragging one item across an exercise board that holds 100 items (objects, jerseys, texts), each
// step a pointer move and the repaint of what it changed, as the view does it, against its floor:
// an empty QGraphicsView of the same size repainted right after it in every run. A frame at 60 Hz
// is 16.7 ms.
#include "ExerciseBoardStage.h"
#include "Lavagna_schemi.h"
#include "Popup_lavagna.h"
#include "drawing/ClipItem.h"
#include "styles/OrvaldaStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include <cstdio>

namespace {
void send(QGraphicsScene *scene, QEvent::Type type, const QPointF &at)
{
    QGraphicsSceneMouseEvent e(type);
    e.setScenePos(at);
    e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
    e.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
    QCoreApplication::sendEvent(scene, &e);
}

double repaintMs(QWidget *viewport)
{
    QElapsedTimer timer;
    timer.start();
    viewport->repaint();
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    ExerciseBoardStage bench;
    Lavagna_schemi *board = bench.board;
    Popup_lavagna *pp = board->pplav;
    pp->setgessi(6);

    // 100 items over the board: objects of every kind, jerseys in four colours, texts.
    auto onArea = [board](double x, double y) { return board->area_lavoro_schemi->mapToScene(QPointF(x, y)); };
    for (int i = 0; i < 100; ++i) {
        const QPointF local(60 + (i % 10) * 110, 60 + (i / 10) * 64);
        const QPointF at = onArea(local.x(), local.y());
        if (i % 3 == 0) {
            pp->object_selected = i % 15 + 1;
            pp->insert_object(nullptr, at);
        } else if (i % 3 == 1) {
            pp->colorobject_selected = i % 5 + 1;
            pp->colorobject_color = i % 4 + 1;
            pp->insert_colorobject(nullptr, at);
        } else {
            pp->shape_cx = local.x();
            pp->shape_cy = local.y();
            pp->insert_text(QStringLiteral("Testo %1").arg(i));
        }
    }

    QGraphicsScene emptyScene(0, 0, 1280, 800);
    QGraphicsView empty(&emptyScene);
    empty.setWindowFlags(Qt::FramelessWindowHint);
    empty.resize(1280, 800);
    empty.setFrameShape(QFrame::NoFrame);
    bench.stage.show();
    empty.show();
    QCoreApplication::processEvents();

    pp->press(board->btn_move);
    QGraphicsScene *scene = board->scene();
    const QPointF from = onArea(60, 60);
    send(scene, QEvent::GraphicsSceneMousePress, from);
    std::vector<double> figure, floor;
    for (int run = 0; run < 120; ++run) {
        QElapsedTimer timer;
        timer.start();
        send(scene, QEvent::GraphicsSceneMouseMove, from + QPointF(run * 7 % 900, run * 3 % 500));
        QCoreApplication::processEvents();
        figure.push_back(timer.nsecsElapsed() / 1e6);
        floor.push_back(repaintMs(empty.viewport()));
    }
    send(scene, QEvent::GraphicsSceneMouseRelease, from);
    reportPaired("exercise board drag step, 100 items", figure, floor, 2);
    const double median = medianOf(figure);
    std::printf("%-44s %8.2f ms  frame 16.70 ms: %s\n", "drag step within a frame", median,
                median <= 16.7 ? "met" : "NOT met");
    return 0;
}
