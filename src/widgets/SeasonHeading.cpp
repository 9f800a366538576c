/*
 * Places four labels and a caption on a painted band, in a left column for the club and season
 * line and a right column of fixed width for the coach. The constructor derives the left column's
 * end from the right edge it is given. fill() sets the texts and then calls placeSeasonLine(),
 * because the split of the second line depends on the width of the season label.
 */
#include "SeasonHeading.h"

#include "entity/Stagione.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"

#include <QPainter>

namespace {
using C = OrvaldaStyle::Color;

constexpr int AccentLine = 4;
constexpr int MisterWidth = 340;
constexpr int ColumnGap = 24;
constexpr int SeasonGap = 18;

ElidingLabel *headingLabel(QWidget *parent, const char *name, int pixelSize, bool bold, C color)
{
    auto *label = new ElidingLabel(parent, pixelSize, bold, OrvaldaStyle::color(color));
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

SeasonHeading::SeasonHeading(QWidget *parent, int rightEnd)
    : QWidget(parent), m_leftEnd(rightEnd - MisterWidth - ColumnGap)
{
    setObjectName(QStringLiteral("season_heading"));
    setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, HEIGHT);

    m_societa = headingLabel(this, "societa_tf", 30, true, C::TextOnDark);
    m_societa->setGeometry(MARGIN, 8, m_leftEnd - MARGIN, 42);
    m_stagione = headingLabel(this, "stagione_tf", 21, false, C::Accent);
    m_categoria = headingLabel(this, "categoria_tf", 21, false, C::Accent);
    placeSeasonLine();

    auto *caption = headingLabel(this, "mister_caption", 17, false, C::Border);
    caption->setText(QStringLiteral("Mister"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setGeometry(rightEnd - MisterWidth, 10, MisterWidth, 26);
    m_mister = headingLabel(this, "mister_tf", 26, true, C::TextOnDark);
    m_mister->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_mister->setGeometry(rightEnd - MisterWidth, 36, MisterWidth, 40);
}

void SeasonHeading::fill(const Stagione &stagione, const QString &mister)
{
    m_societa->setText(stagione.getSocieta());
    m_stagione->setText(stagione.getId() >= 0 ? stagione.getAnnoFull() : QString());
    m_categoria->setText(stagione.getNomeCategoria());
    m_mister->setText(mister);
    placeSeasonLine();
}

// The label takes the room of its text; the category follows it and ends in "…" where the line ends.
void SeasonHeading::placeSeasonLine()
{
    const int top = 52;
    const int height = 30;
    const int room = m_leftEnd - MARGIN;
    const QString label = m_stagione->text();
    // The season label takes at most a third of the line, so a long one still leaves room for the
    // category. With the left end at 636, a text 120 wide gives a label of 124, and the category
    // starts at 40 + 124 + 18 = 182. An empty label takes no width and no gap, so the category
    // starts at the margin.
    const int labelWidth = label.isEmpty() ? 0 : qMin(room / 3, m_stagione->fontMetrics().horizontalAdvance(label) + 4);
    m_stagione->setGeometry(MARGIN, top, labelWidth, height);
    const int x = MARGIN + labelWidth + (labelWidth > 0 ? SeasonGap : 0);
    m_categoria->setGeometry(x, top, qMax(0, m_leftEnd - x), height);
}

void SeasonHeading::setBandColours(const QColor &band, const QColor &line)
{
    m_band = band;
    m_line = line;
    update();
}

QLabel *SeasonHeading::societa() const
{
    return m_societa;
}

QLabel *SeasonHeading::stagione() const
{
    return m_stagione;
}

QLabel *SeasonHeading::categoria() const
{
    return m_categoria;
}

QLabel *SeasonHeading::mister() const
{
    return m_mister;
}

void SeasonHeading::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The band's colours start out invalid, and an invalid colour falls back to the style's own,
    // each independently of the other.
    p.fillRect(QRect(0, 0, width(), HEIGHT - AccentLine), m_band.isValid() ? m_band : OrvaldaStyle::color(C::Dark));
    p.fillRect(QRect(0, HEIGHT - AccentLine, width(), AccentLine),
               m_line.isValid() ? m_line : OrvaldaStyle::color(C::Accent));
}
