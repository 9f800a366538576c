/*
 * Shows a message that deletes itself after a delay. The constructor does the whole job: it fixes
 * the width, joins the container, measures the height, centres the box and starts the timer.
 * install() registers a function with App that creates a box and keeps no pointer to it.
 */
#include "PopupTimer.h"

#include "App.h"
#include "PopupLayer.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int MaxWidth = 700;
constexpr int SideMargin = 40;
} // namespace

PopupTimer::PopupTimer(QWidget *container, const QString &message, int delayMs)
    : QFrame(nullptr), m_message(new QLabel(message, this))
{
    setObjectName(QStringLiteral("popup_timer"));
    setAttribute(Qt::WA_DeleteOnClose);
    // A notice, not a question: presses go through to the screen beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 22, 32, 22);
    layout->addWidget(m_message);

    const int width = container ? qMin(MaxWidth, container->width() - SideMargin) : MaxWidth;
    // A container 500 wide gives 460, one of 740 or more gives 700, and a narrow one no less than
    // 200.
    setFixedWidth(qMax(width, 200));
    PopupLayer::add(this, container);
    // Measured only after joining the container, since style sheets inherited from it can change
    // the font.
    ensurePolished();
    adjustSize();
    if (container)
        move((container->width() - this->width()) / 2, (container->height() - height()) / 2);
    // The box is the timer's context, so nothing fires if the container has deleted it first.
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
