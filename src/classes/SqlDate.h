#pragma once

#include <QDateTime>
#include <QString>

// Date-times are stored as REAL Julian day numbers of the local wall-clock time, the number
// SQLite's julianday() gives for the text "yyyy-MM-dd HH:mm[:ss]". Computed here on the same
// millisecond grid SQLite uses, so that a value bound from C++ and one written by julianday()
// compare equal.
class SqlDate
{
public:
    static double toJulian(const QDateTime &when);
    static QDateTime fromJulian(double jd);
    // Reads a text date ("yyyy-MM-dd HH:mm[:ss]" or "yyyy-MM-dd"), as older rows may hold.
    static QDateTime fromText(const QString &text);
    // The text form used in statements: "yyyy-MM-dd HH:mm".
    static QString toText(const QDateTime &when);
    // The same date-time without its seconds: what the editors set and updates write is the minute,
    // and two date-times of one minute must store the same number. An invalid one stays invalid.
    static QDateTime toMinute(const QDateTime &when);
};
