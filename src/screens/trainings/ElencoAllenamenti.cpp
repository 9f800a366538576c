/*
 * Fills a TouchList with one row per training and passes the picked training to the callback given
 * at construction. A row carries only its position, which rigaScelta() turns back into a training
 * from m_allenamenti, so that list must keep the order the rows were made in. The object serves
 * for one opening: apri() shows it, and both a picked row and a tap on the backdrop end in
 * chiudi(), which schedules its deletion.
 */
#include "ElencoAllenamenti.h"

#include "Symbols.h"
#include "gui/TouchList.h"
#include "gui/TouchListItem.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupLayer.h"
#include "utils/ErrorGuard.h"

#include <QLabel>
#include <QMouseEvent>

namespace {
class RigaAllenamento : public TouchListItem
{
public:
    explicit RigaAllenamento(const QString &text)
    {
        setObjectName(QStringLiteral("riga_allenamento"));
        setAttribute(Qt::WA_StyledBackground);
        setItemSize(ElencoAllenamenti::LIST_WIDTH, ElencoAllenamenti::ROW_HEIGHT);
        setCursor(Qt::PointingHandCursor);
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("testo_tf"));
        label->setTextFormat(Qt::PlainText);
        label->setFont(OrvaldaStyle::sansFont(25, true));
        label->setGeometry(32, 0, ElencoAllenamenti::LIST_WIDTH - 64, ElencoAllenamenti::ROW_HEIGHT);
    }
};
} // namespace

ElencoAllenamenti::ElencoAllenamenti(const QList<Allenamento> &allenamenti, Scelto scelto)
    : m_allenamenti(allenamenti), m_scelto(std::move(scelto))
{
    setObjectName(QStringLiteral("elenco_allenamenti"));
    resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
    lista = new TouchList(LIST_WIDTH, OrvaldaStyle::STAGE_HEIGHT, this);
    lista->setObjectName(QStringLiteral("lista_allenamenti"));
    lista->move((OrvaldaStyle::STAGE_WIDTH - LIST_WIDTH) / 2, 0);
    const QList<Allenamento> righe = m_allenamenti;
    const int n = int(righe.size());
    // The first row takes the highest number: of 3 trainings, position 0 reads "3." and position 2
    // reads "1.".
    lista->setRows(n, ROW_HEIGHT, [righe, n](int position) -> TouchListItem * {
        auto *riga = new RigaAllenamento(testoRiga(righe.at(position), n - position));
        riga->setIndex(position);
        return riga;
    });
    connect(lista, &TouchList::itemSelected, this, [this](TouchListItem *item) {
        ErrorGuard::run("ElencoAllenamenti::select_allenamento", [&] { rigaScelta(item); });
    });
    hide();
}

QString ElencoAllenamenti::testoRiga(const Allenamento &allenamento, int numero)
{
    return QString::number(numero) + QStringLiteral(". ") + allenamento.getQuandoStr(true);
}

void ElencoAllenamenti::apri(QWidget *container)
{
    if (container)
        setGeometry(container->rect());
    PopupLayer::add(this, container);
}

void ElencoAllenamenti::chiudi()
{
    hide();
    // Deferred, because the call can come from a signal of the list or from this widget's own
    // event handler, which must finish before the objects go.
    deleteLater();
}

void ElencoAllenamenti::rigaScelta(TouchListItem *item)
{
    // A missing item gives -1 and only closes the list. The callback can still run after chiudi(),
    // since the deletion waits for the event loop.
    const int position = item ? item->index() : -1;
    chiudi();
    if (position >= 0 && position < m_allenamenti.size() && m_scelto)
        m_scelto(m_allenamenti.at(position));
}

void ElencoAllenamenti::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void ElencoAllenamenti::mouseReleaseEvent(QMouseEvent *event)
{
    // The backdrop: a tap beside the list closes it.
    event->accept();
    chiudi();
}
