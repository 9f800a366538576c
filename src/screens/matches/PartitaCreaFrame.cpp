/*
 * Builds the strip above the match editor's tabs once, from a season heading and five equally wide
 * buttons, and afterwards only refreshes the heading's texts and the buttons' look. It connects no
 * clicks itself: the buttons are exposed for the owner to wire.
 */
#include "PartitaCreaFrame.h"

#include "entity/Stagione.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/SeasonHeading.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

PartitaCreaFrame::PartitaCreaFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("partitacrea_frame"));
    setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, TAB_TOP + TAB_HEIGHT);

    m_heading = new SeasonHeading(this);
    societa_tf = m_heading->societa();
    stagione_tf = m_heading->stagione();
    categoria_tf = m_heading->categoria();
    mister_tf = m_heading->mister();

    // The order here is the tab order: the pointers below are taken by index, and setCurrentTab()
    // relies on tabButtons() giving the same sequence.
    const QList<std::pair<const char *, QString>> tabs = {
        {"evento_partita_btn", QStringLiteral("Partita")}, {"convoca1_btn", QStringLiteral("Convocati")},
        {"forma1_btn", QStringLiteral("Formazione")},      {"consegne1_btn", QStringLiteral("Consegne")},
        {"risultato1_btn", QStringLiteral("Risultato")},
    };
    QList<QPushButton *> made;
    // Four gaps of 8 pixels leave 1168 of the 1200, so integer division makes each button 233
    // wide; they start at x 40, 281, 522, 763 and 1004.
    const int width = (CONTENT.width() - (TABS - 1) * 8) / TABS;
    for (int i = 0; i < TABS; ++i) {
        auto *b = new QPushButton(tabs.at(i).second, this);
        b->setObjectName(QLatin1String(tabs.at(i).first));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(CONTENT.x() + i * (width + 8), TAB_TOP, width, TAB_HEIGHT);
        made.append(b);
    }
    evento_partita_btn = made.at(0);
    convoca1_btn = made.at(1);
    forma1_btn = made.at(2);
    consegne1_btn = made.at(3);
    risultato1_btn = made.at(4);
}

QList<QPushButton *> PartitaCreaFrame::tabButtons() const
{
    return {evento_partita_btn, convoca1_btn, forma1_btn, consegne1_btn, risultato1_btn};
}

void PartitaCreaFrame::setCurrentTab(int tab)
{
    const QList<QPushButton *> buttons = tabButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton *b = buttons.at(i);
        // Tabs count from 1, the list from 0. Qt doesn't re-evaluate style sheet rules when a
        // dynamic property changes, hence the unpolish and polish that follow.
        b->setProperty("tabLook", i + 1 == tab ? QStringLiteral("current") : QStringLiteral("other"));
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void PartitaCreaFrame::fillHeading(const Stagione &stagione, const QString &cognomeMister)
{
    m_heading->fill(stagione, cognomeMister);
}
