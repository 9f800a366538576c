#include "utils/CompressedText.h"
#include "utils/SerializationError.h"

#include <QTest>

class TestCompressedText : public QObject
{
    Q_OBJECT

private slots:
    void roundTripIsBase64WithoutLineBreaks()
    {
        const QByteArray raw = QByteArray(5000, 'x') + QByteArray("\x00\xff\x10", 3);
        const QString text = CompressedText::encode(raw);
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors));
        // zlib header: deflate with a 32K window, and the header check holds.
        const QByteArray z = QByteArray::fromBase64(text.toLatin1());
        QCOMPARE(quint8(z.at(0)), quint8(0x78));
        QCOMPARE(((quint8(z.at(0)) << 8) | quint8(z.at(1))) % 31, 0);
        QCOMPARE(CompressedText::decode(text), raw);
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
        const QByteArray z = CompressedText::deflate(QByteArray(size, '\0'));
        if (accepted)
            QCOMPARE(CompressedText::inflate(z, limit).size(), size);
        else
            QVERIFY_THROWS_EXCEPTION(SerializationError, CompressedText::inflate(z, limit));
    }

    // A zlib bomb with the default limit: 80 KB of text that would inflate past 64 MiB.
    void bombStopsAtTheDefaultLimit()
    {
        const QString text =
            CompressedText::encode(QByteArray(qsizetype(CompressedText::MAX_INFLATED_BYTES) + 1, '\0'));
        QVERIFY(text.size() < 200 * 1024);
        QVERIFY_THROWS_EXCEPTION(SerializationError, CompressedText::decode(text));
    }

    void badTextRaises_data()
    {
        QTest::addColumn<QString>("text");
        const QByteArray z = CompressedText::deflate(QByteArray("hello, world, hello, world"));
        QTest::newRow("empty") << QString();
        QTest::newRow("not Base64") << QStringLiteral("not base64!");
        QTest::newRow("Base64 of something that is no zlib stream")
            << QString::fromLatin1(QByteArray("hello").toBase64());
        QTest::newRow("bad padding") << QStringLiteral("eJw=A");
        QTest::newRow("non-ASCII character") << QStringLiteral("eJzLSM3JyVcozy/KSQEAGgQEXQ==è");
        QTest::newRow("truncated zlib stream") << QString::fromLatin1(z.left(z.size() - 6).toBase64());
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
