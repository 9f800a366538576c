/*
 * Drives the photo popup through its buttons the way a user would and checks the image it hands
 * back, the page it shows and how often its save and delete callbacks ran. A Stage puts one popup
 * on a 1280 by 800 widget and answers its file dialogs and camera requests through the fake
 * platform of TestEnv. A typical test opens the load or take page, supplies a picture or a camera
 * state, presses OK or cancel and then reads getBitmapData(). The test pictures are half blue and
 * half red, so sampled pixels reveal position, scale and mirroring. The expected positions and
 * sizes are worked out for that stage size.
 */
#include "TestEnv.h"
#include "tools/CameraView.h"
#include "tools/CropLayer.h"
#include "tools/PhotoArtFrame.h"
#include "tools/PopupLayer.h"
#include "tools/Popup_scatta_carica.h"
#include "tools/Popup_si_annulla.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {
// Two halves of pure colour, so that the crop shows where the picture went and which way round.
QImage halves(QSize size)
{
    // QImage leaves new pixels uninitialised, so the two rectangles below must cover the whole
    // image between them. The red half takes the remainder of an odd width: 5 pixels split into 2
    // blue and 3 red.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, size.width() / 2, size.height()), Qt::blue);
    p.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), Qt::red);
    return img;
}

// The coach's stage with one popup of the kind on it, and the counts of its two callbacks.
struct Stage
{
    // Declared first, so the environment exists before the widgets are built and is destroyed
    // after them.
    TestEnv env;
    QWidget screen;
    Popup_scatta_carica *popup = nullptr;
    // Both counters are written by the lambdas given to the popup, which capture this, so the
    // Stage has to stay alive as long as the popup can still call them.
    int saved = 0;
    int deleted = 0;

    // With the default null picture the popup starts with nothing to preview or delete; tests of
    // an existing picture pass one in.
    explicit Stage(const QString &kind, const QImage &picture = QImage())
    {
        // The middle of this width, 640, is the axis on which the crop window and the camera view
        // are expected to be centred.
        screen.resize(1280, 800);
        popup = new Popup_scatta_carica(
            kind, picture, [this] { ++saved; }, [this] { ++deleted; });
        PopupLayer::add(popup, &screen);
        // A widget counts as visible only when its ancestors are shown too, and click() insists on
        // visible buttons, so the screen has to be shown here.
        screen.show();
    }

