/*
 * Builds an item row from left to right as name field, delete button and add button, at fixed
 * places that add up to WIDTH. The buttons are left unconnected here.
 */
#include "ValutVoce.h"

#include "styles/OrvaldaStyle.h"

#include <QLineEdit>
#include <QPushButton>

ValutVoce::ValutVoce(const QString &name, QWidget *parent) : QWidget(parent)
{
    resize(WIDTH, HEIGHT);
    nomeVoceTf = new QLineEdit(name, this);
    nomeVoceTf->setObjectName(QStringLiteral("nomeVoceTf"));
    nomeVoceTf->setPlaceholderText(QStringLiteral("Nome della voce"));
    nomeVoceTf->setGeometry(0, 0, FIELD_WIDTH, HEIGHT);
    // A line edit made with text has its cursor at the end, which would scroll a long name out of
    // view; this shows its beginning.
    nomeVoceTf->setCursorPosition(0);
    addVoceBtn =
        OrvaldaStyle::button(QStringLiteral("addVoceBtn"), QStringLiteral("+"), OrvaldaStyle::Variant::Primary, this);
    addVoceBtn->setToolTip(QStringLiteral("Aggiungi una voce"));
    // Starts at 884 and ends at 948, the full WIDTH. Delete sits before it at 810, so hiding this
    // button leaves no hole in the row.
    addVoceBtn->setGeometry(FIELD_WIDTH + 2 * GAP + BUTTON_WIDTH, 0, BUTTON_WIDTH, HEIGHT);
    delVoceBtn =
        OrvaldaStyle::button(QStringLiteral("delVoceBtn"), QStringLiteral("−"), OrvaldaStyle::Variant::Neutral, this);
    delVoceBtn->setToolTip(QStringLiteral("Elimina la voce"));
    delVoceBtn->setGeometry(FIELD_WIDTH + GAP, 0, BUTTON_WIDTH, HEIGHT);
    for (QPushButton *b : {addVoceBtn, delVoceBtn})
        b->setProperty("voce", true);
}
