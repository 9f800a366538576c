#include "ImpostazioniScreen.h"

#include "DocumentClass.h"
#include "ImpoPanel.h"
#include "impo_database_mc.h"
#include "impo_mister_mc.h"
#include "impo_screenshot_mc.h"
#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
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

    m_homeBtn = new QPushButton(QStringLiteral("‹  Indietro"), this);
    m_homeBtn->setObjectName(QStringLiteral("home%1_btn").arg(page));
    m_homeBtn->setCursor(Qt::PointingHandCursor);
    OrvaldaStyle::setVariant(m_homeBtn, OrvaldaStyle::Variant::Neutral);
    m_homeBtn->setGeometry(24, 18, 176, 52);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titolo_impostazioni"));
    m_title->setTextFormat(Qt::RichText);
    const QString page_title = page >= 1 && page <= PAGES ? QString::fromUtf8(PageTitles[page - 1]) : QString();
    m_title->setText(QStringLiteral("<span style='color:#9fb4cc'>Impostazioni&nbsp;&nbsp;›&nbsp;&nbsp;</span>") +
                     page_title.toHtmlEscaped());
    m_title->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: bold; color: white;"));
    m_title->setGeometry(228, 0, 1020, BAR_HEIGHT);

    switch (page) {
    case 1:
        m_panel = new impo_screenshot_mc(window, this);
        break;
    case 2:
        m_panel = new impo_mister_mc(window, this);
        break;
    case 4:
        m_panel = new impo_database_mc(window, this);
        break;
    default:
        break;
    }
}

SceneTable::Factory ImpostazioniScreen::factory(int page)
{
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
    doc().showPosition(QStringLiteral("home"), 1);
    doc().showPosition(QStringLiteral("home"), 34);
}

void ImpostazioniScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Stage));
    p.fillRect(QRect(0, 0, width(), BAR_HEIGHT), OrvaldaStyle::color(OrvaldaStyle::Color::Dark));
    p.fillRect(QRect(0, BAR_HEIGHT, width(), 4), OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
}
