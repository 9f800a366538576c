#pragma once

#include <QDateTime>
#include <QString>

// Dates as the screens and the data access write and read them. Patterns follow the Unicode (LDML) date
// letters: "d"/"dd" day, "M"/"MM" month number, "MMM"/"MMMM" its short/long name, "E".."EEE"/"EEEE" the
// weekday's short/long name, "yy"/"yyyy" year, "H"/"HH" hour 0-23, "h"/"hh" hour 1-12 (no morning or
// afternoon mark), "m"/"mm" minutes, "s"/"ss" seconds, text between single quotes as it is; every other
// character is copied. Names come from Qt's own locale data, so no system locale is needed.
class DateUtility
{
public:
    DateUtility() = delete;

    // The date in local time, formatted with the pattern in the locale; the empty text for an invalid date.
    static QString dataToStr(const QDateTime &date, const QString &pattern = QStringLiteral("dd-MM-yyyy"),
                             const QString &locale = QStringLiteral("it_IT"));

    // Days of the month (1 to 12) of the year: the day before the first of the following month.
    static int monthdays(int year, int month);

    // A local date-time read from text with one of the six patterns "dd/MM/yyyy", "dd-MM-yyyy",
    // "yyyy-MM-dd", "yyyy/MM/dd", "dd/MM/yyyy hh:mm:ss", "dd-MM-yyyy hh:mm:ss" (hours 0-23 there). Parts need
    // no leading zeros and roll over as calendar arithmetic does (day 0 is the last of the month before,
    // month 13 January of the next year). A missing or non-numeric part gives an invalid QDateTime; any
    // other pattern gives the current date and time.
    static QDateTime strToDate(const QString &text, const QString &pattern = QStringLiteral("dd/MM/yyyy"));
};
