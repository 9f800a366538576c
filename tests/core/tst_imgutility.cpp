/*
 * Checks the text form of photos and the scaling and placing helpers of ImgUtility. A photo text
 * is Base64 over a zlib stream holding a 4-byte big-endian width and then the pixels, four bytes
 * each in the order alpha, red, green, blue; the height is not stored but follows from the length.
 * The tests build such texts by hand through photoText() or streamedPhotoText(), and expect a null
 * image for whatever cannot be read.
 */
#include "utils/CompressedText.h"
#include "utils/ImgUtility.h"

#include <QTest>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>

namespace {
QString photoText(const QByteArray &raw)
{
    return CompressedText::encode(raw);
}

// The photo text of a width and a number of rows of opaque grey, deflated as it is made: the
// hostile sizes are far larger than any buffer a test should hold.
QString streamedPhotoText(quint32 width, qint64 rows)
{
    // Zeroed fields make zlib use its own allocator.
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_SPEED) != Z_OK)
        return QString();
    QByteArray out;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    const auto feed = [&](const QByteArray &in, int flush) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        zs.avail_in = uInt(in.size());
        // A full output buffer means deflate() may hold more, so it is called again until some
        // room is left over. Stopping earlier would lose part of the stream.
        do {
            zs.next_out = reinterpret_cast<Bytef *>(chunk.data());
            zs.avail_out = uInt(chunk.size());
            deflate(&zs, flush);
            out.append(chunk.constData(), chunk.size() - qsizetype(zs.avail_out));
        } while (zs.avail_out == 0);
    };
    QByteArray header(4, Qt::Uninitialized);
    qToBigEndian(width, header.data());
    feed(header, Z_NO_FLUSH);
    const qint64 total = qint64(width) * rows * 4;
    // All the bytes are 0x80, alpha included, so the pixels read back as qRgba(0x80, 0x80, 0x80,
    // 0x80). The same 4 MiB block is fed again and again, the last time cut to what is missing:
    // 10,000 x 10,000 needs 400,000,000 bytes, of which only the deflated form is kept.
    QByteArray pixels(1 << 22, char(0x80));
    for (qint64 done = 0; done < total; done += pixels.size())
        feed(pixels.left(qsizetype(std::min<qint64>(pixels.size(), total - done))), Z_NO_FLUSH);
    // No input is left; this call flushes what zlib still holds and writes the end of the stream.
    feed(QByteArray(), Z_FINISH);
    deflateEnd(&zs);
    return QString::fromLatin1(out.toBase64());
}
} // namespace

class TestImgUtility : public QObject
{
    Q_OBJECT

private slots:
    void noPictureIsTheEmptyText()
    {
        QCOMPARE(ImgUtility::BmpDataToString(QImage()), QString(QLatin1String("")));
        // QString compares null and empty as equal, so the line above cannot tell them apart.
        QVERIFY(!ImgUtility::BmpDataToString(QImage()).isNull());
        QVERIFY(ImgUtility::StringToBmpData(QString()).isNull());
        QVERIFY(ImgUtility::StringToBmpData(QStringLiteral("")).isNull());
    }

    // A half-transparent pixel keeps its colour exactly: the buffer is not premultiplied.
    void twoByOneByteByByte()
    {
        QImage img(2, 1, QImage::Format_ARGB32);
        img.setPixel(0, 0, qRgba(0x10, 0x20, 0x30, 0x80));
        img.setPixel(1, 0, qRgba(0xFF, 0x00, 0x01, 0xFF));
        const QString text = ImgUtility::BmpDataToString(img);
        // 00 00 00 02 is the width, 80 10 20 30 the first pixel and ff ff 00 01 the second.
        QCOMPARE(CompressedText::decode(text).toHex(' '), QByteArray("00 00 00 02 80 10 20 30 ff ff 00 01"));
        const QImage back = ImgUtility::StringToBmpData(text);
        QCOMPARE(back.size(), QSize(2, 1));
        QCOMPARE(back.pixel(0, 0), qRgba(0x10, 0x20, 0x30, 0x80));
        QCOMPARE(back.pixel(1, 0), qRgba(0xFF, 0x00, 0x01, 0xFF));
    }

