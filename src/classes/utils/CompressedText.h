#pragma once

#include <QByteArray>
#include <QString>

// The two outer layers shared by every stored binary value (serialized values and photo texts):
// one zlib stream (RFC 1950), written as standard Base64 with "=" padding and no line breaks.
// Reading is where hostile data is met: the inflated size is capped here, and nowhere else.
class CompressedText
{
public:
    CompressedText() = delete;

    // The most bytes a stored text may inflate to: a 4096 x 4096 photo, far above any evaluation or marks.
    static constexpr qsizetype MAX_INFLATED_BYTES = qsizetype(64) * 1024 * 1024;

    // Raises SerializationError when zlib fails or the bytes exceed MAX_INFLATED_BYTES.
    static QString encode(const QByteArray &raw);
    // Raises SerializationError on an empty text, bad Base64, a broken, truncated or trailing-data zlib
    // stream, or one that would inflate beyond the limit. Line breaks inside the Base64 are tolerated.
    static QByteArray decode(const QString &text, qsizetype limit = MAX_INFLATED_BYTES);

    // Standard Base64 with its "=" padding (or none on the last group); line breaks are skipped.
    // Raises SerializationError on any other character or a misplaced padding.
    static QByteArray fromBase64(const QString &text);
    static QByteArray deflate(const QByteArray &raw);
    static QByteArray inflate(const QByteArray &compressed, qsizetype limit = MAX_INFLATED_BYTES);
    // The first bytes of the stream, at most count of them, without inflating the rest: a reader can
    // look at a header before it decides how much the whole may be. Raises SerializationError when
    // the stream breaks (or ends) before it has given them.
    static QByteArray inflateHead(const QByteArray &compressed, qsizetype count);

private:
    static QByteArray inflateUpTo(const QByteArray &compressed, qsizetype limit, bool headOnly);
};
