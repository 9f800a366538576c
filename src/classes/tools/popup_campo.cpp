/*
 * Fills a chooser with one tile for each chalk marking, drawn over the same pitch background, and
 * reports the pick by signal.
 */
#include "popup_campo.h"

#include "drawing/LavagnaArt.h"

popup_campo::popup_campo(QWidget *parent) : popup_scelta(QStringLiteral("popup_campo"), 5, QSize(160, 101), parent)
{
    for (int k = 1; k <= LavagnaArt::OVERLAYS; ++k) {
        const QString name = QStringLiteral("campo_%1").arg(k);
        campo_to_frame.insert(name, k);
        addTile(
            name,
            [k](QPainter &p, const QRectF &r) {
                LavagnaArt::background(p, 1, r);
                LavagnaArt::chalk(p, k, r);
            },
            [this, name] { select_campo(name); });
    }
    layOut();
}

void popup_campo::select_campo(const QString &name)
{
    // Set before the signal, because listeners read it from there. An unknown name gives 0.
    frame_switch = campo_to_frame.value(name);
    emit CAMPO_CHANGED();
}
