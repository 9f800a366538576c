/*
 * Builds the nine option panels as hidden children of the popup, all of one fixed size. Panel n
 * starts as a titled frame and is then filled by the function for its number, from three layouts:
 * a grid of tiles, a labelled row of options, or tiles holding a smaller preview. Tile pictures
 * are painter functions that run later, when a control is drawn, so they capture their values by
 * copy. Names and pictures travel as parallel lists, and the numbers in names count from 1. No
 * signal is connected here; panels are only laid out.
 */
#include "LavagnaPannelli.h"

#include "drawing/LavagnaArt.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PanelControl.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {
using Painter = PanelControl::Painter;

// Backing for the tiles of the overlays, the objects and the coloured objects.
const QColor Ground(0x2e, 0x7d, 0x3b);

// The popup owns the panel through its parent link. The object name and the name in the style
// sheet must stay the same, because the rule is tied to that name: it keeps the background and
// border on the frame and off the labels inside it, which are QFrames too.
QWidget *box(int n, const QString &title, QWidget *popup)
{
    auto *panel = new QFrame(popup);
    panel->setObjectName(QStringLiteral("pannello_%1").arg(n));
    panel->setFixedSize(LavagnaPannelli::SIZE);
    panel->setStyleSheet(QStringLiteral("QFrame#pannello_%1 { background: rgba(14, 28, 20, 238); border: 2px solid "
                                        "rgba(255, 255, 255, 90); border-radius: 18px; }")
                             .arg(n));
    auto *label = new QLabel(title, panel);
    label->setObjectName(QStringLiteral("titolo_pannello"));
    label->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TITLE_PX, true));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent; border: none;"));
    label->setGeometry(32, 18, LavagnaPannelli::SIZE.width() - 64, 40);
    // An explicitly hidden child stays hidden when its parent is shown, so opening the popup
    // doesn't bring up every panel at once.
    panel->hide();
    return panel;
}

// Tiles in rows of `cols`, centred across the panel, the first row at `top`.
void grid(QWidget *panel, const QStringList &names, const QList<Painter> &faces, int cols, QSize tile, int top,
          int gap = 18)
{
    // The width comes from the column count, not the number of names: 4 tiles of 224 with gaps of
    // 18 take 4 * 224 + 3 * 18 = 950. A short last row therefore starts at the left edge of the
    // grid instead of being centred.
    const int width = cols * tile.width() + (cols - 1) * gap;
    const int left = (LavagnaPannelli::SIZE.width() - width) / 2;
    // There must be at least as many faces as names, since both are read with the same index.
    for (int i = 0; i < names.size(); ++i) {
        auto *c = new PanelControl(names[i], PanelControl::Look::Tile, panel);
        c->addFace(faces[i]);
        // With 4 columns, index 5 falls in column 1 of row 1; for tiles of 224 by 146 that is 242
        // right of the first tile and 164 below it.
        c->setGeometry(left + (i % cols) * (tile.width() + gap), top + (i / cols) * (tile.height() + gap), tile.width(),
                       tile.height());
    }
}

void ground(QPainter &p, const QRectF &r)
{
    p.fillRect(r, Ground);
}

// The text sits on the bottom edge of the rectangle, so callers place it by moving that edge.
void caption(QPainter &p, const QRectF &r, const QString &text)
{
    p.setFont(OrvaldaStyle::sansFont(15, true));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignBottom, text);
}

void panel1(QWidget *panel)
{
    QStringList names;
    QList<Painter> faces;
    for (int k = 1; k <= LavagnaArt::BACKGROUNDS; ++k) {
        names << QStringLiteral("lcampo%1").arg(k);
        faces << [k](QPainter &p, const QRectF &r) { LavagnaArt::background(p, k, r); };
    }
    // This tile goes last, after the numbered backgrounds, and shows a background with a caption
    // on it.
    names << QStringLiteral("carica_sfondo_btn");
    faces << [](QPainter &p, const QRectF &r) {
        LavagnaArt::background(p, 12, r);
        caption(p, r.adjusted(0, 0, 0, -8), QStringLiteral("Carica un'immagine"));
    };
    grid(panel, names, faces, 4, QSize(224, 146), 78);
}

