/*
 * Computes a season's display values, keeps its pictures on disk and holds its optional player
 * list in memory. The public picture methods pick a file name and pass it to one of three private
 * helpers, which all go through getFolder(), so even a lookup or a deletion may create the
 * season's folder. The player methods work on the list in memory, except for the reload, which
 * replaces it with a fresh read.
 */
#include "Stagione.h"

#include "Symbols.h"
#include "dao/DaoGiocatore.h"
#include "utils/FileManager.h"
#include "utils/Snapshot.h"
#include "utils/StringUtility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

const QString Stagione::FOTO_SQUADRA = QStringLiteral("squadra.jpg");
const QString Stagione::FOTO_LOGO = QStringLiteral("logo_squadra.jpg");

Stagione::Stagione(int id, int anno, unsigned id_categoria, const QString &nome_categoria, const QString &societa,
                   int livello, const std::optional<QList<Giocatore>> &giocatori)
    : m_id(id), m_anno(anno), m_id_categoria(id_categoria), m_nome_categoria(nome_categoria), m_societa(societa),
      m_livello(livello), m_giocatori(giocatori)
{
}

// The digits are cut at fixed positions, so the year needs four of them: 1999 gives "1999/00".
QString Stagione::getAnnoFull() const
{
    return QString::number(m_anno) + QLatin1Char('/') + QString::number(m_anno + 1).mid(2, 2);
}

QString Stagione::getNomeCategoria() const
{
    // The stored name is only the fallback for a category id that the table lacks.
    return Symbols::NOME_CAT().value(int(m_id_categoria), m_nome_categoria);
}

int Stagione::getLivello() const
{
    return Symbols::LIVELLO_CAT().value(int(m_id_categoria), m_livello);
}

// Season 7 of 2015 in category "Under 15 / A" gives "2015Under1_7/". The id keeps apart seasons
// that share year and prefix. Pictures are found through this name, so a changed recipe would no
// longer reach the existing folders.
QString Stagione::getFolderName() const
{
    static const QString dropped = QStringLiteral("\\?:*/<>\"|");
    QString category;
    for (const QChar c : getNomeCategoria()) {
        // Control characters (NUL among them) are no part of a folder name either.
        if (!c.isSpace() && !dropped.contains(c) && c.category() != QChar::Other_Control)
            category.append(c);
    }
    return QString::number(m_anno) + StringUtility::firstChars(category, 6) + QLatin1Char('_') + QString::number(m_id) +
           QLatin1Char('/');
}

QString Stagione::getFolder() const
{
    QString name = getFolderName();
    name.chop(1);
    return FileManager::ensureFolder(FileManager::getOrvaldaFolder(), name);
}

std::optional<QString> Stagione::existingFile(const QString &name) const
{
    const QString path = QDir(getFolder()).filePath(name);
    if (QFileInfo(path).isFile())
        return path;
    return std::nullopt;
}

bool Stagione::savePicture(const QString &name, const QImage &picture) const
{
    // One writer for every picture: encoded at the configured quality, renamed into place.
    return Snapshot::save_bitmapdata(picture, getFolder(), QFileInfo(name).completeBaseName()).has_value();
}

bool Stagione::deletePicture(const QString &name) const
{
    const auto file = existingFile(name);
    // A missing file counts as deleted, and so does one that vanished before the removal could
    // succeed.
    return !file || QFile::remove(*file) || !QFileInfo::exists(*file);
}

std::optional<QString> Stagione::getFotoSquadraFile() const
{
    return existingFile(FOTO_SQUADRA);
}

std::optional<QString> Stagione::getFotoLogoFile() const
{
    return existingFile(FOTO_LOGO);
}

bool Stagione::saveFotoSquadra(const QImage &picture) const
{
    return savePicture(FOTO_SQUADRA, picture);
}

bool Stagione::saveFotoLogo(const QImage &picture) const
{
    return savePicture(FOTO_LOGO, picture);
}

bool Stagione::deleteFotoSquadra() const
{
    return deletePicture(FOTO_SQUADRA);
}

bool Stagione::deleteFotoLogo() const
{
    return deletePicture(FOTO_LOGO);
}

// The values are copies, so changing them leaves the season untouched. The order becomes that of
// the ids, and of two players with one id the later one stays.
QMap<int, Giocatore> Stagione::getGiocatoriDict() const
{
    QMap<int, Giocatore> dict;
    if (m_giocatori) {
        for (const Giocatore &g : *m_giocatori)
            dict.insert(g.getId(), g);
    }
    return dict;
}

bool Stagione::setGiocatore(const Giocatore &giocatore)
{
    if (!m_giocatori)
        return false;
    for (Giocatore &g : *m_giocatori) {
        if (g.getId() == giocatore.getId()) {
            g = giocatore;
            return true;
        }
    }
    return false;
}

void Stagione::reload_giocatori()
{
    m_giocatori = DaoGiocatore::getGiocatoriByIdStagione(m_id);
}

Stagione Stagione::clone() const
{
    // The list is passed on even when it is empty, so hasGiocatori() is true on every clone.
    QList<Giocatore> players;
    if (m_giocatori) {
        for (const Giocatore &g : *m_giocatori)
            players.append(g.clone());
    }
    return Stagione(m_id, m_anno, m_id_categoria, m_nome_categoria, m_societa, m_livello, players);
}
