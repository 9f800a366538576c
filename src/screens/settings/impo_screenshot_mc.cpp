/*
 * Lets the user choose the JPEG quality with a slider and look at sample pictures at full size.
 * Two static functions convert between knob position and quality, and they are rounded in opposite
 * directions so that a stored value survives the round trip. Moving the knob changes nothing until
 * it is saved. A tapped sample is not copied: the widget itself is moved from the page to the
 * stage and later put back, so at most one is lifted at a time and its old place has to be
 * remembered.
 */
#include "impo_screenshot_mc.h"

#include "App.h"
#include "DocumentClass.h"
#include "ReportSample.h"
#include "SampleArt.h"
#include "dao/DaoConfig.h"
#include "styles/OrvaldaStyle.h"
#include "tools/HorizontalSlider.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {
const QString QualityKey = QStringLiteral("screenshot_quality");

// The samples' grid inside the card.
constexpr int GridLeft = 36;
constexpr int GridTop = 304;
// Eight thumbnails and seven gaps take 8 * 134 + 7 * 8 = 1128, the same width as the heading, from
// x 36 to 1164. Changing one of these numbers means adjusting the others.
constexpr int Columns = 8;
constexpr int ThumbWidth = 134;
constexpr int ThumbHeight = 84;
constexpr int ColumnGap = 8;
// The extra 30 holds the caption, which starts 4 below the thumbnail and is 22 high, and leaves 4
// before the next row.
constexpr int RowPitch = ThumbHeight + 30;

// Where the track's left end lies in its frame.
const QPoint TrackInFrame(92, 70);
} // namespace

impo_screenshot_mc::impo_screenshot_mc(DocumentClass &window, QWidget *parent) : ImpoPanel(window, parent)
{
    setObjectName(QStringLiteral("impo_screenshot_mc"));
    addHeading(this, QStringLiteral("Qualità delle immagini salvate"),
               QStringLiteral("Report, lavagne e foto si salvano in JPEG con questa qualità: più è alta, più le "
                              "immagini sono nitide e i file pesanti. Sposta il cursore e premi Salva."),
               36, 26, 1128);

    back_slider_screenshot_qty = new QFrame(this);
    back_slider_screenshot_qty->setObjectName(QStringLiteral("back_slider_screenshot_qty"));
    back_slider_screenshot_qty->setGeometry(36, 140, 900, 110);
    back_slider_screenshot_qty->setStyleSheet(
        QStringLiteral("#back_slider_screenshot_qty { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::Stage),
                 OrvaldaStyle::cssColor(OrvaldaStyle::Color::SurfaceAlt)));
    const int track = TrackInFrame.x();
    const struct
    {
        double at;
        const char *text;
    } marks[] = {{0, "50"}, {sliderLen / 2, "75"}, {sliderLen, "100"}};
    for (const auto &mark : marks) {
        auto *label = new QLabel(QLatin1String(mark.text), back_slider_screenshot_qty);
        label->setProperty("role", QStringLiteral("muted"));
        label->setAlignment(Qt::AlignCenter);
        // Each label is 60 wide and starts 30 before its mark, so its centred text stands over the
        // mark. The first one starts at 92 - 30 = 62.
        label->setGeometry(track + int(mark.at) - 30, 14, 60, 26);
    }
    auto *low = new QLabel(QStringLiteral("Bassa"), back_slider_screenshot_qty);
    low->setProperty("role", QStringLiteral("muted"));
    low->setGeometry(16, TrackInFrame.y() - 14, 70, 28);
    auto *high = new QLabel(QStringLiteral("Alta"), back_slider_screenshot_qty);
    high->setProperty("role", QStringLiteral("muted"));
    high->setGeometry(track + int(sliderLen) + 22, TrackInFrame.y() - 14, 60, 28);

    save_setting_btn = new QPushButton(QStringLiteral("Salva"), this);
    save_setting_btn->setObjectName(QStringLiteral("save_setting_btn"));
    save_setting_btn->setCursor(Qt::PointingHandCursor);
    OrvaldaStyle::setVariant(save_setting_btn, OrvaldaStyle::Variant::Confirm);
    save_setting_btn->setGeometry(964, 168, 200, 56);

    auto *samplesHeading = new QLabel(QStringLiteral("Esempi di immagini salvate: tocca un'immagine per vederla a "
                                                     "tutto schermo, toccala ancora per chiuderla."),
                                      this);
    samplesHeading->setProperty("role", QStringLiteral("muted"));
    samplesHeading->setGeometry(36, 266, 1128, 28);

    const QStringList names = SampleArt::names();
    for (int i = 0; i < names.size(); ++i) {
        // The grid fills row by row. Sample 9, for example, is in column 1 of row 1: x = 36 + 142
        // = 178 and y = 304 + 114 = 418.
        const int x = GridLeft + (i % Columns) * (ThumbWidth + ColumnGap);
        const int y = GridTop + (i / Columns) * RowPitch;
        auto *sample = new ReportSample(names.at(i), this);
        sample->setGeometry(x, y, ThumbWidth, ThumbHeight);
        samples.append(sample);
        auto *caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("caption_") + names.at(i));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setStyleSheet(
            QStringLiteral("font-size: 14px; color: %1;").arg(OrvaldaStyle::cssColor(OrvaldaStyle::Color::TextMuted)));
        caption->setGeometry(x - 2, y + ThumbHeight + 4, ThumbWidth + 4, 22);
        // A title that is too long is cut with an ellipsis at 138, the label's width. The text is
        // measured with a font of size 14 to match the 14px of the style sheet; if the two differ,
        // the cut falls in the wrong place.
        caption->setText(QFontMetrics(OrvaldaStyle::sansFont(14))
                             .elidedText(SampleArt::title(names.at(i)), Qt::ElideRight, ThumbWidth + 4));
    }
}

