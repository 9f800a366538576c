#pragma once

#include "ImpoPanel.h"

class QLineEdit;
class QPushButton;

// Settings page 2: the coach's surname and first name, as the home screen and the report headings
// show them. Both must be filled in; blanks count as text and are stored as typed.
class impo_mister_mc : public ImpoPanel
{
    Q_OBJECT
public:
    impo_mister_mc(DocumentClass &window, QWidget *parent);

    void setUp() override;

    // Checks the two fields, then stores them.
    void save_setting();
    // Stores surname and first name together, then puts them in the session; false when the
    // store failed, and then neither is stored.
    bool save_name(const QString &cognome, const QString &nome);

    QLineEdit *cognomemister_mc;
    QLineEdit *nomemister_mc;
    QPushButton *save_setting_btn;
};
