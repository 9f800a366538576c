#pragma once

#include "tools/popup_scelta.h"

#include <QMap>

// A board option chooser: one pitch out of fifteen (campo_1 to campo_15), the exercise board's
// pitch with each of its chalk markings. The pick is announced by CAMPO_CHANGED and read with
// get_frame_campo(); then the chooser removes itself.
class popup_campo : public popup_scelta
{
    Q_OBJECT
public:
    explicit popup_campo(QWidget *parent = nullptr);

    QMap<QString, int> campo_to_frame;
    int frame_switch = 0;

    int get_frame_campo() const { return frame_switch; }
    void select_campo(const QString &name);

signals:
    void CAMPO_CHANGED();
};
