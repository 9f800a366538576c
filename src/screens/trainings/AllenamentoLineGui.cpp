#include "AllenamentoLineGui.h"

#include "Symbols.h"

#include <QLabel>
#include <QStyle>

namespace {
QLabel *rowText(QWidget *row, const char *name, const QRect &geometry, Qt::Alignment alignment)
{
    auto *label = new QLabel(row);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
} // namespace

AllenamentoLineGui::AllenamentoLineGui(const Allenamento &allenamento, int numero, bool banda, QWidget *parent)
    : TouchListItem(parent), m_allenamento(allenamento), m_numero(numero), m_banda(banda)
{
    setItemSize(WIDTH, HEIGHT);
    setCursor(Qt::PointingHandCursor);

    num_tf = rowText(this, "num_tf", QRect(24, 12, 88, HEIGHT - 24), Qt::AlignHCenter);
    num_tf->setText(QString::number(numero));
    data_tf = rowText(this, "data_tf", QRect(140, 0, 210, HEIGHT), Qt::AlignLeft);
    data_tf->setText(allenamento.getQuandoStr());
    weekday_tf = rowText(this, "weekday_tf", QRect(370, 0, 290, HEIGHT), Qt::AlignLeft);
    weekday_tf->setText(Symbols::DAYS().value(allenamento.getQuando().date().dayOfWeek() % 7));

    if (banda) {
        // Above the texts, so that the whole row darkens as one.
        auto *velo = new QWidget(this);
        velo->setObjectName(QStringLiteral("banda"));
        velo->setAttribute(Qt::WA_StyledBackground);
        velo->setGeometry(rect());
        velo->raise();
    }
    setLook(false);
}

void AllenamentoLineGui::select()
{
    setLook(true);
}

void AllenamentoLineGui::unselect()
{
    setLook(false);
}

void AllenamentoLineGui::setLook(bool selected)
{
    m_selected = selected;
    // The style sheet draws both looks from this property.
    setProperty("selected", selected);
    // A row being made is polished once when it is first shown; only a shown row needs its
    // style sheet applied again.
    if (!testAttribute(Qt::WA_WState_Polished))
        return;
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(num_tf), static_cast<QWidget *>(data_tf),
                       static_cast<QWidget *>(weekday_tf)}) {
        style()->unpolish(w);
        style()->polish(w);
    }
    update();
}
