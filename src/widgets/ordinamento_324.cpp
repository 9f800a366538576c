/*
 * Adds descending before ascending, because ordine(), frameOf and next take frame 1 as descending
 * and 2 as ascending.
 */
#include "ordinamento_324.h"

ordinamento_324::ordinamento_324(const QString &name, QWidget *parent)
    : StatControl(name, QStringLiteral("Ordine"), parent)
{
    decre_btn = addFrame(QStringLiteral("decre_btn"), QStringLiteral("\u25BC  Decrescente"));
    cresc_btn = addFrame(QStringLiteral("cresc_btn"), QStringLiteral("\u25B2  Crescente"));
}
