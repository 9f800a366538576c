/*
 * Keeps a tappable list of players sorted by label, with each player's id stored in its list item.
 * The list widget is the only store: lookups, removals and the duplicate check all read the ids
 * back from its items. A tap only emits the id, leaving the entry listed and the popup open until
 * other code acts.
 */
#include "popup_consegne.h"

#include "Symbols.h"
#include "styles/OrvaldaStyle.h"
#include "styles/UserListRenderer.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {
constexpr int CardW = 560;
constexpr int CardH = 640;
constexpr int Bar = 40;
constexpr QSize Foto(Symbols::FOTO_SMALL_WIDTH, Symbols::FOTO_SMALL_HEIGHT);
} // namespace

popup_consegne::popup_consegne(QWidget *container)
    : PopupCard(QStringLiteral("popup_consegne"), QSize(CardW, CardH), container)
{
    QFrame *c = card();
    nome_consegna_tf = new QLabel(c);
    nome_consegna_tf->setObjectName(QStringLiteral("nome_consegna_tf"));
    nome_consegna_tf->setProperty("role", QStringLiteral("title"));
    // Plain text keeps characters such as "<" in a title from being read as markup.
    nome_consegna_tf->setTextFormat(Qt::PlainText);
    nome_consegna_tf->setGeometry(30, 16, CardW - 60 - 170, 58);
    chiudi_popup_convocati_btn = OrvaldaStyle::button(QStringLiteral("chiudi_popup_convocati_btn"),
                                                      QStringLiteral("Chiudi"), OrvaldaStyle::Variant::Neutral, c);
    chiudi_popup_convocati_btn->setGeometry(CardW - 30 - 160, 16, 160, 58);
    elenco_tl = new QListWidget(c);
    elenco_tl->setObjectName(QStringLiteral("elenco_tl"));
    elenco_tl->setGeometry(20, 90, CardW - 40, CardH - 110);
    elenco_tl->setIconSize(Foto);
    // The cell is narrower than the list to leave room for the wide scroll bar: 560 - 40 - 40 - 4
    // gives 476 within a list of 520.
    elenco_tl->setGridSize(QSize(CardW - 40 - Bar - 4, Foto.height() + 8));
    elenco_tl->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    elenco_tl->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: %1px; } QScrollBar::add-line:vertical, "
                       "QScrollBar::sub-line:vertical { height: %1px; }")
            .arg(Bar));
    UserListRenderer::install(elenco_tl);
    connect(chiudi_popup_convocati_btn, &QPushButton::clicked, this, &PopupCard::chiudi);
    connect(elenco_tl, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { emit scelto(item->data(Qt::UserRole).toString()); });
}

void popup_consegne::setTitolo(const QString &titolo)
{
    nome_consegna_tf->setText(titolo);
}

void popup_consegne::inserisci(const QString &id, const QString &label, const QImage &picture)
{
    if (id.isEmpty() || contiene(id))
        return;
    int at = 0;
    // The scan stops at the first entry that sorts after the new label, so equal labels keep their
    // order of arrival. With "B" and "D" listed, "C" stops at row 1 and another "B" also lands at
    // row 1, after the first. This relies on the existing rows being sorted already.
    while (at < elenco_tl->count() && !(label < elenco_tl->item(at)->text()))
        ++at;
    auto *item = new QListWidgetItem(label);
    item->setData(Qt::DecorationRole, QPixmap::fromImage(picture));
    item->setData(Qt::UserRole, id);
    elenco_tl->insertItem(at, item);
}

bool popup_consegne::togli(const QString &id)
{
    for (int i = 0; i < elenco_tl->count(); ++i) {
        if (elenco_tl->item(i)->data(Qt::UserRole).toString() == id) {
            // takeItem hands ownership of the item to the caller, so it has to be deleted here.
            delete elenco_tl->takeItem(i);
            return true;
        }
    }
    return false;
}

bool popup_consegne::contiene(const QString &id) const
{
    return ids().contains(id);
}

int popup_consegne::count() const
{
    return elenco_tl->count();
}

QStringList popup_consegne::ids() const
{
    QStringList out;
    for (int i = 0; i < elenco_tl->count(); ++i)
        out << elenco_tl->item(i)->data(Qt::UserRole).toString();
    return out;
}

void popup_consegne::mostra()
{
    elenco_tl->clearSelection();
    // Clearing the selection leaves the current item in place, so that is reset too and the last
    // pick does not carry over to the next opening.
    elenco_tl->setCurrentItem(nullptr);
    elenco_tl->scrollToTop();
    apri();
}
