/*
 * Turns a QVariant tree into AMF3 bytes and back with two mirrored recursive classes. In both,
 * value() checks the depth and the running count, then dispatches on the type or marker, and
 * containers call it again for elements that carry their own marker. Strings and traits, and
 * objects when reading, are numbered in the order they first appear, so both sides must add table
 * entries at the same points. Errors go through fail and abandon the Writer or Reader midway; each
 * call of write or read makes a new one, so no state carries over.
 */
#include "Amf3.h"

#include "MyDict.h"
#include "SerializationError.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The byte that opens a value and decides how the bytes after it are read. Writer emits only some
// of these, while Reader has a case for each.
enum Marker : quint8
{
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDoc = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    ByteArray = 0x0C,
    VectorInt = 0x0D,
    VectorUint = 0x0E,
    VectorDouble = 0x0F,
    VectorObject = 0x10,
    Dictionary = 0x11,
};

// A U29 holds 7 + 7 + 7 + 8 = 29 bits in at most four bytes. Signed integers use the same 29 bits
// in two's complement, which gives the range -268435456 to 268435455.
constexpr quint32 U29_MAX = 0x1FFFFFFF;
constexpr qint64 INT29_MIN = -(qint64(1) << 28);
constexpr qint64 INT29_MAX = (qint64(1) << 28) - 1;
// Lengths and counts travel shifted left by one bit in a U29.
constexpr qint64 LENGTH_MAX = (qint64(1) << 28) - 1;

[[noreturn]] void fail(const std::string &what)
{
    throw SerializationError("AMF3: " + what);
}

// Serves one top-level value: its string and traits numbers are meaningful only within the stream
// it is building.
class Writer
{
public:
    // Moves the buffer out, so it is called last and once.
    QByteArray take() { return std::move(m_out); }

    // The reader's limits hold for the writer too, so that nothing is written that could not be read back.
    void value(const QVariant &v)
    {
        if (++m_values > Amf3::MAX_VALUES)
            fail("too many values to write");
        if (++m_depth > Amf3::MAX_DEPTH)
            fail("nesting too deep to write");
        write(v);
        --m_depth;
    }

private:
    void write(const QVariant &v)
    {
        // Tests validity and not isNull(): a null QString is still a valid QVariant and goes out
        // as an empty string, while a default QVariant becomes null.
        if (!v.isValid() || v.typeId() == QMetaType::Nullptr) {
            m_out.append(char(Null));
            return;
        }
        // MyDict is not a built-in type, so it has no constant id for a case label and is compared
        // here, before the switch.
        if (v.metaType() == QMetaType::fromType<MyDict>()) {
            dict(v.value<MyDict>());
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
            m_out.append(char(v.toBool() ? True : False));
            return;
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
            integral(v.toLongLong());
            return;
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong u = v.toULongLong();
            // The comparison is made unsigned, before the cast: 2^63 cast to qint64 first would
            // turn negative and be stored as the wrong number.
            if (u <= quint64(INT29_MAX))
                integral(qint64(u));
            else
                number(double(u));
            return;
        }
        case QMetaType::Float:
        case QMetaType::Double:
            number(v.toDouble());
            return;
        case QMetaType::QString:
            m_out.append(char(String));
            string(v.toString());
            return;
        case QMetaType::QStringList:
        case QMetaType::QVariantList:
            array(v.toList());
            return;
        case QMetaType::QVariantMap:
        case QMetaType::QVariantHash:
            dict(MyDict::fromVariant(v));
            return;
        default:
            fail(std::string("cannot write a value of type ") + v.typeName());
        }
    }

    // Writes the highest bits first, seven to a byte, with 0x80 set while more bytes follow; a
    // fourth byte carries eight bits and no flag. For example, 300 becomes 0x82 0x2C, as 300 is 2
    // * 128 + 44.
    void u29(quint32 n)
    {
        if (n < 0x80) {
            m_out.append(char(n));
        } else if (n < 0x4000) {
            m_out.append(char(0x80 | (n >> 7)));
            m_out.append(char(n & 0x7F));
        } else if (n < 0x200000) {
            m_out.append(char(0x80 | (n >> 14)));
            m_out.append(char(0x80 | ((n >> 7) & 0x7F)));
            m_out.append(char(n & 0x7F));
        } else if (n <= U29_MAX) {
            m_out.append(char(0x80 | (n >> 22)));
            m_out.append(char(0x80 | ((n >> 15) & 0x7F)));
            m_out.append(char(0x80 | ((n >> 8) & 0x7F)));
            m_out.append(char(n & 0xFF));
        } else {
            fail("U29 out of range");
        }
    }

    // The low bit set marks contents that follow inline; a clear bit would mark a reference. A
    // string of 2 bytes gets the header 2 * 2 + 1 = 5.
    void length(qint64 n)
    {
        if (n > LENGTH_MAX)
            fail("length too large");
        u29(quint32(n << 1) | 1);
    }

    // Integers outside the 29 bits become doubles, so 268435456 is read back as a double and not
    // an int. The mask keeps the low 29 bits of a negative number: -1 is sent as 0x1FFFFFFF.
    void integral(qint64 n)
    {
        if (n < INT29_MIN || n > INT29_MAX) {
            number(double(n));
            return;
        }
        m_out.append(char(Integer));
        u29(quint32(n) & U29_MAX);
    }

    // Copies the bit pattern unchanged, high byte first, so NaN and negative zero need no special
    // case; 1.0 is sent as 3F F0 and six zero bytes.
    void number(double d)
    {
        m_out.append(char(Double));
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        char be[8];
        qToBigEndian(bits, be);
        m_out.append(be, 8);
    }

    // UTF-8-vr: the empty string is always sent inline and never enters the table.
    void string(const QString &s)
    {
        if (s.isEmpty()) {
            u29(1);
            return;
        }
        // A repeated string is sent as its table index with the low bit clear: the third distinct
        // string has index 2 and goes out as 4.
        const auto it = m_strings.constFind(s);
        if (it != m_strings.cend()) {
            u29(quint32(*it) << 1);
            return;
        }
        const QByteArray utf8 = s.toUtf8();
        length(utf8.size());
        m_out.append(utf8);
        // The size is taken before the insertion, so the first string gets index 0. Keys and
        // string values share this one table, as they do in Reader.
        m_strings.insert(s, int(m_strings.size()));
    }

    void array(const QVariantList &list)
    {
        m_out.append(char(Array));
        length(list.size());
        string(QString()); // no associative part
        for (const QVariant &item : list)
            value(item);
    }

    void dict(const MyDict &d)
    {
        m_out.append(char(Object));
        // All dictionaries share one set of traits, sent in full the first time and by number
        // afterwards. The index is set before the members are written, because a dictionary nested
        // in the first one already refers to it; index 0 gives the header 1.
        if (m_anonymousTraits < 0) {
            u29(0x0B); // inline object, inline traits, dynamic, no sealed members
            string(QString());
            m_anonymousTraits = m_traitCount++;
        } else {
            u29(quint32(m_anonymousTraits) << 2 | 1);
        }
        const QStringList keys = d.keys();
        for (const QString &key : keys) {
            // An empty member name would end the dynamic part early.
            if (key.isEmpty())
                fail("cannot write an empty key");
            string(key);
            value(d.value(key));
        }
        // The empty name marks the end of the members.
        string(QString());
    }

    QByteArray m_out;
    QHash<QString, int> m_strings;
    // Stays -1 until the first dictionary has sent its traits.
    int m_anonymousTraits = -1;
    int m_traitCount = 0;
    int m_depth = 0;
    qint64 m_values = 0;
};

