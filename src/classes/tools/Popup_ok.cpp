/*
 * Builds a message box with one OK button, whose height follows the length of its message. The
 * constructor creates the parts and places them once; PopupBox calls layoutParts() again when the
 * box is resized. install() registers a function with App that attaches the action before addTo()
 * shows the box, and returns the box as a plain QObject.
 */
#include "Popup_ok.h"

#include "App.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <cmath>

namespace {
constexpr int TopPadding = 30;
constexpr int MessageGap = 26;
constexpr int StripHeight = 88;
constexpr int ButtonHeight = 64;
constexpr int MinMessageHeight = 40;
constexpr int EmblemSize = 76;
constexpr int SidePadding = 30;
constexpr int EmblemGap = 24;

// The round "i" that fills the right of the box beside the message, drawn here rather than taken
// from a picture file.
QPixmap infoEmblem()
{
    QPixmap pixmap(EmblemSize, EmblemSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::Primary));
    p.drawEllipse(QRectF(1, 1, EmblemSize - 2, EmblemSize - 2));
    p.setBrush(OrvaldaStyle::color(OrvaldaStyle::Color::TextOnDark));
    const qreal c = EmblemSize / 2.0;
    p.drawEllipse(QPointF(c, EmblemSize * 0.27), EmblemSize * 0.075, EmblemSize * 0.075);
    p.drawRoundedRect(QRectF(c - EmblemSize * 0.065, EmblemSize * 0.40, EmblemSize * 0.13, EmblemSize * 0.36), 3, 3);
    return pixmap;
}
} // namespace

Popup_ok::Popup_ok(const QString &message, QWidget * /*container*/, int width) : PopupBox(message), m_width(width)
{
    m_sfondo = addFrame("sfondo_popup_ok");
    m_backButtons = new QFrame(this);
    m_backButtons->setObjectName(QStringLiteral("back_buttons"));
    // Just beneath the message and so above the card, which addFrame() put at the bottom.
    m_backButtons->stackUnder(messaggio());
    messaggio()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icona = new QLabel(this);
    m_icona->setObjectName(QStringLiteral("icona"));
    m_icona->setPixmap(infoEmblem());
    m_icona->setAlignment(Qt::AlignCenter);
    m_okBtn = addButton("ok_btn", QString(), OrvaldaStyle::Variant::Confirm);
    // Created after the button, so it is stacked above it.
    m_okTf = new QLabel(QStringLiteral("OK"), this);
    m_okTf->setObjectName(QStringLiteral("ok_tf"));
    m_okTf->setAlignment(Qt::AlignCenter);
    // A press on the label is a press on the button beneath it.
    m_okTf->setAttribute(Qt::WA_TransparentForMouseEvents);
    layoutParts();
}

Popup_ok *Popup_ok::onOk(const Action &action)
{
    // An empty action attaches nothing and the button still closes the box; several calls add up,
    // their actions running in turn.
    attach(m_okBtn, action);
    return this;
}

void Popup_ok::layoutParts()
{
    // The label is the last part created, so once it exists the others do too.
    if (!m_okTf)
        return;
    // A box 600 wide leaves 600 - 60 - 24 - 76 = 440 for the message.
    const int w = m_width;
    // The message takes the box's width but for the emblem on its right.
    const int textWidth = w - 2 * SidePadding - EmblemGap - EmblemSize;
    const int left = int(std::lround(width() / 2.0 - w / 2.0));
    ensurePolished();
    // The height for a width depends on the font, which a style sheet settles only on polishing.
    messaggio()->ensurePolished();
    const int messageHeight = qMax(MinMessageHeight, messaggio()->heightForWidth(textWidth));
    // The taller of message and emblem sets the height and the other is centred beside it: a
    // message 40 high starts 18 below the emblem's top, and the box is 30 + 76 + 26 + 88 = 220
    // high.
    const int contentHeight = qMax(messageHeight, EmblemSize);
    const int height = TopPadding + contentHeight + MessageGap + StripHeight;
    const int top = qMax(0, (this->height() - height) / 2);
    const int stripTop = top + height - StripHeight;
    const int buttonTop = stripTop + (StripHeight - ButtonHeight) / 2;

    m_sfondo->setGeometry(left, top, w, height);
    messaggio()->setGeometry(left + SidePadding, top + TopPadding + (contentHeight - messageHeight) / 2, textWidth,
                             messageHeight);
    const int emblemLeft = left + SidePadding + textWidth + EmblemGap;
    m_icona->setGeometry(emblemLeft, top + TopPadding + (contentHeight - EmblemSize) / 2, EmblemSize, EmblemSize);
    m_backButtons->setGeometry(left, stripTop, w, StripHeight);
    m_okBtn->setGeometry(left + 9, buttonTop, w - 18, ButtonHeight);
    // The label lies on the button, its text centred on it.
    m_okTf->setGeometry(m_okBtn->geometry());
}

void Popup_ok::install()
{
    App::setOkPopupPresenter([](const QString &message, QObject *container, int width, const App::Action &onOk) {
        QWidget *parent = qobject_cast<QWidget *>(container);
        // Without a widget as container, the active window takes the box.
        if (!parent)
            parent = QApplication::activeWindow();
        auto *box = new Popup_ok(message, parent, width);
        box->onOk(onOk);
        box->addTo(parent);
        return static_cast<QObject *>(box);
    });
}
