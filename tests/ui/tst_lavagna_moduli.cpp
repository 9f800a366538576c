/*
 * Drives a formations board end to end with simulated clicks and drags, then checks tokens,
 * buttons, strokes, texts and the undo stack. init() builds a new board for each test or data row
 * and lets it settle, and the slots work on its popup through c(). Scene items are tapped through
 * the board fixture, while the popup's widget buttons get ordinary mouse clicks. Layouts are
 * animated, so a test advances the clock by 300 ms before it compares positions. Strokes are drawn
 * by choosing a tool first and then dragging through points of the work area.
 */
#include "Lavagna_moduli.h"
#include "Popup_lavagna_moduli.h"
#include "TokenBoardFixture.h"

#include "drawing/LookButton.h"
#include "tools/Popup_si_annulla.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUndoStack>

namespace {

using Board = TokenBoardFixture<Lavagna_moduli>;

// A point of the work area in scene coordinates.
QPointF onPitch(Board &b, const QPointF &workAreaPoint)
{
    // The input helpers take scene positions, while strokes, tokens and tables are compared in
    // work area coordinates, so pitch points pass through here before they become a press, move or
    // release.
    return b.main->area_lavoro_moduli->mapToScene(workAreaPoint);
}

} // namespace

// The formations board through its own view: the start, the selector and its tables, the
// configuration popup, the tools and their strokes.
class TestLavagnaModuli : public QObject
{
    Q_OBJECT

    std::unique_ptr<Board> m_b;
    // Looked up on each call, since init() replaces the whole board and a stored pointer would
    // outlive it.
    Popup_lavagna_moduli *c() { return m_b->main->pp_lav_mod; }
    // Lets a layout's tweens run their 0.3 s.
    void settle() { m_b->advance(300, c()); }
    // For QWidget buttons inside the popup; items of the graphics scene go through m_b->tapItem()
    // instead.
    void tapButton(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Opens the popup, picks the player count, makes the optional choices, presses OK and waits
    // for the layout. A zero style or campo means "leave as it is", so configure(11, 4) changes
    // the avatar and keeps the pitch. switchBall toggles the ball rather than setting it, so its
    // result depends on the state before.
    void configure(int players, int style = 0, int campo = 0, bool switchBall = false)
    {
        m_b->tapItem(c()->btnConfig());
        // A failing check returns from this helper alone; the calling test runs on, already marked
        // as failed.
        QVERIFY(c()->isVisible());
        tapButton(c()->modulo(players));
        if (style)
            tapButton(c()->avatar(style));
        if (campo)
            tapButton(c()->lcampo(campo));
        if (switchBall)
            tapButton(c()->ball_noball);
        tapButton(c()->ok_btn);
        settle();
    }
    ClipItem *button(const QString &name) { return c()->formationButton(name); }
    // Covers all eleven tokens of a team, hidden ones included, so a comparison also notices a
    // token that moved while out of sight.
    QList<QPointF> positions(bool red)
    {
        QList<QPointF> out;
        for (int k = 1; k <= 11; ++k)
            out << (red ? c()->rosso(k) : c()->blu(k))->pos();
        return out;
    }
    // Checks a whole team against the table: token k must stand on row k - 1, and tokens above the
    // player count must be hidden. For "231" with 7 players, tokens 1 to 7 match rows 0 to 6, and
    // 8 to 11 are invisible.
    void expectTeam(bool red, const QString &key, int players)
    {
        // value() gives an empty list for an unknown key, so the key must exist and have at least
        // as many rows as players, or the index below runs out of range.
        const QList<QPointF> rows = (red ? c()->MODULI_ROSSO : c()->MODULI_BLU).value(key);
        for (int k = 1; k <= 11; ++k) {
            ClipItem *token = red ? c()->rosso(k) : c()->blu(k);
            if (k <= players) {
                // The message carries the token's name, because a bare failure inside the loop
                // would not tell which of the eleven was wrong.
                QVERIFY2(token->isVisible(), qPrintable(token->objectName()));
                QCOMPARE(token->pos(), rows[k - 1]);
            } else {
                QVERIFY2(!token->isVisible(), qPrintable(token->objectName()));
            }
        }
    }
    // Draws one stroke in work area coordinates and returns it, or nullptr if the drag added none.
    // The tool stays chosen afterwards, so a test that goes on to move tokens has to choose
    // btn_move itself.
    StrokeItem *drawStroke(const QString &tool, const QPointF &from, const QList<QPointF> &through)
    {
        m_b->chooseTool(c(), tool);
        // Counted after the tool is chosen and before the drag, so that an older stroke at the end
        // of the list is not taken for the new one.
        const int before = int(c()->removable.size());
        m_b->drag(onPitch(*m_b, from), [&] {
            QList<QPointF> scene;
            for (const QPointF &p : through)
                scene << onPitch(*m_b, p);
            return scene;
        }());
        return c()->removable.size() > before ? c()->removable.last() : nullptr;
    }

private slots:
    void init()
    {
        // Qt Test calls init() before each data row too, so formations, strokes and the dash count
        // never carry over from one row to the next.
        m_b = std::make_unique<Board>();
        settle();
    }
    // Destroys the board before the next init(). Assigning over a live pointer would build the new
    // board while the old one still existed.
    void cleanup() { m_b.reset(); }

    void formationTables_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("players");
        QTest::addColumn<bool>("red");
        // One row per key and team, so a wrong table entry is reported under its own formation and
        // colour.
        for (int players : {11, 9, 7, 5}) {
            for (const QString &key : Popup_lavagna_moduli::keys(players)) {
                QTest::addRow("%s red", qPrintable(key)) << key << players << true;
                QTest::addRow("%s blue", qPrintable(key)) << key << players << false;
            }
        }
    }

