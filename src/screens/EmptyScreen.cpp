/*
 * Only passes the window on to Screen and adds no content.
 */
#include "EmptyScreen.h"

EmptyScreen::EmptyScreen(DocumentClass &window) : Screen(window) {}
