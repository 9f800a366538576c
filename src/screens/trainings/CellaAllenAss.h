#pragma once

#include "CellaAllen.h"

// An absent player's cell: `motivo_mc` shows the mark of his reason, or nothing.
class CellaAllenAss : public CellaAllen
{
    Q_OBJECT
public:
    CellaAllenAss(int idGiocatore, const QString &nome, int motivo, Counter selection, QWidget *parent = nullptr);

    int getMotivo() const { return code(); }
    void change_motivo(int motivo) { setCode(motivo); }

    AttendanceMark *motivo_mc;
};
