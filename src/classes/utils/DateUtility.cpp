/*
 * Formats dates by a letter pattern and reads them back from a small set of fixed patterns.
 * Reading splits the text into whole numbers and hands them to compose(), which carries values
 * beyond their range into the next unit; monthdays() relies on the same carrying. Broken text
 * gives an invalid QDateTime, whereas a pattern that strToDate() does not list gives Clock::now().
 */
#include "DateUtility.h"

#include "Clock.h"

#include <QLocale>
#include <QStringList>

#include <limits>
#include <optional>

namespace {
// The width is a minimum: longer numbers are not cut, so 2024 at width 3 stays "2024".
QString padded(int n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

// The run length picks the form: for 5 March, "M" gives 3, "MM" gives 03, three letters the short
// name and four or more the long one.
QString field(QChar letter, int run, const QDateTime &dt, const QLocale &locale)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    const int width = run >= 2 ? 2 : 1;
    switch (letter.unicode()) {
    case 'd':
        return padded(d.day(), width);
    case 'M':
    case 'L':
        if (run >= 4)
            return locale.monthName(d.month(), QLocale::LongFormat);
        if (run == 3)
            return locale.monthName(d.month(), QLocale::ShortFormat);
        return padded(d.month(), width);
    case 'E':
        return locale.dayName(d.dayOfWeek(), run >= 4 ? QLocale::LongFormat : QLocale::ShortFormat);
    case 'y':
        if (run == 2)
            return padded(d.year() % 100, 2);
        return padded(d.year(), run);
    case 'H':
        return padded(t.hour(), width);
    case 'h': {
        const int h = t.hour() % 12;
        // On the 12-hour clock, 0 and 12 both show as 12, and 13 shows as 1.
        return padded(h == 0 ? 12 : h, width);
    }
    case 'm':
        return padded(t.minute(), width);
    case 's':
        return padded(t.second(), width);
    default:
        // A letter without a meaning here is written out as it stands, repeated as often as in the
        // pattern.
        return QString(run, letter);
    }
}

// The whole piece must be a number once outer blanks are gone. Base 10 is fixed, so "08" is 8,
// while "5x" and an empty piece fail.
std::optional<int> number(const QString &part)
{
    bool ok = false;
    const int n = part.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return n;
}

// Calendar arithmetic: months and days beyond their range carry into the next unit, as the date
// picker's and the statistics' texts expect (day 0 is the last of the month before, month 13 next January).
QDateTime compose(int year, int month, int day, qint64 hours = 0, qint64 minutes = 0, qint64 seconds = 0)
{
    const qint64 monthIndex = qint64(month) - 1;
    // Rounds down for negative indexes as well: month 0 has index -1, giving a carry of -1 and
    // month -1 + 12 + 1 = 12 of the year before.
    const qint64 carryYears = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const qint64 y = year + carryYears;
    // The sum is kept in 64 bits, so it can be checked before it is narrowed to int.
    if (y < std::numeric_limits<int>::min() || y > std::numeric_limits<int>::max())
        return QDateTime();
    // Starting from the first of the month keeps this date valid whatever the day is; QDate has no
    // year 0, so that year fails here.
    const QDate first(int(y), int(monthIndex - carryYears * 12 + 1), 1);
    if (!first.isValid())
        return QDateTime();
    const qint64 totalSeconds = hours * 3600 + minutes * 60 + seconds;
    qint64 dayCarry = totalSeconds / 86400;
    qint64 secondsOfDay = totalSeconds % 86400;
    // The remainder takes the sign of the total: -1 second becomes 86399 seconds of the day
    // before.
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --dayCarry;
    }
    // 31 February 2024 is 1 February plus 30 days, hence 2 March. An hour of 25 adds one more day
    // and leaves 1:00.
    const QDate date = first.addDays(qint64(day) - 1 + dayCarry);
    if (!date.isValid())
        return QDateTime();
    return QDateTime(date, QTime(0, 0).addSecs(int(secondsOfDay)));
}