void overlayPanel(QWidget *panel, const QString &prefix, bool gesso)
{
    QStringList names;
    QList<Painter> faces;
    for (int k = 1; k <= LavagnaArt::OVERLAYS; ++k) {
        names << prefix + QString::number(k);
        // The number is copied into the painter because the loop variable is gone by the time the
        // tile is drawn.
        faces << [k, gesso](QPainter &p, const QRectF &r) {
            ground(p, r);
            gesso ? LavagnaArt::chalk(p, k, r) : LavagnaArt::exercise(p, k, r);
            // On a face 140 high the bottom edge moves up by 60, to 80, which puts the caption
            // near the middle.
            if (k == 1)
                caption(p, r.adjusted(0, 0, 0, -r.height() / 2 + 10), QStringLiteral("Nessuno"));
        };
    }
    grid(panel, names, faces, 5, QSize(180, 140), 86);
}
// Option rows: a label, then the group's tiles.
void optionRow(QWidget *panel, const QString &label, int y, const QStringList &names, const QList<Painter> &faces,
               QSize tile = QSize(96, 72))
{
    auto *text = new QLabel(label, panel);
    text->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX, true));
    text->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 210); background: transparent; border: none;"));
    // The label ends at 286, just before the first tile at 300. It is as tall as the tiles, so its
    // vertically centred text lines up with them.
    text->setGeometry(96, y, 190, tile.height());
    for (int i = 0; i < names.size(); ++i) {
        auto *c = new PanelControl(names[i], PanelControl::Look::Tile, panel);
        c->addFace(faces[i]);
        // With the default tile the step is 96 + 16 = 112, so five tiles start at 300, 412, 524,
        // 636 and 748 and end at 844.
        c->setGeometry(300 + i * (tile.width() + 16), y, tile.width(), tile.height());
    }
}

// The count must not exceed the number of faces given with the names, because grid and optionRow
// index the faces by name.
QStringList numbered(const QString &prefix, int count)
{
    QStringList out;
    for (int k = 1; k <= count; ++k)
        out << prefix + QString::number(k);
    return out;
}

// Three sizes as pen widths across the tile.
QList<Painter> widthFaces(double base)
{
    QList<Painter> out;
    for (int k = 1; k <= 3; ++k)
        out << [k, base](QPainter &p, const QRectF &r) {
            // A base of 2 gives pens of 4, 6 and 8, and a base of 1.5 gives 3, 4.5 and 6. Round
            // caps reach half a pen width past the ends, which the inset of 12 leaves room for.
            p.setPen(QPen(Qt::white, base * (k + 1), Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + 12, r.center().y()), QPointF(r.right() - 12, r.center().y()));
        };
    return out;
}

// Three sizes as the growing picture of the panel's things.
QList<Painter> scaleFaces(const std::function<void(QPainter &, const QRectF &)> &thing)
{
    QList<Painter> out;
    for (double scale : {0.62, 0.8, 1.0})
        out << [scale, thing](QPainter &p, const QRectF &r) {
            // The picture is a centred square measured on the tile's height: 72 high gives sides
            // of about 45, 58 and 72.
            const double s = r.height() * scale;
            thing(p, QRectF(r.center().x() - s / 2, r.center().y() - s / 2, s, s));
        };
    return out;
}

QList<Painter> swatches(const QList<QColor> &colours)
{
    QList<Painter> out;
    for (const QColor &c : colours)
        out << [c](QPainter &p, const QRectF &r) {
            p.setPen(QPen(QColor(120, 120, 120), 2));
            p.setBrush(c);
            // This is a radius, so the disc is 72% of the tile's height across. The grey outline
            // marks its edge whatever the colour.
            const double s = r.height() * 0.36;
            p.drawEllipse(r.center(), s, s);
        };
    return out;
}

