/*
 * Turns one colour table into the whole look: single colours for painting code, the application
 * palette, and the style sheet with its @names filled in. A colour changed in the table therefore
 * changes in all three. At start-up apply sets style, palette, font and sheet on the application.
 * Later, setVariant only changes a property on a button and has the style look at it again.
 */
#include "OrvaldaStyle.h"

#include "TouchStyle.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <iterator>

namespace {

// One palette entry. The value is written 0xAARRGGBB, so the first byte is the opacity: the veil's
// 0x8c is 140 of 255.
struct NamedColor
{
    const char *name; // as written in the style sheet, after '@'
    OrvaldaStyle::Color color;
    QRgb rgba;
};

// Ordered so that no name is the start of a later one: the style sheet is filled in this order.
const NamedColor Colors[] = {
    {"surfacealt", OrvaldaStyle::Color::SurfaceAlt, 0xffe4eaf1},
    {"surface", OrvaldaStyle::Color::Surface, 0xffffffff},
    {"stage", OrvaldaStyle::Color::Stage, 0xffeef2f6},
    {"border", OrvaldaStyle::Color::Border, 0xffc3cdd8},
    {"textmuted", OrvaldaStyle::Color::TextMuted, 0xff5b6776},
    {"textondark", OrvaldaStyle::Color::TextOnDark, 0xffffffff},
    {"text", OrvaldaStyle::Color::Text, 0xff1b2430},
    {"primarydark", OrvaldaStyle::Color::PrimaryDark, 0xff15497a},
    {"primary", OrvaldaStyle::Color::Primary, 0xff1f5f9e},
    {"confirmdark", OrvaldaStyle::Color::ConfirmDark, 0xff215c26},
    {"confirm", OrvaldaStyle::Color::Confirm, 0xff2e7d32},
    {"neutraldark", OrvaldaStyle::Color::NeutralDark, 0xff4e5967},
    {"neutral", OrvaldaStyle::Color::Neutral, 0xff6b7785},
    {"dangerdark", OrvaldaStyle::Color::DangerDark, 0xff8e1c1c},
    {"danger", OrvaldaStyle::Color::Danger, 0xffc62828},
    {"darkraised", OrvaldaStyle::Color::DarkRaised, 0xff223c5a},
    {"dark", OrvaldaStyle::Color::Dark, 0xff14283f},
    {"accent", OrvaldaStyle::Color::Accent, 0xfff2b705},
    {"veil", OrvaldaStyle::Color::Veil, 0x8c0b1624},
};

// Indexed by the value of Variant, so the order here must follow that enum: Danger is 3 and gives
// "danger".
const char *const VariantNames[] = {"primary", "confirm", "neutral", "danger", "option"};

QString firstInstalled(const QStringList &candidates)
{
    for (const QString &family : candidates) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    // With no candidate installed the first name is returned all the same, so the list must not be
    // empty.
    return candidates.first();
}

const QStringList &sansCandidates()
{
    static const QStringList list{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                  QStringLiteral("DejaVu Sans")};
    return list;
}

const QStringList &monoCandidates()
{
    static const QStringList list{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                                  QStringLiteral("Consolas")};
    return list;
}

QString cssColor(QRgb rgba)
{
    const QColor c = QColor::fromRgba(rgba);
    // The short hex form has no place for opacity, so a translucent colour takes the long one: the
    // veil becomes rgba(11, 22, 36, 140).
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

QColor OrvaldaStyle::color(Color c)
{
    for (const NamedColor &n : Colors) {
        if (n.color == c)
            return QColor::fromRgba(n.rgba);
    }
    // Reached only by a colour that has no row in the table; the glaring magenta makes the gap
    // show on screen.
    return Qt::magenta;
}

QString OrvaldaStyle::cssColor(Color c)
{
    // The leading :: picks the helper above; without it the name would mean this member, which
    // takes a Color.
    return ::cssColor(color(c).rgba());
}

QString OrvaldaStyle::sansFamily()
{
    return firstInstalled(sansCandidates());
}

QString OrvaldaStyle::monoFamily()
{
    return firstInstalled(monoCandidates());
}

QFont OrvaldaStyle::sansFont(int pixelSize, bool bold)
{
    QFont f;
    // The whole list goes to Qt, which does the falling back itself; sansFamily picks a single
    // name for the style sheet.
    f.setFamilies(sansCandidates());
    f.setStyleHint(QFont::SansSerif);
    // A size in pixels does not change with the screen's DPI setting, unlike one in points.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont OrvaldaStyle::monoFont(int pixelSize)
{
    QFont f;
    f.setFamilies(monoCandidates());
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(pixelSize);
    return f;
}

QString OrvaldaStyle::styleSheet()
{
    QFile file(QStringLiteral(":/styles/orvalda.qss"));
    // If the resource cannot be opened the sheet is empty, and the style, palette and font still
    // apply.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString sheet = QString::fromUtf8(file.readAll());
    // The quotes keep a family name with spaces in one piece.
    sheet.replace(QStringLiteral("@sans"), QLatin1Char('"') + sansFamily() + QLatin1Char('"'));
    sheet.replace(QStringLiteral("@mono"), QLatin1Char('"') + monoFamily() + QLatin1Char('"'));
    // This is plain text replacement, so the order of the table matters: were @surface filled in
    // first, @surfacealt would turn into "#ffffffalt".
    for (const NamedColor &n : Colors)
        sheet.replace(QLatin1Char('@') + QLatin1String(n.name), ::cssColor(n.rgba));
    return sheet;
}

void OrvaldaStyle::apply(QApplication &app)
{
    // Fusion underneath draws the same on every platform, so the look does not depend on the desktop.
    app.setStyle(new TouchStyle);

    QPalette p;
    p.setColor(QPalette::Window, color(Color::Stage));
    p.setColor(QPalette::WindowText, color(Color::Text));
    p.setColor(QPalette::Base, color(Color::Surface));
    p.setColor(QPalette::AlternateBase, color(Color::SurfaceAlt));
    p.setColor(QPalette::Text, color(Color::Text));
    p.setColor(QPalette::PlaceholderText, color(Color::TextMuted));
    p.setColor(QPalette::Button, color(Color::Primary));
    p.setColor(QPalette::ButtonText, color(Color::TextOnDark));
    p.setColor(QPalette::Highlight, color(Color::Accent));
    p.setColor(QPalette::HighlightedText, color(Color::Text));
    p.setColor(QPalette::ToolTipBase, color(Color::Dark));
    p.setColor(QPalette::ToolTipText, color(Color::TextOnDark));
    // Setting a role without a group sets it for all groups, so the disabled colours have to come
    // after the general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, color(Color::TextMuted));
    p.setColor(QPalette::Disabled, QPalette::WindowText, color(Color::TextMuted));
    app.setPalette(p);
    app.setFont(sansFont(TEXT_PX));
    app.setStyleSheet(styleSheet());
}

void OrvaldaStyle::setVariant(QWidget *button, Variant variant)
{
    const auto index = static_cast<std::size_t>(variant);
    // A null button, or a value beyond the names, changes nothing.
    if (!button || index >= std::size(VariantNames))
        return;
    button->setProperty("variant", QString::fromLatin1(VariantNames[index]));
    // Qt matches style sheet rules against a property when the widget is polished, so a new value
    // would not show without this. Unpolishing first drops what the old variant had set.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

QPushButton *OrvaldaStyle::button(const QString &name, const QString &text, Variant variant, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // Set after the object name, so that rules selecting by name find it when the button is
    // polished here.
    setVariant(button, variant);
    return button;
}
