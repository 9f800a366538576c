/*
 * Sets up the shared cell for an absent player, with sign -1 and a mark of kind Motivo.
 */
#include "CellaAllenAss.h"

#include "widgets/AttendanceMark.h"

CellaAllenAss::CellaAllenAss(int idGiocatore, const QString &nome, int motivo, Counter selection, QWidget *parent)
    : CellaAllen(idGiocatore, nome, motivo, std::move(selection), -1, parent)
{
    motivo_mc = new AttendanceMark(AttendanceMark::Kind::Motivo, this);
    motivo_mc->setObjectName(QStringLiteral("motivo_mc"));
    setMark(motivo_mc);
}
