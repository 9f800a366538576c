/*
 * Checks the folders and file lists that FileManager hands out, each test inside a fresh TestEnv.
 * Asking for a picture or backup folder also creates it, so the tests get their folders from
 * FileManager before putting files in them with touch(), which creates no folder itself.
 */
#include "TestEnv.h"
#include "utils/FileManager.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFileManager : public QObject
{
    Q_OBJECT

private:
    static void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    static QStringList names(const QList<QFileInfo> &list)
    {
        QStringList out;
        for (const QFileInfo &fi : list)
            out << fi.fileName();
        // Sorted, so tests using this helper say nothing about the order in which FileManager
        // lists files.
        out.sort();
        return out;
    }

private slots:
    void oneCallCreatesTheChain()
    {
        TestEnv env;
        QVERIFY(!QFileInfo::exists(env.documents() + QStringLiteral("/orvalda")));
        // Asking for one category's files is enough to create its folder and the parents above it;
        // the list is still empty.
        QVERIFY(FileManager::getLavagnaEserciziRISFiles().isEmpty());
        QVERIFY(QFileInfo(env.documents() + QStringLiteral("/orvalda/lavagna/lavagna schemi/Riscaldamento")).isDir());
    }

    void deletedFolderComesBack()
    {
        TestEnv env;
        const QString backup = FileManager::getBackupFolder();
        QVERIFY(QDir(backup).removeRecursively());
        // The folder is made again on the second call, so a getter cannot rely on having created
        // it once.
        QCOMPARE(FileManager::getBackupFolder(), backup);
        QVERIFY(QFileInfo(backup).isDir());
    }

    void dataFolderIsNotUnderPictures()
    {
        TestEnv env;
        const QString data = FileManager::getDataFolder();
        // Unlike the picture folders, this one is not created by asking for its path.
        QVERIFY(!QFileInfo::exists(data));
        QVERIFY(!data.startsWith(FileManager::getOrvaldaFolder()));
    }

    void extensionsAndHiddenEntries()
    {
        TestEnv env;
        const QString dir = FileManager::getLavagnaTatticaFolder();
        for (const char *name : {"a.jpg", "b.jpeg", "c.JPG", "d.png", "e", ".f.jpg"})
            touch(QDir(dir).filePath(QString::fromLatin1(name)));
        // A folder with a picture's name must stay out of the file lists and appear only among the
        // folders.
        QDir(dir).mkdir(QStringLiteral("g.jpg"));
        QCOMPARE(names(FileManager::getLavagnaTatticaFiles()), (QStringList{"a.jpg", "b.jpeg"}));
        QCOMPARE(names(FileManager::getFiles(dir)), (QStringList{"a.jpg", "b.jpeg", "c.JPG", "d.png", "e"}));
        QCOMPARE(names(FileManager::getFolders(dir)), QStringList{"g.jpg"});
        // QDir takes an empty path for the current directory, so without special care this would
        // list unrelated files.
        QVERIFY(FileManager::getFiles(QString()).isEmpty());
    }

    void allExercisePicturesInCategoryOrder()
    {
        TestEnv env;
        touch(QDir(FileManager::getLavagnaEserciziTECFolder()).filePath(QStringLiteral("t.jpg")));
        touch(QDir(FileManager::getLavagnaEserciziPALFolder()).filePath(QStringLiteral("p.jpg")));
        touch(QDir(FileManager::getLavagnaEserciziFolder()).filePath(QStringLiteral("s.jpg")));
        QStringList order;
        for (const QFileInfo &fi : FileManager::getLavagnaEserciziTUTTIFiles())
            order << fi.fileName();
        // The order is the exercise folder itself, then PAL, then TEC. It is neither alphabetical
        // (p, s, t) nor the order of creation (t, p, s).
        QCOMPARE(order, (QStringList{"s.jpg", "p.jpg", "t.jpg"}));
    }

    void creationDateFallsBackToModification()
    {
        TestEnv env;
        const QString file = QDir(FileManager::getOrvaldaFolder()).filePath(QStringLiteral("x.jpg"));
        touch(file);
        const QDateTime when = FileManager::creationDate(QFileInfo(file));
        QVERIFY(when.isValid());
        // The file was made a moment ago, so creation and modification time both pass, whichever
        // the file system offers.
        QVERIFY(qAbs(when.secsTo(QDateTime::currentDateTime())) < 60);
        QVERIFY(FileManager::getFreeSpace() > 0);
    }
};

QTEST_MAIN(TestFileManager)
#include "tst_filemanager.moc"
