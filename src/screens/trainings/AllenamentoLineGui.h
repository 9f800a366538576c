#pragma once

#include "entity/Allenamento.h"
#include "gui/TouchListItem.h"

class QLabel;

// One row of the trainings lists: the training's number in the season, its date and its weekday.
// Rows of alternate weeks carry a dark band over the whole row, texts included. The row is one tap
// target; the screen that fills the list gives it its index and its selected look.
class AllenamentoLineGui : public TouchListItem
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 680;
    static constexpr int HEIGHT = 79;

    AllenamentoLineGui(const Allenamento &allenamento, int numero, bool banda, QWidget *parent = nullptr);

    const Allenamento &getAllenamento() const { return m_allenamento; }
    int numero() const { return m_numero; }
    bool hasBanda() const { return m_banda; }
    bool isSelected() const { return m_selected; }

    void select();
    void unselect();

    QLabel *data_tf;
    QLabel *weekday_tf;
    QLabel *num_tf;

private:
    void setLook(bool selected);

    Allenamento m_allenamento;
    int m_numero;
    bool m_banda;
    bool m_selected = false;
};
