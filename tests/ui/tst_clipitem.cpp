/*
 * Checks a scene item that holds several painted faces and shows one at a time, each with its own
 * bounds. Faces are added first and counted from 1; the shown one decides what is painted, how
 * large the item is and where it takes the pointer. The tests build such items in a scene, switch
 * faces and then look at the signal, the hit area or rendered pixels.
 */
#include "classes/drawing/ClipItem.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// Two faces of different sizes and colours; face 2 draws only a dot in a corner of its bounds.
ClipItem *twoFaces(QGraphicsScene &scene)
{
    // Once added, the item belongs to the scene and is deleted with it, so the callers must not
    // delete it.
    auto *item = new ClipItem(QStringLiteral("btn_move"));
    item->addFace(QRectF(0, 0, 40, 40), [](QPainter &p) { p.fillRect(QRectF(0, 0, 40, 40), Qt::red); });
    item->addFace(QRectF(0, 0, 80, 60), [](QPainter &p) { p.fillRect(QRectF(0, 0, 4, 4), Qt::blue); });
    scene.addItem(item);
    return item;
}

// Renders the scene onto white with source and target of the same size, so a scene point and its
// pixel have the same coordinates. White in the result means that nothing was painted there.
QColor pixelAt(QGraphicsScene &scene, const QPoint &point)
{
    QImage image(100, 100, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    // Painting has to end before the image is read.
    painter.end();
    return image.pixelColor(point);
}

} // namespace

class TestClipItem : public QObject
{
    Q_OBJECT
private slots:
    void firstFaceShownAndNamed();
    void setFace_data();
    void setFace();
    void wholeFaceTakesThePointer();
    void paintsOnlyTheShownFaceInsideItsBounds();
};

void TestClipItem::firstFaceShownAndNamed()
{
    QGraphicsScene scene;
    ClipItem *item = twoFaces(scene);
    QCOMPARE(item->objectName(), QStringLiteral("btn_move"));
    QCOMPARE(item->faceCount(), 2);
    QCOMPARE(item->face(), 1);
    QCOMPARE(item->boundingRect(), QRectF(0, 0, 40, 40));

    // With no face added there is nothing to show: the number is 0 and the bounds are empty.
    ClipItem empty(QStringLiteral("area"));
    QCOMPARE(empty.face(), 0);
    QVERIFY(empty.boundingRect().isEmpty());
}

void TestClipItem::setFace_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("emitted");
    // Only a change to another existing face emits. Asking for 0, -1 or 3 of two faces keeps face
    // 1 and stays silent.
    QTest::newRow("second face") << 2 << 2 << 1;
    QTest::newRow("same face again") << 1 << 1 << 0;
    QTest::newRow("zero") << 0 << 1 << 0;
    QTest::newRow("past the last") << 3 << 1 << 0;
    QTest::newRow("negative") << -1 << 1 << 0;
}

void TestClipItem::setFace()
{
    QFETCH(int, asked);
    QFETCH(int, shown);
    QFETCH(int, emitted);
    QGraphicsScene scene;
    ClipItem *item = twoFaces(scene);
    // The spy must exist before the call, or the signal would be missed.
    QSignalSpy changed(item, &ClipItem::faceChanged);
    item->setFace(asked);
    QCOMPARE(item->face(), shown);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(item->boundingRect(), shown == 2 ? QRectF(0, 0, 80, 60) : QRectF(0, 0, 40, 40));
}

void TestClipItem::wholeFaceTakesThePointer()
{
    QGraphicsScene scene;
    ClipItem *item = twoFaces(scene);
    item->setFace(2);
    // Face 2 paints only its corner, yet a press anywhere in its bounds lands on the piece.
    QCOMPARE(scene.items(QPointF(70, 50)).value(0), item);
    // 85 lies past the 80 wide bounds, so the hit area ends where the face does.
    QVERIFY(scene.items(QPointF(85, 50)).isEmpty());
    // Back at the smaller face, the old bounds no longer take presses.
    item->setFace(1);
    QVERIFY(scene.items(QPointF(70, 50)).isEmpty());
}

void TestClipItem::paintsOnlyTheShownFaceInsideItsBounds()
{
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 100, 100);
    auto *item = new ClipItem(QStringLiteral("area_sfondo"));
    // A face that draws past its claimed bounds is cut at them.
    item->addFace(QRectF(0, 0, 50, 50), [](QPainter &p) { p.fillRect(QRectF(0, 0, 90, 90), Qt::red); });
    // Both faces have equal bounds here, so the change from red to blue comes from the painting
    // alone.
    item->addFace(QRectF(0, 0, 50, 50), [](QPainter &p) { p.fillRect(QRectF(0, 0, 50, 50), Qt::blue); });
    scene.addItem(item);
    QCOMPARE(pixelAt(scene, QPoint(25, 25)), QColor(Qt::red));
    QCOMPARE(pixelAt(scene, QPoint(70, 70)), QColor(Qt::white));
    item->setFace(2);
    QCOMPARE(pixelAt(scene, QPoint(25, 25)), QColor(Qt::blue));
}

QTEST_MAIN(TestClipItem)
#include "tst_clipitem.moc"
