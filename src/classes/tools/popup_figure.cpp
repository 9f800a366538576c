/*
 * Offers one tile for each board object, drawn on a green ground, and announces the pick after
 * storing its number.
 */
#include "popup_figure.h"

#include "drawing/LavagnaArt.h"

#include <QPainter>

popup_figure::popup_figure(QWidget *parent) : popup_scelta(QStringLiteral("popup_figure"), 5, QSize(110, 96), parent)
{
    for (int k = 1; k <= LavagnaArt::OBJECTS; ++k) {
        const QString name = QStringLiteral("figura_%1").arg(k);
        figura_to_frame.insert(name, k);
        addTile(
            name,
            [k](QPainter &p, const QRectF &r) {
                p.fillRect(r, QColor(0x2e, 0x7d, 0x3b));
                // The inset keeps the object off the tile's edge: a 110 by 96 area leaves 102 by
                // 88.
                LavagnaArt::object(p, k, r.adjusted(4, 4, -4, -4));
            },
            [this, name] { select_figura(name); });
    }
    layOut();
}

void popup_figure::select_figura(const QString &name)
{
    // An unknown name gives 0.
    frame_switch = figura_to_frame.value(name);
    emit FIGURA_CHANGED();
}
