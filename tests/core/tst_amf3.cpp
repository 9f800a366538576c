/*
 * Pins the AMF3 reader and writer to exact bytes. Canonical rows run in both directions, foreign
 * rows are only read, and the wide number rows check that such values come back as doubles. The
 * failure tests demand a SerializationError for values that cannot be written and for malformed or
 * oversized input, and a last test keeps the depth and size limits from becoming too strict.
 * Lengths and references share one variable-length integer, U29, whose lowest bit tells inline
 * data (1) from a reference to something already read (0).
 */
#include "utils/Amf3.h"
#include "utils/MyDict.h"
#include "utils/SerializationError.h"

#include <QTest>

#include <cmath>

// Byte fixtures written by hand from the published AMF3 format, each with the value it stands for.
namespace {
// The spaces in the fixtures only group the bytes; they are removed before decoding.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Gives hex text, not raw bytes, so the caller passes it through fromHex before appending it to a
// fixture.
QByteArray utf8(const char *text)
{
    return QByteArray(text).toHex();
}

// Sets the entries in the order listed. That order matters, because canonical compares written
// bytes and same compares the key lists.
MyDict dict(std::initializer_list<std::pair<QString, QVariant>> entries)
{
    MyDict d;
    for (const auto &[k, v] : entries)
        d.set(k, v);
    return d;
}

QVariant var(const MyDict &d)
{
    return QVariant::fromValue(d);
}

// Structural comparison that also checks key order and value types (QVariant's == mixes int and double).
bool same(const QVariant &a, const QVariant &b)
{
    // Checked before any value, so that an integer 2 read where the double 2.0 is expected counts
    // as a difference.
    if (a.metaType() != b.metaType())
        return false;
    if (a.metaType() == QMetaType::fromType<MyDict>()) {
        const MyDict x = a.value<MyDict>(), y = b.value<MyDict>();
        // Comparing the key lists checks count and order together, so the loop below can look up
        // each key in both.
        if (x.keys() != y.keys())
            return false;
        for (const QString &k : x.keys())
            if (!same(x.value(k), y.value(k)))
                return false;
        return true;
    }
    if (a.typeId() == QMetaType::QVariantList) {
        const QVariantList x = a.toList(), y = b.toList();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!same(x.at(i), y.at(i)))
                return false;
        return true;
    }
    // NaN is unequal to itself, so the plain comparison at the end would reject two matching NaNs.
    // Both types are already known to be equal here.
    if (a.typeId() == QMetaType::Double && std::isnan(a.toDouble()))
        return std::isnan(b.toDouble());
    return a == b;
}
} // namespace

