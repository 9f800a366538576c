/*
 * Changes the button's variant and its "look" property together, so the two agree after each call.
 */
#include "FolderToggle.h"

#include "styles/OrvaldaStyle.h"

#include <QPushButton>

void FolderToggle::setLook(QPushButton *toggle, bool on)
{
    OrvaldaStyle::setVariant(toggle, on ? OrvaldaStyle::Variant::Confirm : OrvaldaStyle::Variant::Option);
    toggle->setProperty("look", on ? 2 : 1);
}
