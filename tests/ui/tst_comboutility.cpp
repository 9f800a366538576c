/*
 * Checks that ComboUtility::setItem selects the first entry whose stored value equals the given
 * one, and leaves the selection alone when none does.
 */
#include "utils/ComboUtility.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

class TestComboUtility : public QObject
{
    Q_OBJECT

private slots:
    void setItem_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("first match wins") << QVariant(30) << 1;
        QTest::newRow("last item") << QVariant(45) << 3;
        QTest::newRow("no match keeps the selection") << QVariant(7) << 2;
        QTest::newRow("text is not the number") << QVariant(QStringLiteral("thirty")) << 2;
    }

    void setItem()
    {
        QFETCH(QVariant, value);
        QFETCH(int, expected);
        QComboBox combo;
        combo.addItem(QStringLiteral("00"), 0);
        combo.addItem(QStringLiteral("30"), 30);
        combo.addItem(QStringLiteral("30 bis"), 30);
        combo.addItem(QStringLiteral("45"), 45);
        // Starts on the second entry holding 30, so "first match wins" has to move back to index
        // 1, while an expected 2 means the selection was not touched.
        combo.setCurrentIndex(2);
        ComboUtility::setItem(&combo, value);
        QCOMPARE(combo.currentIndex(), expected);
    }
};

QTEST_MAIN(TestComboUtility)
#include "tst_comboutility.moc"
