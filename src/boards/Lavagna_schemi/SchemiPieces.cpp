/*
 * Builds the painted pieces of the exercise board: its layered areas and the buttons of its
 * toolbar. Each piece is a ClipItem whose faces are painting functions, and the face number
 * carries the state, such as the chosen background or tool variant. The helpers here paint plates,
 * icons and frames, while LavagnaArt paints the board art, so a button and the area it controls
 * show the same picture. Some buttons also own child items that are shown or hidden when the face
 * changes. setColourPart finds one of these by its position, so the order in which children are
 * created matters.
 */
#include "SchemiPieces.h"

#include "Symbols.h"
#include "drawing/ClipItem.h"
#include "drawing/LavagnaArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {
const QRectF Board(0, 0, SchemiPieces::BOARD_W, SchemiPieces::BOARD_H);
const QRectF Button(0, 0, SchemiPieces::BUTTON, SchemiPieces::BUTTON);
// Ink is for icons on the dark plate, Dark for those on the amber plate of a running tool.
const QColor Ink(0xf2, 0xf5, 0xf0);
const QColor Amber(0xff, 0xc1, 0x2e);
const QColor Dark(0x16, 0x22, 0x1b);

// The plate of a toolbar button; `on` for the face of a running tool.
void plate(QPainter &p, bool on)
{
    // The inset leaves room for the outline, half of whose 1.5 width falls outside the rectangle
    // and would otherwise be cut at the button's edge.
    const QRectF r = Button.adjusted(2, 2, -2, -2);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (on) {
        g.setColorAt(0, Amber.lighter(112));
        g.setColorAt(1, Amber.darker(112));
    } else {
        g.setColorAt(0, QColor(0x2c, 0x3d, 0x33));
        g.setColorAt(1, QColor(0x1a, 0x26, 0x1f));
    }
    p.setPen(QPen(on ? Amber.darker(140) : QColor(255, 255, 255, 60), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);
}

QRectF inner()
{
    return Button.adjusted(12, 12, -12, -12);
}

// Round caps reach half the pen width past each end, so lines that must stay inside a frame have
// to stop short of it.
QPen stroke(const QColor &c, double w = 4)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A filled triangle with its point at tip, facing along angle; the two back corners lie size away,
// 0.5 radians to either side. A tip at (20, 20) with angle 0 and size 8 has them near (13, 16) and
// (13, 24). The painter is left without a pen, so a caller that strokes afterwards must set one.
void arrowTip(QPainter &p, const QPointF &tip, double angle, const QColor &c, double size = 8)
{
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - QPointF(qCos(angle - 0.5), qSin(angle - 0.5)) * size);
    head.lineTo(tip - QPointF(qCos(angle + 0.5), qSin(angle + 0.5)) * size);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// The icon of a button's plain face, in the ink colour given.
void icon(QPainter &p, const QString &name, const QColor &c)
{
    // The name picks the drawing, and an unknown name draws nothing. Pen and brush are set here as
    // a common start; branches that need others replace them.
    const QRectF r = inner();
    const QPointF m = r.center();
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(c, 3.5));
    if (name == QLatin1String("btn_move")) {
        p.drawLine(QPointF(r.left() + 3, m.y()), QPointF(r.right() - 3, m.y()));
        p.drawLine(QPointF(m.x(), r.top() + 3), QPointF(m.x(), r.bottom() - 3));
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            arrowTip(p, m + QPointF(qCos(a), qSin(a)) * (r.width() / 2), a, c, 9);
        }
    } else if (name == QLatin1String("btn_rotate")) {
        // Qt counts arcs in sixteenths of a degree, counterclockwise from the right. This one
        // starts at 60 degrees and runs for 280, which leaves a gap of 80 on the right.
        p.drawArc(r.adjusted(4, 4, -4, -4), 60 * 16, 280 * 16);
        // The start of the arc again: 60 degrees counterclockwise is -60 here, because y grows
        // downward. The radius is less by 4 to match the inset of the arc.
        const double a = qDegreesToRadians(-60.0);
        const QPointF end = m + QPointF(qCos(a), qSin(a)) * (r.width() / 2 - 4);
        arrowTip(p, end + QPointF(3, 4), qDegreesToRadians(40.0), c, 11);
    } else if (name == QLatin1String("btn_canc")) {
        p.drawLine(r.topLeft() + QPointF(8, 10), QPointF(r.right() - 8, r.top() + 10));
        p.drawRoundedRect(QRectF(r.left() + 11, r.top() + 14, r.width() - 22, r.height() - 15), 3, 3);
        p.drawLine(QPointF(m.x() - 5, r.top() + 4), QPointF(m.x() + 5, r.top() + 4));
        p.setPen(stroke(c, 2.5));
        // Three ribs, drawn with a thinner pen so that they stay apart inside the narrow body.
        for (double dx : {-4.5, 0.0, 4.5})
            p.drawLine(QPointF(m.x() + dx, r.top() + 20), QPointF(m.x() + dx, r.bottom() - 6));
    } else if (name == QLatin1String("btn_text")) {
        QFont f = p.font();
        f.setPixelSize(34);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("T"));
    } else if (name == QLatin1String("btn_shapes")) {
        p.drawRect(QRectF(r.left(), r.top() + 14, 20, 20));
        p.drawEllipse(QPointF(r.right() - 10, r.top() + 12), 10, 10);
        p.drawPolygon(LavagnaArt::regularPolygon(QPointF(r.right() - 10, r.bottom() - 6), 10, 3));
    } else if (name == QLatin1String("btn_objects")) {
        // The first object serves as the icon and is painted without the ink colour passed in.
        LavagnaArt::object(p, 1, r);
    } else if (name == QLatin1String("btn_colorobjects")) {
        LavagnaArt::colorObject(p, 1, 1, r.adjusted(-2, -2, 2, 2));
    } else if (name == QLatin1String("btn_linea")) {
        LavagnaArt::lineType(p, 3, c, r.adjusted(-6, 4, 6, -4));
    } else if (name == QLatin1String("btn_manolibera")) {
        LavagnaArt::strokeType(p, 1, c, r.adjusted(-6, 0, 6, 0));
    } else if (name == QLatin1String("btn_back")) {
        QPainterPath path;
        path.moveTo(r.left() + 6, m.y() - 4);
        path.lineTo(r.right() - 12, m.y() - 4);
        path.quadTo(r.right(), m.y() - 4, r.right(), m.y() + 6);
        path.quadTo(r.right(), r.bottom() - 2, r.right() - 12, r.bottom() - 2);
        path.lineTo(m.x() - 2, r.bottom() - 2);
        p.drawPath(path);
        arrowTip(p, QPointF(r.left() + 1, m.y() - 4), M_PI, c, 11);
    } else if (name == QLatin1String("btn_clear")) {
        // An eraser.
        p.save();
        // With the origin moved to the centre, the eraser turns about its own middle. The state is
        // restored before the line below it is drawn, which has to stay level.
        p.translate(m);
        p.rotate(-35);
        p.setBrush(QColor(c.red(), c.green(), c.blue(), 60));
        p.drawRoundedRect(QRectF(-16, -9, 32, 18), 3, 3);
        p.drawLine(QPointF(-4, -9), QPointF(-4, 9));
        p.restore();
        p.setPen(stroke(c, 2.5));
        p.drawLine(QPointF(r.left() + 4, r.bottom()), QPointF(r.right() - 4, r.bottom()));
    } else if (name == QLatin1String("btn_info")) {
        p.drawEllipse(m, r.width() / 2 - 1, r.height() / 2 - 1);
        QFont f = p.font();
        f.setPixelSize(26);
        f.setBold(true);
        f.setItalic(true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
    }
}