// Reads through a pointer into the caller's bytes without copying them, so those bytes must
// outlive the Reader.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData())), m_size(bytes.size())
    {
    }

    QVariant value()
    {
        // Nested values recurse through here, so the limit also bounds the use of the call stack.
        if (++m_depth > Amf3::MAX_DEPTH)
            fail("nesting too deep");
        count(1);
        QVariant result;
        const quint8 marker = byte();
        switch (marker) {
        case Undefined:
        case Null:
            break;
        case False:
            result = false;
            break;
        case True:
            result = true;
            break;
        case Integer: {
            const quint32 n = u29();
            // Bit 28 is the sign of a 29-bit integer. Subtracting 2^29 extends it: 0x1FFFFFFF -
            // 0x20000000 = -1.
            result = int(n & 0x10000000 ? qint32(n) - 0x20000000 : qint32(n));
            break;
        }
        case Double:
            result = number();
            break;
        case String:
            result = string();
            break;
        case XmlDoc:
        case Xml:
            // XML text takes a slot in the object table and not in the string table, so it is read
            // with bytes() and not string().
            result = referenced([this](quint32 header) { return QVariant(QString::fromUtf8(bytes(header >> 1))); });
            break;
        case Date:
            result = referenced([this](quint32) { return date(); });
            break;
        case ByteArray:
            result = referenced([this](quint32 header) { return QVariant(bytes(header >> 1)); });
            break;
        case Array:
            result = referenced([this](quint32 header) { return array(header >> 1); });
            break;
        case Object:
            result = object();
            break;
        case VectorInt:
        case VectorUint:
        case VectorDouble:
        case VectorObject:
            result = referenced([this, marker](quint32 header) { return vector(marker, header >> 1); });
            break;
        case Dictionary:
            result = referenced([this](quint32 header) { return dictionary(header >> 1); });
            break;
        default:
            fail("unknown marker " + std::to_string(marker));
        }
        --m_depth;
        return result;
    }

