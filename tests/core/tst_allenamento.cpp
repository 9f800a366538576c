/*
 * Checks the values a training derives from its date, number and durations, and how an attendance
 * record reads its bib or absence code. Most cases build a training through one helper that fills
 * in the fields the case does not care about. The table-driven tests take their rows from the
 * matching _data method, and the rest check one fixed object.
 */
#include "entity/Allenamento.h"
#include "entity/PresenzaAllenamento.h"

#include <QTest>

class TestAllenamento : public QObject
{
    Q_OBJECT

private:
    // Fixes the ids at 1 and leaves the texts empty, so a failure can only come from the date, the
    // number or the durations. The text list holds seven entries, as many as the durations used
    // below.
    static Allenamento training(const QDateTime &quando, quint32 numero = 0, const QList<int> &durate = {})
    {
        return Allenamento(1, 1, quando, QString(), QString(), QStringList(7, QString()), durate, std::nullopt,
                           QString(), numero);
    }

private slots:
    void weekOfTheYear_data()
    {
        // The week number counts the Mondays passed since 1 January, that day itself excluded. In
        // 2016 the first is 4 January and the 52nd is 26 December, so 31 December falls in week
        // 52.
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("week");
        // 2017 begins on a Sunday, 2016 on a Friday.
        QTest::newRow("Sunday 1 January") << QDate(2017, 1, 1) << 0;
        QTest::newRow("Monday after a Sunday start") << QDate(2017, 1, 2) << 1;
        QTest::newRow("Friday 1 January") << QDate(2016, 1, 1) << 0;
        QTest::newRow("Sunday 3 January") << QDate(2016, 1, 3) << 0;
        QTest::newRow("Monday 4 January") << QDate(2016, 1, 4) << 1;
        QTest::newRow("leap year's last day") << QDate(2016, 12, 31) << 52;
        // A year that begins on a Monday still starts at week 0, which then lasts a full seven
        // days.
        QTest::newRow("Monday 1 January") << QDate(2018, 1, 1) << 0;
        QTest::newRow("Sunday closing week 0") << QDate(2018, 1, 7) << 0;
    }
    void weekOfTheYear()
    {
        QFETCH(QDate, day);
        QFETCH(int, week);
        // Late in the evening: the time of day never moves a training into the next week.
        QCOMPARE(training(QDateTime(day, QTime(23, 59))).getWeekOfTheYear(), week);
        QCOMPARE(training(QDateTime(day, QTime(0, 0))).getWeekOfTheYear(), week);
    }

    void numberAndFileName_data()
    {
        QTest::addColumn<quint32>("numero");
        QTest::addColumn<QString>("numeroStr");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("1") << 1u << "001"
                           << "A001_20160305";
        QTest::newRow("12") << 12u << "012"
                            << "A012_20160305";
        QTest::newRow("123") << 123u << "123"
                             << "A123_20160305";
        // Three digits is a minimum width, not a limit: cutting would make trainings 123 and 1234
        // share a file name.
        QTest::newRow("1234 not cut") << 1234u << "1234"
                                      << "A1234_20160305";
    }
    void numberAndFileName()
    {
        QFETCH(quint32, numero);
        QFETCH(QString, numeroStr);
        QFETCH(QString, fileName);
        const Allenamento a = training(QDateTime(QDate(2016, 3, 5), QTime(18, 30)), numero);
        QCOMPARE(a.getNumeroStr(), numeroStr);
        QCOMPARE(a.getFileName(), fileName);
    }

    void quandoStrAndDuration()
    {
        const Allenamento a = training(QDateTime(QDate(2016, 3, 5), QTime(18, 30)), 7, {10, 20, 0, 0, 15, 0, 5});
        QCOMPARE(a.getQuandoStr(), QStringLiteral("05/03/2016"));
        QCOMPARE(a.getQuandoStr(true), QStringLiteral("Sabato 05/03/2016"));
        QCOMPARE(a.getQuandoStr(false, QStringLiteral("HH:mm")), QStringLiteral("18:30"));
        QCOMPARE(training(QDateTime(QDate(2017, 1, 1), QTime(9, 0))).getQuandoStr(true),
                 QStringLiteral("Domenica 01/01/2017"));
        // Zero entries add nothing: 10 + 20 + 15 + 5 = 50.
        QCOMPARE(a.getDurataTotale(), 50);
    }

    void presenzaCodeForms_data()
    {
        QTest::addColumn<qint64>("casacca");
        QTest::addColumn<int>("expected");
        // A negative code may arrive as its unsigned 32-bit image, and subtracting 2^32 restores
        // it: 4294967295 - 4294967296 = -1. A code that is already signed must come through
        // unchanged.
        QTest::newRow("unsigned image of -1") << qint64(4294967295LL) << -1;
        QTest::newRow("unsigned image of -5") << qint64(4294967291LL) << -5;
        QTest::newRow("signed -1") << qint64(-1) << -1;
        QTest::newRow("bib 4") << qint64(4) << 4;
        QTest::newRow("no reason") << qint64(0) << 0;
    }
    void presenzaCodeForms()
    {
        QFETCH(qint64, casacca);
        QFETCH(int, expected);
        const PresenzaAllenamento p(3, 9, QStringLiteral("mario"), QStringLiteral("ROSSI"), QStringLiteral("Portiere"),
                                    false, casacca);
        QCOMPARE(p.getCasacca(), expected);
        // Storing and reading back must be lossless, while the stored form itself is never
        // negative, even for -1 and -5.
        QCOMPARE(PresenzaAllenamento::signedCode(PresenzaAllenamento::storedCode(expected)), expected);
        QVERIFY(PresenzaAllenamento::storedCode(expected) >= 0);
        QCOMPARE(p.getVotoBorg(), 0);
        // The names go in as "mario" and "ROSSI", so the letter case is normalised as well as the
        // first name shortened.
        QCOMPARE(p.getCognNomPuntato(), QStringLiteral("Rossi M."));
        QCOMPARE(p.getRuolo(), QStringLiteral("Portiere"));
    }
};

QTEST_GUILESS_MAIN(TestAllenamento)
#include "tst_allenamento.moc"