    void otherFormatsAreWrittenAsArgb()
    {
        QImage rgb(3, 2, QImage::Format_RGB888);
        rgb.fill(QColor(1, 2, 3));
        const QImage back = ImgUtility::StringToBmpData(ImgUtility::BmpDataToString(rgb));
        QCOMPARE(back.size(), QSize(3, 2));
        // RGB888 has no alpha, so the pixel comes back opaque. It is the last of the second row: a
        // 3-pixel row of 9 bytes is padded to 12 in memory, and padding taken for pixels would
        // shift it.
        QCOMPARE(back.pixel(2, 1), qRgba(1, 2, 3, 255));
    }

    // Height is what the bytes hold: extra bytes short of a row are dropped.
    void heightFromThePixelBytes()
    {
        const QByteArray raw = QByteArray::fromHex("00000002"
                                                   "ff010203 ff040506"
                                                   "ff070809 ff0a0b0c"
                                                   "ff0d0e");
        // 23 bytes less the 4 of the width leave 19; a row of two pixels takes 8, so there are two
        // rows and 3 bytes are dropped.
        const QImage img = ImgUtility::StringToBmpData(photoText(raw));
        QCOMPARE(img.size(), QSize(2, 2));
        QCOMPARE(img.pixel(1, 1), qRgba(0x0a, 0x0b, 0x0c, 0xff));
    }

