#include "AllenamentoCreaRules.h"

#include "DocumentClass.h"
#include "SessionKeys.h"
#include "screens/SceneNames.h"

const QString AllenamentoCreaRules::SALVATO = QStringLiteral("Allenamento salvato con successo");

namespace {
using R = EditorTabRule;
const char *const ErroreSalvataggio = "Errore imprevisto durante il salvataggio dell'allenamento";

// The phases tab changes the attachment grid in place; leaving it for another tab drops those
// changes, so the grid is read again on its next use. The report keeps it.
void dimenticaAllegati(DocumentClass &window)
{
    if (window.cur_all)
        window.cur_all->uncache_allegati();
}
} // namespace

const EditorRules &AllenamentoCreaRules::rules()
{
    static const EditorRules table{
        SceneNames::ALLENAMENTOCREA,
        SessionKeys::CUR_ALLENAMENTO,
        12,
        SALVATO,
        QStringLiteral("Per passare a questo tab devi prima salvare l'allenamento"),
        SceneNames::ALLENAMENTOCONDIVIDI,
        SessionKeys::FRAME_ALLEN_FROM,
        {
            // label, tab button, save, exit, report, own flag, exit asks, save clears,
            // failure, timed, leaves when clean, report page, report asks, leaving the tab
            {"Evento", "tab_evento_allen_btn", "salva_allenamento_f1_btn", "esciallenamento_f1_btn",
             "allenamentocondividi_f1_btn", R::Header, R::Header, R::Header | R::Modified, "Si è verificato un errore",
             false, false, 1, false},
            {"Presenze", "tab_presenze_btn", "salva_allenamento_f2_btn", "esciallenamento_f2_btn",
             "allenamentocondividi_f2_btn", R::Modified, R::Modified, R::Modified, ErroreSalvataggio, false, false, 1,
             false},
            {"Fasi", "tab_allenamento_btn", "salva_allenamento_f3_btn", "esciallenamento_f3_btn",
             "allenamentocondividi_f3_btn", R::Modified, R::Modified, R::Modified,
             "Salvataggio non riuscito. Prova ad ucire e rientrare dall'applicazione.", true, false, 1, false,
             dimenticaAllegati},
            {"Borg", "tab_borg_btn", "salva_allenamento_f4_btn", "esciallenamento_f4_btn",
             "allenamentocondividi_f4_btn", R::Modified, R::Modified, R::Modified, ErroreSalvataggio, false, true, 1,
             true},
        },
    };
    return table;
}
