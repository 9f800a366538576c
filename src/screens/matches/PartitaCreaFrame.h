#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;
class SeasonHeading;
class Stagione;

// What the five tabs of the match editor (`partitacrea` 1 to 5) share on screen: the heading with
// the season and the coach, and the tab bar. The header tab's screen holds it for the whole run of
// the editor and wires its tab buttons.
class PartitaCreaFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TABS = 5;
    static constexpr int TAB_TOP = 96;
    static constexpr int TAB_HEIGHT = 60;
    // Where the tabs lay their content out, and the top of the strip of their save, exit and
    // report buttons.
    static constexpr QRect CONTENT = QRect(40, 164, 1200, 552);
    static constexpr int BUTTONS_TOP = 730;

    explicit PartitaCreaFrame(QWidget *parent);

    void fillHeading(const Stagione &stagione, const QString &cognomeMister);
    // The tab bar shows tab K as the current one.
    void setCurrentTab(int tab);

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

private:
    SeasonHeading *m_heading;
};
