/*
 * Two sets of labels share one place on the bar, and the look decides which set is visible. The
 * look and the open state are independent: setLook switches labels, icon and button text, while
 * setOpen changes only the border and the arrow. Labels are child widgets placed by layoutLabels;
 * paintEvent draws just the background, the icon and the arrow around them. Fill the season labels
 * before calling setLook, because it reads their text.
 */
#include "SeasonBar.h"

#include "HomeArt.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int IconSide = 44;
// Left margin, icon and gap: 18 + 44 + 16 = 78, where both lines of text begin.
constexpr int TextLeft = 18 + IconSide + 16;
constexpr int ArrowWidth = 56;

QLabel *barLabel(QWidget *parent, const char *name, int pixelSize, bool bold, const QColor &color)
{
    auto *label = new ElidingLabel(parent, pixelSize, bold, color);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

SeasonBar::SeasonBar(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("top_stagione_mc"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    const QColor white = OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark);
    societa_tf = barLabel(this, "societa_tf", 26, true, white);
    stagione_tf = barLabel(this, "stagione_tf", 18, true, OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
    categoria_tf = barLabel(this, "categoria_tf", 18, false, HomeArt::mutedOnFrame());
    m_titoloVuoto = barLabel(this, "titolo_no_stagione", 24, true, white);
    m_titoloVuoto->setText(QStringLiteral("Nessuna stagione caricata"));
    m_invitoVuoto = barLabel(this, "invito_no_stagione", 17, false, OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
    m_invitoVuoto->setText(QStringLiteral("Tocca qui per creare o caricare una stagione"));
    // This comes last because setLook and layoutLabels touch all five labels, which must exist by
    // then.
    setLook(2);
}

void SeasonBar::setLook(int look)
{
    // Any number other than 1 means no season, so 0 or 3 gives look 2.
    m_look = look == 1 ? 1 : 2;
    const bool season = m_look == 1;
    societa_tf->setVisible(season);
    stagione_tf->setVisible(season);
    categoria_tf->setVisible(season);
    m_titoloVuoto->setVisible(!season);
    m_invitoVuoto->setVisible(!season);
    // paintEvent never draws the button's own text, but accessibility tools can read it. It is a
    // copy, so a later change to societa_tf does not reach it.
    setText(season ? societa_tf->text() : m_titoloVuoto->text());
    // The width of stagione_tf depends on its text. After a text change the layout is stale until
    // setLook or a resize runs this again.
    layoutLabels();
    update();
}

void SeasonBar::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    update();
}

void SeasonBar::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    layoutLabels();
}

// The club on the first line; the season label and the category side by side on the second.
void SeasonBar::layoutLabels()
{
    const int textWidth = width() - TextLeft - ArrowWidth;
    // The two lines make a block 62 high, the second starting 36 down and being 26 high. In a bar
    // 90 high the block starts at y 14.
    const int top = (height() - 62) / 2;
    societa_tf->setGeometry(TextLeft, top, textWidth, 34);
    // The season label takes the width of its text plus 4, but at most a third of the line. In a
    // bar 800 wide the line is 666, so the label stops at 222 and the category gets 666 - 222 - 14
    // = 430.
    const int labelWidth = qMin(textWidth / 3, stagione_tf->fontMetrics().horizontalAdvance(stagione_tf->text()) + 4);
    stagione_tf->setGeometry(TextLeft, top + 36, labelWidth, 26);
    categoria_tf->setGeometry(TextLeft + labelWidth + 14, top + 36, qMax(0, textWidth - labelWidth - 14), 26);
    m_titoloVuoto->setGeometry(TextLeft, top, textWidth, 34);
    m_invitoVuoto->setGeometry(TextLeft, top + 36, textWidth, 26);
}

void SeasonBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    // A press lights the border as an open panel does, but the arrow below follows m_open alone
    // and does not flip until setOpen is called.
    const bool open = m_open || isDown();
    p.setPen(open ? QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Accent), 2.5) : Qt::NoPen);
    p.setBrush(isDown() ? HomeArt::raisedPressed() : HomeArt::raised());
    p.drawRoundedRect(box, 16, 16);

    const QRectF icon(18, (height() - IconSide) / 2.0, IconSide, IconSide);
    HomeArt::paintIcon(p, m_look == 1 ? HomeArt::Icon::Stemma : HomeArt::Icon::Stagioni, icon,
                       m_look == 1 ? OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark)
                                   : OrvaldaStyle::color(OrvaldaStyle::Color::Accent));

    // The arrow says where the seasons panel goes: down to open it, up to close it.
    const QPointF c(width() - ArrowWidth / 2.0 - 4, height() / 2.0);
    QPen arrow(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark), 4);
    arrow.setCapStyle(Qt::RoundCap);
    arrow.setJoinStyle(Qt::RoundJoin);
    p.setPen(arrow);
    p.setBrush(Qt::NoBrush);
    // The sign mirrors the chevron about its centre: with 1 the tip lies 6 below the centre and
    // the ends 5 above, and with -1 the reverse.
    const qreal d = m_open ? -1 : 1;
    QPainterPath chevron;
    chevron.moveTo(c.x() - 11, c.y() - 5 * d);
    chevron.lineTo(c.x(), c.y() + 6 * d);
    chevron.lineTo(c.x() + 11, c.y() - 5 * d);
    p.drawPath(chevron);
}
