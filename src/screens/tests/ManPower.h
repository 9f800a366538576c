#pragma once

#include <QRectF>
#include <QWidget>

// The stepped drag slider of the test parameter screens: a track (`barra`) W points wide and a
// running figure (`man`) that the coach drags along it. The figure's x runs from 0 at the track's
// left end to W at its right end, standing for 0 to vmax; a release snaps it to the nearest of the
// `_steps` marks. The control shows no number: the screen labels the marks.
class ManPower : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MAN_WIDTH = 56;
    static constexpr int MAN_HEIGHT = 72;
    static constexpr int TRACK_HEIGHT = 14;
    // Room left of and right of the track, so that the figure stays inside the control at both ends.
    static constexpr int MARGIN = MAN_WIDTH / 2;

    // W, the track's width, is fixed here: the screens and the tests choose it.
    explicit ManPower(int trackWidth, QWidget *parent = nullptr);

    void build(int steps, double value, double vmin, double vmax);
    // The grid value of the figure's step.
    double getMisura() const;

    // The figure's x along the track, 0 to W.
    double manX() const { return m_x; }
    double trackWidth() const { return m_width; }
    // The track's left end within the control.
    QPoint trackOrigin() const;

    QWidget *barra;
    QWidget *man;

    int _steps = 1;
    double _delta = 0;
    double _vmin = 0;
    double _vmax = 1;
    // The drag area, in the control's coordinates: from the track's left end, W wide, on the figure's row.
    QRectF _rect;

signals:
    // The figure settled on a step after a drag.
    void misuraChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double snapped(double x) const;
    void placeMan(double x);

    double m_width;
    double m_x = 0;
    bool m_dragging = false;
    double m_pressPointer = 0;
    double m_pressX = 0;
};
