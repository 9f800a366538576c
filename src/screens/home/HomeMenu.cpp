/*
 * Builds a menu as a sheet over the content area, with a card painted on it and the entries as
 * child buttons of the sheet. The constructor sizes the card for a stated number of entries and
 * each addVoce fills the next row, so a derived menu must add as many as it announced. The derived
 * menu's handlers call stagioneCaricata first where a season is needed, and then apri to change
 * the screen.
 */
#include "HomeMenu.h"

#include "App.h"
#include "DocumentClass.h"
#include "HomeScreen.h"
#include "Session.h"
#include "SessionKeys.h"
#include "styles/OrvaldaStyle.h"

#include <QPainter>
#include <QPainterPath>

// The dimmed content area with the menu's card on it.
class HomeMenuSheet : public QWidget
{
public:
    // The card arrives in stage coordinates and is kept in the sheet's, whose origin is the
    // content area's corner (221, 92): the card of two entries moves from (390, 128) to (169, 36).
    HomeMenuSheet(QWidget *parent, HomeArt::Icon icon, const QString &title, const QRect &card)
        : QWidget(parent), m_icon(icon), m_title(title), m_card(card.translated(-HomeArt::CONTENT.topLeft()))
    {
        setGeometry(HomeArt::CONTENT);
    }

    QRect card() const { return m_card; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
        HomeArt::paintCard(p, m_card, m_icon, m_title);
    }

private:
    HomeArt::Icon m_icon;
    QString m_title;
    QRect m_card;
};

namespace {
constexpr int Padding = 24;
constexpr int ListTop = HomeArt::CARD_HEADER + 20;
} // namespace

QRect HomeMenu::cardRect(int entries)
{
    // Two entries take 104 + 184 + 12 + 24 = 324. At least one entry is assumed: with none, the
    // gap term would turn negative.
    const int height = ListTop + entries * ROW_HEIGHT + (entries - 1) * ROW_GAP + Padding;
    const QRect area = HomeArt::CONTENT;
    return QRect(area.x() + (area.width() - CARD_WIDTH) / 2, area.y() + 36, CARD_WIDTH, height);
}

HomeMenu::HomeMenu(DocumentClass &window, HomeArt::Icon icon, const QString &title, int entries)
    : Screen(window), m_sheet(new HomeMenuSheet(this, icon, title, cardRect(entries))), m_entries(entries)
{
}

HomeMenuVoce *HomeMenu::addVoce(const char *name, HomeArt::Icon icon, const QString &title, const QString &caption)
{
    auto *voce = new HomeMenuVoce(icon, title, caption, m_sheet);
    voce->setObjectName(QLatin1String(name));
    const QRect card = m_sheet->card();
    // The second of two entries lies at y 36 + 104 + 104 = 244 and ends at 336, 24 above the
    // card's lower edge at 360.
    voce->setGeometry(card.x() + Padding, card.y() + ListTop + m_added * (ROW_HEIGHT + ROW_GAP),
                      card.width() - 2 * Padding, ROW_HEIGHT);
    ++m_added;
    // Checked in debug builds only; in a release build an extra entry lands below the rows counted
    // for the card.
    Q_ASSERT(m_added <= m_entries);
    return voce;
}

void HomeMenu::apri(const QString &scene, int position)
{
    doc().showPosition(scene, position);
}

bool HomeMenu::stagioneCaricata()
{
    // Only the presence of the key is tested, not its value.
    if (App::getSession().exists(SessionKeys::CUR_STAGIONE))
        return true;
    App::ok_popup(HomeScreen::PRIMA_LA_STAGIONE, doc().popupLayer());
    return false;
}

HomeMenuVoce::HomeMenuVoce(HomeArt::Icon icon, const QString &title, const QString &caption, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon), m_caption(caption)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void HomeMenuVoce::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
    p.setBrush(isDown() ? OrvaldaStyle::color(OrvaldaStyle::Color::Accent).lighter(150)
                        : OrvaldaStyle::color(OrvaldaStyle::Color::SurfaceAlt).lighter(104));
    p.drawRoundedRect(box, 14, 14);

    const QRectF badge(18, (height() - 60) / 2.0, 60, 60);
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Primary));
    p.drawEllipse(badge);
    HomeArt::paintIcon(p, m_icon, badge.adjusted(14, 14, -14, -14),
                       OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));

    const qreal textLeft = badge.right() + 20;
    const qreal textWidth = width() - textLeft - 56;
    p.setFont(OrvaldaStyle::sansFont(23, true));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::Text));
    const QFontMetrics titleMetrics(p.font());
    // Shortened with the metrics of the font just set; those of another font would cut the text
    // too early or too late.
    p.drawText(QRectF(textLeft, 14, textWidth, 34), Qt::AlignLeft | Qt::AlignVCenter,
               titleMetrics.elidedText(text(), Qt::ElideRight, int(textWidth)));
    p.setFont(OrvaldaStyle::sansFont(17));
    p.setPen(OrvaldaStyle::color(OrvaldaStyle::Color::TextMuted));
    const QFontMetrics captionMetrics(p.font());
    p.drawText(QRectF(textLeft, 50, textWidth, 26), Qt::AlignLeft | Qt::AlignVCenter,
               captionMetrics.elidedText(m_caption, Qt::ElideRight, int(textWidth)));

    QPen chevron(OrvaldaStyle::color(OrvaldaStyle::Color::Primary), 4);
    chevron.setCapStyle(Qt::RoundCap);
    chevron.setJoinStyle(Qt::RoundJoin);
    p.setPen(chevron);
    const QPointF c(width() - 30, height() / 2.0);
    QPainterPath path;
    path.moveTo(c + QPointF(-5, -11));
    path.lineTo(c + QPointF(6, 0));
    path.lineTo(c + QPointF(-5, 11));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}
