// The exercise board's longest wavy arrow, corner to corner of the work area: its redraw at one
// pointer move and the release that builds its holder, each with the repaint that shows it, against
// the floor of an empty QGraphicsView of the same size repainted right after in every run. A frame
// at 60 Hz is 16.7 ms.
#include "ExerciseBoardStage.h"
#include "Lavagna_schemi.h"
#include "LineaTool.h"
#include "Popup_lavagna.h"
#include "drawing/ClipItem.h"
#include "drawing/StrokeItem.h"
#include "styles/OrvaldaStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QUndoStack>

#include <cstdio>

namespace {
double repaintMs(QWidget *viewport)
{
    QElapsedTimer timer;
    timer.start();
    viewport->repaint();
    return timer.nsecsElapsed() / 1e6;
}

void withinFrame(const char *what, const std::vector<double> &figure)
{
    const double median = medianOf(figure);
    std::printf("%-44s %8.2f ms  frame 16.70 ms: %s\n", what, median, median <= 16.7 ? "met" : "NOT met");
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    ExerciseBoardStage bench;
    Lavagna_schemi *board = bench.board;
    Popup_lavagna *pp = board->pplav;
    pp->press(pp->btn_linea);
    pp->setlineasize(Popup_lavagna::SIZE_3X);
    pp->setlinea(LineaTool::WavyArrow);

    QGraphicsScene emptyScene(0, 0, 1280, 800);
    QGraphicsView empty(&emptyScene);
    empty.setWindowFlags(Qt::FramelessWindowHint);
    empty.resize(1280, 800);
    empty.setFrameShape(QFrame::NoFrame);
    bench.stage.show();
    empty.show();
    QCoreApplication::processEvents();

    ClipItem *area = board->area_lavoro_schemi;
    QWidget *viewport = board->view()->viewport();
    std::vector<double> moves, movesFloor, releases, releasesFloor;
    for (int run = 0; run < 40; ++run) {
        pp->start_linea(nullptr, area->mapToScene(QPointF(8, 8)));
        const QPointF corner = area->mapToScene(QPointF(1120 - run % 3, 704));
        QElapsedTimer timer;
        timer.start();
        pp->line_refresh(nullptr, corner);
        viewport->repaint();
        moves.push_back(timer.nsecsElapsed() / 1e6);
        movesFloor.push_back(repaintMs(empty.viewport()));

        timer.restart();
        pp->stop_linea(nullptr, corner);
        viewport->repaint();
        releases.push_back(timer.nsecsElapsed() / 1e6);
        releasesFloor.push_back(repaintMs(empty.viewport()));
        // Off the board again, so that every run draws on the same board.
        pp->undoStack()->undo();
    }
    std::printf("wave points per line: %d\n", int(pp->lineaTool()->backline->runs().first().points.size()));
    reportPaired("longest wavy line, redraw at a move", moves, movesFloor, 0);
    withinFrame("wavy line redraw within a frame", moves);
    reportPaired("longest wavy line, release to holder", releases, releasesFloor, 0);
    withinFrame("wavy line release within a frame", releases);
    return 0;
}
