/*
 * Builds a fixed-size card holding a name field, two sets of ready-name buttons and a strip with
 * cancel and OK. Both sets are created once and lie on the same rectangles, so the page number
 * decides which set can be seen. A click on a ready name replaces the field's text. The name is
 * read from the field by whoever handles OK, since neither strip button is connected here.
 */
#include "popup_elenco_consegna.h"

#include "styles/OrvaldaStyle.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int CardW = 820;
constexpr int CardH = 500;
constexpr int Margin = 30;
constexpr int PresetH = 64;
constexpr int PresetGap = 14;
constexpr int StripH = 96;
} // namespace

// The order fixes the button numbers, as entry i becomes offensiva_(i+1). Both lists need at least
// PRESETS entries, because the constructor reads them by index without looking at their size.
const QStringList popup_elenco_consegna::OFFENSIVE = {
    QStringLiteral("Costruzione dal basso"), QStringLiteral("Sovrapposizione"), QStringLiteral("Inserimento"),
    QStringLiteral("Tiro da fuori"),         QStringLiteral("Calcio d'angolo"), QStringLiteral("Punizione"),
    QStringLiteral("Rimessa laterale"),      QStringLiteral("Contropiede"),     QStringLiteral("Cross"),
};

const QStringList popup_elenco_consegna::DIFENSIVE = {
    QStringLiteral("Marcatura a uomo"), QStringLiteral("Marcatura a zona"),     QStringLiteral("Pressing"),
    QStringLiteral("Raddoppio"),        QStringLiteral("Fuorigioco"),           QStringLiteral("Angolo contro"),
    QStringLiteral("Barriera"),         QStringLiteral("Copertura preventiva"), QStringLiteral("Rientro"),
};

popup_elenco_consegna::popup_elenco_consegna(QWidget *container)
    : PopupCard(QStringLiteral("popup_elenco_consegna"), QSize(CardW, CardH), container)
{
    QFrame *c = card();
    auto *titolo = new QLabel(QStringLiteral("Nome della consegna"), c);
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(Margin, 18, CardW - 2 * Margin, 50);
    nome_consegna_tf = new QLineEdit(c);
    nome_consegna_tf->setObjectName(QStringLiteral("nome_consegna_tf"));
    // The limit holds for typed text and for setText() alike, so a ready name longer than 60
    // characters would be cut when tapped.
    nome_consegna_tf->setMaxLength(60);
    nome_consegna_tf->setGeometry(Margin, 78, CardW - 2 * Margin, 60);
    // Three columns and two gaps fill the room between the margins: (820 - 60 - 28) / 3 = 244,
    // giving left edges 30, 288 and 546, and the last column ends at 790.
    const int presetW = (CardW - 2 * Margin - 2 * PresetGap) / 3;
    for (int page = 0; page < 2; ++page) {
        const QStringList &names = page == 0 ? OFFENSIVE : DIFENSIVE;
        QList<QPushButton *> &buttons = page == 0 ? offensive : difensive;
        for (int i = 0; i < PRESETS; ++i) {
            const QString name = QStringLiteral("%1_%2")
                                     .arg(page == 0 ? QStringLiteral("offensiva") : QStringLiteral("difensiva"))
                                     .arg(i + 1);
            QPushButton *b = OrvaldaStyle::button(name, names.at(i), OrvaldaStyle::Variant::Option, c);
            // i % 3 is the column and i / 3 the row. With nine names the third row starts at 160 +
            // 2 * 78 = 316 and ends at 380, above the strip that begins at 404.
            b->setGeometry(Margin + (i % 3) * (presetW + PresetGap), 160 + (i / 3) * (PresetH + PresetGap), presetW,
                           PresetH);
            connect(b, &QPushButton::clicked, this, [this, b] { nome_consegna_tf->setText(b->text()); });
            buttons << b;
        }
    }
    auto *strip = new QFrame(c);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardH - StripH, CardW, StripH);
    annulla_inserisci_btn = OrvaldaStyle::button(QStringLiteral("annulla_inserisci_btn"), QStringLiteral("Annulla"),
                                                 OrvaldaStyle::Variant::Neutral, strip);
    annulla_inserisci_btn->setGeometry(CardW - Margin - 2 * 200 - 20, 16, 200, 64);
    ok_inserisci_btn = OrvaldaStyle::button(QStringLiteral("ok_inserisci_btn"), QStringLiteral("OK"),
                                            OrvaldaStyle::Variant::Confirm, strip);
    ok_inserisci_btn->setGeometry(CardW - Margin - 200, 16, 200, 64);
    // Needed to hide the second set, which would otherwise cover the first.
    setPagina(1);
}

void popup_elenco_consegna::setPagina(int pagina)
{
    // A number other than 2 counts as page 1, so pagina() reports 1 or 2 and one set is always
    // chosen.
    m_pagina = pagina == 2 ? 2 : 1;
    for (QPushButton *b : offensive)
        b->setVisible(m_pagina == 1);
    for (QPushButton *b : difensive)
        b->setVisible(m_pagina == 2);
}
