/*
 * Asks for a picture's name and saves the stage under it, using two cards of which one is visible.
 * conferma() builds the name from the base and the typed text, refuses bad ones, and goes to
 * salva() or, when the name is taken, to the second card, from which the coach overwrites, cancels
 * or returns to the first. salva() takes the popup off the stage, switches the listed controls,
 * captures, reports the result and restores the controls. Both cards work from m_custom, which
 * conferma() must update before fileName() is used.
 */
#include "Popup_screenshot.h"

#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "entity/Stagione.h"
#include "tools/SnapshotCapture.h"
#include "utils/Snapshot.h"
#include "utils/StringUtility.h"
#include "widgets/PictureNameField.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int CardHeight = 380;
constexpr int CaptionWidth = 230;

const QString TitoloNome = QStringLiteral("Salva l'immagine della pagina");
const QString TitoloOmonimo = QStringLiteral("Esiste già un'immagine con questo nome:");

QString seasonFolder()
{
    const QVariant stagione = App::getSession().get(SessionKeys::CUR_STAGIONE);
    // Without an open season in the session the folder is empty.
    if (!stagione.canConvert<Stagione>())
        return QString();
    return stagione.value<Stagione>().getFolder();
}

// A button of the box that does not close it by itself: confirming may turn the page instead.
QPushButton *button(const char *name, const QString &text, OrvaldaStyle::Variant variant, QWidget *parent)
{
    return OrvaldaStyle::button(QLatin1String(name), text, variant, parent);
}
} // namespace

Popup_screenshot::Popup_screenshot(DocumentClass &window, const QString &base, const QList<QWidget *> &hide,
                                   bool fullScreen, const QList<QWidget *> &show, const std::optional<QString> &folder,
                                   const QString &custom)
    : PopupBox(TitoloNome), m_window(window), m_base(base), m_custom(custom), m_fullScreen(fullScreen),
      m_folder(folder ? *folder : seasonFolder())
{
    setObjectName(QStringLiteral("Popup_screenshot"));
    // Kept as guarded pointers, because the page may delete a control while the popup is open.
    // salva() skips those that have become null.
    for (QWidget *w : hide)
        m_hide.append(w);
    for (QWidget *w : show)
        m_show.append(w);

    QFrame *strip1 = nullptr;
    m_card1 = addCard(&strip1);
    caption("base_caption", QStringLiteral("Nome"), m_card1);
    caption("custom_caption", QStringLiteral("Testo aggiuntivo"), m_card1);
    base_tf = shownText("base_tf", m_card1);
    custom_tf = new PictureNameField(m_card1);
    custom_tf->setObjectName(QStringLiteral("custom_tf"));
    annulla_screenshot_btn =
        button("annulla_screenshot_btn", QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral, strip1);
    si_screenshot_btn = button("si_screenshot_btn", QStringLiteral("Salva"), OrvaldaStyle::Variant::Confirm, strip1);

    QFrame *strip2 = nullptr;
    m_card2 = addCard(&strip2);
    omonimo_tf = shownText("omonimo_tf", m_card2);
    annulla_screenshot_f2_btn =
        button("annulla_screenshot_f2_btn", QStringLiteral("Annulla"), OrvaldaStyle::Variant::Neutral, strip2);
    sovrascrivi_btn = button("sovrascrivi_btn", QStringLiteral("Sovrascrivi"), OrvaldaStyle::Variant::Danger, strip2);
    cambia_nome_btn = button("cambia_nome_btn", QStringLiteral("Cambia nome"), OrvaldaStyle::Variant::Primary, strip2);

    attach(si_screenshot_btn, [this] { conferma(); });
    attach(annulla_screenshot_btn, [this] { annulla(); });
    attach(annulla_screenshot_f2_btn, [this] { annulla(); });
    attach(sovrascrivi_btn, [this] { sovrascrivi(); });
    attach(cambia_nome_btn, [this] { cambia_nome(); });
    // Return goes through the button, so it takes the same path as a press.
    connect(custom_tf, &QLineEdit::returnPressed, this, [this] { si_screenshot_btn->click(); });

    messaggio()->raise();
    // In a constructor virtual calls stop at this class, so a subclass's nomeMostrato() or
    // layoutParts() does not run here. A subclass has to do its own first call.
    mostraPagina(Pagina::Nome);
    layoutParts();
}

QString Popup_screenshot::fileName() const
{
    if (m_base.isEmpty())
        return m_custom;
    // Base "Partita" and text "finale" give "Partita finale". When both are empty the result is
    // empty, which conferma() ignores.
    return m_custom.isEmpty() ? m_base : m_base + QLatin1Char(' ') + m_custom;
}

