#pragma once

#include "screens/Screen.h"

// The opening position, where the window rests while start-up runs and while it waits for the
// answer to the storage permission request: the still pitch, nothing to press.
class OpeningScreen : public Screen
{
    Q_OBJECT
public:
    explicit OpeningScreen(DocumentClass &window);
};
