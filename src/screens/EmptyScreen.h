#pragma once

#include "Screen.h"

// Holds the place of a screen that is not built yet: the position exists, can be entered and
// keeps its set-up step's place in the table (where played runs stop), and shows nothing.
class EmptyScreen : public Screen
{
    Q_OBJECT
public:
    explicit EmptyScreen(DocumentClass &window);
};
