/*
 * Lays the two teams out in formations and answers the formation buttons. setup finds tokens and
 * buttons by object name, reads the position tables and opens the panel for 11 players; initPanel
 * then ties the open panel's buttons to their keys. A press reaches pressPiece, which runs the
 * tied handler, and that ends in schiera, where tokens are moved and an undo entry is pushed.
 * boardStep opens another panel when the number of players no longer fits the selector. A
 * formation's key must be the same in keys() and in both tables.
 */
#include "Popup_lavagna_moduli.h"

#include "drawing/ClipItem.h"

#include <QPointer>

#include <algorithm>

namespace {

// One formation as text, read once by parse.
struct Row
{
    const char *key;
    const char *rows; // x,y pairs separated by blanks, row 0 (the goalkeeper) first
};

// The n-th pair is the place of the team's n-th token, in the work area's coordinates, so the
// order within a row decides who goes where. A row has as many pairs as the team has players:
// "442" has 11, "22" has 5. A token without a pair is hidden by schiera.
const Row Rosso[] = {
    {"442", "100,360 300,630 300,90 520,270 300,450 300,270 520,630 520,450 770,450 770,270 520,90"},
    {"4411", "100,360 300,630 300,90 520,270 300,450 300,270 520,630 520,450 830,360 670,360 520,90"},
    {"4231", "100,360 300,630 300,90 520,270 300,450 300,270 670,630 520,450 830,360 670,360 670,90"},
    {"433", "100,360 300,630 300,90 390,360 300,450 300,220 670,630 520,500 830,360 520,220 670,90"},
    {"4312", "100,360 300,630 300,90 390,360 300,450 300,270 520,500 520,220 770,450 670,360 770,270"},
    {"532", "100,360 520,630 520,90 250,360 300,160 300,560 520,450 390,360 770,450 770,270 520,270"},
    {"343", "100,360 520,630 520,90 250,360 300,160 300,560 670,530 520,450 830,360 520,270 670,190"},
    {"3412", "100,360 520,630 520,90 250,360 300,160 300,560 520,450 520,270 770,450 670,360 770,270"},
    {"431", "100,360 300,630 300,90 520,360 300,450 300,270 520,560 520,160 790,360"},
    {"422", "100,360 300,630 300,90 520,460 300,450 300,270 780,460 520,260 780,260"},
    {"332", "100,360 300,560 520,160 520,360 300,360 300,160 780,460 520,560 780,260"},
    {"3131", "100,360 300,560 520,160 420,360 300,360 300,160 520,560 520,360 790,360"},
    {"242", "100,360 520,630 520,90 520,450 300,450 300,270 780,460 520,270 780,260"},
    {"1331", "100,360 420,560 670,360 300,360 420,360 420,160 670,560 670,160 790,360"},
    {"231", "100,360 520,560 520,160 520,360 300,450 300,270 790,360"},
    {"2121", "100,360 520,560 520,160 420,360 300,450 300,270 790,360"},
    {"312", "100,360 300,560 780,260 520,360 300,360 300,160 780,460"},
    {"321", "100,360 300,560 520,260 520,460 300,360 300,160 790,360"},
    {"132", "100,360 520,560 780,260 520,360 300,360 520,160 780,460"},
    {"1212", "100,360 520,460 780,260 650,360 300,360 520,260 780,460"},
    {"22", "100,360 320,510 320,210 680,510 680,210"},
    {"31", "100,360 320,360 520,210 520,510 780,360"},
    {"40", "100,360 320,510 320,210 520,610 520,110"},
};

// The blue places face the red ones: in "442" the second token is at 300,630 for red and at 830,90
// for blue, which is 1130 - 300 and 720 - 630. Not every place follows that sum (the goalkeeper
// stands at 1010, not 1030), so the blue table can't be computed from the red one and both are
// edited by hand.
const Row Blu[] = {
    {"442", "1010,360 830,90 830,630 610,450 830,450 830,270 610,90 610,270 360,270 360,450 610,630"},
    {"4411", "1010,360 830,90 830,630 610,450 830,450 830,270 610,90 610,270 300,360 460,360 610,630"},
    {"4231", "1010,360 830,90 830,630 610,450 830,450 830,270 460,90 610,270 300,360 460,360 460,630"},
    {"433", "1010,360 830,90 830,630 740,360 830,450 830,270 460,90 610,220 300,360 610,500 460,630"},
    {"4312", "1010,360 830,90 830,630 740,360 830,450 830,270 610,220 610,500 360,270 460,360 360,450"},
    {"532", "1010,360 610,90 610,630 880,360 830,160 830,560 610,270 740,360 360,270 360,450 610,450"},
    {"343", "1010,360 610,90 610,630 880,360 830,160 830,560 430,190 610,270 300,360 610,450 430,530"},
    {"3412", "1010,360 610,90 610,630 880,360 830,160 830,560 610,450 610,270 360,270 460,360 360,450"},
    {"431", "1010,360 830,90 830,630 610,360 830,450 830,270 610,160 610,560 350,360"},
    {"422", "1010,360 830,90 830,630 610,260 830,450 830,270 350,260 610,460 350,460"},
    {"332", "1010,360 830,160 610,560 610,360 830,360 830,560 350,260 610,160 350,460"},
    {"3131", "1010,360 830,160 610,560 710,360 830,360 830,560 610,160 610,360 350,360"},
    {"242", "1010,360 610,90 610,630 610,260 830,270 830,450 350,260 610,460 350,460"},
    {"1331", "1010,360 710,160 470,560 830,360 710,360 710,560 470,160 470,360 350,360"},
    {"231", "1010,360 610,160 610,560 610,360 830,450 830,270 340,360"},
    {"2121", "1010,360 610,160 610,560 710,360 830,450 830,270 340,360"},
    {"312", "1010,360 830,160 340,460 610,360 830,360 830,560 340,260"},
    {"321", "1010,360 830,160 610,460 610,260 830,360 830,560 340,360"},
    {"132", "1010,360 610,160 340,460 610,360 830,360 610,560 340,260"},
    {"1212", "1010,360 610,260 340,460 460,360 830,360 610,460 340,260"},
    {"22", "1010,360 830,210 830,510 460,210 460,510"},
    {"31", "1010,360 830,360 610,510 610,210 360,360"},
    {"40", "1010,360 830,210 830,510 610,110 630,610"},
};

// Splits a row at blanks and each pair at its comma: "100,360 300,630" becomes the points (100,
// 360) and (300, 630). A missing or unreadable number turns into 0 without a message, so a typing
// error shows up as a token at the edge.
Popup_lavagna_moduli::Moduli parse(const Row *table, size_t count)
{
    Popup_lavagna_moduli::Moduli out;
    for (size_t i = 0; i < count; ++i) {
        QList<QPointF> rows;
        const QStringList pairs = QString::fromLatin1(table[i].rows).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &pair : pairs) {
            const QStringList xy = pair.split(QLatin1Char(','));
            rows.append(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble()));
        }
        out.insert(QString::fromLatin1(table[i].key), rows);
    }
    return out;
}

