/*
 * Places, moves, turns, writes, deletes, undoes and clears items on the exercise board, checking
 * the items, their stacking and the undo stack after the steps. Gestures enter through the view at
 * points of the work area, while some tests call the toolbar panel's methods directly to reach
 * items off the board or to repeat an insertion many times. Turns and undone moves are animated,
 * so a test must set the clock and step the tweens before it reads a position or an angle. Every
 * test builds its own board.
 */
#include "LavagnaEntry.h"
#include "LavagnaOggetti.h"
#include "LavagnaTextField.h"
#include "Lavagna_schemi.h"
#include "Popup_lavagna.h"
#include "TestEnv.h"
#include "TextfieldSprite.h"
#include "TokenBoardFixture.h"
#include "drawing/ClipItem.h"
#include "drawing/MoveGlow.h"
#include "drawing/TweenEngine.h"
#include "tools/PanelControl.h"
#include "tools/Popup_si_annulla.h"

#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>

namespace {
// The test platform comes before the board.
struct WithEnv
{
    // It sits in a base class because bases are built before members: as a member of Board it
    // would come after the fixture. WithEnv must stay first in Board's list of bases.
    TestEnv env;
};

// The exercise board on a clock that the test sets, with the coach's gestures on its work area.
struct Board : WithEnv, TokenBoardFixture<Lavagna_schemi>
{
    // Initialised after the base classes, so the fixture's main already exists here.
    Popup_lavagna *pp = main->pplav;

    ClipItem *area() const { return main->area_lavoro_schemi; }
    QPointF onArea(const QPointF &local) const { return area()->mapToScene(local); }
    // Leaves out the first child of the area, the backdrop. The rest are in stacking order with
    // the topmost last, so comparing this list checks the stacking as well.
    QList<QGraphicsItem *> items() const { return area()->childItems().mid(1); }
    void tool(ClipItem *button) { tapItem(button); }
    void tapArea(const QPointF &local) { tap(onArea(local)); }
    // Sets the clock to an absolute time in milliseconds and steps the tweens once. Without the
    // step the items would stay where they were, however late the clock.
    void advanceTo(qint64 ms)
    {
        clock = ms;
        pp->tweens()->step();
    }
    // Chooses an object or a coloured object through the toolbar and its panel.
    void chooseObject(int n, int size)
    {
        // The tool is tapped before the panel's settings are made, and the size is set before the
        // object is chosen.
        tool(main->btn_objects);
        pp->setobjectsize(size);
        pp->setobject(n);
    }
    void chooseJersey(int colour, int kind = 1)
    {
        tool(main->btn_colorobjects);
        pp->setcolorobjectcolor(colour);
        pp->setcolorobject(kind);
    }
    // Returns the topmost item after the tap. The tap must really place something: otherwise this
    // would be the item placed before it.
    ClipItem *placeObject(const QPointF &local)
    {
        tapArea(local);
        return qobject_cast<ClipItem *>(items().last()->toGraphicsObject());
    }
    QLineEdit *textInput() const { return pp->findChild<QLineEdit *>(QStringLiteral("text_tf")); }
    // The tap opens the text panel, and the text is then set and confirmed. On an existing text
    // the same steps edit it, and an empty string tries an empty OK.
    void writeText(const QPointF &local, const QString &text)
    {
        tapArea(local);
        textInput()->setText(text);
        QTest::mouseClick(pp->findChild<QPushButton *>(QStringLiteral("ok_testo_btn")), Qt::LeftButton);
    }
    Popup_si_annulla *question() const { return overlay->findChild<Popup_si_annulla *>(); }
    // Counts from the backdrop, so only comparisons between two results mean anything. It is -1
    // for an item that is not in the area.
    int index(const QGraphicsItem *item) const { return int(area()->childItems().indexOf(item)); }
};

// The result is -1 for a coloured object that carries no number.
int number(QGraphicsItem *item)
{
    return LavagnaOggetti::jerseyNumber(qobject_cast<ClipItem *>(item->toGraphicsObject()));
}
} // namespace