// A miniature in the button: the board art in a small framed window.
void miniature(QPainter &p, const std::function<void(QPainter &, const QRectF &)> &art)
{
    const QRectF r = Button.adjusted(6, 13, -6, -13);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r, 4, 4);
    // The art is clipped to the rounded window, so nothing it paints can spill over the plate.
    p.setClipPath(clip);
    art(p, r);
    p.restore();
    // The frame comes after the clip is lifted; under it the outer half of the line would be
    // missing.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 4, 4);
}

// A miniature of an overlay has no board background behind it, so a plain green stands in for one.
void groundUnder(QPainter &p, const QRectF &r)
{
    p.fillRect(r, QColor(0x2e, 0x7d, 0x3b));
}

// Makes a board-sized item with faces 1 to faces, each passing its own number to the same art
// function. The function pointer and the number are captured by value, as painting happens long
// after this call returns.
ClipItem *area(const QString &name, int faces, void (*art)(QPainter &, int, const QRectF &))
{
    auto *item = new ClipItem(name);
    for (int k = 1; k <= faces; ++k)
        item->addFace(Board, [art, k](QPainter &p) { art(p, k, Board); });
    // The areas show; only the work area takes the pointer. A face is drawn once into a cached
    // picture, which every repaint of the board copies.
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return item;
}

// A colour part of the line and freehand buttons: the type of face t in white and in black.
ClipItem *colourPart(bool linea, int type, QGraphicsItem *parent)
{
    // Face 1 is white and face 2 black. The type is fixed when the part is made, so another type
    // needs another part.
    auto *part = new ClipItem(QStringLiteral("colore"), parent);
    for (const QColor &c : {QColor(Qt::white), QColor(Qt::black)}) {
        part->addFace(Button, [linea, type, c](QPainter &p) {
            const QRectF r = inner().adjusted(-6, 2, 6, -2);
            linea ? LavagnaArt::lineType(p, type, c, r) : LavagnaArt::strokeType(p, type, c, r);
        });
    }
    return part;
}
} // namespace

