/*
 * Builds one settings page: a band with a title and a back button, and the panel chosen by page
 * number. The scene table calls the factory, and setUp later wires the button and passes control
 * to the panel. Back goes through two home positions in turn.
 */
#include "ImpostazioniScreen.h"

#include "DocumentClass.h"
#include "ImpoPanel.h"
#include "impo_database_mc.h"
#include "impo_mister_mc.h"
#include "impo_screenshot_mc.h"
#include "impo_test_mc_190.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/PageBand.h"

#include <QPushButton>

namespace {
// Indexed by page number minus one, so the order must match the switch in the constructor.
const char *const PageTitles[ImpostazioniScreen::PAGES] = {
    "Qualità delle immagini",
    "Dati del mister",
    "Voti dei test",
    "Backup e ripristino del database",
};
} // namespace

ImpostazioniScreen::ImpostazioniScreen(DocumentClass &window, int page) : Screen(window), m_page(page)
{
    setObjectName(QStringLiteral("impostazioni_%1").arg(page));
    auto *sfondo = new QWidget(this);
    sfondo->setObjectName(QStringLiteral("sfondo_pagina"));
    sfondo->setGeometry(rect());

    // The range check protects the array: page 4 reads entry 3, while page 0 or 5 gets an empty
    // title. The titles hold UTF-8 text such as "Qualità".
    const QString pageTitle = page >= 1 && page <= PAGES ? QString::fromUtf8(PageTitles[page - 1]) : QString();
    auto *band = new PageBand(this, QStringLiteral("Impostazioni  ›  ") + pageTitle);
    m_homeBtn = new QPushButton(QStringLiteral("Torna al menu"), band);
    m_homeBtn->setObjectName(QStringLiteral("home%1_btn").arg(page));
    m_homeBtn->setCursor(Qt::PointingHandCursor);
    m_homeBtn->setFocusPolicy(Qt::NoFocus);
    m_homeBtn->setMinimumWidth(220);
    OrvaldaStyle::setVariant(m_homeBtn, OrvaldaStyle::Variant::Neutral);
    band->add(m_homeBtn);

    switch (page) {
    case 1:
        m_panel = new impo_screenshot_mc(window, this);
        break;
    case 2:
        m_panel = new impo_mister_mc(window, this);
        break;
    case 3:
        m_panel = new impo_test_mc_190(window, this);
        break;
    case 4:
        m_panel = new impo_database_mc(window, this);
        break;
    // m_panel stays null here, which is why setUp tests it.
    default:
        break;
    }
}

SceneTable::Factory ImpostazioniScreen::factory(int page)
{
    // The page is captured by value, since the factory runs after this call has returned.
    return [page](DocumentClass &window) -> Screen * { return new ImpostazioniScreen(window, page); };
}

void ImpostazioniScreen::setUp(int)
{
    wire(m_homeBtn, &ImpostazioniScreen::back);
    if (m_panel)
        m_panel->setUp();
}

void ImpostazioniScreen::back()
{
    doc().showPosition(SceneNames::HOME, 1);
    doc().showPosition(SceneNames::HOME, 34);
}
