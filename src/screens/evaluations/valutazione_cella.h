#pragma once

#include "utils/GrigliaValutazione.h"

#include <QColor>
#include <QWidget>

class ElidingLabel;
class QLabel;

// One cell of the evaluation report's grid, in one of two looks: an item (its name, voce_tf, and its
// mark, voto_tf) or a category's head (its name, categoria_tf); blank when the grid leaves it unused.
class valutazione_cella : public QWidget
{
    Q_OBJECT
public:
    valutazione_cella(const QString &name, QWidget *parent);

    void mostra(const GrigliaValutazione::Cella &cella);
    GrigliaValutazione::Aspetto aspetto() const { return m_aspetto; }
    void setTemplate(int look);

    ElidingLabel *voce_tf;
    QLabel *voto_tf;
    ElidingLabel *categoria_tf;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    GrigliaValutazione::Aspetto m_aspetto = GrigliaValutazione::Aspetto::Vuota;
    QColor m_head;
    QColor m_rule;
};
