/*
 * Holds the common behaviour and layout arithmetic of a box laid over a container. addTo() hands
 * the box to PopupLayer, watches the container and takes its size; a resize of the container then
 * reaches resizeEvent(), which calls the subclass's layoutParts(). A button from addButton() is
 * connected to remove() first and to the opener's action second, and connections run in that
 * order. remove() takes the box out of its container, yet the object lives until the event loop
 * deletes it, so the action can still run.
 */
#include "PopupBox.h"

#include "PopupLayer.h"
#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

PopupBox::PopupBox(const QString &message) : QWidget(nullptr), m_messaggio(new QLabel(message, this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_messaggio->setObjectName(QStringLiteral("messaggio"));
    m_messaggio->setWordWrap(true);
    m_messaggio->setTextFormat(Qt::PlainText);
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
}

PopupBox *PopupBox::addTo(QWidget *container)
{
    // A box moved to another container must stop following the old one.
    if (m_container)
        m_container->removeEventFilter(this);
    m_container = container;
    PopupLayer::add(this, container);
    if (container) {
        container->installEventFilter(this);
        setGeometry(container->rect());
    }
    return this;
}

QFrame *PopupBox::addFrame(const char *name)
{
    auto *frame = new QFrame(this);
    frame->setObjectName(QLatin1String(name));
    // Lowered beneath its siblings, the message included; a frame added later thus lies under an
    // earlier one.
    frame->lower();
    return frame;
}

QPushButton *PopupBox::addButton(const char *name, const QString &text, OrvaldaStyle::Variant variant)
{
    QPushButton *button = OrvaldaStyle::button(QLatin1String(name), text, variant, this);
    // Connected before any opener's action, so the box is gone whatever that action does.
    connect(button, &QAbstractButton::clicked, this, &PopupBox::remove);
    return button;
}

void PopupBox::attach(QAbstractButton *button, const Action &action)
{
    if (!button || !action)
        return;
    // The box is the context of the connection, which holds because remove() only schedules
    // deletion. The lambda keeps its own copy of the action.
    connect(button, &QAbstractButton::clicked, this, [action] { ErrorGuard::run("message box", action); });
}

namespace {
constexpr int MinQuestionPx = 15;
}

void PopupBox::layoutQuestion(QFrame *sfondo, QFrame *strip, const QList<QPushButton *> &buttons)
{
    constexpr int Padding = 36;
    constexpr int StripHeight = 96;
    constexpr int ButtonHeight = 64;
    constexpr int Gap = 20;
    const int left = (width() - QUESTION_WIDTH) / 2;
    const int top = qMax(0, (height() - QUESTION_HEIGHT) / 2);
    const int stripTop = top + QUESTION_HEIGHT - StripHeight;
    sfondo->setGeometry(left, top, QUESTION_WIDTH, QUESTION_HEIGHT);
    strip->setGeometry(left, stripTop, QUESTION_WIDTH, StripHeight);
    // Half the padding is left above and below the text, which gets 720 - 72 = 648 by 184 - 36 =
    // 148.
    const QRect text(left + Padding, top + Padding / 2, QUESTION_WIDTH - 2 * Padding, stripTop - top - Padding);
    m_messaggio->setGeometry(text);
    // The card does not grow: a question too long for it is set smaller rather than cut off.
    m_messaggio->setStyleSheet(QString());
    // The empty style sheet above drops the size set by an earlier layout, so each one starts from
    // the full font; the label must be polished before that font can be read. A font of 20 px is
    // tried at 19, then 18, down to 15 at the smallest.
    m_messaggio->ensurePolished();
    for (int px = m_messaggio->font().pixelSize() - 1;
         px >= MinQuestionPx && m_messaggio->heightForWidth(text.width()) > text.height(); --px)
        m_messaggio->setStyleSheet(QStringLiteral("font-size: %1px;").arg(px));
    const int n = int(buttons.size());
    if (n == 0)
        return;
    // Two buttons get (720 - 72 - 20) / 2 = 314 each, three get 202; the remainder of the division
    // stays free at the right. The return above keeps n from being 0 here.
    const int buttonWidth = (QUESTION_WIDTH - 2 * Padding - (n - 1) * Gap) / n;
    for (int i = 0; i < n; ++i)
        buttons[i]->setGeometry(left + Padding + i * (buttonWidth + Gap), stripTop + (StripHeight - ButtonHeight) / 2,
                                buttonWidth, ButtonHeight);
}

QFrame *PopupBox::addCard(QFrame **strip)
{
    QFrame *card = addFrame("sfondo_popup");
    // A child of the card, so it moves and hides with it.
    auto *s = new QFrame(card);
    s->setObjectName(QStringLiteral("back_buttons"));
    if (strip)
        *strip = s;
    return card;
}

void PopupBox::layoutCards(int cardHeight, const QList<QPair<QFrame *, QList<QPushButton *>>> &cards)
{
    constexpr int StripHeight = 96;
    constexpr int ButtonHeight = 64;
    constexpr int Gap = 20;
    const int left = (width() - CARD_WIDTH) / 2;
    const int top = qMax(0, (height() - cardHeight) / 2);
    m_messaggio->setGeometry(left + CARD_PADDING, top + 24, CARD_WIDTH - 2 * CARD_PADDING, 48);
    for (const auto &[card, buttons] : cards) {
        card->setGeometry(left, top, CARD_WIDTH, cardHeight);
        if (auto *strip = card->findChild<QFrame *>(QStringLiteral("back_buttons")))
            strip->setGeometry(0, cardHeight - StripHeight, CARD_WIDTH, StripHeight);
        const int n = int(buttons.size());
        if (n == 0)
            continue;
        // These positions count from the strip's own corner, unlike those in layoutQuestion(), so
        // the buttons must be children of the strip.
        const int w = (CARD_WIDTH - 2 * CARD_PADDING - (n - 1) * Gap) / n;
        for (int i = 0; i < n; ++i)
            buttons[i]->setGeometry(CARD_PADDING + i * (w + Gap), (StripHeight - ButtonHeight) / 2, w, ButtonHeight);
    }
}

void PopupBox::layoutCaptionRows(int captionWidth, const QList<QPair<QLabel *, QWidget *>> &rows)
{
    constexpr int RowGap = 24;
    const int fieldLeft = CARD_PADDING + captionWidth;
    const int fieldWidth = CARD_WIDTH - fieldLeft - CARD_PADDING;
    // Rows step by 56 + 24, so they stand at 96, 176 and 256, counted from the corner of the
    // widget that holds them.
    int y = CARD_FIRST_ROW;
    for (const auto &[label, field] : rows) {
        label->setGeometry(CARD_PADDING, y, captionWidth, CARD_FIELD_HEIGHT);
        field->setGeometry(fieldLeft, y, fieldWidth, CARD_FIELD_HEIGHT);
        y += CARD_FIELD_HEIGHT + RowGap;
    }
}

QLabel *PopupBox::caption(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX + 2, true));
    return label;
}

QLineEdit *PopupBox::shownText(const char *name, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

void PopupBox::remove()
{
    if (m_removed)
        return;
    // Set before anything else, so that a second call, from a button or a subclass, does nothing
    // and removed() is sent once.
    m_removed = true;
    if (m_container)
        m_container->removeEventFilter(this);
    m_container = nullptr;
    hide();
    // Out of its container at once; deleted once the press that answered it is over.
    setParent(nullptr);
    deleteLater();
    emit removed();
}

bool PopupBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_container && event->type() == QEvent::Resize)
        setGeometry(m_container->rect());
    return QWidget::eventFilter(watched, event);
}

void PopupBox::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void PopupBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

// The veil answers presses itself: the screen beneath a question cannot be used until it is answered.
void PopupBox::mousePressEvent(QMouseEvent *event)
{
    // QWidget's own handler would ignore the press and let it travel on to the container.
    event->accept();
}

void PopupBox::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}
