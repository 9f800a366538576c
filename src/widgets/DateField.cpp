/*
 * Turns a tap on a label into a date choice. Press and release together make a tap, which either
 * emits tapped() or opens a DatePicker over the popup layer. The picker's selection is read, the
 * picker dismissed, and only then is picked() emitted. Opening, picking, hiding and destruction
 * share closePicker(), which keeps the field to one picker at a time.
 */
#include "DateField.h"

#include "styles/OrvaldaStyle.h"
#include "utils/DatePicker.h"
#include "utils/ErrorGuard.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int IconSize = 40;

// The calendar on the field, drawn here: a page with its two rings and a grid of days.
QPixmap iconaCalendario()
{
    // Drawn at 64 pixels and scaled down smoothly to IconSize by the caller.
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor primary = OrvaldaStyle::color(OrvaldaStyle::Color::Primary);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(6, 12, 52, 46), 8, 8);
    p.setBrush(primary);
    p.drawRoundedRect(QRectF(6, 12, 52, 16), 8, 8);
    // Squares off the lower corners of the coloured band: it runs from y = 12 to 28 with a radius
    // of 8, so this covers 20 to 28.
    p.drawRect(QRectF(6, 20, 52, 8));
    p.setPen(QPen(primary, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 12, 52, 46), 8, 8);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Dark), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 6), QPointF(20, 18));
    p.drawLine(QPointF(44, 6), QPointF(44, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(primary);
    // Squares start at x = 14, 24, 34 and 44 in rows at y = 34 and 44, inside the page's outline.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            p.drawRect(QRectF(14 + c * 10, 34 + r * 10, 6, 6));
    return pixmap;
}
} // namespace

DateField::DateField(QWidget *popupLayer, QWidget *parent)
    : QLabel(parent), m_layer(popupLayer), m_oggi(QDate::currentDate())
{
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

DateField::~DateField()
{
    // The picker lies in the popup layer, not in the field: it goes with the field.
    closePicker();
}

DatePicker *DateField::picker() const
{
    // A tap beside the picker hides it until the next opening.
    return m_picker && m_picker->isVisible() ? m_picker.data() : nullptr;
}

void DateField::setCalendarIcon(bool shown)
{
    // The icon is made at the first request and afterwards only shown or hidden.
    if (shown && !m_icon) {
        m_icon = new QLabel(this);
        m_icon->setPixmap(iconaCalendario().scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_icon->setGeometry(width() - IconSize - 16, (height() - IconSize) / 2, IconSize, IconSize);
    }
    if (m_icon)
        m_icon->setVisible(shown);
}

void DateField::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_icon)
        m_icon->move(width() - IconSize - 16, (height() - IconSize) / 2);
}

void DateField::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    closePicker();
}

void DateField::openPicker()
{
    // Also clears away a picker that a tap beside it has merely hidden, since picker() reports
    // none but m_picker still holds it.
    closePicker();
    if (!m_layer)
        return;
    m_picker = new DatePicker(-1, nullptr, m_oggi);
    connect(m_picker, &DatePicker::selected, this, [this] {
        ErrorGuard::run("DateField::picked", [this] {
            // The date must be read before closePicker(), which clears m_picker. The signal comes
            // last, so a slot that opens the picker again does not have it closed straight away.
            const QString datum = m_picker ? m_picker->getDatum() : QString();
            closePicker();
            emit picked(datum);
        });
    });
    m_picker->showOver(m_layer);
}

void DateField::closePicker()
{
    // The pointer is a QPointer, so a picker already destroyed along with its layer reads as null
    // and is not dismissed.
    if (m_picker)
        m_picker->dismiss();
    m_picker = nullptr;
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void DateField::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs the left button pressed on the field and released inside it; sliding off before
    // letting go cancels it.
    const bool tap = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before anything is emitted or opened, so each press counts for one tap at most.
    m_pressed = false;
    event->accept();
    if (tap && !m_ownPicker)
        emit tapped();
    else if (tap)
        ErrorGuard::run("DateField::openPicker", [this] { openPicker(); });
}
