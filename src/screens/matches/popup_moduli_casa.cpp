/*
 * Builds four overlapping pages of layout buttons, one for each team size, and shows one at a
 * time. Each page takes its keys from campoegiocatori_284, and a click closes the popup and then
 * emits scelto() with the key. Callers turn a team size into a page with paginaDi() and pass it to
 * mostraPagina().
 */
#include "popup_moduli_casa.h"

#include "styles/OrvaldaStyle.h"
#include "widgets/campoegiocatori_284.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int CardW = 720;
constexpr int CardH = 330;
constexpr int PerRow = 4;
constexpr int ButtonW = 150;
constexpr int ButtonH = 80;
constexpr int Gap = 20;
} // namespace

popup_moduli_casa::popup_moduli_casa(QWidget *container)
    : PopupCard(QStringLiteral("popup_moduli_casa"), QSize(CardW, CardH), container)
{
    auto *titolo = new QLabel(QStringLiteral("Modulo della squadra"), card());
    titolo->setProperty("role", QStringLiteral("title"));
    titolo->setGeometry(40, 24, CardW - 80, 44);
    // Must keep the order that paginaDi() assumes: index 0 is page 1.
    const int n[] = {11, 9, 7, 5};
    for (int pagina = 0; pagina < 4; ++pagina) {
        auto *page = new QWidget(card());
        page->setObjectName(QStringLiteral("moduli_%1").arg(n[pagina]));
        page->setGeometry(0, 90, CardW, CardH - 90);
        const QStringList keys = campoegiocatori_284::chiavi(n[pagina]);
        for (int i = 0; i < keys.size(); ++i) {
            const QString key = keys.at(i);
            QString label;
            // Puts a dash before every character but the first, so a key "442" is labelled
            // "4-4-2".
            for (const QChar ch : key)
                label += (label.isEmpty() ? QString() : QStringLiteral("-")) + ch;
            QPushButton *b =
                OrvaldaStyle::button(QStringLiteral("casa_") + key, label, OrvaldaStyle::Variant::Option, page);
            // A row of four ends at 40 + 3 * 170 + 150 = 700. The 240-high page has room for two
            // rows, hence eight keys.
            b->setGeometry(40 + (i % PerRow) * (ButtonW + Gap), 20 + (i / PerRow) * (ButtonH + Gap), ButtonW, ButtonH);
            connect(b, &QPushButton::clicked, this, [this, key] {
                chiudi();
                emit scelto(key);
            });
            bottoni.append(b);
        }
        m_pagine.append(page);
    }
    mostraPagina(1);
}

int popup_moduli_casa::paginaDi(int n)
{
    // A size other than 9, 7 or 5 falls back to the page for 11.
    return n == 9 ? 2 : n == 7 ? 3 : n == 5 ? 4 : 1;
}

// Pages count from 1 and the list from 0; a number outside 1 to 4 hides them all.
void popup_moduli_casa::mostraPagina(int pagina)
{
    m_pagina = pagina;
    for (int i = 0; i < m_pagine.size(); ++i)
        m_pagine.at(i)->setVisible(i == pagina - 1);
}
