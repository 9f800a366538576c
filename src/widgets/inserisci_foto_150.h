#pragma once

#include "PictureFrame.h"

// The player photo frame (156 x 211) of the squad editor and of the report pages.
class inserisci_foto_150 : public PictureFrame
{
    Q_OBJECT
public:
    static constexpr QSize SIZE{156, 211};
    explicit inserisci_foto_150(QWidget *parent);
    void carica_foto_anteprima(const QImage &picture) { showPicture(picture); }
};
