#pragma once

#include "screens/SceneTable.h"
#include "screens/Screen.h"
#include "screens/settings/ImpoPanel.h"

#include <QPointer>

class QPushButton;

// One position of `impostazioni`: the page band with the back button (`home1_btn` to
// `home4_btn`) and the page's panel under it, made fresh at every entry: 1 snapshot quality,
// 2 coach data, 3 the test vote range, 4 database backup
// and restore. Back returns to the home screen with the settings menu open.
class ImpostazioniScreen : public Screen
{
    Q_OBJECT
public:
    static constexpr int PAGES = 4;

    ImpostazioniScreen(DocumentClass &window, int page);

    // The scene table's maker of the screen of one page.
    static SceneTable::Factory factory(int page);

    void setUp(int position) override;

    // Enters home 1, whose set-up wires the home screen, then the settings menu.
    void back();

    int page() const { return m_page; }
    QPushButton *homeBtn() const { return m_homeBtn; }
    // The page's panel, or nullptr on a page whose panel is not there.
    ImpoPanel *panel() const { return m_panel; }

private:
    int m_page;
    QPushButton *m_homeBtn;
    QPointer<ImpoPanel> m_panel;
};
