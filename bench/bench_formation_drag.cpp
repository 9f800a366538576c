// A shirt dragged across the eleven-a-side pitch with all 22 shirts shown: each step a synthetic
// pointer move followed by a repaint of the pitch, against painting the bare pitch drawing on a
// device of the pitch's size, both measured here in one run, alternating. Prints the two figures,
// their ratio and the slowest step against a frame at 60 Hz; apart, for reference, the repaint of
// the pitch widget with every shirt hidden, which only copies the drawing it keeps.
#include "BenchSupport.h"
#include "drawing/ReportArt.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/campoegiocatori_284.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>

namespace {

void hideAll(campoegiocatori_284 &campo)
{
    for (Maglia *m : campo.TITOLARI)
        m->hide();
    for (Maglia *m : campo.AVVERSARI)
        m->hide();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    OrvaldaStyle::apply(app);

    campoegiocatori_284 campo;
    campo.init(11);
    campo.schiera_miasquadra_default(11);
    campo.schiera_avversari_default(11);
    campo.show();
    campoegiocatori_284 bare;
    bare.init(11);
    hideAll(bare);
    bare.show();
    QApplication::processEvents();

    constexpr int Steps = 400;
    QImage device(campo.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> figure, floor, blank;
    double slowest = 0;
    Maglia *shirt = campo.TITOLARI.at(4);
    for (int round = 0; round < 5; ++round) {
        shirt->setCentro(QPointF(60, 40));
        campo.drag(shirt, QPointF(Maglia::SIZE / 2.0, Maglia::SIZE / 2.0));
        for (int i = 0; i < Steps; ++i) {
            const QPointF to(60 + i * 740.0 / Steps, 40 + i * 440.0 / Steps);
            QElapsedTimer t;
            t.start();
            QMouseEvent move(QEvent::MouseMove, shirt->mapFromParent(to), shirt->mapToGlobal(shirt->mapFromParent(to)),
                             Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(shirt, &move);
            campo.repaint();
            const double step = t.nsecsElapsed() / 1e6;
            QElapsedTimer b;
            b.start();
            {
                QPainter p(&device);
                ReportArt::pitch(p, QRectF(QPointF(0, 0), QSizeF(device.size())));
            }
            floor.push_back(b.nsecsElapsed() / 1e6);
            QElapsedTimer c;
            c.start();
            bare.repaint();
            blank.push_back(c.nsecsElapsed() / 1e6);
            figure.push_back(step);
            slowest = std::max(slowest, step);
        }
        campo.drop();
    }
    report("drag step, 22 shirts", figure);
    report("bare pitch drawing", floor);
    report("pitch widget, shirts hidden", blank);
    reportPaired("drag step vs bare pitch", figure, floor, 1.5);
    std::printf("%-44s %8.2f ms  frame %8.2f ms  (%s)\n", "slowest drag step", slowest, 16.7,
                slowest <= 16.7 ? "met" : "NOT met");
    return 0;
}
