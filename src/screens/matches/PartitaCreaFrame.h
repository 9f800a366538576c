#pragma once

#include "screens/Screen.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class Stagione;

// What the five tabs of the match editor (`partitacrea` 1 to 5) share on screen: the heading with
// the season and the coach, and the tab bar. It stays while the editor moves from tab to tab, so
// the header tab's set-up step wires the tab bar once for all five tabs.
//
// It also keeps the header's unsaved kick-off and place when the coach moves on to another tab:
// the formation and result tabs ask about them on leaving (modified_header) and their saves write
// them, so that answering yes there keeps what the coach typed on the header.
class PartitaCreaFrame : public Screen
{
    Q_OBJECT
public:
    static constexpr int TABS = 5;
    static constexpr int HEADING_HEIGHT = 80;
    static constexpr int TAB_TOP = 90;
    static constexpr int TAB_HEIGHT = 60;
    // Where the tabs lay their content out, and the strip of their save, exit and report buttons.
    static constexpr QRect CONTENT = QRect(40, 164, 1200, 552);
    static constexpr int BUTTONS_TOP = 730;

    // The header's kick-off and place, as its save reads them.
    struct HeaderPartita
    {
        QDateTime quando;
        QString luogo;
    };

    explicit PartitaCreaFrame(DocumentClass &window);

    void positionShown(int position) override;

    void fillHeading(const Stagione &stagione, const QString &cognomeMister);

    // Wires the tab bar. Locked (a match not saved yet), tabs 2 to 5 answer with the lock message.
    void wireTabs();
    void setTabsLocked(bool locked);
    bool tabsLocked() const { return m_locked; }

    void open_tab_eventopartita();
    void open_tab_convocati();
    void open_tab_formazione();
    void open_tab_consegne();
    void open_tab_risultato();
    void no_switch2();

    // The header's kick-off and place not saved yet, kept when the coach left the header.
    const std::optional<HeaderPartita> &headerInSospeso() const { return m_headerInSospeso; }
    void clearHeaderInSospeso() { m_headerInSospeso.reset(); }

    QLabel *societa_tf;
    QLabel *stagione_tf;
    QLabel *categoria_tf;
    QLabel *mister_tf;
    QPushButton *evento_partita_btn;
    QPushButton *convoca1_btn;
    QPushButton *forma1_btn;
    QPushButton *consegne1_btn;
    QPushButton *risultato1_btn;

    QList<QPushButton *> tabButtons() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void openTab(int tab);

    bool m_locked = false;
    std::optional<HeaderPartita> m_headerInSospeso;
};
