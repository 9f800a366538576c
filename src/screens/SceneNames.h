/*
 * Holds the text keys by which SceneTable registers a scene, finds it again and swaps a screen in
 * it. The table compares keys as whole, case-sensitive strings and throws when one is registered
 * twice, so two constants must not share a value. Code that uses a constant follows a change of
 * its value by itself, while a literal copy of the old text would stop matching.
 */
#pragma once

#include <QString>

// The name of every scene of the window, for the subsystems that register them and the screens that
// go there. The opening scene has no name (DocumentClass::openingScene()). Class-level only.
class SceneNames
{
public:
    SceneNames() = delete;

    // Shell
    static inline const QString ANIMAZIONE = QStringLiteral("animazione");
    // The members are inline, so this header can be included in many source files and still give
    // one object per name, with no definition in a .cpp.
    static inline const QString INIZIO = QStringLiteral("inizio");
    // A value is its constant's name in lower case, underscores included: ERRORE_MEMORIA gives
    // "errore_memoria", STAGIONEMODIFICA gives "stagionemodifica" with none.
    static inline const QString ERRORE_MEMORIA = QStringLiteral("errore_memoria");
    // Home screen, with its lists and menus
    static inline const QString HOME = QStringLiteral("home");
    // Information and links
    static inline const QString INFORMAZIONI = QStringLiteral("informazioni");
    static inline const QString QUESTIONARIO = QStringLiteral("questionario");
    // Settings
    static inline const QString IMPOSTAZIONI = QStringLiteral("impostazioni");
    // Exercise library
    static inline const QString LIVELLI = QStringLiteral("livelli");
    // Seasons
    static inline const QString STAGIONEMODIFICA = QStringLiteral("stagionemodifica");
    static inline const QString STAGIONECONDIVIDI = QStringLiteral("stagionecondividi");
    // Trainings
    static inline const QString ALLENAMENTOCREA = QStringLiteral("allenamentocrea");
    static inline const QString ALLENAMENTOCONDIVIDI = QStringLiteral("allenamentocondividi");
    // Matches
    static inline const QString PARTITACREA = QStringLiteral("partitacrea");
    static inline const QString PARTITACONDIVIDI = QStringLiteral("partitacondividi");
    // Galleries
    static inline const QString GALLERIA_ESERCIZIO = QStringLiteral("galleria_esercizio");
    static inline const QString GALLERIA_STAGIONE = QStringLiteral("galleria_stagione");
    // Physical tests
    static inline const QString TEST = QStringLiteral("test");
    static inline const QString TEST_INSERISCI = QStringLiteral("test_inserisci");
    // This key and the next two share a beginning, but a lookup needs the full text:
    // "test_condividi" alone finds none of them.
    static inline const QString TEST_CONDIVIDI_SESSIONI = QStringLiteral("test_condividi_sessioni");
    static inline const QString TEST_CONDIVIDI_MISURAZIONI = QStringLiteral("test_condividi_misurazioni");
    static inline const QString TEST_CONDIVIDI_GIOCATORE = QStringLiteral("test_condividi_giocatore");
    // Evaluations
    static inline const QString VALUTAZIONE_STRUTTURA = QStringLiteral("valutazione_struttura");
    // This text also begins three other keys, such as "valutazioneglobale". They stay apart
    // because the table tests for equality; a test on the beginning of the name would mix them up.
    static inline const QString VALUTAZIONE = QStringLiteral("valutazione");
    static inline const QString VALUTAZIONECONDIVIDI = QStringLiteral("valutazionecondividi");
    static inline const QString VALUTAZIONEGLOBALE = QStringLiteral("valutazioneglobale");
    // Statistics
    static inline const QString STATISTICHEGIOCATORI = QStringLiteral("statistichegiocatori");
    static inline const QString STATISTICHEALLENAMENTI = QStringLiteral("statisticheallenamenti");
    static inline const QString STATISTICHEALLENAMENTIPRESENZE = QStringLiteral("statisticheallenamentipresenze");
    static inline const QString STATISTICHEPRESENZE = QStringLiteral("statistichepresenze");
    static inline const QString STATISTICHEPARTITA = QStringLiteral("statistichepartita");
    // Drawing boards
    static inline const QString LAVAGNA_TATTICA = QStringLiteral("lavagna_tattica");
    static inline const QString LAVAGNA_ESERCIZI = QStringLiteral("lavagna_esercizi");
    static inline const QString LAVAGNA_MODULI = QStringLiteral("lavagna_moduli");
};
