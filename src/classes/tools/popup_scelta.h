#pragma once

#include <QFrame>
#include <QList>

#include <functional>

class PanelControl;

// What the three board option choosers share: a box of picture tiles, one pick each. A tap on a
// tile records the pick (pick()), sends the chooser's event and removes the chooser; later taps on
// the same chooser change nothing.
class popup_scelta : public QFrame
{
    Q_OBJECT
public:
    PanelControl *tile(const QString &name) const;

protected:
    using Pick = std::function<void()>;
    // Lays the tiles out in rows of `cols`, each a picture of the chooser's own art.
    popup_scelta(const QString &name, int cols, QSize tile, QWidget *parent);
    PanelControl *addTile(const QString &name, const std::function<void(QPainter &, const QRectF &)> &art, Pick pick);
    void layOut();

private:
    int m_cols;
    QSize m_tile;
    QList<PanelControl *> m_tiles;
    bool m_done = false;
};
