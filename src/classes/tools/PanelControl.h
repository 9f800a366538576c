#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

// One control of a board's option panel or chooser: a tile with numbered faces (a variant, a size,
// a colour swatch, a preview), drawn by the board's art code, that can be marked as the chosen one
// of its group. A tap anywhere on it, its inner parts included, runs the one handler it
// is wired to; wiring again replaces the handler, so a control never answers twice. A preview is
// the same piece closed to the pointer, lying inside the control it illustrates.
class PanelControl : public QWidget
{
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &, const QRectF &)>;

    enum class Look
    {
        Tile, // a plate under the face, ringed when marked
        Bare  // the face alone (previews)
    };

    PanelControl(const QString &name, Look look, QWidget *parent);

    int addFace(const Painter &paint);
    int face() const { return m_face; }
    int faceCount() const { return int(m_faces.size()); }
    // A number outside 1..faceCount() leaves the face as it is.
    void setFace(int face);

    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);

    void wire(std::function<void()> handler) { m_handler = std::move(handler); }
    bool isWired() const { return bool(m_handler); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();
    void draw(QPainter &p);

    QList<Painter> m_faces;
    int m_face = 0;
    Look m_look;
    bool m_marked = false;
    bool m_pressed = false;
    std::function<void()> m_handler;
    // The last drawing, kept until the face, the mark, the press or the size changes.
    QPixmap m_drawn;
    bool m_stale = true;
};
