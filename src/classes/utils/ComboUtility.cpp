/*
 * Searches the items in order and stops at the first match; a null combo is ignored.
 */
#include "ComboUtility.h"

#include <QComboBox>

void ComboUtility::setItem(QComboBox *combo, const QVariant &value)
{
    if (!combo)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i) == value) {
            combo->setCurrentIndex(i);
            return;
        }
    }
}
