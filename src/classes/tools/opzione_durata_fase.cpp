/*
 * Builds a square button of fixed size that never takes the keyboard focus, so a tap leaves it
 * where it was.
 */
#include "opzione_durata_fase.h"

#include "styles/OrvaldaStyle.h"

opzione_durata_fase::opzione_durata_fase(const QString &name, const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(SIDE, SIDE);
    OrvaldaStyle::setVariant(this, OrvaldaStyle::Variant::Option);
}
