#pragma once

#include "entity/Giocatore.h"
#include "screens/Screen.h"
#include "utils/MyDict.h"

#include <QList>
#include <QMap>
#include <QPointer>

class Popup_voto;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class ScrollPane;
class popup_numero;

// `valutazione` 1, the evaluation form of the player the evaluation list left in the session: height
// and weight on a three-digit picker, a mark for every item of the structure of the player's kind on
// the mark picker, and a free text. The form works on its own copy of the player; only a save that
// the database took writes the marks and the text back to the session's player and season, so the
// list and the report never show what is not stored. Leaving or opening the report with changes asks.
class ValutazioneScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString MSG_SALVATA = QStringLiteral("Scheda di valutazione salvata correttamente");
    static inline const QString MSG_ERRORE =
        QStringLiteral("Errore imprevisto durante il salvataggio della scheda di valutazione");
    static inline const QString DOMANDA_ESCI = QStringLiteral("Vuoi uscire senza salvare?");
    static inline const QString DOMANDA_REPORT =
        QStringLiteral("Passando al report le modifiche saranno perse. Proseguire?");
    static inline const QString TITOLO_ALTEZZA = QStringLiteral("Altezza (cm)");
    static inline const QString TITOLO_PESO = QStringLiteral("Peso (kg)");

    // Gaps of the form's column: under the physical block, and between lines.
    static constexpr int GAP_CATEGORIA = 22;
    static constexpr int GAP_RIGA = 5;
    static constexpr int PANE_BAR = 45;

    explicit ValutazioneScreen(DocumentClass &window);
    ~ValutazioneScreen() override;

    void setUp(int position) override;

    void showPopupVoto(QPushButton *field);
    void select_voto(const QString &text);
    void show_pp_altezza();
    void select_pp_altezza();
    void show_pp_peso();
    void select_pp_peso();
    void salva_valutazione();
    void conferma_esci_valutaz();
    void esci_valutaz();
    void conferma_condividi_voti();
    void condividi_voti();

    // The marks the fields on screen give: for every key of the structure a list of one value per field,
    // the other keys of the player's marks as they were.
    MyDict votiDaiCampi() const;

    Giocatore gioc;
    MyDict voti;
    MyDict etichette;
    // The mark fields by category key, in item order; under 0 the height and weight fields.
    QMap<int, QList<QPushButton *>> texts;
    QPointer<Popup_voto> pp_voto;
    QPointer<QPushButton> voto_selected;
    QPointer<popup_numero> pp_altezza;
    QPointer<popup_numero> pp_peso;

    QLabel *nome_valuta_tf;
    QLabel *gioc_port_switch_mc;
    QPlainTextEdit *valutaz_free_tf;
    ScrollPane *valutazioni_panel;
    QPointer<QWidget> list_mc;
    QFrame *categoria_0 = nullptr;
    QLabel *label_0_1 = nullptr;
    QLabel *label_0_2 = nullptr;
    QPushButton *voto_0_1 = nullptr;
    QPushButton *voto_0_2 = nullptr;
    QPushButton *esci_valutazione;
    QPushButton *valuta_condividi_btn;
    QPushButton *salva_valutazione_btn;

private:
    void build();
    QFrame *header(const QString &name, int y);
    // An item line at y: its name and its mark field.
    QFrame *riga(const QString &name, const QString &mark, int y, QLabel **label, QPushButton **field);
    void testo_modificato();
    popup_numero *pickerNumero(QPointer<popup_numero> &picker, const QString &title, void (ValutazioneScreen::*ok)());
    void chiudiPopup();
    // The saved player into the session and into the seasons held in memory.
    void riporta(const Giocatore &salvato);
};
