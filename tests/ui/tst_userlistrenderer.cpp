/*
 * Checks where a list cell puts its picture and its label, how a label is made to fit, and what
 * ends up on the screen. The layout and fitting tests call the renderer's functions directly with
 * a cell rectangle and a text, with no list involved. The drawing test installs the renderer on a
 * list widget and reads pixels from a grab, asking layout() where to look, so it relies on the
 * positions the layout test has checked. Text sizes are compared with font metrics taken at run
 * time instead of fixed pixel counts.
 */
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
        // This cell does not start at the origin, so a layout that forgot the cell's own position
        // would fail here.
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
        // Three quarters of the height, in whole numbers: a cell 100 high gets a box 75 wide, and
        // the label then starts at 4 + 75 + 4 = 83. The next check adds left and width because
        // QRect::right() is one less than that sum.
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
        // Less than one line more than the text has: a label that wrapped would be too tall.
        QVERIFY(l.label.height() < (lines + 1) * fm.height());
        // Centred together on the picture box.
        QVERIFY(qAbs(l.label.center().y() - l.pictureBox.center().y()) <= 1);
    }

    // A label wider than the room beside the picture is drawn smaller until it fits; only a line that
    // is too long even at the smallest size is cut, with an ellipsis. The picker's 4 and 5 column cells.
    void longLabelsFit_data()
    {
        QTest::addColumn<QRect>("cell");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short, kept at full size") << QRect(0, 0, 300, 94) << "ROSSI\nMario" << false << false;
        QTest::newRow("long surname, 4 columns")
            << QRect(0, 0, 300, 94) << "Dell'Acqua Fontanaro\nGiovanni" << true << false;
        QTest::newRow("long surname, 5 columns")
            << QRect(240, 83, 240, 83) << "Dell'Acqua Fontanaro\nGiovanni" << true << false;
        // Here the box is 45 wide and the label starts at 40 + 4 + 45 + 4 = 93, while the cell's
        // last pixel is 129. That leaves 37 pixels before the margins.
        QTest::newRow("cannot fit at all") << QRect(40, 0, 90, 60) << "DE LA CRUZ GONZALEZ\nJuan" << true << true;
    }

    void longLabelsFit()
    {
        QFETCH(QRect, cell);
        QFETCH(QString, label);
        QFETCH(bool, smaller);
        QFETCH(bool, elided);
        const auto f = UserListRenderer::fit(cell, label);
        const auto l = UserListRenderer::layout(cell, label);
        // The width from the label's left edge to the cell's right edge, less a margin on both
        // sides. right() is the last pixel inside the cell, hence the + 1.
        const int room = cell.right() - l.label.left() + 1 - 2 * UserListRenderer::MARGIN;
        QCOMPARE(f.font.pixelSize() < UserListRenderer::LABEL_PX, smaller);
        QVERIFY(f.font.pixelSize() >= UserListRenderer::MIN_LABEL_PX);
        const QStringList given = label.split(QLatin1Char('\n'));
        QCOMPARE(f.lines.size(), given.size());
        const QFontMetrics fm(f.font);
        for (int i = 0; i < given.size(); ++i)
            QVERIFY(fm.horizontalAdvance(f.lines.at(i)) <= room);
        // Only the first line is looked at, which is the longest one in each row. When nothing is
        // cut, all the lines must come back unchanged.
        QCOMPARE(f.lines.first() != given.first(), elided);
        if (elided)
            QVERIFY(f.lines.first().endsWith(QChar(0x2026)));
        else
            QCOMPARE(f.lines, given);
    }

    void labelUsesTheMonospaceFamily()
    {
        const QFont font = UserListRenderer::labelFont();
        QCOMPARE(font.pixelSize(), 24);
        // QFontInfo describes the font really in use, not the one asked for, so a family replaced
        // by a proportional one would be noticed.
        QVERIFY(QFontInfo(font).fixedPitch());
    }

    void listDrawsPictureAndLabel()
    {
        QListWidget list;
        list.setViewMode(QListView::IconMode);
        list.setGridSize(QSize(320, 100));
        list.resize(700, 300);
        UserListRenderer::install(&list);
        // Smaller than the 75x100 box of this cell, so that a picture drawn at its own size and
        // one stretched over the box give different pixels.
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
        // Outside the 30x40 picture but inside the box: this pixel would be red if the picture had
        // been stretched.
        QVERIFY(shot.pixelColor(l.pictureBox.topLeft() + QPoint(45, 60)) != QColor(Qt::red));
        // White label text somewhere in the label's box.
        bool white = false;
        // The search ends at the first pure white pixel; where exactly the letters fall does not
        // matter.
        for (int y = l.label.top(); y <= l.label.bottom() && !white; ++y)
            for (int x = l.label.left(); x <= l.label.right() && !white; ++x)
                white = shot.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(white);
    }
};

QTEST_MAIN(TestUserListRenderer)
#include "tst_userlistrenderer.moc"