// What a team's layout changes, to put it back on an undo.
struct TeamState
{
    // positions and shown follow the order of the team's list, faces the order of the team's
    // button list. Whoever puts a state back has to walk the same lists.
    QList<QPointF> positions;
    QList<bool> shown;
    QList<int> faces; // of the team's formation buttons
    // Null when the team has no formation chosen.
    ClipItem *selected;
};

} // namespace

// The formations for a team size, in the order of the buttons from top to bottom. The first one is
// laid out when its panel opens. The lists are static, so the returned reference stays valid; a
// size without formations gets the empty list.
const QStringList &Popup_lavagna_moduli::keys(int players)
{
    static const QStringList k11{"442", "4411", "4231", "433", "4312", "532", "343", "3412"};
    static const QStringList k9{"431", "422", "332", "3131", "242", "1331"};
    static const QStringList k7{"231", "2121", "312", "321", "132", "1212"};
    static const QStringList k5{"22", "31", "40"};
    static const QStringList none;
    switch (players) {
    case 11:
        return k11;
    case 9:
        return k9;
    case 7:
        return k7;
    case 5:
        return k5;
    default:
        return none;
    }
}

// The selector's face for a team size, counted from 1 in the order in which
// Lavagna_moduli::buildSelector makes the panels. 11 and sizes without a panel of their own give
// the first.
int Popup_lavagna_moduli::panelOf(int players)
{
    switch (players) {
    case 9:
        return 2;
    case 7:
        return 3;
    case 5:
        return 4;
    default:
        return 1;
    }
}

Popup_lavagna_moduli::Popup_lavagna_moduli(QWidget *overlay) : TokenBoardController(overlay)
{
    setObjectName(QStringLiteral("pp_lav_mod"));
}

