#pragma once

#include <QByteArray>
#include <QVariant>

// The AMF3 object encoding of stored values, written from the published AMF3 format.
//
// Our C++ form of an AMF3 value (what read gives and write takes):
//   undefined, null      an invalid QVariant (write also takes a null std::nullptr_t)
//   false, true          bool
//   integer              int (write takes any integral type: within 29 bits as an integer, else a double)
//   double               double (write always writes a double as a double, NaN included)
//   string, xml          QString
//   date                 QDateTime in UTC (read only)
//   byte array           QByteArray (read only)
//   array                dense part only: QVariantList (write also takes QStringList);
//                        with an associative part: a MyDict holding the dense elements under "0", "1", ...
//                        first, then the associative entries (a name equal to an index replaces it)
//   object               a MyDict of its sealed and then its dynamic members, typed or anonymous alike
//                        (the class name is not kept); externalizable objects are refused
//   vector               QVariantList of int, double or the element values
//   dictionary           a MyDict whose keys are the AMF3 keys as text (strings as they are, numbers in
//                        decimal, booleans "true"/"false")
// write turns a MyDict (or QVariantMap / QVariantHash) into an anonymous dynamic object whose members are
// its keys in their own order, and a QVariantList into a dense array; strings and object traits are sent
// by reference when repeated, as the format asks; objects are never sent by reference.
//
// read accepts every form above, with string, object and trait references, whoever wrote it. Being the
// entry point for hostile bytes, it refuses (SerializationError) truncated data, lengths beyond the bytes
// present, references out of range or to a value still being read (cycles), nesting deeper than
// MAX_DEPTH and values that would expand, through references, to more than MAX_VALUES values.
class Amf3
{
public:
    Amf3() = delete;

    static constexpr int MAX_DEPTH = 64;
    static constexpr qint64 MAX_VALUES = qint64(1) << 20;

    // Raises SerializationError for a value of a type it cannot write, or one that read would refuse
    // (deeper than MAX_DEPTH or more than MAX_VALUES values).
    static QByteArray write(const QVariant &value);
    // Reads one value from the start of the bytes; bytes after it are ignored.
    static QVariant read(const QByteArray &bytes);
};
