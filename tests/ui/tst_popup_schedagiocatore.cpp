/*
 * Fills the player picker with made-up squads and measures what the list widget then shows: cell
 * size, item positions, text, stored player and picture. The expected geometry is worked out from
 * LIST_AREA and a table of rows and columns, so the tests follow a change of the area but not of
 * the table. Squads of up to 40 must fit on one page, while a larger one must bring up a scroll
 * bar whose arrows work. The last test only writes pictures to disk, and only on request.
 */
#include "entity/Giocatore.h"
#include "styles/OrvaldaStyle.h"
#include "tools/popup_schedagiocatore.h"

#include <QApplication>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// The player picker: the grid's shape for each squad size, cells row by row in the order given,
// photo and silhouette at one size, and a second filling that replaces the first.
class TestPopupSchedaGiocatore : public QObject
{
    Q_OBJECT

    static QList<Giocatore> squad(int n, int withPhotoEvery = 2, const QString &prefix = QStringLiteral("Rossi"))
    {
        // 262 by 350 is close to the 3:4 shape of the picture in a cell, and one flat colour makes
        // a scaled photo easy to recognise.
        QImage photo(262, 350, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QList<Giocatore> list;
        for (int i = 0; i < n; ++i) {
            // Zero means no photos at all, and testing it first also avoids a modulo by zero. With
            // the default of 2 the players at even indexes have a photo.
            const bool withPhoto = withPhotoEvery && i % withPhotoEvery == 0;
            list << Giocatore(i + 1, 1, QStringLiteral("Mario"), prefix + QString::number(i), 2010,
                              QStringLiteral("Centrale"), QString(), 1, withPhoto ? photo : QImage());
        }
        return list;
    }

private slots:
    // The style is set on the application before any popup exists, so the sizes measured below are
    // those under this style.
    void initTestCase() { OrvaldaStyle::apply(*qApp); }

    void gridForTheSquad_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // The rows sit on both sides of each change of shape. 21 players fill 7 rows of 3, and the
        // 22nd moves the grid to 6 rows of 4, so the row count can drop as the squad grows.
        const int table[][3] = {{1, 5, 3},  {15, 5, 3}, {16, 6, 3}, {18, 6, 3}, {19, 7, 3}, {21, 7, 3}, {22, 6, 4},
                                {24, 6, 4}, {25, 7, 4}, {28, 7, 4}, {29, 8, 4}, {32, 8, 4}, {33, 8, 5}, {40, 8, 5}};
        for (const auto &row : table)
            QTest::addRow("%d players", row[0]) << row[0] << row[1] << row[2];
    }

    void gridForTheSquad()
    {
        QFETCH(int, players);
        QFETCH(int, rows);
        QFETCH(int, columns);
        popup_schedagiocatore popup;
        popup.show();
        // Item rectangles and scroll bar visibility are only meaningful once the window is up and
        // laid out.
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        const QList<Giocatore> list = squad(players);
        popup.carica(list);
        QCOMPARE(popup.elenco_tl->count(), players);
        const QRect area = popup_schedagiocatore::LIST_AREA;
        // Integer division: a remainder stays as an unused strip at the right or bottom edge, and
        // the positions below are multiples of this rounded cell.
        const QSize cell(area.width() / columns, area.height() / rows);
        QCOMPARE(popup.elenco_tl->gridSize(), cell);
        // The picture is 8 pixels lower than its cell and three quarters as wide as it is high: a
        // cell 100 high gives 69 by 92.
        const QSize picture((cell.height() - 8) * 3 / 4, cell.height() - 8);
        for (int i = 0; i < players; ++i) {
            QListWidgetItem *item = popup.elenco_tl->item(i);
            // Row by row, in the order given, all on the one page.
            const QRect r = popup.elenco_tl->visualItemRect(item);
            // With 3 columns, index 4 lands in column 1 of row 1, one cell width across and one
            // cell height down.
            QCOMPARE(r.topLeft(), QPoint((i % columns) * cell.width(), (i / columns) * cell.height()));
            QVERIFY(popup.elenco_tl->viewport()->rect().contains(r));
            QCOMPARE(item->text(), list.at(i).getCognome() + QStringLiteral("\nMario"));
            // The item carries the whole player under UserRole; the id shows that it is the one
            // whose name the cell displays.
            QCOMPARE(item->data(Qt::UserRole).value<Giocatore>().getId(), list.at(i).getId());
            // Photo or silhouette, one size.
            QCOMPARE(item->data(Qt::DecorationRole).value<QPixmap>().size(), picture);
        }
        QVERIFY(!popup.elenco_tl->verticalScrollBar()->isVisible());
    }

