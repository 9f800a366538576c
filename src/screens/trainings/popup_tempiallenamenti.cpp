/*
 * Builds a veil with a centred card of duration tiles and a cancel button. The constructor makes
 * the tiles once, from one list of minutes that feeds their names, captions, positions and the
 * lookup table, so a tile and its value stay in step. Opening sets the title and the geometry and
 * hands the widget to PopupLayer; closing only hides it, so the same tiles serve the next opening.
 */
#include "popup_tempiallenamenti.h"

#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "tools/opzione_durata_fase.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int Pad = 36;
constexpr int Gap = 16;
constexpr int PerRow = 5;
constexpr int TileWidth = 112;
constexpr int TileHeight = opzione_durata_fase::SIDE;
constexpr int TilesTop = 88;
constexpr int StripHeight = 96;
constexpr int ButtonHeight = 64;
constexpr int Rows = 3;
// Comes to 696 pixels: 72 of margins, 560 of tiles and 64 for the four gaps.
constexpr int CardWidth = 2 * Pad + PerRow * TileWidth + (PerRow - 1) * Gap;
// Leaves room for exactly Rows rows of tiles, so Rows must grow if durate() ever gives more than
// Rows * PerRow = 15 values.
constexpr int CardHeight = TilesTop + Rows * TileHeight + (Rows - 1) * Gap + 28 + StripHeight;

// The minutes a phase may last: every five up to an hour, then an hour and a quarter and an hour and a half.
QList<int> durate()
{
    QList<int> out;
    // Zero is a choice too: the loop gives 13 values, 0 to 60, and the two added after it make 15.
    for (int m = 0; m <= 60; m += 5)
        out << m;
    return out << 75 << 90;
}
} // namespace

popup_tempiallenamenti::popup_tempiallenamenti(QWidget *parent) : QWidget(parent), m_sfondo(new QFrame(this))
{
    setObjectName(QStringLiteral("popup_tempiallenamenti"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup"));
    m_sfondo->resize(CardWidth, CardHeight);

    titolo_tf = new QLabel(m_sfondo);
    titolo_tf->setObjectName(QStringLiteral("titolo_tf"));
    titolo_tf->setProperty("role", QStringLiteral("title"));
    titolo_tf->setAlignment(Qt::AlignCenter);
    titolo_tf->setGeometry(Pad, 22, CardWidth - 2 * Pad, 44);

    const QList<int> valori = durate();
    for (int i = 0; i < valori.size(); ++i) {
        const int m = valori.at(i);
        auto *t = new opzione_durata_fase(QStringLiteral("T%1").arg(m), QStringLiteral("%1'").arg(m), m_sfondo);
        t->setFixedSize(TileWidth, TileHeight);
        // Tiles fill row by row: 75 has index 13, so it lands in row 2, column 3, at x = 36 + 3 *
        // 128 = 420.
        t->move(Pad + (i % PerRow) * (TileWidth + Gap), TilesTop + (i / PerRow) * (TileHeight + Gap));
        m_valori.insert(t, m);
        tiles.append(t);
    }

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardHeight - StripHeight, CardWidth, StripHeight);
    annulla_insert_durata_btn = OrvaldaStyle::button(QStringLiteral("annulla_insert_durata_btn"),
                                                     QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral, strip);
    annulla_insert_durata_btn->setGeometry((CardWidth - 260) / 2, (StripHeight - ButtonHeight) / 2, 260, ButtonHeight);
    // A child is normally shown along with its parent; an explicit hide keeps the chooser out of
    // sight until it is opened.
    hide();
}

QPushButton *popup_tempiallenamenti::tile(int minuti) const
{
    for (QPushButton *t : tiles) {
        if (m_valori.value(t) == minuti)
            return t;
    }
    return nullptr;
}

void popup_tempiallenamenti::apri(QWidget *container, const QString &titolo)
{
    titolo_tf->setText(titolo);
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
}

void popup_tempiallenamenti::chiudi()
{
    hide();
}

void popup_tempiallenamenti::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void popup_tempiallenamenti::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the tab beneath.
    event->accept();
}

void popup_tempiallenamenti::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The card gets its position only here, so it is centred again whenever the popup takes
    // another size.
    m_sfondo->move((width() - CardWidth) / 2, (height() - CardHeight) / 2);
}
