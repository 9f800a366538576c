/*
 * Checks the conversion between dates and text, and the number of days in a month, in a fixed time
 * zone and with Italian names. Formatting follows Java-style patterns, in which hh is the 12-hour
 * clock and EEEE the weekday name. Parsing is lenient with numbers out of range, which roll over
 * into the next or previous unit, but gives an invalid date when the text doesn't have the shape
 * of the pattern. The time zone is set once before the other tests, and the expected local times
 * depend on it.
 */
#include "utils/DateUtility.h"

#include <QTest>

#include <ctime>

// Runs in the coach's time zone, so that "local time" differs from UTC and from the test machine's zone.
class TestDateUtility : public QObject
{
    Q_OBJECT

private:
    // A date with one-digit day, month, minute and second, so missing zeros show, and an afternoon
    // hour, so the 12-hour and 24-hour clocks differ.
    static QDateTime sample() { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }

private slots:
    void initTestCase()
    {
        // The zone has to be set before a local time is used, and tzset makes the C library read
        // the variable again.
        qputenv("TZ", "Europe/Rome");
        tzset();
        // Rome is one hour ahead of UTC in early March, before summer time, so 14:07 is 13:07 UTC.
        // A zone that was not applied stops the run here, not in confusing failures later.
        QCOMPARE(sample().toUTC().time().hour(), 13);
    }

