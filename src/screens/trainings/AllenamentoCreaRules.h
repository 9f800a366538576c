#pragma once

#include "screens/EditorRules.h"

#include <QString>

// The training editor (`allenamentocrea` 1 to 4: header, attendance, phases, Borg) as a rules
// table for EditorFrame and EditorTab.
class AllenamentoCreaRules
{
public:
    AllenamentoCreaRules() = delete;

    static const QString SALVATO;

    static const EditorRules &rules();
};
