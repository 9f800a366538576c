#include "ShellPanel.h"

#include "ShellArt.h"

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

    setStyleSheet(QStringLiteral(R"(
        #shell_panel { background: #fbfcfb; border-radius: 24px; }
        QLabel { font-family: "%1"; color: #24332a; background: transparent; }
        #heading { font-size: 36px; font-weight: bold; color: #1f5c34; }
        #text { font-size: 21px; color: #3c4a41; }
        .field_label { font-size: 19px; font-weight: bold; color: #3c4a41; }
        QLineEdit { font-family: "%1"; font-size: 24px; color: #1d2a22; padding: 8px 14px;
                    min-height: 40px; border: 2px solid #c4d0c8; border-radius: 12px; background: #f7faf8; }
        QLineEdit:focus { border-color: #2f8a4b; background: white; }
        QPushButton { font-family: "%1"; font-size: 24px; font-weight: bold; color: white; min-height: 60px;
                      border: none; border-radius: 14px; background: #2f8a4b; padding: 0 28px; }
        QPushButton:pressed { background: #23703b; }
    )")
                      .arg(ShellArt::fontFamily()));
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
