#pragma once

#include "screens/Screen.h"

class QPushButton;

// `errore_memoria` 1: the storage permission was refused. The button asks for it again; the page
// stays until it is granted.
class ErroreMemoriaScreen : public Screen
{
    Q_OBJECT
public:
    explicit ErroreMemoriaScreen(DocumentClass &window);

    void setUp(int position) override;

    void req_auth_mem();

    QPushButton *req_auth_btn;
};