class TestAmf3 : public QObject
{
    Q_OBJECT

private slots:
    // Forms our writer emits: reading them gives the value, writing the value gives the very bytes.
    void canonical_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("null") << hex("01") << QVariant();
        QTest::newRow("false") << hex("02") << QVariant(false);
        QTest::newRow("true") << hex("03") << QVariant(true);
        QTest::newRow("integer 0") << hex("04 00") << QVariant(0);
        QTest::newRow("integer 127") << hex("04 7F") << QVariant(127);
        // U29 keeps seven bits per byte, and a set high bit means another byte follows: 81 00 is 1
        // * 128 + 0.
        QTest::newRow("integer 128, two bytes") << hex("04 81 00") << QVariant(128);
        QTest::newRow("integer 16384, three bytes") << hex("04 81 80 00") << QVariant(16384);
        // A fourth byte carries eight bits instead of seven, giving 29 in all. Here C0 contributes
        // 0x40 shifted left by 15, which is 2^21.
        QTest::newRow("integer 2^21, four bytes") << hex("04 80 C0 80 00") << QVariant(1 << 21);
        QTest::newRow("integer 2^28-1, largest") << hex("04 BF FF FF FF") << QVariant((1 << 28) - 1);
        // Integers are 29-bit two's complement: all bits set is -1, and the top bit alone is
        // -2^28.
        QTest::newRow("integer -1") << hex("04 FF FF FF FF") << QVariant(-1);
        QTest::newRow("integer -2^28, smallest") << hex("04 C0 80 80 00") << QVariant(-(1 << 28));
        QTest::newRow("double 7.5") << hex("05 40 1E 00 00 00 00 00 00") << QVariant(7.5);
        QTest::newRow("double 2.0 stays double") << hex("05 40 00 00 00 00 00 00 00") << QVariant(2.0);
        QTest::newRow("empty string") << hex("06 01") << QVariant(QString(""));
        // The length counts UTF-8 bytes, not characters: the eight letters take nine bytes, and 9
        // * 2 + 1 is 0x13.
        QTest::newRow("utf-8 string") << hex("06 13") + QByteArray::fromHex(utf8("Capacità"))
                                      << QVariant(QStringLiteral("Capacità"));
        // The first 01 is an inline count of zero, the second the empty name that closes the
        // associative part, which is present even in a plain list.
        QTest::newRow("empty array") << hex("09 01 01") << QVariant(QVariantList());
        QTest::newRow("array of numbers")
            << hex("09 07 01 04 02 05 40 04 00 00 00 00 00 00 04 7F") << QVariant(QVariantList{2, 2.5, 127});
        // 0B packs four facts: inline object, inline traits, dynamic, no sealed members. The first
        // 01 is the empty class name and the last the empty key that ends the members.
        QTest::newRow("empty dictionary") << hex("0A 0B 01 01") << var(MyDict());

        // {"0": ["Struttura fisica", ["Altezza (cm)", "Peso (kg)"]]}
        QTest::newRow("one category") << hex("0A 0B 01  03 30  09 05 01  06 21") + QByteArray("Struttura fisica") +
                                             hex("09 05 01  06 19") + QByteArray("Altezza (cm)") + hex("06 13") +
                                             QByteArray("Peso (kg)") + hex("01")
                                      << var(dict({{"0", QVariantList{QStringLiteral("Struttura fisica"),
                                                                      QVariantList{QStringLiteral("Altezza (cm)"),
                                                                                   QStringLiteral("Peso (kg)")}}}}));

        // {"1": ["A", ["Forza"]], "2": ["B", ["Forza"]]}: the second "Forza" is string reference 2.
        QTest::newRow("repeated string by reference")
            << hex("0A 0B 01  03 31 09 05 01 06 03 41 09 03 01 06 0B") + QByteArray("Forza") +
                   hex("03 32 09 05 01 06 03 42 09 03 01 06 04  01")
            << var(dict(
                   {{"1", QVariantList{"A", QVariantList{"Forza"}}}, {"2", QVariantList{"B", QVariantList{"Forza"}}}}));

        // Key "1" is written once inline and then by reference when it reappears as a value.
        QTest::newRow("key reused as value")
            << hex("0A 0B 01 03 31 06 00 01") << var(dict({{"1", QStringLiteral("1")}}));

        // {"a": {"b": 1}, "c": {"d": 2.5}}: the inner objects point at the anonymous traits 0.
        QTest::newRow("anonymous traits by reference")
            << hex("0A 0B 01  03 61 0A 01 03 62 04 01 01  03 63 0A 01 03 64 05 40 04 00 00 00 00 00 00 01  01")
            << var(dict({{"a", var(dict({{"b", 1}}))}, {"c", var(dict({{"d", 2.5}}))}}));

