/*
 * Checks how the picker gets a picture, either from a file dialog or from a picture library, and
 * hands it to the callback given at construction. The platform in TestEnv records each request and
 * keeps the pending answers, so a test decides when and how a dialog, an access request or a
 * library choice is answered. What the user would be told is read from the boxes on the popup
 * layer of a DocumentClass. Each test therefore builds the environment first, then the document,
 * then the picker, and they are destroyed in the reverse order.
 */
#include "DocumentClass.h"
#include "TestEnv.h"
#include "tools/MyCameraRoll.h"
#include "tools/Popup_ok.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace {
// A fixture that cannot be opened gives empty bytes and no failure here; the calling test then
// sees it as data that holds no picture.
QByteArray bytesOf(const QString &fixture)
{
    QFile f(TestEnv::fixture(fixture));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The picker's boxes as the coach sees them: over the main window.
QStringList boxesOver(DocumentClass &doc)
{
    QStringList texts;
    for (Popup_ok *box : doc.popupLayer()->findChildren<Popup_ok *>())
        texts << box->messaggio()->text();
    return texts;
}

// Builds an item that carries no data yet, just the function to get it. The picker has to call
// fetch and then wait for one of the two callbacks it passed in.
PictureLibraryItem
fetched(const std::function<void(const PictureLibraryItem::Loaded &, const PictureLibraryItem::Failed &)> &f)
{
    PictureLibraryItem item;
    item.fetch = f;
    return item;
}
} // namespace

class TestMyCameraRoll : public QObject
{
    Q_OBJECT

private slots:
    void desktopDialogChoices()
    {
        TestEnv env;
        DocumentClass doc(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        QList<QSize> delivered;
        // The sizes are enough to tell the pictures apart, since the fixtures used here differ: 60
        // × 40 and 20 × 20.
        MyCameraRoll picker([&](const QImage &picture) { delivered << picture.size(); });

        picker.browseImage();
        QCOMPARE(env.platform().fileDialogs.size(), 1);
        const auto first = env.platform().fileDialogs[0];
        QCOMPARE(first.title, QStringLiteral("Open"));
        QCOMPARE(first.filterName, QStringLiteral("Immagini"));
        QCOMPARE(first.patterns, (QStringList{"*.jpg", "*.gif", "*.png"}));
        QCOMPARE(first.startPath, env.documents());
        const QString jpeg = TestEnv::fixture("pictures/rosso_60x40.jpg");
        // The choice is answered within this call, so the callback has already run when the next
        // check reads the list.
        env.platform().chooseFile(jpeg);
        QCOMPARE(delivered, QList<QSize>{QSize(60, 40)});

        // The next dialog starts where the last picture was chosen; each choice reaches the callback.
        picker.browseImage();
        QCOMPARE(env.platform().fileDialogs.last().startPath, jpeg);
        env.platform().chooseFile(TestEnv::fixture("pictures/verde_20x20.gif"));
        QCOMPARE(delivered, (QList<QSize>{QSize(60, 40), QSize(20, 20)}));

        picker.browseImage();
        // A cancelled dialog delivers nothing, so the count stays at 2, and it opens no box
        // either.
        env.platform().cancelFileDialog();
        QCOMPARE(delivered.size(), 2);
        QVERIFY(boxesOver(doc).isEmpty());
        // This platform was not told to offer a library, so the picker works with dialogs alone
        // and asks for no access.
        QCOMPARE(env.platform().libraryRequests, 0);
    }

    // Each of these files must be passed over in silence: the callback is not called, not even
    // with a null image, and no box opens.
    void fileThatIsNoPictureGivesNothing_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("truncated") << "pictures/troncata.jpg";
        QTest::newRow("text named .png") << "pictures/testo.png";
        QTest::newRow("huge declared size") << "pictures/enorme.png";
        QTest::newRow("gone meanwhile") << "pictures/non_esiste.jpg";
    }