    // Finds the button by object name at any depth below the popup. A missing name ends the whole
    // run through qFatal, so callers can use the result without a null check.
    QPushButton *button(const char *name) const
    {
        auto *b = popup->findChild<QPushButton *>(QLatin1String(name));
        if (!b)
            qFatal("no button %s", name);
        return b;
    }
    // The visibility check ties each click to the page being shown: a button of another page
    // exists in the popup all along but is hidden. When the check fails, the macro records the
    // failure and returns before the click is sent.
    void click(const char *name) const
    {
        QPushButton *b = button(name);
        QVERIFY2(b->isVisible(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Writes the picture where the dialog can find it and chooses it.
    QString choose(const QImage &picture, const QString &name = QStringLiteral("scelta.png"))
    {
        // The file has to be on disk before chooseFile() hands its path to the popup. Tests call
        // this with the load page already open.
        const QString path = QDir(env.documents()).filePath(name);
        picture.save(path);
        env.platform().chooseFile(path);
        return path;
    }
    CropLayer *layer() const { return popup->cropLayer(); }
    QLabel *errorField() const { return popup->findChild<QLabel *>(QStringLiteral("errore_camera_tf")); }
    PhotoArtFrame *preview() const { return popup->findChild<PhotoArtFrame *>(QStringLiteral("anteprima_mc")); }
    // Gives null while no confirmation box is open, which is how the delete test tells whether one
    // was asked or has gone.
    Popup_si_annulla *question() const { return popup->findChild<Popup_si_annulla *>(); }
};

// Each colour channel may differ by up to 7, which allows for small rounding in scaling; alpha is
// not compared.
bool same(QRgb pixel, QColor c)
{
    return qAbs(qRed(pixel) - c.red()) < 8 && qAbs(qGreen(pixel) - c.green()) < 8 && qAbs(qBlue(pixel) - c.blue()) < 8;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without that ending. Each test builds its own environment, in nearly all cases
// through a Stage, so nothing carries over from one test or table row to the next.
class TestPopupScattaCarica : public QObject
{
    Q_OBJECT

private slots:
    void sizesOfTheKinds_data()
    {
        // The window width is fractional while the picture size is cut, not rounded, to whole
        // pixels: 947.619 gives 947 and 1108.989 gives 1108. The preview is half of the uncut
        // width, so 947.619 gives 473.810.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("window");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSizeF>("preview");
        QTest::addColumn<int>("frame");
        QTest::newRow("faccia") << "faccia" << 525.0 << QSize(525, 700) << QSizeF(262.5, 350) << 1;
        QTest::newRow("squadra") << "squadra" << 947.619 << QSize(947, 700) << QSizeF(473.810, 350) << 2;
        QTest::newRow("logo") << "logo" << 700.0 << QSize(700, 700) << QSizeF(350, 350) << 3;
        QTest::newRow("lavagna") << "lavagna" << 1108.989 << QSize(1108, 700) << QSizeF(554.494, 350) << 4;
    }

    void sizesOfTheKinds()
    {
        QFETCH(QString, kind);
        QFETCH(double, window);
        QFETCH(QSize, picture);
        QFETCH(QSizeF, preview);
        QFETCH(int, frame);
        Stage stage(kind);
        // The table holds widths rounded to three decimals, so they are compared within 0.001
        // instead of exactly.
        QVERIFY(qAbs(stage.popup->cropWidth() - window) < 0.001);
        QCOMPARE(stage.popup->pictureSize(), picture);
        QVERIFY(qAbs(stage.popup->previewSize().width() - preview.width()) < 0.001);
        QCOMPARE(stage.popup->artFrame(), frame);
        const auto *mask = stage.popup->findChild<PhotoArtFrame *>(QStringLiteral("rolled_mask"));
        // The opening in the mask is centred on the stage: for "faccia" its left edge is 640 - 525
        // / 2 = 377.5.
        QVERIFY(qAbs(mask->window().left() - (640 - window / 2)) < 0.001);
        QVERIFY(qAbs(mask->window().width() - window) < 0.001);
        QCOMPARE(mask->window().height(), 700.0);
    }

    void unknownKindIsRefused()
    {
        // No Stage here, since the constructor itself has to throw inside the macro; the
        // environment is still set up first.
        TestEnv env;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Popup_scatta_carica("ritratto", QImage(), {}, {}));
    }

    void cropOfAChosenPicture_data()
    {
        // In these rows a picture wider than tall is fitted to the window's width and the others
        // to its height of 700, then centred. For "faccia", 700x700 keeps its size and starts at
        // (525 - 700) / 2 = -87.5, so both sides are cut off, while 800x400 becomes 525x262.5 and
        // starts at (700 - 262.5) / 2 = 218.75.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("chosen");
        QTest::addColumn<QSize>("result");
        // Where the chosen picture lands in the handed-over picture.
        QTest::addColumn<QRectF>("placed");
        QTest::newRow("faccia, square overflows both sides")
            << "faccia" << QSize(700, 700) << QSize(525, 700) << QRectF(-87.5, 0, 700, 700);
        QTest::newRow("faccia, wide leaves bands above and below")
            << "faccia" << QSize(800, 400) << QSize(525, 700) << QRectF(0, 218.75, 525, 262.5);
        QTest::newRow("faccia, tall") << "faccia" << QSize(300, 600) << QSize(525, 700) << QRectF(87.5, 0, 350, 700);
        QTest::newRow("squadra, square leaves side bands")
            << "squadra" << QSize(700, 700) << QSize(947, 700) << QRectF(123.81, 0, 700, 700);
        QTest::newRow("squadra, wide") << "squadra" << QSize(800, 400) << QSize(947, 700)
                                       << QRectF(0, 113.1, 947.62, 473.81);
        QTest::newRow("logo, square") << "logo" << QSize(700, 700) << QSize(700, 700) << QRectF(0, 0, 700, 700);
        QTest::newRow("logo, wide") << "logo" << QSize(800, 400) << QSize(700, 700) << QRectF(0, 175, 700, 350);
        QTest::newRow("lavagna, square") << "lavagna" << QSize(700, 700) << QSize(1108, 700)
                                         << QRectF(204.49, 0, 700, 700);
        QTest::newRow("lavagna, wide") << "lavagna" << QSize(800, 400) << QSize(1108, 700)
                                       << QRectF(0, 72.75, 1108.99, 554.49);
    }

    void cropOfAChosenPicture()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, chosen);
        QFETCH(QSize, result);
        QFETCH(QRectF, placed);
        Stage stage(kind);
        // The "lavagna" kind is on the load page from the start, whereas the other kinds open on
        // the preview and need the button first.
        if (kind != "lavagna")
            stage.click("goto_carica_btn");
        QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Load);
        stage.choose(halves(chosen));
        stage.click("ok_carica_btn");
        QCOMPARE(stage.saved, 1);
        const QImage got = stage.popup->getBitmapData();
        QCOMPARE(got.size(), result);
        // Every sample away from the picture's edges: white outside, blue on its left half, red on its right.
        const QRectF inner = placed.adjusted(2, 2, -2, -2);
        const QRectF outer = placed.adjusted(-2, -2, 2, 2);
        const double middle = placed.center().x();
        int checked = 0;
        for (int y = 1; y < result.height(); y += 23)
            for (int x = 1; x < result.width(); x += 23) {
                // The centre of the pixel is what gets compared with the fractional rectangles.
                const QPointF at(x + 0.5, y + 0.5);
                QColor expected;
                if (!outer.contains(at))
                    expected = Qt::white;
                else if (inner.contains(at) && qAbs(at.x() - middle) > 2)
                    expected = at.x() < middle ? Qt::blue : Qt::red;
                else
                    continue;
                QVERIFY2(same(got.pixel(x, y), expected), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
                ++checked;
            }
        // Guards against a loop that passes because nearly all samples were skipped. The narrowest
        // result, 525x700, has 23 by 31 = 713 grid points before the margins are taken out.
        QVERIFY(checked > 300);
        // OK closes the "lavagna" popup at once; the other kinds return to the preview page, which
        // must show the very image that getBitmapData() returns.
        if (kind == "lavagna") {
            QVERIFY(stage.popup->isHidden());
        } else {
            QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Preview);
            QCOMPARE(stage.preview()->preview(), got);
        }
    }

