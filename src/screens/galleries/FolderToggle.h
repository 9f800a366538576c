#pragma once

class QPushButton;

// The folder toggles of the two picture galleries: look 1 off, look 2 on, the look kept in the
// button's "look" property where the galleries and their tests read it.
namespace FolderToggle {
void setLook(QPushButton *toggle, bool on);
}
