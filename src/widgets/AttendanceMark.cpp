/*
 * Shows or hides itself by whether AttendanceArt has a picture for the code, and draws from the
 * set that its kind, fixed at construction, selects.
 */
#include "AttendanceMark.h"

#include "drawing/AttendanceArt.h"

#include <QPainter>

AttendanceMark::AttendanceMark(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setCode(0);
}

bool AttendanceMark::hasPicture() const
{
    return m_kind == Kind::Casacca ? AttendanceArt::hasCasacca(m_code) : AttendanceArt::hasMotivo(m_code);
}

void AttendanceMark::setCode(int code)
{
    // The code is stored first because hasPicture() reads it to decide the visibility.
    m_code = code;
    setVisible(hasPicture());
    update();
}

void AttendanceMark::paintEvent(QPaintEvent *)
{
    if (!hasPicture())
        return;
    QPainter p(this);
    if (m_kind == Kind::Casacca)
        AttendanceArt::casacca(p, rect(), m_code);
    else
        AttendanceArt::motivo(p, rect(), m_code);
}
