/*
 * Passes the face placeholder and the photo size to PictureFrame.
 */
#include "inserisci_foto_150.h"

inserisci_foto_150::inserisci_foto_150(QWidget *parent) : PictureFrame(Placeholder::Face, SIZE, parent)
{
    setObjectName(QStringLiteral("inserisci_foto_mc"));
}
