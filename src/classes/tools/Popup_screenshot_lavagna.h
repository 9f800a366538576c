#pragma once

#include "Popup_screenshot.h"

#include <optional>

class TouchCombo;

// The snapshot popup of the exercise board: the report pages' popup with the whole name typed by
// the coach and a choice of the folder, one of the exercise categories or the board's own. The
// choice made before the clash page comes back with the name when the coach changes it.
class Popup_screenshot_lavagna : public Popup_screenshot
{
    Q_OBJECT
public:
    struct Cartella
    {
        QString label;
        QString (*folder)();
    };
    // The rows of the folder list, in their order.
    static const QList<Cartella> &cartelle();
    static inline const QString CATEGORIA = QStringLiteral("Cartella");

    Popup_screenshot_lavagna(DocumentClass &window, const QList<QWidget *> &hide_elems, bool fullscreen,
                             const QList<QWidget *> &cover_elems, const std::optional<QString> &preset = std::nullopt,
                             const QString &custom = QString());

    TouchCombo *folder_cb;

    void annulla_screenshot() { annulla(); }
    void check_filename() { conferma(); }
    void screenshot_action() { salva(); }
    // Fills the folder list, each folder made when missing, and selects the current one.
    void load_folders();

    void conferma() override;

protected:
    void layoutParts() override;
    void nomeMostrato() override;
    QWidget *captureView() const override;

private:
    std::optional<QString> m_preset;
    // The folder chosen before the clash page.
    std::optional<QString> m_scelta;
};
