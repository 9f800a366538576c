#pragma once

#include <QPoint>

class DocumentClass;
class QWidget;

// Presses and releases on the window's 1280x800 stage, through the window's view, as the coach's
// finger lands: whatever lies on top there takes the press.
class StageTap
{
public:
    StageTap() = delete;

    // At a point of the stage.
    static void at(DocumentClass &doc, QPoint stagePoint);
    // Where the control lies on the stage: at its centre, or at a point of its own.
    static void on(DocumentClass &doc, QWidget *control, QPoint local = QPoint(-1, -1));
    // Through the shown top-level widget that stands in for the stage, where the control lies in it.
    static void on(QWidget *stage, QWidget *control, QPoint local = QPoint(-1, -1));
};
