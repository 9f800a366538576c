/*
 * Declares a menu whose entries are plain pointers filled in by the constructor, with one handler
 * without arguments for each of them.
 */
#pragma once

#include "HomeMenu.h"

class HomeMenuVoce;

// The settings menu, `home` 34: the four settings pages.
class HomeMenuImpostazioni : public HomeMenu
{
    Q_OBJECT
public:
    explicit HomeMenuImpostazioni(DocumentClass &window);

    void setUp(int position) override;

    void impo_screen();
    void impo_mister();
    void impo_test();
    void impo_backup();

    HomeMenuVoce *impo_screen_btn;
    HomeMenuVoce *impo_mister_btn;
    HomeMenuVoce *impo_test_btn;
    HomeMenuVoce *Impo_backup_btn;
};
