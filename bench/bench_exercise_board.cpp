// The exercise board repainted whole, with a picture as its background and both overlays shown,
// against its floor, an empty QGraphicsView of the same size, both repainted in every run of this
// process one right after the other. A frame at 60 Hz is 16.7 ms. Then the drawing tools: a dashed
// freehand stroke's move step at its 2,000th point and a polygon's redraw at a pointer move, each
// with the painting it causes.
#include "ExerciseBoardStage.h"
#include "Lavagna_schemi.h"
#include "Popup_lavagna.h"
#include "drawing/ClipItem.h"
#include "styles/OrvaldaStyle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {
double repaintMs(QWidget *viewport)
{
    QElapsedTimer timer;
    timer.start();
    viewport->repaint();
    return timer.nsecsElapsed() / 1e6;
}

// The scene tells its view of a change on the next turn of the loop, and the view then asks for its
// paint: two turns bring the change on the screen.
void paintPending()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);
    ExerciseBoardStage bench;
    Lavagna_schemi *board = bench.board;

    // A photo-like picture: a gradient with noise, so that nothing about it is cheap to draw.
    QImage photo(1108, 700, QImage::Format_RGB32);
    {
        QPainter p(&photo);
        QLinearGradient g(0, 0, 1108, 700);
        g.setColorAt(0, QColor(40, 120, 60));
        g.setColorAt(1, QColor(160, 190, 90));
        p.fillRect(photo.rect(), g);
        for (int i = 0; i < 4000; ++i)
            p.fillRect(QRect((i * 7919) % 1108, (i * 104729) % 700, 3, 3), QColor((i * 37) % 255, 140, 80));
    }
    board->area_sfondo->setFace(12);
    board->pplav->mettiFoto(photo);
    board->pplav->setgessi(6);
    board->pplav->seteserc(12);

    QGraphicsScene emptyScene(0, 0, 1280, 800);
    QGraphicsView empty(&emptyScene);
    empty.setWindowFlags(Qt::FramelessWindowHint);
    empty.resize(1280, 800);
    empty.setFrameShape(QFrame::NoFrame);

    bench.stage.show();
    empty.show();
    QCoreApplication::processEvents();

    std::vector<double> figure, floor;
    for (int run = 0; run < 60; ++run) {
        figure.push_back(repaintMs(board->view()->viewport()));
        floor.push_back(repaintMs(empty.viewport()));
    }
    reportPaired("exercise board full repaint", figure, floor, 0);
    const double median = medianOf(figure);
    std::printf("%-44s %8.2f ms  frame 16.70 ms: %s\n", "exercise board repaint within a frame", median,
                median <= 16.7 ? "met" : "NOT met");

    // Opening a panel: its controls wired, the stored options marked, the popup shown and painted.
    Popup_lavagna *pp = board->pplav;
    std::vector<double> opening, openingFloor;
    for (int run = 0; run < 90; ++run) {
        const int n = run % Popup_lavagna::PANELS + 1;
        pp->hide();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        pp->showPanel(n);
        pp->repaint();
        opening.push_back(timer.nsecsElapsed() / 1e6);
        openingFloor.push_back(repaintMs(empty.viewport()));
    }
    reportPaired("exercise board panel opening", opening, openingFloor, 0);
    const double openMedian = medianOf(opening);
    std::printf("%-44s %8.2f ms  frame 16.70 ms: %s\n", "panel opening within a frame", openMedian,
                openMedian <= 16.7 ? "met" : "NOT met");

    // A dashed stroke with an arrowhead, 2,000 points long and hundreds of dashes, then its next moves.
    pp->hide();
    pp->setmanolibera(4);
    ClipItem *area = board->area_lavoro_schemi;
    auto walk = [area](int i) {
        return area->mapToScene(QPointF(100 + (i * 3) % 900, 350 + 150 * std::sin(i * 0.05)));
    };
    pp->start_manolibera(nullptr, walk(0));
    for (int i = 1; i < 2000; ++i)
        pp->draw_manolibera(nullptr, walk(i));
    QCoreApplication::processEvents();
    std::vector<double> stroke, strokeFloor;
    for (int run = 0; run < 60; ++run) {
        QElapsedTimer timer;
        timer.start();
        pp->draw_manolibera(nullptr, walk(2000 + run));
        paintPending();
        stroke.push_back(timer.nsecsElapsed() / 1e6);
        strokeFloor.push_back(repaintMs(empty.viewport()));
    }
    pp->stop_manolibera(nullptr, walk(2059));
    reportPaired("freehand move step at point 2000", stroke, strokeFloor, 0);
    const double strokeMedian = medianOf(stroke);
    std::printf("%-44s %8.2f ms  frame 16.70 ms: %s\n", "freehand move step within a frame", strokeMedian,
                strokeMedian <= 16.7 ? "met" : "NOT met");

    // A hexagon following the pointer.
    pp->setforma(QStringLiteral("esagono"));
    const QPointF anchor = area->mapToScene(QPointF(560, 360));
    pp->start_shape(nullptr, anchor);
    std::vector<double> redraw, redrawFloor;
    for (int run = 0; run < 60; ++run) {
        QElapsedTimer timer;
        timer.start();
        pp->shape_regular_refresh(anchor + QPointF(80 + 3 * run, 40 + run), false);
        paintPending();
        redraw.push_back(timer.nsecsElapsed() / 1e6);
        redrawFloor.push_back(repaintMs(empty.viewport()));
    }
    pp->stop_shape(nullptr, anchor + QPointF(260, 100));
    reportPaired("polygon redraw at a pointer move", redraw, redrawFloor, 0);
    const double redrawMedian = medianOf(redraw);
    std::printf("%-44s %8.2f ms  frame 16.70 ms: %s\n", "polygon redraw within a frame", redrawMedian,
                redrawMedian <= 16.7 ? "met" : "NOT met");
    return 0;
}
