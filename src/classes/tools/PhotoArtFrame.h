#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QWidget>

// The kind-dependent art of the photo popup: one drawing for each of the four kinds (art frames 1
// face, 2 team, 3 logo, 4 board), in three places. As the preview surround (anteprima_mc) it frames
// the preview and draws the current picture stretched into it; as the crop mask (rolled_mask) it
// veils everything outside the crop window and marks the window, letting presses through to the
// crop layer beneath; as the camera surround (back_camera_mc) it frames the video view. The window
// is the rectangle the art surrounds, in the widget's own coordinates.
class PhotoArtFrame : public QWidget
{
    Q_OBJECT
public:
    enum class Role
    {
        Preview,
        CropMask,
        CameraSurround
    };

    PhotoArtFrame(Role role, const QRectF &window, QWidget *parent = nullptr);

    void setFrame(int frame);
    int frame() const { return m_frame; }
    QRectF window() const { return m_window; }

    // Preview only: the picture shown, stretched to the window; a null image empties the frame.
    void setPreview(const QImage &picture);
    QImage preview() const { return m_preview; }

    // The popup's button icons, drawn here: "zoom_in", "zoom_out", "up", "down", "left", "right".
    static QIcon icon(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPreview(QPainter &painter);
    void paintMask(QPainter &painter);
    void paintCameraSurround(QPainter &painter);
    // The faint guide of the kind inside the window: an oval for a face, thirds for a team, a circle
    // for a logo, the halfway line and centre circle for a board.
    void paintGuide(QPainter &painter, const QColor &colour);
    void paintPlaceholder(QPainter &painter);

    Role m_role;
    QRectF m_window;
    int m_frame = 1;
    QImage m_preview;
};
