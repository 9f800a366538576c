#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// The three-digit picker of the evaluation form's height and weight: a title set by its user, the
// hundreds, tens and units each with an up and a down button, OK (wired by its user) and cancel, which
// closes it. Digits start at 0 and wrap from 9 to 0 and back without carrying into each other; they
// stay as they were between openings.
class popup_numero : public QWidget
{
    Q_OBJECT
public:
    explicit popup_numero(QWidget *parent = nullptr);

    // units + 10 tens + 100 hundreds, without leading zeros ("0" for 000); a digit field that holds no
    // digit counts 0.
    QString getNumero() const;

    void apri(QWidget *container);
    void chiudi();

    QLabel *nome_tf;
    QLabel *cent_tf;
    QLabel *dec_tf;
    QLabel *unit_tf;
    QPushButton *cent_up_btn;
    QPushButton *cent_down_btn;
    QPushButton *dec_up_btn;
    QPushButton *dec_down_btn;
    QPushButton *unit_up_btn;
    QPushButton *unit_down_btn;
    QPushButton *ok_btn;
    QPushButton *annulla_btn;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    static int cifra(const QLabel *field);
    static void passo(QLabel *field, int delta);

    QFrame *m_sfondo;
};
