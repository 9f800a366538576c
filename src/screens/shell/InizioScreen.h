#pragma once

#include "screens/Screen.h"

class QLineEdit;
class QPushButton;

// `inizio` 1: the coach's name and surname, asked for once. A coach whose name is stored goes
// straight on to the home screen.
class InizioScreen : public Screen
{
    Q_OBJECT
public:
    explicit InizioScreen(DocumentClass &window);

    void setUp(int position) override;

    // Stores the name and surname and opens the home screen; does nothing while either is empty.
    void savemister();

    QLineEdit *nomemister;
    QLineEdit *cognomemister;
    QPushButton *vainizio_btn;

    // The names as stored when the screen was entered (null when none).
    QString nome_mister;
    QString cognome_mister;
};