// The order gives the colour tiles their numbers, 1 for white and 2 for black. The previews of
// panels 7 and 8 add their faces in the same order, so changing it here changes both together.
const QList<QColor> WhiteBlack{Qt::white, Qt::black};

// A tile with a preview inside it: the preview closed to the pointer, so a tap on it is the tile's.
void tilesWithPreviews(QWidget *panel, const QStringList &names, const QStringList &previews, int top, QSize tile,
                       const std::function<QList<Painter>(int)> &previewFaces, const QColor &ground)
{
    const int gap = 18;
    // Everything stands in a single row: five tiles of 164 with four gaps of 18 take 892.
    const int width = int(names.size()) * tile.width() + (int(names.size()) - 1) * gap;
    const int left = (LavagnaPannelli::SIZE.width() - width) / 2;
    for (int i = 0; i < names.size(); ++i) {
        auto *c = new PanelControl(names[i], PanelControl::Look::Tile, panel);
        c->addFace([ground](QPainter &p, const QRectF &r) {
            // An invalid colour leaves the tile's own face empty, with the preview alone drawn on
            // it.
            if (ground.isValid()) {
                p.setPen(Qt::NoPen);
                p.setBrush(ground);
                p.drawRoundedRect(r, 6, 6);
            }
        });
        c->setGeometry(left + i * (tile.width() + gap), top, tile.width(), tile.height());
        auto *preview = new PanelControl(previews[i], PanelControl::Look::Bare, c);
        // The painters are asked for by type, counted from 1, and the preview gets one face per
        // colour, in colour order.
        for (const Painter &face : previewFaces(i + 1))
            preview->addFace(face);
        // The position is relative to the tile, which is the preview's parent: a tile of 164 by 96
        // holds a preview of 144 by 76 at 10, 10.
        preview->setGeometry(QRect(QPoint(), tile).adjusted(10, 10, -10, -10));
    }
}

void panel4(QWidget *panel)
{
    QList<Painter> faces;
    // The shape names must number at least ten, to match the ten tiles below, and their order
    // decides which shape each forma_ number shows.
    for (const QString &name : LavagnaArt::shapeNames())
        faces << [name](QPainter &p, const QRectF &r) { LavagnaArt::shape(p, name, Qt::white, r, 3); };
    // Ten shapes in five columns make two rows, ending at 78 + 2 * 110 + 16 = 314, above the first
    // option row at 356.
    grid(panel, numbered(QStringLiteral("forma_"), 10), faces, 5, QSize(150, 110), 78, 16);
    optionRow(panel, QStringLiteral("Spessore"), 356, numbered(QStringLiteral("shape_size_"), 3), widthFaces(1.5));
    optionRow(panel, QStringLiteral("Colore"), 452, numbered(QStringLiteral("shape_color_"), 2), swatches(WhiteBlack));
}

void panel5(QWidget *panel)
{
    QList<Painter> faces;
    for (int n = 1; n <= LavagnaArt::OBJECTS; ++n)
        faces << [n](QPainter &p, const QRectF &r) {
            p.fillRect(r, Ground);
            LavagnaArt::object(p, n, r.adjusted(4, 4, -4, -4));
        };
    // Fifteen objects make three rows, ending at 74 + 3 * 100 + 2 * 14 = 402. More rows or taller
    // tiles would run into the size row at 446.
    grid(panel, numbered(QStringLiteral("obj_"), 15), faces, 5, QSize(136, 100), 74, 14);
    optionRow(panel, QStringLiteral("Dimensione"), 446, numbered(QStringLiteral("obj_size_"), 3),
              scaleFaces([](QPainter &p, const QRectF &r) { LavagnaArt::object(p, 1, r); }));
}

