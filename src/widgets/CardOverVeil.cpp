/*
 * Keeps one card centred on a veil and moves the whole popup to whichever container asks for it.
 * The card's surface and border are painted by the veil, from the card's geometry.
 */
#include "CardOverVeil.h"

#include "styles/OrvaldaStyle.h"

#include <QMouseEvent>
#include <QPainter>

CardOverVeil::CardOverVeil(const QSize &cardSize, QWidget *parent) : QWidget(parent), m_card(new QWidget(this))
{
    m_card->resize(cardSize);
}

void CardOverVeil::showOver(QWidget *container)
{
    // Changing the parent hides a widget, so show() has to come after this. The container is used
    // without a check and must not be null.
    if (parentWidget() != container)
        setParent(container);
    setGeometry(container->rect());
    raise();
    show();
}

void CardOverVeil::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
    p.setPen(QPen(OrvaldaStyle::color(OrvaldaStyle::Color::Border), 2));
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Surface));
    p.drawRoundedRect(QRectF(m_card->geometry()), 12, 12);
}

void CardOverVeil::resizeEvent(QResizeEvent *)
{
    m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
}

void CardOverVeil::mousePressEvent(QMouseEvent *event)
{
    // The veil takes presses so that nothing beneath reacts while the popup is up.
    event->accept();
}
