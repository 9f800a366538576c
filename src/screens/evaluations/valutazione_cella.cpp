/*
 * Holds the labels of both looks at once and shows those that suit the cell it is given: mostra
 * sets texts and visibility, resizeEvent places all three labels, and paintEvent draws the backing
 * that matches m_aspetto. The colours of that backing are unset until setTemplate has run. mostra
 * and setTemplate may come in either order, since each asks for a repaint.
 */
#include "valutazione_cella.h"

#include "widgets/ElidingLabel.h"
#include "widgets/ReportLook.h"

#include <QPainter>

namespace {
constexpr int MarkWidth = 64;
constexpr int Pad = 10;
} // namespace

valutazione_cella::valutazione_cella(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    voce_tf = new ElidingLabel(this, 16, false, Qt::black);
    voce_tf->setObjectName(QStringLiteral("voce_tf"));
    voto_tf = new QLabel(this);
    voto_tf->setObjectName(QStringLiteral("voto_tf"));
    voto_tf->setTextFormat(Qt::PlainText);
    voto_tf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    categoria_tf = new ElidingLabel(this, 16, true, Qt::black);
    categoria_tf->setObjectName(QStringLiteral("categoria_tf"));
    // Has to follow the creation of the labels, as mostra writes to all three.
    mostra({});
}

void valutazione_cella::mostra(const GrigliaValutazione::Cella &cella)
{
    using A = GrigliaValutazione::Aspetto;
    m_aspetto = cella.aspetto;
    // A label outside the current look is emptied as well as hidden, so no text of the previous
    // cell stays in it.
    voce_tf->setText(cella.aspetto == A::Voce ? cella.nome : QString());
    voto_tf->setText(cella.aspetto == A::Voce ? cella.voto : QString());
    categoria_tf->setText(cella.aspetto == A::Categoria ? cella.nome : QString());
    voce_tf->setVisible(cella.aspetto == A::Voce);
    voto_tf->setVisible(cella.aspetto == A::Voce);
    categoria_tf->setVisible(cella.aspetto == A::Categoria);
    update();
}

void valutazione_cella::setTemplate(int look)
{
    const ReportLook &l = ReportLook::of(look);
    m_head = l.head;
    m_rule = l.rule;
    ReportLook::style(voce_tf, l.ink, 16, false);
    ReportLook::style(voto_tf, l.ink, 18, true);
    ReportLook::style(categoria_tf, l.headText, 16, true);
    update();
}

void valutazione_cella::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // In a cell 300 wide the name spans 10 to 226 and the mark 226 to 290, so the two meet without
    // overlapping.
    voce_tf->setGeometry(Pad, 0, width() - MarkWidth - 2 * Pad, height());
    voto_tf->setGeometry(width() - MarkWidth - Pad, 0, MarkWidth, height());
    categoria_tf->setGeometry(Pad, 0, width() - 2 * Pad, height());
}

void valutazione_cella::paintEvent(QPaintEvent *)
{
    using A = GrigliaValutazione::Aspetto;
    if (m_aspetto == A::Vuota)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_aspetto == A::Categoria) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_head);
        // The 3 points left free above and below keep heads in adjoining rows apart.
        p.drawRoundedRect(QRectF(rect()).adjusted(0, 3, 0, -3), 5, 5);
        return;
    }
    p.setPen(m_rule);
    // The half point puts the line on the centre of the last pixel row, which keeps it sharp under
    // antialiasing.
    p.drawLine(QPointF(Pad / 2.0, height() - 0.5), QPointF(width() - Pad / 2.0, height() - 0.5));
}
