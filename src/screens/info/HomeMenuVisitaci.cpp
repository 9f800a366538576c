/*
 * A menu of six entries is built in five rows, and its handlers end in one of three ways. Four
 * links go through visit, which opens the address and returns to the bare home screen; the privacy
 * link only opens its address, so the menu stays; the questionnaire moves to its own scene through
 * apri.
 */
#include "HomeMenuVisitaci.h"

#include "DocumentClass.h"
#include "Platform.h"
#include "WebLinks.h"
#include "screens/SceneNames.h"

namespace {
constexpr int RowGap = 12;
} // namespace

// Four rows of links, and a last row that the privacy page and the questionnaire share.
HomeMenuVisitaci::HomeMenuVisitaci(DocumentClass &window)
    : HomeMenu(window, HomeArt::Icon::Visitaci, QStringLiteral("Visitaci"), 5)
{
    sito = addVoce("sito", HomeArt::Icon::Visitaci, QStringLiteral("Il sito di Orvalda"),
                   QStringLiteral("Novità, guide e aggiornamenti"));
    facebook = addVoce("facebook", HomeArt::Icon::Giocatore, QStringLiteral("La pagina social"),
                       QStringLiteral("Le notizie e la comunità dei mister"));
    mail = addVoce("mail", HomeArt::Icon::Elenco, QStringLiteral("Contattaci"),
                   QStringLiteral("Scrivici dal modulo di contatto"));
    You_tube = addVoce("You_tube", HomeArt::Icon::Immagine, QStringLiteral("Il canale video"),
                       QStringLiteral("Guide e consigli per l'allenamento"));
    privacy_btn =
        addVoce("privacy_btn", HomeArt::Icon::Stemma, QStringLiteral("Privacy"), QStringLiteral("I tuoi dati"));
    // This is a copy of the full row, taken before the button shrinks, because both halves are
    // worked out from it.
    const QRect row = privacy_btn->geometry();
    // For a row at x 100 and 500 wide, half is 244: privacy covers 100 to 343 and the
    // questionnaire 356 to 599, leaving the gap of 12. An odd width adds its spare pixel to the
    // gap.
    const int half = (row.width() - RowGap) / 2;
    privacy_btn->setGeometry(row.x(), row.y(), half, row.height());
    // Built by hand, since another addVoce would ask for a sixth row. It shares the parent of
    // privacy_btn, so the row's coordinates hold for both.
    quest_btn = new HomeMenuVoce(HomeArt::Icon::Valutazioni, QStringLiteral("Questionario"),
                                 QStringLiteral("Tre minuti"), privacy_btn->parentWidget());
    quest_btn->setObjectName(QStringLiteral("quest_btn"));
    quest_btn->setGeometry(row.right() + 1 - half, row.y(), half, row.height());
}

void HomeMenuVisitaci::setUp(int)
{
    wire(sito, &HomeMenuVisitaci::visit_sito);
    wire(facebook, &HomeMenuVisitaci::visit_facebook);
    wire(mail, &HomeMenuVisitaci::send_email);
    wire(You_tube, &HomeMenuVisitaci::visit_youtube);
    wire(privacy_btn, &HomeMenuVisitaci::privacy);
    wire(quest_btn, &HomeMenuVisitaci::questionario);
}

void HomeMenuVisitaci::visit_sito()
{
    visit(WebLinks::sito());
}

void HomeMenuVisitaci::visit_facebook()
{
    visit(WebLinks::facebook());
}

void HomeMenuVisitaci::send_email()
{
    visit(WebLinks::contatti());
}

void HomeMenuVisitaci::visit_youtube()
{
    visit(WebLinks::youtube());
}

void HomeMenuVisitaci::privacy()
{
    Platform::instance().openUrl(WebLinks::privacy());
}

void HomeMenuVisitaci::questionario()
{
    apri(SceneNames::QUESTIONARIO, 1);
}

void HomeMenuVisitaci::visit(const QUrl &url)
{
    Platform::instance().openUrl(url);
    // The menu closes whatever came of openUrl, as no result is checked.
    doc().showPosition(SceneNames::HOME, 1);
}
