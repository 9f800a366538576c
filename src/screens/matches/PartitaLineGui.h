#pragma once

#include "entity/Partita.h"
#include "gui/TouchListItem.h"

class IconaTipoPartita;
class QLabel;

// One row of the matches lists: the match's number in the season, its date, the two teams and the
// match-type badge. The row holds the match it shows; taps on any of its parts are taps on the row.
class PartitaLineGui : public TouchListItem
{
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 84;

    PartitaLineGui(const Partita &partita, int numero, QWidget *parent = nullptr);

    Partita getPartita() const { return m_partita; }
    void setPartita(const Partita &partita);
    int numero() const { return m_numero; }

    void select();
    void unselect();
    bool isSelected() const { return m_selected; }

    QLabel *num_tf() const { return m_num; }
    QLabel *quando_tf() const { return m_quando; }
    QLabel *squadre_tf() const { return m_squadre; }
    IconaTipoPartita *tipo_mc() const { return m_tipo; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fill();
    void layoutParts();

    Partita m_partita;
    int m_numero;
    bool m_selected = false;
    QLabel *m_num;
    QLabel *m_quando;
    QLabel *m_squadre;
    IconaTipoPartita *m_tipo;
};