class TestLavagnaModifica : public QObject
{
    Q_OBJECT

private slots:
    // A release off the work area counts as a move like any other; only a return to the starting
    // point leaves no undo entry.
    void moveGlowsAndPushesOnlyAChange_data()
    {
        QTest::addColumn<QPointF>("release");
        QTest::addColumn<int>("entries");
        QTest::newRow("back where it began") << QPointF(300, 300) << 0;
        QTest::newRow("across the area") << QPointF(500, 420) << 1;
        QTest::newRow("released off the work area") << QPointF(300, 760) << 1;
    }
    void moveGlowsAndPushesOnlyAChange()
    {
        QFETCH(QPointF, release);
        QFETCH(int, entries);
        Board b;
        b.chooseObject(3, Popup_lavagna::SIZE_2X);
        ClipItem *first = b.placeObject({300, 300});
        ClipItem *second = b.placeObject({600, 300});
        b.tool(b.main->btn_move);
        // The two placings already have entries, so the test counts from here.
        const int before = b.pp->undoStack()->index();
        // Grabbed 10 points right of its centre: the offset is kept all the way.
        b.press(b.onArea({310, 300}));
        // The glow is the item's graphics effect and lasts only as long as the drag; after the
        // release there must be none.
        QVERIFY(qobject_cast<MoveGlow *>(first->graphicsEffect()));
        QVERIFY(b.pp->started_drag);
        b.move(b.onArea({400, 350}));
        // The pointer is at 400 and the item was grabbed 10 right of its centre, so the centre is
        // at 390. Without the offset it would jump to the pointer.
        QCOMPARE(first->pos(), QPointF(390, 350));
        // The extra 10 points make up for the grab offset, so the centre itself ends on the
        // release point of the row.
        b.move(b.onArea(release + QPointF(10, 0)));
        b.release(b.onArea(release + QPointF(10, 0)));
        QVERIFY(!first->graphicsEffect());
        QVERIFY(!b.pp->started_drag);
        QCOMPARE(first->pos(), release);
        QCOMPARE(b.pp->undoStack()->index() - before, entries);
        // Stacking is kept, and moves after the release go nowhere.
        QVERIFY(b.index(first) < b.index(second));
        b.move(b.onArea({100, 100}));
        QCOMPARE(first->pos(), release);
    }

    void deleteAndUndoBringItBackOnTop()
    {
        Board b;
        b.chooseObject(1, Popup_lavagna::SIZE_2X);
        ClipItem *a = b.placeObject({200, 200});
        ClipItem *c = b.placeObject({400, 200});
        b.tool(b.main->btn_canc);
        b.tapArea({900, 500}); // the area itself: nothing
        QCOMPARE(b.items().size(), 2);
        b.press(b.onArea({200, 200}));
        b.release(b.onArea({200, 200}));
        QCOMPARE(b.items(), QList<QGraphicsItem *>{c});
        // The deleted item is out of the area but still exists, since the undo entry needs it;
        // that is why its pointer can still be used.
        QVERIFY(!a->isVisible());
        b.tapItem(b.main->btn_back);
        // The item was below the other before and now lies above it: undo restores its position on
        // the board but not its place in the stacking.
        QCOMPARE(b.items(), (QList<QGraphicsItem *>{c, a}));
        QCOMPARE(a->pos(), QPointF(200, 200));
        // Undo goes on whatever the tool: the insertions come off one by one, then nothing.
        b.tapItem(b.main->btn_back);
        b.tapItem(b.main->btn_back);
        QVERIFY(b.items().isEmpty());
        // One undo more than there are entries must be harmless.
        b.tapItem(b.main->btn_back);
        QVERIFY(b.items().isEmpty());
        // Undo is not a tool of its own: the delete button stays the active one through all these
        // taps.
        QCOMPARE(b.pp->btn_active, b.main->btn_canc);
    }

    // The holders of shapes, lines and strokes are items like any other for move, delete and undo.
    void anyItemMovesDeletesAndUndoes()
    {
        Board b;
        // A bare path item is not a ClipItem, so this shows that the tools work on any child of
        // the area. It is put there first and then entered for undo.
        auto *holder = new QGraphicsPathItem(b.area());
        QPainterPath path;
        path.addRect(0, 0, 80, 40);
        holder->setPath(path);
        holder->setPos(100, 100);
        b.pp->pushInsert(holder);
        b.tool(b.main->btn_rotate);
        b.tapArea({140, 120});
        // Rotating passes it by, and no entry is added beside the insertion.
        QCOMPARE(holder->rotation(), 0.0);
        QCOMPARE(b.pp->undoStack()->index(), 1);
        b.tool(b.main->btn_move);
        b.drag(b.onArea({140, 120}), {b.onArea({240, 220})});
        QCOMPARE(holder->pos(), QPointF(200, 200));
        b.tool(b.main->btn_canc);
        b.tapArea({240, 220});
        QVERIFY(b.items().isEmpty());
        b.pp->undo();
        QCOMPARE(b.items(), QList<QGraphicsItem *>{holder});
        b.pp->undo();
        // The position is back without the clock being advanced, whereas the object in
        // undoScriptOnTheClock glides back over time.
        QCOMPARE(holder->pos(), QPointF(100, 100));
        b.pp->undo();
        QVERIFY(b.items().isEmpty());
    }

