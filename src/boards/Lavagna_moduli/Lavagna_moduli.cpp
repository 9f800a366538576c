#include "Lavagna_moduli.h"

Lavagna_moduli::Lavagna_moduli(QWidget *container)
    : BoardMainScreen(container, "modulo_titolo_tf", "modulo_descrizione_tf"), modulo_titolo_tf(titleField()),
      modulo_descrizione_tf(descriptionField())
{
    setObjectName(QStringLiteral("Lavagna_moduli"));
}
