/*
 * Turns player entries into one separated text and back, and builds and reads the single entries,
 * telling outside players apart by their trailing mark.
 */
#include "PlayerIdList.h"

const QString PlayerIdList::SEPARATOR = QStringLiteral("#@");
const QChar PlayerIdList::OUTSIDE_MARK = QLatin1Char('E');

QStringList PlayerIdList::split(const QString &list)
{
    return list.split(SEPARATOR, Qt::KeepEmptyParts);
}

QString PlayerIdList::join(const QStringList &entries)
{
    QStringList kept;
    for (const QString &e : entries) {
        if (!e.isEmpty())
            kept << e;
    }
    return kept.join(SEPARATOR);
}

QString PlayerIdList::entry(int id, bool outside)
{
    return outside ? QString::number(id) + OUTSIDE_MARK : QString::number(id);
}

bool PlayerIdList::isOutside(const QString &entry)
{
    return entry.endsWith(OUTSIDE_MARK);
}

int PlayerIdList::idOf(const QString &entry)
{
    // "12E" loses its mark and gives 12; "", "E" and "-3" all give -1.
    const QString number = isOutside(entry) ? entry.chopped(1) : entry;
    bool ok = false;
    const int id = number.toInt(&ok);
    return ok && id >= 0 ? id : -1;
}
