#include "LavagnaPannelli.h"

#include "PanelControl.h"
#include "drawing/LavagnaArt.h"
#include "styles/OrvaldaStyle.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {
using Painter = PanelControl::Painter;

const QColor Ground(0x2e, 0x7d, 0x3b);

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
    panel->hide();
    return panel;
}

// Tiles in rows of `cols`, centred across the panel, the first row at `top`.
void grid(QWidget *panel, const QStringList &names, const QList<Painter> &faces, int cols, QSize tile, int top,
          int gap = 18)
{
    const int width = cols * tile.width() + (cols - 1) * gap;
    const int left = (LavagnaPannelli::SIZE.width() - width) / 2;
    for (int i = 0; i < names.size(); ++i) {
        auto *c = new PanelControl(names[i], PanelControl::Look::Tile, panel);
        c->addFace(faces[i]);
        c->setGeometry(left + (i % cols) * (tile.width() + gap), top + (i / cols) * (tile.height() + gap), tile.width(),
                       tile.height());
    }
}

void ground(QPainter &p, const QRectF &r)
{
    p.fillRect(r, Ground);
}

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
        faces << [k, gesso](QPainter &p, const QRectF &r) {
            ground(p, r);
            gesso ? LavagnaArt::chalk(p, k, r) : LavagnaArt::exercise(p, k, r);
            if (k == 1)
                caption(p, r.adjusted(0, 0, 0, -r.height() / 2 + 10), QStringLiteral("Nessuno"));
        };
    }
    grid(panel, names, faces, 5, QSize(180, 140), 86);
}
} // namespace

QWidget *LavagnaPannelli::build(int n, QWidget *popup)
{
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
    default:
        break;
    }
    return panel;
}
