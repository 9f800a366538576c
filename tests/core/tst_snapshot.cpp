/*
 * Saves small pictures through Snapshot into a temporary documents folder and checks the files
 * that result, along with the lookup of saved files and the sorting of file names into kinds.
 * Encoding is judged with libjpeg directly: inspect() reads a saved file's header, and
 * tableForQuality() supplies the quantization table to expect for a given quality. Tests that save
 * first build a TestEnv and then, save for one data row, the config table from which the quality
 * is read. Data functions feed the test of the same name, one run per row.
 */
#include "App.h"
#include "Database.h"
#include "TestEnv.h"
#include "dao/DaoConfig.h"
#include "utils/Snapshot.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {
// What libjpeg reads back from a file: enough to tell how it was encoded.
struct JpegFacts
{
    // Turns true only once libjpeg has accepted the header; until then the other fields hold
    // defaults and say nothing about the file.
    bool valid = false;
    bool jfif = false;
    // Also set when the bytes hold no FF C0 marker, so false stands for baseline, not merely for
    // "not progressive".
    bool progressive = false;
    bool arithmetic = false;
    QSize size;
    // Holds 64 entries after a good read and none after a failed one, so a comparison with
    // tableForQuality() cannot pass on an unreadable file.
    QList<int> luminanceTable;
};

// Error manager with a way back into inspect(): libjpeg sees only the base part, while
// readErrorExit() casts the same pointer back to reach the jump buffer.
struct ReadError
{
    // Must stay the first member, because the cast in readErrorExit() relies on base and the whole
    // struct sharing one address.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default handler ends the process.
// Jumping back to inspect() turns a broken file into a failed check instead of ending the test
// run.
void readErrorExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ReadError *>(cinfo->err)->jump, 1);
}

// Reads the header only and decodes no pixels. A file that cannot be opened or parsed gives
// default facts with valid still false.
JpegFacts inspect(const QString &path)
{
    QFile file(path);
    JpegFacts facts;
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray bytes = file.readAll();
    // Zeroed so that the destroy call in the error branch finds a null memory manager, and does
    // nothing, if creation itself fails.
    jpeg_decompress_struct cinfo{};
    ReadError err{};
    // jpeg_std_error() fills in every handler, so the replacement of error_exit has to come after
    // it.
    cinfo.err = jpeg_std_error(&err.base);
    err.base.error_exit = readErrorExit;
    // Returns 0 when the jump point is set and 1 when readErrorExit() jumps here, so it has to
    // precede the libjpeg calls that can fail. The branch returns a fresh JpegFacts because locals
    // changed after setjmp have no reliable value after the jump.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return JpegFacts();
    }
    jpeg_create_decompress(&cinfo);
    // libjpeg reads straight from this buffer without copying it, so bytes must outlive the
    // decompressor.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    // Parses the markers up to the start of the image data, which is enough to fill in the size,
    // the coding flags and the quantization tables. TRUE makes a file with tables but no image an
    // error.
    jpeg_read_header(&cinfo, TRUE);
    facts.valid = true;
    facts.jfif = cinfo.saw_JFIF_marker;
    facts.progressive = cinfo.progressive_mode;
    facts.arithmetic = cinfo.arith_code;
    facts.size = QSize(int(cinfo.image_width), int(cinfo.image_height));
    // Slot 0 is the one libjpeg's default settings give to luminance. The pointer stays null if
    // the file defines no such table.
    if (cinfo.quant_tbl_ptrs[0])
        for (int i = 0; i < DCTSIZE2; ++i)
            facts.luminanceTable << cinfo.quant_tbl_ptrs[0]->quantval[i];
    // Frees the tables as well, which is why the values were copied into facts before this call.
    jpeg_destroy_decompress(&cinfo);
    // A baseline file starts its frame with SOF0.
    facts.progressive = facts.progressive || !bytes.contains(QByteArray::fromHex("ffc0"));
    return facts;
}

// The luminance table libjpeg itself derives for a quality, in the same (natural) order.
QList<int> tableForQuality(int quality)
{
    // Nothing is compressed here: the object is set up only so that libjpeg computes its table,
    // then destroyed.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // The input colour space has to be known before jpeg_set_defaults(), which chooses the file's
    // colour space from it.
    cinfo.in_color_space = JCS_RGB;
    cinfo.input_components = 3;
    jpeg_set_defaults(&cinfo);
    // TRUE caps entries at 255, as baseline files need. The first entry is 16 at quality 50; at
    // quality 1 it would scale to 800 and is capped to 255; at quality 100 it becomes 1.
    jpeg_set_quality(&cinfo, quality, TRUE);
    QList<int> table;
    for (int i = 0; i < DCTSIZE2; ++i)
        table << cinfo.quant_tbl_ptrs[0]->quantval[i];
    jpeg_destroy_compress(&cinfo);
    return table;
}

