#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QPushButton;
class QWidget;

// The look of every screen, decided here once: the palette, the one style sheet
// (resources/styles/orvalda.qss, whose @names are the palette's colours) and the two font families.
// OrvaldaApplication applies it at start-up. Screens never colour a control themselves: they give a
// button a variant, and the style sheet does the rest.
class OrvaldaStyle
{
public:
    OrvaldaStyle() = delete;

    static constexpr int STAGE_WIDTH = 1280;
    static constexpr int STAGE_HEIGHT = 800;
    // Nothing the coach taps is lower than this: buttons, list rows, fields.
    static constexpr int TOUCH_MIN = 48;
    static constexpr int TEXT_PX = 20;
    static constexpr int TITLE_PX = 28;

    enum class Color
    {
        Stage,      // behind every screen
        Surface,    // popups, panels, fields
        SurfaceAlt, // button strips, alternate rows
        Border,
        Text,
        TextMuted,
        TextOnDark,
        Primary, // ordinary actions
        PrimaryDark,
        Confirm, // yes, OK, save
        ConfirmDark,
        Neutral, // cancel, back
        NeutralDark,
        Danger, // delete
        DangerDark,
        Dark,       // tile lists, timed messages
        DarkRaised, // cells on a dark list
        Accent,     // selection
        Veil,       // over the screen beneath a message box
    };

    enum class Variant
    {
        Primary,
        Confirm,
        Neutral,
        Danger,
        Option
    };

    static QColor color(Color c);
    // The colour as a style sheet writes it, for the few sheets a screen puts together itself.
    static QString cssColor(Color c);

    // The sans-serif family for every text (Liberation Sans, metric-compatible with Arial) and the
    // monospace family of the player cells; each falls back to the next installed candidate.
    static QString sansFamily();
    static QString monoFamily();
    static QFont sansFont(int pixelSize = TEXT_PX, bool bold = false);
    static QFont monoFont(int pixelSize);

    // The style sheet with the palette's colours put in.
    static QString styleSheet();
    static void apply(QApplication &app);

    // Colours a button by what it does; re-polishes it so that the change shows at once.
    static void setVariant(QWidget *button, Variant variant);
    // A touch button of the given variant: pointing cursor and no keyboard focus, so that no focus
    // frame is left on it after a tap. The caller places it.
    static QPushButton *button(const QString &name, const QString &text, Variant variant, QWidget *parent);
};
