/*
 * Drives the tactics board with simulated mouse input, steps time forward with advance(), and
 * checks where its 22 tokens, the ball and the strokes end up. Each test gets a fresh board from
 * init(); c() reaches the popup under test, and small helpers draw a stroke, set the player count
 * or let a token finish its way home. Token places are compared as whole lists, positions()
 * against starts(). The chosen tool ties steps together: a board starts on btn_move, but
 * drawStroke() leaves btn_libera chosen, so a token drag after it needs btn_move again.
 */
#include "Lavagna_tattica.h"
#include "Popup_lavagna_tattica.h"
#include "TokenBoardFixture.h"

#include "drawing/LookButton.h"
#include "tools/Popup_si_annulla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using Board = TokenBoardFixture<Lavagna_tattica>;

} // namespace

// The tactics board through its own view: tokens above the strokes, the drop
// rule and the way home, the count at OK, the clear.
class TestLavagnaTattica : public QObject
{
    Q_OBJECT

    std::unique_ptr<Board> m_b;
    Popup_lavagna_tattica *c() { return m_b->main->pp_lav_tat; }
    // A token's way home takes 300, as drop() shows by catching it halfway at 150, so after this
    // call it has arrived.
    void settle() { m_b->advance(300, c()); }
    void tapButton(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The choice is confirmed with OK in the same call, so on return the tokens already follow the
    // new count and can be checked without waiting.
    void configure(int players)
    {
        m_b->tapItem(c()->btnConfig());
        tapButton(c()->modulo(players));
        tapButton(c()->ok_btn);
    }
    // drag() takes scene points, so a point in the work area's own coordinates is mapped first.
    // Tokens need no such step: they have no parent item, and their pos() is already a scene
    // point.
    QPointF onPitch(const QPointF &workAreaPoint) { return c()->workArea()->mapToScene(workAreaPoint); }
    // Every token where it stands, red then blue.
    QList<QPointF> positions()
    {
        // Red k lands at index k - 1 and blue k at 10 + k, so blue 4 is entry 14.
        QList<QPointF> out;
        for (int k = 1; k <= 11; ++k)
            out << c()->rosso(k)->pos();
        for (int k = 1; k <= 11; ++k)
            out << c()->blu(k)->pos();
        return out;
    }
    // Red comes first here too: the lists are compared entry by entry, so this order must agree
    // with the one in positions().
    QList<QPointF> starts() { return c()->rossi_start + c()->blu_start; }
    // Returns the newest entry of removable, or null when the list is empty, because value(-1)
    // then yields a default pointer.
    StrokeItem *drawStroke(const QPointF &from, const QPointF &to)
    {
        m_b->chooseTool(c(), "btn_libera");
        m_b->drag(from, {(from + to) / 2, to});
        return c()->removable.value(c()->removable.size() - 1);
    }

private slots:
    void init() { m_b = std::make_unique<Board>(); }
    void cleanup() { m_b.reset(); }

    void startsWithEveryTokenHome()
    {
        QCOMPARE(c()->rossi_start.size(), 11);
        QCOMPARE(c()->blu_start.size(), 11);
        QCOMPARE(positions(), starts());
        QCOMPARE(c()->rosso(1)->objectName(), QStringLiteral("tr1"));
        QCOMPARE(c()->blu(11)->objectName(), QStringLiteral("tb11"));
        for (int k = 1; k <= 11; ++k) {
            QVERIFY(c()->rosso(k)->isVisible());
            QVERIFY(c()->blu(k)->isVisible());
            QCOMPARE(c()->rosso(k)->face(), 1);
            // Pieces of the main screen, not of the work area.
            QVERIFY(!c()->rosso(k)->parentItem());
            QVERIFY(c()->blu(k)->zValue() > c()->workArea()->zValue());
        }
        QVERIFY(c()->ball()->isVisible());
        QCOMPARE(c()->ball()->parentItem(), c()->workArea());
        QCOMPARE(c()->numero_giocatori, 11);
        QCOMPARE(c()->sfondo()->face(), 1);
        QCOMPARE(c()->btn_active, c()->toolButton("btn_move"));
        // The popup itself is not visible even though its tokens and ball are, so its own
        // visibility says nothing about theirs.
        QVERIFY(!c()->isVisible());
    }

    // Edge rows sit exactly on a limit or one unit past it, which fixes the box as 110 to 1160
    // across and 120 to 752 down, limits included. The ball rows expect no return at all, even
    // from far outside.
    void drop_data()
    {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<bool>("home");
        QTest::newRow("left edge stays") << "tr3" << QPointF(110, 400) << false;
        QTest::newRow("right edge stays") << "tb2" << QPointF(1160, 400) << false;
        QTest::newRow("top edge stays") << "tr11" << QPointF(600, 120) << false;
        QTest::newRow("bottom edge stays") << "tb7" << QPointF(600, 752) << false;
        QTest::newRow("inside stays") << "tb1" << QPointF(300, 300) << false;
        QTest::newRow("past the left edge") << "tr3" << QPointF(109, 400) << true;
        QTest::newRow("past the right edge") << "tb2" << QPointF(1161, 400) << true;
        QTest::newRow("past the top edge") << "tr11" << QPointF(600, 119) << true;
        QTest::newRow("past the bottom edge") << "tb7" << QPointF(600, 753) << true;
        QTest::newRow("keeper far off") << "tr1" << QPointF(1250, 20) << true;
        QTest::newRow("ball past the right edge") << "pallamoduli" << QPointF(1161, 400) << false;
        QTest::newRow("ball far off") << "pallamoduli" << QPointF(30, 790) << false;
    }

    void drop()
    {
        QFETCH(QString, piece);
        QFETCH(QPointF, to);
        QFETCH(bool, home);
        // The loop stops at the first match, and a name that fits no piece leaves item null for
        // the QVERIFY below to catch.
        ClipItem *item = piece == QLatin1String("pallamoduli") ? c()->ball() : nullptr;
        for (int k = 1; k <= 11 && !item; ++k) {
            if (c()->rosso(k)->objectName() == piece)
                item = c()->rosso(k);
            if (c()->blu(k)->objectName() == piece)
                item = c()->blu(k);
        }
        QVERIFY(item);
        const QPointF start = item->pos();
        // Pressed at its reference point, so that it lands on the drop point
        // itself.
        m_b->drag(item->scenePos(), {QPointF(640, 400), to});
        QCOMPARE(item->scenePos(), to);
        m_b->advance(150, c());
        // Half the time must give half the way, so the movement is even: tr3 dropped at (109, 400)
        // has to be at the mean of that point and its start. A start held in a parent's
        // coordinates would have to be mapped to the scene before averaging.
        if (home)
            QCOMPARE(item->scenePos(), (to + (item->parentItem() ? item->parentItem()->mapToScene(start) : start)) / 2);
        m_b->advance(150, c());
        // start was read with pos(), which equals scenePos() only without a parent item. The rows
        // with home true all name tokens, so the comparison holds; the ball rows compare with the
        // drop point.
        QCOMPARE(item->scenePos(), home ? start : to);
    }

    void tokenGoesToItsOwnStartWhereverItLies()
    {
        // Start positions are the layout's: one moved outside the box still is
        // where it goes back.
        ClipItem *tb4 = c()->blu(4);
        // Index 3 belongs to blue 4, as the list counts from 0. The new start is itself past the
        // limits (1230 > 1160, 60 < 120), so the box must judge the drop at x 1200 and not the
        // place the token returns to.
        c()->blu_start[3] = QPointF(1230, 60);
        m_b->drag(tb4->scenePos(), {QPointF(1200, 400)});
        settle();
        QCOMPARE(tb4->pos(), QPointF(1230, 60));
    }

    void countHidesAndShowsWhereTheyStand()
    {
        ClipItem *tr9 = c()->rosso(9);
        // Moved away from its start before the count drops, so that hiding the token and resetting
        // it would give different positions.
        m_b->drag(tr9->scenePos(), {QPointF(700, 300)});
        configure(7);
        for (int k = 1; k <= 11; ++k) {
            QCOMPARE(c()->rosso(k)->isVisible(), k <= 7);
            QCOMPARE(c()->blu(k)->isVisible(), k <= 7);
        }
        QCOMPARE(tr9->pos(), QPointF(700, 300));
        configure(5);
        QVERIFY(c()->rosso(5)->isVisible());
        QVERIFY(!c()->rosso(6)->isVisible());
        QCOMPARE(c()->lineeCampo()->face(), 2);
        configure(11);
        QVERIFY(tr9->isVisible());
        QCOMPARE(tr9->pos(), QPointF(700, 300));
    }

    void clearSendsHiddenTokensHomeAndLeavesTheBall()
    {
        ClipItem *tb10 = c()->blu(10);
        ClipItem *tr2 = c()->rosso(2);
        m_b->drag(tb10->scenePos(), {QPointF(500, 500)});
        m_b->drag(tr2->scenePos(), {QPointF(900, 300)});
        ClipItem *ball = c()->ball();
        // This point is past the right and bottom limits for tokens (1180 > 1160, 770 > 752), yet
        // the ball must still be there after the clear.
        m_b->drag(ball->scenePos(), {QPointF(1180, 770)});
        const QPointF ballAt = ball->pos();
        // A count of 9 hides tb10 while it lies away from home, which gives the clear a hidden
        // token to bring back.
        configure(9);
        QVERIFY(!tb10->isVisible());
        drawStroke(QPointF(400, 200), QPointF(500, 260));
        m_b->main->tattica_titolo_tf->setText("Uscita dal basso");
        m_b->main->tattica_descrizione_tf->setPlainText("Il terzino si alza");
        m_b->chooseTool(c(), "btn_clear");
        auto boxes = m_b->overlay->findChildren<Popup_si_annulla *>();
        QCOMPARE(boxes.size(), 1);
        tapButton(boxes[0]->si_btn());
        m_b->advance(150, c());
        // At half time tr2 is still under way: the clear moves tokens home gradually, so positions
        // are only final after the second advance.
        QVERIFY(tr2->pos() != c()->rossi_start[1]);
        m_b->advance(150, c());
        QCOMPARE(positions(), starts());
        QVERIFY(c()->removable.isEmpty());
        QVERIFY(m_b->main->tattica_titolo_tf->text().isEmpty());
        QVERIFY(m_b->main->tattica_descrizione_tf->toPlainText().isEmpty());
        QCOMPARE(ball->pos(), ballAt);
        // The clear leaves the count at 9. Only raising it to 11 shows tb10 again, and by then it
        // is already home.
        QVERIFY(!tb10->isVisible());
        configure(11);
        QVERIFY(tb10->isVisible());
        QCOMPARE(tb10->pos(), c()->blu_start[9]);
    }

    void toolsOnAToken_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("moves");
        QTest::newRow("move") << "btn_move" << true;
        QTest::newRow("freehand") << "btn_libera" << false;
        QTest::newRow("dashed freehand") << "btn_libera_dash" << false;
        QTest::newRow("delete") << "btn_canc" << false;
    }

