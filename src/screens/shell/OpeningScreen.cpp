/*
 * Puts a single ShellBackdrop on the screen and adds no controls.
 */
#include "OpeningScreen.h"

#include "ShellBackdrop.h"

OpeningScreen::OpeningScreen(DocumentClass &window) : Screen(window)
{
    new ShellBackdrop(this, 0.25);
}
