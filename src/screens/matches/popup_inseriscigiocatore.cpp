/*
 * Covers its container with a veil and centres on it a card with two text fields and two buttons.
 * The constructor lays the card out, takes the container's size, joins the popup layer and puts
 * the cursor in the surname field. Cancel leads to chiudi(), while OK has no connection here, so
 * its handler must read the fields and close the form itself. Later size changes only move the
 * card, whose own size is constant.
 */
#include "popup_inseriscigiocatore.h"

#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int CardWidth = 760;
constexpr int CardHeight = 420;
constexpr int Margin = 40;
constexpr int CaptionWidth = 130;
constexpr int FieldHeight = 60;

QLabel *caption(const QString &text, QWidget *parent, int y)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("section"));
    label->setGeometry(Margin, y, CaptionWidth, FieldHeight);
    return label;
}
} // namespace

popup_inseriscigiocatore::popup_inseriscigiocatore(QWidget *container) : QWidget(nullptr)
{
    setObjectName(QStringLiteral("popup_inseriscigiocatore"));
    m_sfondo = new QFrame(this);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup"));
    m_sfondo->resize(CardWidth, CardHeight);

    auto *titolo = new QLabel(QStringLiteral("Giocatore esterno alla rosa"), m_sfondo);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(Margin, 26, CardWidth - 2 * Margin, 44);
    auto *nota = new QLabel(QStringLiteral("Sarà convocato per questa partita soltanto."), m_sfondo);
    nota->setProperty("role", QStringLiteral("muted"));
    nota->setGeometry(Margin, 72, CardWidth - 2 * Margin, 32);

    // The fields start where the captions end, at 170, and are 760 - 170 - 40 = 550 wide, which
    // leaves the same margin on the right.
    const int fieldX = Margin + CaptionWidth;
    const int fieldW = CardWidth - fieldX - Margin;
    caption(QStringLiteral("Cognome"), m_sfondo, 124);
    cognome_giocatore_tf = new QLineEdit(m_sfondo);
    cognome_giocatore_tf->setObjectName(QStringLiteral("cognome_giocatore_tf"));
    cognome_giocatore_tf->setGeometry(fieldX, 124, fieldW, FieldHeight);
    caption(QStringLiteral("Nome"), m_sfondo, 200);
    nome_giocatore_tf = new QLineEdit(m_sfondo);
    nome_giocatore_tf->setObjectName(QStringLiteral("nome_giocatore_tf"));
    nome_giocatore_tf->setGeometry(fieldX, 200, fieldW, FieldHeight);

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardHeight - 96, CardWidth, 96);
    // Two buttons and three equal margins fill the strip: (760 - 120) / 2 = 320, so the second one
    // starts at 400 and ends at 720.
    const int buttonW = (CardWidth - 3 * Margin) / 2;
    annulla_inserisci_btn = OrvaldaStyle::button(QStringLiteral("annulla_inserisci_btn"), QStringLiteral("Annulla"),
                                                 OrvaldaStyle::Variant::Neutral, strip);
    annulla_inserisci_btn->setGeometry(Margin, 16, buttonW, 64);
    ok_inserisci_btn = OrvaldaStyle::button(QStringLiteral("ok_inserisci_btn"), QStringLiteral("Aggiungi"),
                                            OrvaldaStyle::Variant::Confirm, strip);
    ok_inserisci_btn->setGeometry(2 * Margin + buttonW, 16, buttonW, 64);
    connect(annulla_inserisci_btn, &QPushButton::clicked, this, &popup_inseriscigiocatore::chiudi);

    // The card must exist by now, since a resize runs resizeEvent(), which uses m_sfondo. Without
    // a container the form keeps its default size.
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
    cognome_giocatore_tf->setFocus();
}

void popup_inseriscigiocatore::chiudi()
{
    // Cancel calls this from the click of a child button, so an immediate delete would destroy the
    // sender while its signal is still running.
    hide();
    deleteLater();
}

void popup_inseriscigiocatore::resizeEvent(QResizeEvent *)
{
    m_sfondo->move((width() - CardWidth) / 2, (height() - CardHeight) / 2);
}

// A plain QWidget's children are drawn after it, so the veil stays behind the card.
void popup_inseriscigiocatore::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

// Presses on bare parts of the card arrive here too, as a QFrame passes on what it does not
// handle.
void popup_inseriscigiocatore::mousePressEvent(QMouseEvent *event)
{
    // The veil takes the taps meant for the grid beneath.
    event->accept();
}
