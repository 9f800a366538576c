#pragma once

#include "Symbols.h"
#include "entity/Convocato.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

// The read-only queries of the statistics screens, over the trainings, attendance, matches and
// call-ups of one season, on the shared connection. Class-level only, nothing cached: every call
// reads afresh and a DbError reaches the caller.
//
// A range [from, to] ends at 00:00 of the day after `to` (an event stamped exactly at that midnight
// still belongs to `to`). It starts at 00:00 of `from`'s day in the statements that bound it in SQL
// (players, trainings summary) and at the instant `from` in the ones that number the season's rows
// first and drop the earlier ones afterwards (matches, matches summary, trainings). Day texts are
// local, as quando is stored.
//
// Each statement is one named text with named parameters (:stagione, :inizio, :fine, :tipo,
// :giocatore), so that the same SQL can be run elsewhere (the benchmark hands it to the sqlite3 shell).
class DaoStatistiche
{
public:
    DaoStatistiche() = delete;

    // One player of the season over a range.
    struct StatGiocatore
    {
        int id_giocatore = -1;
        QString nome; // surname and initial
        int convocazioni = 0;
        int minuti = 0;
        int gol = 0;
        int assist = 0;
        int gialli = 0;
        int rossi = 0;
        int allenamenti = 0;
        int allenamenti_perc = 0;
        int count = 0;
        int count_inv = 0;
    };

    // Outcome of a match for the own team.
    enum Esito
    {
        VITTORIA = 1,
        SCONFITTA = 2,
        PAREGGIO = 3
    };

    struct StatPartita
    {
        int num = 0;    // ordinal in the season, every type counting
        QString data;   // "yyyy-MM-dd"
        QString orario; // "HH:mm"
        QString tipo;   // the type's name
        QString sq_casa;
        QString sq_osp;
        int gol_fatti = 0;
        int gol_subiti = 0;
        int gialli = 0;
        int rossi = 0;
        int esito_frame = PAREGGIO;
        int count = 0;
        int count_inv = 0;
    };

    struct StatAllenamento
    {
        int num = 0;
        QString data;
        QString orario;
        QString luogo;
        QString collab;
        QList<int> durate; // minutes of the seven phases
        int durata_tot = 0;
        int presenze = 0;
        QString media_borg; // "6.5", "7", or empty without ratings
        int count = 0;
        int count_inv = 0;
    };

    // One training of the season at which the player has an attendance row.
    struct StatGiocatoreAllenamento
    {
        QString adata; // "yyyy-MM-dd"
        bool presente = false;
        int casacca = 0; // bib colour, or the absence reason as its negative code
    };

    // One match of the season at which the player has a call-up row, called up or not.
    struct StatGiocatorePartita
    {
        QString strquando; // "yyyy-MM-dd"
        QString squadra_casa;
        QString squadra_ospite;
        Convocato convocato; // slot code, minutes, goals, assists, cards and mark
    };

    // Every player of the season, withdrawn ones included, by surname then name (character codes).
    // The match type filters the six match columns only; -1 counts every type.
    static QList<StatGiocatore> getStatGiocatori(int idStagione, QDateTime from, QDateTime to,
                                                 int tipo = Symbols::PAR_TUTTE);

    // The matches with at least one call-up row. The club name tells the own side: a home team that
    // is the club's name in any letter case means the club played at home.
    // Order "asc" is ascending, anything else descending; "data" and "tipo" sort as text ignoring
    // letter case, other keys as numbers with ties kept in time order both ways.
    static QList<StatPartita> getStatPartite(int idStagione, QDateTime from, QDateTime to, const QString &club,
                                             int tipo = Symbols::PAR_TUTTE, const QString &key = QStringLiteral("data"),
                                             const QString &order = QStringLiteral("desc"));
    // Totals of the same matches as texts: golfatti, golsubiti, vittorie, pareggi, sconfitte, gialli,
    // rossi; "0" each when there are none.
    static QMap<QString, QString> getStatPartiteGlob(int idStagione, QDateTime from, QDateTime to, const QString &club,
                                                     int tipo = Symbols::PAR_TUTTE);

    // The trainings with at least one attendance row; sort keys "data" and "luogo" are text.
    static QList<StatAllenamento> getStatAllenamenti(int idStagione, QDateTime from, QDateTime to,
                                                     const QString &key = QStringLiteral("data"),
                                                     const QString &order = QStringLiteral("desc"));
    // Means of the same trainings as texts: fase1perc..fase7perc, presenze, durata; "0" when empty.
    static QMap<QString, QString> getStatAllenamentiGlob(int idStagione, QDateTime from, QDateTime to);

    // Player id text -> day of the month ("1".."31") -> one letter per training that day, in time
    // order: "P" present, "A" absent. Players and days without attendance rows have no key.
    static QMap<QString, QMap<QString, QString>> getStatGiocatoriAllenamentiMese(int idStagione, int month, int year);
    // The player's attendance over the whole season, in time order.
    static QList<StatGiocatoreAllenamento> getStatGiocatoreAllenamenti(int idStagione, int idGiocatore);
    // The player's call-up rows over the whole season, in time order; -1 lists every type.
    static QList<StatGiocatorePartita> getStatGiocatorePartite(int idStagione, int idGiocatore,
                                                               int tipo = Symbols::PAR_TUTTE);

    // The statements, as run.
    static const char *const SQL_GIOCATORI_PARTITE;
    static const char *const SQL_GIOCATORI_PRESENZE;
    static const char *const SQL_PARTITE;
    static const char *const SQL_ALLENAMENTI;
    static const char *const SQL_ALLENAMENTI_GLOB;
    static const char *const SQL_ALLENAMENTI_MESE;
    static const char *const SQL_GIOCATORE_ALLENAMENTI;
    static const char *const SQL_GIOCATORE_PARTITE;

    // The day texts the statements compare with: the start of `from`'s day and the day after `to`.
    static QString dayText(const QDateTime &when);
    static QString dayAfterText(const QDateTime &when);
};