    void formationTables()
    {
        QFETCH(QString, key);
        QFETCH(int, players);
        QFETCH(bool, red);
        const auto &table = red ? c()->MODULI_ROSSO : c()->MODULI_BLU;
        QCOMPARE(table.size(), 23);
        const QList<QPointF> rows = table.value(key);
        QCOMPARE(rows.size(), players);
        int outfield = 0;
        // The digits of a key add up to the players without the first row: "442" gives 4 + 4 + 2 =
        // 10 for 11 players, and "22" gives 4 for 5.
        for (QChar digit : key)
            outfield += digit.digitValue();
        QCOMPARE(outfield, players - 1);
        // Row 0 is the same in each formation of a team: x 100 for red, 1010 for blue, both at y
        // 360.
        QCOMPARE(rows[0], QPointF(red ? 100 : 1010, 360));
    }

    void tablesAreTheirOwnPerTeam()
    {
        // Rows that a mirrored or copied table would get wrong.
        QCOMPARE(c()->MODULI_ROSSO.value("433").value(3), QPointF(390, 360));
        // Mirroring red's 390 between the first rows at 100 and 1010 would give 720, not 740, so
        // blue cannot be computed from red.
        QCOMPARE(c()->MODULI_BLU.value("433").value(3), QPointF(740, 360));
        QCOMPARE(c()->MODULI_BLU.value("40").value(4), QPointF(630, 610));
        QCOMPARE(c()->MODULI_ROSSO.value("1212").value(6), QPointF(780, 460));
    }

    void startsInFourFourTwo()
    {
        expectTeam(true, "442", 11);
        expectTeam(false, "442", 11);
        QCOMPARE(c()->selected_rosso, button("rosso442_btn"));
        QCOMPARE(c()->selected_blu, button("blu442_btn"));
        // Face 2 marks the chosen formation button and face 1 the others.
        QCOMPARE(button("rosso442_btn")->face(), 2);
        QCOMPARE(button("rosso4411_btn")->face(), 1);
        QCOMPARE(c()->selettore()->face(), 1);
        QVERIFY(c()->ball()->isVisible());
        QCOMPARE(c()->rosso(1)->face(), 1);
        QCOMPARE(c()->sfondo()->face(), 1);
        QCOMPARE(c()->lineeCampo()->face(), 1);
        QCOMPARE(c()->btn_active, c()->toolButton("btn_move"));
        QVERIFY(!c()->popupTools()->isVisible());
        QVERIFY(!c()->isVisible());
        QVERIFY(c()->removable.isEmpty());
        QCOMPARE(c()->parentWidget(), m_b->overlay);
    }