    void toolsOnAToken()
    {
        QFETCH(QString, tool);
        QFETCH(bool, moves);
        // A stroke right under tr6.
        ClipItem *tr6 = c()->rosso(6);
        // The stroke reaches 40 to each side of tr6's reference point, so a press there lies on
        // both. The contains() check below makes sure of that; without it the rows could pass with
        // no stroke under the press.
        StrokeItem *stroke = drawStroke(tr6->scenePos() - QPointF(40, 0), tr6->scenePos() + QPointF(40, 0));
        QVERIFY(stroke);
        QVERIFY(stroke->contains(stroke->mapFromScene(tr6->scenePos())));
        m_b->chooseTool(c(), tool);
        const QPointF start = tr6->pos();
        m_b->drag(tr6->scenePos(), {tr6->scenePos() + QPointF(0, 60)});
        QCOMPARE(tr6->pos() != start, moves);
        // Delete and freehand ignore the token: no stroke starts, none goes.
        QCOMPARE(c()->removable, QList<StrokeItem *>{stroke});
        QVERIFY(tr6->scene());
        // Off the token the stroke is there to take the delete.
        if (tool == QLatin1String("btn_canc")) {
            // Run points are in the stroke's own coordinates and must be mapped. The first one
            // lies 40 to the left of the earlier press.
            m_b->tap(stroke->mapToScene(stroke->runs()[0].points.first()));
            QVERIFY(c()->removable.isEmpty());
        }
    }

