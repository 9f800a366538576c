/*
 * Holds a match's data and turns it into display texts, a file base name, the call-up limit and
 * lists of called-up players. Each side's positions are kept as one text, written by
 * positionsToText and parsed by positionsFromText, which checks it against the number of players a
 * side. The squad and outside players are picked from a single list by their flag and returned as
 * pointers into it, valid only while that list keeps its storage.
 */
#include "Partita.h"

#include "Symbols.h"
#include "utils/DateUtility.h"

#include <QDebug>

#include <charconv>

namespace {

// The points (10.5, 20) and (30, 40) are stored as "10.5-20/30-40".
const QChar PairSeparator = QLatin1Char('/');
const QChar CoordinateSeparator = QLatin1Char('-');

// Plain decimal, the fewest digits that read back to the same double, never an exponent; an
// integral value has no decimal point. Negative values (and -0, NaN) are written as 0: "-" is the
// separator inside a pair, so a sign would break the text.
QString coordinateText(double v)
{
    // Written as a negated test because every comparison with NaN is false; v <= 0 would let it
    // through.
    if (!(v > 0))
        return QStringLiteral("0");
    char buffer[400]; // room for the longest fixed form of a finite double
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (result.ec != std::errc())
        return QStringLiteral("0");
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

QList<const Convocato *> selectConst(const std::optional<QList<Convocato>> &list, bool esterno)
{
    QList<const Convocato *> result;
    if (!list)
        return result;
    // Iterating a const list does not detach it, so these pointers may lead into storage shared
    // with copies of the match.
    for (const Convocato &c : *list) {
        if (c.isEsterno() == esterno)
            result.append(&c);
    }
    return result;
}

// Changes made through these pointers are changes to the match itself. An absent list and one
// without matching players both give an empty result.
QList<Convocato *> select(std::optional<QList<Convocato>> &list, bool esterno)
{
    QList<Convocato *> result;
    if (!list)
        return result;
    for (Convocato &c : *list) { // non-const iteration detaches the list first, so the pointers are ours alone
        if (c.isEsterno() == esterno)
            result.append(&c);
    }
    return result;
}

} // namespace

Partita::Partita(int id_partita, int id_stagione, const QDateTime &quando, const QString &luogo,
                 const QString &collaboratore, const QString &squadraCasa, const QString &squadraOspite,
                 const QString &ritrovo_luogo, const QDateTime &ritrovo_quando, bool isMiasquadVisibile,
                 bool isAvversVisibile, const std::optional<QList<Convocato>> &convocati, unsigned numero,
                 unsigned golCasa, unsigned golOspite, unsigned tipo, const QString &note,
                 const QString &note_avversario, const QString &posizioneMiasquadra, const QString &posizioneAvversari,
                 int num_giocatori)
    : m_idPartita(id_partita), m_idStagione(id_stagione), m_quando(quando), m_luogo(luogo),
      m_collaboratore(collaboratore), m_squadraCasa(squadraCasa), m_squadraOspite(squadraOspite),
      m_miasquadraVisibile(isMiasquadVisibile), m_avversarioVisibile(isAvversVisibile), m_convocati(convocati),
      m_numero(numero), m_golCasa(golCasa), m_golOspite(golOspite), m_tipo(tipo), m_note(note),
      m_noteAvversario(note_avversario), m_posizioneMiasquadra(posizioneMiasquadra),
      m_posizioneAvversari(posizioneAvversari), m_ritrovoLuogo(ritrovo_luogo), m_ritrovoQuando(ritrovo_quando),
      m_numGiocatori(num_giocatori)
{
}

QString Partita::getQuandoStr(const QString &pattern, const QString &locale) const
{
    return DateUtility::dataToStr(m_quando, pattern, locale);
}

QString Partita::getRitrovoQuandoStr(const QString &pattern, const QString &locale) const
{
    // A match without a meeting time shows an empty text.
    if (!m_ritrovoQuando.isValid())
        return QLatin1String("");
    return DateUtility::dataToStr(m_ritrovoQuando, pattern, locale);
}

QString Partita::getNumeroStr() const
{
    const QString digits = QString::number(m_numero);
    // Padded to two digits, not three as for trainings: 7 gives "07".
    return m_numero < 10 ? QLatin1Char('0') + digits : digits;
}

QString Partita::getTipoStr() const
{
    switch (m_tipo) {
    case Symbols::PAR_AMICHEVOLE:
        return QStringLiteral("AMICHEVOLE");
    case Symbols::PAR_CAMPIONATO:
        return QStringLiteral("CAMPIONATO");
    case Symbols::PAR_TORNEO:
        return QStringLiteral("TORNEO");
    default:
        return QLatin1String("");
    }
}

QString Partita::positionsToText(const QList<QPointF> &posizioni)
{
    QStringList pairs;
    pairs.reserve(posizioni.size());
    for (const QPointF &p : posizioni)
        pairs << coordinateText(p.x()) + CoordinateSeparator + coordinateText(p.y());
    return pairs.join(PairSeparator);
}

QList<QPointF> Partita::positionsFromText(const QString &text, int n)
{
    QList<QPointF> result;
    // Splitting an empty text gives one empty entry, which would be taken for a pair, so it is
    // caught first.
    if (text.isEmpty())
        return result;
    const QStringList pairs = text.split(PairSeparator);
    // All or nothing: callers get exactly n points or none. Ten pairs read for 11 players a side
    // give an empty list, not a partial line-up.
    if (pairs.size() != n) {
        qDebug() << "positions text holds" << pairs.size() << "pairs for" << n << "players a side:" << text;
        return result;
    }
    result.reserve(pairs.size());
    for (const QString &pair : pairs) {
        const QStringList xy = pair.split(CoordinateSeparator);
        // A missing or unreadable coordinate becomes 0, so "12-" gives (12, 0).
        const double x = xy.value(0).toDouble();
        const double y = xy.value(1).toDouble();
        result.append(QPointF(x, y));
    }
    return result;
}

QList<QPointF> Partita::getPosizioneMiasquadraArray() const
{
    return positionsFromText(m_posizioneMiasquadra, m_numGiocatori);
}

QList<QPointF> Partita::getPosizioneAvversariArray() const
{
    return positionsFromText(m_posizioneAvversari, m_numGiocatori);
}

void Partita::setPosizioneMiasquadraArray(const QList<QPointF> &posizioni)
{
    // The list should hold m_numGiocatori points: the count is not checked here, and a text with
    // another count reads back as empty.
    m_posizioneMiasquadra = positionsToText(posizioni);
}

void Partita::setPosizioneAvversariArray(const QList<QPointF> &posizioni)
{
    m_posizioneAvversari = positionsToText(posizioni);
}

int Partita::getMaxConvocati() const
{
    // Twice the players a side, 22 for 11, except that five a side allows 14 instead of 10.
    return m_numGiocatori == 5 ? 14 : 2 * m_numGiocatori;
}

QString Partita::getFileName() const
{
    // Match 7 of 5 March 2016 gives P07_20160305.
    return QLatin1Char('P') + getNumeroStr() + QLatin1Char('_') +
           getQuandoStr(QStringLiteral("yyyyMMdd"), QStringLiteral("it_IT"));
}

QList<Convocato *> Partita::getConvocatiInterni()
{
    return select(m_convocati, false);
}

QList<Convocato *> Partita::getConvocatiEsterni()
{
    return select(m_convocati, true);
}

QList<const Convocato *> Partita::getConvocatiInterni() const
{
    return selectConst(m_convocati, false);
}

QList<const Convocato *> Partita::getConvocatiEsterni() const
{
    return selectConst(m_convocati, true);
}

Partita Partita::clone() const
{
    // This plain copy still shares the call-up list's storage with the original; the rebuilt list
    // below is what separates them.
    Partita copy(*this);
    // A list built element by element owns its storage, so pointers handed out by either match never
    // reach the other one.
    QList<Convocato> convocati;
    if (m_convocati) {
        convocati.reserve(m_convocati->size());
        for (const Convocato &c : *m_convocati)
            convocati.append(c.clone());
    }
    // Assigned in either case, so a match with no call-up list gives a copy with an empty one.
    copy.m_convocati = std::move(convocati);
    return copy;
}
