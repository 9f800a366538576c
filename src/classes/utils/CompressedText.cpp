#include "CompressedText.h"

#include "SerializationError.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

QString CompressedText::encode(const QByteArray &raw)
{
    return QString::fromLatin1(deflate(raw).toBase64());
}

QByteArray CompressedText::decode(const QString &text, qsizetype limit)
{
    if (text.isEmpty())
        throw SerializationError("stored text is empty");
    QByteArray ascii;
    ascii.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        if (c.unicode() > 0x7f)
            throw SerializationError("stored text is not Base64");
        ascii.append(char(c.unicode()));
    }
    auto decoded =
        QByteArray::fromBase64Encoding(ascii, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        throw SerializationError("stored text is not Base64");
    return inflate(decoded.decoded, limit);
}

QByteArray CompressedText::deflate(const QByteArray &raw)
{
    if (quint64(raw.size()) > std::numeric_limits<uLong>::max())
        throw SerializationError("value too large to compress");
    uLongf bound = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(bound), Qt::Uninitialized);
    const int rc =
        compress2(reinterpret_cast<Bytef *>(out.data()), &bound, reinterpret_cast<const Bytef *>(raw.constData()),
                  uLong(raw.size()), Z_DEFAULT_COMPRESSION);
    if (rc != Z_OK)
        throw SerializationError("zlib compression failed");
    out.resize(qsizetype(bound));
    return out;
}

QByteArray CompressedText::inflate(const QByteArray &compressed, qsizetype limit)
{
    if (compressed.isEmpty())
        throw SerializationError("no zlib stream");
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw SerializationError("zlib initialisation failed");

    // Grow the output as the stream proves it needs room: a bomb never gets more than the limit.
    QByteArray out;
    qsizetype produced = 0;
    qsizetype capacity = std::min<qsizetype>(limit, std::max<qsizetype>(4096, compressed.size() * 4));
    out.resize(capacity);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    zs.avail_in = uInt(compressed.size());
    int rc = Z_OK;
    const char *failure = nullptr;
    for (;;) {
        if (produced == capacity) {
            if (capacity >= limit) {
                failure = "zlib stream inflates beyond the size limit";
                break;
            }
            capacity = std::min<qsizetype>(limit, capacity * 2);
            out.resize(capacity);
        }
        const qsizetype room = std::min<qsizetype>(capacity - produced, std::numeric_limits<uInt>::max());
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + produced);
        zs.avail_out = uInt(room);
        rc = ::inflate(&zs, Z_NO_FLUSH);
        produced += room - qsizetype(zs.avail_out);
        if (rc == Z_STREAM_END)
            break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            failure = "zlib stream is truncated";
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            failure = "not a zlib stream";
            break;
        }
    }
    const bool trailing = rc == Z_STREAM_END && zs.avail_in != 0;
    inflateEnd(&zs);
    if (failure)
        throw SerializationError(failure);
    if (trailing)
        throw SerializationError("data after the end of the zlib stream");
    out.resize(produced);
    return out;
}