    // Insert, two moves, four turns and a delete, undone step by step on the board's clock.
    void undoScriptOnTheClock()
    {
        // The second object is never touched: it shows that the steps act on their own item, and
        // it is what remains at the end.
        Board b;
        b.chooseObject(5, Popup_lavagna::SIZE_2X);
        ClipItem *other = b.placeObject({1000, 600});
        ClipItem *item = b.placeObject({100, 100});
        b.tool(b.main->btn_move);
        b.drag(b.onArea({100, 100}), {b.onArea({750, 100})});  // 650 points
        b.drag(b.onArea({750, 100}), {b.onArea({750, 1400})}); // 1300 points, off the board
        QCOMPARE(item->pos(), QPointF(750, 1400));
        b.tool(b.main->btn_rotate);
        // Called directly because the item now lies at y = 1400, off the board, where the view
        // cannot show it. The delete further down is called directly for the same reason.
        b.pp->ruota(item, {});
        for (int turn = 1; turn <= 4; ++turn) {
            if (turn > 1)
                b.pp->ruota(item, {});
            const qint64 t0 = b.clock;
            // A turn waits 100 ms and then takes 130 ms for 45 degrees. Nothing has moved at 100,
            // half is done at 165 (22.5 degrees) and the turn is complete at 230.
            b.advanceTo(t0 + 100);
            QCOMPARE(item->rotation(), 45.0 * (turn - 1));
            b.advanceTo(t0 + 165);
            QCOMPARE(item->rotation(), 45.0 * (turn - 1) + 22.5);
            // The flag stays up for the whole turn and is lowered at its end, which lets the next
            // turn begin.
            QVERIFY(b.pp->rotating);
            b.advanceTo(t0 + 230);
            QCOMPARE(item->rotation(), 45.0 * turn);
            QVERIFY(!b.pp->rotating);
        }
        b.tool(b.main->btn_canc);
        b.pp->delete_obj(item, {});
        QCOMPARE(b.items(), QList<QGraphicsItem *>{other});

        b.tapItem(b.main->btn_back);
        QCOMPARE(b.items(), (QList<QGraphicsItem *>{other, item}));
        // Each undo is a turn backwards with the same timing: undoing the fourth goes from 180
        // through 157.5 to 135.
        for (int turn = 4; turn >= 1; --turn) {
            const qint64 t0 = b.clock;
            b.tapItem(b.main->btn_back);
            b.advanceTo(t0 + 100);
            QCOMPARE(item->rotation(), 45.0 * turn);
            b.advanceTo(t0 + 165);
            QCOMPARE(item->rotation(), 45.0 * turn - 22.5);
            b.advanceTo(t0 + 230);
            QCOMPARE(item->rotation(), 45.0 * (turn - 1));
            QVERIFY(!b.pp->rotating);
        }
        // Four turns and the delete are undone by now. The two moves that follow must take exactly
        // two entries.
        const int entries = b.pp->undoStack()->index();
        qint64 t0 = b.clock;
        b.tapItem(b.main->btn_back); // the 1300-point move: 1 s after 0.1 s
        b.advanceTo(t0 + 100);
        QCOMPARE(item->pos(), QPointF(750, 1400));
        // Half of the second has passed, so half of the 1300 points is covered: 1400 - 650 = 750.
        b.advanceTo(t0 + 600);
        QCOMPARE(item->pos(), QPointF(750, 750));
        b.advanceTo(t0 + 1100);
        QCOMPARE(item->pos(), QPointF(750, 100));
        t0 = b.clock;
        b.tapItem(b.main->btn_back); // the 650-point move: 0.5 s after 0.1 s
        b.advanceTo(t0 + 350);
        // The time grows with the distance, so 650 points take half as long. After 250 of 500 ms
        // the item is at 750 - 325 = 425.
        QCOMPARE(item->pos(), QPointF(425, 100));
        b.advanceTo(t0 + 600);
        QCOMPARE(item->pos(), QPointF(100, 100));
        QCOMPARE(b.pp->undoStack()->index(), entries - 2);
        b.tapItem(b.main->btn_back);
        QCOMPARE(b.items(), QList<QGraphicsItem *>{other});
    }

