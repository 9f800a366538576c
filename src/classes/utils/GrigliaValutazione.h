#pragma once

#include "utils/MyDict.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// A player's marks laid out on the evaluation report's grid of 30 cells (0 to 14 the left column, 15
// to 29 the right), against the structure of his kind: each category a head cell followed by its
// items' cells, "0" (height and weight) first. A category that would reach the left column's last
// cell moves to the right column when all that is left of the structure fits there. A structure
// that needs more cells than the grid has keeps what fits; its marks still make the mean.
class GrigliaValutazione
{
public:
    static constexpr int CELLE = 30;
    static constexpr int PER_COLONNA = 15;

    enum class Aspetto
    {
        Vuota,
        Voce,     // an item: its name and its mark
        Categoria // a category's head: its name
    };
    struct Cella
    {
        Aspetto aspetto = Aspetto::Vuota;
        QString nome;
        QString voto;
    };

    QList<Cella> celle; // always CELLE of them
    double media = -1;  // the mean of the counted marks, -1 without any

    static GrigliaValutazione riempi(const MyDict &struttura, const MyDict &voti);

    // The cells this category and every one with a higher key need: one head plus its items each.
    static int count_remaining(const MyDict &struttura, int key);
    // A mark as the report shows it: "s.v." for -1 or none, "" for 0, else the number.
    static QString testoVoto(const QVariant &voto);
    // The mark of item i of category key when it counts for the mean: not under "0" (height and
    // weight), a number, and neither -1 nor 0.
    static std::optional<double> votoContato(int key, const QVariant &voto);
    // The mean of the counted marks against the structure, -1 without any.
    static double media_voti(const MyDict &struttura, const MyDict &voti);
};
