// The exercise board's editing tools, a part of Popup_lavagna kept apart from its toolbar: move,
// rotate, delete, undo and clear. They act on any item of the work area, whichever tool made it.

#include "LavagnaEntry.h"
#include "LavagnaOggetti.h"
#include "LavagnaTextEdit.h"
#include "Popup_lavagna.h"
#include "TextfieldSprite.h"
#include "drawing/ClipItem.h"
#include "drawing/MoveGlow.h"
#include "drawing/TweenEngine.h"
#include "tools/Popup_si_annulla.h"

#include <QGraphicsScene>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUndoStack>

#include <cmath>

namespace {
const QString MSG_CANCELLA = QStringLiteral("Tutto il lavoro fatto sarà cancellato. Sei sicuro?");
// In degrees. Undo turns by the same step backwards.
constexpr qreal ROTATION_STEP = 45;
constexpr int ANIMATION_DELAY_MS = 100;

// The index into numeri for a numbered jersey, or -1 for any other item. Faces count from 1 and
// pools from 0, so a jersey on face 3 belongs to pool 2.
int jerseyPool(const QGraphicsItem *item)
{
    const auto *clip = qobject_cast<const ClipItem *>(item ? item->toGraphicsObject() : nullptr);
    return clip && LavagnaOggetti::jerseyNumber(clip) > 0 ? clip->face() - 1 : -1;
}

// Used here after jerseyPool has found a pool, which means that the item is a ClipItem with a
// number above 0.
int jerseyNumber(const QGraphicsItem *item)
{
    return LavagnaOggetti::jerseyNumber(qobject_cast<const ClipItem *>(item ? item->toGraphicsObject() : nullptr));
}
} // namespace

// Decides by object name, so a new kind of item can be turned only if its name fits one of these
// patterns. An item that is not a QGraphicsObject is refused, since the rotation tween needs one.
bool Popup_lavagna::isRotatable(const QGraphicsItem *item)
{
    const QGraphicsObject *object = item ? const_cast<QGraphicsItem *>(item)->toGraphicsObject() : nullptr;
    if (!object)
        return false;
    const QString name = object->objectName();
    return name.startsWith(QLatin1String("oggetto_")) || name.startsWith(QLatin1String("color_")) ||
           name == QLatin1String("textfieldSprite");
}

// ---- move ----

void Popup_lavagna::start_move(QGraphicsItem *hit, const QPointF &at)
{
    if (!hit || hit->parentItem() != area_lavoro)
        return;
    started_drag = true;
    moving_obj = hit;
    // An undone move may still be sliding the item back, and that tween would pull against the
    // pointer.
    if (QGraphicsObject *object = hit->toGraphicsObject())
        m_tweens->stop(object, TweenEngine::Property::Pos);
    hit->setGraphicsEffect(new MoveGlow);
    // Read after the tween has stopped, so this is where the drag really starts; stop_move stores
    // it for undo.
    shape_cx = hit->x();
    shape_cy = hit->y();
    // Keeps the grabbed spot under the pointer. An item at (100, 80) pressed at (110, 85) has the
    // offset (-10, -5), so a pointer at (200, 150) puts it at (190, 145).
    m_dragOffset = hit->pos() - area_lavoro->mapFromScene(at);
    wire(Gesture::Move, QStringLiteral("trascina"), &Popup_lavagna::trascina);
}

void Popup_lavagna::trascina(QGraphicsItem *, const QPointF &at)
{
    if (started_drag && moving_obj)
        moving_obj->setPos(area_lavoro->mapFromScene(at) + m_dragOffset);
}

void Popup_lavagna::stop_move(QGraphicsItem *, const QPointF &)
{
    if (!started_drag)
        return;
    // The drag handler that start_move connected is removed even when the item has gone meanwhile.
    unwire(&Popup_lavagna::trascina);
    started_drag = false;
    QGraphicsItem *item = moving_obj;
    moving_obj = nullptr;
    if (!item)
        return;
    // The item owns its effect, so setting null also deletes the glow.
    item->setGraphicsEffect(nullptr);
    const QPointF from(shape_cx, shape_cy);
    // A press without movement leaves no undo step.
    if (item->pos() != from)
        addToUndoStack(new LavagnaEntry(item, QStringLiteral("move"), from));
}

// ---- rotate ----

void Popup_lavagna::ruota(QGraphicsItem *hit, const QPointF &)
{
    // Taps during a turn are dropped, so turns of 45 degrees do not overlap.
    if (!isRotatable(hit) || rotating)
        return;
    turn(hit->toGraphicsObject(), ROTATION_STEP);
    addToUndoStack(new LavagnaEntry(hit, QStringLiteral("rotate")));
}

// Starts the turn and returns at once. The target is kept in m_rotTarget so that finishRotation
// can jump to it; the callback clears the state when the animation ends.
void Popup_lavagna::turn(QGraphicsObject *item, qreal degrees)
{
    rotating = true;
    m_rotItem = item;
    m_rotTarget = item->rotation() + degrees;
    m_tweens->tweenRotation(item, m_rotTarget, int(std::lround(TW_ROT_TIME * 1000)), ANIMATION_DELAY_MS,
                            [this] { rotation_complete(); });
}

void Popup_lavagna::rotation_complete()
{
    rotating = false;
    m_rotItem = nullptr;
}

// Jumps a running turn to its end. If a turn from 0 to 45 is undone at 20, the item first goes to
// 45 and then turns back to 0; starting from 20 would leave it at -25.
void Popup_lavagna::finishRotation()
{
    if (!rotating)
        return;
    if (m_rotItem) {
        m_tweens->stop(m_rotItem, TweenEngine::Property::Rotation);
        m_rotItem->setRotation(m_rotTarget);
    }
    rotation_complete();
}

