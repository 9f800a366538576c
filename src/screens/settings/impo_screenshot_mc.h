#pragma once

#include "ImpoPanel.h"

#include <QList>
#include <QPointer>
#include <QRect>

class HorizontalSlider;
class QPushButton;
class ReportSample;

// Settings page 1: the JPEG quality, 50 to 100, of every picture the application writes. The
// slider's knob stands for the stored quality; only the save button stores it. Beneath it, sample
// pictures of the report pages and boards, each shown full screen when tapped.
class impo_screenshot_mc : public ImpoPanel
{
    Q_OBJECT
public:
    static constexpr double sliderLen = 717;
    static constexpr int KNOB_SIZE = 20;
    static constexpr int QUALITY_MIN = 50;
    static constexpr int QUALITY_MAX = 100;

    impo_screenshot_mc(DocumentClass &window, QWidget *parent);
    ~impo_screenshot_mc() override;

    // The quality for a knob position: the integer part of 50 + 50 * p / 717, held within 50..100.
    static int screenshotQtyPosToVal(double position);
    // The knob position for a quality: (q - 50) * 717 / 50 rounded up, held within 0..717, the
    // position from which screenshotQtyPosToVal gives q back.
    static double screenshotQtyValToPos(int quality);

    void setUp() override;

    void save_setting();
    // Stores the quality under the knob and puts the knob at the position for it.
    void save_screenshot_qty();
    void fullscreen_scrshot(ReportSample *sample);
    void close_fullscreen_scrshot();

    HorizontalSlider *screenshot_qty_slider = nullptr;
    QFrame *back_slider_screenshot_qty;
    QPushButton *save_setting_btn;
    int cur_qty_screenshot = 0;
    QList<ReportSample *> samples;

    // The sample shown full screen, with where it lay in its panel.
    QPointer<ReportSample> liftedSample;
    QRect liftedFrom;
    QPointer<QWidget> liftedParent;

private:
    void onSampleTapped(ReportSample *sample);
};
