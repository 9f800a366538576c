#pragma once

#include "screens/Screen.h"

#include <QList>

class QLabel;
class QPushButton;
class SeasonHeading;
class Stagione;

// What the four tabs of the training editor (`allenamentocrea` 1 to 4) share on screen: the
// backdrop, the heading with club, season, category and coach, and the tab bar. It lies beneath the
// tab shown and lives while the window moves between tabs. Tabs 2 to 4 stay locked while the
// training is new (id_cur_all -1): their buttons only say why.
class AllenamentoCreaFrame : public Screen
{
    Q_OBJECT
public:
    static constexpr int NUM_TAB = 4;

    explicit AllenamentoCreaFrame(DocumentClass &window);

    void positionShown(int position) override;

    // The heading of every tab; the header tab's set-up fills it.
    void fillHeading(const Stagione &stagione, const QString &cognomeMister);
    // Locked or open, and which tab is shown, as the tab bar draws them.
    void updateTabs();
    bool isLocked() const;

    void goto_evento_allen();
    void goto_presenze();
    void goto_fasi();
    void goto_borg();
    void no_switch();

    QLabel *societa_tf;
    QLabel *stagione_tf;
    QLabel *categoria_tf;
    QLabel *mister_tf;
    QPushButton *tab_evento_allen_btn;
    QPushButton *tab_presenze_btn;
    QPushButton *tab_allenamento_btn;
    QPushButton *tab_borg_btn;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void gotoTab(int tab);

    SeasonHeading *m_heading;
    QList<QPushButton *> m_tabs;
};
