/*
 * Derives a training's texts, total duration and week number from its date, number and phases, and
 * loads its attachment grid on demand. Grid access goes through loadAllegati, which fills the
 * shared cache by training id; uncache_allegati empties it, so that the next access reads again.
 */
#include "Allenamento.h"

#include "Symbols.h"
#include "dao/DaoAllenamento.h"
#include "utils/DateUtility.h"

#include <numeric>

Allenamento::Allenamento() : m_allegati(std::make_shared<AllegatiCache>()) {}

Allenamento::Allenamento(int idAllenamento, int idStagione, const QDateTime &quando, const QString &luogo,
                         const QString &collaboratore, const QStringList &fasiDescr, const QList<int> &fasiDurate,
                         const std::optional<QList<PresenzaAllenamento>> &presenze, const QString &obiettivi,
                         quint32 numero)
    : m_idAllenamento(idAllenamento), m_idStagione(idStagione), m_quando(quando), m_luogo(luogo),
      m_collaboratore(collaboratore), m_fasiDescr(fasiDescr), m_fasiDurate(fasiDurate), m_presenze(presenze),
      m_numero(numero), m_allegati(std::make_shared<AllegatiCache>()), m_obiettivi(obiettivi)
{
}

QString Allenamento::getQuandoStr(bool weekday, const QString &pattern, const QString &locale) const
{
    const QString date = DateUtility::dataToStr(m_quando, pattern, locale);
    if (!weekday)
        return date;
    // Qt numbers Monday 1 to Sunday 7; the weekday table counts from Sunday 0.
    return Symbols::DAYS().value(m_quando.date().dayOfWeek() % 7) + QLatin1Char(' ') + date;
}

QString Allenamento::getNumeroStr() const
{
    return QString::number(m_numero).rightJustified(3, QLatin1Char('0'));
}

int Allenamento::getDurataTotale() const
{
    return std::accumulate(m_fasiDurate.cbegin(), m_fasiDurate.cend(), 0);
}

QString Allenamento::getFileName() const
{
    return QLatin1Char('A') + getNumeroStr() + QLatin1Char('_') +
           DateUtility::dataToStr(m_quando, QStringLiteral("yyyyMMdd"));
}

int Allenamento::getWeekOfTheYear() const
{
    const QDate day = m_quando.date();
    const QDate firstOfYear(day.year(), 1, 1);
    // Whole days on the wall clock, as the date-time itself is a wall-clock value: a change to
    // summer time must not pull a Monday into the week before.
    const qint64 days = firstOfYear.daysTo(day);
    // Adding the weekday of 1 January counts from the Monday of its week. In 2016 that day is a
    // Friday (4): Sunday 3 January gives (2 + 4) / 7 = 0, Monday 4 January (3 + 4) / 7 = 1.
    const int weekdayOfFirst = firstOfYear.dayOfWeek() - 1; // Monday 0 .. Sunday 6
    return int((days + weekdayOfFirst) / 7);
}

Allenamento::Allegati &Allenamento::loadAllegati() const
{
    // The grid sits behind the shared pointer, so a const training can fill it and its copies then
    // find it loaded.
    if (!m_allegati->grid)
        m_allegati->grid = DaoAllenamento::getAllegati(m_idAllenamento);
    return *m_allegati->grid;
}

Allenamento::Allegati &Allenamento::getAllegati()
{
    return loadAllegati();
}

int Allenamento::getNumeroAllegati() const
{
    int count = 0;
    for (const auto &fase : loadAllegati())
        for (const QFileInfo &cell : fase)
            if (!isVuota(cell))
                ++count;
    return count;
}

void Allenamento::uncache_allegati()
{
    // Empties the cache for all copies sharing it: changes made in place are lost, and references
    // from getAllegati must no longer be used.
    m_allegati->grid.reset();
}
