#pragma once

#include "StatControl.h"

#include <QString>

// The sort direction toggle of the statistics tables: frame 1 descending (decre_btn, "desc"),
// frame 2 ascending (cresc_btn, "asc"); a tap on the shown button turns it to the other.
class ordinamento_324 : public StatControl
{
    Q_OBJECT
public:
    static inline const QString DESC = QStringLiteral("desc");
    static inline const QString ASC = QStringLiteral("asc");

    explicit ordinamento_324(const QString &name, QWidget *parent);

    QString ordine() const { return frame() == 1 ? DESC : ASC; }
    // The frame that shows this direction.
    static int frameOf(const QString &ordine) { return ordine == ASC ? 2 : 1; }

    QPushButton *decre_btn;
    QPushButton *cresc_btn;

protected:
    int next(int frame) const override { return frame == 1 ? 2 : 1; }
};
