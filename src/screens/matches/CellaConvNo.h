#pragma once

#include "CellaConv.h"

// The cell of a player not called up: his name and the mark of his reason (`motivo`, the call-up's
// slot code; looks 1 to 5 for the five reasons, 6 for none).
class CellaConvNo : public CellaConv
{
    Q_OBJECT
public:
    CellaConvNo(const Convocato &convocato, Callback callback, QWidget *parent);

    QString getNome() const override { return m_convocato.getCognomeNome(); }

    // The slot becomes the code and the mark shows its look.
    void change_motivo(int codice);
    int getMotivo() const { return m_motivo; }
    int look() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_motivo;
};
