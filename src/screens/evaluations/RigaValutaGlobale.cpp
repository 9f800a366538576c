/*
 * Draws a ranking row as a coloured band with a rule along its bottom edge, the name on the left
 * and the mark clip in a fixed width on the right. resizeEvent() places the two parts, while
 * setTemplate() supplies the colours and font size that the row is painted with.
 */
#include "RigaValutaGlobale.h"

#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/test_5star_144.h"

#include <QPainter>

namespace {
constexpr int ClipWidth = 250;
} // namespace

RigaValutaGlobale::RigaValutaGlobale(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    nome_calciatore_tf = new ElidingLabel(this, 18, true, Qt::black);
    nome_calciatore_tf->setObjectName(QStringLiteral("nome_calciatore_tf"));
    voto_medio = new test_5star_144(this);
    voto_medio->setObjectName(QStringLiteral("voto_medio"));
}

void RigaValutaGlobale::setTemplate(int look, bool odd)
{
    const ReportLook &l = ReportLook::of(look);
    m_band = odd ? l.row : l.paper;
    m_rule = l.rule;
    // Two fifths of the height, held between 14 and 20: a row 40 high gets 16. It is worked out
    // here and not on resize, so the row needs its final height before this call.
    const int px = qBound(14, height() * 2 / 5, 20);
    ReportLook::style(nome_calciatore_tf, l.ink, px, true);
    ReportLook::style(voto_medio->voto_tf, l.ink, px, true);
    voto_medio->setColours(l.ink, l.accent, l.rule);
    update();
}

void RigaValutaGlobale::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    // The name ends at width - 262 and the clip starts at width - 258, so a long name stops 4
    // pixels short of the stars.
    nome_calciatore_tf->setGeometry(12, 0, width() - ClipWidth - 24, h);
    voto_medio->setGeometry(width() - ClipWidth - 8, 3, ClipWidth, h - 6);
    voto_medio->setTextWidth(qMax(36, h * 5 / 4));
}

void RigaValutaGlobale::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_band);
    p.setPen(m_rule);
    p.drawLine(0, height() - 1, width(), height() - 1);
}
