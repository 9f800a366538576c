/*
 * Resolves the application's folders, creates them on demand and lists their pictures. Platform
 * supplies the documents folder, and each folder getter calls its parent's getter and then
 * ensureFolder, so asking for a leaf creates the whole chain above it. The picture listings pair
 * one folder getter with getFiles and the shared extension list. No state is kept between calls
 * apart from that constant list.
 */
#include "FileManager.h"

#include "Platform.h"

#include <QDir>

#include <stdexcept>

qint64 FileManager::getFreeSpace()
{
    return Platform::instance().freeSpace();
}

// The root of the tree is the platform's documents folder, not the root of the file system.
QString FileManager::getDeviceRoot()
{
    return Platform::instance().documentsFolder();
}

// Handed on as the platform gives it; unlike the tree's folders, it does not pass through
// ensureFolder.
QString FileManager::getDataFolder()
{
    return Platform::instance().dataFolder();
}

QString FileManager::ensureFolder(const QString &parent, const QString &name)
{
    const QString path = QDir(parent).filePath(name);
    const QFileInfo info(path);
    // An existing folder is the usual case and returns without touching the disk further.
    if (info.isDir())
        return path;
    // Something that exists here is not a folder, for example a plain file called "backup", and
    // mkpath could not replace it.
    if (info.exists() || !QDir().mkpath(path))
        throw std::runtime_error("cannot create folder " + path.toStdString());
    return path;
}

QString FileManager::getOrvaldaFolder()
{
    // The literals in these getters are the names on disk. Changing one makes ensureFolder create
    // a new, empty folder and leaves the existing files under the old name.
    return ensureFolder(getDeviceRoot(), QStringLiteral("orvalda"));
}

QString FileManager::getBackupFolder()
{
    return ensureFolder(getOrvaldaFolder(), QStringLiteral("backup"));
}

QString FileManager::getLavagnaFolder()
{
    return ensureFolder(getOrvaldaFolder(), QStringLiteral("lavagna"));
}

// On disk this folder is "lavagna schemi", and the seven exercise categories are its subfolders.
QString FileManager::getLavagnaEserciziFolder()
{
    return ensureFolder(getLavagnaFolder(), QStringLiteral("lavagna schemi"));
}

QString FileManager::getLavagnaModuliFolder()
{
    return ensureFolder(getLavagnaFolder(), QStringLiteral("lavagna moduli"));
}

QString FileManager::getLavagnaTatticaFolder()
{
    return ensureFolder(getLavagnaFolder(), QStringLiteral("lavagna tattica"));
}

QString FileManager::getLavagnaEserciziRISFolder()
{
    return ensureFolder(getLavagnaEserciziFolder(), QStringLiteral("Riscaldamento"));
}

QString FileManager::getLavagnaEserciziTECFolder()
{
    return ensureFolder(getLavagnaEserciziFolder(), QStringLiteral("Tecnica"));
}

QString FileManager::getLavagnaEserciziSITFolder()
{
    return ensureFolder(getLavagnaEserciziFolder(), QStringLiteral("Situazione"));
}

QString FileManager::getLavagnaEserciziPOSFolder()
{
    return ensureFolder(getLavagnaEserciziFolder(), QStringLiteral("Possesso palla"));
}

QString FileManager::getLavagnaEserciziGIOFolder()
{
    return ensureFolder(getLavagnaEserciziFolder(), QStringLiteral("Gioco a tema"));
}

QString FileManager::getLavagnaEserciziCONFolder()
{
    return ensureFolder(getLavagnaEserciziFolder(), QStringLiteral("Condizionale"));
}

QString FileManager::getLavagnaEserciziPALFolder()
{
    return ensureFolder(getLavagnaEserciziFolder(), QStringLiteral("Palle inattive"));
}

QList<QFileInfo> FileManager::getFolders(const QString &folder)
{
    // QDir takes an empty path as the current directory, so without this test an empty name would
    // list whatever folder the program runs in.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    // entryInfoList gives an empty list for a missing folder too; the exception keeps that apart
    // from a folder without entries.
    if (!dir.exists())
        throw std::runtime_error("cannot list folder " + folder.toStdString());
    return dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

QList<QFileInfo> FileManager::getFiles(const QString &folder, const QStringList &extensions)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    if (!dir.exists())
        throw std::runtime_error("cannot list folder " + folder.toStdString());
    QList<QFileInfo> result;
    // QDir leaves hidden entries out unless QDir::Hidden is asked for.
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        // An empty extension list means no filter: every visible file is kept, including those
        // without an extension.
        if (!extensions.isEmpty()) {
            const QString ext = extensionOf(entry);
            // The comparison is exact, so "a.jpg" passes the picture filter while "a.JPG" does
            // not.
            if (ext.isEmpty() || !extensions.contains(ext, Qt::CaseSensitive))
                continue;
        }
        result.append(entry);
    }
    return result;
}

// Lower case and with the leading point, the form extensionOf returns. The list is built on the
// first call and lives as long as the program, so the reference stays valid.
const QStringList &FileManager::pictureExtensions()
{
    static const QStringList exts{QStringLiteral(".jpg"), QStringLiteral(".jpeg")};
    return exts;
}

// Takes only pictures lying directly in the folder; those in the category subfolders have their
// own listings.
QList<QFileInfo> FileManager::getLavagnaEserciziFiles()
{
    return getFiles(getLavagnaEserciziFolder(), pictureExtensions());
}

// As with the other picture listings, the getter creates a missing folder first, so a first use
// gives an empty list rather than an exception.
QList<QFileInfo> FileManager::getLavagnaEserciziRISFiles()
{
    return getFiles(getLavagnaEserciziRISFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaEserciziTECFiles()
{
    return getFiles(getLavagnaEserciziTECFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaEserciziSITFiles()
{
    return getFiles(getLavagnaEserciziSITFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaEserciziPOSFiles()
{
    return getFiles(getLavagnaEserciziPOSFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaEserciziGIOFiles()
{
    return getFiles(getLavagnaEserciziGIOFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaEserciziCONFiles()
{
    return getFiles(getLavagnaEserciziCONFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaEserciziPALFiles()
{
    return getFiles(getLavagnaEserciziPALFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaModuliFiles()
{
    return getFiles(getLavagnaModuliFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaTatticaFiles()
{
    return getFiles(getLavagnaTatticaFolder(), pictureExtensions());
}

QList<QFileInfo> FileManager::getLavagnaEserciziTUTTIFiles()
{
    // getFiles does not descend into subfolders, so starting with the parent folder repeats none
    // of the pictures added below. An exception from one listing abandons the whole result.
    QList<QFileInfo> all = getLavagnaEserciziFiles();
    all += getLavagnaEserciziRISFiles();
    all += getLavagnaEserciziPALFiles();
    all += getLavagnaEserciziTECFiles();
    all += getLavagnaEserciziSITFiles();
    all += getLavagnaEserciziPOSFiles();
    all += getLavagnaEserciziGIOFiles();
    all += getLavagnaEserciziCONFiles();
    return all;
}

// Cuts at the last point: "a.b.jpg" gives ".jpg", "a." gives ".", and a name whose only point
// comes first is returned whole.
QString FileManager::extensionOf(const QFileInfo &file)
{
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QDateTime FileManager::creationDate(const QFileInfo &file)
{
    // birthTime is invalid where no creation time is available, hence the fallback.
    const QDateTime birth = file.birthTime();
    return birth.isValid() ? birth : file.lastModified();
}
