/*
 * Draws one table row: a player's name and four measures over a coloured band with a rule beneath.
 * setTemplate picks the colours and paintEvent uses them, while place positions the fields after
 * each resize or change of column width.
 */
#include "test_ses_misura.h"

#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QPainter>

namespace {
QLabel *campo(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

test_ses_misura::test_ses_misura(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    // Taps pass through the row to the widget beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    giocatore_tf = new ElidingLabel(this, 15, true, Qt::black);
    giocatore_tf->setObjectName(QStringLiteral("giocatore_tf"));
    vel_tf = campo("vel_tf", this);
    rv_tf = campo("rv_tf", this);
    pa_tf = campo("pa_tf", this);
    for_tf = campo("for_tf", this);
}

void test_ses_misura::svuota()
{
    giocatore_tf->clear();
    for (QLabel *c : campi())
        c->clear();
}

void test_ses_misura::setTemplate(int look, bool odd)
{
    const ReportLook &l = ReportLook::of(look);
    // The colours are copied here so that painting needs no template lookup.
    m_band = odd ? l.row : l.paper;
    m_rule = l.rule;
    ReportLook::style(giocatore_tf, l.ink, 15, true);
    for (QLabel *c : campi())
        ReportLook::style(c, l.ink, 15, false);
    update();
}

void test_ses_misura::setKindWidth(int width)
{
    m_kindWidth = width;
    place();
}

void test_ses_misura::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

// The name ends 4 pixels short of its column. At the default width the kinds start at 180, 252,
// 324 and 396.
void test_ses_misura::place()
{
    const int h = height();
    giocatore_tf->setGeometry(10, 0, PLAYER_WIDTH - 14, h);
    int x = PLAYER_WIDTH;
    for (QLabel *c : campi()) {
        c->setGeometry(x, 0, m_kindWidth, h);
        x += m_kindWidth;
    }
}

void test_ses_misura::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_band);
    p.setPen(m_rule);
    // The last pixel line inside the row; at height() it would fall outside and be clipped.
    p.drawLine(0, height() - 1, width(), height() - 1);
}
