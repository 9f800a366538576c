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
constexpr int CardWidth = 800;
constexpr int CardHeight = 380;
constexpr int Padding = 36;
constexpr int StripHeight = 96;
constexpr int ButtonHeight = 64;
constexpr int Gap = 20;
constexpr int CaptionWidth = 200;
constexpr int FieldHeight = 56;

const QString TitoloNome = QStringLiteral("Salva l'immagine caricata");
const QString TitoloOmonimo = QStringLiteral("Esiste già un'immagine con questo nome:");

QLabel *caption(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(OrvaldaStyle::sansFont(OrvaldaStyle::TEXT_PX + 2, true));
    return label;
}
} // namespace

Popup_salva_caricato::Popup_salva_caricato(QWidget *stage, const QImage &picture, std::function<void()> callback,
                                           const QString &name)
    : PopupBox(TitoloNome), m_stage(stage), m_picture(picture), m_callback(std::move(callback)), m_name(name)
{
    setObjectName(QStringLiteral("Popup_salva_caricato"));
    m_card1 = addFrame("sfondo_popup");
    auto *strip1 = new QFrame(m_card1);
    strip1->setObjectName(QStringLiteral("back_buttons"));
    caption("nome_caption", QStringLiteral("Nome"), m_card1);
    caption("cartella_caption", QStringLiteral("Categoria"), m_card1);
    filename_tf = new PictureNameField(m_card1);
    filename_tf->setObjectName(QStringLiteral("filename_tf"));
    folder_cb = new TouchCombo(m_card1);
    folder_cb->setObjectName(QStringLiteral("folder_cb"));
    for (int i = 0; i < popup_cambiacartella::TARGETS; ++i)
        folder_cb->addItem(popup_cambiacartella::labelOf(i));
    folder_cb->setCurrentIndex(0);
    annulla_screenshot_btn = OrvaldaStyle::button(QStringLiteral("annulla_screenshot_btn"), QStringLiteral("Annulla"),
                                                  OrvaldaStyle::Variant::Neutral, strip1);
    si_screenshot_btn = OrvaldaStyle::button(QStringLiteral("si_screenshot_btn"), QStringLiteral("Salva"),
                                             OrvaldaStyle::Variant::Confirm, strip1);

    m_card2 = addFrame("sfondo_popup");
    auto *strip2 = new QFrame(m_card2);
    strip2->setObjectName(QStringLiteral("back_buttons"));
    omonimo_tf = new QLineEdit(m_card2);
    omonimo_tf->setObjectName(QStringLiteral("omonimo_tf"));
    omonimo_tf->setReadOnly(true);
    omonimo_tf->setFocusPolicy(Qt::NoFocus);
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

QString Popup_salva_caricato::folder() const
{
    return popup_cambiacartella::folderOf(qBound(0, folder_cb->currentIndex(), popup_cambiacartella::TARGETS - 1));
}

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
    const QString name = StringUtility::trim(filename_tf->text());
    if (name.isEmpty())
        return;
    // A name that begins with a point would be a hidden file that no gallery lists.
    if (name.startsWith(QLatin1Char('.'))) {
        App::timer_popup(m_stage.data(), MSG_PUNTO, App::TIMER_DEFAULT_MS);
        return;
    }
    m_name = name;
    if (Snapshot::exists(folder(), name))
        mostraPagina(Pagina::Omonimo);
    else
        salva();
}

void Popup_salva_caricato::sovrascrivi()
{
    salva();
}

void Popup_salva_caricato::cambia_nome()
{
    mostraPagina(Pagina::Nome);
}

void Popup_salva_caricato::salva()
{
    const QString where = folder();
    remove();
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
    const int left = (width() - CardWidth) / 2;
    const int top = qMax(0, (height() - CardHeight) / 2);
    for (QFrame *card : {m_card1, m_card2})
        card->setGeometry(left, top, CardWidth, CardHeight);
    messaggio()->setGeometry(left + Padding, top + 24, CardWidth - 2 * Padding, 48);

    const int fieldLeft = Padding + CaptionWidth;
    const int fieldWidth = CardWidth - fieldLeft - Padding;
    const int row1 = 96;
    const int row2 = row1 + FieldHeight + 24;
    if (auto *c = m_card1->findChild<QLabel *>(QStringLiteral("nome_caption")))
        c->setGeometry(Padding, row1, CaptionWidth, FieldHeight);
    if (auto *c = m_card1->findChild<QLabel *>(QStringLiteral("cartella_caption")))
        c->setGeometry(Padding, row2, CaptionWidth, FieldHeight);
    filename_tf->setGeometry(fieldLeft, row1, fieldWidth, FieldHeight);
    folder_cb->setGeometry(fieldLeft, row2, fieldWidth, FieldHeight);
    omonimo_tf->setGeometry(Padding, row1 + 30, CardWidth - 2 * Padding, FieldHeight);

    auto strip = [](QFrame *card, const QList<QPushButton *> &buttons) {
        auto *s = card->findChild<QFrame *>(QStringLiteral("back_buttons"));
        s->setGeometry(0, CardHeight - StripHeight, CardWidth, StripHeight);
        const int n = int(buttons.size());
        const int w = (CardWidth - 2 * Padding - (n - 1) * Gap) / n;
        for (int i = 0; i < n; ++i)
            buttons[i]->setGeometry(Padding + i * (w + Gap), (StripHeight - ButtonHeight) / 2, w, ButtonHeight);
    };
    strip(m_card1, {annulla_screenshot_btn, si_screenshot_btn});
    strip(m_card2, {annulla_screenshot_f2_btn, sovrascrivi_btn, cambia_nome_btn});
}
