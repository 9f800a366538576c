/*
 * Asks for a name and a category for an image held in memory and writes it into that category's
 * folder. conferma() trims and checks the name, stores it in m_name and looks for a file of that
 * name in the chosen folder; a free name is saved at once, a taken one waits for sovrascrivi() or
 * cambia_nome(). The combo's index is the link to the folder, through the same table that supplied
 * its labels. Messages go to the stage given at construction, so they do not depend on the box
 * being open.
 */
#include "Popup_salva_caricato.h"

#include "App.h"
#include "popup_cambiacartella.h"
#include "utils/Snapshot.h"
#include "utils/StringUtility.h"
#include "widgets/PictureNameField.h"
#include "widgets/TouchCombo.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int CardHeight = 380;
constexpr int CaptionWidth = 200;

const QString TitoloNome = QStringLiteral("Salva l'immagine caricata");
const QString TitoloOmonimo = QStringLiteral("Esiste già un'immagine con questo nome:");
} // namespace

// The image and the callback are held until the save. The proposed name may be empty, in which
// case confirming does nothing until something is typed.
Popup_salva_caricato::Popup_salva_caricato(QWidget *stage, const QImage &picture, std::function<void()> callback,
                                           const QString &name)
    : PopupBox(TitoloNome), m_stage(stage), m_picture(picture), m_callback(std::move(callback)), m_name(name)
{
    setObjectName(QStringLiteral("Popup_salva_caricato"));
    QFrame *strip1 = nullptr;
    m_card1 = addCard(&strip1);
    caption("nome_caption", QStringLiteral("Nome"), m_card1);
    caption("cartella_caption", QStringLiteral("Categoria"), m_card1);
    filename_tf = new PictureNameField(m_card1);
    filename_tf->setObjectName(QStringLiteral("filename_tf"));
    folder_cb = new TouchCombo(m_card1);
    folder_cb->setObjectName(QStringLiteral("folder_cb"));
    // Labels are added in index order because folder() turns the combo's index straight back into
    // a folder; sorting or filtering the entries would send pictures to the wrong category.
    for (int i = 0; i < popup_cambiacartella::TARGETS; ++i)
        folder_cb->addItem(popup_cambiacartella::labelOf(i));
    folder_cb->setCurrentIndex(0);
    annulla_screenshot_btn = OrvaldaStyle::button(QStringLiteral("annulla_screenshot_btn"), QStringLiteral("Annulla"),
                                                  OrvaldaStyle::Variant::Neutral, strip1);
    si_screenshot_btn = OrvaldaStyle::button(QStringLiteral("si_screenshot_btn"), QStringLiteral("Salva"),
                                             OrvaldaStyle::Variant::Confirm, strip1);

    QFrame *strip2 = nullptr;
    m_card2 = addCard(&strip2);
    omonimo_tf = shownText("omonimo_tf", m_card2);
    annulla_screenshot_f2_btn = OrvaldaStyle::button(QStringLiteral("annulla_screenshot_f2_btn"),
                                                     QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral, strip2);
    sovrascrivi_btn = OrvaldaStyle::button(QStringLiteral("sovrascrivi_btn"), QStringLiteral("Sovrascrivi"),
                                           OrvaldaStyle::Variant::Danger, strip2);
    cambia_nome_btn = OrvaldaStyle::button(QStringLiteral("cambia_nome_btn"), QStringLiteral("Cambia nome"),
                                           OrvaldaStyle::Variant::Primary, strip2);

    attach(si_screenshot_btn, [this] { conferma(); });
    attach(annulla_screenshot_btn, [this] { remove(); });
    attach(annulla_screenshot_f2_btn, [this] { remove(); });
    attach(sovrascrivi_btn, [this] { sovrascrivi(); });
    attach(cambia_nome_btn, [this] { cambia_nome(); });
    connect(filename_tf, &QLineEdit::returnPressed, this, [this] { si_screenshot_btn->click(); });

    messaggio()->raise();
    mostraPagina(Pagina::Nome);
    layoutParts();
}

// The bounds keep the index valid for folderOf(): -1, a combo's value for no choice, becomes 0,
// and a value past the end becomes the last target.
QString Popup_salva_caricato::folder() const
{
    return popup_cambiacartella::folderOf(qBound(0, folder_cb->currentIndex(), popup_cambiacartella::TARGETS - 1));
}

// Both pages show m_name, so it must hold the checked name before the second page is opened.
void Popup_salva_caricato::mostraPagina(Pagina pagina)
{
    m_pagina = pagina;
    const bool nome = pagina == Pagina::Nome;
    m_card1->setVisible(nome);
    m_card2->setVisible(!nome);
    messaggio()->setText(nome ? TitoloNome : TitoloOmonimo);
    if (nome) {
        filename_tf->setText(m_name);
        filename_tf->setFocus();
    } else {
        omonimo_tf->setText(m_name);
        omonimo_tf->setCursorPosition(0);
    }
}

void Popup_salva_caricato::conferma()
{
    // Trimming comes before both tests: blanks alone count as empty and are ignored, and "  .foto"
    // is refused for its point just as ".foto" is.
    const QString name = StringUtility::trim(filename_tf->text());
    if (name.isEmpty())
        return;
    // A name that begins with a point would be a hidden file that no gallery lists.
    if (name.startsWith(QLatin1Char('.'))) {
        App::timer_popup(m_stage.data(), MSG_PUNTO, App::TIMER_DEFAULT_MS);
        return;
    }
    m_name = name;
    // The name is looked up in the chosen category alone; the same name in another category does
    // not count as taken.
    if (Snapshot::exists(folder(), name))
        mostraPagina(Pagina::Omonimo);
    else
        salva();
}

// The combo is hidden with the first page, so the coach cannot switch category between the check
// and this overwrite.
void Popup_salva_caricato::sovrascrivi()
{
    salva();
}

// The refused name and the chosen category both stay, so the coach can change either one.
void Popup_salva_caricato::cambia_nome()
{
    mostraPagina(Pagina::Nome);
}

void Popup_salva_caricato::salva()
{
    // The category is read from the combo while the box is still open.
    const QString where = folder();
    remove();
    // An empty result means nothing was stored: the failure is shown and the callback is left out,
    // so no new listing follows. On success the returned path completes the message.
    const std::optional<QString> path = Snapshot::save_bitmapdata(m_picture, where, m_name);
    if (!path) {
        App::timer_popup(m_stage.data(), MSG_NON_SALVATA, App::TIMER_SAVED_MS);
        return;
    }
    App::timer_popup(m_stage.data(), MSG_SALVATA + *path, App::TIMER_SAVED_MS);
    if (m_callback)
        m_callback();
}

void Popup_salva_caricato::layoutParts()
{
    if (!m_card1 || !m_card2)
        return;
    layoutCards(CardHeight, {{m_card1, {annulla_screenshot_btn, si_screenshot_btn}},
                             {m_card2, {annulla_screenshot_f2_btn, sovrascrivi_btn, cambia_nome_btn}}});
    // The lookup depends on the object names given to the captions in the constructor; a changed
    // name there must be changed here too.
    layoutCaptionRows(CaptionWidth, {{m_card1->findChild<QLabel *>(QStringLiteral("nome_caption")), filename_tf},
                                     {m_card1->findChild<QLabel *>(QStringLiteral("cartella_caption")), folder_cb}});
    // The second page has no caption beside the name, so the field spans the card between its
    // paddings.
    omonimo_tf->setGeometry(CARD_PADDING, CARD_FIRST_ROW + 30, CARD_WIDTH - 2 * CARD_PADDING, CARD_FIELD_HEIGHT);
}
