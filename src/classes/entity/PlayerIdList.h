#pragma once

#include <QString>
#include <QStringList>

// The player id lists of the match assignments (column consegna.giocatori): entries joined by "#@",
// each a squad player's id, or an outside player's call-up id followed by "E" (12 and 12E are two
// different players). The match editor writes them; the player data access prunes them.
class PlayerIdList
{
public:
    PlayerIdList() = delete;

    static const QString SEPARATOR;
    static const QChar OUTSIDE_MARK;

    // Every entry as stored, empty ones included ("" gives one empty entry).
    static QStringList split(const QString &list);
    // Joins the non-empty entries; no entry gives the empty text.
    static QString join(const QStringList &entries);

    // "12" for squad player 12, "12E" for outside call-up 12.
    static QString entry(int id, bool outside = false);
    static bool isOutside(const QString &entry);
    // The number an entry names (the call-up id for an outside entry); -1 when it names nobody.
    static int idOf(const QString &entry);
};
