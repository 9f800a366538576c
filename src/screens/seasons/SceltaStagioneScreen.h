#pragma once

#include "screens/Screen.h"

class QComboBox;
class QPushButton;

// `stagionemodifica` 1: a new season starts from an earlier one, whose club, category and squad it
// takes over, or from nothing. With no season kept at all it goes straight on to the creation form.
class SceltaStagioneScreen : public Screen
{
    Q_OBJECT
public:
    explicit SceltaStagioneScreen(DocumentClass &window);

    void setUp(int position) override;

    void carica_last();
    void crea_nuova();

    QComboBox *lista_stagioni_cb;
    QPushButton *carica_last_btn;
    QPushButton *crea_nuova_btn;
};
