/*
 * Builds the board's pieces as ClipItems whose faces are painted by LavagnaArt, centred on the
 * item's origin. A coloured piece gets a face for each colour and shows the one asked for; a
 * jersey also gets a child text with its number. That text is the number's store: jerseyNumber
 * finds the child by its tag and parses it back.
 */
#include "LavagnaOggetti.h"

#include "drawing/ClipItem.h"
#include "drawing/LavagnaArt.h"
#include "styles/OrvaldaStyle.h"

#include <QFont>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <QPen>

namespace {
const char *const Kinds[] = {"color_maglietta", "color_player2", "color_player1", "color_bottone", "color_cinesino"};

// The jersey's number, drawn over the chest in a colour that stands out from the jersey's.
class NumberText : public QGraphicsSimpleTextItem
{
public:
    NumberText(int number, int colour, QGraphicsItem *parent) : QGraphicsSimpleTextItem(parent)
    {
        QFont f(OrvaldaStyle::sansFamily());
        f.setBold(true);
        f.setPixelSize(17);
        setFont(f);
        const QColor fill = LavagnaArt::colorObjectColour(colour);
        // A fill lighter than 150 takes near-black digits, a darker one white.
        setBrush(fill.lightness() > 150 ? QColor(0x21, 0x21, 0x21) : QColor(Qt::white));
        setAcceptedMouseButtons(Qt::NoButton);
        setData(0, QStringLiteral("num_tf"));
        setText(number > 0 ? QString::number(number) : QString());
        // Measured after the text and font are set; a box 20 wide is placed at x = -10, and 3
        // lower than centred.
        const QRectF box = boundingRect();
        setPos(-box.width() / 2, -box.height() / 2 + 3);
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }
};

QGraphicsSimpleTextItem *numTf(const ClipItem *item)
{
    // The cast below relies on the tag, which NumberText sets on itself.
    for (QGraphicsItem *child : item->childItems()) {
        if (child->data(0).toString() == QLatin1String("num_tf"))
            return static_cast<QGraphicsSimpleTextItem *>(child);
    }
    return nullptr;
}
} // namespace

ClipItem *LavagnaOggetti::oggetto(int n)
{
    auto *item = new ClipItem(QStringLiteral("oggetto_%1").arg(n));
    const QRectF r(-OBJECT_SIZE / 2, -OBJECT_SIZE / 2, OBJECT_SIZE, OBJECT_SIZE);
    item->addFace(r, [n, r](QPainter &p) { LavagnaArt::object(p, n, r); });
    // Drawn once into a pixmap: a drag repaints the pieces it passes over by copying them.
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return item;
}

QString LavagnaOggetti::colorKindName(int kind)
{
    return kind >= 1 && kind <= 5 ? QLatin1String(Kinds[kind - 1]) : QString();
}

ClipItem *LavagnaOggetti::colorObject(int kind, int colour, int number)
{
    auto *item = new ClipItem(colorKindName(kind));
    const QRectF r(-COLOR_SIZE / 2, -COLOR_SIZE / 2, COLOR_SIZE, COLOR_SIZE);
    // Faces go in by colour order, so the colour number also picks the face.
    for (int c = 1; c <= LavagnaArt::COLOURS; ++c)
        item->addFace(r, [kind, c, r](QPainter &p) { LavagnaArt::colorObject(p, kind, c, r); });
    item->setFace(colour);
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    if (kind == 1) {
        auto *num = new NumberText(number, colour, item);
        // Colour 5 still gets the child, merely hidden, so jerseyNumber tests the face first.
        num->setVisible(colour != NUMBER_FACE);
    }
    return item;
}

int LavagnaOggetti::jerseyNumber(const ClipItem *item)
{
    if (!item || item->objectName() != QLatin1String(Kinds[0]) || item->face() == NUMBER_FACE)
        return -1;
    const QGraphicsSimpleTextItem *num = numTf(item);
    bool ok = false;
    // A jersey made with 0 or -1 has empty text, which fails to parse and gives -1.
    const int n = num ? num->text().toInt(&ok) : -1;
    return ok ? n : -1;
}
