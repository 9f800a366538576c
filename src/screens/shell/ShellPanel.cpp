#include "ShellPanel.h"

#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QVBoxLayout>

ShellPanel::ShellPanel(QWidget *parent, const QString &heading, const QString &text, int width)
    : QFrame(parent), m_heading(new QLabel(heading, this)), m_text(new QLabel(text, this)), m_body(new QVBoxLayout)
{
    setObjectName(QStringLiteral("shell_panel"));
    setFixedWidth(width);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setWordWrap(true);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 40, 48, 44);
    layout->setSpacing(14);
    layout->addWidget(m_heading);
    layout->addWidget(m_text);
    layout->addSpacing(10);
    m_body->setSpacing(10);
    layout->addLayout(m_body);

    m_heading->setProperty("role", QStringLiteral("title"));
    // The panel is the one surface of its page; its controls take the shared look.
    setStyleSheet(QStringLiteral("#shell_panel { background: %1; border: 1px solid %2; border-radius: 24px; }")
                      .arg(OrvaldaStyle::color(OrvaldaStyle::Color::Surface).name(),
                           OrvaldaStyle::color(OrvaldaStyle::Color::Border).name()));
}

void ShellPanel::place()
{
    // The style sheet's fonts decide how the texts wrap, so they must be in force before measuring.
    ensurePolished();
    layout()->activate();
    setFixedHeight(layout()->totalHeightForWidth(width()));
    const QWidget *stage = parentWidget();
    if (stage)
        move((stage->width() - width()) / 2, (stage->height() - height()) / 2);
}
