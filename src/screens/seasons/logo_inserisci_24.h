#pragma once

#include "widgets/PictureFrame.h"

#include <QPointer>

class PhotoLoader;

// The club logo frame of the squad editor (66 x 66). It fills itself: each time it is shown with a
// season current, it reads that season's logo_squadra.jpg in the background and shows it; a file
// that cannot be read or decoded shows nothing and says nothing.
class logo_inserisci_24 : public PictureFrame
{
    Q_OBJECT
public:
    static constexpr QSize SIZE{66, 66};
    explicit logo_inserisci_24(QWidget *parent);

    void carica_foto_anteprima_logo(const QImage &picture);
    // The picture shown; null without a logo.
    QImage anteprima_logo() const { return picture(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void leggiLogo();

    QPointer<PhotoLoader> m_loader;
};
