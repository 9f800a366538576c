/*
 * Lets the user pick one vote from a card laid over a dimmed container. The constructor builds the
 * tiles once and leaves the picker hidden; apri sets the title, fits the picker to the container
 * and puts it on top, and resizeEvent keeps the card centred. The opener connects the tiles and
 * turns the tapped one into a number with valore. chiudi hides and detaches the picker, so the
 * same object and its connections serve the next opening.
 */
#include "popup_0_10.h"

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
constexpr int PerRow = 6;
constexpr int TilesTop = 88;
constexpr int StripHeight = 96;
constexpr int ButtonHeight = 64;
constexpr int Values = 11;
} // namespace

popup_0_10::popup_0_10(QWidget *parent) : QWidget(parent), m_sfondo(new QFrame(this))
{
    setObjectName(QStringLiteral("popup_0_10"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup"));
    m_sfondo->resize(CARD_WIDTH, CARD_HEIGHT);

    titolo_tf = new QLabel(m_sfondo);
    titolo_tf->setObjectName(QStringLiteral("titolo_tf"));
    titolo_tf->setProperty("role", QStringLiteral("title"));
    titolo_tf->setAlignment(Qt::AlignCenter);
    titolo_tf->setGeometry(Pad, 22, CARD_WIDTH - 2 * Pad, 44);

    // Six tiles over five, each row centred.
    const int side = opzione_durata_fase::SIDE;
    for (int v = 0; v < Values; ++v) {
        auto *tile = new opzione_durata_fase(QStringLiteral("N%1").arg(v), QString::number(v), m_sfondo);
        const int row = v / PerRow;
        const int inRow = row == 0 ? PerRow : Values - PerRow;
        // A row is as wide as its tiles plus the gaps between them: six tiles and 5 * 16 = 80 px,
        // or five tiles and 64 px. Vote 8 falls in row 1 at column 8 % 6 = 2.
        const int left = (CARD_WIDTH - inRow * side - (inRow - 1) * Gap) / 2;
        tile->move(left + (v % PerRow) * (side + Gap), TilesTop + row * (side + Gap));
        tiles.append(tile);
    }

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CARD_HEIGHT - StripHeight, CARD_WIDTH, StripHeight);
    annulla_btn = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                       OrvaldaStyle::Variant::Neutral, strip);
    annulla_btn->setGeometry((CARD_WIDTH - 260) / 2, (StripHeight - ButtonHeight) / 2, 260, ButtonHeight);
    connect(annulla_btn, &QAbstractButton::clicked, this, &popup_0_10::chiudi);
    hide();
}

// N10 gives 10. A name with no number after its first character gives 0, the same as N0, so the
// names set in the constructor must keep this form.
int popup_0_10::valore(const QAbstractButton *tile)
{
    return tile->objectName().mid(1).toInt();
}

void popup_0_10::apri(QWidget *container, const QString &titolo)
{
    titolo_tf->setText(titolo);
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
}

void popup_0_10::chiudi()
{
    hide();
    // Without a parent nothing in the widget tree deletes the picker, so its holder must open it
    // again or delete it.
    setParent(nullptr);
}

void popup_0_10::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void popup_0_10::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the screen beneath.
    event->accept();
}

void popup_0_10::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_sfondo->move((width() - CARD_WIDTH) / 2, (height() - CARD_HEIGHT) / 2);
}
