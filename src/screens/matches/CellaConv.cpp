/*
 * Holds the selection, tap handling and card painting that concrete cells build on; they supply
 * the text and its room. A tap does not change the selection itself but hands the cell to the
 * callback.
 */
#include "CellaConv.h"

#include "styles/OrvaldaStyle.h"
#include "utils/ErrorGuard.h"
#include "widgets/FittingLabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
constexpr int Inset = 4;

void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}
} // namespace

CellaConv::CellaConv(const Convocato &convocato, Callback callback, QWidget *parent)
    : QWidget(parent), m_convocato(convocato), m_callback(std::move(callback))
{
    setCursor(Qt::PointingHandCursor);
    nome_tf = new FittingLabel(this, 11);
    nome_tf->setObjectName(QStringLiteral("nome_tf"));
    nome_tf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CellaConv::showName(const QRect &room)
{
    nome_tf->setText(getNome());
    nome_tf->setGeometry(room);
}

// The selection lives in two places, m_selected for the card and a property on the label for the
// style sheet, so both change together.
void CellaConv::select_cell()
{
    m_selected = true;
    nome_tf->setProperty("selected", true);
    repolish(nome_tf);
    update();
}

void CellaConv::unselect_cell()
{
    m_selected = false;
    nome_tf->setProperty("selected", false);
    repolish(nome_tf);
    update();
}

void CellaConv::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CellaConv::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Releasing outside the cell cancels the tap, and an empty callback is skipped because calling
    // one would throw.
    if (!rect().contains(event->position().toPoint()) || !m_callback)
        return;
    ErrorGuard::run("CellaConv::tap", [this] { m_callback(this); });
}

void CellaConv::paintCard(QPainter &p, const QColor &fill, const QColor &edge) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(edge, m_selected ? 3 : 1));
    p.setBrush(fill);
    // The inset leaves room for the outline: a 3 wide pen reaches 1.5 beyond the path.
    p.drawRoundedRect(QRectF(rect()).adjusted(Inset, Inset, -Inset, -Inset), 10, 10);
}
