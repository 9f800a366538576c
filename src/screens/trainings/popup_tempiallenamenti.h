#pragma once

#include <QHash>
#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QFrame;
class QLabel;
class QPushButton;

// The phases tab's duration chooser, above the whole window: fifteen tiles `T0` .. `T60` by five
// minutes, `T75` and `T90`, each holding its minutes in the chooser's table, and the cancel button
// `annulla_insert_durata_btn`, which only closes it. The tab wires the tiles and closes the chooser
// after a choice; made once on each entry of the tab.
class popup_tempiallenamenti : public QWidget
{
    Q_OBJECT
public:
    explicit popup_tempiallenamenti(QWidget *parent = nullptr);

    // Over the whole container, on top of its children, for the phase named in the title.
    void apri(QWidget *container, const QString &titolo);
    void chiudi();

    // The minutes of a tile, -1 for anything else.
    int valore(const QAbstractButton *tile) const { return m_valori.value(tile, -1); }
    // The tile of the minutes, or nullptr.
    QPushButton *tile(int minuti) const;

    QLabel *titolo_tf;
    QList<QPushButton *> tiles;
    QPushButton *annulla_insert_durata_btn;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QFrame *m_sfondo;
    QHash<const QAbstractButton *, int> m_valori;
};
