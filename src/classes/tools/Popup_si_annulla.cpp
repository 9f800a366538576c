/*
 * Builds a question box with a yes and a cancel button, on which only yes receives an action here.
 * The parts are created first, then laid out, and the box is shown last.
 */
#include "Popup_si_annulla.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

Popup_si_annulla::Popup_si_annulla(QWidget *container, const QString &message, const Action &onSi) : PopupBox(message)
{
    m_sfondo = addFrame("sfondo_popup");
    m_backButtons = new QFrame(this);
    m_siBtn = addButton("si_btn", QStringLiteral("Sì"), OrvaldaStyle::Variant::Confirm);
    m_annullaBtn = addButton("annulla_elimina_btn", QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral);
    m_backButtons->setObjectName(QStringLiteral("back_buttons"));
    m_backButtons->stackUnder(messaggio());
    messaggio()->setAlignment(Qt::AlignCenter);
    attach(m_siBtn, onSi);
    layoutParts();
    if (container)
        addTo(container);
}

Popup_si_annulla *Popup_si_annulla::onSi(const Action &action)
{
    attach(m_siBtn, action);
    return this;
}

void Popup_si_annulla::layoutParts()
{
    // The cancel button is created last, so a layout call that comes before all the parts exist
    // does nothing.
    if (m_annullaBtn)
        layoutQuestion(m_sfondo, m_backButtons, {m_siBtn, m_annullaBtn});
}