// Creates the table that DaoConfig works on. Call it after TestEnv is built; leaving it out is how
// a test gets a store that cannot be read.
void createConfig()
{
    App::getConnection().exec(QStringLiteral("CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63))"));
}

// The format keeps an alpha channel, so a transparent fill really stays transparent until the
// picture is saved.
QImage solid(QSize size, QColor colour)
{
    QImage img(size, QImage::Format_ARGB32);
    img.fill(colour);
    return img;
}

// Allows for JPEG loss: each channel may be off by up to 23, so 232 still counts as white's 255
// and 231 does not. Alpha is ignored.
bool near(QRgb pixel, QColor colour)
{
    return qAbs(qRed(pixel) - colour.red()) < 24 && qAbs(qGreen(pixel) - colour.green()) < 24 &&
           qAbs(qBlue(pixel) - colour.blue()) < 24;
}
} // namespace

class TestSnapshot : public QObject
{
    Q_OBJECT

private slots:
    // The left half is transparent and the right half red. Qt::transparent is black with zero
    // alpha, so merely dropping the alpha would give black on the left, where white is expected.
    void writesBaselineJfifOnWhite()
    {
        TestEnv env;
        createConfig();
        DaoConfig::set_config(QStringLiteral("screenshot_quality"), QStringLiteral("90"));
        QImage picture = solid(QSize(64, 48), Qt::transparent);
        // The temporary painter is destroyed at the end of the statement, so painting has finished
        // before the picture is read.
        QPainter(&picture).fillRect(QRect(32, 0, 32, 48), Qt::red);

        const auto path = Snapshot::save_bitmapdata(picture, env.documents(), QStringLiteral("Stat_partite"));
        QVERIFY(path);
        QCOMPARE(*path, QDir::toNativeSeparators(QDir(env.documents()).absoluteFilePath("Stat_partite.jpg")));
        const JpegFacts facts = inspect(*path);
        QVERIFY(facts.valid);
        QVERIFY(facts.jfif);
        QVERIFY(!facts.progressive);
        QVERIFY(!facts.arithmetic);
        QCOMPARE(facts.size, QSize(64, 48));
        const QImage back(*path);
        // Both samples lie 24 pixels from the colour edge at x = 32, well away from compression
        // artefacts there.
        QVERIFY(near(back.pixel(8, 24), Qt::white));
        QVERIFY(near(back.pixel(56, 24), Qt::red));
    }

