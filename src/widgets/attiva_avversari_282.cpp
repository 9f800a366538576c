/*
 * Draws a small panel with a team name, a state text and one of two arrows that share the same
 * place. Taps, force_switch and reset all change the look through setLook, which updates text,
 * arrow and background together. Only a tap emits toggled(), so code that switches the look itself
 * must also update what depends on it.
 */
#include "attiva_avversari_282.h"

#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int Arrow = 48;
}

attiva_avversari_282::attiva_avversari_282(const QString &name, const QString &team, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    resize(150, 56);
    m_team = new QLabel(team, this);
    m_team->setProperty("role", QStringLiteral("section"));
    m_team->setStyleSheet(QStringLiteral("font-size: 18px;"));
    m_state = new QLabel(this);
    m_state->setProperty("role", QStringLiteral("muted"));
    m_state->setStyleSheet(QStringLiteral("font-size: 16px;"));
    next_avversari = OrvaldaStyle::button(QStringLiteral("next_avversari"), QStringLiteral("▶"),
                                          OrvaldaStyle::Variant::Confirm, this);
    prev_avversari = OrvaldaStyle::button(QStringLiteral("prev_avversari"), QStringLiteral("◀"),
                                          OrvaldaStyle::Variant::Neutral, this);
    for (QPushButton *b : {next_avversari, prev_avversari}) {
        b->setStyleSheet(QStringLiteral("padding: 0; font-size: 20px;"));
        connect(b, &QPushButton::clicked, this, [this] {
            // The look changes before the signal goes out, so a directly connected slot reads the
            // new look().
            setLook(m_look == 1 ? 2 : 1);
            emit toggled();
        });
    }
    setLook(1);
}

void attiva_avversari_282::force_switch()
{
    // A repeated call leaves look 2 as it is, where a tap would turn it back.
    if (m_look == 1)
        setLook(2);
}

void attiva_avversari_282::setLook(int look)
{
    m_look = look;
    const int h = height();
    // Both arrows get one rectangle, at 150 by 56 the square of 48 at (98, 4); the visibility set
    // below decides which is seen.
    for (QPushButton *b : {next_avversari, prev_avversari})
        b->setGeometry(width() - Arrow - 4, (h - Arrow) / 2, Arrow, Arrow);
    m_team->setGeometry(10, 2, width() - Arrow - 18, h / 2);
    m_state->setGeometry(10, h / 2 - 2, width() - Arrow - 18, h / 2);
    m_state->setText(look == 1 ? QStringLiteral("in campo") : QStringLiteral("nascosti"));
    next_avversari->setVisible(look == 1);
    prev_avversari->setVisible(look == 2);
    update();
}

void attiva_avversari_282::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 1));
    p.setBrush(OrvaldaStyle::color(m_look == 1 ? OrvaldaStyle::Color::Surface : OrvaldaStyle::Color::SurfaceAlt));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
