#include "Lavagna_tattica.h"

Lavagna_tattica::Lavagna_tattica(QWidget *container)
    : BoardMainScreen(container, "tattica_titolo_tf", "tattica_descrizione_tf"), tattica_titolo_tf(titleField()),
      tattica_descrizione_tf(descriptionField())
{
    setObjectName(QStringLiteral("Lavagna_tattica"));
}
