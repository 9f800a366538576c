#pragma once

#include "entity/Convocato.h"

#include <QWidget>

#include <functional>

class FittingLabel;

// What the two cells of the call-ups grid share: the call-up they stand for, their selection, the
// callback a tap runs (the tab decides whether the tap selects, unselects or is ignored) and the
// name label, which shrinks and wraps a long name instead of cutting it.
class CellaConv : public QWidget
{
    Q_OBJECT
public:
    using Callback = std::function<void(CellaConv *)>;

    bool isSelected() const { return m_selected; }
    void select_cell();
    void unselect_cell();

    const Convocato &getConvocato() const { return m_convocato; }
    Convocato &getConvocato() { return m_convocato; }
    bool isEsterno() const { return m_convocato.isEsterno(); }
    // The text the cell shows.
    virtual QString getNome() const = 0;

    FittingLabel *nome_tf;

protected:
    CellaConv(const Convocato &convocato, Callback callback, QWidget *parent);

    // The card of the cell.
    void paintCard(QPainter &p, const QColor &fill, const QColor &edge) const;
    // The name shown again, in the room the cell gives it.
    void showName(const QRect &room);

    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

    Convocato m_convocato;

private:
    Callback m_callback;
    bool m_selected = false;
};
