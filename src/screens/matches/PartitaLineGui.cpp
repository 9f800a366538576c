/*
 * Paints one match of a list as a rounded card whose parts are placed by hand rather than by a
 * layout. The match held by the row is the source of its texts: fill() copies it into the labels,
 * then layoutParts() positions them and shortens the team names. A resize repeats only that second
 * half, while a selection change just sets a flag that the next paint turns into colours.
 */
#include "PartitaLineGui.h"

#include "IconaTipoPartita.h"
#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QPainter>

namespace {
constexpr int Gap = 8;        // between rows, at the bottom of each row
constexpr int NumberBox = 56; // the number's disc
constexpr int DateWidth = 150;
constexpr int Margin = 18;
} // namespace

PartitaLineGui::PartitaLineGui(const Partita &partita, int numero, QWidget *parent)
    : TouchListItem(parent), m_partita(partita), m_numero(numero), m_num(new QLabel(this)), m_quando(new QLabel(this)),
      m_squadre(new QLabel(this)), m_tipo(new IconaTipoPartita(this))
{
    setObjectName(QStringLiteral("partita_line"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(ROW_HEIGHT);
    m_num->setObjectName(QStringLiteral("num_tf"));
    m_num->setAlignment(Qt::AlignCenter);
    m_num->setFont(OrvaldaStyle::sansFont(24, true));
    m_quando->setObjectName(QStringLiteral("quando_tf"));
    m_quando->setFont(OrvaldaStyle::sansFont(22, true));
    m_squadre->setObjectName(QStringLiteral("squadre_tf"));
    m_squadre->setFont(OrvaldaStyle::sansFont(22));
    m_squadre->setTextFormat(Qt::PlainText);
    // The fonts have to be set before this call, because the team names are shortened with the
    // metrics of their label's font.
    fill();
    unselect();
}

void PartitaLineGui::setPartita(const Partita &partita)
{
    m_partita = partita;
    fill();
}

void PartitaLineGui::fill()
{
    m_num->setText(QString::number(m_numero));
    m_quando->setText(m_partita.getQuandoStr(QStringLiteral("dd-MM-yyyy"), QStringLiteral("it_IT")));
    m_squadre->setText(m_partita.getSquadraCasa() + QStringLiteral(" - ") + m_partita.getSquadraOspite());
    m_tipo->setTipo(int(m_partita.getTipo()));
    layoutParts();
}

void PartitaLineGui::select()
{
    m_selected = true;
    update();
}

void PartitaLineGui::unselect()
{
    m_selected = false;
    update();
}

void PartitaLineGui::resizeEvent(QResizeEvent *event)
{
    TouchListItem::resizeEvent(event);
    layoutParts();
}

void PartitaLineGui::layoutParts()
{
    // With a row of 84 and a gap of 8 the card is 76 high, the disc starts at y 10, the date at x
    // 96 and the teams at x 258. The badge is placed from the right edge and the names get what is
    // left between, 0 at the least.
    const int h = ROW_HEIGHT - Gap;
    m_num->setGeometry(Margin, (h - NumberBox) / 2, NumberBox, NumberBox);
    const int dateX = Margin + NumberBox + 22;
    m_quando->setGeometry(dateX, 0, DateWidth, h);
    const int iconX = width() - Margin - m_tipo->width();
    m_tipo->move(iconX, (h - m_tipo->height()) / 2);
    const int teamsX = dateX + DateWidth + 12;
    const int teamsW = qMax(0, iconX - 16 - teamsX);
    // Long names end in an ellipsis instead of running under the badge.
    m_squadre->setGeometry(teamsX, 0, teamsW, h);
    // The full text is rebuilt from the match, since the label may already hold a shortened one
    // from which a wider row could not recover the lost letters.
    const QString full = m_partita.getSquadraCasa() + QStringLiteral(" - ") + m_partita.getSquadraOspite();
    m_squadre->setText(m_squadre->fontMetrics().elidedText(full, Qt::ElideRight, teamsW));
    m_squadre->setToolTip(full);
}

void PartitaLineGui::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(0, 0, width(), ROW_HEIGHT - Gap).adjusted(1, 1, -1, -1);
    const QColor accent = OrvaldaStyle::color(OrvaldaStyle::Color::Accent);
    const QColor primary = OrvaldaStyle::color(OrvaldaStyle::Color::Primary);
    if (m_selected) {
        QColor fill = accent;
        fill.setAlpha(70);
        p.setPen(QPen(accent, 3));
        p.setBrush(fill);
    } else {
        p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
        p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    }
    p.drawRoundedRect(card, 14, 14);

    // The number's disc, drawn beneath its label.
    const QRectF disc = QRectF(m_num->geometry()).adjusted(2, 2, -2, -2);
    // Child widgets paint after their parent, which is what lets the digits appear over the disc.
    p.setPen(Qt::NoPen);
    p.setBrush(m_selected ? OrvaldaStyle::color(OrvaldaStyle::Color::Dark) : primary);
    p.drawEllipse(disc);
}
