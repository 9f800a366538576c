/*
 * Explains why storage access is needed and offers one button to ask for it. The constructor
 * builds the panel, setUp wires the button, and a tap goes through req_auth_mem to the permission
 * check of the window's start-up object.
 */
#include "ErroreMemoriaScreen.h"

#include "DocumentClass.h"
#include "ShellBackdrop.h"
#include "ShellPanel.h"
#include "StartUp.h"
#include "styles/OrvaldaStyle.h"

#include <QPushButton>
#include <QVBoxLayout>

ErroreMemoriaScreen::ErroreMemoriaScreen(DocumentClass &window) : Screen(window)
{
    new ShellBackdrop(this);
    auto *panel = new ShellPanel(this, QStringLiteral("Serve l'accesso alla memoria"),
                                 QStringLiteral("Orvalda salva la squadra, gli allenamenti, le partite e le "
                                                "immagini nella memoria del dispositivo. Senza il tuo permesso "
                                                "non può partire.\n\nTocca il pulsante e consenti l'accesso."),
                                 680);
    req_auth_btn = new QPushButton(QStringLiteral("Consenti l'accesso"), panel);
    req_auth_btn->setObjectName(QStringLiteral("req_auth_btn"));
    req_auth_btn->setCursor(Qt::PointingHandCursor);
    req_auth_btn->setMinimumHeight(60);
    OrvaldaStyle::setVariant(req_auth_btn, OrvaldaStyle::Variant::Confirm);
    panel->body()->addSpacing(8);
    panel->body()->addWidget(req_auth_btn);
    panel->place();
}

void ErroreMemoriaScreen::setUp(int)
{
    wire(req_auth_btn, &ErroreMemoriaScreen::req_auth_mem);
}

// The screen keeps no answer and changes no position itself; what follows a tap is left to the
// start-up check.
void ErroreMemoriaScreen::req_auth_mem()
{
    doc().startUp().check_mem_permission();
}
