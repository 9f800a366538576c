#include "PopupTimer.h"

#include "App.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

PopupTimer::PopupTimer(QWidget *container, const QString &message, int delayMs)
    : QFrame(container), m_message(new QLabel(message, this))
{
    setObjectName(QStringLiteral("popup_timer"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 20, 32, 20);
    layout->addWidget(m_message);
    setStyleSheet(QStringLiteral("#popup_timer { background: rgba(20, 40, 70, 235); border-radius: 14px; }"
                                 "#message { color: white; font-size: 20px; }"));

    const int width = container ? qMin(700, container->width() - 40) : 700;
    setFixedWidth(qMax(width, 200));
    adjustSize();
    if (container)
        move((container->width() - this->width()) / 2, (container->height() - height()) / 2);
    raise();
    show();
    QTimer::singleShot(delayMs, this, &QObject::deleteLater);
}

QString PopupTimer::message() const
{
    return m_message->text();
}

void PopupTimer::install()
{
    App::setPopupPresenter([](QObject *container, const QString &message, int delayMs) {
        QWidget *parent = qobject_cast<QWidget *>(container);
        if (!parent)
            parent = QApplication::activeWindow();
        new PopupTimer(parent, message, delayMs);
    });
}
