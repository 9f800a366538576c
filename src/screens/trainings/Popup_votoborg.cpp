/*
 * Lays out a card of rating tiles once, in the constructor, and reuses it for each opening. apri()
 * sets the name, covers the container and centres the card; a tile or the no-rating button then
 * goes through scegli(), which hides the picker and calls the callback with the number. Cancel
 * goes straight to chiudi(), so the callback hears nothing, unlike a choice of 0. The picker does
 * not remember who is being rated beyond the name shown, so the owner of the callback must know
 * that.
 */
#include "Popup_votoborg.h"

#include "drawing/BorgArt.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "utils/ErrorGuard.h"
#include "widgets/FittingLabel.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int Columns = 5;
constexpr int Tile = 120;
constexpr int TileHeight = 96;
constexpr int Gap = 14;
constexpr int Margin = 36;
constexpr int TitleTop = 22;
constexpr int TitleHeight = 44;
constexpr int NameHeight = 56;
// These sizes build on each other from the top down: the tiles start at 22 + 44 + 56 + 12 = 134.
constexpr int TilesTop = TitleTop + TitleHeight + NameHeight + 12;
// Whole division, so the number of ratings must be a multiple of Columns; a remainder would put
// the last tiles over the no-rating button. Ten ratings give 2 rows.
constexpr int Rows = BorgArt::VOTO_MAX / Columns;
constexpr int NoneHeight = 72;
constexpr int StripHeight = 96;
constexpr int CardWidth = 2 * Margin + Columns * Tile + (Columns - 1) * Gap;
// With 2 rows this is 134 + 2 * 96 + 14 + 14 = 354: one gap between the rows and one below them.
// The card then comes to 354 + 72 + 28 + 96 = 550 high and 728 wide.
constexpr int NoneTop = TilesTop + Rows * TileHeight + (Rows - 1) * Gap + Gap;
constexpr int CardHeight = NoneTop + NoneHeight + 28 + StripHeight;
constexpr int Disc = 26;
} // namespace

Popup_votoborg::Popup_votoborg(Callback scelto, QWidget *parent)
    : QWidget(parent), m_scelto(std::move(scelto)), m_sfondo(new QFrame(this))
{
    setObjectName(QStringLiteral("Popup_votoborg"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup_borg"));
    m_sfondo->setGeometry((width() - CardWidth) / 2, (height() - CardHeight) / 2, CardWidth, CardHeight);

    auto *titolo = new QLabel(QStringLiteral("Voto Borg"), m_sfondo);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(Margin, TitleTop, CardWidth - 2 * Margin, TitleHeight);
    m_nome = new FittingLabel(m_sfondo, 14);
    m_nome->setObjectName(QStringLiteral("nome_tf"));
    m_nome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nome->setGeometry(Margin, TitleTop + TitleHeight, CardWidth - 2 * Margin, NameHeight);

    for (int voto = 1; voto <= BorgArt::VOTO_MAX; ++voto) {
        QPushButton *b = OrvaldaStyle::button(QStringLiteral("borg_%1").arg(voto), QString::number(voto),
                                              OrvaldaStyle::Variant::Option, m_sfondo);
        b->setIcon(QIcon(BorgArt::discoPixmap(voto, QSize(Disc, Disc))));
        b->setIconSize(QSize(Disc, Disc));
        const int i = voto - 1;
        // Filled row by row: rating 7 has i = 6, so column 1 and row 1, at x = 36 + 134 = 170 and
        // y = 134 + 110 = 244.
        b->setGeometry(Margin + (i % Columns) * (Tile + Gap), TilesTop + (i / Columns) * (TileHeight + Gap), Tile,
                       TileHeight);
        connect(b, &QPushButton::clicked, this,
                [this, voto] { ErrorGuard::run("Popup_votoborg::scegli", [&] { scegli(voto); }); });
        // Appended in rising order, which borg() relies on when it looks up a rating at voto - 1.
        m_voti.append(b);
    }
    m_none = OrvaldaStyle::button(QStringLiteral("borg_none"), QStringLiteral("Nessun voto"),
                                  OrvaldaStyle::Variant::Option, m_sfondo);
    m_none->setGeometry(Margin, NoneTop, CardWidth - 2 * Margin, NoneHeight);
    connect(m_none, &QPushButton::clicked, this,
            [this] { ErrorGuard::run("Popup_votoborg::scegli", [&] { scegli(0); }); });

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardHeight - StripHeight, CardWidth, StripHeight);
    m_esci = OrvaldaStyle::button(QStringLiteral("esci_popup_borg_btn"), QStringLiteral("Annulla"),
                                  OrvaldaStyle::Variant::Neutral, strip);
    m_esci->setGeometry((CardWidth - 300) / 2, 16, 300, 64);
    connect(m_esci, &QPushButton::clicked, this, &Popup_votoborg::chiudi);
    hide();
}

QPushButton *Popup_votoborg::borg(int voto) const
{
    if (voto == 0)
        return m_none;
    // Ratings outside the tiles, such as -1 or 11, give nullptr.
    return voto >= 1 && voto <= int(m_voti.size()) ? m_voti.at(voto - 1) : nullptr;
}

void Popup_votoborg::apri(QWidget *container, const QString &nome)
{
    m_nome->setText(nome);
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
    // Centred again after the resize, as the container may differ in size from the stage the
    // constructor assumed.
    m_sfondo->move((width() - CardWidth) / 2, (height() - CardHeight) / 2);
}

void Popup_votoborg::chiudi()
{
    // Only hidden, not deleted, so that apri() can show the same picker again.
    hide();
}

void Popup_votoborg::scegli(int voto)
{
    chiudi();
    // An empty std::function would throw when called, so a picker made without a callback just
    // closes.
    if (m_scelto)
        m_scelto(voto);
}

void Popup_votoborg::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void Popup_votoborg::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the tab beneath.
    event->accept();
}
