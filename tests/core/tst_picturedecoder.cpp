/*
 * Checks that pictures are decoded, or refused with a null image, in the same way from a file and
 * from its bytes. The first test runs over fixture files, good and bad; the second encodes
 * pictures in memory to find the edges of the tighter bound for saved photos.
 */
#include "TestEnv.h"
#include "utils/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

class TestPictureDecoder : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("jpeg") << "pictures/rosso_60x40.jpg" << QSize(60, 40);
        QTest::newRow("png") << "pictures/blu_30x50.png" << QSize(30, 50);
        QTest::newRow("gif") << "pictures/verde_20x20.gif" << QSize(20, 20);
        // The content decides the format, not the extension.
        QTest::newRow("png named .jpg") << "pictures/png_chiamata.jpg" << QSize(30, 50);
        // A picture cut short gives no image at all rather than the part that could be read.
        QTest::newRow("truncated jpeg") << "pictures/troncata.jpg" << QSize();
        QTest::newRow("truncated png") << "pictures/troncata.png" << QSize();
        QTest::newRow("text named .png") << "pictures/testo.png" << QSize();
        QTest::newRow("empty file") << "pictures/vuota.jpg" << QSize();
        QTest::newRow("huge declared png") << "pictures/enorme.png" << QSize();
        QTest::newRow("huge declared jpeg") << "pictures/enorme.jpg" << QSize();
        QTest::newRow("huge declared gif") << "pictures/enorme.gif" << QSize();
        QTest::newRow("missing file") << "pictures/non_esiste.png" << QSize();
    }

    void decodes()
    {
        QFETCH(QString, fixture);
        QFETCH(QSize, size);
        const QString path = TestEnv::fixture(fixture);
        const QImage fromFile = PictureDecoder::fromFile(path);
        // An invalid QSize marks a row that must fail, but a null QImage reports 0 by 0, so the
        // expected size is translated.
        QCOMPARE(fromFile.size(), size.isValid() ? size : QSize(0, 0));
        QCOMPARE(fromFile.isNull(), !size.isValid());
        QFile file(path);
        // A file that cannot be opened becomes empty bytes, which must be refused as well.
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QCOMPARE(PictureDecoder::fromBytes(bytes).size(), fromFile.size());
    }

    // The team photo, the logo and the coach photo are the application's own files: one beyond
    // twice the stage is refused, although any picture the coach brings in may be larger.
    void savedPhotoBounds_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("read");
        QTest::newRow("team photo frame") << QSize(995, 735) << QByteArray("JPEG") << true;
        QTest::newRow("twice the stage") << QSize(2560, 800) << QByteArray("PNG") << true;
        QTest::newRow("one side too long") << QSize(2561, 1) << QByteArray("PNG") << false;
        // Both sides are within 2560, but 2,560,000 pixels exceed the 2,048,000 of the accepted
        // 2560 by 800.
        QTest::newRow("too many pixels") << QSize(1600, 1600) << QByteArray("JPEG") << false;
    }

    void savedPhotoBounds()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(bool, read);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, format.constData()));
        QCOMPARE(PictureDecoder::fromBytes(bytes, PictureDecoder::SAVED_PHOTO).isNull(), !read);
        // The same bytes read without the bound, so a refusal above is due to the bound and not to
        // a bad encoding.
        QCOMPARE(PictureDecoder::fromBytes(bytes).size(), size);
    }
};

QTEST_MAIN(TestPictureDecoder)
#include "tst_picturedecoder.moc"
