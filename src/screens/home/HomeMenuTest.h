#pragma once

#include "HomeMenu.h"

class HomeMenuVoce;

// The tests menu, `home` 26. Every entry needs a current season. The parameter pages read the season's test record that
// the test sessions screen puts into the session, so a parameter entry shows that screen first.
class HomeMenuTest : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuTest(DocumentClass &window);

    void setUp(int position) override;

    void personalizza();
    void velo();
    void resivelo();
    void potaero();
    void forza();

    HomeMenuVoce *personalizza_btn;
    HomeMenuVoce *velo_btn;
    HomeMenuVoce *resivelo_btn;
    HomeMenuVoce *potaero_btn;
    HomeMenuVoce *forza_btn;

private:
    // A parameter page of `test` 2 to 5, by way of the test sessions screen, which puts the
    // current season's test record into the session.
    void parametri(int page);
};
