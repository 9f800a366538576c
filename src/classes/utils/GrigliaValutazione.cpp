/*
 * Lays a player's marks out on the fixed report grid and works out their mean. The structure maps
 * each integer key to a list of a name and its items; the marks map the same key to a list matched
 * to the items by position. riempi walks the structure in key order, placing cells with one
 * running cursor, and takes the mean in a separate pass over the full structure.
 */
#include "GrigliaValutazione.h"

#include "Symbols.h"

#include <cmath>

namespace {
QString nomeCategoria(const MyDict &struttura, int key)
{
    return struttura.get(key).toList().value(0).toString();
}

QVariantList vociDi(const MyDict &struttura, int key)
{
    return struttura.get(key).toList().value(1).toList();
}

// Text is refused even when it spells a number, and so are NaN and infinities; callers treat the
// empty result as no mark.
std::optional<double> numero(const QVariant &v)
{
    if (!v.isValid() || v.isNull() || v.typeId() == QMetaType::QString)
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}
} // namespace

// With 4 items under key 1 and 3 under key 2, the count from key 1 is 5 + 4 = 9.
int GrigliaValutazione::count_remaining(const MyDict &struttura, int key)
{
    int n = 0;
    for (int k : struttura.intKeysSorted()) {
        if (k >= key)
            n += 1 + int(vociDi(struttura, k).size());
    }
    return n;
}

QString GrigliaValutazione::testoVoto(const QVariant &voto)
{
    const std::optional<double> d = numero(voto);
    if (!d || *d == -1)
        return Symbols::SENZA_VOTO;
    if (*d == 0)
        return QString();
    return QString::number(*d);
}

// Marks 6, -1, 0 and 8 under key 1 leave only 6 and 8, so media_voti gives 14 / 2 = 7.
std::optional<double> GrigliaValutazione::votoContato(int key, const QVariant &voto)
{
    const std::optional<double> d = numero(voto);
    if (key == 0 || !d || *d == -1 || *d == 0)
        return std::nullopt;
    return d;
}

double GrigliaValutazione::media_voti(const MyDict &struttura, const MyDict &voti)
{
    double somma = 0;
    int n = 0;
    for (int key : struttura.intKeysSorted()) {
        const QVariantList marks = voti.get(key).toList();
        for (qsizetype i = 0; i < vociDi(struttura, key).size(); ++i) {
            // value(i) gives an invalid QVariant past the end, so a short marks list just counts
            // fewer marks; marks beyond the structure's items are ignored.
            if (const std::optional<double> v = votoContato(key, marks.value(i))) {
                somma += *v;
                ++n;
            }
        }
    }
    return n > 0 ? somma / n : -1;
}

GrigliaValutazione GrigliaValutazione::riempi(const MyDict &struttura, const MyDict &voti)
{
    GrigliaValutazione g;
    // Every cell starts as Vuota, and cells the cursor skips stay that way.
    g.celle.resize(CELLE);
    int cursore = 0;
    // Entries past the grid find no cell and are left out.
    auto metti = [&g, &cursore](Aspetto aspetto, const QString &nome, const QString &voto) {
        if (cursore < CELLE)
            g.celle[cursore] = Cella{aspetto, nome, voto};
        ++cursore;
    };
    for (int key : struttura.intKeysSorted()) {
        const QVariantList voci = vociDi(struttura, key);
        const int n = int(voci.size());
        // The head goes at cursore and the last item at cursore + n. From cell 10, 4 items would
        // end at 14, the last left cell, so the category moves to 15 if the rest needs at most 15
        // cells; 3 items would end at 13 and stay. The test against 0 keeps the first category on
        // the left.
        if (cursore < PER_COLONNA && cursore != 0 && cursore + n >= PER_COLONNA - 1 &&
            count_remaining(struttura, key) <= PER_COLONNA)
            cursore = PER_COLONNA;
        metti(Aspetto::Categoria, nomeCategoria(struttura, key), QString());
        const QVariantList marks = voti.get(key).toList();
        for (int i = 0; i < n; ++i)
            metti(Aspetto::Voce, voci.at(i).toString(), testoVoto(marks.value(i)));
    }
    g.media = media_voti(struttura, voti);
    return g;
}
