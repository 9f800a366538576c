#pragma once

#include "entity/Stagione.h"

#include <QList>
#include <QString>

#include <optional>

// Data access of the seasons (table stagione). Class-level only, on the shared connection.
class DaoStagione
{
public:
    DaoStagione() = delete;

    // With its players; nullopt when no row has the id.
    static std::optional<Stagione> getStagioneById(int id);
    // Every season without players, latest start year first.
    static QList<Stagione> getAllStagioni();
    // The latest start year, the highest id among equals, with its players; nullopt for no season.
    static std::optional<Stagione> getLast();
    // The new season with an empty player list, or nullopt after a rollback. Its id comes from the
    // engine's sequence, so the id of a deleted season is never given again.
    static std::optional<Stagione> insertStagione(unsigned idCategoria, const QString &nomeCategoria, int anno,
                                                  const QString &societa, int livello);
    // Deletes the season's row, its players, matches and trainings and its test record in one
    // transaction; any error rolls it all back. The season folder is left as it is.
    static void eliminaStagioneById(int id);
};
