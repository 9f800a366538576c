/*
 * Chains the AMF3 and compressed text steps, and undoes them in reverse order when reading.
 */
#include "SerializationUtils.h"

#include "Amf3.h"
#include "CompressedText.h"

QString SerializationUtils::serialize(const QVariant &value)
{
    return CompressedText::encode(Amf3::write(value));
}

QVariant SerializationUtils::deserialize(const QString &text)
{
    return Amf3::read(CompressedText::decode(text));
}
