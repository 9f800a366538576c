#pragma once

#include "MyDict.h"

#include <QString>
#include <QVariant>

// Turns a value (in use a MyDict of arrays, texts and numbers: evaluation structures and players' marks)
// into the text kept in one database column, and back: AMF3 (see Amf3.h for the C++ form of the values),
// then one zlib stream, then Base64. These texts are a file format: databases written elsewhere are read too.
class SerializationUtils
{
public:
    SerializationUtils() = delete;

    // Raises SerializationError when the value holds something AMF3 cannot carry.
    static QString serialize(const QVariant &value);
    static QString serialize(const MyDict &value) { return serialize(QVariant::fromValue(value)); }

    // The value read back; a stored dictionary comes back as a MyDict. Raises SerializationError when the
    // text is not a serialized value, the empty text included (a new player's marks column holds it).
    static QVariant deserialize(const QString &text);
};