    // A path item, no item at all and a second tap during a turn are refused without an undo
    // entry, so undo never meets a turn that did not happen.
    void rotateRefusals()
    {
        Board b;
        b.chooseObject(2, Popup_lavagna::SIZE_2X);
        ClipItem *item = b.placeObject({300, 300});
        auto *line = new QGraphicsPathItem(b.area());
        b.pp->pushInsert(line);
        b.tool(b.main->btn_rotate);
        const int before = b.pp->undoStack()->index();
        b.pp->ruota(line, {});
        b.pp->ruota(nullptr, {});
        QCOMPARE(b.pp->undoStack()->index(), before);
        b.tapArea({300, 300});
        QCOMPARE(b.pp->undoStack()->index(), before + 1);
        // After 200 of the 230 ms the turn is still running, so the tap that follows is refused.
        // The next 30 ms complete it, and then a tap is taken again.
        b.advanceTo(b.clock + 200);
        b.tapArea({300, 300}); // within 0.23 s of the first
        QCOMPARE(b.pp->undoStack()->index(), before + 1);
        b.advanceTo(b.clock + 30);
        QCOMPARE(item->rotation(), 45.0);
        b.tapArea({300, 300});
        QCOMPARE(b.pp->undoStack()->index(), before + 2);
    }

    // Undoing a turn while one runs ends the running one first: no step is lost.
    void undoDuringATurn()
    {
        Board b;
        b.chooseObject(2, Popup_lavagna::SIZE_2X);
        ClipItem *item = b.placeObject({300, 300});
        b.tool(b.main->btn_rotate);
        b.tapArea({300, 300});
        // At 50 ms the turn is still in its waiting time and the item has not moved.
        b.advanceTo(b.clock + 50);
        b.pp->undo();
        // The running turn jumps to its end at 45 degrees, and the turn back starts from there.
        // Starting from the angle of the moment would leave the item askew.
        QCOMPARE(item->rotation(), 45.0);
        // The 230 ms are counted from the undo, because the way back is a whole turn of its own.
        b.advanceTo(b.clock + 230);
        QCOMPARE(item->rotation(), 0.0);
        QVERIFY(!b.pp->rotating);
    }