    void choicesReachTheBoardAtOk()
    {
        m_b->tapItem(c()->btnConfig());
        tapButton(c()->modulo(7));
        tapButton(c()->avatar(3));
        tapButton(c()->lcampo(5));
        tapButton(c()->ball_noball);
        // The fields change at once, the board waits for OK.
        QCOMPARE(c()->numero_giocatori, 7);
        // Player count buttons show face 2 when chosen, but the pitch buttons below work the other
        // way round: the chosen one has face 1 and the rest face 2.
        QCOMPARE(c()->modulo(7)->face(), 2);
        QCOMPARE(c()->modulo(11)->face(), 1);
        QCOMPARE(c()->lcampo(5)->face(), 1);
        QCOMPARE(c()->lcampo(1)->face(), 2);
        QCOMPARE(c()->ball_noball->face(), 2);
        QCOMPARE(c()->sfondo()->face(), 1);
        QCOMPARE(c()->rosso(1)->face(), 1);
        QVERIFY(c()->ball()->isVisible());
        // A tap beside the panel changes nothing and keeps it open.
        QTest::mouseClick(c(), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(c()->isVisible());
        tapButton(c()->ok_btn);
        settle();
        QVERIFY(!c()->isVisible());
        // From here the same items that still showed the old state before OK must show the new
        // one.
        QCOMPARE(c()->sfondo()->face(), 5);
        QCOMPARE(c()->lineeCampo()->face(), 1);
        QVERIFY(!c()->ball()->isVisible());
        QCOMPARE(c()->rosso(1)->face(), 3);
        // The selector's face follows the player count: 1 for 11 players, 3 for 7 and 4 for 5.
        QCOMPARE(c()->selettore()->face(), 3);
        // No formation was pressed in this test; a changed count brings its own starting one,
        // "231" for 7 players.
        expectTeam(true, "231", 7);
        expectTeam(false, "231", 7);
    }

    void chosenButtonPressedAgainStaysChosen()
    {
        m_b->tapItem(c()->btnConfig());
        tapButton(c()->modulo(11));
        tapButton(c()->avatar(1));
        tapButton(c()->lcampo(1));
        QCOMPARE(c()->modulo(11)->face(), 2);
        QCOMPARE(c()->avatar(1)->face(), 2);
        QCOMPARE(c()->lcampo(1)->face(), 1);
        // Two presses cancel out, unlike the three choices above, where a second press on the
        // chosen button leaves it chosen.
        tapButton(c()->ball_noball);
        tapButton(c()->ball_noball);
        QCOMPARE(c()->ball_noball->face(), 1);
        QVERIFY(c()->is_ball_visible);
    }

    void fiveASideShowsItsPitchLines()
    {
        configure(5);
        QCOMPARE(c()->lineeCampo()->face(), 2);
        QCOMPARE(c()->selettore()->face(), 4);
        expectTeam(true, "22", 5);
        // Going from 5 to 9 players must also take the five-a-side lines away again, not just
        // leave the last face in place.
        configure(9);
        QCOMPARE(c()->lineeCampo()->face(), 1);
        expectTeam(false, "431", 9);
    }

    void styleReachesHiddenTokens()
    {
        // Pressing the button that is already chosen hides red, which gives the style change below
        // hidden tokens to reach.
        m_b->tapItem(button("rosso442_btn"));
        QVERIFY(!c()->rosso(3)->isVisible());
        configure(11, 4);
        for (int k = 1; k <= 11; ++k) {
            QCOMPARE(c()->rosso(k)->face(), 4);
            QCOMPARE(c()->blu(k)->face(), 4);
        }
    }

    void chosenButtonHidesItsTeamInFormation()
    {
        // A token dragged away, then its team's chosen button: hidden, and moving to the formation.
        ClipItem *r5 = c()->rosso(5);
        m_b->drag(r5->scenePos(), {r5->scenePos() + QPointF(100, 100)});
        // The drag added 100 to both coordinates, so r5's place in "442" is 300,450.
        QCOMPARE(r5->pos(), QPointF(400, 550));
        m_b->tapItem(button("rosso442_btn"));
        // With the team hidden no formation is chosen, so the pointer is null and the button falls
        // back to face 1.
        QCOMPARE(c()->selected_rosso, nullptr);
        QCOMPARE(button("rosso442_btn")->face(), 1);
        for (int k = 1; k <= 11; ++k)
            QVERIFY(!c()->rosso(k)->isVisible());
        QVERIFY(c()->blu(1)->isVisible());
        m_b->advance(150, c());
        // Half of the 0.3 s has run, so the token is halfway from 400,550 to 300,450. Hiding does
        // not stop the layout; the token travels while invisible.
        QCOMPARE(r5->pos(), QPointF(350, 500));
        m_b->advance(150, c());
        QCOMPARE(r5->pos(), QPointF(300, 450));
        // Pressed again: shown, in formation, not where it had been dragged.
        m_b->tapItem(button("rosso442_btn"));
        settle();
        expectTeam(true, "442", 11);
        QCOMPARE(c()->selected_rosso, button("rosso442_btn"));
        QCOMPARE(button("rosso442_btn")->face(), 2);
    }

    void otherFormationForEachTeam()
    {
        m_b->tapItem(button("rosso433_btn"));
        m_b->tapItem(button("blu532_btn"));
        settle();
        expectTeam(true, "433", 11);
        expectTeam(false, "532", 11);
        QCOMPARE(button("rosso442_btn")->face(), 1);
        QCOMPARE(button("rosso433_btn")->face(), 2);
        QCOMPARE(button("blu532_btn")->face(), 2);
        // Hidden, then shown again in another formation.
        m_b->tapItem(button("blu532_btn"));
        // Pressed with no settle() in between, so blue must be shown in the new formation even
        // though the layout begun by hiding it was given no time to finish.
        m_b->tapItem(button("blu343_btn"));
        settle();
        expectTeam(false, "343", 11);
    }

    void fiveASideBlueButtonHidesBlueOnly()
    {
        configure(5);
        QCOMPARE(c()->selected_rosso, button("rosso22_btn"));
        QCOMPARE(c()->selected_blu, button("blu22_btn"));
        // Red and blue both have a "22" button, so this shows that the press is credited to the
        // right team: blue loses its choice, and red keeps both its choice and its tokens.
        m_b->tapItem(button("blu22_btn"));
        QCOMPARE(c()->selected_blu, nullptr);
        QCOMPARE(c()->selected_rosso, button("rosso22_btn"));
        QCOMPARE(button("rosso22_btn")->face(), 2);
        for (int k = 1; k <= 11; ++k)
            QVERIFY(!c()->blu(k)->isVisible());
        expectTeam(true, "22", 5);
    }

    void tokensBeyondTheCountStayHidden_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::newRow("another red") << QStringList{"rosso312_btn"};
        // The first press hides red and the second shows it again; showing must stop at token 7
        // and not bring back all eleven.
        QTest::newRow("chosen red twice") << QStringList{"rosso231_btn", "rosso231_btn"};
        QTest::newRow("blue hidden and shown") << QStringList{"blu2121_btn", "blu2121_btn", "blu1212_btn"};
    }

