/*
 * Checks a dictionary of QVariants with text keys: how it treats null values and integer keys,
 * which order its keys come in, when two dictionaries are equal, and what it makes of other
 * QVariant contents. Each test builds its own dictionaries, so nothing passes from one to the next
 * and their order does not matter.
 */
#include "utils/MyDict.h"

#include <QTest>

class TestMyDict : public QObject
{
    Q_OBJECT

private slots:
    void nullCountsAsAbsentButStaysAKey()
    {
        MyDict d;
        d.set(QStringLiteral("a"), QVariant());
        // A key stored with a null value has two faces: exists() and get() with a default take it
        // as absent, while size() and keys() still count it until delete_key() removes it.
        QVERIFY(!d.exists(QStringLiteral("a")));
        QCOMPARE(d.get(QStringLiteral("a"), 7).toInt(), 7);
        QVERIFY(!d.get(QStringLiteral("a")).isValid());
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.keys(), QStringList{QStringLiteral("a")});
        d.delete_key(QStringLiteral("a"));
        QCOMPARE(d.size(), 0);
        QVERIFY(d.keys().isEmpty());
    }

    void presentValuesIncludingFalsyOnes()
    {
        MyDict d;
        d.set(QStringLiteral("zero"), 0);
        // Built from an empty literal, so the text is empty but not null; a null one would blur
        // this test with the one above.
        d.set(QStringLiteral("empty"), QString(QLatin1String("")));
        d.set(QStringLiteral("false"), false);
        for (const QString &k : d.keys())
            QVERIFY2(d.exists(k), qPrintable(k));
        QCOMPARE(d.get(QStringLiteral("zero"), 5).toInt(), 0);
        QVERIFY(!d.exists(QStringLiteral("missing")));
        QCOMPARE(d.get(QStringLiteral("missing"), 5).toInt(), 5);
        // Deleting a key that is not there does nothing: the three entries stay.
        d.delete_key(QStringLiteral("missing"));
        QCOMPARE(d.size(), 3);
    }

    void integerKeysAreTheirText()
    {
        MyDict d;
        d.set(3, QStringLiteral("tre"));
        QCOMPARE(d.get(QStringLiteral("3")).toString(), QStringLiteral("tre"));
        // Writes to the same entry as set(3), so the size stays 1 and the number reads the new
        // value.
        d.set(QStringLiteral("3"), QStringLiteral("three"));
        QCOMPARE(d.size(), 1);
        QCOMPARE(d.get(3).toString(), QStringLiteral("three"));
        d.delete_key(3);
        QVERIFY(!d.exists(QStringLiteral("3")));
    }

    void intKeysSorted_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("expected");
        // As text, "10" would come before "2" and "9".
        QTest::newRow("numeric, not text, order") << QStringList{"10", "9", "2"} << QList<int>{2, 9, 10};
        QTest::newRow("negative ids") << QStringList{"1", "-3"} << QList<int>{-3, 1};
        // The key is not dropped: it is listed as 0, so the caller cannot tell it from a real key
        // 0.
        QTest::newRow("a key that is no number reads 0") << QStringList{"5", "x"} << QList<int>{0, 5};
        QTest::newRow("empty") << QStringList{} << QList<int>{};
    }

    void intKeysSorted()
    {
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, expected);
        MyDict d;
        for (const QString &k : keys)
            d.set(k, 1);
        QCOMPARE(d.intKeysSorted(), expected);
    }

    void keysKeepTheirFirstOrder()
    {
        MyDict d;
        d.set(QStringLiteral("b"), 1);
        d.set(QStringLiteral("a"), 2);
        // Overwriting changes the value but not the place; moving rewritten keys to the end would
        // give a, b.
        d.set(QStringLiteral("b"), 3);
        QCOMPARE(d.keys(), (QStringList{"b", "a"}));
    }

    // Value semantics: a copy changed never changes the original, also when nested in a QVariant.
    void copiesAreIndependent()
    {
        MyDict inner;
        inner.set(QStringLiteral("x"), 1);
        MyDict outer;
        outer.set(QStringLiteral("in"), QVariant::fromValue(inner));
        MyDict copy = outer;
        MyDict changed = copy.get(QStringLiteral("in")).value<MyDict>();
        // This touches only the dictionary read out; copy sees the 2 once it is set back, and
        // outer keeps its 1.
        changed.set(QStringLiteral("x"), 2);
        copy.set(QStringLiteral("in"), QVariant::fromValue(changed));
        QCOMPARE(outer.get(QStringLiteral("in")).value<MyDict>().get(QStringLiteral("x")).toInt(), 1);
        QCOMPARE(copy.get(QStringLiteral("in")).value<MyDict>().get(QStringLiteral("x")).toInt(), 2);
    }

    void equalityIgnoresOrderAndSeesNestedValues()
    {
        MyDict a, b;
        a.set(QStringLiteral("1"), QVariantList{QStringLiteral("A"), QVariantList{QStringLiteral("x")}});
        a.set(QStringLiteral("2"), 2);
        b.set(QStringLiteral("2"), 2);
        b.set(QStringLiteral("1"), QVariantList{QStringLiteral("A"), QVariantList{QStringLiteral("x")}});
        QVERIFY(a == b);
        // Wrapped in a QVariant, two separate objects must still compare by content.
        QVERIFY(QVariant::fromValue(a) == QVariant::fromValue(b));
        b.set(QStringLiteral("1"), QVariantList{QStringLiteral("A"), QVariantList{QStringLiteral("y")}});
        QVERIFY(a != b);
        QVERIFY(QVariant::fromValue(a) != QVariant::fromValue(b));
        b.set(QStringLiteral("1"), a.value(QStringLiteral("1")));
        // With key 1 equal again, this null entry is the only difference left, so equality counts
        // a key that exists() calls absent.
        b.set(QStringLiteral("3"), QVariant());
        QVERIFY(a != b);
    }

    void fromVariant_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QStringList>("keys");
        MyDict d;
        d.set(QStringLiteral("k"), 1);
        QTest::newRow("dictionary") << QVariant::fromValue(d) << QStringList{"k"};
        QTest::newRow("array by index") << QVariant(QVariantList{1, 2}) << QStringList{"0", "1"};
        QTest::newRow("map") << QVariant(QVariantMap{{"m", 1}}) << QStringList{"m"};
        // A value without keys of its own gives an empty dictionary, not an error.
        QTest::newRow("text has no keys") << QVariant(QStringLiteral("abc")) << QStringList{};
        QTest::newRow("null") << QVariant() << QStringList{};
    }

    void fromVariant()
    {
        QFETCH(QVariant, value);
        QFETCH(QStringList, keys);
        QCOMPARE(MyDict::fromVariant(value).keys(), keys);
    }
};

QTEST_GUILESS_MAIN(TestMyDict)
#include "tst_mydict.moc"
