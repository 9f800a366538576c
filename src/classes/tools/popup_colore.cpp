/*
 * Offers seven round colour swatches as tiles and keeps, for each button name, its number and its
 * colour. A pick copies both into the public fields and then emits the signal.
 */
#include "popup_colore.h"

#include "Symbols.h"

#include <QPainter>

popup_colore::popup_colore(QWidget *parent) : popup_scelta(QStringLiteral("popup_colore"), 7, QSize(76, 76), parent)
{
    const std::pair<const char *, int> swatches[] = {
        {"colore_bianco", Symbols::COLOR_BIANCO}, {"colore_nero", Symbols::COLOR_NERO},
        {"colore_rosso", Symbols::COLOR_ROSSO},   {"colore_arancio", Symbols::COLOR_ARANCIO},
        {"colore_blu", Symbols::COLOR_BLU},       {"colore_giallo", Symbols::COLOR_GIALLO},
        {"colore_verde", Symbols::COLOR_VERDE}};
    int number = 0;
    for (const auto &[button, rgb] : swatches) {
        const QString name = QLatin1String(button);
        // The number is raised before use, so the first swatch gets 1 and 0 stays free for no
        // pick.
        circle_to_color.insert(name, {++number, rgb});
        const QColor c = QColor::fromRgb(QRgb(rgb));
        addTile(
            name,
            [c](QPainter &p, const QRectF &r) {
                p.setPen(QPen(QColor(120, 120, 120), 2));
                p.setBrush(c);
                // The radius is 0.42 of the shorter side, which leaves room for the outline: 76
                // pixels give about 32.
                const double s = qMin(r.width(), r.height()) * 0.42;
                p.drawEllipse(r.center(), s, s);
            },
            [this, name] { select_colore(name); });
    }
    layOut();
}

void popup_colore::select_colore(const QString &name)
{
    // An unknown name yields 0 for both values, and the signal is still sent.
    const auto pick = circle_to_color.value(name);
    frame = pick.first;
    color = pick.second;
    emit COLOR_CHANGED();
}
