#include "PartitaCreaFrame.h"

#include "entity/Stagione.h"
#include "styles/OrvaldaStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {
QLabel *headingLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

PartitaCreaFrame::PartitaCreaFrame(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("partitacrea_frame"));
    setGeometry(0, 0, OrvaldaStyle::STAGE_WIDTH, TAB_TOP + TAB_HEIGHT);

    societa_tf = headingLabel("societa_tf", this);
    societa_tf->setGeometry(40, 6, 760, 40);
    stagione_tf = headingLabel("stagione_tf", this);
    stagione_tf->setGeometry(40, 44, 160, 30);
    categoria_tf = headingLabel("categoria_tf", this);
    categoria_tf->setGeometry(200, 44, 600, 30);
    auto *misterCaption = headingLabel("mister_caption", this);
    misterCaption->setText(QStringLiteral("Mister"));
    misterCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    misterCaption->setGeometry(840, 10, 400, 26);
    mister_tf = headingLabel("mister_tf", this);
    mister_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mister_tf->setGeometry(840, 36, 400, 36);

    const QList<std::pair<const char *, QString>> tabs = {
        {"evento_partita_btn", QStringLiteral("Partita")}, {"convoca1_btn", QStringLiteral("Convocati")},
        {"forma1_btn", QStringLiteral("Formazione")},      {"consegne1_btn", QStringLiteral("Consegne")},
        {"risultato1_btn", QStringLiteral("Risultato")},
    };
    QList<QPushButton *> made;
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
        b->setProperty("tabLook", i + 1 == tab ? QStringLiteral("current") : QStringLiteral("other"));
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void PartitaCreaFrame::fillHeading(const Stagione &stagione, const QString &cognomeMister)
{
    societa_tf->setText(stagione.getSocieta());
    stagione_tf->setText(stagione.getId() >= 0 ? stagione.getAnnoFull() : QString());
    stagione_tf->adjustSize();
    stagione_tf->setFixedHeight(30);
    categoria_tf->setText(stagione.getNomeCategoria());
    categoria_tf->move(stagione_tf->geometry().right() + 1 + (stagione_tf->text().isEmpty() ? 0 : 18), 44);
    mister_tf->setText(cognomeMister);
}

void PartitaCreaFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), HEADING_HEIGHT), OrvaldaStyle::color(OrvaldaStyle::Color::Dark));
    // A thin accent line under the heading.
    p.fillRect(QRect(0, HEADING_HEIGHT - 4, width(), 4), OrvaldaStyle::color(OrvaldaStyle::Color::Accent));
}
