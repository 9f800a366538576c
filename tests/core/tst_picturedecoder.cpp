#include "TestEnv.h"
#include "utils/PictureDecoder.h"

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
        QTest::newRow("png named .jpg") << "pictures/png_chiamata.jpg" << QSize(30, 50);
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
        QCOMPARE(fromFile.size(), size.isValid() ? size : QSize(0, 0));
        QCOMPARE(fromFile.isNull(), !size.isValid());
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        QCOMPARE(PictureDecoder::fromBytes(bytes).size(), fromFile.size());
    }
};

QTEST_MAIN(TestPictureDecoder)
#include "tst_picturedecoder.moc"
