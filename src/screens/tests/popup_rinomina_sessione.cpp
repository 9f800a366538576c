/*
 * Shows a card with a name field over a veil and takes itself out of its container when closed.
 * apri fills the field and puts the box on the layer; OK or Enter leads to whatever the owner has
 * connected to ok_btn, while cancel goes straight to chiudi. The box does not check or store the
 * name; the owner reads nome_tf.
 */
#include "popup_rinomina_sessione.h"

#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int Pad = 36;
constexpr int StripHeight = 96;
constexpr int ButtonHeight = 64;
} // namespace

popup_rinomina_sessione::popup_rinomina_sessione(QWidget *parent) : QWidget(parent)
{
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo = new QFrame(this);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup"));
    m_sfondo->resize(CARD_WIDTH, CARD_HEIGHT);

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CARD_HEIGHT - StripHeight, CARD_WIDTH, StripHeight);

    auto *titolo = new QLabel(QStringLiteral("Nome della sessione"), m_sfondo);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(Pad, 26, CARD_WIDTH - 2 * Pad, 40);

    nome_tf = new QLineEdit(m_sfondo);
    nome_tf->setObjectName(QStringLiteral("nome_tf"));
    nome_tf->setGeometry(Pad, 92, CARD_WIDTH - 2 * Pad, 60);

    // Two equal buttons with 20 between them: (760 - 72 - 20) / 2 is 334 each.
    const int buttonWidth = (CARD_WIDTH - 2 * Pad - 20) / 2;
    // Centres the buttons in the bottom strip: 300 - 96 + (96 - 64) / 2 gives 220.
    const int buttonTop = CARD_HEIGHT - StripHeight + (StripHeight - ButtonHeight) / 2;
    annulla_btn = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                       OrvaldaStyle::Variant::Neutral, m_sfondo);
    annulla_btn->setGeometry(Pad, buttonTop, buttonWidth, ButtonHeight);
    ok_btn =
        OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm, m_sfondo);
    ok_btn->setGeometry(Pad + buttonWidth + 20, buttonTop, buttonWidth, ButtonHeight);
    connect(annulla_btn, &QAbstractButton::clicked, this, &popup_rinomina_sessione::chiudi);
    // The keyboard's Enter confirms like OK.
    connect(nome_tf, &QLineEdit::returnPressed, ok_btn, &QAbstractButton::click);
}

void popup_rinomina_sessione::apri(QWidget *container, const QString &nome)
{
    nome_tf->setText(nome);
    // Without a container the box keeps the size it already has.
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
    nome_tf->setFocus();
    // With the old name selected, typing replaces it.
    nome_tf->selectAll();
}

void popup_rinomina_sessione::chiudi()
{
    hide();
    // Once detached, the box no longer dies with the container, so whoever made it must delete it.
    setParent(nullptr);
}

void popup_rinomina_sessione::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void popup_rinomina_sessione::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the screen beneath.
    event->accept();
}

void popup_rinomina_sessione::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the card centred at any size: in a container of 1000 by 600 it lies at 120, 150.
    m_sfondo->move((width() - CARD_WIDTH) / 2, (height() - CARD_HEIGHT) / 2);
}
