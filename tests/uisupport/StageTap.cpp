/*
 * Turns a stage point or a control into a left click, sent through the document's view or straight
 * to a stage widget's native window.
 */
#include "StageTap.h"

#include "DocumentClass.h"

#include <QGraphicsView>
#include <QTest>

void StageTap::at(DocumentClass &doc, QPoint stagePoint)
{
    auto *view = doc.findChild<QGraphicsView *>(QStringLiteral("stage_view"));
    // A failure returns from this function only; the calling test runs on.
    QVERIFY(view);
    // The middle of the stage pixel, so that a scaled view rounds to the pixel meant.
    const QPoint at = view->mapFromScene(QPointF(stagePoint) + QPointF(0.5, 0.5));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

void StageTap::on(DocumentClass &doc, QWidget *control, QPoint local)
{
    QVERIFY2(control, "no such control");
    if (local == QPoint(-1, -1))
        local = control->rect().center();
    at(doc, control->mapTo(doc.stage(), local));
}

void StageTap::on(QWidget *stage, QWidget *control, QPoint local)
{
    QVERIFY2(control, "no such control");
    if (local == QPoint(-1, -1))
        local = control->rect().center();
    // Clicking the window, not the control, lets Qt pick the widget on top; windowHandle() is null
    // until the native window exists.
    QTest::mouseClick(stage->windowHandle(), Qt::LeftButton, {}, control->mapTo(stage, local));
}