    void movingAndZooming()
    {
        Stage stage("faccia");
        stage.click("goto_carica_btn");
        // Before a picture is chosen the controls do nothing.
        stage.click("zoom_in");
        stage.click("logo_up_btn");
        QVERIFY(!stage.layer()->hasPicture());
        QCOMPARE(stage.layer()->holderPos(), QPointF(0, 0));

        stage.choose(halves(QSize(800, 400)));
        const QRectF fitted = stage.layer()->pictureRect();
        // This rectangle is in stage coordinates: the left edge is that of the "faccia" window,
        // 377.5, and the top is the 218.75 of the fitted 800x400 picture.
        QCOMPARE(fitted, QRectF(377.5, 218.75, 525, 262.5));
        stage.click("logo_up_btn");
        stage.click("logo_left_btn");
        stage.click("logo_left_btn");
        stage.click("logo_down_btn");
        stage.click("logo_down_btn");
        stage.click("logo_right_btn");
        // One click moves by 10. Two left and one right leave x at -10; one up and two down leave
        // y at 10.
        QCOMPARE(stage.layer()->holderPos(), QPointF(-10, 10));

        stage.click("zoom_in");
        QRectF r = stage.layer()->pictureRect();
        // One zoom step changes the width by 20 and the height follows the 2:1 proportion, so 525
        // becomes 545 and 272.5. The centre stays put although the holder was moved, because
        // pictureRect() does not include the holder's offset.
        QCOMPARE(r.width(), 545.0);
        QCOMPARE(r.height(), 272.5); // the proportion taken on arrival
        QCOMPARE(r.center(), fitted.center());
        for (int i = 0; i < 3; ++i)
            stage.click("zoom_out");
        for (int i = 0; i < 2; ++i)
            stage.click("zoom_in");
        // One step in, three out and two in cancel out, so the original rectangle must come back
        // exactly, without drift.
        QCOMPARE(stage.layer()->pictureRect(), fitted);

        // Zoomed out to nothing: the crop is white, and the numbers still come back.
        for (int i = 0; i < 30; ++i)
            stage.click("zoom_out");
        // Thirty steps of 20 take 600 from a width of 525, leaving -75. The width is not clamped
        // at zero, and OK must still deliver a picture in that state.
        QVERIFY(stage.layer()->pictureRect().width() < 0);
        stage.click("ok_carica_btn");
        QCOMPARE(stage.saved, 1);
        QVERIFY(same(stage.popup->getBitmapData().pixel(262, 350), Qt::white));
    }

