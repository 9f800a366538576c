/*
 * Supplies the fixed Italian labels and lookup tables that go with the numeric codes for
 * categories, levels, match kinds, reasons and days, and the two evaluation structures. Each table
 * is a function-local static, built on the first call and then returned by constant reference, so
 * callers share one copy. The tables chain through their codes: a category leads to a level in
 * LIVELLO_CAT(), and the level to its label in NOME_LIVELLO(). The evaluation structures are
 * assembled from the helpers below.
 */
#include "Symbols.h"

#include <QVariantList>

namespace {
// Builds a list of exactly two elements, the heading and a nested list of items. For fisica() that
// is "Struttura fisica" followed by a list holding "Altezza (cm)" and "Peso (kg)". Readers address
// both by position, so the order matters.
QVariantList categoria(const QString &name, const QStringList &items)
{
    QVariantList names;
    names.reserve(items.size());
    for (const QString &item : items)
        names.append(item);
    return QVariantList{name, names};
}

// Functions, not namespace constants: the structures may be built during another file's static set-up.
QVariantList fisica()
{
    return categoria(QStringLiteral("Struttura fisica"), {QStringLiteral("Altezza (cm)"), QStringLiteral("Peso (kg)")});
}

// Used by both evaluation structures, as are fisica() and mentali(): an item added, removed or
// moved here changes the two together.
QVariantList coordinative()
{
    return categoria(QStringLiteral("Capacità Coordinative (abilità)"),
                     {QStringLiteral("Equilibrio"), QStringLiteral("Orientamento Spazio-Tempo"),
                      QStringLiteral("Reazione"), QStringLiteral("Adattamento e trasformazione")});
}

QVariantList mentali()
{
    return categoria(QStringLiteral("Capacità Mentali"),
                     {QStringLiteral("Attenzione"), QStringLiteral("Concentrazione"),
                      QStringLiteral("Predisposizione al sacrificio")});
}

// Only the heading is shared here and in tecnicoTattiche(); the items under it differ between the
// two structures and are listed where each is built.
QString condizionali()
{
    return QStringLiteral("Capacità Condizionali (forza)");
}

QString tecnicoTattiche()
{
    return QStringLiteral("Capacità Tecnico Tattiche");
}
} // namespace

QString Symbols::STR_MOTIVO(int code)
{
    // The letters are not the labels of MOTIVI(), which is keyed by the separate MOTIVONC codes. A
    // code outside the five cases takes the default branch and raises no error.
    switch (code) {
    case MOTIVO_IN:
        return QStringLiteral("I");
    case MOTIVO_PF:
        return QStringLiteral("P");
    case MOTIVO_SL:
        return QStringLiteral("S");
    case MOTIVO_G:
        return QStringLiteral("G");
    case MOTIVO_NG:
        return QStringLiteral("N");
    default:
        return QString(QLatin1String(""));
    }
}

const QMap<int, QString> &Symbols::NOME_CAT()
{
    // QMap iterates by ascending key, so a list filled from this table follows the numeric values
    // of the codes and not the order written here.
    static const QMap<int, QString> table = {
        {CAT_PICCOLI_AMICI, QStringLiteral("Piccoli Amici")},
        {CAT_PULCINI, QStringLiteral("Pulcini")},
        {CAT_ESORDIENTI, QStringLiteral("Esordienti")},
        {CAT_GIOVANISSIMI, QStringLiteral("Giovanissimi")},
        {CAT_ALLIEVI, QStringLiteral("Allievi")},
        {CAT_JUNIORES, QStringLiteral("Juniores")},
        {CAT_AMATORIALI, QStringLiteral("Amatoriali")},
        {CAT_TERZA_CAT, QStringLiteral("3\u00B0 Categoria")},
        {CAT_SECONDA_CAT, QStringLiteral("2\u00B0 Categoria")},
        {CAT_PRIMA_CAT, QStringLiteral("1\u00B0 Categoria")},
        {CAT_PROMOZIONE, QStringLiteral("Promozione")},
        {CAT_ECCELLENZA, QStringLiteral("Eccellenza")},
        {CAT_SERIE_D, QStringLiteral("Serie D")},
        {CAT_LEGA_PRO, QStringLiteral("Lega Pro")},
        {CAT_SERIE_B, QStringLiteral("Serie B")},
        {CAT_SERIE_A, QStringLiteral("Serie A")},
    };
    return table;
}

const QMap<int, int> &Symbols::LIVELLO_CAT()
{
    // Has an entry for each category in NOME_CAT(), and a new category has to be added to both.
    // For example, CAT_PULCINI gives LIVELLO_PRINC, which NOME_LIVELLO() labels "Principiante". A
    // category left out would read through value() as level 0, with no error.
    static const QMap<int, int> table = {
        {CAT_PICCOLI_AMICI, LIVELLO_PRINC}, {CAT_PULCINI, LIVELLO_PRINC},    {CAT_ESORDIENTI, LIVELLO_INTER},
        {CAT_GIOVANISSIMI, LIVELLO_INTER},  {CAT_ALLIEVI, LIVELLO_AVANZ},    {CAT_JUNIORES, LIVELLO_AVANZ},
        {CAT_AMATORIALI, LIVELLO_AVANZ},    {CAT_TERZA_CAT, LIVELLO_AVANZ},  {CAT_SECONDA_CAT, LIVELLO_AVANZ},
        {CAT_PRIMA_CAT, LIVELLO_AVANZ},     {CAT_PROMOZIONE, LIVELLO_AVANZ}, {CAT_ECCELLENZA, LIVELLO_AVANZ},
        {CAT_SERIE_D, LIVELLO_AVANZ},       {CAT_LEGA_PRO, LIVELLO_AVANZ},   {CAT_SERIE_B, LIVELLO_AVANZ},
        {CAT_SERIE_A, LIVELLO_AVANZ},
    };
    return table;
}