    // Ops: "c<colour>" places a jersey of that colour, "d<colour>:<n>" deletes its number n, "u" undoes.
    // Each placing adds the number it shows (0: none placed) to the reading.
    void jerseyNumbers_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QList<int>>("shown");
        // Deleting number 2 leaves 1 and 3 on the board. The next jersey fills the gap with 2, and
        // the one after it takes 4.
        QTest::newRow("lowest free again")
            << QStringList{"c1", "c1", "c1", "d1:2", "c1", "c1"} << QList<int>{1, 2, 3, 2, 4};
        QTest::newRow("colours count apart")
            << QStringList{"c1", "c1", "c1", "c2", "c4", "c2"} << QList<int>{1, 2, 3, 1, 1, 2};
        // The second jersey's number is free again after the undo, so 2 is shown twice in the
        // reading.
        QTest::newRow("undone placing gives it back") << QStringList{"c3", "c3", "u", "c3"} << QList<int>{1, 2, 2};
        // The undone delete brings the 2 back, so 1, 2 and 3 are in use and the next jersey is 4.
        QTest::newRow("undone delete takes it again")
            << QStringList{"c2", "c2", "c2", "d2:2", "u", "c2"} << QList<int>{1, 2, 3, 4};
    }
    void jerseyNumbers()
    {
        QFETCH(QStringList, script);
        QFETCH(QList<int>, shown);
        Board b;
        QList<int> reading;
        // Runs the operations in order on one board, so each number depends on what was placed,
        // deleted or undone before it.
        for (const QString &op : script) {
            if (op == "u") {
                b.pp->undo();
            } else if (op.startsWith('c')) {
                b.chooseJersey(op.mid(1).toInt());
                const int before = int(b.items().size());
                // Each placing is 20 points right of the last, closer than a jersey is wide. They
                // overlap, and a tap that falls on an earlier one still places a new one.
                b.tapArea({100.0 + 20 * reading.size(), 300});
                // The count is compared because a refused placing would leave an older jersey as
                // the last item, and its number would be read by mistake.
                reading << (b.items().size() > before ? number(b.items().last()) : 0);
            } else {
                // The form is fixed: one digit for the colour at place 1 and the number from place
                // 3 on, so "d1:2" is colour 1, number 2.
                const int colour = op.mid(1, 1).toInt();
                const int n = op.mid(3).toInt();
                b.tool(b.main->btn_canc);
                for (QGraphicsItem *item : b.items()) {
                    auto *clip = qobject_cast<ClipItem *>(item->toGraphicsObject());
                    // The clip's face is its colour. Both have to match, since the same number can
                    // be in use in several colours.
                    if (clip->face() == colour && number(clip) == n) {
                        b.pp->delete_obj(clip, {});
                        break;
                    }
                }
            }
        }
        QCOMPARE(reading, shown);
    }

    void fullPoolAndUnnumberedColour()
    {
        Board b;
        b.chooseJersey(4);
        // Inserts at one spot by direct calls, which is quicker than taps. The last number, 99,
        // shows that the colour is now full.
        for (int i = 0; i < Popup_lavagna::MAX_MAGLIETTE; ++i)
            b.pp->insert_colorobject(nullptr, b.onArea({500, 300}));
        QCOMPARE(number(b.items().last()), 99);
        const int entries = b.pp->undoStack()->index();
        // The hundredth is refused quietly: no item, no undo entry and no question.
        b.tapArea({500, 300});
        QCOMPARE(b.items().size(), 99);
        QCOMPARE(b.pp->undoStack()->index(), entries);
        QVERIFY(!b.question());
        // Colour 5 carries no number and knows no limit.
        b.chooseJersey(5);
        for (int i = 0; i < 120; ++i)
            b.pp->insert_colorobject(nullptr, b.onArea({500, 300}));
        // The 99 numbered jerseys and the 120 without a number.
        QCOMPARE(b.items().size(), 219);
        QCOMPARE(number(b.items().last()), -1);
        // The part that would show the number exists but is hidden, and it takes no button, so it
        // cannot catch a press meant for the jersey.
        const QList<QGraphicsItem *> parts = b.items().last()->childItems();
        QCOMPARE(parts.size(), 1);
        QVERIFY(!parts.first()->isVisible());
        QCOMPARE(parts.first()->acceptedMouseButtons(), Qt::NoButton);
        // Colour 1 is still free from 1.
        b.chooseJersey(1);
        b.tapArea({500, 300});
        QCOMPARE(number(b.items().last()), 1);
    }

    void placedWhollyInside_data()
    {
        QTest::addColumn<bool>("coloured");
        QTest::addColumn<int>("size");
        QTest::addColumn<QPointF>("tap");
        QTest::addColumn<QPointF>("centre");
        // Objects are 56 points square, coloured objects 52: half sizes cut to whole points.
        QTest::newRow("object 0.8 top left") << false << 1 << QPointF(0, 0) << QPointF(22, 22);
        // The same half size taken from the far edges: 1128 - 22 = 1106 and 712 - 22 = 690.
        QTest::newRow("object 0.8 bottom right") << false << 1 << QPointF(1127, 711) << QPointF(1106, 690);
        // At scale 1.3 the half is 36.4, cut to 36, so x is held at 1128 - 36 = 1092 and y, tapped
        // at 2, is pushed to 36.
        QTest::newRow("object 1.3 top right") << false << 3 << QPointF(1128, 2) << QPointF(1092, 36);
        QTest::newRow("object 1.3 bottom left") << false << 3 << QPointF(5, 700) << QPointF(36, 676);
        // Coloured objects are smaller: 52 at 0.8 has a half of 20.8, cut to 20. At 1.3, in the
        // next row, the half is 33.8 and is cut to 33.
        QTest::newRow("cone 0.8 bottom left") << true << 1 << QPointF(3, 709) << QPointF(20, 692);
        QTest::newRow("cone 1.3 top right") << true << 3 << QPointF(1120, 1) << QPointF(1095, 33);
        // A tap that leaves room on every side is kept as it is, half point included; only the
        // half sizes are cut.
        QTest::newRow("object 1.3 inside stays") << false << 3 << QPointF(300.5, 200) << QPointF(300.5, 200);
    }
    void placedWhollyInside()
    {
        QFETCH(bool, coloured);
        QFETCH(int, size);
        QFETCH(QPointF, tap);
        QFETCH(QPointF, centre);
        Board b;
        if (coloured) {
            b.chooseJersey(3, 5);
            b.pp->setcolorobjectsize(size);
            // The insertion is called with a scene point, so the exact position of the row arrives
            // without being rounded to view pixels.
            b.pp->insert_colorobject(nullptr, b.onArea(tap));
        } else {
            b.chooseObject(9, size);
            b.pp->insert_object(nullptr, b.onArea(tap));
        }
        QGraphicsItem *item = b.items().last();
        QCOMPARE(item->pos(), centre);
        QCOMPARE(item->scale(), b.pp->OBJ_SIZE_MAP.value(size));
        // Inside but for the fraction of a point that the cut half sizes leave.
        QVERIFY(QRectF(-1, -1, 1130, 714).contains(item->mapRectToParent(item->boundingRect())));
        // The item is drawn about its own origin, so its position is its centre and scaling does
        // not shift it.
        QCOMPARE(item->boundingRect().center(), QPointF(0, 0));
    }

    // Place, turn, edit twice, then undo everything: one holder all along, each earlier look back.
    void textCycle()
    {
        Board b;
        b.tool(b.main->btn_text);
        // Choosing the text tool does not open the panel; the tap on the board does.
        QVERIFY(b.pp->isHidden());
        b.tapArea({400, 300});
        QCOMPARE(b.pp->face(), 9);
        QVERIFY(b.pp->isVisible());
        // The look is set while the panel is open and before OK, which applies it together with
        // the text.
        b.pp->settxtsize(Popup_lavagna::SIZE_1X);
        b.pp->settxtborder(1);
        b.pp->settxtcolor(Popup_lavagna::TEXT_BLACK);
        b.textInput()->setText(QStringLiteral("Pressing"));
        QTest::mouseClick(b.pp->findChild<QPushButton *>(QStringLiteral("ok_testo_btn")), Qt::LeftButton);
        QVERIFY(b.pp->isHidden());
        auto *holder = qobject_cast<TextfieldSprite *>(b.items().last()->toGraphicsObject());
        QVERIFY(holder);
        LavagnaTextField *field = holder->field();
        QCOMPARE(holder->pos(), QPointF(400, 300));
        // The field is shifted by half its size so that its middle lies on the holder's origin.
        // The holder can then be placed and turned about the centre of the text.
        QCOMPARE(field->pos(), -field->boundingRect().center());
        QCOMPARE(field->format().font.pixelSize(), 16);
        QVERIFY(field->hasBorder());
        QCOMPARE(field->color(), QColor(Qt::black));
        // The field lets presses through to the holder, which is the item that the tools move and
        // turn.
        QCOMPARE(field->acceptedMouseButtons(), Qt::NoButton);

        b.tool(b.main->btn_rotate);
        b.tapArea({400, 300});
        b.advanceTo(b.clock + 230);
        QCOMPARE(holder->rotation(), 45.0);
        // Placed after the text and so above it, to show below what an edit does to the stacking.
        b.chooseObject(4, Popup_lavagna::SIZE_2X);
        ClipItem *cone = b.placeObject({700, 500});

        b.tool(b.main->btn_text);
        // The tap is slightly off the centre on purpose: the edited text moves to the tapped
        // point, so the two positions can be told apart.
        b.tapArea({402, 301});
        QCOMPARE(b.textInput()->text(), QStringLiteral("Pressing"));
        QCOMPARE(b.pp->selected_textfield.data(), field);
        b.pp->settxtborder(0);
        b.pp->settxtsize(Popup_lavagna::SIZE_3X);
        b.textInput()->setText(QStringLiteral("Pressing alto"));
        QTest::mouseClick(b.pp->findChild<QPushButton *>(QStringLiteral("ok_testo_btn")), Qt::LeftButton);
        // An edit raises the text above the cone and sets it upright at the tapped point. Holder
        // and field remain the same objects, so earlier undo entries still refer to them.
        QCOMPARE(b.items(), (QList<QGraphicsItem *>{cone, holder}));
        QCOMPARE(holder->field(), field);
        QCOMPARE(holder->pos(), QPointF(402, 301));
        QCOMPARE(holder->rotation(), 0.0);
        // The new text is wider and larger, so the shift has to be worked out again to keep it
        // centred.
        QCOMPARE(field->pos(), -field->boundingRect().center());
        QVERIFY(!field->hasBorder());
        QCOMPARE(field->format().font.pixelSize(), 24);

        b.pp->settxtsize(Popup_lavagna::SIZE_2X);
        b.writeText({404, 303}, QStringLiteral("Alto"));
        QCOMPARE(b.items(), (QList<QGraphicsItem *>{cone, holder}));
        QCOMPARE(holder->pos(), QPointF(404, 303));
        QCOMPARE(field->text(), QStringLiteral("Alto"));
        QCOMPARE(field->format().font.pixelSize(), 20);

        // An empty OK and a cancel change nothing.
        const int entries = b.pp->undoStack()->index();
        // On an empty spot an empty OK inserts nothing. On an existing text, below, it leaves the
        // old words in place and does not delete them.
        b.writeText({900, 100}, QString());
        b.tapArea({404, 303});
        b.textInput()->setText(QStringLiteral("Altro"));
        QTest::mouseClick(b.pp->findChild<QPushButton *>(QStringLiteral("annulla_testo_btn")), Qt::LeftButton);
        QVERIFY(b.pp->isHidden());
        b.writeText({404, 303}, QString());
        // Neither of the two empty OKs nor the cancel has added an entry.
        QCOMPARE(b.pp->undoStack()->index(), entries);
        QCOMPARE(field->text(), QStringLiteral("Alto"));
        QCOMPARE(b.items(), (QList<QGraphicsItem *>{cone, holder}));

        // Takes back the second edit as one step: words, size and position together, with the
        // field centred again for the longer text.
        b.pp->undo();
        QCOMPARE(field->text(), QStringLiteral("Pressing alto"));
        QCOMPARE(field->format().font.pixelSize(), 24);
        QCOMPARE(holder->pos(), QPointF(402, 301));
        QCOMPARE(field->pos(), -field->boundingRect().center());
        b.pp->undo();
        QCOMPARE(field->text(), QStringLiteral("Pressing"));
        QCOMPARE(field->format().font.pixelSize(), 16);
        QVERIFY(field->hasBorder());
        QCOMPARE(holder->pos(), QPointF(400, 300));
        // The first edit had straightened the text, so undoing it brings the 45 degrees back at
        // once, with no turn on the clock, and puts the text below the cone again.
        QCOMPARE(holder->rotation(), 45.0);
        QCOMPARE(b.items(), (QList<QGraphicsItem *>{holder, cone}));
        b.pp->undo(); // the cone
        b.pp->undo(); // the turn
        b.advanceTo(b.clock + 230);
        QCOMPARE(holder->rotation(), 0.0);
        b.pp->undo(); // the insertion
        QVERIFY(b.items().isEmpty());
        // There were five entries: the insertion, the turn, the cone and the two edits.
        QVERIFY(!b.pp->undoStack()->canUndo());
    }

    void textSizesBold_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1") << 1 << 16;
        QTest::newRow("2") << 2 << 20;
        QTest::newRow("3") << 3 << 24;
        // A size outside the three known ones falls back to the largest.
        QTest::newRow("other") << 7 << 24;
    }
    void textSizesBold()
    {
        QFETCH(int, size);
        QFETCH(int, pixels);
        Board b;
        // The value is set directly on the panel, so that the unknown size 7 is tried as well.
        b.pp->text_size = size;
        const QFont font = b.pp->get_text_format().font;
        QCOMPARE(font.pixelSize(), pixels);
        QVERIFY(font.bold());
        // The grabbed letters stand as tall as the font's capitals.
        b.tool(b.main->btn_text);
        // The letter H has a flat top and bottom and nothing below the line, so its height is the
        // capital height of the font.
        b.writeText({500, 300}, QStringLiteral("HHH"));
        LavagnaTextField *field = qobject_cast<TextfieldSprite *>(b.items().last()->toGraphicsObject())->field();
        QImage img(field->boundingRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            field->paint(&p, nullptr, nullptr);
        }
        // Starts with an empty range. If nothing were drawn, the measured height would come out
        // negative and the check would fail.
        int top = img.height(), bottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                // Pixels at half cover or less are skipped, so that smoothed edges do not add a
                // row.
                if (qAlpha(img.pixel(x, y)) > 128) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        const double cap = QFontMetricsF(font).capHeight();
        QVERIFY2(std::abs((bottom - top + 1) - cap) <= 1.5, qPrintable(QString::number(bottom - top + 1)));
    }

    // The toolbar answers while the text panel shows: a text cleared or undone meanwhile is written anew.
    void textGoneWhileItsPanelShows_data()
    {
        QTest::addColumn<bool>("clear");
        QTest::newRow("cleared") << true;
        QTest::newRow("its insertion undone") << false;
    }
    void textGoneWhileItsPanelShows()
    {
        QFETCH(bool, clear);
        Board b;
        b.tool(b.main->btn_text);
        b.writeText({300, 200}, QStringLiteral("Uno"));
        // Tapping the text again opens its panel with that text selected; it is then removed
        // behind the open panel.
        b.tapArea({300, 200});
        QVERIFY(b.pp->selected_textfield);
        if (clear) {
            b.tapItem(b.main->btn_clear);
            // Clearing asks first, and only the yes button empties the board.
            QTest::mouseClick(b.question()->si_btn(), Qt::LeftButton);
        } else {
            b.tapItem(b.main->btn_back);
        }
        b.textInput()->setText(QStringLiteral("Due"));
        QTest::mouseClick(b.pp->findChild<QPushButton *>(QStringLiteral("ok_testo_btn")), Qt::LeftButton);
        // The OK must not write into the field that is gone: a new text appears at the tapped
        // point, and it is the only item.
        QCOMPARE(b.items().size(), 1);
        auto *holder = qobject_cast<TextfieldSprite *>(b.items().last()->toGraphicsObject());
        QCOMPARE(holder->field()->text(), QStringLiteral("Due"));
        QCOMPARE(holder->pos(), QPointF(300, 200));
        // One undo takes the new text off, so it was entered as an insertion and not as an edit of
        // the old one.
        b.pp->undo();
        QVERIFY(b.items().isEmpty());
    }

    // One change at a time is made to a fresh board, to show that each is enough by itself to make
    // clear ask.
    void clearTable_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asks");
        QTest::newRow("fresh board") << "" << false;
        QTest::newRow("title only") << "title" << true;
        QTest::newRow("description only") << "description" << true;
        QTest::newRow("background only") << "background" << true;
        QTest::newRow("chalk overlay") << "chalk" << true;
        QTest::newRow("an item") << "item" << true;
    }
    void clearTable()
    {
        QFETCH(QString, change);
        QFETCH(bool, asks);
        Board b;
        // Not part of the work on the board: this option must survive the clear, which is checked
        // near the end.
        b.pp->settxtsize(Popup_lavagna::SIZE_3X);
        if (change == "title")
            b.main->esercizio_titolo_tf->setText(QStringLiteral("Rondo 4 contro 2"));
        else if (change == "description")
            b.main->esercizio_descrizione_tf->setPlainText(QStringLiteral("Due tocchi"));
        else if (change == "background")
            b.pp->setcampo(4);
        else if (change == "chalk")
            b.pp->setgessi(7);
        // Two jerseys, so numbers 1 and 2 of the colour are in use before the clear.
        if (change == "item") {
            b.chooseJersey(2);
            b.tapArea({500, 300});
            b.tapArea({550, 300});
        }
        b.tool(b.main->btn_move);
        b.tapItem(b.main->btn_clear);
        QCOMPARE(bool(b.question()), asks);
        if (!asks)
            return;
        QCOMPARE(b.question()->messaggio()->text(),
                 QStringLiteral("Tutto il lavoro fatto sarà cancellato. Sei sicuro?"));
        QTest::mouseClick(b.question()->annulla_elimina_btn(), Qt::LeftButton);
        // Runs pending deferred deletions at once. A question closed with deleteLater() would
        // otherwise still be found on the overlay.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!b.question() || b.question()->isHidden());
        const QList<QGraphicsItem *> kept = b.items();
        // Answering no keeps the items, and the same question can then be asked again.
        QCOMPARE(kept.size(), change == "item" ? 2 : 0);
        b.tapItem(b.main->btn_clear);
        QTest::mouseClick(b.question()->si_btn(), Qt::LeftButton);
        QVERIFY(b.items().isEmpty());
        QVERIFY(b.main->esercizio_titolo_tf->text().isEmpty());
        QVERIFY(b.main->esercizio_descrizione_tf->toPlainText().isEmpty());
        // The background is the exception: a chosen field stays after the clear, while the chalk,
        // exercise and button faces return to 1.
        QCOMPARE(b.main->area_sfondo->face(), change == "background" ? 4 : 1);
        for (ClipItem *c : {b.main->area_gessi, b.main->area_esercizi, b.main->btn_gesso, b.main->btn_cinesini})
            QCOMPARE(c->face(), 1);
        // The tool stays chosen as well, with its button still on face 2.
        QCOMPARE(b.pp->btn_active, b.main->btn_move);
        QCOMPARE(b.main->btn_move->face(), 2);
        QCOMPARE(b.pp->text_size, int(Popup_lavagna::SIZE_3X));
        // The history is emptied with the board, so the back button cannot bring anything back.
        QVERIFY(!b.pp->undoStack()->canUndo());
        b.tapItem(b.main->btn_back);
        QVERIFY(b.items().isEmpty());
        // The pools are fresh: the next jersey of the colour is number 1.
        b.chooseJersey(2);
        b.tapArea({500, 300});
        // Were the numbers 1 and 2 still taken, this jersey would be number 3.
        QCOMPARE(number(b.items().last()), 1);
    }
};

// Runs the slots one after another under a QApplication, each with the rows of its _data slot
// where it has one.
QTEST_MAIN(TestLavagnaModifica)
#include "tst_lavagna_modifica.moc"
