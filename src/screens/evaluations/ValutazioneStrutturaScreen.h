#pragma once

#include "screens/SceneTable.h"
#include "screens/Screen.h"
#include "utils/MyDict.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QPushButton;
class ScrollPane;
class ValutazioneGUI;
class colonna_valutazione;

// `valutazione_struttura` 1 and 2, the editors of the goalkeepers' and of the other players' evaluation
// structure: twins of one class that differ in the structure they read and store, their controls'
// names and the message of a save. The coach renames, adds and deletes categories and items within the
// structure's limit, puts the built-in structure back, and saves; the players' stored marks follow
// their criteria through the save. Opened from the evaluations menu, to which the exit returns.
class ValutazioneStrutturaScreen : public Screen
{
    Q_OBJECT
public:
    enum class Tipo
    {
        Portiere,   // position 1
        NonPortiere // position 2
    };

    static inline const QString MSG_LIMITE = QStringLiteral("Non puoi inserire più di ");
    static inline const QString MSG_LIMITE_FINE = QStringLiteral(" tra categorie e voci di valutazione");
    static inline const QString MSG_SALVATO_PORTIERE = QStringLiteral("Salvato");
    static inline const QString MSG_SALVATO_NON_PORTIERE = QStringLiteral("Scheda di valutazione salvata");
    static inline const QString MSG_ERRORE_SALVATAGGIO = QStringLiteral("Errore imprevisto durante il salvataggio");
    static inline const QString DOMANDA_ESCI = QStringLiteral("Vuoi uscire senza salvare le modifiche?");
    static inline const QString DOMANDA_DEFAULT =
        QStringLiteral("Vuoi sovrascrivere la tua scheda di valutazione con quella predefinita?");
    static inline const QString MSG_ILLEGGIBILE =
        QStringLiteral("La scheda di valutazione salvata non è leggibile: viene mostrata quella predefinita.");

    // Gap between category blocks, and how far below a new block's top the pane scrolls.
    static constexpr int BLOCK_GAP = 7;
    static constexpr int SCROLL_NEW_BLOCK = 40;
    static constexpr int PANE_BAR = 45;

    ValutazioneStrutturaScreen(DocumentClass &window, Tipo tipo);

    // The scene table's maker of the editor of position 1 (goalkeepers) or 2 (the other players).
    static SceneTable::Factory factory(Tipo tipo);
    static QString messaggioLimite();

    void setUp(int position) override;

    // Lays the blocks out top down and refreshes the pane.
    void riordina();
    void callback_modifica();
    // The limit test for one more item (ValutazioneGUI::VOCE) or category (ValutazioneGUI::CAT), with
    // its message when refused.
    bool can_enlarge_valutaz(const QString &kind);
    // One block for each category but "0", in ascending key order, below the blocks already there.
    void build_valutazioni(const MyDict &struttura);
    void add_cat();
    void salva_voci();
    void conferma_esci_valutazione();
    void esci_valutazione();
    void conferma_carica_valutaz_default();
    void carica_valutaz_default();

    Tipo tipo() const { return m_tipo; }
    bool portiere() const { return m_tipo == Tipo::Portiere; }
    // The structure this editor saves from the blocks on screen.
    MyDict struttura() const;

    ScrollPane *panel;
    QPointer<colonna_valutazione> elenco;
    // The structure read on entry, or the built-in one once the coach took it.
    MyDict valut;
    QPushButton *add_cat_btn;
    QPushButton *salva_voci_btn;
    QPushButton *esci_valutazione_btn;
    QPushButton *valutaz_default_btn;

private:
    MyDict leggi() const;
    void scrivi(const MyDict &struttura) const;
    const MyDict &predefinita() const;
    ValutazioneGUI *newBlock(const QString &categoria, const std::optional<QStringList> &voci);
    // Blocks and rows taken from a structure that is not the stored one find their stored category and
    // item by name: the first of the same name not taken yet.
    void matchStored();
    // After a save the blocks show the stored structure as it now is.
    void renumber();
    void rileggiGiocatori();

    Tipo m_tipo;
    // The structure the players' marks follow: the one stored, as read on entry or written since.
    MyDict m_salvata;
    // The stored structure could not be read: no mark is moved until a save has written a new one.
    bool m_illeggibile = false;
};
