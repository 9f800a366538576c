/*
 * Sets up the shared cell for a present player, with sign +1 and a mark of kind Casacca.
 */
#include "CellaAllenPres.h"

#include "widgets/AttendanceMark.h"

CellaAllenPres::CellaAllenPres(int idGiocatore, const QString &nome, int casacca, Counter selection, QWidget *parent)
    : CellaAllen(idGiocatore, nome, casacca, std::move(selection), +1, parent)
{
    casacca_mc = new AttendanceMark(AttendanceMark::Kind::Casacca, this);
    casacca_mc->setObjectName(QStringLiteral("casacca_mc"));
    setMark(casacca_mc);
}
