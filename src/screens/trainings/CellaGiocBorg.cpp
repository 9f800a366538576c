/*
 * Lays out a button with a player's label and a badge for his rating, in the size of the
 * attendance cells. The constructor ends with set_voto_borg, which also serves later changes, so
 * number, text and badge style stay in step.
 */
#include "CellaGiocBorg.h"

#include "CellaAllen.h"
#include "widgets/FittingLabel.h"

#include <QFrame>
#include <QLabel>
#include <QStyle>

namespace {
constexpr int Gap = 4; // half the room between two cells
constexpr int Padding = 8;
constexpr int Badge = 52;
} // namespace

CellaGiocBorg::CellaGiocBorg(int idGiocatore, const QString &nome, int voto, QWidget *parent)
    : QAbstractButton(parent), m_idGiocatore(idGiocatore)
{
    const int w = CellaAllen::WIDTH;
    const int h = CellaAllen::HEIGHT;
    setFixedSize(w, h);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);

    back_mc = new QFrame(this);
    back_mc->setObjectName(QStringLiteral("back_mc"));
    back_mc->setGeometry(Gap, Gap, w - 2 * Gap, h - 2 * Gap);

    voto_borg = new QLabel(this);
    voto_borg->setObjectName(QStringLiteral("voto_borg"));
    voto_borg->setAlignment(Qt::AlignCenter);
    voto_borg->setGeometry(w - Gap - Padding - Badge, (h - Badge) / 2, Badge, Badge);

    nome_tf = new FittingLabel(this, 11);
    nome_tf->setObjectName(QStringLiteral("nome_tf"));
    nome_tf->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label ends at 12 + 126 = 138, leaving 8 before the badge at 146.
    nome_tf->setGeometry(Gap + Padding, Gap + 4, w - 2 * Gap - 3 * Padding - Badge, h - 2 * Gap - 8);
    nome_tf->setText(nome);

    // Mouse events pass through the parts to the button beneath, which would otherwise miss clicks
    // that a part took.
    for (QWidget *part : std::initializer_list<QWidget *>{back_mc, voto_borg, nome_tf})
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
    set_voto_borg(voto);
}

QString CellaGiocBorg::getNome() const
{
    return nome_tf->text();
}

void CellaGiocBorg::set_voto_borg(int voto)
{
    // Zero and negative ratings both count as none: -1 is stored as 0, the text is empty and
    // `vuoto` is true.
    m_voto = qMax(0, voto);
    voto_borg->setText(m_voto > 0 ? QString::number(m_voto) : QString());
    voto_borg->setProperty("vuoto", m_voto == 0);
    voto_borg->style()->unpolish(voto_borg);
    voto_borg->style()->polish(voto_borg);
}
