// The exercise board's shape and freehand tools and its help page: the handlers of Popup_lavagna
// that draw on the work area, kept apart from the controller's set-up, toolbar and options.
#include "Popup_lavagna.h"

#include "SchemiPieces.h"
#include "ShapeHolder.h"
#include "drawing/ClipItem.h"
#include "drawing/FreehandTrace.h"
#include "drawing/StrokeItem.h"
#include "popup_infolavagna.h"
#include "tools/PopupLayer.h"

#include <QGraphicsPathItem>
#include <QPen>

namespace {
// The refreshes pair this point with pointer positions mapped into area_lavoro, so shape_cx and
// shape_cy must be held in that item's coordinates, not the scene's.
QPointF anchorOf(const Popup_lavagna &pp)
{
    return QPointF(pp.shape_cx, pp.shape_cy);
}
} // namespace

// ---- shapes ----

void Popup_lavagna::wireShapeRefresh()
{
    // One row per value of shape_selected. refresh computes the figure, redraw is the pointer-move
    // handler built on it, and name is what the handler is wired under. Both pointers of a row
    // must name the same refresh, or the figure left at release would differ from the one seen
    // while dragging.
    struct Kind
    {
        const char *kind;
        const char *name;
        ShapeRefresh refresh;
        Handler redraw;
    };
    // The four regular polygons share one refresh; only shape_lati tells them apart.
    static const Kind kinds[]{
        {"triangolo", "shape_regular_refresh", &Popup_lavagna::shape_regular_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_regular_refresh>},
        {"quadrato", "shape_regular_refresh", &Popup_lavagna::shape_regular_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_regular_refresh>},
        {"pentagono", "shape_regular_refresh", &Popup_lavagna::shape_regular_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_regular_refresh>},
        {"esagono", "shape_regular_refresh", &Popup_lavagna::shape_regular_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_regular_refresh>},
        {"cerchio", "shape_cerchio_refresh", &Popup_lavagna::shape_cerchio_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_cerchio_refresh>},
        {"rombo", "shape_rombo_refresh", &Popup_lavagna::shape_rombo_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_rombo_refresh>},
        {"rettangolo", "shape_rettangolo_refresh", &Popup_lavagna::shape_rettangolo_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_rettangolo_refresh>},
        {"trapezio", "shape_trapezio_refresh", &Popup_lavagna::shape_trapezio_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_trapezio_refresh>},
        {"perpendicolari", "shape_perpendicolari_refresh", &Popup_lavagna::shape_perpendicolari_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_perpendicolari_refresh>},
        {"parallele", "shape_parallele_refresh", &Popup_lavagna::shape_parallele_refresh,
         &Popup_lavagna::redrawShape<&Popup_lavagna::shape_parallele_refresh>},
    };
    // Cleared before the search, so a shape_selected that matches no row leaves no refresh behind;
    // stop_shape then gets no holder and discards the layer.
    m_shapeRefresh = nullptr;
    m_shapeRedraw = nullptr;
    for (const Kind &k : kinds) {
        if (shape_selected == QLatin1String(k.kind)) {
            m_shapeRefresh = k.refresh;
            m_shapeRedraw = k.redraw;
            wire(Gesture::Move, QLatin1String(k.name), k.redraw);
            return;
        }
    }
}

// childItems() comes in stacking order, so the backdrop must stay the lowest child for first() to
// find it. The size is in the child's own coordinates, without any scale set on it.
QSizeF Popup_lavagna::workAreaSize() const
{
    // The backdrop gives the work area its size.
    const QList<QGraphicsItem *> children = area_lavoro->childItems();
    if (!children.isEmpty())
        return children.first()->boundingRect().size();
    return QSizeF(SchemiPieces::BOARD_W, SchemiPieces::BOARD_H);
}

