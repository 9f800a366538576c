#pragma once

// A token board's main screen in a window of the stage's size, with the overlay above it and a
// clock that the test sets: presses, moves and releases go through the board's view as a finger's.
#include "drawing/ClipItem.h"
#include "drawing/StrokeItem.h"
#include "drawing/TokenBoardController.h"
#include "screens/boards/BoardMainScreen.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTest>

#include <memory>

template <class Main> class TokenBoardFixture
{
public:
    TokenBoardFixture()
    {
        window = std::make_unique<QWidget>();
        window->resize(1280, 800);
        container = new QWidget(window.get());
        container->setGeometry(window->rect());
        overlay = new QWidget(window.get());
        overlay->setGeometry(window->rect());
        overlay->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        main = new Main(container);
        main->setClock([this] { return clock; });
        main->start(overlay);
        window->show();
    }

    // Moves the clock on and lets the tweens catch up.
    void advance(qint64 ms, TokenBoardController *controller)
    {
        clock += ms;
        controller->tweens()->step();
    }

    QPoint at(const QPointF &scenePoint) const { return main->view()->mapFromScene(scenePoint); }
    QPointF inScene(const QGraphicsItem *item, const QPointF &local = {}) const { return item->mapToScene(local); }

    void send(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButtons buttons)
    {
        QWidget *viewport = main->view()->viewport();
        const QPoint local = at(scenePoint);
        QMouseEvent event(type, local, viewport->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void press(const QPointF &p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton); }
    void move(const QPointF &p) { send(QEvent::MouseMove, p, Qt::LeftButton); }
    void release(const QPointF &p) { send(QEvent::MouseButtonRelease, p, Qt::NoButton); }
    void tap(const QPointF &p)
    {
        press(p);
        release(p);
    }
    void tapItem(const QGraphicsItem *item) { tap(item->mapToScene(item->boundingRect().center())); }
    void drag(const QPointF &from, const QList<QPointF> &through)
    {
        press(from);
        for (const QPointF &p : through)
            move(p);
        release(through.isEmpty() ? from : through.last());
    }
    // Picks a tool through the tools button and its popup, as the coach does.
    void chooseTool(TokenBoardController *c, const QString &tool)
    {
        tapItem(c->btnTools());
        tapItem(c->toolButton(tool));
    }

    std::unique_ptr<QWidget> window;
    QWidget *container;
    QWidget *overlay;
    Main *main;
    qint64 clock = 1000;
};
