/*
 * Pins down the rounding helper: a half goes towards positive infinity, whatever the sign, both
 * without and with a number of decimals, and NaN passes through.
 */
#include "utils/MathUtility.h"

#include <QTest>

#include <cmath>

class TestMathUtility : public QObject
{
    Q_OBJECT

private slots:
    void round_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        QTest::newRow("2.5 up") << 2.5 << 0 << 3.0;
        QTest::newRow("-2.5 towards +inf") << -2.5 << 0 << -2.0;
        QTest::newRow("-0.5 towards +inf") << -0.5 << 0 << 0.0;
        QTest::newRow("-1.6") << -1.6 << 0 << -2.0;
        QTest::newRow("1.4") << 1.4 << 0 << 1.0;
        // Adding 0.5 to this value gives exactly 1.0 in double arithmetic, so floor(value + 0.5)
        // would return 1.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0 << 0.0;
        QTest::newRow("7.25 one decimal") << 7.25 << 1 << 7.3;
        // 7.25 is exact in binary, so this is a true half: -72.5 goes up to -72, hence -7.2.
        QTest::newRow("-7.25 one decimal") << -7.25 << 1 << -7.2;
        QTest::newRow("6.666 one decimal") << 6.666 << 1 << 6.7;
        // Here adding 0.5 rounds up to the next whole number.
        QTest::newRow("large whole number") << 9007199254740991.0 << 0 << 9007199254740991.0;
    }

    void round()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        const double got = decimals == 0 ? MathUtility::round(value) : MathUtility::round(value, decimals);
        QCOMPARE(got, expected);
    }

    void nanStaysNan() { QVERIFY(std::isnan(MathUtility::round(std::nan(""), 1))); }
};

QTEST_GUILESS_MAIN(TestMathUtility)
#include "tst_mathutility.moc"
