#pragma once

#include "screens/Screen.h"

#include <QImage>
#include <QPointer>
#include <QVariantMap>

class PhotoLoader;
class Popup_scatta_carica;
class QFrame;
class QLabel;
class QPushButton;
class RosaGrid;
class RosaModel;
class SeasonHeading;
class Stagione;
class UpinsertGiocGui;
class inserisci_foto_150;
class inserisci_squadra_305;
class logo_inserisci_24;

// `stagionemodifica` 3, the squad editor: the current season's heading and its players in a grid,
// and the buttons that insert, modify, withdraw, re-enable and delete a player, each change written
// at once, within the squad limit of the window's LIMITE_GIOCATORI rows (withdrawn players count).
// Entered right after a season was created from a template, it first copies the template's players
// into the new season. The share button leads to the season report pages, the exit to the home
// screen. The top right corner, beside the heading and the buttons, holds the picture frames: the
// selected player's photo (stored in his row), the team photo and the club logo (files of the
// season's folder), each changed through the photo popup of its kind.
class RosaScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString MSG_LIMITE = QStringLiteral("Siamo spiacenti, hai raggiunto il limite massimo di ");
    static inline const QString MSG_LIMITE_FINE = QStringLiteral(" giocatori nella rosa");
    static inline const QString MSG_NON_INSERITO =
        QStringLiteral("Si è verificato un errore imprevisto. Giocatore non inserito");
    static inline const QString MSG_NON_MODIFICATO =
        QStringLiteral("Si è verificato un errore imprevisto. Giocatore non modificato");
    static inline const QString MSG_SELEZIONA_MODIFICA =
        QStringLiteral("Seleziona un giocatore e poi premi il pulsante Modifica Giocatore");
    static inline const QString MSG_SELEZIONA_ELIMINA =
        QStringLiteral("Prima devi selezionare il giocatore che vuoi eliminare.");
    static inline const QString DOMANDA_ELIMINA =
        QStringLiteral("Cancellando il giocatore perderai ogni suo riferimento dalla stagione. Eliminare?");
    static inline const QString MSG_ERRORE_ELIMINA =
        QStringLiteral("Errore imprevisto durante l'eliminazione del giocatore");
    static inline const QString MSG_SELEZIONA_RITIRA =
        QStringLiteral("Prima devi selezionare il giocatore che vuoi disabilitare.");
    static inline const QString MSG_SELEZIONA_RIABILITA =
        QStringLiteral("Prima devi selezionare il giocatore che vuoi riabilitare.");
    static inline const QString MSG_SELEZIONA_FOTO =
        QStringLiteral("Seleziona un giocatore e poi premi sulla fototessera per aggiungere o modificare la sua foto");
    static inline const QString MSG_ERRORE_SALVA_FOTO =
        QStringLiteral("Errore imprevisto durante il salvatagio della foto");
    static inline const QString MSG_ERRORE_ELIMINA_FOTO =
        QStringLiteral("Errore imprevisto durante l'eliminazionedella foto");
    static inline const QString MSG_ERRORE_FOTO_SQUADRA =
        QStringLiteral("Errore durante il caricamento dell'imgSquadra");

    // Where the grid stands on the stage.
    static constexpr int GRID_X = 40;
    static constexpr int GRID_Y = 224;

    explicit RosaScreen(DocumentClass &window);
    ~RosaScreen() override;

    void setUp(int position) override;

    // The limit message for that limit.
    static QString messaggioLimite(int limite);

    void inserisci_gioc_popup();
    void modifica_giocatore();
    void inserisci_gioc(const QString &mode);
    void canc_from_list_edit();
    void cancella_giocatore_action(int idGiocatore);
    void ritira_giocatore();
    void riabilita_giocatore();
    void condividi_stagione();
    void esci_rosa();

    void gioc_selected();
    void show_popup_foto();
    void foto_scelta();
    void canc_foto();
    void show_popup_foto_squadra();
    void foto_squadra_scelta();
    void canc_foto_squadra();
    void show_popup_logo();
    void foto_logo_scelta();
    void canc_foto_logo();
    void loadFotoSquadra(const QByteArray &bytes);
    void displayImageEvent(const QImage &picture);
    void loaderIOErrorHandlerSquadra();

    QLabel *campoSocieta;
    QLabel *campoAnnoStagione;
    QLabel *campoCategoria;
    QLabel *campoMister;
    RosaModel *rosa;
    RosaGrid *lista_giocatori_grid;
    QPushButton *ins_giocmod_btn;
    QPushButton *modif_giocmod_btn;
    QPushButton *ritira_giocmod_btn;
    QPushButton *riabilita_giocmod_btn;
    QPushButton *canc_giocmod_btn;
    QPushButton *condividistagione_btn;
    QPushButton *escimod_btn;
    // Made at the first insert or modify of the visit, reused afterwards.
    QPointer<UpinsertGiocGui> upinsert;

    inserisci_foto_150 *inserisci_foto_mc;
    inserisci_squadra_305 *inserisci_foto_squadra_mc;
    logo_inserisci_24 *logo_mc;
    // The visit's photo popups: the player's made at set-up, the team's and the logo's at the
    // first tap on their frame.
    QPointer<Popup_scatta_carica> pp_scatta_foto;
    QPointer<Popup_scatta_carica> pp_scatta_foto_squadra;
    QPointer<Popup_scatta_carica> pp_scatta_logo;
    QImage imgSquadraBD;
    QImage imgLogoBD;

private:
    // Builds the rows: the season's players, or copies of the template's stored into the season.
    QList<QVariantMap> righe(const Stagione &stagione);
    QList<QVariantMap> copiaModello(const Stagione &modello, int idStagione);
    UpinsertGiocGui *form();
    // Withdraw (0) or re-enable (1) the selected player.
    void setAttivo(int attivo, const QString &senzaSelezione);
    // The current season in the session reads its players again, for the screens that follow.
    void rileggi_giocatori();
    void messaggio(const QString &text);
    void forgetPhotos();
    Popup_scatta_carica *photoPopup(const QString &kind, const QImage &picture, void (RosaScreen::*saved)(),
                                    void (RosaScreen::*deleted)());
    // Keeps the popup showing a picture that could not be deleted, once it has cleared its own copy.
    void keepInPopup(Popup_scatta_carica *popup, const QImage &picture);
    // Redraws the row as now held and selects it again.
    void reselect(int row, const QVariantMap &riga);

    SeasonHeading *m_heading;
    int m_idStagione = -1;
    // The player whose row the form is modifying.
    int m_idInModifica = -1;
    QPointer<PhotoLoader> fileLoaderSq;
};