    // A null stored text means that the key is not written at all. Missing, non-numeric and
    // unreadable settings all expect quality 1, while 250 expects 100.
    void qualityFromSettings_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("quality");
        QTest::newRow("fifty") << true << QStringLiteral("50") << 50;
        QTest::newRow("hundred") << true << QStringLiteral("100") << 100;
        QTest::newRow("missing key") << true << QString() << 1;
        QTest::newRow("not a number") << true << QStringLiteral("alta") << 1;
        QTest::newRow("above range") << true << QStringLiteral("250") << 100;
        QTest::newRow("store unreadable") << false << QString() << 1;
    }

    void qualityFromSettings()
    {
        QFETCH(bool, table);
        QFETCH(QString, stored);
        QFETCH(int, quality);
        TestEnv env;
        if (table)
            createConfig();
        // Tests for null rather than empty, since null is the rows' sign for "leave the key out".
        if (!stored.isNull())
            DaoConfig::set_config(QStringLiteral("screenshot_quality"), stored);
        const auto path = Snapshot::save_bitmapdata(solid(QSize(16, 16), Qt::blue), env.documents(), "q");
        QVERIFY(path);
        // A JPEG file does not record its quality number, so the tables derived from it are
        // compared instead.
        QCOMPARE(inspect(*path).luminanceTable, tableForQuality(quality));
    }

    // Removing the key between two saves must drop the second to quality 1; a value remembered
    // from the first save would give the table for 50 again.
    void qualityIsReadAtEverySave()
    {
        TestEnv env;
        createConfig();
        const QImage picture = solid(QSize(16, 16), Qt::blue);
        DaoConfig::set_config(QStringLiteral("screenshot_quality"), QStringLiteral("50"));
        const auto first = Snapshot::save_bitmapdata(picture, env.documents(), QStringLiteral("a"));
        DaoConfig::remove_config(QStringLiteral("screenshot_quality"));
        const auto second = Snapshot::save_bitmapdata(picture, env.documents(), QStringLiteral("b"));
        QVERIFY(first && second);
        QCOMPARE(inspect(*first).luminanceTable, tableForQuality(50));
        QCOMPARE(inspect(*second).luminanceTable, tableForQuality(1));
        // Guards the two checks above: if both tables were equal, they could not tell the
        // qualities apart.
        QVERIFY(tableForQuality(50) != tableForQuality(1));
    }

    // The second picture differs in both size and colour, so reading back 30 by 10 and blue shows
    // that the new content took the old file's place.
    void secondSaveReplacesFirst()
    {
        TestEnv env;
        createConfig();
        DaoConfig::set_config(QStringLiteral("screenshot_quality"), QStringLiteral("80"));
        const QString name = QStringLiteral("P03_20240305_risultato");
        QVERIFY(!Snapshot::exists(env.documents(), name));
        QVERIFY(Snapshot::save_bitmapdata(solid(QSize(20, 20), Qt::red), env.documents(), name));
        QVERIFY(Snapshot::exists(env.documents(), name));
        const auto path = Snapshot::save_bitmapdata(solid(QSize(30, 10), Qt::blue), env.documents(), name);
        QVERIFY(path);
        const QImage back(*path);
        QCOMPARE(back.size(), QSize(30, 10));
        QVERIFY(near(back.pixel(5, 5), Qt::blue));
        // Nothing but the picture is left behind by the replacing write.
        QCOMPARE(QDir(env.documents()).entryList(QDir::Files | QDir::Hidden), QStringList{name + ".jpg"});
    }

    // The prefix in "present" tells the test what to create: "dir:" a folder, "up:" a file one
    // level above the searched folder, no prefix a file inside it.
    void exists_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("jpg") << "giocatori elenco.jpg"
                             << "giocatori elenco" << true;
        QTest::newRow("lone jpeg") << "A4_20240101.jpeg"
                                   << "A4_20240101" << true;
        QTest::newRow("png does not count") << "ValutaGlobale.png"
                                            << "ValutaGlobale" << false;
        QTest::newRow("name already with extension") << "x.jpg"
                                                     << "x.jpg" << false;
        QTest::newRow("folder of that name") << "dir:TestGioc.jpg"
                                             << "TestGioc" << false;
        // The file is really there one level up, so false must come from refusing the path, not
        // from finding nothing.
        QTest::newRow("outside the folder") << "up:fuori.jpg"
                                            << "../fuori" << false;
    }

    void exists()
    {
        QFETCH(QString, present);
        QFETCH(QString, name);
        QFETCH(bool, expected);
        TestEnv env;
        const QString folder = QDir(env.documents()).filePath("stagione");
        QDir().mkpath(folder);
        if (present.startsWith("dir:")) {
            QDir(folder).mkdir(present.mid(4));
        } else {
            const QString where = present.startsWith("up:") ? env.documents() : folder;
            // Takes what follows the last colon, so "up:fuori.jpg" gives "fuori.jpg" and a name
            // without a prefix stays whole. Opening for writing is enough to create the file,
            // which stays empty.
            QFile f(QDir(where).filePath(present.section(':', -1)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(Snapshot::exists(folder, name), expected);
    }

    void namesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("up and out") << "../fuori" << false;
        QTest::newRow("into a subfolder") << "sotto/foto" << false;
        // Refused although Unix file systems allow a backslash within a name.
        QTest::newRow("backslash") << "sotto\\foto" << false;
        QTest::newRow("absolute") << "/tmp/foto" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("empty") << "" << false;
        // Two dots are refused only as the whole name or as a path step, not inside a longer name.
        QTest::newRow("dots inside a plain name") << "Voti_Rossi..fine" << true;
        QTest::newRow("blank and custom text") << "TestSesVoti sessione 1" << true;
        // The file system takes 255 bytes a name: 251 characters and ".jpg" fit, one more does not.
        QTest::newRow("250 characters") << QString(250, QLatin1Char('a')) << true;
        QTest::newRow("251 characters") << QString(251, QLatin1Char('a')) << true;
        QTest::newRow("252 characters") << QString(252, QLatin1Char('a')) << false;
        // Each of these letters takes two bytes in UTF-8, so the name with its extension needs 504
        // bytes, although it has as many characters as the accepted row above.
        QTest::newRow("250 accented characters, 500 bytes") << QString(250, QChar(0xE0)) << false;
    }

    void namesStayInTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        TestEnv env;
        createConfig();
        const QString folder = QDir(env.documents()).filePath("stagione");
        // The subfolder exists beforehand, so "sotto/foto" cannot fail merely for want of a
        // folder.
        QDir().mkpath(QDir(folder).filePath("sotto"));
        const auto path = Snapshot::save_bitmapdata(solid(QSize(8, 8), Qt::red), folder, name);
        QCOMPARE(path.has_value(), accepted);
        if (accepted)
            QCOMPARE(QFileInfo(*path).absolutePath(), QFileInfo(folder).absoluteFilePath());
        // The documents folder is the parent of the target, where "../fuori" would land; it must
        // stay free of files in every row.
        QCOMPARE(QDir(env.documents()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        QCOMPARE(QDir(folder).entryList({"*.jpg"}, QDir::Files).size(), accepted ? 1 : 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), accepted ? 1 : 0); // nothing half-written
        QCOMPARE(QDir(QDir(folder).filePath("sotto")).entryList(QDir::Files).size(), 0);
    }

    // Three ways to fail, each of which must give an empty result: the folder does not exist, and
    // must not be created; a folder occupies the target name; the picture is null.
    void failedWriteIsReported()
    {
        TestEnv env;
        createConfig();
        const QImage picture = solid(QSize(8, 8), Qt::red);
        const QString missing = QDir(env.documents()).filePath("non_esiste");
        QVERIFY(!Snapshot::save_bitmapdata(picture, missing, "foto"));
        QVERIFY(!QFileInfo::exists(missing));

        // A folder sits where the picture should go: the rename into place fails and is reported.
        QDir(env.documents()).mkdir("foto.jpg");
        QVERIFY(!Snapshot::save_bitmapdata(picture, env.documents(), "foto"));
        QVERIFY(QFileInfo(QDir(env.documents()).filePath("foto.jpg")).isDir());
        QCOMPARE(QDir(env.documents()).entryList(QDir::Files | QDir::Hidden).size(), 0);

        QVERIFY(!Snapshot::save_bitmapdata(QImage(), env.documents(), "vuota"));
    }

    // The expected lists hold the labels used in classifiers(); an empty list means that no
    // classifier may accept the name.
    void classifiers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("matches");
        QTest::newRow("match page") << "P03_20240305_risultato.jpg" << QStringList{"partita"};
        QTest::newRow("lower-case p") << "p03_20240305.jpg" << QStringList{};
        QTest::newRow("training page") << "A12_20240110" << QStringList{"allenamento"};
        QTest::newRow("player evaluation") << "Voti_RossiMario.jpg" << QStringList{"valutaz"};
        QTest::newRow("global evaluation") << "ValutaGlobale" << QStringList{"valutaz"};
        QTest::newRow("Voti without underscore") << "Voti RossiMario" << QStringList{};
        QTest::newRow("player tests") << "TestGioc RossiMario" << QStringList{"test"};
        QTest::newRow("session votes") << "TestSesVoti" << QStringList{"test"};
        QTest::newRow("session measures") << "TestSesMisure corsa.jpg" << QStringList{"test"};
        QTest::newRow("players statistics") << "Stat_giocatori" << QStringList{"statGiocatori"};
        QTest::newRow("trainings statistics") << "Stat_allenamenti mese" << QStringList{"statAllenamenti"};
        QTest::newRow("matches statistics") << "Stat_partite.jpg" << QStringList{"statPartite"};
        QTest::newRow("player sheet") << "Scheda_RossiMario_partite" << QStringList{"statGiocatore"};
        QTest::newRow("anything after Scheda") << "Schedario" << QStringList{"statGiocatore"};
        QTest::newRow("squad") << "giocatori foto.jpg" << QStringList{"rosa"};
        QTest::newRow("capital Giocatori") << "Giocatori elenco" << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
    }

    // Runs every classifier on every name, so one that accepts too much shows up as an extra
    // label. "Stat_giocatori", for instance, must give statGiocatori alone and not rosa too.
    void classifiers()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, matches);
        const QList<std::pair<QString, bool (*)(const QString &)>> all = {
            {"partita", Snapshot::isPartita},
            {"allenamento", Snapshot::isAllenamento},
            {"valutaz", Snapshot::isValutaz},
            {"test", Snapshot::isTest},
            {"statGiocatori", Snapshot::isStatGiocatori},
            {"statAllenamenti", Snapshot::isStatAllenamenti},
            {"statPartite", Snapshot::isStatPartite},
            {"statGiocatore", Snapshot::isStatGiocatore},
            {"rosa", Snapshot::isRosa},
        };
        QStringList got;
        for (const auto &[label, classifier] : all)
            if (classifier(name))
                got << label;
        QCOMPARE(got, matches);
    }
};

QTEST_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
