/*
 * Keeps the category blocks as child widgets, so the child list is the only record of them and of
 * their order. Counting goes through blocks, where a block with 4 items adds 1 + 4 = 5 entries.
 */
#include "colonna_valutazione.h"

#include "ValutazioneGUI.h"

colonna_valutazione::colonna_valutazione(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("colonna_valutazione"));
}

void colonna_valutazione::append(ValutazioneGUI *block)
{
    block->setParent(this);
    // setParent hides a widget when its parent changes, so the block has to be shown again.
    block->show();
}

QList<ValutazioneGUI *> colonna_valutazione::blocks() const
{
    QList<ValutazioneGUI *> result;
    for (QObject *child : children()) {
        if (auto *block = qobject_cast<ValutazioneGUI *>(child))
            result.append(block);
    }
    return result;
}

int colonna_valutazione::entries() const
{
    int n = 0;
    for (const ValutazioneGUI *block : blocks())
        n += 1 + block->get_numero_voci();
    return n;
}