    void dragMovesFreelyAndOutOfTheWindow()
    {
        Stage stage("faccia");
        stage.click("goto_carica_btn");
        stage.choose(halves(QSize(700, 700)));
        CropLayer *layer = stage.layer();
        QTest::mousePress(layer, Qt::LeftButton, {}, QPoint(600, 300));
        // The event is built by hand so that it states the left button as held during the move and
        // can carry a position outside the widget.
        QMouseEvent move(QEvent::MouseMove, QPointF(650, 280), layer->mapToGlobal(QPointF(650, 280)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(layer, &move);
        // The offset is the pointer's distance from the press point: 650 - 600 = 50 and 280 - 300
        // = -20.
        QCOMPARE(layer->holderPos(), QPointF(50, -20));
        // Dragged wholly out of the window, past the screen's edge.
        QMouseEvent away(QEvent::MouseMove, QPointF(1500, 300), layer->mapToGlobal(QPointF(1500, 300)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(layer, &away);
        QTest::mouseRelease(layer, Qt::LeftButton, {}, QPoint(1270, 300));
        // 1500 - 600 = 900, measured from the press again and not added to the earlier 50. The
        // release at x 1270 does not pull the holder back to the pointer.
        QCOMPARE(layer->holderPos(), QPointF(900, 0));
        // After the release the pointer no longer carries it.
        QMouseEvent after(QEvent::MouseMove, QPointF(100, 100), layer->mapToGlobal(QPointF(100, 100)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(layer, &after);
        QCOMPARE(layer->holderPos(), QPointF(900, 0));

        stage.click("ok_carica_btn");
        QCOMPARE(stage.saved, 1);
        const QImage got = stage.popup->getBitmapData();
        QCOMPARE(got.size(), QSize(525, 700));
        // Built in the format of the result, because images of different formats do not compare
        // equal. The 700 wide picture began at x 290 and now begins at 1190, well right of the
        // window's edge at 902.5, so no colour may remain.
        QImage white(got.size(), got.format());
        white.fill(Qt::white);
        QCOMPARE(got, white);
    }

    void cancelAndCloseRunNoCallback()
    {
        QImage current(100, 100, QImage::Format_RGB32);
        current.fill(Qt::green);
        Stage stage("squadra", current);
        QCOMPARE(stage.preview()->preview(), current);

        // OK before any picture arrived: back, no capture.
        stage.click("goto_carica_btn");
        stage.click("ok_carica_btn");
        QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Preview);

        // Here a picture has arrived, so cancel has something to discard: the preview page returns
        // and the picture passed to the constructor stays the current one.
        stage.click("goto_carica_btn");
        stage.choose(halves(QSize(640, 480)));
        stage.click("annulla_carica_btn");
        QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Preview);
        stage.click("goto_scatta_btn");
        stage.click("annulla_scatta_btn");
        stage.click("esci_btn");
        QVERIFY(stage.popup->isHidden());
        // Checked after all the ways out, so a callback from either cancel, from the early OK or
        // from closing would show up here.
        QCOMPARE(stage.saved, 0);
        QCOMPARE(stage.deleted, 0);
        QCOMPARE(stage.popup->getBitmapData(), current);
    }

    void shownAgainAsItWasLeft()
    {
        Stage stage("logo");
        stage.click("goto_carica_btn");
        stage.choose(halves(QSize(400, 400)));
        stage.click("zoom_in");
        stage.click("logo_right_btn");
        stage.click("ok_carica_btn");
        const QImage first = stage.popup->getBitmapData();
        stage.click("esci_btn");

        // Closing only hid the popup, so the same object can be put on the screen a second time
        // and is expected to keep its state.
        PopupLayer::add(stage.popup, &stage.screen);
        QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Preview);
        QCOMPARE(stage.preview()->preview(), first);
        // The load page shows the chosen picture where it was left; the dialog opens again from the
        // same picker, and until it delivers OK captures the same crop.
        stage.click("goto_carica_btn");
        // Each visit to the load page opens one file dialog, hence two after two visits.
        QCOMPARE(stage.env.platform().fileDialogs.size(), 2);
        QCOMPARE(stage.layer()->holderPos(), QPointF(10, 0));
        // A square picture fills the 700 wide "logo" window, and the single zoom step before
        // closing added 20.
        QCOMPARE(stage.layer()->pictureRect().width(), 720.0);
        stage.env.platform().cancelFileDialog();
        stage.click("ok_carica_btn");
        // The second OK counts as a save of its own even though the crop is the same.
        QCOMPARE(stage.saved, 2);
        QCOMPARE(stage.popup->getBitmapData(), first);
    }

    void pictureThatDoesNotLoadLeavesTheLoadPageOpen()
    {
        Stage stage("faccia");
        stage.click("goto_carica_btn");
        stage.env.platform().chooseFile(TestEnv::fixture("pictures/troncata.jpg"));
        QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Load);
        QVERIFY(!stage.layer()->hasPicture());
        // With no picture loaded, OK must not report a save.
        stage.click("ok_carica_btn");
        QCOMPARE(stage.saved, 0);
    }

    void deleteAsksFirst()
    {
        Stage stage("faccia");
        stage.click("elimina_btn");
        QVERIFY(!stage.question()); // nothing to delete

        QImage current(50, 80, QImage::Format_RGB32);
        current.fill(Qt::yellow);
        // Gives the popup a current picture after construction, which is what makes the delete
        // button ask.
        stage.popup->set_anteprima(current);
        stage.click("elimina_btn");
        Popup_si_annulla *box = stage.question();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(), QStringLiteral("Sei sicuro di voler eliminare l'immagine?"));
        QTest::mouseClick(box->annulla_elimina_btn(), Qt::LeftButton);
        // The box may go away only once the event loop has run, so its absence is polled for
        // instead of checked at once.
        QTRY_VERIFY(!stage.question());
        QCOMPARE(stage.deleted, 0);
        // Declining leaves both the picture and the delete counter untouched.
        QCOMPARE(stage.popup->getBitmapData(), current);

        stage.click("elimina_btn");
        QTest::mouseClick(stage.question()->si_btn(), Qt::LeftButton);
        QTRY_VERIFY(!stage.question());
        QCOMPARE(stage.deleted, 1);
        // Agreeing runs the callback once and clears the handed-over picture and the preview
        // together, while the popup itself stays open on the preview page.
        QVERIFY(stage.popup->getBitmapData().isNull());
        QVERIFY(stage.preview()->preview().isNull());
        QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Preview);
        QVERIFY(stage.popup->isVisible());
        // The picture is gone, so the button is back to asking nothing, as at the start of the
        // test.
        stage.click("elimina_btn");
        QVERIFY(!stage.question());
        QCOMPARE(stage.deleted, 1);
    }

