#pragma once

#include "screens/home/HomeMenu.h"

class HomeMenuVoce;

// The links menu, `home` 32: the maker's site, social page, contact form and video channel, which
// open in the browser and leave the bare home screen behind; the privacy page, which opens and
// leaves the menu open for another link; and the questionnaire page. The addresses are WebLinks'.
class HomeMenuVisitaci : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuVisitaci(DocumentClass &window);

    void setUp(int position) override;

    void visit_sito();
    void visit_facebook();
    // Opens the contact form, a web page.
    void send_email();
    void visit_youtube();
    void privacy();
    void questionario();

    HomeMenuVoce *sito;
    HomeMenuVoce *facebook;
    HomeMenuVoce *mail;
    HomeMenuVoce *You_tube;
    HomeMenuVoce *privacy_btn;
    HomeMenuVoce *quest_btn;

private:
    // Hands the address to the browser and closes the menu.
    void visit(const QUrl &url);
};
