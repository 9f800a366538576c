#pragma once

#include <QAbstractButton>

class FittingLabel;
class QFrame;
class QLabel;

// One present player's cell of the Borg tab: his label and his rating, empty while he has none. The
// whole cell is one tap target (clicked()); its inner fields take no taps. Same size as the
// attendance cells, so the two tabs' grids line up.
class CellaGiocBorg : public QAbstractButton
{
    Q_OBJECT
public:
    CellaGiocBorg(int idGiocatore, const QString &nome, int voto, QWidget *parent = nullptr);

    int getIdGiocatore() const { return m_idGiocatore; }
    int getVoto() const { return m_voto; }
    QString getNome() const;
    // 1 to 10 shows the number; 0 or less clears it (and is kept as 0).
    void set_voto_borg(int voto);

    QFrame *back_mc;
    FittingLabel *nome_tf;
    QLabel *voto_borg;

protected:
    // The children draw the cell.
    void paintEvent(QPaintEvent *) override {}

private:
    int m_idGiocatore;
    int m_voto = 0;
};
