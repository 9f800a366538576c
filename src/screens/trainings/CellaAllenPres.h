#pragma once

#include "CellaAllen.h"

// A present player's cell: his bib, `casacca_mc`, shows none, red, blue, yellow or orange.
class CellaAllenPres : public CellaAllen
{
    Q_OBJECT
public:
    CellaAllenPres(int idGiocatore, const QString &nome, int casacca, Counter selection, QWidget *parent = nullptr);

    int getCasacca() const { return code(); }
    void change_color(int casacca) { setCode(casacca); }

    AttendanceMark *casacca_mc;
};