// btn_bckgrnd has the same number of faces and paints them with the same function, so one face
// number means the same background on the button and on the board.
ClipItem *SchemiPieces::area_sfondo()
{
    return area(QStringLiteral("area_sfondo"), LavagnaArt::BACKGROUNDS + 1, &LavagnaArt::background);
}

// Face 1 is the empty overlay, which clearing the board returns to. The faces match those of
// btn_gesso.
ClipItem *SchemiPieces::area_gessi()
{
    return area(QStringLiteral("area_gessi"), LavagnaArt::OVERLAYS, &LavagnaArt::chalk);
}

// The counterpart of area_gessi for the exercise art, with faces that match those of btn_cinesini.
ClipItem *SchemiPieces::area_esercizi()
{
    return area(QStringLiteral("area_esercizi"), LavagnaArt::OVERLAYS, &LavagnaArt::exercise);
}

ClipItem *SchemiPieces::area_lavoro_schemi()
{
    // The backdrop must remain the first child. The insertion tools read the board's size from it,
    // and clearing the board deletes every child after the first.
    auto *work = new ClipItem(QStringLiteral("area_lavoro_schemi"));
    auto *backdrop = new ClipItem(QStringLiteral("sfondo_lavoro"), work);
    // A thin frame round the board; the rest lets the background show through, yet takes taps.
    backdrop->addFace(Board, [](QPainter &p) {
        // A pen 4 wide on a rectangle inset by 2 just touches the board's edge without crossing
        // it.
        p.setPen(QPen(QColor(0, 0, 0, 90), 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Board.adjusted(2, 2, -2, -2));
        p.setPen(QPen(QColor(255, 255, 255, 50), 1));
        p.drawRect(Board.adjusted(5, 5, -5, -5));
    });
    return work;
}

// The name decides which faces a button gets and in what order, and face numbers follow that
// order. Background and overlay buttons have one miniature per choice and no icon. The others
// begin with the plain icon as face 1, so variant n is face n + 1. A name not listed below gets
// the plain face alone.
ClipItem *SchemiPieces::button(const QString &name)
{
    auto *b = new ClipItem(name);
    b->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    auto addPlain = [b, name](bool on) {
        // The face keeps its own copies of the name and the flag, since it is painted after this
        // function has ended.
        b->addFace(Button, [name, on](QPainter &p) {
            plate(p, on);
            icon(p, name, on ? Dark : Ink);
        });
    };
    auto addVariant = [b](const std::function<void(QPainter &)> &art) {
        // Variants stand on the amber plate, which marks the tool as running. The painter function
        // is copied into the face, so callers may pass a temporary.
        b->addFace(Button, [art](QPainter &p) {
            plate(p, true);
            art(p);
        });
    };
    if (name == QLatin1String("btn_bckgrnd")) {
        // The chosen background is the face: 1 to 12.
        for (int k = 1; k <= LavagnaArt::BACKGROUNDS + 1; ++k)
            b->addFace(Button, [k](QPainter &p) {
                // The plate stays dark, because these faces show a choice and not a running tool.
                plate(p, false);
                miniature(p, [k](QPainter &q, const QRectF &r) { LavagnaArt::background(q, k, r); });
            });
        return b;
    }
    if (name == QLatin1String("btn_gesso") || name == QLatin1String("btn_cinesini")) {
        const bool gesso = name == QLatin1String("btn_gesso");
        for (int k = 1; k <= LavagnaArt::OVERLAYS; ++k)
            b->addFace(Button, [k, gesso](QPainter &p) {
                plate(p, false);
                miniature(p, [k, gesso](QPainter &q, const QRectF &r) {
                    groundUnder(q, r);
                    if (k == 1) {
                        // The empty overlay: a faint sign of what the button offers.
                        gesso ? LavagnaArt::chalk(q, 5, r) : LavagnaArt::exercise(q, 2, r);
                        // The ground's own green, at 150 of 255 about 59% opaque, so the sample
                        // seems to sink into it.
                        q.fillRect(r, QColor(0x2e, 0x7d, 0x3b, 150));
                    } else {
                        gesso ? LavagnaArt::chalk(q, k, r) : LavagnaArt::exercise(q, k, r);
                    }
                });
            });
        return b;
    }
    addPlain(false);
    if (name == QLatin1String("btn_move") || name == QLatin1String("btn_rotate") || name == QLatin1String("btn_canc") ||
        name == QLatin1String("btn_text")) {
        // Face 2, the same icon on the amber plate, for tools without variants.
        addPlain(true);
    } else if (name == QLatin1String("btn_shapes")) {
        // Faces follow the order of shapeNames, so reordering that list changes which face shows
        // which shape.
        for (const QString &shape : LavagnaArt::shapeNames())
            addVariant([shape](QPainter &p) { LavagnaArt::shape(p, shape, Dark, inner().adjusted(-4, -4, 4, 4), 3); });
    } else if (name == QLatin1String("btn_objects")) {
        // Object n is on face n + 1.
        for (int n = 1; n <= LavagnaArt::OBJECTS; ++n)
            addVariant([n](QPainter &p) {
                // Light things need a darker ground to show.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x2e, 0x7d, 0x3b));
                p.drawRoundedRect(Button.adjusted(7, 7, -7, -7), 8, 8);
                LavagnaArt::object(p, n, inner().adjusted(-3, -3, 3, 3));
            });
    } else if (name == QLatin1String("btn_colorobjects")) {
        for (int k = 1; k <= LavagnaArt::COLOUR_KINDS; ++k) {
            // The face paints just the plate; the picture comes from the child part above it. Kind
            // and colour are thus chosen separately: kind 2 in colour 3 is face 3 of the button
            // with face 3 of inner_button2.
            addVariant([](QPainter &) {});
            // The kind in each colour, shown by the button's face k + 1.
            auto *part = new ClipItem(QStringLiteral("inner_button%1").arg(k), b);
            for (int c = 1; c <= LavagnaArt::COLOURS; ++c)
                part->addFace(
                    Button, [k, c](QPainter &p) { LavagnaArt::colorObject(p, k, c, inner().adjusted(-3, -3, 3, 3)); });
            // The button starts on its plain icon, where no part may show.
            part->setVisible(false);
        }
        // Face k + 1 shows the kind k through its part; face 1 is the plain icon.
        QObject::connect(b, &ClipItem::faceChanged, b, [b](int face) {
            // Face 3 shows inner_button2 and hides the rest. Face 1 looks for inner_button0, which
            // does not exist, so all parts are hidden. The cast requires that all children of this
            // button are ClipItems.
            for (QGraphicsItem *part : b->childItems())
                part->setVisible(static_cast<ClipItem *>(part)->objectName() ==
                                 QStringLiteral("inner_button%1").arg(face - 1));
        });
    } else if (name == QLatin1String("btn_linea") || name == QLatin1String("btn_manolibera")) {
        const bool linea = name == QLatin1String("btn_linea");
        const int types = linea ? LavagnaArt::LINE_TYPES : LavagnaArt::STROKE_TYPES;
        // These faces hold the ground alone, one for each type; the line itself is painted by the
        // colour part.
        for (int t = 1; t <= types; ++t)
            addVariant([](QPainter &p) {
                // A mid ground, on which both a white and a black line read.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x6f, 0x8f, 0x7a));
                p.drawRoundedRect(Button.adjusted(7, 7, -7, -7), 8, 8);
            });
        // The third child is the colour part of the chosen type, made anew for each type.
        auto *mark = new ClipItem(QStringLiteral("segno"), b);
        // A small triangle in the lower right corner, child 0 of the button.
        mark->addFace(Button, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x16, 0x22, 0x1b, 160));
            p.drawPolygon(QPolygonF({QPointF(50, 57), QPointF(57, 50), QPointF(57, 57)}));
        });
        mark->setVisible(false);
        auto *shine = new ClipItem(QStringLiteral("riflesso"), b);
        // A pale band across the top, child 1. It has to be created before the colour part so that
        // the latter gets index 2.
        shine->addFace(Button, [](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 40));
            p.drawRoundedRect(QRectF(6, 4, 52, 14), 6, 6);
        });
        shine->setVisible(false);
        // Type 1 is a first filling that keeps the third place occupied until setColourPart
        // replaces it.
        colourPart(linea, 1, b)->setVisible(false);
        // The children are looked up at each change of face, so a colour part made later is
        // covered as well. On face 1, the plain icon, all of them are hidden.
        QObject::connect(b, &ClipItem::faceChanged, b, [b](int face) {
            for (QGraphicsItem *part : b->childItems())
                part->setVisible(face > 1);
        });
    }
    return b;
}

// Replaces the colour part of a line or freehand button with one for the given type. Pointers to
// the former part become invalid, and its face is not carried over, so a caller that wants a
// certain colour must set it on the new part.
void SchemiPieces::setColourPart(ClipItem *button, int type)
{
    const bool linea = button->objectName() == QLatin1String("btn_linea");
    const QList<QGraphicsItem *> parts = button->childItems();
    // Deleting the part removes it from the button's children, and the new one is added at the
    // end, which is index 2 again. Further children created after the colour part would break
    // this.
    if (parts.size() > 2)
        delete parts.at(2);
    // The new part missed any earlier face change, so its visibility is taken from the button's
    // present face.
    colourPart(linea, type, button)->setVisible(button->face() > 1);
}