void Popup_lavagna_moduli::setup(BoardMainScreen *stage, QLineEdit *modulo_titolo_tf,
                                 QPlainTextEdit *modulo_descrizione_tf, ClipItem *area_lavoro_moduli,
                                 ClipItem *area_lineecampo, ClipItem *area_sfondo, ClipItem *btn_tools,
                                 ClipItem *popup_tools, ClipItem *btn_config, ClipItem *selettore_moduli)
{
    m_selettore = selettore_moduli;
    QHash<QString, ClipItem *> pieces;
    // Takes only the direct children of the work area. An item that is no ClipItem comes out of
    // the cast as null and is passed over.
    for (QGraphicsItem *child : area_lavoro_moduli->childItems()) {
        if (auto *piece = qobject_cast<ClipItem *>(child->toGraphicsObject()))
            pieces.insert(piece->objectName(), piece);
    }
    for (int k = 1; k <= 11; ++k) {
        m_rossi.append(pieces.value(QStringLiteral("r%1").arg(k)));
        m_blu.append(pieces.value(QStringLiteral("b%1").arg(k)));
    }
    // A name that was not found was added as null. Those entries go, because schiera uses each
    // token without testing it.
    m_rossi.removeAll(nullptr);
    m_blu.removeAll(nullptr);
    // Every formation button of the four panels, wherever it lies in the selector.
    QList<QGraphicsItem *> open = selettore_moduli->childItems();
    // Goes down level by level through panels, columns and buttons. Panels and columns land in
    // m_buttons too, and columns of the same name replace each other there; schiera filters by the
    // prefix of the name. The buttons do not collide, since no key occurs in two panels.
    while (!open.isEmpty()) {
        QGraphicsItem *item = open.takeFirst();
        open += item->childItems();
        if (auto *button = qobject_cast<ClipItem *>(item->toGraphicsObject()))
            m_buttons.insert(button->objectName(), button);
    }
    // Comes after the token lists are filled, as it is given both teams.
    setupCommon(stage, modulo_titolo_tf, modulo_descrizione_tf, area_lavoro_moduli, area_lineecampo, area_sfondo,
                btn_tools, popup_tools, btn_config, m_rossi + m_blu);
    // Both tables have to be read before init_moduli_11: without places schiera would hide every
    // token.
    MODULI_ROSSO = parse(Rosso, std::size(Rosso));
    MODULI_BLU = parse(Blu, std::size(Blu));
    init_moduli_11();
    endSetup();
}

void Popup_lavagna_moduli::init_moduli_11()
{
    initPanel(11);
}

void Popup_lavagna_moduli::init_moduli_9()
{
    initPanel(9);
}

void Popup_lavagna_moduli::init_moduli_7()
{
    initPanel(7);
}

void Popup_lavagna_moduli::init_moduli_5()
{
    initPanel(5);
}

// Turns the selector to the panel for this many players, ties its buttons to their formations and
// lays out the first formation for both teams. For 9 players that is face 2 and "431".
// numero_giocatori is not set here, although schiera reads it to decide how many tokens to show.
void Popup_lavagna_moduli::initPanel(int players)
{
    // boardStep compares this face with the number of players; if it were not set, each board step
    // would lay the teams out anew.
    m_selettore->setFace(panelOf(players));
    // The panel's buttons answer with their own key; those of an earlier set-up are replaced.
    m_wired.clear();
    for (const QString &key : keys(players)) {
        // The name has to match the one given in buildSelector. A button that is not found is
        // null: it is not tied to anything, and schiera returns at once for it.
        ClipItem *red = formationButton(QStringLiteral("rosso") + key + QStringLiteral("_btn"));
        ClipItem *blue = formationButton(QStringLiteral("blu") + key + QStringLiteral("_btn"));
        if (red)
            m_wired.insert(red, [this, key, red] { schiera_casa(key, red); });
        if (blue)
            m_wired.insert(blue, [this, key, blue] { schiera_ospiti(key, blue); });
    }
    const QString key = keys(players).value(0);
    schiera_casa(key, formationButton(QStringLiteral("rosso") + key + QStringLiteral("_btn")));
    schiera_ospiti(key, formationButton(QStringLiteral("blu") + key + QStringLiteral("_btn")));
}

void Popup_lavagna_moduli::schiera_casa(const QString &key, ClipItem *button)
{
    schiera(MODULI_ROSSO, m_rossi, selected_rosso, key, button);
}

void Popup_lavagna_moduli::schiera_ospiti(const QString &key, ClipItem *button)
{
    schiera(MODULI_BLU, m_blu, selected_blu, key, button);
}

