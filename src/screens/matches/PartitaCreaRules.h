#pragma once

#include "screens/EditorRules.h"

#include <QString>

// The match editor (`partitacrea` 1 to 5: header, call-ups, formation, assignments, result) as a
// rules table for EditorFrame and EditorTab.
class PartitaCreaRules
{
public:
    PartitaCreaRules() = delete;

    static const QString SALVATA;

    static const EditorRules &rules();
};
