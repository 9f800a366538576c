/*
 * Builds a question box with three answers, where yes and no receive the opener's actions and
 * cancel gets none here. Actions can be given to the constructor or hung on later through onSi()
 * and onNo(), which return the box so that calls can be chained.
 */
#include "Popup_si_no_annulla.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

Popup_si_no_annulla::Popup_si_no_annulla(QWidget *container, const QString &message, const Action &onSi,
                                         const Action &onNo)
    : PopupBox(message)
{
    m_sfondo = addFrame("sfondo_popup");
    m_backButtons = new QFrame(this);
    m_siBtn = addButton("si_btn", QStringLiteral("Sì"), OrvaldaStyle::Variant::Confirm);
    m_noBtn = addButton("no_btn", QStringLiteral("No"), OrvaldaStyle::Variant::Danger);
    m_annullaBtn = addButton("annulla_btn", QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral);
    m_backButtons->setObjectName(QStringLiteral("back_buttons"));
    m_backButtons->stackUnder(messaggio());
    messaggio()->setAlignment(Qt::AlignCenter);
    attach(m_siBtn, onSi);
    attach(m_noBtn, onNo);
    layoutParts();
    if (container)
        addTo(container);
}

Popup_si_no_annulla *Popup_si_no_annulla::onSi(const Action &action)
{
    attach(m_siBtn, action);
    return this;
}

Popup_si_no_annulla *Popup_si_no_annulla::onNo(const Action &action)
{
    attach(m_noBtn, action);
    return this;
}

void Popup_si_no_annulla::layoutParts()
{
    // Cancel is the last part made, so its pointer tells that the frame, the strip and all three
    // buttons are ready.
    if (m_annullaBtn)
        layoutQuestion(m_sfondo, m_backButtons, {m_siBtn, m_noBtn, m_annullaBtn});
}