    void photoAndSilhouette()
    {
        popup_schedagiocatore popup;
        popup.carica(squad(2));
        // In squad(2) index 0 has the red photo and index 1 has none, so the two items cover both
        // cases.
        const QImage photo = popup.elenco_tl->item(0)->data(Qt::DecorationRole).value<QPixmap>().toImage();
        const QImage none = popup.elenco_tl->item(1)->data(Qt::DecorationRole).value<QPixmap>().toImage();
        QCOMPARE(photo.pixelColor(photo.rect().center()), QColor(Qt::red));
        QVERIFY(none.pixelColor(none.rect().center()) != QColor(Qt::red));
        QCOMPARE(none.size(), photo.size());
    }

    void secondFillingReplacesTheFirst()
    {
        popup_schedagiocatore popup;
        popup.carica(squad(40));
        // Going from 40 to 16 players changes the count, the names and the grid, from 8 rows of 5
        // to 6 rows of 3, so anything left of the first filling shows up.
        popup.carica(squad(16, 0, QStringLiteral("Verdi")));
        QCOMPARE(popup.elenco_tl->count(), 16);
        QCOMPARE(popup.elenco_tl->item(0)->text(), QStringLiteral("Verdi0\nMario"));
        const QRect area = popup_schedagiocatore::LIST_AREA;
        QCOMPARE(popup.elenco_tl->gridSize(), QSize(area.width() / 3, area.height() / 6));
        // An empty squad is valid input and must leave an empty list.
        popup.carica({});
        QCOMPARE(popup.elenco_tl->count(), 0);
    }

    // Beyond the squad limit the list scrolls: its 40 wide bar has a 40 high arrow at each end that
    // steps the list.
    void scrollBarHasArrows()
    {
        popup_schedagiocatore popup;
        // 48 is beyond the 40 players of the largest grid in the table.
        popup.carica(squad(48, 0));
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QScrollBar *bar = popup.elenco_tl->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        QCOMPARE(bar->width(), 40);
        // The option is filled by hand because QScrollBar::initStyleOption is protected. The style
        // works out the arrow rectangles from it, in the bar's own coordinates, which is also what
        // mouseClick expects.
        QStyleOptionSlider opt;
        opt.initFrom(bar);
        opt.orientation = Qt::Vertical;
        opt.minimum = bar->minimum();
        opt.maximum = bar->maximum();
        opt.sliderPosition = bar->sliderPosition();
        opt.sliderValue = bar->value();
        opt.singleStep = bar->singleStep();
        opt.pageStep = bar->pageStep();
        const QRect down = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddLine, bar);
        const QRect up = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSubLine, bar);
        QCOMPARE(down.height(), 40);
        QCOMPARE(up.height(), 40);
        QCOMPARE(bar->value(), 0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, down.center());
        QVERIFY(bar->value() > 0);
        // The step size is left open: the up arrow only has to bring the value below the one
        // reached by the down arrow.
        const int stepped = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, {}, up.center());
        QVERIFY(bar->value() < stepped);
    }

    void grabs()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        // One squad is for the 3 column grid and one for the 5 column grid. The long surnames show
        // how text copes with narrow cells; nothing is asserted about the result.
        for (int n : {18, 40}) {
            popup_schedagiocatore popup;
            popup.resize(1280, 800);
            popup.carica(squad(n, 3, QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini Montenegro ")));
            popup.show();
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
            popup.grab().save(QStringLiteral("%1/picker_%2.png").arg(out).arg(n));
        }
    }
};

QTEST_MAIN(TestPopupSchedaGiocatore)
#include "tst_popup_schedagiocatore.moc"
