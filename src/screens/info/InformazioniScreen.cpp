/*
 * One class serves all four pages: the page number selects the content entry and the name of the
 * back button. The constructor loads the text, fills in the version and only then hands it to the
 * view; setUp wires the way back.
 */
#include "InformazioniScreen.h"

#include "DocumentClass.h"
#include "Version.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ContentPageView.h"
#include "widgets/PageBand.h"

#include <QPushButton>

namespace {
// The info menu's button of each page names its content.
const char *const PageNames[InformazioniScreen::PAGES] = {"infoapp", "usoapp", "pulsa", "homeapp"};
// The position of the info menu in the home scene.
constexpr int InfoMenu = 33;
} // namespace

// The bounded page keeps the index into PageNames within 0 to 3.
InformazioniScreen::InformazioniScreen(DocumentClass &window, int page) : Screen(window), m_page(qBound(1, page, PAGES))
{
    auto *sfondo = new QWidget(this);
    sfondo->setObjectName(QStringLiteral("sfondo_pagina"));
    sfondo->setGeometry(rect());

    auto *band = new PageBand(this, QStringLiteral("Info"));
    home_btn = new QPushButton(QStringLiteral("Torna al menu"), band);
    home_btn->setObjectName(QStringLiteral("home%1_btn").arg(m_page));
    home_btn->setCursor(Qt::PointingHandCursor);
    home_btn->setFocusPolicy(Qt::NoFocus);
    home_btn->setMinimumWidth(220);
    OrvaldaStyle::setVariant(home_btn, OrvaldaStyle::Variant::Neutral);
    band->add(home_btn);

    ContentPage content = ContentPage::load(QStringLiteral("informazioni"), QLatin1String(PageNames[m_page - 1]));
    // The placeholder must be replaced before setPage receives the content.
    content.sottotitolo.replace(QLatin1String("{versione}"), Version::SW_VERSION.join(QLatin1Char('.')));
    contenuto = new ContentPageView(this);
    contenuto->setGeometry(24, PageBand::HEIGHT + 20, OrvaldaStyle::STAGE_WIDTH - 48,
                           OrvaldaStyle::STAGE_HEIGHT - PageBand::HEIGHT - 44);
    contenuto->setPage(content);
}

void InformazioniScreen::setUp(int)
{
    wire(home_btn, &InformazioniScreen::torna_menu_info);
}

void InformazioniScreen::torna_menu_info()
{
    // Position 1 comes first because only its set-up step wires the home controls that stay on
    // screen over the menu.
    doc().showPosition(SceneNames::HOME, 1);
    doc().showPosition(SceneNames::HOME, InfoMenu);
}
