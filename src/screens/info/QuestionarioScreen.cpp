/*
 * Builds a page with a text sheet and three answer buttons, then routes each answer. The
 * constructor lays everything out once, measuring the loaded text to find where sheet and buttons
 * go; setUp connects the buttons to their handlers. The first handler hands an address to the
 * platform and leaves the scene alone, while the other two share one route back to the home scene.
 */
#include "QuestionarioScreen.h"

#include "DocumentClass.h"
#include "Platform.h"
#include "WebLinks.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ContentPageView.h"
#include "widgets/PageBand.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
constexpr int LinksMenu = 32;
constexpr int SheetWidth = 960;
constexpr int AnswersGap = 36;
constexpr int AnswerHeight = 76;

QPushButton *answer(const QString &name, const QString &text, OrvaldaStyle::Variant variant, QWidget *parent)
{
    QPushButton *button = OrvaldaStyle::button(name, text, variant, parent);
    button->setFixedHeight(AnswerHeight);
    return button;
}
} // namespace

QuestionarioScreen::QuestionarioScreen(DocumentClass &window) : Screen(window)
{
    auto *sfondo = new QWidget(this);
    sfondo->setObjectName(QStringLiteral("sfondo_pagina"));
    sfondo->setGeometry(rect());
    new PageBand(this, QStringLiteral("Questionario"));

    // The sheet takes the height of its text; sheet and answers together are centred under the band.
    contenuto = new ContentPageView(this);
    // Width and page are set before the height is asked for, since the height of wrapped text
    // depends on both. The stage height is provisional; setGeometry below replaces it.
    contenuto->resize(SheetWidth, OrvaldaStyle::STAGE_HEIGHT);
    contenuto->setPage(ContentPage::load(QStringLiteral("informazioni"), QStringLiteral("questionario")));
    const int sheetHeight = contenuto->neededHeight();
    const int free = OrvaldaStyle::STAGE_HEIGHT - PageBand::HEIGHT;
    // With 900 free and a sheet of 400 the group starts (900 - 400 - 36 - 76) / 2 = 194 below the
    // band. For a text too long to fit, qMax stops the sheet from sliding up under the band.
    const int top = PageBand::HEIGHT + qMax(0, (free - sheetHeight - AnswersGap - AnswerHeight) / 2);
    const int left = (OrvaldaStyle::STAGE_WIDTH - SheetWidth) / 2;
    contenuto->setGeometry(left, top, SheetWidth, sheetHeight);

    auto *answers = new QWidget(this);
    answers->setGeometry(left, top + sheetHeight + AnswersGap, SheetWidth, AnswerHeight);
    auto *row = new QHBoxLayout(answers);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    si_subito_btn =
        answer(QStringLiteral("si_subito_btn"), QStringLiteral("Sì, subito"), OrvaldaStyle::Variant::Confirm, answers);
    non_so_btn = answer(QStringLiteral("non_so_btn"), QStringLiteral("Non so, magari dopo"),
                        OrvaldaStyle::Variant::Neutral, answers);
    non_interessa_btn = answer(QStringLiteral("non_interessa_btn"), QStringLiteral("Non mi interessa"),
                               OrvaldaStyle::Variant::Neutral, answers);
    // Equal stretch shares the row evenly: 960 less two gaps of 20 leaves about 306 for each
    // answer.
    for (QPushButton *button : {si_subito_btn, non_so_btn, non_interessa_btn})
        row->addWidget(button, 1);
}

void QuestionarioScreen::setUp(int)
{
    wire(si_subito_btn, &QuestionarioScreen::si_subito);
    wire(non_so_btn, &QuestionarioScreen::non_so);
    wire(non_interessa_btn, &QuestionarioScreen::non_interessa);
}

void QuestionarioScreen::si_subito()
{
    Platform::instance().openUrl(WebLinks::questionario());
}

void QuestionarioScreen::non_so()
{
    tornaMenuLink();
}

void QuestionarioScreen::non_interessa()
{
    tornaMenuLink();
}

void QuestionarioScreen::tornaMenuLink()
{
    // The order decides where the user ends up, so the links position has to come last.
    doc().showPosition(SceneNames::HOME, 1);
    doc().showPosition(SceneNames::HOME, LinksMenu);
}
