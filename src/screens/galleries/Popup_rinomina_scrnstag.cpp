/*
 * Splits a picture's name into a base and a custom part, lets the custom part be edited, and joins
 * the two again into the new file name. check_filename() builds m_newFilename and chooses between
 * the page for a taken name and the rename itself. sovrascrivi() relies on that stored name, which
 * is empty until check_filename() has run. m_baseTemp and m_customTemp carry the two parts between
 * the pages, so going back shows the last values. The rename closes the box first and then works
 * on local copies.
 */
#include "Popup_rinomina_scrnstag.h"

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
constexpr int CardHeight = 380;
constexpr int CaptionWidth = 230;

const QString TitoloNome = QStringLiteral("Rinomina l'immagine");
const QString TitoloOmonimo = QStringLiteral("Esiste già un'immagine con questo nome:");

} // namespace

// The two parts must be split before mostraPagina() is called, as it fills the fields from them.
Popup_rinomina_scrnstag::Popup_rinomina_scrnstag(const QFileInfo &file, Renamed callback)
    : PopupBox(TitoloNome), m_fileImg(file), m_callback(std::move(callback))
{
    setObjectName(QStringLiteral("Popup_rinomina_scrnstag"));
    QFrame *strip1 = nullptr;
    m_card1 = addCard(&strip1);
    caption("base_caption", QStringLiteral("Nome"), m_card1);
    caption("custom_caption", QStringLiteral("Testo aggiuntivo"), m_card1);
    base_tf = shownText("base_tf", m_card1);
    custom_tf = new PictureNameField(m_card1);
    custom_tf->setObjectName(QStringLiteral("custom_tf"));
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

    attach(ok_rinomina_btn, [this] { check_filename(); });
    attach(annulla_rinomina_btn, [this] { chiudi(); });
    attach(annulla_rinomina_f2_btn, [this] { chiudi(); });
    attach(sovrascrivi_btn, [this] { sovrascrivi(); });
    attach(cambia_nome_btn, [this] { cambia_nome(); });
    // Return presses the confirm button, so the keyboard and the touch path share
    // check_filename().
    connect(custom_tf, &QLineEdit::returnPressed, this, [this] { ok_rinomina_btn->click(); });

    // The base is the name up to its first blank; the custom part all after it, further blanks kept.
    const QString name = StringUtility::cutJpgExtens(m_fileImg.fileName());
    // With "rosa estate 2" the blank is at 4, so the base is "rosa" and the custom part "estate
    // 2". Without a blank the result is -1: the whole name is the base and the custom part is
    // empty.
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    m_baseTemp = blank < 0 ? name : name.left(blank);
    m_customTemp = blank < 0 ? QString() : name.mid(blank + 1);

    messaggio()->raise();
    mostraPagina(Pagina::Nome);
    layoutParts();
}

void Popup_rinomina_scrnstag::mostraPagina(Pagina pagina)
{
    m_pagina = pagina;
    const bool nome = pagina == Pagina::Nome;
    m_card1->setVisible(nome);
    m_card2->setVisible(!nome);
    messaggio()->setText(nome ? TitoloNome : TitoloOmonimo);
    if (nome) {
        base_tf->setText(m_baseTemp);
        base_tf->setCursorPosition(0);
        custom_tf->setText(m_customTemp);
        custom_tf->setFocus();
    } else {
        omonimo_tf->setText(m_newFilename);
        // Brings the start of a long name into view, since setText() puts the cursor at its end.
        omonimo_tf->setCursorPosition(0);
    }
}

// The trimmed text is written back to the field and kept in m_customTemp, so a return from the
// second page shows exactly what was used for the name.
void Popup_rinomina_scrnstag::check_filename()
{
    const QString custom = StringUtility::trim(custom_tf->text());
    custom_tf->setText(custom);
    m_baseTemp = base_tf->text();
    m_customTemp = custom;
    // One blank joins the parts: "rosa" and "  estate " give "rosa estate". An empty custom part
    // gives the base alone, with no blank left at its end.
    m_newFilename = custom.isEmpty() ? m_baseTemp : m_baseTemp + QLatin1Char(' ') + custom;
    if (Snapshot::exists(m_fileImg.absolutePath(), m_newFilename))
        mostraPagina(Pagina::Omonimo);
    else
        rinomina_action();
}

void Popup_rinomina_scrnstag::sovrascrivi()
{
    rinomina_action();
}

// Nothing is reset here: the first page comes back with the custom text that led to the taken
// name, ready to be altered.
void Popup_rinomina_scrnstag::cambia_nome()
{
    mostraPagina(Pagina::Nome);
}

void Popup_rinomina_scrnstag::rinomina_action()
{
    // The messages go where the box was: it is out of its container once it has closed.
    QPointer<QWidget> host = parentWidget();
    // The callback, file and name are copied while the box is still open; after chiudi() no member
    // is read.
    const Renamed callback = m_callback;
    const QFileInfo file = m_fileImg;
    const QString name = m_newFilename;
    chiudi();
    if (!PictureMove::hasRoomFor(file)) {
        App::timer_popup(host.data(), MSG_SPAZIO, App::TIMER_DEFAULT_MS);
        return;
    }
    // The same call serves a free name and a confirmed overwrite. A name refused by isPlainName()
    // gives an empty result, reported like a failed replacement.
    const std::optional<QFileInfo> renamed =
        Snapshot::isPlainName(name) ? PictureMove::replace(file, PictureMove::jpgBeside(file, name)) : std::nullopt;
    if (!renamed) {
        App::timer_popup(host.data(), MSG_ERRORE, App::TIMER_DEFAULT_MS);
        return;
    }
    // The constructor's default callback is empty, and calling an empty std::function would throw.
    if (callback)
        callback(*renamed);
}

void Popup_rinomina_scrnstag::chiudi()
{
    remove();
}

void Popup_rinomina_scrnstag::layoutParts()
{
    // Both card pointers start as null, so a layout asked for before the cards exist ends here.
    if (!m_card1 || !m_card2)
        return;
    layoutCards(CardHeight, {{m_card1, {annulla_rinomina_btn, ok_rinomina_btn}},
                             {m_card2, {annulla_rinomina_f2_btn, sovrascrivi_btn, cambia_nome_btn}}});
    // The captions are not kept as members; they are found by the names given in the constructor,
    // so both places must use the same strings.
    layoutCaptionRows(CaptionWidth, {{m_card1->findChild<QLabel *>(QStringLiteral("base_caption")), base_tf},
                                     {m_card1->findChild<QLabel *>(QStringLiteral("custom_caption")), custom_tf}});
    omonimo_tf->setGeometry(CARD_PADDING, CARD_FIRST_ROW + 30, CARD_WIDTH - 2 * CARD_PADDING, CARD_FIELD_HEIGHT);
}
