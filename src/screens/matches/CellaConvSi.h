#pragma once

#include "CellaConv.h"

// A called-up player's cell of the call-ups grid; a player from outside the squad shows a "*" in
// front of his name.
class CellaConvSi : public CellaConv
{
    Q_OBJECT
public:
    CellaConvSi(const Convocato &convocato, Callback callback, QWidget *parent);

    QString getNome() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