    void tokensBeyondTheCountStayHidden()
    {
        QFETCH(QStringList, presses);
        configure(7);
        for (const QString &name : presses) {
            m_b->tapItem(button(name));
            settle();
            // Checked after each press rather than once at the end, since a token wrongly shown by
            // one press could be hidden again by the next.
            for (int k = 8; k <= 11; ++k) {
                QVERIFY(!c()->rosso(k)->isVisible());
                QVERIFY(!c()->blu(k)->isVisible());
            }
        }
    }

    void okWithTheCountUnchangedMovesNothing()
    {
        m_b->tapItem(button("rosso433_btn"));
        settle();
        ClipItem *b2 = c()->blu(2);
        // Puts b2 off its formation place, so a layout started by OK would be noticed: it would
        // pull the token back by 30,-40.
        m_b->drag(b2->scenePos(), {b2->scenePos() + QPointF(-30, 40)});
        const QList<QPointF> red = positions(true);
        const QList<QPointF> blue = positions(false);
        // The count stays at 11 while the style changes, so OK has something to apply but no
        // reason to lay out the teams.
        configure(11, 2);
        QCOMPARE(positions(true), red);
        QCOMPARE(positions(false), blue);
        QCOMPARE(c()->selected_rosso, button("rosso433_btn"));
    }

    void panelShownAgainLaysOutOncePerPress()
    {
        // Opens and confirms the panel twice before the formation is pressed. If a press were then
        // handled twice, the first would choose "433" and the second, landing on the chosen
        // button, would hide red and clear the choice.
        configure(9);
        configure(11);
        expectTeam(true, "442", 11);
        m_b->tapItem(button("rosso433_btn"));
        settle();
        QCOMPARE(c()->selected_rosso, button("rosso433_btn"));
        expectTeam(true, "433", 11);
    }

