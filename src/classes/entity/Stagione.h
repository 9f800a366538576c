#pragma once

#include "entity/Giocatore.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <optional>

// A season: one team of one club in one category from a start year, with its players when they were
// read. Owns the season's picture folder under the pictures root, its team photo and its logo.
// Built by DaoStagione; the open season lives in the session under SessionKeys::CUR_STAGIONE.
class Stagione
{
public:
    Stagione() = default;
    Stagione(int id, int anno, unsigned id_categoria, const QString &nome_categoria, const QString &societa,
             int livello, const std::optional<QList<Giocatore>> &giocatori = std::nullopt);

    int getId() const { return m_id; }
    int getAnno() const { return m_anno; }
    unsigned getIdCategoria() const { return m_id_categoria; }
    QString getSocieta() const { return m_societa; }

    // "2015/16" for the start year 2015.
    QString getAnnoFull() const;
    // The standard name and level of categories 1 to 16; the stored ones otherwise.
    QString getNomeCategoria() const;
    int getLivello() const;

    // Year, the first six characters of the category name cleaned for a file name, "_", id, "/".
    QString getFolderName() const;
    // The season folder (absolute path), created when missing.
    QString getFolder() const;

    std::optional<QString> getFotoSquadraFile() const;
    std::optional<QString> getFotoLogoFile() const;
    // Encode at the configured snapshot quality and replace squadra.jpg / logo_squadra.jpg; false on failure.
    bool saveFotoSquadra(const QImage &picture) const;
    bool saveFotoLogo(const QImage &picture) const;
    // Delete squadra.jpg / logo_squadra.jpg when it exists; false only when the file is still there.
    bool deleteFotoSquadra() const;
    bool deleteFotoLogo() const;

    // The players as read (by surname); empty for a season read without them.
    QList<Giocatore> getGiocatori() const { return m_giocatori.value_or(QList<Giocatore>()); }
    bool hasGiocatori() const { return m_giocatori.has_value(); }
    QMap<int, Giocatore> getGiocatoriDict() const;
    // Puts the player in place of the season's player of the same id: false, and nothing changed, when the
    // season holds no such player.
    bool setGiocatore(const Giocatore &giocatore);
    // Reads the season's players again.
    void reload_giocatori();

    // Same fields, each player cloned; a season without players gives an empty list.
    Stagione clone() const;

    static const QString FOTO_SQUADRA;
    static const QString FOTO_LOGO;

private:
    std::optional<QString> existingFile(const QString &name) const;
    bool savePicture(const QString &name, const QImage &picture) const;
    bool deletePicture(const QString &name) const;

    int m_id = -1;
    int m_anno = 0;
    unsigned m_id_categoria = 0;
    QString m_nome_categoria;
    QString m_societa;
    int m_livello = 0;
    std::optional<QList<Giocatore>> m_giocatori;
};

Q_DECLARE_METATYPE(Stagione)
