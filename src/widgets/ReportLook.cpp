#include "ReportLook.h"

#include "drawing/ReportPalette.h"
#include "styles/OrvaldaStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace {
// Made on first use: the shared palette's colours are ready by then, whatever the order in which
// the libraries' statics start.
const ReportLook *looks()
{
    static const ReportLook Looks[ReportLook::COUNT] = {
        // The printable pages' own palette: club green and gold.
        {Qt::white, ReportPalette::Club, Qt::white, ReportPalette::OnClub, ReportPalette::Gold, ReportPalette::Ink,
         ReportPalette::Muted, ReportPalette::Away, Qt::white, ReportPalette::Band, ReportPalette::Rule},
        // Night blue and orange.
        {QColor(0xf7, 0xf8, 0xfb), QColor(0x16, 0x24, 0x4a), Qt::white, QColor(0xc9, 0xd3, 0xec),
         QColor(0xf0, 0x7d, 0x1a), QColor(0x17, 0x1e, 0x2e), QColor(0x5a, 0x63, 0x78), QColor(0x16, 0x24, 0x4a),
         Qt::white, QColor(0xe3, 0xe8, 0xf4), QColor(0xbd, 0xc5, 0xd8)},
        // Charcoal and red.
        {QColor(0xf4, 0xf2, 0xef), QColor(0x2b, 0x2b, 0x2e), Qt::white, QColor(0xd0, 0xce, 0xca),
         QColor(0xd0, 0x2a, 0x2a), QColor(0x22, 0x22, 0x22), QColor(0x66, 0x63, 0x5e), QColor(0xa8, 0x1f, 0x1f),
         Qt::white, QColor(0xe6, 0xe2, 0xdc), QColor(0xc8, 0xc2, 0xba)},
        // Sky and purple on white.
        {QColor(0xff, 0xff, 0xff), QColor(0xe6, 0xf0, 0xfa), QColor(0x23, 0x1c, 0x4f), QColor(0x4f, 0x58, 0x7a),
         QColor(0x6a, 0x3f, 0xc1), QColor(0x1c, 0x1a, 0x33), QColor(0x5e, 0x5b, 0x77), QColor(0x6a, 0x3f, 0xc1),
         Qt::white, QColor(0xf0, 0xec, 0xfa), QColor(0xcf, 0xc8, 0xe6)},
    };
    return Looks;
}
} // namespace

const ReportLook &ReportLook::of(int look)
{
    return looks()[(look >= 1 && look <= COUNT) ? look - 1 : 0];
}

void ReportLook::style(QWidget *text, const QColor &colour, int px, bool bold)
{
    if (px > 0) {
        text->setProperty("reportPx", px);
        text->setProperty("reportBold", bold);
    }
    text->setProperty("reportColour", colour);
    const int size = text->property("reportPx").isValid() ? text->property("reportPx").toInt() : 20;
    const bool heavy = text->property("reportBold").toBool();
    const QString sheet =
        QStringLiteral("color: %1; font-size: %2px; font-weight: %3;")
            .arg(colour.name(), QString::number(size), heavy ? QStringLiteral("bold") : QStringLiteral("normal"));
    // Setting a sheet polishes the widget again: long tables restyle hundreds of cells at each layout.
    if (text->styleSheet() != sheet)
        text->setStyleSheet(sheet);
}

void ReportLook::fit(QLabel *label, const QString &text, int maxPx, int minPx)
{
    const bool bold = label->property("reportBold").toBool();
    const QColor colour =
        label->property("reportColour").isValid() ? label->property("reportColour").value<QColor>() : QColor(Qt::black);
    int px = maxPx;
    while (px > minPx &&
           QFontMetrics(OrvaldaStyle::sansFont(px, bold)).horizontalAdvance(text) > label->contentsRect().width())
        --px;
    style(label, colour, px, bold);
    label->setText(text);
}

void ReportLook::tint(QWidget *text, const QColor &colour)
{
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}
