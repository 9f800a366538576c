/*
 * Shows one row of a player's sheet: a name, then four pairs of measure and arrow in kind order.
 * The row computes nothing: its owner writes the texts and sets the arrows through the public
 * fields, while setTemplate gives the colours that paintEvent uses for the band and the rule.
 * Index k means the same kind in misure and in frecce.
 */
#include "RigaTestGiocatore.h"

#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"
#include "widgets/up_down_152.h"

#include <QLabel>
#include <QPainter>

namespace {
const char *const Frecce[] = {"updown_vel_mc", "updown_rv_mc", "updown_pa_mc", "updown_for_mc"};
constexpr int ArrowSize = 30;
} // namespace

RigaTestGiocatore::RigaTestGiocatore(const QString &name, int kindWidth, QWidget *parent)
    : QWidget(parent), m_kindWidth(kindWidth)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ses_name_tf = new ElidingLabel(this, 16, true, Qt::black);
    ses_name_tf->setObjectName(QStringLiteral("ses_name_tf"));
    for (int k = 0; k < 4; ++k) {
        auto *m = new QLabel(this);
        m->setObjectName(QStringLiteral("mis_") + QString::number(k));
        m->setTextFormat(Qt::PlainText);
        m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        misure.append(m);
        auto *f = new up_down_152(this);
        f->setObjectName(QLatin1String(Frecce[k]));
        frecce.append(f);
    }
}

void RigaTestGiocatore::setTemplate(int look, bool odd)
{
    const ReportLook &l = ReportLook::of(look);
    // Odd rows take the band colour and the others the paper colour, so the caller's alternation
    // makes the stripes.
    m_band = odd ? l.row : l.paper;
    m_rule = l.rule;
    ReportLook::style(ses_name_tf, l.ink, 16, true);
    for (QLabel *m : std::as_const(misure))
        ReportLook::style(m, l.ink, 18, false);
    for (up_down_152 *f : std::as_const(frecce))
        f->setInk(l.muted);
    update();
}

void RigaTestGiocatore::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    ses_name_tf->setGeometry(10, 0, NAME_WIDTH - 14, h);
    int x = NAME_WIDTH;
    for (int k = 0; k < 4; ++k) {
        // The right-aligned measure ends 46 before the column's right edge and the arrow starts 40
        // before it, which leaves 6 between them and 10 after the arrow. Both widths come from
        // ArrowSize and must change together.
        misure.at(k)->setGeometry(x, 0, m_kindWidth - ArrowSize - 16, h);
        frecce.at(k)->setGeometry(x + m_kindWidth - ArrowSize - 10, (h - ArrowSize) / 2, ArrowSize, ArrowSize);
        x += m_kindWidth;
    }
}

void RigaTestGiocatore::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_band);
    p.setPen(m_rule);
    // The last pixel row inside the widget is height() - 1; a line at height() would be clipped.
    p.drawLine(0, height() - 1, width(), height() - 1);
}