// ---- delete ----

void Popup_lavagna::delete_obj(QGraphicsItem *hit, const QPointF &)
{
    if (!hit || hit->parentItem() != area_lavoro)
        return;
    // The number becomes free at once and may go to a new jersey while this one is off the board.
    const int pool = jerseyPool(hit);
    if (pool >= 0)
        libera_numero_maglietta(pool, jerseyNumber(hit));
    // The item is taken off the board but not destroyed, because undo puts the same item back.
    keepOffBoard(hit);
    addToUndoStack(new LavagnaEntry(hit, QStringLiteral("delete")));
}

// ---- undo ----

void Popup_lavagna::undo()
{
    if (m_undo->canUndo())
        m_undo->undo();
}

// Reverses one entry according to its action name, which must match the string given when the
// entry was made. An unknown name or an item that is gone changes nothing.
void Popup_lavagna::undoEntry(LavagnaEntry &entry)
{
    QGraphicsItem *item = entry.item();
    if (!item)
        return;
    const QString action = entry.action();
    if (action == QLatin1String("insert")) {
        const int pool = jerseyPool(item);
        if (pool >= 0)
            libera_numero_maglietta(pool, jerseyNumber(item));
        // The item stays alive off the board until cancella_tutto deletes it.
        keepOffBoard(item);
    } else if (action == QLatin1String("move")) {
        const QPointF back = entry.info();
        QGraphicsObject *object = item->toGraphicsObject();
        if (!object) {
            item->setPos(back);
            return;
        }
        const QPointF d = back - object->pos();
        // The way back runs at constant speed: a distance of (30, 40) is 50 long and takes 50 /
        // TW_MOVE_SPEED seconds.
        const double seconds = std::hypot(d.x(), d.y()) / TW_MOVE_SPEED;
        m_tweens->tweenPos(object, back, int(std::lround(seconds * 1000)), ANIMATION_DELAY_MS);
    } else if (action == QLatin1String("delete")) {
        item->setParentItem(area_lavoro);
        const int pool = jerseyPool(item);
        // Undo runs newest first, which keeps numbers unique. If jersey 3 is deleted and a new 3
        // inserted, undoing the insertion frees 3 before this line claims it again.
        if (pool >= 0 && pool < numeri.size())
            numeri[pool][jerseyNumber(item) - 1] = 1;
    } else if (action == QLatin1String("rotate")) {
        if (QGraphicsObject *object = item->toGraphicsObject()) {
            // Any turn still running must end first, since one set of rotation fields serves the
            // whole board.
            finishRotation();
            turn(object, -ROTATION_STEP);
        }
    } else if (action == QLatin1String("edit")) {
        // The cast relies on the action "edit" belonging to LavagnaTextEdit entries alone.
        auto &edit = static_cast<LavagnaTextEdit &>(entry);
        TextfieldSprite *holder = edit.holder();
        LavagnaTextField *field = holder->field();
        const LavagnaTextEdit::Look &look = edit.before();
        // Otherwise the tween would go on and overwrite the angle restored below.
        if (m_rotItem == holder)
            finishRotation();
        field->setFormat(look.format);
        field->setColor(look.color);
        field->setBorder(look.border);
        field->setText(look.text);
        holder->centreField();
        holder->setPos(look.pos);
        holder->setRotation(look.rotation);
        // stackBefore works between siblings only, so the neighbour must still be on the board.
        // Without one the text keeps its present place in the order.
        if (look.above && look.above->parentItem() == area_lavoro && holder->parentItem() == area_lavoro)
            holder->stackBefore(look.above);
    }
}

// ---- clear ----

void Popup_lavagna::clear()
{
    svuota_area_lavoro();
}

void Popup_lavagna::svuota_area_lavoro()
{
    // The backdrop counts as one child, so a size of 1 means that no item has been placed. An
    // untouched board is left alone without asking.
    const bool pristine = area_lavoro->childItems().size() <= 1 && area_sfondo->face() == 1 &&
                          area_gessi->face() == 1 && area_esercizi->face() == 1 && titolo_tf->text().isEmpty() &&
                          descrizione_tf->toPlainText().isEmpty();
    if (pristine)
        return;
    // The answer comes later, when the board may already have been destroyed; the guarded pointer
    // is then null.
    QPointer<Popup_lavagna> self(this);
    new Popup_si_annulla(stage, MSG_CANCELLA, [self] {
        if (self)
            self->cancella_tutto();
    });
}

void Popup_lavagna::cancella_tutto()
{
    // The pointers to items are dropped before the items are deleted further down, so no later
    // gesture reaches a dead one.
    if (started_drag && moving_obj)
        moving_obj->setGraphicsEffect(nullptr);
    started_drag = false;
    moving_obj = nullptr;
    myshape = nullptr;
    selected_textfield = nullptr;
    m_undo->clear();
    // The entries are gone: the items they kept off the board go with the ones still on it.
    QList<QGraphicsItem *> gone = area_lavoro->childItems().mid(1);
    // Items taken off the board are not children of the work area and have to be collected
    // separately. The list is complete before deletion starts, because deleting an item alters its
    // parent's child list.
    if (m_parcheggio)
        gone += m_parcheggio->childItems();
    qDeleteAll(gone);
    area_gessi->setFace(1);
    area_esercizi->setFace(1);
    btn_gesso->setFace(1);
    btn_cinesini->setFace(1);
    titolo_tf->clear();
    descrizione_tf->clear();
    // With the jerseys gone, all numbers are free again.
    init_numeri_maglia();
}