// Fails on too few pieces or on a piece that is no number; pieces after the needed ones are not
// looked at.
std::optional<QList<int>> parts(const QString &text, QChar separator, int needed)
{
    const QStringList pieces = text.split(separator);
    if (pieces.size() < needed)
        return std::nullopt;
    QList<int> values;
    for (int i = 0; i < needed; ++i) {
        const auto n = number(pieces.at(i));
        if (!n)
            return std::nullopt;
        values.append(*n);
    }
    return values;
}
} // namespace

QString DateUtility::dataToStr(const QDateTime &date, const QString &pattern, const QString &locale)
{
    if (!date.isValid())
        return QString(QLatin1String(""));
    const QDateTime local = date.toLocalTime();
    const QLocale loc(locale);
    QString out;
    // The loop has no step of its own, so each branch must move i forward.
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text; two quotes stand for one.
            qsizetype j = i + 1;
            if (j < pattern.size() && pattern.at(j) == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                i = j + 1;
                continue;
            }
            // A doubled quote inside quoted text gives one quote and the text goes on: 'o''clock'
            // prints o'clock. Without a closing quote, the text runs to the end of the pattern.
            while (j < pattern.size()) {
                if (pattern.at(j) == QLatin1Char('\'')) {
                    if (j + 1 < pattern.size() && pattern.at(j + 1) == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                out += pattern.at(j++);
            }
            i = j + 1;
            continue;
        }
        qsizetype j = i;
        // Equal characters are taken as one run, so "dd/MM" is read as "dd", "/" and "MM".
        while (j < pattern.size() && pattern.at(j) == c)
            ++j;
        const int run = int(j - i);
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            out += field(c, run, local, loc);
        else
            out += pattern.mid(i, run);
        i = j;
    }
    return out;
}

// Day 0 of the following month is the last day of this one: for February 2024, 1 March less one
// day gives 29. December asks for month 13, which carries into January.
int DateUtility::monthdays(int year, int month)
{
    const QDateTime lastDay = compose(year, month + 1, 0);
    return lastDay.isValid() ? lastDay.date().day() : 0;
}

QDateTime DateUtility::strToDate(const QString &text, const QString &pattern)
{
    struct Layout
    {
        const char *pattern;
        char separator;
        bool yearFirst;
        bool withTime;
    };
    static const Layout layouts[] = {
        {"dd/MM/yyyy", '/', false, false},         {"dd-MM-yyyy", '-', false, false},
        {"yyyy-MM-dd", '-', true, false},          {"yyyy/MM/dd", '/', true, false},
        {"dd/MM/yyyy hh:mm:ss", '/', false, true}, {"dd-MM-yyyy hh:mm:ss", '-', false, true},
    };
    // The pattern must match an entry exactly, and that entry alone decides; a text that fails it
    // is not tried against the others.
    for (const Layout &layout : layouts) {
        if (pattern != QLatin1String(layout.pattern))
            continue;
        QString datePart = text;
        QString timePart;
        if (layout.withTime) {
            // The first blank separates date from time, so a text without one fails.
            const qsizetype blank = text.indexOf(QLatin1Char(' '));
            if (blank < 0)
                return QDateTime();
            datePart = text.left(blank);
            timePart = text.mid(blank + 1);
        }
        const auto ymd = parts(datePart, QLatin1Char(layout.separator), 3);
        if (!ymd)
            return QDateTime();
        const int year = layout.yearFirst ? ymd->at(0) : ymd->at(2);
        const int month = ymd->at(1);
        const int day = layout.yearFirst ? ymd->at(2) : ymd->at(0);
        if (!layout.withTime)
            return compose(year, month, day);
        const auto hms = parts(timePart, QLatin1Char(':'), 3);
        if (!hms)
            return QDateTime();
        return compose(year, month, day, hms->at(0), hms->at(1), hms->at(2));
    }
    return Clock::now();
}
