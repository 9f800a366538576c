#include "Symbols.h"
#include "utils/Amf3.h"
#include "utils/CompressedText.h"
#include "utils/MyDict.h"
#include "utils/SerializationError.h"
#include "utils/SerializationUtils.h"

#include <QTest>

class TestSerializationUtils : public QObject
{
    Q_OBJECT

private slots:
    void defaultStructuresRoundTrip_data()
    {
        QTest::addColumn<MyDict>("structure");
        QTest::newRow("outfield") << Symbols::VALUTAZIONI();
        QTest::newRow("goalkeeper") << Symbols::VALUTAZIONI_PORTIERE();
    }

    // Same keys in the same order, same category names, same item names in the same order.
    void defaultStructuresRoundTrip()
    {
        QFETCH(MyDict, structure);
        const QVariant back = SerializationUtils::deserialize(SerializationUtils::serialize(structure));
        QCOMPARE(back.metaType(), QMetaType::fromType<MyDict>());
        const MyDict read = back.value<MyDict>();
        QCOMPARE(read.keys(), structure.keys());
        for (const QString &key : structure.keys()) {
            const QVariantList want = structure.value(key).toList();
            const QVariantList got = read.value(key).toList();
            QCOMPARE(got.size(), 2);
            QCOMPARE(got.at(0).toString(), want.at(0).toString());
            QCOMPARE(got.at(1).toStringList(), want.at(1).toStringList());
        }
        QVERIFY(read == structure);
    }

    // A player's marks: height and weight as integers, half-step marks as doubles, -1 for no mark.
    void marksRoundTripWithTheirNumberTypes()
    {
        MyDict marks;
        marks.set(QStringLiteral("0"), QVariantList{178, 0});
        marks.set(QStringLiteral("3"), QVariantList{7.5, -1, 10.0, QVariant()});
        const MyDict read = SerializationUtils::deserialize(SerializationUtils::serialize(marks)).value<MyDict>();
        QCOMPARE(read, marks);
        const QVariantList three = read.value(QStringLiteral("3")).toList();
        QCOMPARE(three.at(0).typeId(), int(QMetaType::Double));
        QCOMPARE(three.at(1).typeId(), int(QMetaType::Int));
        QVERIFY(!three.at(3).isValid());
    }

    // Text from another writer: the structure as a typed object holding arrays with an associative part,
    // integers where we write doubles, the text layers with line breaks.
    void foreignTextReads()
    {
        const QByteArray amf = QByteArray::fromHex("0a1b074361740330"       // typed dynamic object, sealed "0"
                                                   "0903034b06034b01060341" // ["A"] plus K:"K"
                                                   "033104050101");         // dynamic "1": 5, end
        QString text = CompressedText::encode(amf);
        text.insert(8, QLatin1Char('\n'));
        const MyDict read = SerializationUtils::deserialize(text).value<MyDict>();
        QCOMPARE(read.keys(), (QStringList{"0", "1"}));
        const MyDict zero = read.value(QStringLiteral("0")).value<MyDict>();
        QCOMPARE(zero.get(QStringLiteral("0")).toString(), QStringLiteral("A"));
        QCOMPARE(zero.get(QStringLiteral("K")).toString(), QStringLiteral("K"));
        QCOMPARE(read.get(1).toDouble(), 5.0);
    }

    // Every layer's failure comes out as SerializationError, which the player reader turns into no marks.
    void badTextRaises_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty text, a new player's marks") << QString(QLatin1String(""));
        QTest::newRow("null text") << QString();
        QTest::newRow("not Base64") << QStringLiteral("###");
        QTest::newRow("not zlib") << QString::fromLatin1(QByteArray("plain").toBase64());
        QTest::newRow("zlib of truncated AMF3") << CompressedText::encode(QByteArray::fromHex("0a0b010331"));
        QTest::newRow("zlib of no AMF3 at all") << CompressedText::encode(QByteArray());
        QTest::newRow("zlib of an unknown marker") << CompressedText::encode(QByteArray::fromHex("ff"));
    }

    void badTextRaises()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(SerializationError, SerializationUtils::deserialize(text));
    }

    void unwritableValueRaises()
    {
        MyDict d;
        d.set(QStringLiteral("0"), QVariant(QRect(1, 2, 3, 4)));
        QVERIFY_THROWS_EXCEPTION(SerializationError, SerializationUtils::serialize(d));
    }
};

QTEST_GUILESS_MAIN(TestSerializationUtils)
#include "tst_serializationutils.moc"