void panel6(QWidget *panel)
{
    // The order follows the kind numbers used by LavagnaOggetti, with color_player2 as kind 2 and
    // color_player1 as kind 3. Sorting the list would put names on the wrong previews.
    static const QStringList previews{"color_maglietta_switch", "color_player2_switch", "color_player1_switch",
                                      "color_bottone_switch", "color_cinesino_switch"};
    tilesWithPreviews(
        panel, numbered(QStringLiteral("objcolor_"), 5), previews, 84, QSize(150, 140),
        [](int kind) {
            QList<Painter> faces;
            for (int c = 1; c <= LavagnaArt::COLOURS; ++c)
                faces << [kind, c](QPainter &p, const QRectF &r) { LavagnaArt::colorObject(p, kind, c, r); };
            return faces;
        },
        Ground);
    // The sizes are shown on one fixed sample, kind 4 in colour 4, whatever kind is chosen.
    optionRow(panel, QStringLiteral("Dimensione"), 280, numbered(QStringLiteral("colorobj_size_"), 3),
              scaleFaces([](QPainter &p, const QRectF &r) { LavagnaArt::colorObject(p, 4, 4, r); }));
    // The swatches take their colours from LavagnaArt, so that swatch c matches the pieces of
    // colour c.
    QList<QColor> colours;
    for (int c = 1; c <= LavagnaArt::COLOURS; ++c)
        colours << LavagnaArt::colorObjectColour(c);
    optionRow(panel, QStringLiteral("Colore"), 380, numbered(QStringLiteral("colobj_color_"), 5), swatches(colours));
}

// A middle tone, on which both the white and the black faces of the line previews can be seen.
const QColor MidGround(0x6f, 0x8f, 0x7a);

void panel7(QWidget *panel)
{
    tilesWithPreviews(
        panel, numbered(QStringLiteral("tlinea_"), 5),
        {"linea1_switcher", "linea2_switcher", "linea3_switcher", "linea4_switcher", "linea5_switcher"}, 80,
        QSize(164, 96),
        [](int type) {
            // Two faces for each line type, white first, matching linea_color_1 and linea_color_2.
            QList<Painter> faces;
            for (const QColor &c : WhiteBlack)
                faces << [type, c](QPainter &p, const QRectF &r) { LavagnaArt::lineType(p, type, c, r); };
            return faces;
        },
        MidGround);
    optionRow(panel, QStringLiteral("Spessore"), 220, numbered(QStringLiteral("linea_size_"), 3), widthFaces(2));
    optionRow(panel, QStringLiteral("Colore"), 316, numbered(QStringLiteral("linea_color_"), 2), swatches(WhiteBlack));
    QList<Painter> orient;
    // The first orientation is drawn as a plain slanted line, the second as a line at 45° over a
    // dotted base.
    orient << [](QPainter &p, const QRectF &r) {
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + 14, r.bottom() - 8), QPointF(r.right() - 14, r.top() + r.height() * 0.42));
    };
    orient << [](QPainter &p, const QRectF &r) {
        p.setPen(QPen(QColor(255, 255, 255, 110), 1.5, Qt::DotLine));
        const QPointF o(r.left() + 16, r.bottom() - 8);
        p.drawLine(o, QPointF(r.right() - 10, o.y()));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        // The same length across and up makes the angle exactly 45°: on a face 72 high it is 48
        // each way. The vertical part is negative because y grows downwards.
        p.drawLine(o, o + QPointF(r.height() - 24, -(r.height() - 24)));
        p.setFont(OrvaldaStyle::sansFont(15, true));
        p.drawText(r.adjusted(0, 2, -6, 0), Qt::AlignRight | Qt::AlignTop, QStringLiteral("45°"));
    };
    optionRow(panel, QStringLiteral("Orientamento"), 412, numbered(QStringLiteral("linea_orient_"), 2), orient);
}

void panel8(QWidget *panel)
{
    // Laid out like panel 7, but with four wider tiles, 4 * 190 + 3 * 18 = 814 in all, and no
    // orientation row.
    tilesWithPreviews(
        panel, numbered(QStringLiteral("manolibera_"), 4),
        {"ml1_switcher", "ml2_switcher", "ml3_switcher", "ml4_switcher"}, 80, QSize(190, 110),
        [](int type) {
            QList<Painter> faces;
            for (const QColor &c : WhiteBlack)
                faces << [type, c](QPainter &p, const QRectF &r) { LavagnaArt::strokeType(p, type, c, r); };
            return faces;
        },
        MidGround);
    optionRow(panel, QStringLiteral("Spessore"), 250, numbered(QStringLiteral("ml_size_"), 3), widthFaces(2));
    optionRow(panel, QStringLiteral("Colore"), 346, numbered(QStringLiteral("ml_color_"), 2), swatches(WhiteBlack));
}