    void fileThatIsNoPictureGivesNothing()
    {
        QFETCH(QString, fixture);
        TestEnv env;
        DocumentClass doc(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        // Calls are counted rather than sizes collected, so that a delivery of any kind would
        // show.
        int calls = 0;
        MyCameraRoll picker([&](const QImage &) { ++calls; });
        picker.browseImage();
        env.platform().chooseFile(TestEnv::fixture(fixture));
        QCOMPARE(calls, 0);
        QVERIFY(boxesOver(doc).isEmpty());
    }

    void libraryAccessAskedOnce()
    {
        TestEnv env;
        // Set before the picker is built, because the access request is made during its
        // construction: the count is 1 before anything is browsed.
        env.platform().libraryOffered = true;
        DocumentClass doc(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        int calls = 0;
        MyCameraRoll picker([&](const QImage &) { ++calls; });
        QCOMPARE(env.platform().libraryRequests, 1);

        // Browsing while the answer is awaited only tells the coach.
        picker.browseImage();
        QCOMPARE(env.platform().libraryBrowses, 0);
        QCOMPARE(boxesOver(doc), QStringList{MyCameraRoll::NO_ACCESS_MESSAGE});

        // The late answer reaches the same picker. Its next browse goes to the library, with no
        // second request and no file dialog.
        env.platform().pendingLibraryAnswer(true);
        picker.browseImage();
        QCOMPARE(env.platform().libraryBrowses, 1);
        QCOMPARE(env.platform().libraryRequests, 1);
        QVERIFY(env.platform().fileDialogs.isEmpty());
    }

    void libraryRefused()
    {
        TestEnv env;
        env.platform().libraryOffered = true;
        DocumentClass doc(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        // The failure inside the lambda marks the running test as failed, although it returns from
        // the lambda alone.
        MyCameraRoll picker([&](const QImage &) { QFAIL("no picture expected"); });
        // The refusal opens a box by itself and each of the two browses adds another, so three
        // stand over the window at the end. The picker does not ask again after a refusal.
        env.platform().pendingLibraryAnswer(false);
        QCOMPARE(boxesOver(doc).size(), 1);
        picker.browseImage();
        picker.browseImage();
        QCOMPARE(boxesOver(doc), (QStringList{MyCameraRoll::NO_ACCESS_MESSAGE, MyCameraRoll::NO_ACCESS_MESSAGE,
                                              MyCameraRoll::NO_ACCESS_MESSAGE}));
        QCOMPARE(env.platform().libraryBrowses, 0);
        QCOMPARE(env.platform().libraryRequests, 1);
    }

    // "how" says when the data comes: with the item, after a fetch, or not at all. An invalid size
    // means that no picture is expected. Bad data that came with the item is dropped silently,
    // while bad data after a fetch opens the same box as a failed load.
    void libraryItems_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QSize>("delivered");
        QTest::addColumn<QStringList>("boxes");
        const QStringList none;
        const QStringList loadError{MyCameraRoll::LOAD_ERROR_MESSAGE};
        QTest::newRow("data at once") << "now"
                                      << "pictures/blu_30x50.png" << QSize(30, 50) << none;
        QTest::newRow("bad data at once") << "now"
                                          << "pictures/troncata.png" << QSize() << none;
        QTest::newRow("data later") << "later"
                                    << "pictures/rosso_60x40.jpg" << QSize(60, 40) << none;
        QTest::newRow("bad data later") << "later"
                                        << "pictures/enorme.gif" << QSize() << loadError;
        QTest::newRow("loading fails") << "fail" << QString() << QSize() << loadError;
    }

    void libraryItems()
    {
        QFETCH(QString, how);
        QFETCH(QString, fixture);
        QFETCH(QSize, delivered);
        QFETCH(QStringList, boxes);
        TestEnv env;
        env.platform().libraryOffered = true;
        // Access is already granted before the picker is built, so it makes no request at all.
        env.platform().libraryAccess = true;
        DocumentClass doc(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        QList<QSize> got;
        MyCameraRoll picker([&](const QImage &picture) { got << picture.size(); });
        QCOMPARE(env.platform().libraryRequests, 0);
        picker.browseImage();
        QVERIFY(env.platform().pendingLibraryChoice);

        // Both callbacks are kept outside the lambda, so the test can end the load after the
        // choice itself has returned.
        PictureLibraryItem::Loaded finishLoad;
        PictureLibraryItem::Failed failLoad;
        if (how == "now") {
            PictureLibraryItem item;
            item.data = bytesOf(fixture);
            env.platform().pendingLibraryChoice(item);
        } else {
            env.platform().pendingLibraryChoice(fetched([&](const auto &loaded, const auto &failed) {
                finishLoad = loaded;
                failLoad = failed;
            }));
            QVERIFY(got.isEmpty()); // nothing until the data arrives
            if (how == "later")
                finishLoad(bytesOf(fixture));
            else
                failLoad();
        }
        // A default QSize is invalid and stands for an empty list; 30 × 50 is valid and stands for
        // exactly one delivery.
        QCOMPARE(got, delivered.isValid() ? QList<QSize>{delivered} : QList<QSize>{});
        QCOMPARE(boxesOver(doc), boxes);
    }

    void answerAfterThePickerIsGone()
    {
        TestEnv env;
        env.platform().libraryOffered = true;
        DocumentClass doc(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        {
            // The picker lives for this block alone and goes while its access request is still
            // unanswered. The refusal that comes afterwards must reach nothing that is gone and
            // must open no box.
            MyCameraRoll picker([](const QImage &) {});
        }
        env.platform().pendingLibraryAnswer(false);
        QVERIFY(boxesOver(doc).isEmpty());
    }
};

QTEST_MAIN(TestMyCameraRoll)
#include "tst_mycameraroll.moc"
