#pragma once

#include "stati_giocatore_partita_row.h"

#include <QList>
#include <QRect>
#include <QWidget>

class ScrollPane;

// The rows `stati_scheda_partita1`..`50` of a player's match sheet under their column heads, the
// rows scrolled in a pane and painted at once.
class SchedaPartiteTable : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ROWS = 50;
    static constexpr int HEAD = 34;
    static constexpr int ROW_HEIGHT = 34;
    enum Column
    {
        DATA,
        SFIDANTI,
        MINUTI,
        GOL,
        ASSIST,
        GIALLI,
        ROSSI,
        VOTO,
        COLUMNS
    };

    explicit SchedaPartiteTable(QWidget *parent);

    // Row k from 1 to 50.
    stati_giocatore_partita_row &row(int k);
    const stati_giocatore_partita_row &row(int k) const;
    // Repaints after the rows were changed.
    void refresh();
    // The column's left and width in the table's coordinates.
    QRect columnRect(int column, int y, int height) const;
    ScrollPane *pane() const { return m_pane; }

    void setTemplate(int templateLook);
    int templateLook() const { return m_template; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<stati_giocatore_partita_row> m_rows;
    ScrollPane *m_pane;
    QWidget *m_content;
    int m_template = 1;
};
