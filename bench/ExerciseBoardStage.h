#pragma once

// The exercise board on a 1280×800 stage with its overlay, started as the board screen starts it,
// over a benchmark platform in a temporary folder. Shown by the bench when it is ready to measure.
#include "BenchSupport.h"
#include "Lavagna_schemi.h"
#include "screens/StageLayer.h"

#include <QTemporaryDir>
#include <QWidget>

struct ExerciseBoardStage
{
    ExerciseBoardStage() : platform(dir.path())
    {
        Platform::setInstance(&platform);
        stage.resize(1280, 800);
        auto *container = new QWidget(&stage);
        container->setGeometry(0, 0, 1280, 800);
        auto *overlay = new StageLayer(&stage);
        overlay->setGeometry(0, 0, 1280, 800);
        overlay->setPassThrough(true);
        board = new Lavagna_schemi(container);
        board->start(overlay);
    }

    QTemporaryDir dir;
    BenchPlatform platform;
    QWidget stage;
    Lavagna_schemi *board = nullptr;
};
