#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>

// A shirt on the pitch: its number (none on an opponent's shirt) painted on it. Presses and releases
// go to the pitch that holds it.
class Maglia : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SIZE = 58;

    Maglia(const QString &name, bool avversario, QWidget *parent);

    int numero() const { return m_numero; }
    void setNumero(int numero);
    // The shirt's place on the pitch: its centre.
    QPointF centro() const { return QPointF(pos()) + QPointF(SIZE / 2.0, SIZE / 2.0); }
    void setCentro(QPointF c);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_avversario;
    int m_numero = 0;
};

// The match's pitch seen from above with both teams' shirts: the own team attacks from the left.
// Shirts are placed by their centre in pixels of the drawing; a press on one of the first N shirts
// drags it within the bounds, keeping the point where it was grabbed, and marks the pitch moved.
class campoegiocatori_284 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 860;
    static constexpr int HEIGHT = 520;

    explicit campoegiocatori_284(QWidget *parent = nullptr);

    // The own layouts by key, eleven pairs each, and the opponents' by N.
    static const QHash<QString, QList<QPointF>> &POSIZIONI();
    static const QHash<int, QList<QPointF>> &POSIZIONI_AVVERSARI();
    // The layout keys for N, in the order the chooser shows them.
    static QStringList chiavi(int n);

    void init(int n);
    // 1 for the pitch of 7, 9 and 11 a side, 2 for the small pitch of 5 a side.
    void setLook(int look);
    int look() const { return m_look; }
    void schiera(const QString &key);
    void schiera_miasquadra_default(int n);
    void schiera_avversari_default(int n);
    void mostra_nascondi_miasquadra();
    void mostra_nascondi_avversari();
    void imposta_maglia_miasquadra(int slot, int numero);
    bool are_gioc_mossi() const { return gioc_mossi; }
    void reset_are_gioca_mossi() { gioc_mossi = false; }

    void drag(Maglia *maglia, QPointF grabbedAt);
    void drop();
    void drop_stage();
    // Follows the pointer, in the pitch's coordinates, while a shirt is held.
    void trascina(QPointF pointer);

    QList<Maglia *> TITOLARI;
    QList<Maglia *> AVVERSARI;
    int numgioc = 11;
    QRect perimetro;
    Maglia *movingObj = nullptr;
    bool gioc_mossi = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void mostraNascondi(const QList<Maglia *> &maglie);

    int m_look = 1;
    QPointF m_offset;
    // The drawing of the pitch, made again when its look or size changes: a drag repaints often.
    QPixmap m_drawing;
};
