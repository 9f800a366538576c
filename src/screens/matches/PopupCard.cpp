/*
 * Spreads a painted veil over the container and keeps one card centred on it. Opening sizes the
 * veil before layering, raising and showing it; closing merely hides it, so its contents survive.
 */
#include "PopupCard.h"

#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPainter>

PopupCard::PopupCard(const QString &name, QSize card, QWidget *container) : QWidget(nullptr), m_container(container)
{
    setObjectName(name);
    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("sfondo_popup"));
    m_card->resize(card);
    hide();
}

void PopupCard::apri()
{
    // The container's size is read afresh at each opening, and the resize it causes recentres the
    // card.
    if (m_container)
        setGeometry(m_container->rect());
    PopupLayer::add(this, m_container);
    raise();
    show();
}

void PopupCard::chiudi()
{
    hide();
}

void PopupCard::resizeEvent(QResizeEvent *)
{
    m_card->move((width() - m_card->width()) / 2, (height() - m_card->height()) / 2);
}

void PopupCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void PopupCard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}
