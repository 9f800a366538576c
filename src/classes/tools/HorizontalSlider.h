#pragma once

#include <QColor>
#include <QWidget>

// A drawn horizontal slider: a hairline track with tick marks and a knob dragged along it from 0 to
// the length; the knob's position is the value. Track and knob are painted parts of this one widget.
// Its origin is the track's left end: place it with placeTrackAt(). Sends sliderChange() while the
// knob is dragged to a new position, never when it is set from code.
class HorizontalSlider : public QWidget
{
    Q_OBJECT
public:
    // The name of the change signal.
    static constexpr char SLIDER_CHANGE[] = "sliderChange";
    static constexpr char KNOB_RECTANGLE[] = "rectangle";
    static constexpr char KNOB_TRIANGLE[] = "triangle";

    HorizontalSlider(double length, const QString &knobStyle, int knobSize = 8, QWidget *parent = nullptr);

    // Moves the knob there without checking it and without a change signal.
    void setKnobPos(double position);
    double getKnobPos() const { return m_pos; }
    double getSliderLen() const { return m_length; }
    bool isPressed() const { return m_pressed; }

    void changeKnobColor(const QColor &color);
    void changeKnobSize(int size);
    void changeKnobOpacity(double opacity);
    void changeKnobLeftLine(const QColor &color);
    void changeKnobRightLine(const QColor &color);
    void changeTrackOutColor(const QColor &color);
    void changeTrackInColor(const QColor &color);

    // Where the track's left end lies within the widget.
    QPoint trackOrigin() const;
    // Moves the slider so that the track's left end lies at the point of the parent.
    void placeTrackAt(const QPoint &point);

    // Stops following the pointer and drawing, for good: the slider is being taken off its screen.
    void destroy();

signals:
    void sliderChange();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isTriangle() const;
    // The knob's drawn outline and the area that takes a press, in track coordinates.
    QRectF knobRect() const;
    QRectF knobHitRect() const;
    void updateGeometryForKnob();

    double m_length;
    QString m_knobStyle;
    int m_knobSize;
    QColor m_knobColor{QRgb(0x666666)};
    double m_knobOpacity = 1.0;
    QColor m_knobLeftLine{QRgb(0xFFFFFF)};
    QColor m_knobRightLine{QRgb(0x000000)};
    QColor m_trackOutColor{QRgb(0x003300)};
    QColor m_trackInColor{QRgb(0x003300)};

    double m_pos = 0;
    double m_previous = 0;
    bool m_pressed = false;
    bool m_destroyed = false;
    double m_pressPointerX = 0;
    double m_pressKnob = 0;
    int m_marginX = 0;
    int m_marginTop = 0;
};
