#pragma once

#include "styles/CustomRowColors.h"
#include "styles/MyRendHaFoto.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariantMap>

class Giocatore;

// The rows of the squad editor's grid. A row is the dictionary that the player data access reads
// (Id, Nome, Cognome, Anno, Ruolo, Telefono, Attivo, and FotoStr on insert) with the grid's own
// keys beside them (Foto "SI" or "NO", FotoBmpData the photo as a QImage). Six columns; a header
// tap sorts the rows themselves, so a row index is the row on screen.
class RosaModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static inline const QString ID = QStringLiteral("Id");
    static inline const QString NOME = QStringLiteral("Nome");
    static inline const QString COGNOME = QStringLiteral("Cognome");
    static inline const QString ANNO = QStringLiteral("Anno");
    static inline const QString RUOLO = QStringLiteral("Ruolo");
    static inline const QString TELEFONO = QStringLiteral("Telefono");
    static inline const QString ATTIVO = QStringLiteral("Attivo");
    static inline const QString FOTO = QStringLiteral("Foto");
    static inline const QString FOTO_BMP = QStringLiteral("FotoBmpData");
    static inline const QString FOTO_STR = QStringLiteral("FotoStr");
    static inline const QString SI = QStringLiteral("SI");
    static inline const QString NO = QStringLiteral("NO");

    struct Colonna
    {
        QString titolo;
        QString chiave;
        int peso; // relative width
    };
    // "Cognome", "Nome", "Anno", "Ruolo", "Telefono", "Foto".
    static const QList<Colonna> &COLONNE();
    static constexpr int COL_FOTO = 5;

    // What the grid's cells paint from: 1 active or 0 withdrawn; true when the row's Foto is "SI".
    static constexpr int AttivoRole = CustomRowColors::ROLE;
    static constexpr int HaFotoRole = MyRendHaFoto::ROLE;

    explicit RosaModel(QObject *parent = nullptr);

    // The row of a player as read from the database.
    static QVariantMap rigaDi(const Giocatore &giocatore);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Strings in the Italian collation, ignoring case; years as numbers. Equal rows keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    const QVariantMap &riga(int row) const { return m_righe.at(row); }
    QList<QVariantMap> righe() const { return m_righe; }
    void setRighe(const QList<QVariantMap> &righe);
    void setRiga(int row, const QVariantMap &riga);
    void append(const QVariantMap &riga);
    void removeRiga(int row);
    // The row of the player with that id, or -1.
    int rigaConId(int id) const;

private:
    QList<QVariantMap> m_righe;
};
