#include "styles/OrvaldaStyle.h"
#include "styles/UserListRenderer.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPixmap>
#include <QTest>

class TestUserListRenderer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    void cellLayout_data()
    {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("lines");

        QTest::newRow("surname and name") << QRect(0, 0, 320, 100) << "ROSSI\nMario" << 2;
        QTest::newRow("outside player") << QRect(0, 0, 320, 100) << "Ospite Esterno" << 1;
        QTest::newRow("second row, narrow cell") << QRect(0, 108, 120, 96) << "ESPOSITO\nCiro" << 2;
        QTest::newRow("long label in a narrow cell") << QRect(40, 0, 90, 60) << "DE LA CRUZ GONZALEZ\nJuan" << 2;
    }

    void cellLayout()
    {
        QFETCH(QRect, cell);
        QFETCH(QString, label);
        QFETCH(int, lines);
        const auto l = UserListRenderer::layout(cell, label);

        QCOMPARE(l.pictureBox.topLeft(), cell.topLeft() + QPoint(4, 4));
        QCOMPARE(l.pictureBox.height(), cell.height());
        QCOMPARE(l.pictureBox.width(), cell.height() * 3 / 4);
        QCOMPARE(l.label.left(), l.pictureBox.left() + l.pictureBox.width() + 4);

        // Sized to its text whatever the cell: never wrapped, one line per line break.
        const QFontMetrics fm(UserListRenderer::labelFont());
        int widest = 0;
        for (const QString &line : label.split(QLatin1Char('\n')))
            widest = qMax(widest, fm.horizontalAdvance(line));
        QVERIFY(l.label.width() >= widest + 2 * UserListRenderer::MARGIN);
        QVERIFY(l.label.width() <= widest + 2 * UserListRenderer::MARGIN + 2);
        QVERIFY(l.label.height() >= lines * fm.height());
        QVERIFY(l.label.height() < (lines + 1) * fm.height());
        // Centred together on the picture box.
        QVERIFY(qAbs(l.label.center().y() - l.pictureBox.center().y()) <= 1);
    }

    void labelUsesTheMonospaceFamily()
    {
        const QFont font = UserListRenderer::labelFont();
        QCOMPARE(font.pixelSize(), 24);
        QVERIFY(QFontInfo(font).fixedPitch());
    }

    void listDrawsPictureAndLabel()
    {
        QListWidget list;
        list.setViewMode(QListView::IconMode);
        list.setGridSize(QSize(320, 100));
        list.resize(700, 300);
        UserListRenderer::install(&list);
        QPixmap photo(30, 40);
        photo.fill(Qt::red);
        auto *item = new QListWidgetItem(QStringLiteral("ROSSI\nMario"));
        item->setData(Qt::DecorationRole, photo);
        item->setData(Qt::UserRole, 17);
        list.addItem(item);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QCOMPARE(list.viewport()->cursor().shape(), Qt::PointingHandCursor);
        const QRect cell = list.visualItemRect(item);
        QCOMPARE(cell.size(), QSize(320, 100));
        const QImage shot = list.viewport()->grab().toImage();
        const auto l = UserListRenderer::layout(cell, item->text());
        // The picture at its own size from the box's corner, not stretched over the box.
        QCOMPARE(shot.pixelColor(l.pictureBox.topLeft() + QPoint(15, 20)), QColor(Qt::red));
        QVERIFY(shot.pixelColor(l.pictureBox.topLeft() + QPoint(45, 60)) != QColor(Qt::red));
        // White label text somewhere in the label's box.
        bool white = false;
        for (int y = l.label.top(); y <= l.label.bottom() && !white; ++y)
            for (int x = l.label.left(); x <= l.label.right() && !white; ++x)
                white = shot.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(white);
    }
};

QTEST_MAIN(TestUserListRenderer)
#include "tst_userlistrenderer.moc"
