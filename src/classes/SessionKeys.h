#pragma once

#include <QString>

// The keys under which the screens hand values to each other through the session (App::getSession()).
// Class-level only.
class SessionKeys
{
public:
    SessionKeys() = delete;

    // The open season (a Stagione); absent when none is open.
    static inline const QString CUR_STAGIONE = QStringLiteral("cur_stagione");
    // The match being edited (a Partita); null for a new one.
    static inline const QString CUR_PARTITA = QStringLiteral("cur_partita");
    // The training being edited (an Allenamento); null for a new one.
    static inline const QString CUR_ALLENAMENTO = QStringLiteral("cur_allenamento");
    // The training editor's tab that opened the training report, to go back to.
    static inline const QString FRAME_ALLEN_FROM = QStringLiteral("frame_allen_from");
    // The current season's test record (a Test).
    static inline const QString TEST = QStringLiteral("test");
    // The player last tapped on the evaluation list (a Giocatore), whose form and report are shown.
    static inline const QString GIOCATORE_VALUTA = QStringLiteral("giocatore_valuta");
    // The test session and kind of the measurement entry and the measurements page: a list of the
    // session id, the session name and the kind code ("VEL", "RV", "PA", "FOR").
    static inline const QString SES_PROVA = QStringLiteral("ses_prova");
    // The test session of the ranking page: a list of the session id and the session name.
    static inline const QString SESSIONE_TEST = QStringLiteral("sessione_test");
    // The coach's first name and surname.
    static inline const QString NOMEMISTER = QStringLiteral("nomemister");
    static inline const QString COGNOMEMISTER = QStringLiteral("cognomemister");

    // The test and evaluation report pages.
    // The player of the player test sheet (a Giocatore), chosen last on its picker; absent until then.
    static inline const QString GIOCATORE_TEST = QStringLiteral("giocatore_test");
};
