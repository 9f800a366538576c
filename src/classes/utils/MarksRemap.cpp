/*
 * Carries marks over when the categories and items of their structure are rearranged. The
 * constructor notes the stored keys and item counts, isIdentity tells whether old marks still line
 * up, and apply builds the moved marks. Key 0 stays outside the remapping.
 */
#include "MarksRemap.h"

#include <QVariantList>

MarksRemap::MarksRemap(const MyDict &stored, const QList<Categoria> &nuova) : m_nuova(nuova)
{
    for (int key : stored.intKeysSorted()) {
        if (key == 0)
            continue;
        const QVariantList entry = stored.get(key).toList();
        m_storedKeys.append(key);
        m_storedLengths.append(entry.size() > 1 ? int(entry.at(1).toList().size()) : 0);
    }
}

// New categories or items added after the stored ones keep the identity; a removed or reordered
// one breaks it.
bool MarksRemap::isIdentity() const
{
    for (qsizetype k = 0; k < m_storedKeys.size(); ++k) {
        const int key = m_storedKeys.at(k);
        // The category that keeps key k must be the stored one of that key, its stored items first and in order.
        if (key < 1 || key > m_nuova.size())
            return false;
        const Categoria &c = m_nuova.at(key - 1);
        if (c.origine != key)
            return false;
        const int length = m_storedLengths.at(k);
        if (c.voci.size() < length)
            return false;
        for (int i = 0; i < length; ++i) {
            if (c.voci.at(i) != i)
                return false;
        }
    }
    return true;
}

MyDict MarksRemap::apply(const MyDict &marks) const
{
    MyDict result;
    for (const QString &key : marks.keys()) {
        bool isNumber = false;
        const int k = key.toInt(&isNumber);
        // Marks of stored categories are left out here and come back only through a new category
        // that names them as origine, so those of a removed category disappear.
        if (isNumber && k != 0 && m_storedKeys.contains(k))
            continue;
        result.set(key, marks.value(key));
    }
    for (qsizetype j = 0; j < m_nuova.size(); ++j) {
        const Categoria &c = m_nuova.at(j);
        const QVariantList old = c.origine == NESSUNA ? QVariantList() : marks.get(c.origine).toList();
        QVariantList moved;
        for (int from : c.voci) {
            // With old marks 6, 7, 8 and voci 2, 0, NESSUNA the result is 8, 6, -1.
            if (from != NESSUNA && from < old.size() && old.at(from).isValid() && !old.at(from).isNull())
                moved.append(old.at(from));
            else
                moved.append(-1);
        }
        // Keys follow the new position, starting at 1 because 0 is reserved.
        result.set(int(j + 1), moved);
    }
    return result;
}
