/*
 * Serves one level's run of positions with a single set of widgets, changing only marks and text
 * as the position changes. The constructor builds the level switches, the exit and the topic
 * buttons, and loads the pages up front. Clicks reach openTopic, openLevel or leave through the
 * subclasses' handlers, and these just ask the window for another position; positionShown turns a
 * position into the marked button and the page. Topic buttons, pages and positions follow the
 * order of the topic list and must stay in step.
 */
#include "LivelliScreen.h"

#include "DocumentClass.h"
#include "Symbols.h"
#include "screens/SceneNames.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ContentPageView.h"
#include "widgets/PageBand.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int Top = PageBand::HEIGHT + 20;
constexpr int Margin = 24;
constexpr int ColumnWidth = 272;
constexpr int Height = OrvaldaStyle::STAGE_HEIGHT - Top - Margin;
constexpr int SheetLeft = Margin + ColumnWidth + 20;

// The level switches' names, by level.
const char *const LevelNames[] = {"principiante", "intermedio", "avanzato"};

QPushButton *pageButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Marks the button of the page or level shown; the style sheet draws it.
void setCurrent(QPushButton *button, bool current)
{
    // A property that was never set reads as false, so a new button that is not current skips the
    // restyling.
    if (button->property("current").toBool() == current)
        return;
    button->setProperty("current", current);
    // Qt does not re-evaluate style sheet rules that select on a dynamic property when the
    // property changes; unpolish and polish force it.
    button->style()->unpolish(button);
    button->style()->polish(button);
}
} // namespace

// These starts must agree with the ranges in the scene table. Each follows the previous level's
// last topic page: 1 plus 4 topics ends at 5, so the next is 6; 6 plus 6 topics ends at 12, so the
// next is 13.
int LivelliScreen::menuPosition(int livello)
{
    switch (livello) {
    case Symbols::LIVELLO_PRINC:
        return 1;
    case Symbols::LIVELLO_INTER:
        return 6;
    default:
        return 13;
    }
}

void LivelliScreen::load_livello(DocumentClass &window)
{
    if (!window.stag)
        return;
    window.showPosition(SceneNames::LIVELLI, menuPosition(window.stag->getLivello()));
}

LivelliScreen::LivelliScreen(DocumentClass &window, int livello, const QString &contentFile, const QString &suffix,
                             const QList<Topic> &topics)
    : Screen(window), m_livello(livello), m_menu(menuPosition(livello))
{
    auto *sfondo = new QWidget(this);
    sfondo->setObjectName(QStringLiteral("sfondo_pagina"));
    sfondo->setGeometry(rect());

    auto *band = new PageBand(this, QStringLiteral("Libreria esercizi"));
    auto *levels = new QWidget(band);
    levels->setObjectName(QStringLiteral("livelli_switch"));
    auto *levelRow = new QHBoxLayout(levels);
    levelRow->setContentsMargins(0, 0, 0, 0);
    levelRow->setSpacing(8);
    // LevelNames and m_levels are both indexed by level, so this relies on the level constants
    // counting up from 0 in the order of the names.
    for (int l = Symbols::LIVELLO_PRINC; l <= Symbols::LIVELLO_AVANZ; ++l) {
        // With suffix "1" the beginner switch is named principiante1_level_btn, which tells it
        // apart from the same switch on another level's screen.
        QPushButton *button = pageButton(QStringLiteral("%1%2_level_btn").arg(QLatin1String(LevelNames[l]), suffix),
                                         Symbols::NOME_LIVELLO().value(l), levels);
        button->setMinimumWidth(176);
        setCurrent(button, l == livello);
        levelRow->addWidget(button);
        m_levels.append(button);
    }
    band->add(levels);
    band->addSpacing(24);
    m_exit = pageButton(QStringLiteral("esci%1_livelli_btn").arg(suffix), QStringLiteral("Esci"), band);
    m_exit->setMinimumWidth(140);
    OrvaldaStyle::setVariant(m_exit, OrvaldaStyle::Variant::Neutral);
    band->add(m_exit);

    auto *column = new QFrame(this);
    column->setObjectName(QStringLiteral("argomenti"));
    column->setGeometry(Margin, Top, ColumnWidth, Height);
    auto *list = new QVBoxLayout(column);
    list->setContentsMargins(16, 18, 16, 18);
    list->setSpacing(10);
    auto *caption = new QLabel(QStringLiteral("Argomenti"), column);
    caption->setObjectName(QStringLiteral("argomenti_titolo"));
    list->addWidget(caption);
    for (const Topic &topic : topics) {
        QPushButton *button =
            pageButton(QLatin1String(topic.name) + QLatin1String("_btn"), QString::fromUtf8(topic.label), column);
        list->addWidget(button);
        m_topics.append(button);
    }
    // The stretch takes the spare height, keeping the topics together at the top and the note at
    // the bottom.
    list->addStretch(1);
    auto *nota =
        new QLabel(QStringLiteral("Tocca un argomento: trovi gli obiettivi e gli esercizi da proporre."), column);
    nota->setObjectName(QStringLiteral("argomenti_nota"));
    nota->setWordWrap(true);
    list->addWidget(nota);

    // The level's introduction first, then its topics; a topic page without a subtitle takes the level's.
    m_pages.append(ContentPage::load(contentFile, QStringLiteral("menu")));
    for (const Topic &topic : topics) {
        ContentPage page = ContentPage::load(contentFile, QLatin1String(topic.name));
        if (page.sottotitolo.isEmpty())
            page.sottotitolo = m_pages.first().sottotitolo;
        m_pages.append(page);
    }
    m_sheet = new ContentPageView(this);
    m_sheet->setGeometry(SheetLeft, Top, OrvaldaStyle::STAGE_WIDTH - SheetLeft - Margin, Height);
}

void LivelliScreen::positionShown(int position)
{
    // With the menu at 6, position 8 gives index 1: the second topic button is marked and page 2
    // is shown. The menu itself gives -1, which matches no button and selects page 0, the
    // introduction.
    const int index = position - m_menu - 1;
    for (int i = 0; i < m_topics.size(); ++i)
        setCurrent(m_topics.at(i), i == index);
    // An index past the end falls back to the introduction, which the constructor puts in the list
    // even when there are no topics.
    m_sheet->setPage(m_pages.value(index + 1, m_pages.first()));
}

void LivelliScreen::openTopic(int index)
{
    // The inverse of positionShown: with the menu at 13, index 0 opens position 14.
    doc().showPosition(SceneNames::LIVELLI, m_menu + 1 + index);
}

void LivelliScreen::openLevel(int livello)
{
    doc().showPosition(SceneNames::LIVELLI, menuPosition(livello));
}

void LivelliScreen::leave()
{
    doc().showPosition(SceneNames::HOME, 1);
}
