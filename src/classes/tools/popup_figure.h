#pragma once

#include "tools/popup_scelta.h"

#include <QMap>

// A board option chooser: one figure out of fifteen (figura_1 to figura_15), the exercise board's
// training equipment. The pick is announced by FIGURA_CHANGED and read with get_frame_figura();
// then the chooser removes itself.
class popup_figure : public popup_scelta
{
    Q_OBJECT
public:
    explicit popup_figure(QWidget *parent = nullptr);

    QMap<QString, int> figura_to_frame;
    int frame_switch = 0;

    int get_frame_figura() const { return frame_switch; }
    void select_figura(const QString &name);

signals:
    void FIGURA_CHANGED();
};
