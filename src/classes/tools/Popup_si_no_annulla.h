#pragma once

#include "PopupBox.h"

// The yes/no/cancel question (typically "save before leaving?"). The opener hangs its actions on yes
// and no; cancel only closes the box.
class Popup_si_no_annulla : public PopupBox
{
    Q_OBJECT
public:
    // Shown over the container at once when one is given; otherwise the opener shows it with addTo().
    explicit Popup_si_no_annulla(QWidget *container, const QString &message, const Action &onSi = {},
                                 const Action &onNo = {});
    explicit Popup_si_no_annulla(const QString &message) : Popup_si_no_annulla(nullptr, message) {}

    QPushButton *si_btn() const { return m_siBtn; }
    QPushButton *no_btn() const { return m_noBtn; }
    QPushButton *annulla_btn() const { return m_annullaBtn; }

    Popup_si_no_annulla *onSi(const Action &action);
    Popup_si_no_annulla *onNo(const Action &action);

protected:
    void layoutParts() override;

private:
    QFrame *m_sfondo = nullptr;
    QFrame *m_backButtons = nullptr;
    QPushButton *m_siBtn = nullptr;
    QPushButton *m_noBtn = nullptr;
    QPushButton *m_annullaBtn = nullptr;
};