impo_screenshot_mc::~impo_screenshot_mc()
{
    // A sample shown full screen lies on the stage, outside this page: it goes with the page.
    if (liftedSample && liftedSample->parentWidget() != liftedParent)
        delete liftedSample.data();
}

int impo_screenshot_mc::screenshotQtyPosToVal(double position)
{
    // Rounding down gives each quality a stretch of about 14.3 positions. Position 358 gives 74.97
    // and so 74, while 359 gives 75.03 and so 75.
    const int quality = int(std::floor(QUALITY_MIN + (QUALITY_MAX - QUALITY_MIN) * position / sliderLen));
    return std::clamp(quality, QUALITY_MIN, QUALITY_MAX);
}

double impo_screenshot_mc::screenshotQtyValToPos(int quality)
{
    // Rounding up is what makes the way back exact. Quality 75 lies at 358.5 and becomes 359,
    // which converts to 75 again; rounded down to 358 it would come back as 74. Qualities below 50
    // end at position 0.
    const double position = std::ceil(double(quality - QUALITY_MIN) * sliderLen / (QUALITY_MAX - QUALITY_MIN));
    return std::clamp(position, 0.0, sliderLen);
}

void impo_screenshot_mc::setUp()
{
    bool ok = false;
    const int stored = DaoConfig::get_config(QualityKey).trimmed().toInt(&ok);
    // A value that is missing or not a number counts as 0, which the conversion below turns into
    // the left end of the track, the position for 50. The field itself keeps the 0 until a quality
    // is saved.
    cur_qty_screenshot = ok ? stored : 0;

    // The slider is created on the first setUp() only. Later calls reuse it, since a second one
    // would lie on top of the first in the same frame.
    if (!screenshot_qty_slider) {
        screenshot_qty_slider = new HorizontalSlider(sliderLen, QLatin1String(HorizontalSlider::KNOB_RECTANGLE),
                                                     KNOB_SIZE, back_slider_screenshot_qty);
        screenshot_qty_slider->setObjectName(QStringLiteral("screenshot_qty_slider"));
        screenshot_qty_slider->changeKnobColor(OrvaldaStyle::color(OrvaldaStyle::Color::Danger));
        screenshot_qty_slider->placeTrackAt(TrackInFrame);
        screenshot_qty_slider->show();
    }
    // Done on each setUp(), so a knob that was moved but not saved returns to the stored quality.
    screenshot_qty_slider->setKnobPos(screenshotQtyValToPos(cur_qty_screenshot));

    wire(save_setting_btn, "impo_screenshot_mc::save_setting", [this] { save_setting(); });
    for (ReportSample *sample : std::as_const(samples))
        wire(sample, "impo_screenshot_mc::sample", [this, sample] { onSampleTapped(sample); });
}

void impo_screenshot_mc::save_setting()
{
    save_screenshot_qty();
}

void impo_screenshot_mc::save_screenshot_qty()
{
    // The quality is read from the knob at the moment of saving; no field follows the knob while
    // it is dragged.
    const int quality = screenshotQtyPosToVal(screenshot_qty_slider->getKnobPos());
    try {
        DaoConfig::set_config(QualityKey, QString::number(quality));
    } catch (const std::exception &e) {
        qDebug().noquote() << "screenshot_quality not stored:" << e.what();
        App::timer_popup(doc().popupLayer(), QStringLiteral("Si è verificato un errore durante il salvataggio!"));
        // On failure cur_qty_screenshot keeps the old value and the knob stays where the user left
        // it, ready for another attempt.
        return;
    }
    cur_qty_screenshot = quality;
    // The knob snaps to the first whole position of its quality. Saved at 400, it gives 77 and
    // moves back to 388.
    screenshot_qty_slider->setKnobPos(screenshotQtyValToPos(quality));
    App::timer_popup(doc().popupLayer(), QStringLiteral("Impostazioni salvate!"));
}

void impo_screenshot_mc::onSampleTapped(ReportSample *sample)
{
    // The same tap handler opens and closes: a tap on the lifted sample puts it back, a tap on
    // another one lifts that.
    if (sample == liftedSample)
        close_fullscreen_scrshot();
    else
        fullscreen_scrshot(sample);
}

void impo_screenshot_mc::fullscreen_scrshot(ReportSample *sample)
{
    // The previous sample must go back first, because the lines below overwrite the only record of
    // where it came from.
    if (liftedSample)
        close_fullscreen_scrshot();
    liftedSample = sample;
    // Place and parent are read before setParent(), since afterwards they would describe the
    // stage.
    liftedFrom = sample->geometry();
    liftedParent = sample->parentWidget();
    // Above everything on the stage, the popups included.
    sample->setParent(doc().stage());
    sample->setGeometry(0, 0, DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT);
    sample->raise();
    // Qt hides a widget when its parent changes, so it has to be shown again explicitly. The same
    // holds on the way back.
    sample->show();
}

void impo_screenshot_mc::close_fullscreen_scrshot()
{
    ReportSample *sample = liftedSample;
    // Cleared before the null test, so the page counts as having no lifted sample on either path.
    // The pointer is null when nothing was lifted or the sample has been destroyed, and then there
    // is nothing to put back.
    liftedSample = nullptr;
    if (!sample)
        return;
    // If the old parent no longer exists, the sample goes to the page itself.
    sample->setParent(liftedParent ? liftedParent.data() : this);
    sample->setGeometry(liftedFrom);
    sample->show();
}
