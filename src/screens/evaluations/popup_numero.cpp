/*
 * Lays a fixed-size card over a veil and keeps the number solely as the text of three labels:
 * passo rewrites one label, and getNumero reads all three through cifra. The constructor leaves
 * the popup hidden; apri fits it to a container and hands it to PopupLayer. chiudi only hides it,
 * so the same object serves one opening after another.
 */
#include "popup_numero.h"

#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {
constexpr int CardWidth = 600;
constexpr int CardHeight = 474;
constexpr int Margin = 36;
constexpr int ColumnWidth = 120;
constexpr int ColumnGap = 36;
constexpr int ButtonHeight = 72;
constexpr int DigitHeight = 96;
constexpr int StripHeight = 96;
} // namespace

popup_numero::popup_numero(QWidget *parent) : QWidget(parent), m_sfondo(new QFrame(this))
{
    setObjectName(QStringLiteral("popup_numero"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    m_sfondo->setObjectName(QStringLiteral("sfondo_popup_numero"));
    m_sfondo->setGeometry((width() - CardWidth) / 2, (height() - CardHeight) / 2, CardWidth, CardHeight);

    nome_tf = new QLabel(m_sfondo);
    nome_tf->setObjectName(QStringLiteral("nome_tf"));
    nome_tf->setProperty("role", QStringLiteral("title"));
    nome_tf->setAlignment(Qt::AlignCenter);
    nome_tf->setGeometry(Margin, 24, CardWidth - 2 * Margin, 44);

    // Centres the three columns: (600 - 360 - 72) / 2 = 84, so they start at 84, 240 and 396, and
    // the last ends at 516, again 84 from the edge.
    const int left = (CardWidth - 3 * ColumnWidth - 2 * ColumnGap) / 2;
    const int top = 88;
    // The addresses of the members let one loop fill all nine pointers; the four tables must keep
    // the same order.
    QLabel **fields[3] = {&cent_tf, &dec_tf, &unit_tf};
    QPushButton **ups[3] = {&cent_up_btn, &dec_up_btn, &unit_up_btn};
    QPushButton **downs[3] = {&cent_down_btn, &dec_down_btn, &unit_down_btn};
    const char *names[3] = {"cent", "dec", "unit"};
    for (int i = 0; i < 3; ++i) {
        const int x = left + i * (ColumnWidth + ColumnGap);
        const QString n = QLatin1String(names[i]);
        QPushButton *up = OrvaldaStyle::button(n + QStringLiteral("_up_btn"), QStringLiteral("▲"),
                                               OrvaldaStyle::Variant::Primary, m_sfondo);
        up->setGeometry(x, top, ColumnWidth, ButtonHeight);
        auto *field = new QLabel(QStringLiteral("0"), m_sfondo);
        field->setObjectName(n + QStringLiteral("_tf"));
        field->setProperty("cifra", true);
        field->setAlignment(Qt::AlignCenter);
        field->setGeometry(x, top + ButtonHeight + 8, ColumnWidth, DigitHeight);
        QPushButton *down = OrvaldaStyle::button(n + QStringLiteral("_down_btn"), QStringLiteral("▼"),
                                                 OrvaldaStyle::Variant::Primary, m_sfondo);
        down->setGeometry(x, top + ButtonHeight + 8 + DigitHeight + 8, ColumnWidth, ButtonHeight);
        up->setProperty("freccia", true);
        down->setProperty("freccia", true);
        // The lambda holds the label itself rather than the loop index, so each pair of arrows
        // changes its own digit.
        connect(up, &QPushButton::clicked, this, [field] { passo(field, 1); });
        connect(down, &QPushButton::clicked, this, [field] { passo(field, -1); });
        *fields[i] = field;
        *ups[i] = up;
        *downs[i] = down;
    }

    auto *strip = new QFrame(m_sfondo);
    strip->setObjectName(QStringLiteral("back_buttons"));
    strip->setGeometry(0, CardHeight - StripHeight, CardWidth, StripHeight);
    // (600 - 72 - 20) / 2 = 254: cancel spans 36 to 290 and OK 310 to 564, which leaves the same
    // margin of 36 on the right.
    const int half = (CardWidth - 2 * Margin - 20) / 2;
    annulla_btn = OrvaldaStyle::button(QStringLiteral("annulla_btn"), QStringLiteral("Annulla"),
                                       OrvaldaStyle::Variant::Neutral, strip);
    annulla_btn->setGeometry(Margin, 16, half, 64);
    ok_btn =
        OrvaldaStyle::button(QStringLiteral("ok_btn"), QStringLiteral("OK"), OrvaldaStyle::Variant::Confirm, strip);
    ok_btn->setGeometry(Margin + half + 20, 16, half, 64);
    connect(annulla_btn, &QPushButton::clicked, this, &popup_numero::chiudi);
    // Without an explicit hide the popup would appear together with its parent.
    hide();
}

// Text other than a single digit, an empty label for instance, reads as 0, so stepping and reading
// work whatever was written to the public labels.
int popup_numero::cifra(const QLabel *field)
{
    const QString t = field->text();
    return t.size() == 1 && t.at(0).isDigit() ? t.at(0).digitValue() : 0;
}

void popup_numero::passo(QLabel *field, int delta)
{
    // Adding 10 keeps the remainder from going negative: 0 stepped down gives (0 - 1 + 10) % 10 =
    // 9, and 9 stepped up gives 20 % 10 = 0.
    field->setText(QString::number((cifra(field) + delta + 10) % 10));
}

QString popup_numero::getNumero() const
{
    return QString::number(cifra(unit_tf) + 10 * cifra(dec_tf) + 100 * cifra(cent_tf));
}

// With a null container the popup keeps the size it already has, at first that of the stage.
void popup_numero::apri(QWidget *container)
{
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
    // The card is centred again because the container may differ from the stage: a width of 1000
    // puts it at (1000 - 600) / 2 = 200.
    m_sfondo->move((width() - CardWidth) / 2, (height() - CardHeight) / 2);
}

void popup_numero::chiudi()
{
    hide();
}

void popup_numero::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The card is a child widget and is painted after its parent, so it stays clear of the veil.
    p.fillRect(rect(), OrvaldaStyle::color(OrvaldaStyle::Color::Veil));
}

void popup_numero::mousePressEvent(QMouseEvent *event)
{
    // An accepted press does not go on to the parent widget, so a tap beside the card neither
    // closes the popup nor acts on what lies behind it.
    event->accept();
}
