/*
 * Lays out one tile for each entry of voti_opts() on a card centred over a veil, and stays hidden
 * until apri() is called. The same table gives a tile its name and its caption, so opzione() can
 * find a tile by the name used there. Closing only hides the widget, which keeps the tiles and
 * whatever the form connected to them for the next opening.
 */
#include "Popup_voto.h"

#include "Symbols.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int Columns = 6;
constexpr int Tile = 104;
constexpr int TileHeight = 84;
constexpr int Gap = 14;
constexpr int Margin = 36;
constexpr int TitleHeight = 86;
constexpr int StripHeight = 96;
// Works out at 72 + 624 + 70 = 766 pixels wide. The height below is 86 + 252 + 28 + 28 + 96 = 490,
// where the bare 28 is the space between the last row and the cancel strip.
constexpr int CardWidth = 2 * Margin + Columns * Tile + (Columns - 1) * Gap;
constexpr int Rows = 3;
constexpr int CardHeight = TitleHeight + Rows * TileHeight + (Rows - 1) * Gap + 28 + StripHeight;
} // namespace

const QList<QPair<QString, QString>> &Popup_voto::voti_opts()
{
    static const QList<QPair<QString, QString>> opts = [] {
        QList<QPair<QString, QString>> list{{QStringLiteral("Tvsenzavoto"), Symbols::SENZA_VOTO}};
        // Counts in half marks so that the loop stays in whole numbers: 4 to 20 gives seventeen
        // marks, and "s.v." makes eighteen, which fills the 3 rows of 6. A half of 5 gives the
        // name "Tv25" and the text "2.5", while 20 gives "Tv10" and "10".
        for (int half = 4; half <= 20; ++half) {
            const QString digits = half % 2 ? QString::number(half / 2) + QLatin1Char('5') : QString::number(half / 2);
            list.append({QStringLiteral("Tv") + digits, QString::number(half / 2.0)});
        }
        return list;
    }();
    return opts;
}

Popup_voto::Popup_voto(QWidget *parent) : QWidget(parent), m_sfondo(new QFrame(this))
{
    setObjectName(QStringLiteral("Popup_voto"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup_voto"));
    m_sfondo->setGeometry((width() - CardWidth) / 2, (height() - CardHeight) / 2, CardWidth, CardHeight);

    auto *titolo = new QLabel(QStringLiteral("Scegli il voto"), m_sfondo);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(Margin, 24, CardWidth - 2 * Margin, 44);

    const auto &opts = voti_opts();
    for (qsizetype i = 0; i < opts.size(); ++i) {
        QPushButton *b =
            OrvaldaStyle::button(opts.at(i).first, opts.at(i).second, OrvaldaStyle::Variant::Option, m_sfondo);
        // Tiles run left to right, then down: index 7 falls in row 1, column 1, at x 154 and y
        // 184. More than eighteen entries would run into the strip unless Rows grows.
        const int row = int(i) / Columns;
        const int col = int(i) % Columns;
        b->setGeometry(Margin + col * (Tile + Gap), TitleHeight + row * (TileHeight + Gap), Tile, TileHeight);
        m_opzioni.append(b);
    }

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardHeight - StripHeight, CardWidth, StripHeight);
    m_annulla = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                     OrvaldaStyle::Variant::Neutral, strip);
    m_annulla->setGeometry((CardWidth - 300) / 2, 16, 300, 64);
    connect(m_annulla, &QPushButton::clicked, this, &Popup_voto::chiudi);
    hide();
}

QPushButton *Popup_voto::opzione(const QString &name) const
{
    for (QPushButton *b : m_opzioni) {
        if (b->objectName() == name)
            return b;
    }
    // An unknown name gives null, so the caller has to check before using the tile.
    return nullptr;
}

void Popup_voto::apri(QWidget *container)
{
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
    // Centred again because the container may differ in size from the stage size set in the
    // constructor; with no container that size is kept.
    m_sfondo->move((width() - CardWidth) / 2, (height() - CardHeight) / 2);
}

void Popup_voto::chiudi()
{
    hide();
}

void Popup_voto::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void Popup_voto::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the form beneath.
    event->accept();
}
