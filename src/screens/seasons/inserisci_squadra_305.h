#pragma once

#include "widgets/PictureFrame.h"

// The team photo frame of the squad editor (164 x 106).
class inserisci_squadra_305 : public PictureFrame
{
    Q_OBJECT
public:
    static constexpr QSize SIZE{164, 106};
    explicit inserisci_squadra_305(QWidget *parent);
    void carica_foto_anteprima_squadra(const QImage &picture) { showPicture(picture); }
};
