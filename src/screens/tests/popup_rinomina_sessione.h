#pragma once

#include <QWidget>

class QFrame;
class QLineEdit;
class QPushButton;

// The rename box of a test session: a veil over the whole container, a card with the name field,
// OK and cancel. Cancel takes the box away; OK is the screen's to wire. The sessions screen makes
// one at the first rename of a visit and opens it again for the next ones.
class popup_rinomina_sessione : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CARD_WIDTH = 760;
    static constexpr int CARD_HEIGHT = 300;

    explicit popup_rinomina_sessione(QWidget *parent = nullptr);

    // Over the whole container, on top of its children, with the name given in the field.
    void apri(QWidget *container, const QString &nome);
    // Out of its container; the box itself stays for the next opening.
    void chiudi();

    QLineEdit *nome_tf;
    QPushButton *ok_btn;
    QPushButton *annulla_btn;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_sfondo;
};
