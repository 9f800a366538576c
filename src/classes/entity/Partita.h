#pragma once

#include "Symbols.h"
#include "entity/Convocato.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QString>

#include <optional>

// One match of a season: header, result, notes, the positions of both teams' tokens on the pitch
// and the call-ups. The match editor keeps it in the session as cur_partita, changes a clone and
// hands the clone to DaoPartita. The call-up list is present on a match read by its id and absent
// on the matches of the season's list.
//
// Positions text: one "x-y" pair per token joined by "/", x and y the token's place divided by the
// pitch's width and height, in plain decimal notation ("0.1-0.5/0.3-0.25"); the empty text stores no
// positions.
class Partita
{
public:
    Partita() = default;
    Partita(int id_partita, int id_stagione, const QDateTime &quando, const QString &luogo,
            const QString &collaboratore, const QString &squadraCasa, const QString &squadraOspite,
            const QString &ritrovo_luogo = QString(), const QDateTime &ritrovo_quando = QDateTime(),
            bool isMiasquadVisibile = true, bool isAvversVisibile = false,
            const std::optional<QList<Convocato>> &convocati = std::nullopt, unsigned numero = 0, unsigned golCasa = 0,
            unsigned golOspite = 0, unsigned tipo = Symbols::PAR_CAMPIONATO, const QString &note = QString(),
            const QString &note_avversario = QString(), const QString &posizioneMiasquadra = QString(),
            const QString &posizioneAvversari = QString(), int num_giocatori = 11);

    int getId_Partita() const { return m_idPartita; }
    int getId_Stagione() const { return m_idStagione; }
    QDateTime getQuando() const { return m_quando; }
    QString getLuogo() const { return m_luogo; }
    QString getCollaboratore() const { return m_collaboratore; }
    QString getSquadraCasa() const { return m_squadraCasa; }
    QString getSquadraOspite() const { return m_squadraOspite; }
    QString getRitrovoLuogo() const { return m_ritrovoLuogo; }
    // Invalid when the match has no meeting time.
    QDateTime getRitrovoQuando() const { return m_ritrovoQuando; }
    bool isMiasquadraVisibile() const { return m_miasquadraVisibile; }
    bool isAvversarioVisibile() const { return m_avversarioVisibile; }
    // The match's own list (not a copy); nullopt when the match was read without call-ups.
    std::optional<QList<Convocato>> &getConvocati() { return m_convocati; }
    const std::optional<QList<Convocato>> &getConvocati() const { return m_convocati; }
    unsigned getNumero() const { return m_numero; }
    unsigned getGolCasa() const { return m_golCasa; }
    unsigned getGolOspite() const { return m_golOspite; }
    unsigned getTipo() const { return m_tipo; }
    QString getNote() const { return m_note; }
    QString getNoteAvversario() const { return m_noteAvversario; }
    QString getPosizioneMiasquadra() const { return m_posizioneMiasquadra; }
    QString getPosizioneAvversari() const { return m_posizioneAvversari; }
    int getNumGiocatori() const { return m_numGiocatori; }

    void setQuando(const QDateTime &quando) { m_quando = quando; }
    void setLuogo(const QString &luogo) { m_luogo = luogo; }
    void setCollaboratore(const QString &collaboratore) { m_collaboratore = collaboratore; }
    void setSquadraCasa(const QString &squadra) { m_squadraCasa = squadra; }
    void setSquadraOspite(const QString &squadra) { m_squadraOspite = squadra; }
    void setRitrovoLuogo(const QString &luogo) { m_ritrovoLuogo = luogo; }
    void setRitrovoQuando(const QDateTime &quando) { m_ritrovoQuando = quando; }
    void setMiasquadraVisibile(bool visibile) { m_miasquadraVisibile = visibile; }
    void setAvversarioVisibile(bool visibile) { m_avversarioVisibile = visibile; }
    void setConvocati(const std::optional<QList<Convocato>> &convocati) { m_convocati = convocati; }
    void setNumero(unsigned numero) { m_numero = numero; }
    void setGolCasa(unsigned gol) { m_golCasa = gol; }
    void setGolOspite(unsigned gol) { m_golOspite = gol; }
    void setTipo(unsigned tipo) { m_tipo = tipo; }
    void setNote(const QString &note) { m_note = note; }
    void setNoteAvversario(const QString &note) { m_noteAvversario = note; }
    void setPosizioneMiasquadra(const QString &posizioni) { m_posizioneMiasquadra = posizioni; }
    void setPosizioneAvversari(const QString &posizioni) { m_posizioneAvversari = posizioni; }
    void setNumGiocatori(int n) { m_numGiocatori = n; }

    // Kick-off and meeting time formatted in a locale; an absent meeting time gives the empty text.
    QString getQuandoStr(const QString &pattern = QStringLiteral("dd-MM-yyyy"),
                         const QString &locale = QStringLiteral("it_IT")) const;
    QString getRitrovoQuandoStr(const QString &pattern = QStringLiteral("dd-MM-yyyy"),
                                const QString &locale = QStringLiteral("it_IT")) const;
    // Two digits at least: 7 gives "07".
    QString getNumeroStr() const;
    // "CAMPIONATO", "AMICHEVOLE", "TORNEO"; the empty text for an unknown type.
    QString getTipoStr() const;

    // The positions as (x, y) pairs; empty when none are stored or when the text does not hold one
    // pair per player a side.
    QList<QPointF> getPosizioneMiasquadraArray() const;
    QList<QPointF> getPosizioneAvversariArray() const;
    void setPosizioneMiasquadraArray(const QList<QPointF> &posizioni);
    void setPosizioneAvversariArray(const QList<QPointF> &posizioni);

    // The most players that may be called up: twice the players a side, but 14 for five a side.
    int getMaxConvocati() const;
    // Base name of the match's report snapshots: P03_20150305.
    QString getFileName() const;

    // The squad call-ups, or the outside ones, in list order. The pointers are the match's own
    // call-ups, so a change through them changes the match; they stay valid until the call-up list
    // itself is changed or the match goes away. A plain copy of the match taken meanwhile may share
    // them (clone() never does). An absent list gives an empty one.
    QList<Convocato *> getConvocatiInterni();
    QList<Convocato *> getConvocatiEsterni();
    QList<const Convocato *> getConvocatiInterni() const;
    QList<const Convocato *> getConvocatiEsterni() const;

    // A copy that shares nothing with this match; an absent call-up list becomes an empty one.
    Partita clone() const;

    // The positions text of a list of pairs, and the pairs of a text for n players a side.
    static QString positionsToText(const QList<QPointF> &posizioni);
    static QList<QPointF> positionsFromText(const QString &text, int n);

private:
    int m_idPartita = -1;
    int m_idStagione = -1;
    QDateTime m_quando;
    QString m_luogo;
    QString m_collaboratore;
    QString m_squadraCasa;
    QString m_squadraOspite;
    bool m_miasquadraVisibile = true;
    bool m_avversarioVisibile = false;
    std::optional<QList<Convocato>> m_convocati;
    unsigned m_numero = 0;
    unsigned m_golCasa = 0;
    unsigned m_golOspite = 0;
    unsigned m_tipo = Symbols::PAR_CAMPIONATO;
    QString m_note;
    QString m_noteAvversario;
    QString m_posizioneMiasquadra;
    QString m_posizioneAvversari;
    QString m_ritrovoLuogo;
    QDateTime m_ritrovoQuando;
    int m_numGiocatori = 11;
};

Q_DECLARE_METATYPE(Partita)
