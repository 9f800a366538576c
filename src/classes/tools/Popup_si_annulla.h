#pragma once

#include "PopupBox.h"

// The yes/cancel question. Cancel only closes the box; the opener's confirmed action hangs on yes.
class Popup_si_annulla : public PopupBox
{
    Q_OBJECT
public:
    // Shown over the container at once when one is given; otherwise the opener shows it with addTo().
    explicit Popup_si_annulla(QWidget *container, const QString &message, const Action &onSi = {});
    explicit Popup_si_annulla(const QString &message) : Popup_si_annulla(nullptr, message) {}

    QPushButton *si_btn() const { return m_siBtn; }
    QPushButton *annulla_elimina_btn() const { return m_annullaBtn; }

    Popup_si_annulla *onSi(const Action &action);

protected:
    void layoutParts() override;

private:
    QFrame *m_sfondo = nullptr;
    QFrame *m_backButtons = nullptr;
    QPushButton *m_siBtn = nullptr;
    QPushButton *m_annullaBtn = nullptr;
};