    void dragKeepsItsOffsetAndStopsAtTheBounds()
    {
        ClipItem *r1 = c()->rosso(1);
        // Grabs the token 6 right of and 4 above its origin. The offset must be kept: a move of
        // 50,20 takes it from 100,360 to 150,380, and not to 156,376.
        const QPointF grip = r1->scenePos() + QPointF(6, -4);
        m_b->press(grip);
        QVERIFY(c()->started_drag);
        QVERIFY(r1->graphicsEffect());
        m_b->move(grip + QPointF(50, 20));
        QCOMPARE(r1->pos(), QPointF(150, 380));
        m_b->move(grip + QPointF(-900, 900));
        // The position is clamped, not refused: 100 - 900 stops at x 40 and 360 + 900 at y 683.
        // The next move finds the opposite limits, 1092 and 33.
        QCOMPARE(r1->pos(), QPointF(40, 683));
        // Measured from the press point again, so the earlier clamping must leave no error in
        // later positions.
        m_b->move(grip + QPointF(2000, -900));
        QCOMPARE(r1->pos(), QPointF(1092, 33));
        m_b->release(grip + QPointF(2000, -900));
        QVERIFY(!c()->started_drag);
        QVERIFY(!r1->graphicsEffect());
        QCOMPARE(r1->pos(), QPointF(1092, 33));
        // The ball moves too, and stays where it is dropped.
        ClipItem *ball = c()->ball();
        const QPointF from = ball->pos();
        m_b->drag(ball->scenePos(), {ball->scenePos() + QPointF(33, 22)});
        QCOMPARE(ball->pos(), from + QPointF(33, 22));
    }

    void aDragStopsTheTokensTween()
    {
        m_b->tapItem(button("rosso433_btn"));
        // Stops a third of the way through the layout, so the token is grabbed while its tween
        // still has 200 ms to go.
        m_b->advance(100, c());
        ClipItem *r9 = c()->rosso(9);
        const QPointF grip = r9->scenePos();
        m_b->press(grip);
        m_b->move(grip + QPointF(10, 0));
        const QPointF held = r9->pos();
        // Exactly the rest of the tween's time; if it were still running, it would pull the token
        // out of the hand.
        m_b->advance(200, c());
        QCOMPARE(r9->pos(), held);
        m_b->release(grip + QPointF(10, 0));
    }

