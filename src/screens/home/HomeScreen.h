#pragma once

#include "entity/Stagione.h"
#include "screens/Screen.h"

#include <QImage>
#include <QPointer>
#include <QString>

#include <optional>

class HomeBackdrop;
class HomeButton;
class LevelBadge;
class PhotoFrame;
class PhotoLoader;
class Popup_scatta_carica;
class QLabel;
class SeasonBar;

// The home screen, `home` 1, and the controls that stay on screen over the whole scene `home`:
// one screen for positions 1 to 34, so the season bar and the home buttons keep their state and
// their handlers over the seasons panel, the lists and the menus of the other positions, which
// lie beneath them (in front()). Only the set-up step of position 1 wires them.
//
// The screens of the other positions put their content into HomeArt::CONTENT (lists into
// HomeArt::LIST_PANEL); the rail on the left and the bar along the top stay theirs.
class HomeScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString ERRORE_FOTO_SQUADRA = QStringLiteral("Errore durante il caricamento dell'imgSquadra");
    static inline const QString ERRORE_FOTO_MISTER = QStringLiteral("Errore durante il caricamento dell'imgMister");
    static inline const QString ERRORE_ELIMINA_MISTER =
        QStringLiteral("Non è stato possibile eliminare la foto del mister");
    static inline const QString DOMANDA_USCITA = QStringLiteral("Vuoi uscire da Orvalda?");
    static inline const QString PRIMA_LA_STAGIONE = QStringLiteral("Prima devi caricare una stagione");

    explicit HomeScreen(DocumentClass &window);
    ~HomeScreen() override;

    void setUp(int position) override;
    void positionShown(int position) override;

    // The season in the session (`cur_stagione`), or none.
    static std::optional<Stagione> stagioneCorrente();

    // --- Handlers ---------------------------------------------------------------------------------
    // Menu toggles: a button whose menu or list is shown closes it (the bare home screen);
    // otherwise it opens its own, shown or played.
    void allenamento();
    void partita();
    void statistiche();
    void test();
    void valuta();
    void lavagne();
    void galleria();
    void visitaci();
    void info();
    void inpostazioni();
    // The season bar: from the bare home screen it slides the seasons panel in; from anywhere
    // else it closes whatever is open.
    void top_stagione();
    // The squad button: the current season's squad editor, or the message that there is none.
    void stagione();
    void open_stagione();
    // The level badge: the exercise library of the shown season's level.
    void load_livello();
    void exit_app();
    void exit_app_action();

    void show_popup_foto_mister();
    void foto_mister_scelta();
    void canc_foto_mister();

    // The two steps that show each photo.
    void loadFotoSquadraHome(const QByteArray &bytes);
    void displaySquadraHomeEvent(const QImage &picture);
    void loadFotoMister(const QByteArray &bytes);
    void displayImageMisterEvent(const QImage &picture);
    void loaderIOErrorHandlerMister();

    // --- Controls -----------------------------------------------------------------------------------
    SeasonBar *top_stagione_mc;
    LevelBadge *livelli_mc;
    HomeBackdrop *cover_no_stagione_caricata;
    PhotoFrame *foto_squadra_home;
    PhotoFrame *inserisci_fotomister_mc;
    QLabel *mister_tf;
    QLabel *vers_tf;
    HomeButton *stagione_btn;
    HomeButton *allenamento_btn;
    HomeButton *partita_btn;
    HomeButton *statistiche_btn;
    HomeButton *test_btn;
    HomeButton *valuta_btn;
    HomeButton *lavagne_btn;
    HomeButton *galleria_btn;
    HomeButton *visitaci_btn;
    HomeButton *info_btn;
    HomeButton *inpostazioni_btn;
    HomeButton *exit_btn;

    // --- State of the screen --------------------------------------------------------------------------
    int liv = 0;
    std::optional<QString> file_img_sq;
    QPointer<PhotoLoader> fileLoaderSq;
    QImage imgSquadraBD;
    std::optional<QString> file_img;
    QPointer<PhotoLoader> fileLoader;
    QImage imgMisterBD;
    QPointer<Popup_scatta_carica> pp_scatta_foto_mister;

private:
    void toggle(int position, int playFrom);
    void mostraStagione(const Stagione &season);
    void mostraNessunaStagione();
    void forgetFotoSquadra();
    void forgetFotoMister();
    void forgetPopupMister();
    QWidget *stageForMessages() const;

    // The season whose team photo the frame shows (-1: none), so that another season's photo never
    // stays on screen.
    int m_fotoSquadraStagione = -1;
};
