/*
 * Converts between date-times and Julian day numbers through whole milliseconds, and reads and
 * writes the text forms. No time zone is applied.
 */
#include "SqlDate.h"

#include <cmath>

namespace {
constexpr qint64 MsPerDay = 86400000;
}

double SqlDate::toJulian(const QDateTime &when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    // SQLite: iJD = (JDN at noon) * 86400000 - 43200000 + ms of day; julianday = iJD / 86400000.0
    const qint64 ijd = d.toJulianDay() * MsPerDay - MsPerDay / 2 + t.msecsSinceStartOfDay();
    return double(ijd) / double(MsPerDay);
}

QDateTime SqlDate::fromJulian(double jd)
{
    // Rounding to the millisecond removes the floating-point error that truncation would turn into
    // a time one millisecond early.
    const qint64 ijd = qint64(std::llround(jd * double(MsPerDay)));
    const qint64 shifted = ijd + MsPerDay / 2;
    qint64 day = shifted / MsPerDay;
    qint64 ms = shifted % MsPerDay;
    // Division truncates toward zero, so a shifted value of -1 gives day 0 and -1 ms; this makes
    // it day -1 and 86399999 ms.
    if (ms < 0) {
        ms += MsPerDay;
        --day;
    }
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDateTime SqlDate::fromText(const QString &text)
{
    const QString t = text.trimmed();
    for (const char *format : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                               "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-ddTHH:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
}

QString SqlDate::toText(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QDateTime SqlDate::toMinute(const QDateTime &when)
{
    const QTime t = when.time();
    return when.addMSecs(-qint64(t.second()) * 1000 - t.msec());
}
