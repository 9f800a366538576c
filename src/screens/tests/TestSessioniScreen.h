#pragma once

#include "entity/Test.h"
#include "screens/Screen.h"

#include <QPointer>

#include <array>

class QLabel;
class QPushButton;
class SeasonHeading;
class popup_rinomina_sessione;
class test_sessione;

// `test` 1, the home of the current season's physical tests: the set-up of the four kinds (each a
// button to its parameter screen), the season's test sessions as rows with the number of players
// measured in each kind, and the buttons that add a session and open the player test sheet.
// Entering it loads the season's test record into the session (TestStagione), where the other test
// screens find it; every change made here goes to the database first and then to that record.
class TestSessioniScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString DOMANDA_CANCELLA =
        QStringLiteral("Cancellando la sessione perderai tutti i dati in essa registrati. Confermi la cancellazione?");
    static inline const QString ERRORE_IMPREVISTO = QStringLiteral("Errore imprevisto");
    static inline const QString NOME_SESSIONE = QStringLiteral("Sessione ");

    // Where the rows lie on the stage.
    static constexpr int LISTA_X = 40;
    static constexpr int LISTA_Y = 214;

    explicit TestSessioniScreen(DocumentClass &window);
    ~TestSessioniScreen() override;

    void setUp(int position) override;

    void addRigaSessione(int idSessione, const QString &nome, const std::array<int, 4> &conteggi = {});
    void add_sessione();
    void canc_sessione(test_sessione *riga);
    void canc_sessione_action(int idSessione);
    void popup_rinomina_sess(test_sessione *riga);
    void rinomina_sessione();
    void goto_test_giocatore();

    // The rows in the order they stand, top first.
    QList<test_sessione *> righe() const;
    const Test &test() const { return m_test; }

    QLabel *h_vel_lungh_tf;
    QLabel *h_rv_ripet_tf;
    QLabel *h_rv_lungh_tf;
    QLabel *h_pa_time_tf;
    QLabel *h_for_steps_tf;
    QWidget *lista_sessioni_mc;
    QPushButton *add_sessione_btn;
    QPushButton *test_esci_btn;
    QPushButton *test_gioc_btn;
    QPushButton *velo_btn;
    QPushButton *resvelo_btn;
    QPushButton *potaero_btn;
    QPushButton *forzaesplo_btn;

    int ses_y = 0;
    QPointer<test_sessione> sesrow;
    QPointer<popup_rinomina_sessione> pp_rinom_ses;

private:
    void esci();
    // The parameter screens of VEL, RV, PA and FOR.
    void goto_velo();
    void goto_resvelo();
    void goto_potaero();
    void goto_forzaesplo();
    // The record changed here goes back to the session, for the screens that follow.
    void salvaTest();
    void errore();
    void aggiornaVuota();

    SeasonHeading *m_heading;
    QLabel *m_vuota;
    Test m_test;
};
