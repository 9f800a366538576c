#pragma once

#include <QVariant>

class QComboBox;

// Selects a combo-box item by its data value (Qt::UserRole), as the match editor sets hours, minutes,
// match type and players a side.
class ComboUtility
{
public:
    ComboUtility() = delete;

    // Selects the first item whose data equals the value; without a match the selection stays.
    static void setItem(QComboBox *combo, const QVariant &value);
};