        // Key "2" comes before "1" in the bytes and must stay there; sorting the keys on either
        // side would fail this row.
        QTest::newRow("keys keep their order")
            << hex("0A 0B 01 03 32 04 02 03 31 04 01 01") << var(dict({{"2", 2}, {"1", 1}}));
    }

    void canonical()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, value);
        const QVariant read = Amf3::read(bytes);
        QVERIFY2(same(read, value), read.typeName());
        // Comparing bytes rather than values also holds the writer to the shortest integers and to
        // references for repeated strings and traits. The hex form makes a mismatch readable.
        QCOMPARE(Amf3::write(value).toHex(' '), bytes.toHex(' '));
    }

    // Forms other writers use, which databases restored from elsewhere carry: read only.
    void foreignForms_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("value");

        QTest::newRow("undefined") << hex("00") << QVariant();
        // Leading 80 bytes add only zero bits. The writer would give 04 05 for the same value, so
        // this row cannot be canonical.
        QTest::newRow("integer in a non-shortest form") << hex("04 80 80 80 05") << QVariant(5);
        // 23 means inline traits, not dynamic, two sealed members. The class name "Cat" and both
        // member names come first, then the values in the same order; the class name does not
        // appear in the result.
        QTest::newRow("typed sealed object")
            << hex("0A 23 07 43 61 74 03 6E 03 76 06 03 58 04 05") << var(dict({{"n", "X"}, {"v", 5}}));
        // Sealed values come first, then name and value pairs up to the empty key, and both kinds
        // end up in one dictionary.
        QTest::newRow("typed dynamic object with a sealed member")
            << hex("0A 1B 07 43 61 74 03 6E 06 03 58 03 6B 04 01 01") << var(dict({{"n", "X"}, {"k", 1}}));
        // The second object's 01 refers to traits 0, so it repeats neither class nor member names
        // and gives only its value.
        QTest::newRow("typed traits by reference")
            << hex("09 05 01  0A 13 07 43 61 74 03 6E 06 03 58  0A 01 06 03 59")
            << QVariant(QVariantList{var(dict({{"n", "X"}})), var(dict({{"n", "Y"}}))});
        // A single named entry turns the whole array into a dictionary, with the dense elements
        // under their index as text and ahead of the named ones.
        QTest::newRow("array with associative part")
            << hex("09 03 03 6B 06 03 76 01 06 03 78") << var(dict({{"0", "x"}, {"k", "v"}}));
        QTest::newRow("associative name equal to an index replaces it")
            << hex("09 03 03 30 06 03 76 01 06 03 78") << var(dict({{"0", "v"}}));
        // The outer array is object 0, so the inner object is object 1.
        QTest::newRow("object by reference") << hex("09 05 01 0A 0B 01 03 61 04 01 01 0A 02")
                                             << QVariant(QVariantList{var(dict({{"a", 1}})), var(dict({{"a", 1}}))});
        QTest::newRow("array by reference")
            << hex("09 05 01 09 03 01 04 07 09 02") << QVariant(QVariantList{QVariantList{7}, QVariantList{7}});
        // The header 07 announces three entries and the 00 after it is the weak-keys flag. Number
        // keys become text, so the double 3.0 turns into "3" and not "3.0".
        QTest::newRow("dictionary with number, text and double keys")
            << hex("11 07 00 04 01 06 03 61 06 03 6B 04 02 05 40 08 00 00 00 00 00 00 04 03")
            << var(dict({{"1", "a"}, {"k", 2}, {"3", 3}}));
        QTest::newRow("vector of int") << hex("0D 05 00 00 00 00 01 FF FF FF FF") << QVariant(QVariantList{1, -1});
        // An unsigned value that does not fit an int becomes a double instead of wrapping to -1.
        QTest::newRow("vector of uint beyond int")
            << hex("0E 03 00 FF FF FF FF") << QVariant(QVariantList{4294967295.0});
        QTest::newRow("vector of double") << hex("0F 03 00 40 1E 00 00 00 00 00 00") << QVariant(QVariantList{7.5});
        // The text "*" before the elements is the vector's type name, and it is not part of the
        // result.
        QTest::newRow("vector of objects")
            << hex("10 05 00 03 2A 06 03 61 04 01") << QVariant(QVariantList{QStringLiteral("a"), 1});
        QTest::newRow("xml as text") << hex("0B 07 3C 61 2F") << QVariant(QStringLiteral("<a/"));
        QTest::newRow("byte array") << hex("0C 05 01 02") << QVariant(QByteArray("\x01\x02", 2));
        // A date is a double holding the milliseconds since the start of 1970 in UTC.
        QTest::newRow("date") << hex("08 01 42 78 E0 EF 08 AC 80 00")
                              << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC));
        QTest::newRow("bytes after the value are ignored") << hex("04 05 FF FF") << QVariant(5);
    }

    void foreignForms()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, value);
        const QVariant read = Amf3::read(bytes);
        QVERIFY2(same(read, value), read.typeName());
    }

    void nanAndWideIntegersTravelAsDoubles_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("NaN") << QVariant(std::nan("")) << hex("05 7F F8 00 00 00 00 00 00");
        // The largest 29-bit integer is 2^28 - 1, so this is the first positive value that has to
        // be written as a double.
        QTest::newRow("2^28 does not fit 29 bits") << QVariant(1 << 28) << hex("05 41 B0 00 00 00 00 00 00");
        QTest::newRow("large 64-bit") << QVariant(qint64(1) << 40) << hex("05 42 70 00 00 00 00 00 00");
        QTest::newRow("unsigned") << QVariant(4294967295u) << hex("05 41 EF FF FF FF E0 00 00");
    }

    void nanAndWideIntegersTravelAsDoubles()
    {
        QFETCH(QVariant, value);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Amf3::write(value).toHex(' '), bytes.toHex(' '));
        const QVariant back = Amf3::read(bytes);
        // The integer type is lost on the way: a caller that stored a wide integer gets a double
        // back.
        QCOMPARE(back.typeId(), int(QMetaType::Double));
        if (std::isnan(value.toDouble()))
            QVERIFY(std::isnan(back.toDouble()));
        else
            QCOMPARE(back.toDouble(), value.toDouble());
    }

    void unwritableValuesRaise_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("point") << QVariant(QPointF(1, 2));
        // An empty key is also the mark that ends the members, so a reader would stop there and
        // lose the rest.
        QTest::newRow("empty key, which would end the object") << var(dict({{"", 1}}));
        QTest::newRow("unwritable value deep inside") << QVariant(QVariantList{var(dict({{"a", QVariant(QSize())}}))});
        // Wraps a number in MAX_DEPTH lists, one more than limitsLeaveRoomForRealValues shows to
        // be readable.
        QVariant deep = 1;
        for (int i = 0; i < Amf3::MAX_DEPTH; ++i)
            deep = QVariantList{deep};
        QTest::newRow("deeper than read accepts") << deep;
        // The list itself comes on top of its MAX_VALUES nulls. Refusing here keeps the writer
        // from storing what the reader would later reject.
        QTest::newRow("more values than read accepts") << QVariant(QVariantList(Amf3::MAX_VALUES, QVariant()));
    }

    void unwritableValuesRaise()
    {
        QFETCH(QVariant, value);
        QVERIFY_THROWS_EXCEPTION(SerializationError, Amf3::write(value));
    }

    // Truncated or hostile bytes: always a SerializationError, never a crash or an unbounded allocation.
    void hostileInputRaises_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("unknown marker") << hex("12");
        QTest::newRow("truncated U29") << hex("04 80");
        QTest::newRow("truncated double") << hex("05 40 1E");
        QTest::newRow("string longer than the data") << hex("06 09 61");
        // All 29 bits are set: the lowest marks inline data and the other 28 give the length. It
        // must be checked against the bytes left before memory is reserved.
        QTest::newRow("string of 2^28-1 bytes declared") << hex("06 FF FF FF FF 61");
        QTest::newRow("array of 2^28-1 elements declared") << hex("09 FF FF FF FF 01 01");
        QTest::newRow("array never ends its associative part") << hex("09 01 03 6B 04 01");
        QTest::newRow("object never ends its dynamic part") << hex("0A 0B 01 03 6B 04 01");
        // Without its four low flag bits this header declares 2^25 - 1 sealed names, while one
        // byte remains.
        QTest::newRow("sealed names beyond the data") << hex("0A FF FF FF F3 01");
        // The low bit is 0, so this asks for string 1 while the string table is still empty.
        QTest::newRow("string reference out of range") << hex("06 02");
        QTest::newRow("object reference out of range") << hex("09 02");
        QTest::newRow("traits reference out of range") << hex("0A 05");
        // Reference 0 is the outer array, which is still being read at that moment; following it
        // would never end.
        QTest::newRow("array that contains itself") << hex("09 03 01 09 00");
        QTest::newRow("object that contains itself") << hex("0A 0B 01 03 61 0A 00 01");
        QTest::newRow("externalizable object") << hex("0A 07 07 41 42 43 01");
        QTest::newRow("dictionary count beyond the data") << hex("11 FF FF FF FF 00 04 01");
        // Keys become text in the result, and an object has no text form to serve as one.
        QTest::newRow("dictionary with an object key") << hex("11 03 00 0A 0B 01 01 04 01");
        QTest::newRow("vector of double beyond the data") << hex("0F 07 00 40 1E 00 00 00 00 00 00");
        QTest::newRow("date without its number") << hex("08 01 42");

        QByteArray deep;
        // Each round opens a list with one element, so the innermost null lies 200 lists deep in
        // only 601 bytes.
        for (int i = 0; i < 200; ++i)
            deep += hex("09 03 01");
        deep += hex("01");
        QTest::newRow("nesting 200 deep") << deep;

        // Each array holds two references to the one before: few bytes, 2^26 values once expanded.
        QByteArray bomb = hex("09 33 01 09 05 01 04 01 04 01");
        // The outer array is object 0 and the pair of ones is object 1, so round k creates object
        // k + 1 and points twice at object k with the header 2k. The 24 rounds and the first pair
        // fill the 25 elements that 33 declares.
        for (int k = 1; k < 25; ++k)
            bomb += hex("09 05 01") + QByteArray(1, char(0x09)) + QByteArray(1, char(2 * k)) +
                    QByteArray(1, char(0x09)) + QByteArray(1, char(2 * k));
        QTest::newRow("references that expand without bound") << bomb;

        const int many = int(Amf3::MAX_VALUES) + 10;
        QByteArray wide = hex("09 80 C0 80 00"); // dense count patched below
        // Splits the inline count over four U29 bytes of 7, 7, 7 and 8 bits; 0x80 marks the first
        // three as continued.
        const quint32 header = quint32(many) << 1 | 1;
        wide[1] = char(0x80 | (header >> 22));
        wide[2] = char(0x80 | ((header >> 15) & 0x7F));
        wide[3] = char(0x80 | ((header >> 8) & 0x7F));
        wide[4] = char(header & 0xFF);
        // Every declared element is really there, one null byte each, so a check against the data
        // length passes and only the value budget can stop the read.
        wide += hex("01") + QByteArray(many, char(0x01));
        QTest::newRow("more values than the budget") << wide;
    }

    void hostileInputRaises()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(SerializationError, Amf3::read(bytes));
    }

    // The same bytes one level shallower and one doubling fewer are fine: the limits are not too tight.
    void limitsLeaveRoomForRealValues()
    {
        QByteArray deep;
        for (int i = 0; i < Amf3::MAX_DEPTH - 1; ++i)
            deep += hex("09 03 01");
        deep += hex("01");
        // The outermost list is what gets tested, so the null at the centre does not make the
        // result invalid.
        QVERIFY(Amf3::read(deep).isValid());

        // 21 declares 16 elements, the first pair plus 15 rounds. Expanded they hold 2^17 - 2 =
        // 131070 numbers, which the value budget has to allow.
        QByteArray shared = hex("09 21 01 09 05 01 04 01 04 01");
        for (int k = 1; k < 16; ++k)
            shared += hex("09 05 01") + QByteArray(1, char(0x09)) + QByteArray(1, char(2 * k)) +
                      QByteArray(1, char(0x09)) + QByteArray(1, char(2 * k));
        QCOMPARE(Amf3::read(shared).toList().size(), 16);
    }
};

QTEST_GUILESS_MAIN(TestAmf3)
#include "tst_amf3.moc"
