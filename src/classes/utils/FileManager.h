#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

// Names every folder of the application's tree under the documents folder and creates each one
// whenever it is asked for and missing (nothing is cached, so a folder deleted meanwhile comes back).
// Folders are handed out as absolute paths; listings as QFileInfo entries. File-system failures are
// raised as std::runtime_error.
class FileManager
{
public:
    FileManager() = delete;

    static qint64 getFreeSpace();
    static QString getDeviceRoot();
    static QString getDataFolder();

    static QString getOrvaldaFolder();
    static QString getBackupFolder();
    static QString getLavagnaFolder();
    static QString getLavagnaEserciziFolder();
    static QString getLavagnaModuliFolder();
    static QString getLavagnaTatticaFolder();
    static QString getLavagnaEserciziRISFolder();
    static QString getLavagnaEserciziTECFolder();
    static QString getLavagnaEserciziSITFolder();
    static QString getLavagnaEserciziPOSFolder();
    static QString getLavagnaEserciziGIOFolder();
    static QString getLavagnaEserciziCONFolder();
    static QString getLavagnaEserciziPALFolder();

    // Direct, non-hidden subfolders, in listing order.
    static QList<QFileInfo> getFolders(const QString &folder);
    // Direct, non-hidden files; with extensions (".jpg"), only files whose extension, with its
    // point and letter case, is one of them. No folder gives an empty list.
    static QList<QFileInfo> getFiles(const QString &folder, const QStringList &extensions = QStringList());

    static QList<QFileInfo> getLavagnaEserciziFiles();
    static QList<QFileInfo> getLavagnaEserciziRISFiles();
    static QList<QFileInfo> getLavagnaEserciziTECFiles();
    static QList<QFileInfo> getLavagnaEserciziSITFiles();
    static QList<QFileInfo> getLavagnaEserciziPOSFiles();
    static QList<QFileInfo> getLavagnaEserciziGIOFiles();
    static QList<QFileInfo> getLavagnaEserciziCONFiles();
    static QList<QFileInfo> getLavagnaEserciziPALFiles();
    static QList<QFileInfo> getLavagnaModuliFiles();
    static QList<QFileInfo> getLavagnaTatticaFiles();
    // Pictures directly in the exercise folder, then RIS, PAL, TEC, SIT, POS, GIO, CON.
    static QList<QFileInfo> getLavagnaEserciziTUTTIFiles();

    // The extension with its leading point ("" when the name has none).
    static QString extensionOf(const QFileInfo &file);
    // Birth time where the file system records one, else the last modification.
    static QDateTime creationDate(const QFileInfo &file);

    static const QStringList &pictureExtensions();

    // Resolves name under parent and creates it (with missing parents) when it does not exist.
    static QString ensureFolder(const QString &parent, const QString &name);
};
