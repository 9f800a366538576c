#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One page of fixed reading content: an info page, the questionnaire's text, a level's
// introduction or a topic of the exercise library. The texts live in JSON files among the
// resources (:/content/<file>.json), one object per page keyed by its name:
//
//   "messainmoto": { "titolo": "...", "sottotitolo": "...", "testo": "...",
//                    "obiettivi": ["...", ...], "colonne": 3,
//                    "schede": [{ "titolo": "...", "dati": "...", "testo": "...", "variante": "..." }],
//                    "sezioni": [{ "titolo": "...", "colonne": 4, "schede": [...] }] }
//
// The page's own cards form its first section, without a heading; "sezioni" add headed ones.
// Every field may be left out. ContentPageView lays a page out on the stage.
struct ContentCard
{
    QString titolo;
    // A line of facts under the heading (time, players, space), shown smaller.
    QString dati;
    QString testo;
    // A variation of the exercise, shown after "Variante:".
    QString variante;
};

// Cards laid out in a grid of the given columns (1 to 4), under an optional heading.
struct ContentSection
{
    QString titolo;
    int colonne = 2;
    QList<ContentCard> schede;
};

struct ContentPage
{
    QString titolo;
    QString sottotitolo;
    QString testo;
    QStringList obiettivi;
    QList<ContentSection> sezioni;

    // Every card of every section, in order.
    QList<ContentCard> schede() const;

    // The page of that name in :/content/<file>.json; an empty page, with a warning on the debug
    // output, when the file or the page is missing or the file does not parse.
    static ContentPage load(const QString &file, const QString &name);
};