    // The arrow's axis starts at the oldest of the last 14 points, and the press point counts as
    // one. With 13 moves the press is still among them; the 14th pushes it out, and after 20 moves
    // the oldest is index 20 - 14 = 6.
    void arrowAxis_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("backToOldest");
        QTest::addColumn<int>("axisFrom"); // -1 the press point, else the index of the move
        QTest::newRow("no move") << 0 << false << -1;
        QTest::newRow("13 moves") << 13 << false << -1;
        QTest::newRow("14 moves") << 14 << false << 0;
        QTest::newRow("20 moves") << 20 << false << 6;
        // After 14 moves the oldest kept point is index 0. A further move onto that same point is
        // dropped; if it were kept, the axis would start at index 1.
        QTest::newRow("a move onto the oldest point is not kept") << 14 << true << 0;
    }

    void arrowAxis()
    {
        QFETCH(int, moves);
        QFETCH(bool, backToOldest);
        QFETCH(int, axisFrom);
        const QPointF p(300, 200);
        QList<QPointF> through;
        // The y value cycles through 3, 6 and 9 so that the points do not lie on one line, and a
        // wrong starting point gives a different axis direction.
        for (int i = 0; i < moves; ++i)
            through << p + QPointF(7 * (i + 1), 3 * ((i % 3) + 1));
        if (backToOldest)
            through << through.first();
        const QPointF e(700, 500);
        m_b->chooseTool(c(), "btn_libera");
        m_b->press(onPitch(*m_b, p));
        for (const QPointF &q : through)
            m_b->move(onPitch(*m_b, q));
        m_b->release(onPitch(*m_b, e));
        // value() returns nullptr on an empty list, so a missing stroke fails the next check
        // instead of indexing out of range.
        StrokeItem *stroke = c()->removable.value(0);
        QVERIFY(stroke);
        const QPointF a = axisFrom < 0 ? p : through[axisFrom];
        // The list holds 14 points even when there was no move, and its first is then the press
        // point.
        QCOMPARE(c()->lastpoints.size(), 14);
        QCOMPARE(c()->lastpoints.first(), a);
        QCOMPARE(stroke->arrowhead(), TokenBoardController::arrowhead(a, e));
        // The lines stop at the last move; the head has its tip at the release point.
        QCOMPARE(stroke->lastPoint(), through.isEmpty() ? p : through.last());
    }

    void tapAddsAnEmptyStrokeWithoutHead()
    {
        m_b->chooseTool(c(), "btn_libera");
        // Press and release fall on one point, so the axis has no length and no direction for a
        // head. The "no move" row above differs: its release is far from the press, and it does
        // get one.
        m_b->tap(onPitch(*m_b, QPointF(500, 300)));
        QCOMPARE(c()->removable.size(), 1);
        QVERIFY(c()->removable[0]->arrowhead().isEmpty());
        QVERIFY(!c()->started_drag);
    }

    // The dash count belongs to the board and not to the stroke, and an odd count draws shown, an
    // even one hidden. Six moves flip it three times, to 3; the next stroke starts there, and its
    // single flip makes 4.
    void dashParityCarriesOverStrokes()
    {
        // Moves 6 apart: every second move passes 10 and flips the line.
        auto along = [](const QPointF &from, int steps) {
            QList<QPointF> out;
            for (int i = 1; i <= steps; ++i)
                out << from + QPointF(6 * i, 0);
            return out;
        };
        StrokeItem *first = drawStroke("btn_libera_dash", QPointF(300, 150), along(QPointF(300, 150), 6));
        QVERIFY(first);
        QCOMPARE(c()->manolibera_alpha, 3u);
        // The first flip sets 1, which shows: the first stroke stays shown until its second flip.
        QList<qreal> opacities;
        for (const StrokeItem::Run &run : first->runs())
            opacities << run.opacity;
        QCOMPARE(opacities, (QList<qreal>{1, 0, 1}));
        // The press and the first three moves. The flip at move 2 changes nothing visible, and the
        // hidden run begins with the flip at move 4.
        QCOMPARE(first->runs()[0].points.size(), 4);

        // The second ends in a hidden run, released away from its last move.
        m_b->chooseTool(c(), "btn_libera_dash");
        m_b->press(onPitch(*m_b, QPointF(300, 260)));
        for (const QPointF &q : along(QPointF(300, 260), 3))
            m_b->move(onPitch(*m_b, q));
        m_b->release(onPitch(*m_b, QPointF(330, 340)));
        StrokeItem *second = c()->removable.value(1);
        QVERIFY(second);
        // Three moves of 6 give one flip, at 12 from the press; the remaining 6 are too short for
        // another.
        QCOMPARE(c()->manolibera_alpha, 4u);
        opacities.clear();
        for (const StrokeItem::Run &run : second->runs())
            opacities << run.opacity;
        QCOMPARE(opacities, (QList<qreal>{1, 0}));
        // Its head is opaque on the grabbed board all the same.
        const QPolygonF head = second->arrowhead();
        QCOMPARE(head.size(), 5);
        // The middle of one barb: well inside the fill, off the notch.
        const QPointF inside = second->mapToScene((head[0] + head[1] + head[2]) / 3);
        // Scene points are used directly as pixels of this picture, so the check relies on the
        // view showing the scene at scale 1 from the window's corner.
        const QImage picture = m_b->main->grab().toImage();
        QCOMPARE(picture.pixelColor(inside.toPoint()), QColor(Qt::white));
        // x 315 lies between the second move at 312 and the third at 318, inside the hidden run,
        // so the line's white must not appear there.
        const QPointF hidden = onPitch(*m_b, QPointF(300 + 15, 260));
        QVERIFY(picture.pixelColor(hidden.toPoint()) != QColor(Qt::white));
    }

    void solidStrokeIsOpaqueWhatever()
    {
        StrokeItem *stroke = drawStroke("btn_libera", QPointF(300, 150), {QPointF(340, 150), QPointF(380, 150)});
        QCOMPARE(stroke->runs().size(), 1);
        QCOMPARE(stroke->runs()[0].opacity, 1.0);
        // The solid tool leaves the dash count alone, so a solid stroke between two dashed ones
        // does not shift their pattern.
        QCOMPARE(c()->manolibera_alpha, 0u);
    }

    void tools_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<bool>("draws");
        QTest::addColumn<bool>("deletes");
        QTest::newRow("move") << "btn_move" << 1 << true << false << false;
        QTest::newRow("freehand") << "btn_libera" << 3 << false << true << false;
        QTest::newRow("dashed freehand") << "btn_libera_dash" << 4 << false << true << false;
        QTest::newRow("delete") << "btn_canc" << 5 << false << false << true;
    }

    void tools()
    {
        QFETCH(QString, tool);
        QFETCH(int, look);
        QFETCH(bool, moves);
        QFETCH(bool, draws);
        QFETCH(bool, deletes);
        // An existing stroke gives the delete tool something to hit, and it is why the count after
        // the drag below is 1 for tools that do not draw.
        StrokeItem *old = drawStroke("btn_libera", QPointF(500, 600), {QPointF(560, 600), QPointF(620, 600)});
        m_b->chooseTool(c(), tool);
        QCOMPARE(c()->btnTools()->face(), look);
        QVERIFY(!c()->popupTools()->isVisible());
        // A drag from a token.
        ClipItem *b7 = c()->blu(7);
        const QPointF start = b7->pos();
        // The same gesture for each tool: it moves the token, starts a stroke over it or does
        // neither.
        m_b->drag(b7->scenePos(), {b7->scenePos() + QPointF(20, 30)});
        QCOMPARE(b7->pos() != start, moves);
        QCOMPARE(c()->removable.size(), draws ? 2 : 1);
        // A tap on the old stroke; the ball, a token and the bare pitch never go.
        m_b->tap(onPitch(*m_b, QPointF(590, 602)));
        // Checks for this one stroke rather than the list's size, because a tap with a freehand
        // tool adds an empty stroke of its own. The tap at y 602 also shows that a hit 2 beside
        // the line at 600 counts.
        QCOMPARE(c()->removable.contains(old), !deletes);
        QCOMPARE(old->parentItem() == c()->workArea(), !deletes);
        m_b->tap(c()->ball()->scenePos());
        m_b->tap(c()->rosso(4)->scenePos());
        m_b->tap(onPitch(*m_b, QPointF(1000, 650)));
        QVERIFY(c()->ball()->isVisible());
        QVERIFY(c()->rosso(4)->scene());
    }

    void toolsPopupClosesOnlyThroughItsButtons()
    {
        m_b->tapItem(c()->btnTools());
        QVERIFY(c()->popupTools()->isVisible());
        m_b->tap(onPitch(*m_b, QPointF(900, 600)));
        QVERIFY(c()->popupTools()->isVisible());
        // A point near the popup's own corner, off its buttons: a tap on the panel itself must not
        // close it either.
        m_b->tap(c()->popupTools()->mapToScene(QPointF(3, 3)));
        QVERIFY(c()->popupTools()->isVisible());
        m_b->tapItem(c()->toolButton("btn_move"));
        QVERIFY(!c()->popupTools()->isVisible());
        QCOMPARE(c()->btn_active, c()->toolButton("btn_move"));
    }

    void clearAsksAndLeavesMoveActive_data()
    {
        QTest::addColumn<QString>("toolBefore");
        QTest::addColumn<bool>("yes");
        QTest::newRow("cancel from move") << "btn_move" << false;
        QTest::newRow("cancel from freehand") << "btn_libera" << false;
        QTest::newRow("yes from dashed freehand") << "btn_libera_dash" << true;
        QTest::newRow("yes from delete") << "btn_canc" << true;
    }

    void clearAsksAndLeavesMoveActive()
    {
        QFETCH(QString, toolBefore);
        QFETCH(bool, yes);
        drawStroke("btn_libera", QPointF(400, 300), {QPointF(450, 320), QPointF(500, 340)});
        m_b->main->modulo_titolo_tf->setText("Pressing alto");
        m_b->main->modulo_descrizione_tf->setPlainText("Linee strette");
        // Moves blue away from the starting formation, so that a clear which also reset the teams
        // to "442" would show up in the positions.
        m_b->tapItem(button("blu433_btn"));
        settle();
        const QList<QPointF> red = positions(true);
        const QList<QPointF> blue = positions(false);
        const QPointF ball = c()->ball()->pos();
        m_b->chooseTool(c(), toolBefore);
        m_b->chooseTool(c(), "btn_clear");
        const auto boxes = m_b->overlay->findChildren<Popup_si_annulla *>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0]->messaggio()->text(), TokenBoardController::MSG_CANCELLA);
        // Checked before the question is answered: move becomes active when the box opens, so
        // cancelling does not bring the earlier tool back.
        QCOMPARE(c()->btn_active, c()->toolButton("btn_move"));
        QCOMPARE(c()->btnTools()->face(), 1);
        tapButton(yes ? boxes[0]->si_btn() : boxes[0]->annulla_elimina_btn());
        // Yes removes the strokes and empties both texts, while cancel keeps all of them; one flag
        // therefore serves as the expected value three times.
        QCOMPARE(c()->removable.isEmpty(), yes);
        QCOMPARE(m_b->main->modulo_titolo_tf->text().isEmpty(), yes);
        QCOMPARE(m_b->main->modulo_descrizione_tf->toPlainText().isEmpty(), yes);
        // Gives a wrongly started layout time to run, since the positions would still look right
        // immediately after the answer.
        settle();
        QCOMPARE(positions(true), red);
        QCOMPARE(positions(false), blue);
        QCOMPARE(c()->ball()->pos(), ball);
        // Whatever the answer, a drag on the pitch moves and draws nothing.
        m_b->drag(onPitch(*m_b, QPointF(700, 150)), {onPitch(*m_b, QPointF(760, 150))});
        QCOMPARE(c()->removable.size(), yes ? 0 : 1);
    }

    void tokenUnderAStroke()
    {
        // r1 stands at 100,360; a stroke runs across it.
        StrokeItem *stroke = drawStroke("btn_libera", QPointF(60, 360), {QPointF(100, 360), QPointF(140, 360)});
        m_b->chooseTool(c(), "btn_move");
        ClipItem *r1 = c()->rosso(1);
        // The press lands on the stroke, which lies above the token and takes the press, so r1
        // stays where it was.
        m_b->drag(r1->scenePos(), {r1->scenePos() + QPointF(0, 80)});
        QCOMPARE(r1->pos(), QPointF(100, 360));
        // Off the stroke's band, the same token moves.
        m_b->drag(r1->scenePos() + QPointF(0, 12), {r1->scenePos() + QPointF(0, 92)});
        // Gripped 12 below its centre and moved to 92 below, the token travels the difference: 360
        // + 80 = 440.
        QCOMPARE(r1->pos(), QPointF(100, 440));
        // A freehand press on a token starts a stroke there.
        m_b->chooseTool(c(), "btn_libera");
        ClipItem *b1 = c()->blu(1);
        m_b->drag(b1->scenePos(), {b1->scenePos() + QPointF(-40, 0)});
        QCOMPARE(c()->removable.size(), 2);
        // The stroke begins exactly at the token's position, so strokes and tokens share the work
        // area's coordinates.
        QCOMPARE(c()->removable[1]->runs()[0].points.first(), b1->pos());
        QCOMPARE(b1->pos(), QPointF(1010, 360));
        QVERIFY(stroke->isVisible());
    }

    void editsGoOnTheBoardsStack()
    {
        QUndoStack *stack = m_b->main->undoStack();
        // Starts the count from zero, so that the 2 below stands for one entry from the stroke and
        // one from the token drag.
        stack->clear();
        StrokeItem *stroke = drawStroke("btn_libera", QPointF(400, 300), {QPointF(450, 300), QPointF(500, 300)});
        m_b->chooseTool(c(), "btn_move");
        ClipItem *r6 = c()->rosso(6);
        const QPointF home = r6->pos();
        m_b->drag(r6->scenePos(), {r6->scenePos() + QPointF(40, 0)});
        QCOMPARE(stack->count(), 2);
        // Undo goes backwards: first the token returns home, then the stroke disappears.
        stack->undo();
        QCOMPARE(r6->pos(), home);
        stack->undo();
        QVERIFY(c()->removable.isEmpty());
        QVERIFY(!stroke->isVisible());
        stack->redo();
        // Redo must bring back the same object, not a copy. An undone stroke is therefore taken
        // off the list and hidden but kept alive, and this pointer stays valid.
        QCOMPARE(c()->removable, QList<StrokeItem *>{stroke});
        QVERIFY(stroke->isVisible());
    }
};

// Creates the application object that the widgets need and runs the slots. The moc file included
// after it is required because the Q_OBJECT class is defined in this .cpp; without it the program
// would not link.
QTEST_MAIN(TestLavagnaModuli)
#include "tst_lavagna_moduli.moc"