    void dataToStr_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dd-MM-yyyy") << "dd-MM-yyyy"
                                    << "05-03-2024";
        QTest::newRow("dd/MM/yyyy") << "dd/MM/yyyy"
                                    << "05/03/2024";
        QTest::newRow("yyyy-MM-dd") << "yyyy-MM-dd"
                                    << "2024-03-05";
        QTest::newRow("yyyy-MM-dd HH:mm") << "yyyy-MM-dd HH:mm"
                                          << "2024-03-05 14:07";
        QTest::newRow("yyyyMMdd") << "yyyyMMdd"
                                  << "20240305";
        QTest::newRow("HH:mm") << "HH:mm"
                               << "14:07";
        // The month name must be Italian even when the caller gives no locale, as in the first
        // check of dataToStr.
        QTest::newRow("MMMM yyyy") << "MMMM yyyy"
                                   << "marzo 2024";
        // hh gives 02 for 14 hours and nothing marks the afternoon. HH is the pattern for 14.
        QTest::newRow("12-hour clock") << "dd-MM-yyyy hh:mm"
                                       << "05-03-2024 02:07";
        QTest::newRow("12-hour clock with seconds") << "dd/MM/yyyy hh:mm:ss"
                                                    << "05/03/2024 02:07:09";
        QTest::newRow("yyyy.MM.dd") << "yyyy.MM.dd"
                                    << "2024.03.05";
        QTest::newRow("weekday name") << "EEEE d" << QStringLiteral("martedì 5");
        // Text between single quotes is copied without the quotes, and its letters are not read as
        // pattern letters.
        QTest::newRow("quoted text") << "'ore' HH"
                                     << "ore 14";
    }

    void dataToStr()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(DateUtility::dataToStr(sample(), pattern), expected);
        // The same moment given in UTC is shown in local time.
        QCOMPARE(DateUtility::dataToStr(sample().toUTC(), pattern, QStringLiteral("it_IT")), expected);
    }

    void dataToStrDefaultsAndEdges()
    {
        QCOMPARE(DateUtility::dataToStr(sample()), QStringLiteral("05-03-2024"));
        // On the 12-hour clock midnight and noon are both written 12, never 00, so these two times
        // give the same text.
        QCOMPARE(DateUtility::dataToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 30)), QStringLiteral("hh:mm")),
                 QStringLiteral("12:30"));
        QCOMPARE(DateUtility::dataToStr(QDateTime(QDate(2024, 3, 5), QTime(12, 30)), QStringLiteral("hh:mm")),
                 QStringLiteral("12:30"));
        // An invalid date gives an empty text.
        QCOMPARE(DateUtility::dataToStr(QDateTime()), QString());
    }

    void monthdays_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("leap February") << 2024 << 2 << 29;
        QTest::newRow("February") << 2023 << 2 << 28;
        // A year divisible by 100 is a leap year only if it is also divisible by 400, so 1900 has
        // 28 days in February and 2000 has 29. Months count from 1.
        QTest::newRow("century, not leap") << 1900 << 2 << 28;
        QTest::newRow("400 years, leap") << 2000 << 2 << 29;
        QTest::newRow("December") << 2024 << 12 << 31;
        QTest::newRow("April") << 2024 << 4 << 30;
    }

    void monthdays()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(DateUtility::monthdays(year, month), days);
    }

    void strToDate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QDateTime>("expected"); // invalid: an invalid result expected
        // Builds the expected local time. Parts left out are 0, so a date alone means midnight.
        const auto at = [](int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
            return QDateTime(QDate(y, m, d), QTime(h, mi, s));
        };
        // Month 13 of 2024 is January 2025. In the same way, day 0 of March 2024 steps back to 29
        // February.
        QTest::newRow("month 13 rolls into next year") << "01/13/2024"
                                                       << "dd/MM/yyyy" << at(2025, 1, 1);
        QTest::newRow("31 April is 1 May") << "31/04/2024"
                                           << "dd/MM/yyyy" << at(2024, 5, 1);
        QTest::newRow("day 0 is the last of the month before") << "0/3/2024"
                                                               << "dd/MM/yyyy" << at(2024, 2, 29);
        QTest::newRow("month 0 is December before") << "1/0/2024"
                                                    << "dd/MM/yyyy" << at(2023, 12, 1);
        QTest::newRow("no leading zeros") << "5/3/2024"
                                          << "dd/MM/yyyy" << at(2024, 3, 5);
        QTest::newRow("dd-MM-yyyy") << "05-03-2024"
                                    << "dd-MM-yyyy" << at(2024, 3, 5);
        QTest::newRow("yyyy-MM-dd") << "2024-03-05"
                                    << "yyyy-MM-dd" << at(2024, 3, 5);
        QTest::newRow("yyyy/MM/dd") << "2024/3/5"
                                    << "yyyy/MM/dd" << at(2024, 3, 5);
        // When parsing, hh accepts hours from 0 to 23, unlike the 12-hour hh used when formatting.
        QTest::newRow("with time") << "5/3/2024 23:59:59"
                                   << "dd/MM/yyyy hh:mm:ss" << at(2024, 3, 5, 23, 59, 59);
        QTest::newRow("with time, dashes") << "05-03-2024 8:05:00"
                                           << "dd-MM-yyyy hh:mm:ss" << at(2024, 3, 5, 8, 5);
        // Second 60 carries through minute, hour, day, month and year, ending at midnight on 1
        // January 2025.
        QTest::newRow("seconds roll into the next day") << "31/12/2024 23:59:60"
                                                        << "dd/MM/yyyy hh:mm:ss" << at(2025, 1, 1);
        QTest::newRow("two parts only") << "05/03"
                                        << "dd/MM/yyyy" << QDateTime();
        QTest::newRow("not a number") << "05/mar/2024"
                                      << "dd/MM/yyyy" << QDateTime();
        QTest::newRow("wrong separator") << "05-03-2024"
                                         << "dd/MM/yyyy" << QDateTime();
        QTest::newRow("empty text") << ""
                                    << "dd/MM/yyyy" << QDateTime();
        // A pattern with a time needs a text with a time: neither a missing time nor one without
        // seconds is filled in with zeros.
        QTest::newRow("time pattern without a blank") << "05/03/2024"
                                                      << "dd/MM/yyyy hh:mm:ss" << QDateTime();
        QTest::newRow("two time parts") << "05/03/2024 10:30"
                                        << "dd/MM/yyyy hh:mm:ss" << QDateTime();
        // The day is larger than the greatest 32-bit int, 2147483647, and must be rejected, not
        // wrapped to some other number.
        QTest::newRow("part beyond int") << "99999999999/1/2024"
                                         << "dd/MM/yyyy" << QDateTime();
    }

    void strToDate()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QDateTime, expected);
        const QDateTime got = DateUtility::strToDate(text, pattern);
        // For these rows the test asks just for an invalid result, and returns before the
        // comparisons meant for real dates.
        if (!expected.isValid()) {
            QVERIFY2(!got.isValid(), qPrintable(got.toString()));
            return;
        }
        QCOMPARE(got, expected);
        // Two QDateTime values are equal when they are the same moment, even if one is in UTC, so
        // the local time spec needs its own check.
        QCOMPARE(got.timeSpec(), Qt::LocalTime);
    }

    void strToDateDefaultPattern()
    {
        QCOMPARE(DateUtility::strToDate(QStringLiteral("1/1/2017")), QDateTime(QDate(2017, 1, 1), QTime(0, 0)));
    }

    // A pattern that isn't supported ignores the text and gives the current time. The clock is
    // read before and after the call, since the exact moment can't be known in advance.
    void unknownPatternGivesNow()
    {
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime got = DateUtility::strToDate(QStringLiteral("05/03/2024"), QStringLiteral("d/M/y"));
        const QDateTime after = QDateTime::currentDateTime();
        QVERIFY(got >= before && got <= after);
    }
};

QTEST_GUILESS_MAIN(TestDateUtility)
#include "tst_dateutility.moc"
