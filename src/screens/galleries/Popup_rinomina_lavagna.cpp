/*
 * Takes a new name for one picture through a two-page box, then moves the file to that name beside
 * the old one. Confirming checks the typed text, keeps it in m_typed and either turns to the page
 * for a taken name or goes straight to the move; overwriting uses the same m_typed without further
 * checks. Both pages and the move read that member, so it has to be set first. The move closes the
 * box before it touches the file and reports through a timed message or the callback.
 */
#include "Popup_rinomina_lavagna.h"

#include "App.h"
#include "utils/PictureMove.h"
#include "utils/Snapshot.h"
#include "utils/StringUtility.h"
#include "widgets/PictureNameField.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int CardHeight = 320;

const QString TitoloNome = QStringLiteral("Rinomina l'immagine");
const QString TitoloOmonimo = QStringLiteral("Esiste già un'immagine con questo nome:");
} // namespace

// Both cards are built here and mostraPagina() shows one and hides the other, so turning a page
// creates nothing and loses no wiring.
Popup_rinomina_lavagna::Popup_rinomina_lavagna(const QFileInfo &file, Renamed callback)
    : PopupBox(TitoloNome), m_file(file), m_callback(std::move(callback))
{
    setObjectName(QStringLiteral("Popup_rinomina_lavagna"));
    QFrame *strip1 = nullptr;
    m_card1 = addCard(&strip1);
    filename_tf = new PictureNameField(m_card1);
    filename_tf->setObjectName(QStringLiteral("filename_tf"));
    annulla_rinomina_btn = OrvaldaStyle::button(QStringLiteral("annulla_rinomina_btn"), QStringLiteral("Annulla"),
                                                OrvaldaStyle::Variant::Neutral, strip1);
    ok_rinomina_btn = OrvaldaStyle::button(QStringLiteral("ok_rinomina_btn"), QStringLiteral("Rinomina"),
                                           OrvaldaStyle::Variant::Confirm, strip1);

    QFrame *strip2 = nullptr;
    m_card2 = addCard(&strip2);
    omonimo_tf = shownText("omonimo_tf", m_card2);
    annulla_rinomina_f2_btn = OrvaldaStyle::button(QStringLiteral("annulla_rinomina_f2_btn"), QStringLiteral("Annulla"),
                                                   OrvaldaStyle::Variant::Neutral, strip2);
    sovrascrivi_btn = OrvaldaStyle::button(QStringLiteral("sovrascrivi_btn"), QStringLiteral("Sovrascrivi"),
                                           OrvaldaStyle::Variant::Danger, strip2);
    cambia_nome_btn = OrvaldaStyle::button(QStringLiteral("cambia_nome_btn"), QStringLiteral("Cambia nome"),
                                           OrvaldaStyle::Variant::Primary, strip2);

    attach(ok_rinomina_btn, [this] { conferma(); });
    attach(annulla_rinomina_btn, [this] { remove(); });
    attach(annulla_rinomina_f2_btn, [this] { remove(); });
    attach(sovrascrivi_btn, [this] { sovrascrivi(); });
    attach(cambia_nome_btn, [this] { cambia_nome(); });
    // Return goes through the button's click(), so it follows the same path as a press and does
    // nothing while the button is disabled.
    connect(filename_tf, &QLineEdit::returnPressed, this, [this] { ok_rinomina_btn->click(); });

    // Has to come before mostraPagina(), which copies m_typed into the field: for "schema.jpg" the
    // field starts with "schema".
    m_typed = StringUtility::cutJpgExtens(m_file.fileName());
    messaggio()->raise();
    mostraPagina(Pagina::Nome);
    layoutParts();
}

void Popup_rinomina_lavagna::mostraPagina(Pagina pagina)
{
    m_pagina = pagina;
    const bool nome = pagina == Pagina::Nome;
    m_card1->setVisible(nome);
    m_card2->setVisible(!nome);
    messaggio()->setText(nome ? TitoloNome : TitoloOmonimo);
    if (nome) {
        filename_tf->setText(m_typed);
        filename_tf->setFocus();
    } else {
        omonimo_tf->setText(m_typed);
        // setText() leaves the cursor at the end; moving it to 0 shows a name wider than the field
        // from its first letter.
        omonimo_tf->setCursorPosition(0);
    }
}

// An empty field is ignored without a message. The name is kept as typed, outer blanks included:
// the trimmed copy serves just the test for blanks alone.
void Popup_rinomina_lavagna::conferma()
{
    const QString typed = filename_tf->text();
    if (typed.isEmpty())
        return;
    // A name of blanks alone would make a picture nobody can read in a list; one that begins with a
    // point a hidden file that the galleries never list.
    if (StringUtility::trim(typed).isEmpty()) {
        App::timer_popup(host(), MSG_SOLO_SPAZI, App::TIMER_DEFAULT_MS);
        return;
    }
    if (typed.startsWith(QLatin1Char('.'))) {
        App::timer_popup(host(), MSG_PUNTO, App::TIMER_DEFAULT_MS);
        return;
    }
    m_typed = typed;
    if (Snapshot::exists(m_file.absolutePath(), typed))
        mostraPagina(Pagina::Omonimo);
    else
        rinomina();
}

void Popup_rinomina_lavagna::sovrascrivi()
{
    rinomina();
}

// Starts again from the picture's present name, so the taken name typed before is dropped.
void Popup_rinomina_lavagna::cambia_nome()
{
    m_typed = StringUtility::cutJpgExtens(m_file.fileName());
    mostraPagina(Pagina::Nome);
}

void Popup_rinomina_lavagna::rinomina()
{
    // The messages go where the box was: it is out of its container once it has closed.
    QPointer<QWidget> where = host();
    // Everything needed later is copied before remove(), so the steps below read no member of a
    // closed box. The QPointer turns null if the container dies meanwhile.
    const Renamed callback = m_callback;
    const QFileInfo file = m_file;
    const QString name = m_typed;
    remove();
    if (!PictureMove::hasRoomFor(file)) {
        App::timer_popup(where.data(), MSG_SPAZIO, App::TIMER_DEFAULT_MS);
        return;
    }
    // A name that isPlainName() refuses never reaches the move and ends in the same message as a
    // move that failed.
    const std::optional<QFileInfo> renamed =
        Snapshot::isPlainName(name) ? PictureMove::moveWithAttachments(file, PictureMove::jpgBeside(file, name), true)
                                    : std::nullopt;
    if (!renamed) {
        App::timer_popup(where.data(), MSG_ERRORE, App::TIMER_DEFAULT_MS);
        return;
    }
    if (callback)
        callback(*renamed);
}

QWidget *Popup_rinomina_lavagna::host() const
{
    return parentWidget();
}

void Popup_rinomina_lavagna::layoutParts()
{
    if (!m_card1 || !m_card2)
        return;
    layoutCards(CardHeight, {{m_card1, {annulla_rinomina_btn, ok_rinomina_btn}},
                             {m_card2, {annulla_rinomina_f2_btn, sovrascrivi_btn, cambia_nome_btn}}});
    // One rectangle serves both pages, so the name stays in place when the box turns.
    const QRect field(CARD_PADDING, 100, CARD_WIDTH - 2 * CARD_PADDING, CARD_FIELD_HEIGHT);
    filename_tf->setGeometry(field);
    omonimo_tf->setGeometry(field);
}
