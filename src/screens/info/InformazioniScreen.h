#pragma once

#include "screens/Screen.h"

class ContentPageView;
class QPushButton;

// One of the four info pages, `informazioni` 1 to 4: what Orvalda is, how to use it, what the home
// buttons do and what the home screen shows. The texts are fixed (content file "informazioni");
// the page's one button leads back to the info menu, the only way on to another page.
class InformazioniScreen : public Screen
{
    Q_OBJECT
public:
    static constexpr int PAGES = 4;

    // page: 1 to PAGES.
    InformazioniScreen(DocumentClass &window, int page);

    void setUp(int position) override;

    // Back to the info menu, over a freshly wired home screen.
    void torna_menu_info();

    int page() const { return m_page; }

    // home1_btn to home4_btn, after the page.
    QPushButton *home_btn;
    ContentPageView *contenuto;

private:
    int m_page;
};
