#pragma once

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// The keypad of the test parameter screens: a veil over the window and a card with the number
// being typed, ten digits, the comma, delete, OK and cancel. configure() points it at a field and
// starts from that field's text; OK writes the typed number into the field, cancel leaves it. The
// parameter screens make one on the first tap of a field and reuse it.
class PopupCalcolatriceTest : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MAX_LEN = 7;
    static constexpr int CARD_WIDTH = 460;
    static constexpr int CARD_HEIGHT = 650;

    explicit PopupCalcolatriceTest(QWidget *parent = nullptr);

    void configure(QLabel *target, bool commaAllowed);
    // A key by its name: C0 to C9, C_virgola, C_cancella.
    void press(const QString &tasto);
    // The typed number without a trailing comma; "0" when nothing is typed.
    QString get_display() const;

    // Over the whole container, on top of its children.
    void apri(QWidget *container);
    void ok_calc();
    void annulla_calc();

    QLabel *display_tf;
    QList<QPushButton *> tasti_cifra; // C0 to C9
    QPushButton *C_virgola;
    QPushButton *C_cancella;
    QPushButton *ok_btn;
    QPushButton *annulla_btn;

    bool virgola_in = false;
    QPointer<QLabel> target;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void chiudi();

    QFrame *m_sfondo;
};
