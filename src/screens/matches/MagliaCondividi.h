#pragma once

#include <QPointF>
#include <QWidget>

class ElidingLabel;
class QLabel;
class foto_gioc_3D_260;

// A shirt of the formation report pages, placed by the centre of the shirt. An own shirt carries its
// number `numero` and the player's name `nome_giocatore` below it; on the perspective page it has
// the photo frame `foto` beside it. An opponent's shirt is the shirt alone.
class MagliaCondividi : public QWidget
{
    Q_OBJECT
public:
    enum class Tipo
    {
        Propria,
        Avversaria,
        ConFoto
    };
    static constexpr int SHIRT = 46;

    MagliaCondividi(const QString &name, Tipo tipo, QWidget *parent);

    QLabel *numero = nullptr;
    ElidingLabel *nome_giocatore = nullptr;
    foto_gioc_3D_260 *foto = nullptr;

    void setNumero(int numero);
    void setNome(const QString &nome);
    // The centre of the shirt in the parent's coordinates.
    QPointF centro() const { return QPointF(pos()) + m_shirt; }
    void setCentro(QPointF c);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Tipo m_tipo;
    QPointF m_shirt; // the shirt's centre in the widget
};