private:
    // One slot of the object table. The weight is the number of values this one expands to, itself
    // included, and complete stays false while its contents are being read.
    struct Entry
    {
        QVariant value;
        qint64 weight = 0;
        bool complete = false;
    };

    // The shape of an object: its sealed member names, in the order their values come, and whether
    // named dynamic members follow them.
    struct Traits
    {
        bool dynamic = false;
        QStringList members;
    };

    // Compares with the bytes left and does not add n to the position, so a large n cannot
    // overflow the test.
    void need(qint64 n) const
    {
        if (n < 0 || n > m_size - m_pos)
            fail("data truncated");
    }

    // Every value read counts once, and a reference counts as the whole value it stands for, so the
    // total is what the result expands to; that bounds both the memory and whatever walks the result.
    void count(qint64 n)
    {
        m_values += n;
        if (m_values > Amf3::MAX_VALUES)
            fail("too many values");
    }

    quint8 byte()
    {
        need(1);
        return m_data[m_pos++];
    }

    // The first three bytes give seven bits each and stop at a clear top bit; a fourth gives all
    // its eight. 0x82 0x2C yields 2, then 2 * 128 + 44 = 300.
    quint32 u29()
    {
        quint32 n = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 b = byte();
            if (!(b & 0x80))
                return (n << 7) | b;
            n = (n << 7) | (b & 0x7F);
        }
        return (n << 8) | byte();
    }

    QByteArray bytes(qint64 n)
    {
        need(n);
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return out;
    }

    double number()
    {
        need(8);
        const quint64 bits = qFromBigEndian<quint64>(m_data + m_pos);
        m_pos += 8;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    // Inline strings are added to the table except the empty one. Storing that too would shift the
    // later indexes away from those the writer counted.
    QString string()
    {
        const quint32 header = u29();
        if (!(header & 1)) {
            const quint32 index = header >> 1;
            if (index >= quint32(m_strings.size()))
                fail("string reference out of range");
            return m_strings.at(index);
        }
        const qint64 n = header >> 1;
        if (n == 0)
            return QString(QLatin1String(""));
        QString s = QString::fromUtf8(bytes(n));
        m_strings.append(s);
        return s;
    }

    // The shared head of every value that lives in the object table: a reference to an earlier one,
    // or a new one that takes its slot before its contents are read.
    template <typename ReadBody> QVariant referenced(ReadBody body)
    {
        const quint32 header = u29();
        if (!(header & 1))
            return reference(header >> 1);
        return remembered([&] { return body(header); });
    }

    QVariant reference(quint32 index)
    {
        if (index >= quint32(m_objects.size()))
            fail("object reference out of range");
        const Entry &e = m_objects.at(index);
        // An incomplete entry means the value contains itself. A QVariant tree cannot express
        // that, so the read fails.
        if (!e.complete)
            fail("reference to a value still being read");
        count(e.weight - 1); // this value was counted once already
        return e.value;
    }

    // Takes the slot first, so nested values get higher numbers than their container. The weight
    // adds one for the value itself, which value() counted before this point: an array of two
    // integers weighs 2 + 1 = 3, and a reference to it costs 3 again.
    template <typename ReadBody> QVariant remembered(ReadBody body)
    {
        const qsizetype slot = m_objects.size();
        m_objects.append(Entry());
        const qint64 before = m_values;
        QVariant v = body();
        // Looked up by index only now, as nested values may have made the list grow and move its
        // entries.
        Entry &e = m_objects[slot];
        e.value = v;
        e.weight = m_values - before + 1;
        e.complete = true;
        return v;
    }

    // Checks a declared count against the bytes left (each item takes at least itemBytes) and the budget.
    void counted(qint64 n, qint64 itemBytes)
    {
        // Runs ahead of reserve(), so a short input that declares a huge count fails before memory
        // is set aside for it.
        need(n * itemBytes);
        if (n > Amf3::MAX_VALUES - m_values)
            fail("too many values");
    }

    QVariant date()
    {
        // A time that is not finite or is beyond the bound gives an invalid QDateTime, and the
        // bound keeps the cast to qint64 in range. Fractions of a millisecond are dropped.
        const double ms = number();
        if (!std::isfinite(ms) || std::fabs(ms) > 8.64e15)
            return QDateTime();
        return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
    }

    // Named entries come first and end at an empty name; the dense elements follow. The dense
    // count is therefore checked only after the names, against the bytes that remain for it.
    QVariant array(qint64 dense)
    {
        MyDict named;
        for (;;) {
            const QString key = string();
            if (key.isEmpty())
                break;
            named.set(key, value());
        }
        counted(dense, 1);
        QVariantList list;
        list.reserve(qsizetype(dense));
        for (qint64 i = 0; i < dense; ++i)
            list.append(value());
        if (named.isEmpty())
            return list;
        MyDict d;
        for (qsizetype i = 0; i < list.size(); ++i)
            d.set(QString::number(i), list.at(i));
        const QStringList keys = named.keys();
        for (const QString &key : keys)
            d.set(key, named.value(key));
        return QVariant::fromValue(d);
    }

    // Does not use referenced(), because the bits above the lowest describe the traits: bit 1 says
    // they are inline, bit 2 externalizable, bit 3 dynamic, and the rest count the sealed members.
    // With bit 1 clear, the rest is an index into the traits table. Header 0x0B thus means inline,
    // dynamic and no sealed members.
    QVariant object()
    {
        const quint32 header = u29();
        if (!(header & 1))
            return reference(header >> 1);
        Traits traits;
        if (!(header & 2)) {
            const quint32 index = header >> 2;
            if (index >= quint32(m_traits.size()))
                fail("traits reference out of range");
            // A copy, since reading the members can add to m_traits and move its elements.
            traits = m_traits.at(index);
        } else if (header & 4) {
            const QString className = string();
            fail("externalizable object " + className.toStdString() + " cannot be read");
        } else {
            traits.dynamic = header & 8;
            const qint64 sealed = header >> 4;
            string(); // class name: typed and anonymous objects read alike
            // A name takes at least one byte, so a count larger than the bytes left is refused
            // before the loop starts.
            need(sealed);
            for (qint64 i = 0; i < sealed; ++i)
                traits.members.append(string());
            // Added before any member is read, so that a nested object can refer to these traits.
            m_traits.append(traits);
        }
        return remembered([&] {
            MyDict d;
            for (const QString &member : std::as_const(traits.members))
                d.set(member, value());
            if (traits.dynamic) {
                for (;;) {
                    const QString key = string();
                    if (key.isEmpty())
                        break;
                    d.set(key, value());
                }
            }
            return QVariant::fromValue(d);
        });
    }

    // Object elements carry markers and go through value(). Number elements are raw, 8 bytes for a
    // double and 4 for the integer kinds, and an unsigned one above the range of int becomes a
    // double: 4294967295 gives 4294967295.0.
    QVariant vector(quint8 marker, qint64 n)
    {
        byte(); // fixed-length flag
        QVariantList list;
        if (marker == VectorObject) {
            string(); // element type name
            counted(n, 1);
            list.reserve(qsizetype(n));
            for (qint64 i = 0; i < n; ++i)
                list.append(value());
            return list;
        }
        const qint64 width = marker == VectorDouble ? 8 : 4;
        counted(n, width);
        // Raw numbers do not pass through value(), so they are added to the total here in one
        // step.
        count(n);
        list.reserve(qsizetype(n));
        for (qint64 i = 0; i < n; ++i) {
            if (marker == VectorDouble) {
                list.append(number());
                continue;
            }
            // No bounds check is needed here, because counted() has already made sure of 4 bytes
            // for each of the n elements.
            const quint32 raw = qFromBigEndian<quint32>(m_data + m_pos);
            m_pos += 4;
            if (marker == VectorInt)
                list.append(int(qint32(raw)));
            else if (raw <= quint32(std::numeric_limits<int>::max()))
                list.append(int(raw));
            else
                list.append(double(raw));
        }
        return list;
    }

    QVariant dictionary(qint64 n)
    {
        byte(); // weak-keys flag
        counted(n, 2);
        MyDict d;
        for (qint64 i = 0; i < n; ++i) {
            // The key is read in a statement of its own: as two arguments of one call, key and
            // value could be read in either order.
            const QString key = keyText(value());
            d.set(key, value());
        }
        return QVariant::fromValue(d);
    }

    // Whole doubles below the bound are written without a fraction, so the keys 5 and 5.0 both
    // become "5" and the later entry sets the same name. A key of another type, null included, is
    // refused.
    static QString keyText(const QVariant &key)
    {
        switch (key.typeId()) {
        case QMetaType::QString:
            return key.toString();
        case QMetaType::Int:
            return QString::number(key.toInt());
        case QMetaType::Bool:
            return key.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QMetaType::Double: {
            const double d = key.toDouble();
            if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
                return QString::number(qint64(d));
            return QString::number(d, 'g', QLocale::FloatingPointShortest);
        }
        default:
            fail("dictionary key that is not a text, number or boolean");
        }
    }

    const uchar *m_data;
    qint64 m_size;
    qint64 m_pos = 0;
    int m_depth = 0;
    qint64 m_values = 0;
    QStringList m_strings;
    QList<Entry> m_objects;
    QList<Traits> m_traits;
};

} // namespace

QByteArray Amf3::write(const QVariant &value)
{
    Writer w;
    w.value(value);
    return w.take();
}

QVariant Amf3::read(const QByteArray &bytes)
{
    Reader r(bytes);
    return r.value();
}
