/*
 * Passes the team placeholder and fixed size to PictureFrame's constructor.
 */
#include "inserisci_squadra_305.h"

inserisci_squadra_305::inserisci_squadra_305(QWidget *parent) : PictureFrame(Placeholder::Team, SIZE, parent)
{
    setObjectName(QStringLiteral("inserisci_foto_squadra_mc"));
}
