#pragma once

#include "PopupCard.h"

class QLabel;
class QPushButton;

// The result tab's counters popup for one player: the three digits of the minutes, goals, assists,
// yellow and red cards and the mark, each with an up and a down button and its own bounds (each
// minute digit wraps by itself; goals up to 99, yellow cards 2, red 1, assists unbounded; the mark
// from "s.v." to 1 and on in halves up to 10). The tab fills it, wires OK and reads it back; cancel
// closes it and changes nothing.
class popup_contatore : public PopupCard
{
    Q_OBJECT
public:
    static constexpr int MAX_GOL = 99;
    static constexpr int MAX_GIALLI = 2;
    static constexpr int MAX_ROSSI = 1;
    static constexpr double MIN_VOTO = 1;
    static constexpr double MAX_VOTO = 10;
    static constexpr double PASSO_VOTO = 0.5;

    explicit popup_contatore(QWidget *container);

    // The mark as it shows on the tab: "s.v." for 0, otherwise its shortest decimal text ("6.5", "7").
    static QString testoVoto(double voto);

    // Takes the values to show; the minutes are split into their three digits.
    void riempi(const QString &nome, int numero, int minuti, int gol, int assist, int gialli, int rossi, double voto);

    // The shown values: the minutes as hundreds, tens and units put together, the counts as shown.
    QString getMinuti() const;
    QString getGol() const;
    QString getAssist() const;
    QString getGialli() const;
    QString getRossi() const;
    // 0 for "s.v.".
    double get_voto() const { return m_voto; }
    void set_voto(double voto);

    QLabel *convocato_tf;
    QLabel *maglia_tf;
    QLabel *minuti_cent_tf;
    QLabel *minuti_dec_tf;
    QLabel *minuti_unit_tf;
    QLabel *gol_tf;
    QLabel *assist_tf;
    QLabel *gialli_tf;
    QLabel *rossi_tf;
    QLabel *voto_tf;
    QPushButton *minuti_cent_up_btn;
    QPushButton *minuti_cent_down_btn;
    QPushButton *minuti_dec_up_btn;
    QPushButton *minuti_dec_down_btn;
    QPushButton *minuti_unit_up_btn;
    QPushButton *minuti_unit_down_btn;
    QPushButton *gol_up_btn;
    QPushButton *gol_down_btn;
    QPushButton *assist_up_btn;
    QPushButton *assist_down_btn;
    QPushButton *gialli_up_btn;
    QPushButton *gialli_down_btn;
    QPushButton *rossi_up_btn;
    QPushButton *rossi_down_btn;
    QPushButton *voto_up_btn;
    QPushButton *voto_down_btn;
    QPushButton *ok_btn;
    QPushButton *annulla_btn;

private:
    // The eight values, in the order of the columns.
    enum Valore
    {
        Cent,
        Dec,
        Unit,
        Gol,
        Assist,
        Gialli,
        Rossi,
        Voto,
        VALORI
    };
    void passo(int valore, int verso);
    void mostra(int valore);

    int m_conteggi[Voto] = {};
    double m_voto = 0;
    QLabel *m_campi[VALORI] = {};
};
