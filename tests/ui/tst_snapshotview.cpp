/*
 * Checks snapshots by looking at single pixels whose colour is known from the geometry: inside a
 * red box and on unpainted ground, which must come out white. The first test captures a widget in
 * memory; the second saves a child view as JPEG, reads it back and then tries a name and a folder
 * that must be refused.
 */
#include "App.h"
#include "Database.h"
#include "TestEnv.h"
#include "dao/DaoConfig.h"
#include "tools/SnapshotCapture.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace {
// Each channel must differ by less than the tolerance: with 24, a difference of 23 passes and 24
// fails.
bool near(QRgb pixel, QColor colour, int tolerance = 24)
{
    return qAbs(qRed(pixel) - colour.red()) < tolerance && qAbs(qGreen(pixel) - colour.green()) < tolerance &&
           qAbs(qBlue(pixel) - colour.blue()) < tolerance;
}

// A report page as the snapshot sees it: a view placed away from its window's corner, with a red
// box near its own top left and nothing painted elsewhere.
struct Page
{
    QWidget window;
    QWidget *view;
    Page()
    {
        window.resize(500, 400);
        window.setObjectName(QStringLiteral("finestra"));
        window.setStyleSheet(QStringLiteral("#finestra { background: #3050a0; }"));
        view = new QWidget(&window);
        // The offset tells view from window coordinates: the box covers 10 to 49 across and 10 to
        // 39 down in the view, so (20, 20) is red there but blue in the window. Odd sizes would
        // reveal rounding.
        view->setGeometry(70, 50, 301, 203);
        auto *box = new QFrame(view);
        box->setStyleSheet(QStringLiteral("background: red;"));
        box->setGeometry(10, 10, 40, 30);
        window.show();
    }
};
} // namespace

class TestSnapshotView : public QObject
{
    Q_OBJECT

private slots:
    void captureAtTheViewsOwnCoordinatesOnWhite()
    {
        QWidget plain;
        plain.resize(120, 80);
        plain.setAutoFillBackground(false);
        auto *box = new QFrame(&plain);
        box->setAutoFillBackground(true);
        QPalette red;
        red.setColor(QPalette::Window, Qt::red);
        box->setPalette(red);
        box->setGeometry(10, 10, 20, 20);
        plain.move(300, 200);
        plain.show();

        const QImage picture = SnapshotCapture::capture(&plain);
        QCOMPARE(picture.size(), QSize(120, 80));
        QVERIFY(near(picture.pixel(15, 15), Qt::red, 2));
        QVERIFY(near(picture.pixel(5, 5), Qt::white, 2));
        // The last pixel of a 120 x 80 picture, so the white ground must reach the far corner.
        QVERIFY(near(picture.pixel(119, 79), Qt::white, 2));
    }

    void saveWritesTheViewAsJpeg()
    {
        TestEnv env;
        // This test does not prepare the full database, so it creates the one table that the
        // quality setting needs.
        App::getConnection().exec(
            QStringLiteral("CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63))"));
        DaoConfig::set_config(QStringLiteral("screenshot_quality"), QStringLiteral("95"));
        Page page;
        const auto path = SnapshotCapture::save(page.view, env.documents(), QStringLiteral("giocatori elenco"), true);
        QVERIFY(path);
        const QImage back(*path);
        QCOMPARE(back.size(), QSize(301, 203));
        // JPEG shifts colours slightly, hence wider tolerances than for the picture in memory.
        QVERIFY(near(back.pixel(20, 20), Qt::red));
        QVERIFY(near(back.pixel(200, 150), Qt::white, 6));

        // A name that climbs out of the folder and a folder that does not exist both give no path.
        QVERIFY(!SnapshotCapture::save(page.view, env.documents(), QStringLiteral("../giocatori"), true));
        QVERIFY(!SnapshotCapture::save(page.view, QDir(env.documents()).filePath("manca"), QStringLiteral("x"), true));
    }
};

QTEST_MAIN(TestSnapshotView)
#include "tst_snapshotview.moc"
