/*
 * Holds the squad as a list of dictionaries and serves it to a table view. A cell is found in two
 * steps: the row number picks the dictionary, then the column number picks a key from the shared
 * column list, which the headers and the sort use too. Because sorting and removing shift row
 * numbers, a player is found again by id and not by a remembered row. Nothing here writes to
 * storage; the caller does that before it changes a row.
 */
#include "RosaModel.h"

#include "entity/Giocatore.h"

#include <QCollator>
#include <QImage>
#include <QLocale>

#include <algorithm>
#include <numeric>

const QList<RosaModel::Colonna> &RosaModel::COLONNE()
{
    // The position in this list is the column number, so COL_FOTO (5) must change if Foto moves
    // from the sixth place.
    static const QList<Colonna> colonne{
        {QStringLiteral("Cognome"), COGNOME, 100},   {QStringLiteral("Nome"), NOME, 100},
        {QStringLiteral("Anno"), ANNO, 50},          {QStringLiteral("Ruolo"), RUOLO, 100},
        {QStringLiteral("Telefono"), TELEFONO, 100}, {QStringLiteral("Foto"), FOTO, 30},
    };
    return colonne;
}

RosaModel::RosaModel(QObject *parent) : QAbstractTableModel(parent) {}

QVariantMap RosaModel::rigaDi(const Giocatore &giocatore)
{
    // The "SI" or "NO" flag is derived from the image, so the two agree from the start. FotoStr is
    // not filled here; a caller that inserts the row adds it.
    const QImage foto = giocatore.getFoto();
    return {
        {ID, giocatore.getId()},        {NOME, giocatore.getNome()},     {COGNOME, giocatore.getCognome()},
        {ANNO, giocatore.getAnno()},    {RUOLO, giocatore.getRuolo()},   {TELEFONO, giocatore.getTelefono()},
        {ATTIVO, giocatore.isAttivo()}, {FOTO, foto.isNull() ? NO : SI}, {FOTO_BMP, foto},
    };
}

int RosaModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_righe.size());
}

int RosaModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(COLONNE().size());
}

QVariant RosaModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_righe.size() || index.column() >= COLONNE().size())
        return QVariant();
    const QVariantMap &r = m_righe.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // The photo column gives no text; its cell has HaFotoRole to go by.
        if (index.column() == COL_FOTO)
            return QVariant();
        return r.value(COLONNE().at(index.column()).chiave).toString();
    case AttivoRole:
        // A row without the Attivo key counts as active.
        return r.value(ATTIVO, 1).toInt();
    case HaFotoRole:
        return r.value(FOTO).toString() == SI;
    default:
        return QVariant();
    }
}

QVariant RosaModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < COLONNE().size())
        return COLONNE().at(section).titolo;
    return QVariant();
}

void RosaModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= COLONNE().size())
        return;
    const QString chiave = COLONNE().at(column).chiave;
    QCollator collator{QLocale(QLocale::Italian, QLocale::Italy)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    auto less = [&](const QVariantMap &a, const QVariantMap &b) {
        if (chiave == ANNO)
            return a.value(ANNO).toInt() < b.value(ANNO).toInt();
        // Numeric mode puts "2" before "10". On the Foto column this compares the flags, so
        // ascending order lists "NO" before "SI".
        return collator.compare(a.value(chiave).toString(), b.value(chiave).toString()) < 0;
    };

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> ordine(m_righe.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    // Descending order swaps the arguments instead of reversing the result, so equal rows keep
    // their order both ways.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? less(m_righe.at(a), m_righe.at(b)) : less(m_righe.at(b), m_righe.at(a));
    });
    QList<QVariantMap> ordinate;
    // Maps an old row to its new one, the inverse of ordine. Rows C, A, B sorted ascending give
    // ordine 1, 2, 0 and nuovaPosizione 2, 0, 1: C goes from row 0 to row 2.
    QList<int> nuovaPosizione(m_righe.size());
    for (int i = 0; i < ordine.size(); ++i) {
        ordinate.append(m_righe.at(ordine.at(i)));
        nuovaPosizione[ordine.at(i)] = i;
    }
    m_righe = ordinate;
    // The selection follows its row to the new place.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex &i : before)
        after.append(index(nuovaPosizione.at(i.row()), i.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RosaModel::setRighe(const QList<QVariantMap> &righe)
{
    beginResetModel();
    m_righe = righe;
    endResetModel();
}

// Replaces the whole dictionary, so the caller passes a full row and not just the changed keys.
// The row stays where it is even if its sort value changed.
void RosaModel::setRiga(int row, const QVariantMap &riga)
{
    if (row < 0 || row >= m_righe.size())
        return;
    m_righe[row] = riga;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void RosaModel::append(const QVariantMap &riga)
{
    // The new row goes to the end, whatever sort was last applied.
    const int row = int(m_righe.size());
    beginInsertRows(QModelIndex(), row, row);
    m_righe.append(riga);
    endInsertRows();
}

void RosaModel::removeRiga(int row)
{
    if (row < 0 || row >= m_righe.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_righe.removeAt(row);
    endRemoveRows();
}

int RosaModel::rigaConId(int id) const
{
    for (int i = 0; i < m_righe.size(); ++i) {
        if (m_righe.at(i).value(ID).toInt() == id)
            return i;
    }
    return -1;
}
