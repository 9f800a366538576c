#pragma once

#include "screens/EditorRules.h"

#include <QString>

// The training editor (`allenamentocrea` 1 to 4: header, attendance, phases, Borg) as a rules
// table for EditorFrame and EditorTab, with the session keys its tabs and its report share.
class AllenamentoCreaRules
{
public:
    AllenamentoCreaRules() = delete;

    static const QString SCENE;
    static const QString CUR_ALLENAMENTO;
    static const QString FRAME_ALLEN_FROM;
    static const QString SALVATO;

    static const EditorRules &rules();
};
