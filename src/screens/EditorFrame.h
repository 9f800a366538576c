#pragma once

#include "EditorRules.h"
#include "screens/Screen.h"

#include <QList>
#include <QRect>

class QLabel;
class QPushButton;
class SeasonHeading;
class Stagione;

// What every tab of an editor shares on screen: the backdrop, the season heading and the tab bar,
// made from the editor's rules table. It lies beneath the tab shown, over the editor's whole run of
// positions. While the edited item was never saved, tabs 2 and up are locked: their buttons show a
// padlock and answer with the lock message. The header tab fills the heading and sets the lock.
class EditorFrame : public Screen
{
    Q_OBJECT
public:
    // Where the tabs lay out their content, and their save, exit and report buttons.
    static constexpr QRect CONTENT = QRect(40, 168, 1200, 536);
    static constexpr int BUTTONS_TOP = 716;
    static constexpr int BUTTON_HEIGHT = 64;

    EditorFrame(DocumentClass &window, const EditorRules &rules);

    const EditorRules &rules() const { return m_rules; }
    void positionShown(int position) override;

    void fillHeading(const Stagione &stagione, const QString &mister);
    void setLocked(bool locked);
    bool isLocked() const { return m_locked; }
    // The tab shown marked, the locked tabs with their padlock.
    void updateTabs();

    // The tab bar's answer: the tab shown does nothing, a locked tab shows the lock message, any
    // other opens at once (what the tab left did not save is lost).
    void gotoTab(int tab);
    void no_switch();

    // The window's flags of unsaved changes (EditorTabRule::Modified and Header).
    bool isModified(int flags) const;
    void setModified(int flags, bool modified);

    QPushButton *tabButton(int tab) const { return m_tabs.at(tab - 1); }
    QList<QPushButton *> tabButtons() const { return m_tabs; }

    QLabel *societa_tf;
    QLabel *stagione_tf;
    QLabel *categoria_tf;
    QLabel *mister_tf;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const EditorRules &m_rules;
    SeasonHeading *m_heading;
    QList<QPushButton *> m_tabs;
    bool m_locked = false;
};
