/*
 * Keeps a stack of buttons in one place under a caption and shows the one for the current frame.
 * Subclasses add the buttons with addFrame() and supply next(), which is asked at a button's
 * click. A click changes frame before tapped() goes out; a press and release beside the button
 * emits tapped() alone.
 */
#include "StatControl.h"

#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr int CaptionH = 26;
} // namespace

StatControl::StatControl(const QString &name, const QString &caption, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    m_caption = new QLabel(caption, this);
    m_caption->setObjectName(name + QStringLiteral("_caption"));
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

QPushButton *StatControl::addFrame(const QString &name, const QString &text)
{
    QPushButton *b = OrvaldaStyle::button(name, text, OrvaldaStyle::Variant::Option, this);
    // Frames count from 1 in the order they are added, and each addition returns the control to
    // frame 1.
    const int frame = int(m_buttons.size()) + 1;
    connect(b, &QPushButton::clicked, this, [this, frame] {
        ErrorGuard::run("StatControl::tap", [this, frame] {
            if (m_frame != frame)
                return; // a button of another frame is hidden: no tap reaches it
            gotoFrame(next(frame));
            emit tapped();
        });
    });
    m_buttons.append(b);
    gotoFrame(1);
    layoutParts();
    return b;
}

QPushButton *StatControl::button(int frame) const
{
    return frame >= 1 && frame <= frames() ? m_buttons.at(frame - 1) : nullptr;
}

void StatControl::gotoFrame(int frame)
{
    // An index out of range from next() also stops here: the frame stays, and the tap is still
    // emitted.
    if (frame < 1 || frame > frames())
        return;
    m_frame = frame;
    for (int i = 0; i < frames(); ++i)
        m_buttons.at(i)->setVisible(i + 1 == frame);
}

void StatControl::setInk(const QColor &ink)
{
    QPalette pal = m_caption->palette();
    pal.setColor(QPalette::WindowText, ink);
    m_caption->setPalette(pal);
    m_caption->setStyleSheet(QStringLiteral("color: %1; font-size: 17px;").arg(ink.name()));
}

void StatControl::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void StatControl::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs the left button both pressed and released within the control; dragging out
    // before the release cancels it.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (tap)
        emit tapped();
}

void StatControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void StatControl::layoutParts()
{
    m_caption->setGeometry(0, 0, width(), CaptionH);
    // Hidden buttons are placed too, so a change of frame needs no new layout.
    for (QPushButton *b : std::as_const(m_buttons))
        b->setGeometry(0, CaptionH + 4, width(), height() - CaptionH - 4);
}
