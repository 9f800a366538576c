#pragma once

#include "TouchListItem.h"
#include "entity/Stagione.h"

class QLabel;

// A row of the seasons panel's list: the season's category and club over its label ("stagione
// 2024/25"), in a plain look or a selected look. The whole row is one tap target.
class StagioneLineGui : public TouchListItem
{
    Q_OBJECT
public:
    static constexpr int ROW_WIDTH = 680;
    static constexpr int ROW_HEIGHT = 96;

    explicit StagioneLineGui(const Stagione &stagione, QWidget *parent = nullptr);

    Stagione getStagione() const { return m_stagione; }
    void setStagione(const Stagione &stagione);

    void select();
    void unselect();
    bool isSelected() const { return m_selected; }

    QLabel *categoria_tf() const { return m_categoria; }
    QLabel *anno_tf() const { return m_anno; }

private:
    void setLook(bool selected);

    Stagione m_stagione;
    QLabel *m_categoria;
    QLabel *m_anno;
    bool m_selected = false;
};
