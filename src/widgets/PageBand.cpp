/*
 * Lays the title and the added controls in one row as wide as the stage.
 */
#include "PageBand.h"

#include "styles/OrvaldaStyle.h"

#include <QHBoxLayout>
#include <QLabel>

PageBand::PageBand(QWidget *parent, const QString &title) : QFrame(parent), m_title(new QLabel(title, this))
{
    setObjectName(QStringLiteral("fascia"));
    setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, HEIGHT);
    m_title->setObjectName(QStringLiteral("fascia_titolo"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(32, 14, 24, 14);
    m_row->setSpacing(10);
    m_row->addWidget(m_title);
    // The stretch takes the spare width and comes before the controls, so what add() appends
    // gathers at the right end.
    m_row->addStretch(1);
}

void PageBand::add(QWidget *control)
{
    m_row->addWidget(control);
}

void PageBand::addSpacing(int width)
{
    m_row->addSpacing(width);
}