    void movePressOnAStrokeAloneMovesNothing()
    {
        StrokeItem *stroke = drawStroke(onPitch(QPointF(700, 80)), onPitch(QPointF(800, 80)));
        m_b->chooseTool(c(), "btn_move");
        const QList<QPointF> before = positions();
        m_b->drag(stroke->mapToScene(stroke->runs()[0].points.first()), {onPitch(QPointF(700, 300))});
        QCOMPARE(positions(), before);
        // Unchanged positions alone would not reveal a drag that was begun and left pending, so
        // the flag is checked as well.
        QVERIFY(!c()->started_drag);
    }

    void pictureAfterClear()
    {
        // The hints follow the focus only; hidden here, they stay out of both
        // pictures.
        m_b->main->eserc_titolo_hint->hide();
        m_b->main->eserc_descr_hint->hide();
        const QImage blank = m_b->main->grab().toImage();
        drawStroke(onPitch(QPointF(650, 140)), onPitch(QPointF(900, 140)));
        // Needed to drag the token, and it is also the tool the board starts with, so the tool
        // choice cannot be what sets the last picture apart from blank.
        m_b->chooseTool(c(), "btn_move");
        ClipItem *tb5 = c()->blu(5);
        m_b->drag(tb5->scenePos(), {QPointF(820, 250)});
        m_b->main->tattica_titolo_tf->setText("Pressing");
        // Without this check the final comparison would also pass if nothing had been drawn or
        // typed.
        QVERIFY(m_b->main->grab().toImage() != blank);
        // Called directly rather than through btn_clear, which would first open the question box.
        c()->cancella_tutto();
        settle();
        QCOMPARE(m_b->main->grab().toImage(), blank);
    }
};

QTEST_MAIN(TestLavagnaTattica)
#include "tst_lavagna_tattica.moc"
