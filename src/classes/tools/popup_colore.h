#pragma once

#include "tools/popup_scelta.h"

#include <QMap>
#include <utility>

// A board option chooser: one colour out of seven swatches (colore_bianco ... colore_verde, swatch
// numbers 1 to 7, colours of Symbols). The pick is announced by COLOR_CHANGED and read with
// get_color() and get_color_frame(); then the chooser removes itself.
class popup_colore : public popup_scelta
{
    Q_OBJECT
public:
    explicit popup_colore(QWidget *parent = nullptr);

    // Swatch number and 24-bit colour of each button.
    QMap<QString, std::pair<int, int>> circle_to_color;
    int frame = 0;
    int color = 0;

    int get_color() const { return color; }
    int get_color_frame() const { return frame; }
    void select_colore(const QString &name);

signals:
    void COLOR_CHANGED();
};