// Lays one team out in the formation of the pressed button, or takes the team off when that button
// was already the chosen one. selected is a reference to the team's own member, so changes to it
// last beyond the call. Without a button nothing happens and no undo entry is made.
void Popup_lavagna_moduli::schiera(const Moduli &moduli, const QList<ClipItem *> &team, ClipItem *&selected,
                                   const QString &key, ClipItem *button)
{
    if (!button)
        return;
    // Compares the addresses of the two members, not what they hold: at the start both can be null
    // and would be equal.
    const bool red = &selected == &selected_rosso;
    const QString prefix = red ? QStringLiteral("rosso") : QStringLiteral("blu");
    QList<ClipItem *> buttons;
    for (ClipItem *b : std::as_const(m_buttons)) {
        if (b->objectName().startsWith(prefix))
            buttons.append(b);
    }
    // Catches the team as it is at the moment of the call. It refers to locals and is only used
    // within this method, unlike put below.
    auto state = [&team, &buttons, &selected] {
        TeamState s{{}, {}, {}, selected};
        for (ClipItem *token : team) {
            s.positions.append(token->pos());
            s.shown.append(token->isVisible());
        }
        for (ClipItem *b : buttons)
            s.faces.append(b->face());
        return s;
    };
    // Has to be taken before the first change, as it is what the undo goes back to.
    const TeamState before = state();

    // The old button is turned plain before the test below. Pressing "442" twice chooses it first;
    // the second press finds it chosen, leaves it plain and sets selected to null.
    if (selected)
        selected->setFace(1);
    if (button == selected) {
        selected = nullptr;
    } else {
        selected = button;
        button->setFace(2);
    }
    const QList<QPointF> rows = moduli.value(key);
    for (int k = 1; k <= team.size(); ++k) {
        ClipItem *token = team[k - 1];
        // A token needs both a place in the team size and a pair in the row. With 7 players and
        // "231", tokens 1 to 7 are placed and 8 to 11 are hidden.
        if (k <= numero_giocatori && k <= rows.size()) {
            // With the choice taken back selected is null, so the whole team disappears, though
            // its tokens still get their target places.
            token->setVisible(selected != nullptr);
            tweens()->tweenPos(token, rows[k - 1], tweenMs());
        } else {
            token->hide();
        }
    }

    // The tokens are still on their way when this is taken, so pos() is not yet where they will
    // end. The loop below writes the targets in, otherwise a redo would stop them halfway.
    TeamState after = state();
    for (int k = 1; k <= team.size() && k <= rows.size() && k <= numero_giocatori; ++k)
        after.positions[k - 1] = rows[k - 1];
    // The team, its buttons and its chosen one as they were, or as the layout left them.
    ClipItem **slot = &selected;
    // Guarded pointers turn null when a token is deleted, and put skips those.
    QList<QPointer<ClipItem>> tokens(team.begin(), team.end());
    auto put = [tokens, buttons, slot, this](const TeamState &s) {
        for (int i = 0; i < tokens.size(); ++i) {
            if (!tokens[i])
                continue;
            // A tween still running would go on moving the token away from the place set in the
            // next line.
            tweens()->stop(tokens[i], TweenEngine::Property::Pos);
            tokens[i]->setPos(s.positions.value(i));
            tokens[i]->setVisible(s.shown.value(i));
        }
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setFace(s.faces.value(i, 1));
        *slot = s.selected;
    };
    // The first function brings the new layout back, the second the old one. Each holds its own
    // copy of its state, so later layouts do not change what this entry restores.
    pushDone(
        QStringLiteral("layout"), [put, after] { put(after); }, [put, before] { put(before); });
}

// Notices a changed number of players by comparing it with the open panel: with 7 players and face
// 1, panelOf gives 3 and the panel for 7 opens with "231". The test also keeps a panel from being
// opened twice, which would press its first formation again and, if that was chosen, take the team
// off.
void Popup_lavagna_moduli::boardStep()
{
    if (m_selettore->face() != panelOf(numero_giocatori))
        initPanel(numero_giocatori);
}

// Moves a position outside the bounds to the nearest point on their edge and leaves one inside as
// it is. std::clamp needs left not above right and top not above bottom.
QPointF Popup_lavagna_moduli::confine(const QPointF &position) const
{
    const QRectF &b = campo_moduli_bounds;
    return QPointF(std::clamp(position.x(), b.left(), b.right()), std::clamp(position.y(), b.top(), b.bottom()));
}

// Returns true when the press belongs to the selector and is dealt with. item must not be null.
// Only the open panel's buttons are in m_wired, as initPanel clears it for each panel.
bool Popup_lavagna_moduli::pressPiece(QGraphicsItem *item)
{
    auto *button = qobject_cast<ClipItem *>(item->toGraphicsObject());
    if (button && m_wired.contains(button)) {
        // Held as a copy, so it stays valid even if the map is filled anew while it runs.
        const auto handler = m_wired.value(button);
        handler();
        return true;
    }
    // A press beside the buttons, such as on a column's heading, is taken as well but changes
    // nothing.
    return m_selettore && (m_selettore == item || m_selettore->isAncestorOf(item));
}