    void cameraSetUp_data()
    {
        // The first three columns and the two error texts configure the fake platform, and answer
        // is the later reply to an access request. Rows without a camera differ by access: -107
        // when it is already there, -103 when it is not. A request that cannot be made puts its
        // own text after "Pending request - ", while a refused capture mode shows its text alone
        // behind -2.
        QTest::addColumn<bool>("support");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("access");
        QTest::addColumn<QString>("requestError");
        QTest::addColumn<int>("answer"); // -1 none, 0 refused, 1 granted
        QTest::addColumn<QString>("refuseMode");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("connected");
        QTest::newRow("no camera support") << false << true << true << "" << -1 << ""
                                           << "(-100: Camera non trovata)" << false;
        QTest::newRow("no camera") << true << false << true << "" << -1 << ""
                                   << "(-107: Camera non trovata)" << false;
        QTest::newRow("no camera, no access") << true << false << false << "" << -1 << ""
                                              << "(-103: Camera non trovata)" << false;
        QTest::newRow("request cannot be made") << true << true << false << "busy" << -1 << ""
                                                << "(-106: Pending request - busy)" << false;
        QTest::newRow("access refused") << true << true << false << "" << 0 << ""
                                        << "(-105: Permission denied)" << false;
        QTest::newRow("access granted later") << true << true << false << "" << 1 << ""
                                              << "" << true;
        QTest::newRow("access already granted") << true << true << true << "" << -1 << ""
                                                << "" << true;
        QTest::newRow("capture mode refused") << true << true << true << "" << -1 << "mode busy"
                                              << "(-2: mode busy)" << false;
    }

