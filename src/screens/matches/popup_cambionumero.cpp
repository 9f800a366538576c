/*
 * Lets the user step a shirt number up and down on a popup card. The arrows and outside callers
 * both go through setNumero, which keeps the stored number and the label equal and within 1 to 99.
 */
#include "popup_cambionumero.h"

#include "styles/OrvaldaStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

popup_cambionumero::popup_cambionumero(QWidget *container)
    : PopupCard(QStringLiteral("popup_cambionumero"), QSize(460, 360), container)
{
    QFrame *c = card();
    auto *titolo = new QLabel(QStringLiteral("Numero di maglia"), c);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(40, 24, 380, 44);
    decrementa_btn =
        OrvaldaStyle::button(QStringLiteral("decrementa_btn"), QStringLiteral("−"), OrvaldaStyle::Variant::Primary, c);
    decrementa_btn->setGeometry(40, 100, 90, 90);
    numero_tf = new QLabel(c);
    numero_tf->setObjectName(QStringLiteral("numero_tf"));
    numero_tf->setAlignment(Qt::AlignCenter);
    numero_tf->setStyleSheet(QStringLiteral("font-size: 56px; font-weight: bold;"));
    numero_tf->setGeometry(140, 100, 180, 90);
    incrementa_btn =
        OrvaldaStyle::button(QStringLiteral("incrementa_btn"), QStringLiteral("+"), OrvaldaStyle::Variant::Primary, c);
    incrementa_btn->setGeometry(330, 100, 90, 90);
    auto *strip = new QFrame(c);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, 264, 460, 96);
    annulla_btn = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                       OrvaldaStyle::Variant::Neutral, strip);
    annulla_btn->setGeometry(40, 16, 180, 64);
    ok_btn =
        OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm, strip);
    ok_btn->setGeometry(240, 16, 180, 64);
    for (QPushButton *b : {incrementa_btn, decrementa_btn})
        b->setStyleSheet(QStringLiteral("padding: 0; font-size: 44px; font-weight: bold;"));
    connect(incrementa_btn, &QPushButton::clicked, this, [this] {
        // At 99 the click does nothing; the number does not wrap round to 1.
        if (m_numero < 99)
            setNumero(m_numero + 1);
    });
    connect(decrementa_btn, &QPushButton::clicked, this, [this] {
        if (m_numero > 1)
            setNumero(m_numero - 1);
    });
    // Cancelling only hides the card. A number stepped from 7 to 9 stays 9, so an opener that
    // wants another start calls setNumero before apri.
    connect(annulla_btn, &QPushButton::clicked, this, &PopupCard::chiudi);
    // This comes after the label is created, because setNumero writes to it.
    setNumero(1);
}

void popup_cambionumero::setNumero(int numero)
{
    // Values out of range are pulled to the nearest end: 0 gives 1 and 120 gives 99.
    m_numero = qBound(1, numero, 99);
    numero_tf->setText(QString::number(m_numero));
}