    void unreadableTextIsNoPicture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not Base64") << QStringLiteral("@@@@");
        QTest::newRow("Base64 but no zlib stream") << QString::fromLatin1(QByteArray("000000020000").toBase64());
        QTest::newRow("fewer than 4 bytes") << photoText(QByteArray::fromHex("0000"));
        // A width of 0 would make the row length 0, and the height comes from dividing by it.
        QTest::newRow("width 0") << photoText(QByteArray::fromHex("00000000ffffffff"));
        // Three pixels need 12 bytes and only 8 follow the width, so the height would be 0.
        QTest::newRow("too few pixel bytes for one row") << photoText(QByteArray::fromHex("00000003ffffffffffffffff"));
        QTest::newRow("width beyond any size") << photoText(QByteArray::fromHex("ffffffffffffffff"));
        QTest::newRow("a zlib bomb") << QString::fromLatin1(
            CompressedText::deflate(QByteArray(CompressedText::MAX_INFLATED_BYTES + 16, '\0')).toBase64());
    }

    void unreadableTextIsNoPicture()
    {
        QFETCH(QString, text);
        QVERIFY(ImgUtility::StringToBmpData(text).isNull());
    }

    // Photo texts arrive with restored and mailed backups: only what the application could have
    // written is read, and a text beyond that is no photo whatever it would inflate to.
    void photoBounds_data()
    {
        QTest::addColumn<quint32>("width");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<bool>("read");
        QTest::newRow("1 x 16,777,215") << quint32(1) << qint64(16777215) << false;
        QTest::newRow("10,000 x 10,000") << quint32(10000) << qint64(10000) << false;
        QTest::newRow("525 x 700, the largest frame") << quint32(525) << qint64(700) << true;
        QTest::newRow("1 x 1400, the tallest") << quint32(1) << qint64(ImgUtility::PHOTO_MAX_SIDE) << true;
        QTest::newRow("1 x 1401") << quint32(1) << qint64(ImgUtility::PHOTO_MAX_SIDE + 1) << false;
        QTest::newRow("1401 x 1") << quint32(ImgUtility::PHOTO_MAX_SIDE + 1) << qint64(1) << false;
        // Both sides are under 1400 here, so the pixel count decides: 1050 x 700 = 735,000 is
        // accepted and one more row, 736,050, is refused.
        QTest::newRow("1050 x 700, every pixel allowed") << quint32(1050) << qint64(700) << true;
        QTest::newRow("1050 x 701, one row too many") << quint32(1050) << qint64(701) << false;
    }

    void photoBounds()
    {
        QFETCH(quint32, width);
        QFETCH(qint64, rows);
        QFETCH(bool, read);
        const QImage picture = ImgUtility::StringToBmpData(streamedPhotoText(width, rows));
        QCOMPARE(picture.isNull(), !read);
        if (read) {
            QCOMPARE(picture.size(), QSize(int(width), int(rows)));
            QCOMPARE(picture.pixel(int(width) - 1, int(rows) - 1), qRgba(0x80, 0x80, 0x80, 0x80));
            // What is read back can be written again, and the other way round.
            QCOMPARE(ImgUtility::StringToBmpData(ImgUtility::BmpDataToString(picture)), picture);
        } else if (width <= 4096 && rows <= 4096) {
            // The writer keeps to the same bounds as the reader and gives the empty text for a
            // picture beyond them. The condition above spares the test from building the two
            // largest pictures in memory.
            QImage big(int(width), int(rows), QImage::Format_ARGB32);
            big.fill(Qt::gray);
            QCOMPARE(ImgUtility::BmpDataToString(big), QString(QLatin1String("")));
        }
    }

    void resize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("expected");
        // 301 x 0.5 = 150.5 becomes 150.
        QTest::newRow("default half, fraction dropped") << QSize(301, 200) << 0.5 << QSize(150, 100);
        QTest::newRow("enlarge") << QSize(10, 4) << 2.5 << QSize(25, 10);
        // Half of one pixel is cut to 0, which leaves no picture; the invalid QSize() stands for
        // that.
        QTest::newRow("down to nothing") << QSize(1, 1) << 0.5 << QSize();
    }

    void resize()
    {
        QFETCH(QSize, source);
        QFETCH(double, scale);
        QFETCH(QSize, expected);
        QImage src(source, QImage::Format_ARGB32);
        src.fill(QColor(200, 0, 0));
        // 0.5 is left to the default argument, so that row tests the default as well.
        const QImage out = scale == 0.5 ? ImgUtility::resize(src) : ImgUtility::resize(src, scale);
        if (!expected.isValid()) {
            QVERIFY(out.isNull());
            return;
        }
        QCOMPARE(out.size(), expected);
        QVERIFY(out.hasAlphaChannel());
        // QColor built from a pixel value ignores its alpha, so only the colour is compared.
        QCOMPARE(QColor(out.pixel(expected.width() / 2, expected.height() / 2)), QColor(200, 0, 0));
    }

    void adapt_data()
    {
        QTest::addColumn<QSizeF>("object");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QSizeF>("expected");
        // The smaller of the two ratios scales both sides: 100 / 400 = 0.25 against 100 / 200 =
        // 0.5 gives 100 x 50. In the third row the ratios are 10 and 5, so 10 x 10 grows to 50 x
        // 50.
        QTest::newRow("wide into square") << QSizeF(400, 200) << QSizeF(100, 100) << QSizeF(100, 50);
        QTest::newRow("tall into square") << QSizeF(200, 400) << QSizeF(100, 100) << QSizeF(50, 100);
        QTest::newRow("small is enlarged") << QSizeF(10, 10) << QSizeF(100, 50) << QSizeF(50, 50);
        QTest::newRow("same ratio fills") << QSizeF(20, 10) << QSizeF(100, 50) << QSizeF(100, 50);
        // A side of 0 has no ratio to divide by, so the rectangle keeps its size.
        QTest::newRow("no area stays") << QSizeF(0, 10) << QSizeF(100, 50) << QSizeF(0, 10);
    }

    void adapt()
    {
        QFETCH(QSizeF, object);
        QFETCH(QSizeF, box);
        QFETCH(QSizeF, expected);
        QRectF r(QPointF(5, 7), object);
        ImgUtility::adapt(r, box.width(), box.height());
        QCOMPARE(r.size(), expected);
        // Only the size changes; placing the rectangle is left to centre().
        QCOMPARE(r.topLeft(), QPointF(5, 7));
    }

    void centreMovesRelatively()
    {
        QRectF r(0, 0, 100, 50);
        ImgUtility::centre(r, 100, 100);
        // Half the free space is added to the present position: (100 - 50) / 2 = 25 down and
        // nothing across. A second call adds 25 again, so a rectangle is centred only if it starts
        // at the area's corner.
        QCOMPARE(r.topLeft(), QPointF(0, 25));
        ImgUtility::centre(r, 100, 100);
        QCOMPARE(r.topLeft(), QPointF(0, 50));
    }
};

QTEST_MAIN(TestImgUtility)
#include "tst_imgutility.moc"
