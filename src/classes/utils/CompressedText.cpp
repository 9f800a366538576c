/*
 * Stores bytes as text by deflating them and then encoding them in Base64, and reverses both steps
 * on reading. Decoding checks the alphabet and padding first, then inflates under a limit set by
 * the caller. inflate and inflateHead share inflateUpTo: the first needs the stream to end within
 * the limit with nothing after it, the second stops once it has the bytes it asked for. Bad input
 * raises SerializationError.
 */
#include "CompressedText.h"

#include "SerializationError.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {
// Both marks lie above 63, the highest value of a digit, so they cannot be mistaken for one.
constexpr quint8 Invalid = 0xFF;
constexpr quint8 Skip = 0xFE;

struct Base64Table
{
    quint8 value[128];
    constexpr Base64Table() : value()
    {
        for (quint8 &v : value)
            v = Invalid;
        const char *alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            value[int(alphabet[i])] = quint8(i);
        value[int('\n')] = Skip;
        value[int('\r')] = Skip;
    }
};
constexpr Base64Table Table;

[[noreturn]] void notBase64()
{
    throw SerializationError("stored text is not Base64");
}
} // namespace

// Strict standard Base64 read straight from the UTF-16 text: a photo text runs to a megabyte, where
// Qt's general decoder and a Latin-1 copy first would cost more than the inflating does.
QByteArray CompressedText::fromBase64(const QString &text)
{
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype n = text.size();
    // Three bytes for each full group of four and three spare for a partial one: 7 characters
    // reserve 6 bytes and yield at most 5. Line breaks only make the estimate larger.
    QByteArray out(n / 4 * 3 + 3, Qt::Uninitialized);
    char *o = out.data();
    quint32 group = 0;
    int filled = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = in[i];
        // Checked before the lookup, as the table has just 128 entries.
        if (c >= 128)
            notBase64();
        const quint8 v = Table.value[c];
        if (v == Skip)
            continue;
        if (c == u'=') {
            // Padding only completes the last group: "xx==" or "xxx=".
            if (filled < 2)
                notBase64();
            // The last group must add up to four: "TQ==" has two digits and needs two signs,
            // "TWE=" has three and needs one. Only further signs and line breaks may follow.
            const int padding = 4 - filled;
            qsizetype j = i + 1;
            int seen = 1;
            for (; j < n; ++j) {
                if (in[j] == u'=')
                    ++seen;
                else if (!(in[j] < 128 && Table.value[in[j]] == Skip))
                    notBase64();
            }
            if (seen != padding)
                notBase64();
            break;
        }
        if (v == Invalid)
            notBase64();
        // Four digits of six bits make three bytes: "TWFu" gives 19, 22, 5 and 46, which join to
        // 0x4D616E, the text "Man".
        group = group << 6 | v;
        if (++filled == 4) {
            *o++ = char(group >> 16);
            *o++ = char(group >> 8);
            *o++ = char(group);
            group = 0;
            filled = 0;
        }
    }
    // A single digit holds six bits, too few for a byte.
    if (filled == 1)
        notBase64();
    // The last group may also stand without its padding.
    if (filled == 2) {
        *o++ = char(group >> 4);
    } else if (filled == 3) {
        *o++ = char(group >> 10);
        *o++ = char(group >> 2);
    }
    out.resize(o - out.data());
    return out;
}

QString CompressedText::encode(const QByteArray &raw)
{
    // A text that decode would refuse is no stored value: better an error now than a value lost later.
    if (raw.size() > MAX_INFLATED_BYTES)
        throw SerializationError("value larger than a stored text may inflate to");
    return QString::fromLatin1(deflate(raw).toBase64());
}

QByteArray CompressedText::decode(const QString &text, qsizetype limit)
{
    // Even empty input deflates to a stream with a header, so encode does not produce an empty
    // text.
    if (text.isEmpty())
        throw SerializationError("stored text is empty");
    return inflate(fromBase64(text), limit);
}

QByteArray CompressedText::deflate(const QByteArray &raw)
{
    if (quint64(raw.size()) > std::numeric_limits<uLong>::max())
        throw SerializationError("value too large to compress");
    // Holds the room available going into compress2 and the length actually written coming out,
    // which the final resize uses.
    uLongf bound = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(bound), Qt::Uninitialized);
    const int rc = compress2(reinterpret_cast<Bytef *>(out.data()), &bound,
                             reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), Z_BEST_SPEED);
    if (rc != Z_OK)
        throw SerializationError("zlib compression failed");
    out.resize(qsizetype(bound));
    return out;
}

QByteArray CompressedText::inflate(const QByteArray &compressed, qsizetype limit)
{
    return inflateUpTo(compressed, limit, false);
}

QByteArray CompressedText::inflateHead(const QByteArray &compressed, qsizetype count)
{
    QByteArray head = inflateUpTo(compressed, count, true);
    // A shorter result means the stream ended early, so callers get exactly count bytes or an
    // error.
    if (head.size() < count)
        throw SerializationError("zlib stream ends before its header");
    return head;
}

QByteArray CompressedText::inflateUpTo(const QByteArray &compressed, qsizetype limit, bool headOnly)
{
    if (compressed.isEmpty())
        throw SerializationError("no zlib stream");
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw SerializationError("zlib initialisation failed");

    // Grow the output as the stream proves it needs room: a bomb never gets more than the limit.
    QByteArray out;
    qsizetype produced = 0;
    // Starts at four times the input but at least 4096, capped by the limit: 1000 compressed bytes
    // start at 4096, and the room then doubles as it fills.
    qsizetype capacity = std::min<qsizetype>(limit, std::max<qsizetype>(4096, compressed.size() * 4));
    out.resize(capacity);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    zs.avail_in = uInt(compressed.size());
    int rc = Z_OK;
    const char *failure = nullptr;
    for (;;) {
        if (produced == capacity) {
            if (capacity >= limit) {
                if (headOnly)
                    break;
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
        // With output room left and no input to read, zlib can make no progress, so the stream
        // stopped before its end.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            failure = "zlib stream is truncated";
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            failure = "not a zlib stream";
            break;
        }
    }
    const bool trailing = !headOnly && rc == Z_STREAM_END && zs.avail_in != 0;
    // Failures are noted in the loop and thrown only after this call, so that zlib's state is
    // released on those paths too.
    inflateEnd(&zs);
    if (failure)
        throw SerializationError(failure);
    if (trailing)
        throw SerializationError("data after the end of the zlib stream");
    out.resize(produced);
    return out;
}