// Shared end of the refreshes. Both modes redraw myshape, so the call at release also brings the
// layer to the last pointer position. QColor::fromRgb ignores the alpha byte: a colour of
// 0x00FF0000 still draws as opaque red.
QGraphicsObject *Popup_lavagna::outlineShape(const SchemiForma::Outline &outline, bool hitPath)
{
    if (!myshape)
        return nullptr;
    const QPainterPath path = outline.path();
    // The pen as the options stand now: a finished figure keeps the one it was drawn with.
    myshape->setPen(
        QPen(QColor::fromRgb(QRgb(get_shape_color())), get_shape_size(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    myshape->setBrush(Qt::NoBrush);
    myshape->setPath(path);
    // Tested after setPath: a figure that is too small is still drawn during the drag, but yields
    // no holder at release.
    if (!hitPath || outline.isEmpty() || outline.tooSmall)
        return nullptr;
    // Made without a parent; stop_shape puts it into the work area.
    return new ShapeHolder(path, BACK_THICKNESS);
}

// The side count shape_lati selects the polygon; unlike the other kinds, this one is not given the
// work area's size.
QGraphicsObject *Popup_lavagna::shape_regular_refresh(const QPointF &at, bool hitPath)
{
    return outlineShape(SchemiForma::regular(shape_lati, anchorOf(*this), area_lavoro->mapFromScene(at)), hitPath);
}

QGraphicsObject *Popup_lavagna::shape_cerchio_refresh(const QPointF &at, bool hitPath)
{
    return outlineShape(SchemiForma::cerchio(anchorOf(*this), area_lavoro->mapFromScene(at), workAreaSize()), hitPath);
}

QGraphicsObject *Popup_lavagna::shape_rombo_refresh(const QPointF &at, bool hitPath)
{
    return outlineShape(SchemiForma::rombo(anchorOf(*this), area_lavoro->mapFromScene(at), workAreaSize()), hitPath);
}

QGraphicsObject *Popup_lavagna::shape_rettangolo_refresh(const QPointF &at, bool hitPath)
{
    return outlineShape(SchemiForma::rettangolo(anchorOf(*this), area_lavoro->mapFromScene(at), workAreaSize()),
                        hitPath);
}

QGraphicsObject *Popup_lavagna::shape_trapezio_refresh(const QPointF &at, bool hitPath)
{
    return outlineShape(SchemiForma::trapezio(anchorOf(*this), area_lavoro->mapFromScene(at), workAreaSize()), hitPath);
}

QGraphicsObject *Popup_lavagna::shape_perpendicolari_refresh(const QPointF &at, bool hitPath)
{
    return outlineShape(SchemiForma::perpendicolari(anchorOf(*this), area_lavoro->mapFromScene(at), workAreaSize()),
                        hitPath);
}

QGraphicsObject *Popup_lavagna::shape_parallele_refresh(const QPointF &at, bool hitPath)
{
    return outlineShape(SchemiForma::parallele(anchorOf(*this), area_lavoro->mapFromScene(at), workAreaSize()),
                        hitPath);
}

void Popup_lavagna::stop_shape(QGraphicsItem *, const QPointF &at)
{
    // Releases arrive from anywhere on the stage, so one that ends no drag must change nothing.
    if (!started_drag)
        return;
    started_drag = false;
    // Must run while myshape is still set, since outlineShape gives no holder without it.
    QGraphicsObject *holder = m_shapeRefresh ? (this->*m_shapeRefresh)(at, true) : nullptr;
    // The handler pointer is the key for unwiring, so it is used before being cleared below.
    if (m_shapeRedraw)
        unwire(m_shapeRedraw);
    m_shapeRefresh = nullptr;
    m_shapeRedraw = nullptr;
    // Detached from the member, so that a later redraw cannot touch the finished figure.
    QGraphicsPathItem *layer = myshape;
    myshape = nullptr;
    if (!holder) {
        // No holder means no figure: the layer goes, and nothing reaches the undo stack.
        delete layer;
        return;
    }
    holder->setParentItem(area_lavoro);
    // The cast holds because outlineShape, the end of each refresh, makes nothing but ShapeHolder.
    // The holder is in the work area and has its drawing before pushInsert records it.
    static_cast<ShapeHolder *>(holder)->adopt(layer);
    pushInsert(holder);
}

// ---- freehand ----

void Popup_lavagna::start_manolibera(QGraphicsItem *, const QPointF &at)
{
    const QPointF point = area_lavoro->mapFromScene(at);
    started_drag = true;
    // In its final place from the first move: the stroke shows as it is drawn.
    backline = new StrokeItem(point, BACK_THICKNESS, get_manolibera_size(),
                              QColor::fromRgb(QRgb(get_manolibera_color())), area_lavoro);
    backline->setObjectName(QStringLiteral("stroke_holder"));
    wire(Gesture::Move, QStringLiteral("draw_manolibera"), &Popup_lavagna::draw_manolibera);
    // The dash run is measured afresh for each stroke, from the press point kept in prevX and
    // prevY.
    manolibera_distance = 0;
    prevX = point.x();
    prevY = point.y();
    FreehandTrace::restart(lastpoints, point, LASTPOINTS);
}

void Popup_lavagna::draw_manolibera(QGraphicsItem *, const QPointF &at)
{
    if (!started_drag || !backline)
        return;
    const QPointF point = area_lavoro->mapFromScene(at);
    // Kinds 2 and 4 are dashed, 3 and 4 get an arrowhead in stop_manolibera; 4 is therefore both,
    // and 1 neither.
    const bool dashed = manolibera_selected == 2 || manolibera_selected == 4;
    // The short-circuit keeps solid strokes from advancing the dash state. When dash() reports a
    // switch, the parity of the counter gives the opacity: 5 shows the line, 6 hides it. It is set
    // before lineTo adds the new point.
    if (dashed && FreehandTrace::dash(manolibera_distance, prevX, prevY, manolibera_alpha, point, DASH_RUN))
        backline->setLineOpacity(manolibera_alpha % 2);
    FreehandTrace::record(lastpoints, point);
    backline->lineTo(point);
}

void Popup_lavagna::stop_manolibera(QGraphicsItem *, const QPointF &at)
{
    if (!started_drag || !backline)
        return;
    started_drag = false;
    unwire(&Popup_lavagna::draw_manolibera);
    // Taken out of the member first, so that a further move or release finds no stroke to change.
    StrokeItem *stroke = backline;
    backline = nullptr;
    const bool headed = manolibera_selected == 3 || manolibera_selected == 4;
    const QPointF tip = area_lavoro->mapFromScene(at);
    // The head is aimed from the first of the kept points to the release point, a longer base than
    // the last small segment, which would make its direction jittery. Plain strokes finish with an
    // empty polygon.
    stroke->finish(headed && !lastpoints.isEmpty()
                       ? FreehandTrace::arrowhead(lastpoints.first(), tip, arrow_size, arrow_ratio, arrow_fullness1,
                                                  arrow_fullness2)
                       : QPolygonF());
    // The stroke has been a child of area_lavoro since the press, so it needs no parenting here.
    // There is no size test as for shapes: a press and release without a move is recorded too.
    pushInsert(stroke);
}

// ---- help ----

void Popup_lavagna::show_info()
{
    // pp_info is a QPointer and turns null if the page is destroyed with its parent, so a new page
    // is made only when none is alive.
    if (!pp_info) {
        pp_info = new popup_infolavagna(stage);
        // The page lives as long as the board.
        connect(this, &QObject::destroyed, pp_info, &QObject::deleteLater);
    }
    // Runs at every showing; UniqueConnection keeps repeated calls from stacking up connections,
    // which would call hide_info several times per tap.
    connect(pp_info, &popup_infolavagna::tapped, this, &Popup_lavagna::hide_info, Qt::UniqueConnection);
    // Taken anew each time, so the page fits a stage that has been resized since the last showing.
    if (stage)
        pp_info->setGeometry(stage->rect());
    PopupLayer::add(pp_info, stage);
}

void Popup_lavagna::hide_info()
{
    // Only hidden, so the next show_info uses the same page again.
    if (pp_info)
        pp_info->hide();
}
