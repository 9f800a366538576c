/*
 * Turns bytes into a zlib stream written as Base64 text and back, and checks each half on its own
 * as well as the whole path. Base64 reading and inflating are tested separately first, then decode
 * has to carry both. Malformed text, a damaged stream and a result over the size limit must each
 * end in a SerializationError, so a caller has one exception type to handle. Table-driven tests
 * take their rows from the slot of the same name ending in _data, which Qt Test runs beforehand.
 */
#include "utils/CompressedText.h"
#include "utils/SerializationError.h"

#include <QTest>

class TestCompressedText : public QObject
{
    Q_OBJECT

private slots:
    void roundTripIsBase64WithoutLineBreaks()
    {
        // The explicit length 3 keeps the leading zero byte; without it the literal would end
        // there and add nothing. The tail covers bytes that are not text, next to 5000 that
        // compress well.
        const QByteArray raw = QByteArray(5000, 'x') + QByteArray("\x00\xff\x10", 3);
        const QString text = CompressedText::encode(raw);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
        // zlib header: deflate with a 32K window, and the header check holds.
        const QByteArray z = QByteArray::fromBase64(text.toLatin1());
        QCOMPARE(quint8(z.at(0)), quint8(0x78));
        // The two header bytes read as one big-endian number must be a multiple of 31: 0x78 0x9C,
        // for instance, is 30876 = 31 * 996.
        QCOMPARE(((quint8(z.at(0)) << 8) | quint8(z.at(1))) % 31, 0);
        QCOMPARE(CompressedText::decode(text), raw);
    }

    void base64Forms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two padding characters") << "YQ==" << QByteArray("a");
        QTest::newRow("one padding character") << "YWI=" << QByteArray("ab");
        QTest::newRow("no padding needed") << "YWJj" << QByteArray("abc");
        // Missing padding is accepted, because three characters already carry 18 bits, enough for
        // the two bytes.
        QTest::newRow("padding left out") << "YWI" << QByteArray("ab");
        QTest::newRow("line breaks anywhere") << "YW\r\nI=\n" << QByteArray("ab");
        QTest::newRow("all 64 characters")
            << "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
            << QByteArray::fromHex(
                   "00108310518720928b30d38f41149351559761969b71d79f8218a39259a7a29aabb2dbafc31cb3d35db7e39ebbf3dfbf");
    }

    void base64Forms()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(CompressedText::fromBase64(text).toHex(), bytes.toHex());
    }

    void badBase64_data()
    {
        QTest::addColumn<QString>("text");
        // Five characters make one full group plus a single character, whose 6 bits cannot fill a
        // byte.
        QTest::newRow("one character left over") << "YWJjZ";
        QTest::newRow("padding in the middle") << "YQ==YWJj";
        QTest::newRow("too much padding") << "YQ===";
        QTest::newRow("padding after one character") << "Y===";
        QTest::newRow("padding that does not complete the group") << "YWI==";
        // CR and LF are skipped, but a space is an error.
        QTest::newRow("blank") << "YW I=";
        QTest::newRow("URL alphabet") << "YW-_";
        QTest::newRow("character beyond ASCII") << QStringLiteral("YWé=");
    }

    void badBase64()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(SerializationError, CompressedText::fromBase64(text));
    }

    void lineBreaksInsideTheBase64AreRead()
    {
        QString text = CompressedText::encode(QByteArray(300, 'a'));
        text.insert(4, QStringLiteral("\r\n"));
        text.append(QLatin1Char('\n'));
        QCOMPARE(CompressedText::decode(text), QByteArray(300, 'a'));
    }

    // The limit is exact: a stream that inflates to the limit passes, one byte more does not.
    void inflatedSizeLimit_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("below") << 999 << 1000 << true;
        QTest::newRow("at the limit") << 1000 << 1000 << true;
        QTest::newRow("one above") << 1001 << 1000 << false;
        QTest::newRow("far above, small chunks") << 200000 << 5000 << false;
    }

    void inflatedSizeLimit()
    {
        QFETCH(int, size);
        QFETCH(int, limit);
        QFETCH(bool, accepted);
        // Calls deflate directly, as the limit under test is the one handed to inflate.
        const QByteArray z = CompressedText::deflate(QByteArray(size, '\0'));
        if (accepted)
            QCOMPARE(CompressedText::inflate(z, limit).size(), size);
        else
            QVERIFY_THROWS_EXCEPTION(SerializationError, CompressedText::inflate(z, limit));
    }

    // A zlib bomb with the default limit: a few hundred KB of text that would inflate past 64 MiB.
    // encode refuses to write such a text at all.
    void bombStopsAtTheDefaultLimit()
    {
        const QByteArray zeros(qsizetype(CompressedText::MAX_INFLATED_BYTES) + 1, '\0');
        QVERIFY_THROWS_EXCEPTION(SerializationError, CompressedText::encode(zeros));
        // Since encode refuses this size, the text is put together from deflate and toBase64 to
        // reach the check in decode.
        const QString text = QString::fromLatin1(CompressedText::deflate(zeros).toBase64());
        QVERIFY(text.size() < 1024 * 1024);
        QVERIFY_THROWS_EXCEPTION(SerializationError, CompressedText::decode(text));
    }

    void badTextRaises_data()
    {
        QTest::addColumn<QString>("text");
        const QByteArray z = CompressedText::deflate(QByteArray("hello, world, hello, world"));
        QTest::newRow("empty") << QString();
        QTest::newRow("not Base64") << QStringLiteral("not base64!");
        // The bytes "he" are 0x6865 = 26725, which leaves 3 when divided by 31, so the zlib header
        // check already fails.
        QTest::newRow("Base64 of something that is no zlib stream")
            << QString::fromLatin1(QByteArray("hello").toBase64());
        QTest::newRow("bad padding") << QStringLiteral("eJw=A");
        QTest::newRow("non-ASCII character") << QStringLiteral("eJzLSM3JyVcozy/KSQEAGgQEXQ==è");
        // A zlib stream ends in a 4-byte Adler-32 checksum, so cutting 6 bytes also takes the last
        // 2 bytes of the deflate data.
        QTest::newRow("truncated zlib stream") << QString::fromLatin1(z.left(z.size() - 6).toBase64());
        // Flips one bit of the checksum and leaves the compressed data whole, so inflating works
        // and the final comparison has to catch it.
        QTest::newRow("checksum broken") << QString::fromLatin1((z.left(z.size() - 1) + char(z.back() ^ 1)).toBase64());
        QTest::newRow("bytes after the zlib stream") << QString::fromLatin1((z + "junk").toBase64());
    }

    void badTextRaises()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(SerializationError, CompressedText::decode(text));
    }
};

QTEST_GUILESS_MAIN(TestCompressedText)
#include "tst_compressedtext.moc"