const QMap<int, QString> &Symbols::NOME_LIVELLO()
{
    // Must hold a label for every level that LIVELLO_CAT() can return.
    static const QMap<int, QString> table = {
        {LIVELLO_PRINC, QStringLiteral("Principiante")},
        {LIVELLO_INTER, QStringLiteral("Intermedio")},
        {LIVELLO_AVANZ, QStringLiteral("Avanzato")},
    };
    return table;
}

const QMap<int, QString> &Symbols::NOME_PAR()
{
    // PAR_TUTTE sits among the actual match kinds, so code that offers a choice of kind for one
    // match has to leave it out when looping over the table.
    static const QMap<int, QString> table = {
        {PAR_TUTTE, QStringLiteral("Tutte")},
        {PAR_AMICHEVOLE, QStringLiteral("Amichevole")},
        {PAR_CAMPIONATO, QStringLiteral("Campionato")},
        {PAR_TORNEO, QStringLiteral("Torneo")},
    };
    return table;
}

const QMap<int, QString> &Symbols::MOTIVI()
{
    // MOTIVONC_X has an entry with a null label, so contains() tells it from an unknown code while
    // value() gives the same result for both.
    static const QMap<int, QString> table = {
        {MOTIVONC_X, QString()},
        {MOTIVONC_IM, QStringLiteral("IM")},
        {MOTIVONC_ST, QStringLiteral("ST")},
        {MOTIVONC_A, QStringLiteral("A-")},
        {MOTIVONC_MD, QStringLiteral("MD")},
        {MOTIVONC_ND, QStringLiteral("ND")},
    };
    return table;
}

const QMap<int, QString> &Symbols::DAYS()
{
    // Days count from Sunday as 0, whereas QDate::dayOfWeek() runs from 1 for Monday to 7 for
    // Sunday. Taking that number modulo 7 fits this table: Sunday gives 7 % 7 = 0 and Saturday 6.
    static const QMap<int, QString> table = {
        {0, QStringLiteral("Domenica")},  {1, QStringLiteral("Lunedì")},  {2, QStringLiteral("Martedì")},
        {3, QStringLiteral("Mercoledì")}, {4, QStringLiteral("Giovedì")}, {5, QStringLiteral("Venerdì")},
        {6, QStringLiteral("Sabato")},
    };
    return table;
}

const MyDict &Symbols::VALUTAZIONI()
{
    // The lambda runs once, on the first call, so the dictionary is filled completely before it
    // becomes constant. The keys are the texts "0" to "4", not integers, and each holds a heading
    // with its items: under "3", the item at index 3 is "Dribbling".
    static const MyDict structure = [] {
        MyDict d;
        d.set(QStringLiteral("0"), fisica());
        d.set(QStringLiteral("1"), coordinative());
        // The order of items differs from the other structure: "Velocità" is at index 2 here and
        // at index 0 in VALUTAZIONI_PORTIERE(). An item index therefore means something only
        // together with the structure it was taken from.
        d.set(QStringLiteral("2"), categoria(condizionali(), {QStringLiteral("Resistenza"), QStringLiteral("Forza"),
                                                              QStringLiteral("Velocità")}));
        d.set(QStringLiteral("3"),
              categoria(tecnicoTattiche(),
                        {QStringLiteral("Piede dx"), QStringLiteral("Piede sx"), QStringLiteral("Gioco di testa"),
                         QStringLiteral("Dribbling"), QStringLiteral("Guida"), QStringLiteral("Passaggio"),
                         QStringLiteral("Stop"), QStringLiteral("Gestione palla (dominio e tiro)"),
                         QStringLiteral("Movimenti senza palla"), QStringLiteral("Fase difensiva (marca e chiude)"),
                         QStringLiteral("Fase offensiva (visione porta)")}));
        d.set(QStringLiteral("4"), mentali());
        return d;
    }();
    return structure;
}

const MyDict &Symbols::VALUTAZIONI_PORTIERE()
{
    // Uses the same five keys and the same headings as VALUTAZIONI(), so code that walks one
    // structure can walk the other. Only the items under "2" and "3" differ.
    static const MyDict structure = [] {
        MyDict d;
        d.set(QStringLiteral("0"), fisica());
        d.set(QStringLiteral("1"), coordinative());
        d.set(QStringLiteral("2"),
              categoria(condizionali(), {QStringLiteral("Velocità"), QStringLiteral("Resistenza alla velocità"),
                                         QStringLiteral("Potenza aerobica"), QStringLiteral("Forza")}));
        // This list has eleven items, as many as its counterpart in VALUTAZIONI(), so a mix-up of
        // the two would not show in the count: index 3 is "Tuffo" here and "Dribbling" there.
        d.set(QStringLiteral("3"),
              categoria(
                  tecnicoTattiche(),
                  {QStringLiteral("Sensibilità e dominio con mani"), QStringLiteral("Agilità, equilibrio, reattività"),
                   QStringLiteral("Presa"), QStringLiteral("Tuffo"), QStringLiteral("Spostamento tra i pali"),
                   QStringLiteral("Scelta del tempo in uscita"), QStringLiteral("Rinvio e distribuzione con mani"),
                   QStringLiteral("Personalità e comando"), QStringLiteral("Predisposizione uscite alte"),
                   QStringLiteral("Predisposizione uscite basse"), QStringLiteral("Comportamento generale in gara")}));
        d.set(QStringLiteral("4"), mentali());
        return d;
    }();
    return structure;
}
