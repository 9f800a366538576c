#pragma once

#include "PopupCard.h"

#include <QList>

class QPushButton;

// The own team's layout chooser: one page of key buttons for each team size. It closes only through a
// key, which the tab wires.
class popup_moduli_casa : public PopupCard
{
    Q_OBJECT
public:
    explicit popup_moduli_casa(QWidget *container);

    // 1 for 11 a side, 2 for 9, 3 for 7, 4 for 5.
    void mostraPagina(int pagina);
    int pagina() const { return m_pagina; }
    static int paginaDi(int n);

    // The key buttons `casa_<key>` of every page.
    QList<QPushButton *> bottoni;

signals:
    void scelto(const QString &key);

private:
    QList<QWidget *> m_pagine;
    int m_pagina = 1;
};