    void cameraSetUp()
    {
        QFETCH(bool, support);
        QFETCH(bool, present);
        QFETCH(bool, access);
        QFETCH(QString, requestError);
        QFETCH(int, answer);
        QFETCH(QString, refuseMode);
        QFETCH(QString, lines);
        QFETCH(bool, connected);
        Stage stage("squadra");
        FakePlatform &platform = stage.env.platform();
        // The platform has to be configured before the take page is opened, because that click
        // starts the camera set-up.
        platform.cameraSupport = support;
        platform.cameraPresent = present;
        platform.cameraAccess = access;
        platform.cameraRequestError = requestError;
        platform.cameraModeRefusal = refuseMode;
        stage.click("goto_scatta_btn");
        // Only the rows with 0 or 1 answer the request, and they do so after the page is open, so
        // the popup has to react to a late reply.
        if (answer >= 0)
            platform.pendingCameraAnswer(answer == 1);

        auto *video = stage.popup->findChild<CameraView *>();
        // The video view exists only once a camera is connected, so finding one stands for success
        // and finding none for each failure row.
        QCOMPARE(video != nullptr, connected);
        if (!connected) {
            QCOMPARE(stage.errorField()->text(), lines);
            QVERIFY(stage.errorField()->isVisible());
            // Without a camera OK neither saves nor leaves the page; cancel is the way back.
            stage.click("ok_scatta_btn");
            QCOMPARE(stage.saved, 0);
            QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Take);
            stage.click("annulla_scatta_btn");
            QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Preview);
            return;
        }
        QVERIFY(!stage.errorField()->isVisible());
        // The camera is asked for the whole-pixel crop size of "squadra", the same 947x700 that
        // pictureSize() reports.
        QCOMPARE(platform.camera->mode, QSize(947, 700));
        QCOMPARE(platform.camera->framesPerSecond, 25);
        QVERIFY(platform.camera->started);
        // Centred with whole numbers: 947 / 2 is cut to 473, so the view starts at x 167.
        QCOMPARE(video->geometry(), QRect(640 - 473, 0, 947, 700));
        QCOMPARE(video->camera(), platform.camera.data());
    }

    // Each visit of the take page says its error once, in place of the connecting text.
    void errorShownOnceAtEachVisit()
    {
        Stage stage("faccia");
        stage.env.platform().cameraSupport = true;
        stage.env.platform().cameraPresent = false;
        // The exact comparison on each of three visits fails if an earlier message is kept and a
        // new one is appended to it.
        for (int visit = 0; visit < 3; ++visit) {
            stage.click("goto_scatta_btn");
            QCOMPARE(stage.errorField()->text(), QStringLiteral("(-107: Camera non trovata)"));
            stage.click("annulla_scatta_btn");
        }
    }

    void photoHasTheCropSize()
    {
        Stage stage("logo");
        stage.env.platform().cameraSupport = true;
        stage.click("goto_scatta_btn");
        QVERIFY(stage.env.platform().camera);
        // The frame has to be delivered before OK, since it is what the photo is taken from.
        stage.env.platform().camera->showFrame(halves(QSize(640, 480)));
        stage.click("ok_scatta_btn");
        QCOMPARE(stage.saved, 1);
        const QImage photo = stage.popup->getBitmapData();
        QCOMPARE(photo.size(), QSize(700, 700));
        // A 4:3 frame fills the square view: its middle shows, blue on the left, red on the right.
        QVERIFY(same(photo.pixel(100, 350), Qt::blue));
        QVERIFY(same(photo.pixel(600, 350), Qt::red));
        QCOMPARE(stage.popup->page(), Popup_scatta_carica::Page::Preview);
        QCOMPARE(stage.preview()->preview(), photo);
        // The camera is let go with the take page.
        QVERIFY(!stage.env.platform().camera);
    }
};

// Supplies main() with the application object that widgets need and runs the tests. The generated
// moc code is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestPopupScattaCarica)
#include "tst_popup_scatta_carica.moc"