QWidget *Popup_screenshot::captureView() const
{
    return m_window.stage();
}

void Popup_screenshot::mostraPagina(Pagina pagina)
{
    m_pagina = pagina;
    const bool nome = pagina == Pagina::Nome;
    m_card1->setVisible(nome);
    m_card2->setVisible(!nome);
    messaggio()->setText(nome ? TitoloNome : TitoloOmonimo);
    if (nome) {
        base_tf->setText(m_base);
        // Refilled from the last confirmed text, so coming back from the second card shows it
        // trimmed.
        custom_tf->setText(m_custom);
        custom_tf->setFocus();
        nomeMostrato();
    } else {
        omonimo_tf->setText(fileName());
        // A name longer than the field shows its beginning instead of its end.
        omonimo_tf->setCursorPosition(0);
    }
}

void Popup_screenshot::conferma()
{
    // Stored before the checks because fileName() reads m_custom. It therefore stays changed even
    // when the name is then refused.
    m_custom = StringUtility::trim(custom_tf->text());
    const QString name = fileName();
    if (name.isEmpty())
        return;
    // The dot is tested on the whole name, so ".x" alone is refused here while base "A" with ".x"
    // gives "A .x" and passes this test.
    if (name.startsWith(QLatin1Char('.')) || !Snapshot::isPlainName(name)) {
        App::timer_popup(m_window.popupLayer(), MSG_NOME_NON_VALIDO, App::TIMER_DEFAULT_MS);
        return;
    }
    // Existence is checked only here; sovrascrivi() goes straight to saving.
    if (Snapshot::exists(m_folder, name))
        mostraPagina(Pagina::Omonimo);
    else
        salva();
}

void Popup_screenshot::annulla()
{
    remove();
}

void Popup_screenshot::sovrascrivi()
{
    salva();
}

void Popup_screenshot::cambia_nome()
{
    mostraPagina(Pagina::Nome);
}

// Members are still read after remove(), so that call must leave the object alive until this
// method returns.
void Popup_screenshot::salva()
{
    // Out of the stage first, so that the popup is not in the picture.
    remove();

    struct Prima
    {
        QPointer<QWidget> widget;
        bool hidden;
    };
    QList<Prima> prima;
    // Notes each control's own hidden flag before changing it. Hiding runs before showing, so a
    // control in both lists appears in the picture. If it began visible it is noted as false, then
    // true, and undoing these backwards leaves it visible.
    auto set = [&prima](const QList<QPointer<QWidget>> &list, bool visible) {
        for (const QPointer<QWidget> &w : list) {
            if (!w)
                continue;
            prima.append({w, w->isHidden()});
            w->setVisible(visible);
        }
    };
    set(m_hide, false);
    set(m_show, true);

    // An empty result means failure and also clears the saved path. The message is shown only
    // after the capture, so it cannot be in the picture.
    const std::optional<QString> path = SnapshotCapture::save(captureView(), m_folder, fileName(), m_fullScreen);
    m_saved = path.value_or(QString());
    if (path)
        App::timer_popup(m_window.popupLayer(), MSG_SALVATA + *path, App::TIMER_SAVED_MS);
    else
        App::timer_popup(m_window.popupLayer(), MSG_NON_SALVATA, App::TIMER_SAVED_MS);

    // Back to each control's own visibility, in reverse so that a control listed twice ends as it began.
    for (auto it = prima.crbegin(); it != prima.crend(); ++it) {
        if (it->widget)
            it->widget->setHidden(it->hidden);
    }
}

void Popup_screenshot::layoutParts()
{
    // A layout call that comes before the cards exist has nothing to place; the constructor lays
    // out once more when all parts are made.
    if (!m_card1 || !m_card2)
        return;
    layoutCards(CardHeight, {{m_card1, {annulla_screenshot_btn, si_screenshot_btn}},
                             {m_card2, {annulla_screenshot_f2_btn, sovrascrivi_btn, cambia_nome_btn}}});
    layoutCaptionRows(CaptionWidth, {{m_card1->findChild<QLabel *>(QStringLiteral("base_caption")), base_tf},
                                     {m_card1->findChild<QLabel *>(QStringLiteral("custom_caption")), custom_tf}});
    omonimo_tf->setGeometry(CARD_PADDING, CARD_FIRST_ROW + 30, CARD_WIDTH - 2 * CARD_PADDING, CARD_FIELD_HEIGHT);
}
