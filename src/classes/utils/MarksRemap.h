#pragma once

#include "utils/MyDict.h"

#include <QList>
#include <QString>

// Where every category and item of an evaluation structure about to be saved came from in the stored
// one, so that the players' marks (kept by category key and item index) can follow their criteria
// when categories or items are deleted, moved or inserted before others. Made by the structure
// editors, applied by DaoGiocatore in the transaction that stores the structure.
class MarksRemap
{
public:
    // One category of the new structure, in display order (it becomes key position + 1): the stored
    // key it came from, or -1 for a new one, and for each of its items the stored index it came from,
    // or -1 for a new item.
    struct Categoria
    {
        int origine = -1;
        QList<int> voci;
    };

    MarksRemap() = default;
    // stored: the structure the marks were given against (key "0" and every other key); nuova: the
    // categories of the new structure but "0", in order.
    MarksRemap(const MyDict &stored, const QList<Categoria> &nuova);

    // True when every stored mark keeps its key and index: only renames, and categories or items added
    // at the end. Then no player's marks need rewriting.
    bool isIdentity() const;

    // The marks moved to the new keys and indexes: new items get no mark (-1), the marks of deleted
    // criteria are dropped, key "0" and keys the stored structure never had stay as they were.
    MyDict apply(const MyDict &marks) const;

    static constexpr int NESSUNA = -1;

private:
    QList<int> m_storedKeys;    // stored keys but "0"
    QList<int> m_storedLengths; // item count of each stored key, same order
    QList<Categoria> m_nuova;
};