Painter letter(double px, bool boxed)
{
    return [px, boxed](QPainter &p, const QRectF &r) {
        QFont f = OrvaldaStyle::sansFont(int(px), true);
        p.setFont(f);
        p.setPen(Qt::white);
        // The box is centred on the tile and grows with the letter: 24 pixels give about 29 by 30.
        // The same rectangle places the letter and draws the border, so the two stay aligned.
        const QRectF box(r.center().x() - px * 0.6, r.center().y() - px * 0.62, px * 1.2, px * 1.24);
        p.drawText(box, Qt::AlignCenter, QStringLiteral("A"));
        if (boxed) {
            p.setPen(QPen(Qt::white, 2));
            // Without this, a brush left on the painter would fill the box over the letter.
            p.setBrush(Qt::NoBrush);
            p.drawRect(box);
        }
    };
}

void panel9(QWidget *panel)
{
    auto *field = new QLineEdit(panel);
    field->setObjectName(QStringLiteral("text_tf"));
    field->setGeometry(96, 80, 848, 60);
    field->setPlaceholderText(QStringLiteral("Scrivi il testo"));
    field->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX + 4));
    field->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 90); color: white; border: 2px solid "
                                        "rgba(255, 255, 255, 120); border-radius: 10px; padding: 0 10px;"));
    optionRow(panel, QStringLiteral("Dimensione"), 170, numbered(QStringLiteral("txt_size_"), 3),
              {letter(18, false), letter(26, false), letter(36, false)});
    // These two names are written out because they end in no and yes, not in a number; the faces
    // follow the same order, plain and then boxed.
    optionRow(panel, QStringLiteral("Bordo"), 262, {QStringLiteral("txt_border_no"), QStringLiteral("txt_border_yes")},
              {letter(24, false), letter(24, true)});
    optionRow(panel, QStringLiteral("Colore"), 354, numbered(QStringLiteral("txt_color_"), 2), swatches(WhiteBlack));
    auto *annulla = OrvaldaStyle::button(QStringLiteral("annulla_testo_btn"), QStringLiteral("Annulla"),
                                         OrvaldaStyle::Variant::Neutral, panel);
    annulla->setGeometry(620, 500, 180, 64);
    auto *ok = OrvaldaStyle::button(QStringLiteral("ok_testo_btn"), QStringLiteral("OK"),
                                    OrvaldaStyle::Variant::Confirm, panel);
    ok->setGeometry(816, 500, 180, 64);
}
} // namespace

QWidget *LavagnaPannelli::build(int n, QWidget *popup)
{
    // The titles are in panel order and must follow the cases below. One is read before the
    // switch, so n has to be from 1 to 9; the default branch doesn't protect against other values.
    static const char *titles[] = {"Sfondo", "Segni a gesso", "Disposizione dell'esercizio",
                                   "Forme",  "Oggetti",       "Oggetti colorati",
                                   "Linee",  "Mano libera",   "Testo"};
    QWidget *panel = box(n, QString::fromUtf8(titles[n - 1]), popup);
    switch (n) {
    case 1:
        panel1(panel);
        break;
    case 2:
        overlayPanel(panel, QStringLiteral("campo_"), true);
        break;
    case 3:
        overlayPanel(panel, QStringLiteral("ese_"), false);
        break;
    case 4:
        panel4(panel);
        break;
    case 5:
        panel5(panel);
        break;
    case 6:
        panel6(panel);
        break;
    case 7:
        panel7(panel);
        break;
    case 8:
        panel8(panel);
        break;
    case 9:
        panel9(panel);
        break;
    default:
        break;
    }
    return panel;
}
