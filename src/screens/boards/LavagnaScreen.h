#pragma once

#include "screens/Screen.h"

#include <QString>

#include <functional>

class BoardCover;
class QPushButton;

// The board screen at position 1 of each of the three board scenes: the container into which the
// board module is loaded at every entry, the exit and snapshot buttons, and the two side covers
// that only saved pictures show. One class over the three boards: each row of boards() names the
// module, the placed elements and the handlers of one of them.
class LavagnaScreen : public Screen
{
    Q_OBJECT
public:
    static inline const QString MSG_USCITA = QStringLiteral("Stai per uscire dalla lavagna. Sei sicuro?");
    static inline const QString MSG_ERRORE = QStringLiteral("Impossibile caricare la lavagna. Scrivi a ");
    static inline const QString MSG_ERRORE_SEGNALA = QStringLiteral(" per segnalare questo errore (");
    static constexpr int ERRORE_WIDTH = 950;

    enum class Foto
    {
        LavModTat, // the folder is the board's own
        Esercizi   // the coach picks one of the exercise folders
    };

    struct Lavagna
    {
        QString scene;
        QString module;
        QString title; // on the covers
        const char *container;
        const char *exit;
        const char *snapshot;
        const char *coverSx;
        const char *coverDx;
        void (LavagnaScreen::*checkUscita)();
        void (LavagnaScreen::*confermaUscita)();
        void (LavagnaScreen::*scatta)();
        Foto foto;
        std::function<QString()> folder; // LavModTat only
    };

    static const QList<Lavagna> &boards();
    static const Lavagna &board(const QString &scene);

    LavagnaScreen(DocumentClass &window, const Lavagna &lavagna);

    void setUp(int position) override;

    const Lavagna &lavagna() const { return m_lavagna; }

    QWidget *swfcontainer;
    QPushButton *btn_exit;
    QPushButton *btn_snapshot;
    BoardCover *cover_sx;
    BoardCover *cover_dx;

    // Exit buttons: the question; its yes.
    void check_uscita_lavtattica();
    void conferma_uscita_lavtat();
    void check_uscita1();
    void conferma_uscita11();
    void check_uscita_lavmoduli();
    void conferma_uscita_lavmod();
    // Snapshot buttons.
    void snapshot_tattica();
    void snapshot_esercizio1();
    void snapshot_moduli();

private:
    void carica();
    void erroreCaricamento(const QString &error);
    void chiediUscita();
    void esci();
    void scatta();

    Lavagna m_lavagna;
};
