#include "Lavagna_schemi.h"

Lavagna_schemi::Lavagna_schemi(QWidget *container)
    : BoardMainScreen(container, "esercizio_titolo_tf", "esercizio_descrizione_tf"), esercizio_titolo_tf(titleField()),
      esercizio_descrizione_tf(descriptionField())
{
    setObjectName(QStringLiteral("Lavagna_schemi"));
}
