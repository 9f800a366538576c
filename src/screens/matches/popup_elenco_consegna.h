#pragma once

#include "PopupCard.h"

#include <QList>

class QLineEdit;
class QPushButton;

// The name popup of the assignments tab: a name field and nine ready names of the block's kind
// (page 1 offensive, page 2 defensive); a ready name tapped goes into the field, where the coach may
// also type. The tab wires OK and cancel.
class popup_elenco_consegna : public PopupCard
{
    Q_OBJECT
public:
    static constexpr int PRESETS = 9;
    static const QStringList OFFENSIVE;
    static const QStringList DIFENSIVE;

    explicit popup_elenco_consegna(QWidget *container);

    // 1 offensive, 2 defensive.
    void setPagina(int pagina);
    int pagina() const { return m_pagina; }

    QLineEdit *nome_consegna_tf;
    QPushButton *ok_inserisci_btn;
    QPushButton *annulla_inserisci_btn;
    // offensiva_1 .. offensiva_9, difensiva_1 .. difensiva_9.
    QList<QPushButton *> offensive;
    QList<QPushButton *> difensive;

private:
    int m_pagina = 1;
};
