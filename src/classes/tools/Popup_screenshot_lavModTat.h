#pragma once

#include "Popup_screenshot.h"

// The snapshot popup of the tactics and formations boards: the coach types the whole name, the
// picture goes into the board's own folder. Otherwise the report pages' popup: the clash page, the
// covers shown only in the picture, the notice or the error. The picture is of the board screens
// alone: neither the popups nor what the board module put above them.
class Popup_screenshot_lavModTat : public Popup_screenshot
{
    Q_OBJECT
public:
    Popup_screenshot_lavModTat(DocumentClass &window, const QList<QWidget *> &hide_elems, bool fullscreen,
                               const QList<QWidget *> &cover_elems, const QString &folder,
                               const QString &custom = QString());

    void annulla_screenshot() { annulla(); }
    void check_filename() { conferma(); }
    void screenshot_action() { salva(); }

protected:
    void layoutParts() override;
    void nomeMostrato() override;
    QWidget *captureView() const override;
};
