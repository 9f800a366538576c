#pragma once

#include <QList>
#include <QWidget>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;

// The vote picker of the test vote range: a veil over the window and a card of eleven tiles, N0 to
// N10, whose value is the tile's name without the N. The tiles are wired by the panel that opens
// it; cancel takes the picker away and changes nothing.
class popup_0_10 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CARD_WIDTH = 640;
    static constexpr int CARD_HEIGHT = 370;

    explicit popup_0_10(QWidget *parent = nullptr);

    // Over the whole container, on top of its children, with the title given.
    void apri(QWidget *container, const QString &titolo);
    // Out of its container; the picker itself stays for the next opening.
    void chiudi();

    // The value of a tile: its name without the leading N.
    static int valore(const QAbstractButton *tile);

    QLabel *titolo_tf;
    QList<QPushButton *> tiles; // N0 to N10
    QPushButton *annulla_btn;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_sfondo;
};
