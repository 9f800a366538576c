/*
 * Builds a card in steps: the constructor makes the heading, the optional text and two empty
 * areas, addField and addButton fill those areas, and place fixes the height and position. Call
 * place last, since the height it sets does not follow fields or buttons added afterwards.
 */
#include "SeasonForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SeasonForm::SeasonForm(QWidget *parent, const QString &heading, const QString &text)
    : QFrame(parent), m_fields(new QVBoxLayout), m_buttons(new QHBoxLayout)
{
    setObjectName(QStringLiteral("pannello_stagione"));
    setFixedWidth(WIDTH);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 40);
    layout->setSpacing(12);
    auto *title = new QLabel(heading, this);
    title->setProperty("role", QStringLiteral("title"));
    layout->addWidget(title);
    if (!text.isEmpty()) {
        auto *line = new QLabel(text, this);
        line->setProperty("role", QStringLiteral("muted"));
        line->setWordWrap(true);
        layout->addWidget(line);
    }
    layout->addSpacing(8);
    m_fields->setSpacing(6);
    // The two inner layouts are created without a parent; addLayout makes them children of the
    // card's layout.
    layout->addLayout(m_fields);
    layout->addSpacing(22);
    m_buttons->setSpacing(18);
    layout->addLayout(m_buttons);
}

void SeasonForm::addField(const QString &label, QWidget *field)
{
    if (m_fields->count() > 0)
        m_fields->addSpacing(12);
    auto *caption = new QLabel(label, this);
    caption->setProperty("role", QStringLiteral("section"));
    m_fields->addWidget(caption);
    field->setMinimumHeight(56);
    m_fields->addWidget(field);
}

QPushButton *SeasonForm::addButton(const QString &name, const QString &text, OrvaldaStyle::Variant variant)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(68);
    OrvaldaStyle::setVariant(button, variant);
    m_buttons->addWidget(button, 1);
    return button;
}

void SeasonForm::place()
{
    // Polishing first applies the style, so the layout measures with the final fonts.
    ensurePolished();
    layout()->activate();
    // The wrapped text's height depends on the width, so the height is asked for at WIDTH.
    setFixedHeight(layout()->totalHeightForWidth(WIDTH));
    if (const QWidget *stage = parentWidget())
        move((stage->width() - width()) / 2, (stage->height() - height()) / 2);
}
