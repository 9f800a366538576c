#pragma once

#include <QWidget>

class ElidingLabel;
class QFrame;
class QLabel;

// One player's row of the measurement entry: the player's name, the value typed on the keypad and
// the background that shows whether the row has the keypad's focus. The row's object name is the
// player id; it takes taps as a whole and reports them with toccato.
class voto_test : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 655;
    static constexpr int HEIGHT = 60;

    explicit voto_test(QWidget *parent);

    void setGiocatore(int idGiocatore, const QString &cognomeNome, const QString &misura);
    int idGiocatore() const;

    void focus_me();
    void unfocus_me();
    bool hasFocusFrame() const { return m_frame == 2; }
    // The sfondo's frame: 1 normal, 2 focused.
    int sfondoFrame() const { return m_frame; }

    // -1 for an empty value; otherwise the value with its first comma read as the decimal point.
    double get_voto() const;

    ElidingLabel *nome_gioc_tf;
    QLabel *voto_tf;
    QFrame *sfondo;

signals:
    void toccato();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setFrame(int frame);

    int m_frame = 1;
};
