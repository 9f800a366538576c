#include "PartitaCreaRules.h"

#include "SessionKeys.h"
#include "screens/SceneNames.h"

const QString PartitaCreaRules::SALVATA = QStringLiteral("Partita salvata con successo");

namespace {
using R = EditorTabRule;
const char *const ErroreNonSalvata = "ERRORE IMPREVISTO. Partita non salvata";
const char *const ErroreSalvataggio = "Errore imprevisto durante il salvataggio";
} // namespace

// The header flag counts on the tabs whose saves write the header's pending kick-off and place
// (formation and result). The assignments tab reports a failed rewrite too: saying "saved" when the
// assignments were rolled back would hide that the coach's work was lost.
const EditorRules &PartitaCreaRules::rules()
{
    static const EditorRules table{
        SceneNames::PARTITACREA,
        SessionKeys::CUR_PARTITA,
        18,
        SALVATA,
        QStringLiteral("Per passare a questo tab devi prima salvare la partita"),
        SceneNames::PARTITACONDIVIDI,
        QString(),
        {
            // label, tab button, save, exit, report, own flag, exit asks, save clears,
            // failure, timed, leaves when clean, report page, report asks
            {"Partita", "evento_partita_btn", "salva_partita_f1_btn", "esci_partita_f1_btn", nullptr, R::Modified,
             R::Modified | R::Header, R::Modified | R::Header, ErroreNonSalvata, true, false, 0, false},
            {"Convocati", "convoca1_btn", "salva_partita_f2_btn", "esci_partita_f2_btn", "partita_condividi_f2_btn",
             R::Modified, R::Modified, R::Modified, ErroreNonSalvata, true, false, 1, false},
            {"Formazione", "forma1_btn", "salva_partita_f3_btn", "esci_partita_f3_btn", "condividi_partita_f3_btn",
             R::Modified, R::Modified | R::Moved | R::Header, R::Modified | R::Header, ErroreSalvataggio, false, false,
             2, false},
            {"Consegne", "consegne1_btn", "salva_partita_f4_btn", "esci_partita_f4_btn", "condividi_partita_f4_btn",
             R::Modified, R::Modified, R::Modified, ErroreSalvataggio, false, false, 3, false},
            {"Risultato", "risultato1_btn", "salva_partita_f5_btn", "esci_partita_f5_btn", "condividi_partita_f5_btn",
             R::Modified, R::Modified | R::Header, R::Modified | R::Header, ErroreSalvataggio, false, false, 4, false},
        },
    };
    return table;
}
