#include "StagioneLineGui.h"

#include <QLabel>
#include <QStyle>

StagioneLineGui::StagioneLineGui(const Stagione &stagione, QWidget *parent)
    : TouchListItem(parent), m_categoria(new QLabel(this)), m_anno(new QLabel(this))
{
    setObjectName(QStringLiteral("stagione_line"));
    setItemSize(ROW_WIDTH, ROW_HEIGHT);
    setCursor(Qt::PointingHandCursor);
    m_categoria->setObjectName(QStringLiteral("categoria_tf"));
    m_categoria->setTextFormat(Qt::PlainText);
    m_categoria->setGeometry(36, 12, ROW_WIDTH - 56, 40);
    m_anno->setObjectName(QStringLiteral("anno_tf"));
    m_anno->setTextFormat(Qt::PlainText);
    m_anno->setGeometry(36, 52, ROW_WIDTH - 56, 32);
    setStagione(stagione);
    setLook(false);
}

void StagioneLineGui::setStagione(const Stagione &stagione)
{
    m_stagione = stagione;
    // A name too long for the row ends in an ellipsis rather than being cut mid-letter.
    const QString categoria = stagione.getNomeCategoria() + QStringLiteral(" - ") + stagione.getSocieta();
    m_categoria->ensurePolished();
    m_categoria->setText(m_categoria->fontMetrics().elidedText(categoria, Qt::ElideRight, m_categoria->width()));
    m_anno->setText(QStringLiteral("stagione ") + stagione.getAnnoFull());
    setData(QVariant::fromValue(stagione));
}

void StagioneLineGui::select()
{
    setLook(true);
}

void StagioneLineGui::unselect()
{
    setLook(false);
}

void StagioneLineGui::setLook(bool selected)
{
    m_selected = selected;
    // The style sheet draws both looks from this property.
    setProperty("selected", selected);
    // A row being made is polished once when it is first shown; only a shown row needs its
    // style sheet applied again.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    for (QWidget *w :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(m_categoria), static_cast<QWidget *>(m_anno)}) {
        style()->unpolish(w);
        style()->polish(w);
    }
    update();
}
