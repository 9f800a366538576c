#pragma once

class QWidget;

// Display helpers for lists rebuilt in place, such as the test sessions' entry list.
class Objects
{
public:
    Objects() = delete;

    // Removes every child widget of the container, the last one first. The children leave the container at
    // once and are deleted when control returns to the event loop, so a child's own handler may call this.
    static void empty_container(QWidget *container);
};
