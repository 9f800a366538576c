/*
 * Drives the backup and restore page with taps in a real window, then judges the outcome by file
 * bytes, folder listings, message texts and configuration values. For each test, init() builds an
 * environment, a prepared database and a window, and cleanup() takes them down in reverse. Helpers
 * open one of the two browsers, pick a row by name and answer the question box. App's shared
 * connection, the Session, the Clock and DbBackup's copy limit are state outside the test object,
 * so the connection is closed before the live file is compared, and the clock and copy limit are
 * reset after each test.
 */
#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SettingsStage.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "entity/Stagione.h"
#include "screens/settings/BrowserGrid.h"
#include "screens/settings/impo_database_mc.h"
#include "screens/settings/popup_browser_apri.h"
#include "screens/settings/popup_browser_salva.h"
#include "styles/OrvaldaStyle.h"
#include "utils/DbBackup.h"
#include "utils/FileManager.h"

#include "utils/Clock.h"
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>

using namespace settings_stage;

namespace {
const QString MsgDone =
    QStringLiteral("Operazione riuscita. Per applicare le modifiche occorre chiudere e riaprire l'applicazione");
const QString MsgUpgrade = QStringLiteral(
    "Stai per aggiornare il database ad una versione più recente. I dati saranno mantenuti. Continuare?");

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same to callers.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &data)
{
    // The file closes when this function returns, so its content is complete for whoever reads it
    // next. An existing file is truncated first.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QString readFixture(const QString &name)
{
    QFile f(TestEnv::fixture(name));
    // Stops the whole run, because a test without its schema proves nothing, and QVERIFY's bare
    // return does not fit a function that returns a value.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QString::fromUtf8(f.readAll());
}

// A database file made of SQL fixtures and extra statements, run in order.
void buildDb(const QString &path, const QStringList &fixtures, const QString &extra = QString())
{
    // The connection belongs to this call alone. Callers read the raw bytes of the file straight
    // afterwards, so it must not outlive the function.
    Database db;
    db.open(path);
    for (const QString &name : fixtures)
        db.exec(readFixture(name));
    if (!extra.isEmpty())
        db.exec(extra);
}

QString configOf(const QString &file, const QString &key)
{
    Database db;
    // Read-only, and passed on explicitly, so the value comes from the given file rather than the
    // shared connection and the file stays as it was.
    db.open(file, Database::OpenMode::ReadOnly);
    return DaoConfig::get_config(key, &db);
}

// Every entry of the folder, hidden ones included.
QStringList everything(const QString &folder)
{
    // Sorted by name so that two listings can be compared directly. Hidden entries count, so a
    // leftover temporary or journal file shows up as a difference.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Reads column 1, the one that holds the entry name, in the order of the model's rows. The sorting
// checks rely on that order being kept.
QStringList names(const QStandardItemModel *model)
{
    QStringList out;
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->index(row, 1).data().toString();
    return out;
}
} // namespace

// The backup and restore page, through the real window: the save and open browsers, the backup
// with its name and its overwrite question, every restore outcome and the e-mail of a backup.
class TestImpoDatabase : public QObject
{
    Q_OBJECT

private:
    // Declared before the window so that it is destroyed after it, the same order that cleanup()
    // follows explicitly.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Window> m_window;

    // Usable only while m_window is set. nextStartOpensTheBackupsSeason drops the window and must
    // not call this afterwards.
    DocumentClass &doc() { return m_window->doc; }
    Session &session() { return App::getSession(); }
    QString backupFolder() const { return FileManager::getBackupFolder(); }
    // Only joins the path, so the name may include a subfolder, as in "stagione 2015/fine
    // stagione.db", and need not exist yet.
    QString backupFile(const QString &name) const { return QDir(backupFolder()).filePath(name); }

    impo_database_mc *openPage()
    {
        doc().showPosition(QStringLiteral("impostazioni"), 4);
        return m_window->find<impo_database_mc>();
    }

    popup_browser_salva *openSave()
    {
        impo_database_mc *page = openPage();
        tap(doc(), page->salva_db_btn);
        // Read after the tap, since the tap is what opens the browser. Tests that check whether it
        // has closed keep the result in a QPointer.
        return page->pp_salva;
    }

    popup_browser_apri *openRestore()
    {
        impo_database_mc *page = openPage();
        tap(doc(), page->carica_db_btn);
        return page->pp_apri;
    }

    // Taps the row of that name in a browser's grid.
    void tapRow(BrowserGrid *grid, const QString &name)
    {
        const auto *model = static_cast<const QStandardItemModel *>(grid->model());
        // The match is exact and case-sensitive. A missing name gives -1, and the check below then
        // reports which name was not listed.
        const int row = names(model).indexOf(name);
        QVERIFY2(row >= 0, qPrintable(name));
        // Brings the row into view first, because the tap goes to a position in the grid and a row
        // outside the visible part could not be hit.
        grid->scrollTo(model->index(row, 1));
        tap(doc(), grid, grid->rowCentre(row));
    }

    void tapYes()
    {
        // Exactly one question must be open. This also guards first(), which must not be called on
        // an empty list.
        const QList<Popup_si_annulla *> questions = boxes<Popup_si_annulla>(doc());
        QCOMPARE(questions.size(), 1);
        tap(doc(), questions.first()->si_btn());
    }

    void tapCancel()
    {
        const QList<Popup_si_annulla *> questions = boxes<Popup_si_annulla>(doc());
        QCOMPARE(questions.size(), 1);
        tap(doc(), questions.first()->annulla_elimina_btn());
    }

    // Collects the text of each open question, so one comparison with a list checks both the
    // wording and the number of boxes. An empty list means that nothing was asked.
    QStringList questions()
    {
        QStringList out;
        for (Popup_si_annulla *q : boxes<Popup_si_annulla>(doc()))
            out << q->messaggio()->text();
        return out;
    }

    // The live database as the coach has it: current schema, a name, closed so its bytes are final.
    QByteArray liveBytes()
    {
        App::closeConnection();
        return bytes(App::getDbFile());
    }

private slots:
    void initTestCase()
    {
        // Runs once, before the first init(), so the style is in place when the first window is
        // built.
        OrvaldaStyle::apply(*qApp);
        installPresenters();
    }

    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // The database must be prepared before a configuration value can be stored in it, and both
        // steps come before the window is built.
        QCOMPARE(Version::prepareDatabase(), 0);
        // Marks the live database. The version 3 fixture carries "Mario" under the same key, so a
        // test can tell which database is in place.
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Attuale"));
        m_window = std::make_unique<Window>();
        // Forgets messages left by an earlier test or shown while the window was built, since
        // tests count the entries from zero.
        timedMessages().clear();
        // Fixes the date that goes into the default backup name: 5 March 2016 becomes
        // "2016.03.05_backup_orvalda".
        Clock::set([] { return QDateTime(QDate(2016, 3, 5), QTime(10, 30)); });
    }

    void cleanup()
    {
        // Qt Test calls cleanup() after a failed test too, so a fixed clock or a copy limit cannot
        // leak into the next one. The value -1 lifts the limit.
        Clock::set({});
        DbBackup::failCopyAfterBytes(-1);
        // The window goes first, while the environment it was built on still exists. flush() runs
        // in between so that pending work of the window is finished before the environment is
        // removed.
        m_window.reset();
        flush();
        m_env.reset();
    }

    void pageShowsTheVersion()
    {
        impo_database_mc *page = openPage();
        QCOMPARE(page->versione_tf->text(), QStringLiteral("Orvalda 1.8.2"));
        QVERIFY(page->dbCopy.isEmpty());
    }

    // Subfolders and ".db" files only, hidden ones never, each sorted by character codes.
    void browsersListFoldersAndBackups()
    {
        const QDir dir(backupFolder());
        // Three of these must be listed. "c.DB" drops out because the suffix is compared with its
        // case, "note.txt" and "senza" for lack of the suffix, and ".nascosto.db" because it is
        // hidden.
        for (const char *name : {"b.db", "A.db", "a.db", "c.DB", "note.txt", "senza", ".nascosto.db"})
            write(dir.filePath(QLatin1String(name)), "x");
        for (const char *name : {"vecchi", "Zeta", ".cache"})
            QVERIFY(dir.mkpath(QLatin1String(name)));
        // A folder whose name ends in ".db" belongs in the folder list and must not turn up among
        // the files.
        QVERIFY(dir.mkpath(QStringLiteral("finto.db")));

        // Both browsers are checked through their common base, so they must list the same entries
        // in the same order.
        for (int kind = 0; kind < 2; ++kind) {
            QPointer<PopupBrowser> browser =
                kind == 0 ? static_cast<PopupBrowser *>(openSave()) : static_cast<PopupBrowser *>(openRestore());
            QVERIFY(browser);
            QCOMPARE(browser->currentFolder, QDir::cleanPath(backupFolder()));
            QCOMPARE(browser->pwd_tf->text(), QDir::toNativeSeparators(QDir::cleanPath(backupFolder())));
            // Capitals come before small letters in character codes, hence "Zeta" before
            // "finto.db" and "A.db" before "a.db".
            QCOMPARE(names(browser->cartelle_dp),
                     (QStringList{QStringLiteral("Zeta"), QStringLiteral("finto.db"), QStringLiteral("vecchi")}));
            QCOMPARE(names(browser->files_dp),
                     (QStringList{QStringLiteral("A.db"), QStringLiteral("a.db"), QStringLiteral("b.db")}));
            tap(doc(), browser->annulla_btn);
            // A cancelled browser may be deleted or just hidden, and either counts as closed. The
            // QPointer turns null if it was deleted.
            QVERIFY(browser.isNull() || !browser->isVisible());
        }
    }

    // The up button climbs one folder at a time and stops at the documents folder.
    void browsingStaysUnderTheDocumentsFolder()
    {
        QDir(backupFolder()).mkpath(QStringLiteral("sotto"));
        QPointer<popup_browser_apri> browser = openRestore();
        tapRow(browser->cartelle_dg, QStringLiteral("sotto"));
        QCOMPARE(browser->currentFolder, QDir::cleanPath(backupFile(QStringLiteral("sotto"))));
        const QString docs = QDir::cleanPath(m_env->documents());
        // Starting from backup/sotto, four taps lead to the backup folder, the orvalda folder,
        // documents and documents again. The repeated last entry is the check that climbing stops.
        const QStringList climb{QDir::cleanPath(backupFolder()), QDir::cleanPath(FileManager::getOrvaldaFolder()), docs,
                                docs};
        for (const QString &expected : climb) {
            tap(doc(), browser->up_folder_btn);
            QCOMPARE(browser->currentFolder, expected);
        }
        QCOMPARE(names(browser->cartelle_dp), QStringList{QStringLiteral("orvalda")});
    }

    void backupUnderTheDefaultName()
    {
        // Taken before the page is opened, as the reference that the saved copy must match byte
        // for byte.
        const QByteArray live = liveBytes();
        QPointer<popup_browser_salva> browser = openSave();
        QCOMPARE(browser->nome_file_db_tf->text(), QStringLiteral("2016.03.05_backup_orvalda"));
        tap(doc(), browser->salva_btn);

        const QString saved = backupFile(QStringLiteral("2016.03.05_backup_orvalda.db"));
        QCOMPARE(bytes(saved), live);
        // Opens the copy through a connection of its own, which shows that the file works as a
        // database.
        QCOMPARE(configOf(saved, QStringLiteral("nomemister")), QStringLiteral("Attuale"));
        QVERIFY(!browser);
        QCOMPARE(timedMessages().size(), 1);
        QCOMPARE(timedMessages().first().message,
                 QStringLiteral("Backup del database salvato nel percorso\n") + QFileInfo(saved).absoluteFilePath());
        QCOMPARE(timedMessages().first().delayMs, 3000);
        // The shared connection opens again on the live file.
        QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), QStringLiteral("Attuale"));
        // The listing includes hidden entries, so this also proves that no temporary file was left
        // beside the backup.
        QCOMPARE(everything(backupFolder()), QStringList{QStringLiteral("2016.03.05_backup_orvalda.db")});
    }

    void existingNameAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("cancel writes nothing") << false;
        QTest::newRow("yes replaces it") << true;
    }

    void existingNameAsksFirst()
    {
        QFETCH(bool, yes);
        const QString existing = backupFile(QStringLiteral("settembre.db"));
        // Plain text instead of a database, so a replaced file cannot be confused with the old
        // one.
        write(existing, "il backup di settembre");
        const QByteArray live = liveBytes();
        QPointer<popup_browser_salva> browser = openSave();
        // Typed without the suffix. The clash with "settembre.db" is found only if ".db" is added
        // before looking for an existing file.
        browser->nome_file_db_tf->setText(QStringLiteral("settembre"));
        tap(doc(), browser->salva_btn);
        QCOMPARE(questions(), QStringList{QStringLiteral("Esiste già un file con questo nome. Vuoi sovrascriverlo?")});
        // While the question is open, the old file must still be whole.
        QCOMPARE(bytes(existing), QByteArray("il backup di settembre"));

        if (yes)
            tapYes();
        else
            tapCancel();
        QCOMPARE(bytes(existing), yes ? live : QByteArray("il backup di settembre"));
        // Saving closes the browser, while cancelling the question leaves it open so that another
        // name can be typed.
        QCOMPARE(bool(browser), !yes);
        QCOMPARE(timedMessages().size(), yes ? 1 : 0);
    }

    // A backup made in a subfolder is found again from the open browser, which starts in backup/.
    void backupInASubfolderIsFoundAgain()
    {
        QDir(backupFolder()).mkpath(QStringLiteral("stagione 2015"));
        popup_browser_salva *save = openSave();
        tapRow(save->cartelle_dg, QStringLiteral("stagione 2015"));
        save->nome_file_db_tf->setText(QStringLiteral("fine stagione"));
        tap(doc(), save->salva_btn);
        QVERIFY(QFileInfo::exists(backupFile(QStringLiteral("stagione 2015/fine stagione.db"))));

        popup_browser_apri *open = openRestore();
        // A new browser starts in the backup folder, not in the subfolder used for saving, so the
        // file list is empty until the subfolder is tapped.
        QCOMPARE(open->currentFolder, QDir::cleanPath(backupFolder()));
        QVERIFY(names(open->files_dp).isEmpty());
        tapRow(open->cartelle_dg, QStringLiteral("stagione 2015"));
        QCOMPARE(names(open->files_dp), QStringList{QStringLiteral("fine stagione.db")});
        tapRow(open->files_dg, QStringLiteral("fine stagione.db"));
        QCOMPARE(open->selectedFile(), backupFile(QStringLiteral("stagione 2015/fine stagione.db")));
    }

    // A typed name is a file name in the shown folder: anything that would lead out is refused.
    void typedNameCannotLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../fuori";
        QTest::newRow("far above") << "../../../../dati";
        QTest::newRow("subfolder") << "vecchi/copia";
        // On Linux a backslash is an ordinary file name character, yet it is refused like a slash.
        QTest::newRow("backslash") << "..\\fuori";
        QTest::newRow("empty") << "";
        QTest::newRow("hidden") << ".copia";
        QTest::newRow("only blanks") << "   ";
        QTest::newRow("line break") << "copia\nbis";
    }

    void typedNameCannotLeaveTheFolder()
    {
        QFETCH(QString, name);
        // With this folder in place, "vecchi/copia" names a place that could be written to, so the
        // refusal must come from the check of the name and not from a missing folder.
        QDir(backupFolder()).mkpath(QStringLiteral("vecchi"));
        // Snapshots of the places a bad name could reach. From the backup folder, "../fuori" would
        // land in the orvalda folder, and longer climbs would go above it.
        const QStringList docsBefore = everything(m_env->documents());
        const QStringList orvaldaBefore = everything(FileManager::getOrvaldaFolder());
        const QStringList backupBefore = everything(backupFolder());
        const QStringList dataBefore = everything(m_env->data());

        QPointer<popup_browser_salva> browser = openSave();
        browser->nome_file_db_tf->setText(name);
        tap(doc(), browser->salva_btn);

        const QStringList messages = okMessages(doc());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(QStringLiteral("Nome del file non valido")));
        // The browser has to stay open after the message so that the name can be corrected.
        QVERIFY(browser && browser->isVisible());
        QCOMPARE(everything(m_env->documents()), docsBefore);
        QCOMPARE(everything(FileManager::getOrvaldaFolder()), orvaldaBefore);
        QCOMPARE(everything(backupFolder()), backupBefore);
        QCOMPARE(everything(backupFile(QStringLiteral("vecchi"))), QStringList());
        QCOMPARE(everything(m_env->data()), dataBefore);
    }

    // A copy that fails half way is reported, leaves no file under the name, and the browser stays.
    void failedBackupIsReported()
    {
        QPointer<popup_browser_salva> browser = openSave();
        // Set after the browser is open, so it affects only the copy started by the next tap. The
        // limit is below the size of the database, which makes the copy stop part way.
        DbBackup::failCopyAfterBytes(2000);
        tap(doc(), browser->salva_btn);
        QCOMPARE(okMessages(doc()),
                 QStringList{QStringLiteral("Errore durante il salvataggio del backup: il file non è stato scritto.")});
        QVERIFY(timedMessages().isEmpty());
        QVERIFY(browser && browser->isVisible());
        // An empty listing, hidden entries included, means that the partial copy was removed as
        // well.
        QCOMPARE(everything(backupFolder()), QStringList());
        // The live database must still answer through the shared connection after the failure.
        QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), QStringLiteral("Attuale"));
    }

    void restore_data()
    {
        // Selects the branch of restore() that builds the chosen file. "missing" and "copy fails"
        // have no branch of their own: they start from a good version 8 file, and the trouble is
        // added later.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("question"); // the upgrade question, or empty
        QTest::addColumn<bool>("yes");         // the answer to it
        QTest::addColumn<QString>("message");  // the OK box at the end, or empty
        QTest::addColumn<bool>("restored");    // the live database is now the backup

        const QString none;
        const QString failed = QStringLiteral("Operazione fallita");
        const QString downgrade =
            QStringLiteral("La versione del DataBase selezionato non è compatibile con il software in uso. Aggiorna "
                           "il software ad una versione più recente e poi ritenta l'importazione");
        QTest::newRow("same version") << "v8" << none << false << MsgDone << true;
        QTest::newRow("older, yes") << "v3" << MsgUpgrade << true << MsgDone << true;
        QTest::newRow("older, cancel") << "v3" << MsgUpgrade << false << none << false;
        // Unlike the file without partita, this one passes the first checks, so the question is
        // asked and the failure comes only during the migration.
        QTest::newRow("older, migration fails") << "v3 broken" << MsgUpgrade << true
                                                << QStringLiteral("Errore durante la migrazione del DataBase") << false;
        QTest::newRow("older, gone before yes")
            << "v3 gone" << MsgUpgrade << true << QStringLiteral("File di backup non trovato") << false;
        QTest::newRow("newer") << "v9" << none << false << downgrade << false;
        QTest::newRow("not a database") << "text" << none << false << failed << false;
        QTest::newRow("truncated") << "truncated" << none << false << failed << false;
        QTest::newRow("damaged page") << "damaged" << none << false << failed << false;
        QTest::newRow("no config table") << "no config" << none << false << failed << false;
        QTest::newRow("only config, at version 8") << "config only" << none << false << failed << false;
        // No question is expected here: an incomplete old database has to be refused before an
        // upgrade is offered.
        QTest::newRow("version 3 without partita") << "v3 no partita" << none << false << failed << false;
        QTest::newRow("version 8 without a column") << "v8 no column" << none << false << failed << false;
        QTest::newRow("100 MB of zeros") << "zeros" << none << false << failed << false;
        QTest::newRow("missing") << "missing" << none << false
                                 << QStringLiteral("File di backup da caricare non trovato") << false;
        QTest::newRow("copy fails") << "copy fails" << none << false << failed << false;
    }

    void restore()
    {
        QFETCH(QString, kind);
        QFETCH(QString, question);
        QFETCH(bool, yes);
        QFETCH(QString, message);
        QFETCH(bool, restored);

        const QString chosen = backupFile(QStringLiteral("scelto.db"));
        // Added to the "v8" file only, so that a same-version restore brings in a backup with an
        // open season.
        const QString openSeason = QStringLiteral("INSERT INTO config VALUES ('stagione_open', '1');");
        if (kind == QLatin1String("v8")) {
            buildDb(chosen, {QStringLiteral("db_v8.sql")}, openSeason);
        } else if (kind.startsWith(QLatin1String("v3"))) {
            // The broken variant gains a column and keeps all its tables, so it still passes for
            // version 3. The variant without partita loses a table and must be refused at once.
            buildDb(chosen, {QStringLiteral("db_v3.sql")},
                    kind == QLatin1String("v3 broken")
                        ? QStringLiteral("ALTER TABLE giocatore ADD COLUMN valutazione TEXT DEFAULT '';")
                    : kind == QLatin1String("v3 no partita") ? QStringLiteral("DROP TABLE partita;")
                                                             : QString());
        } else if (kind == QLatin1String("config only")) {
            // The version number is right but the other tables are absent, so trusting db_version
            // alone would let this file through.
            buildDb(chosen, {},
                    QStringLiteral("CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63));"
                                   "INSERT INTO config VALUES ('db_version', '8');"));
        } else if (kind == QLatin1String("v8 no column")) {
            buildDb(chosen, {QStringLiteral("db_v8.sql")}, QStringLiteral("ALTER TABLE convocati DROP COLUMN assist;"));
        } else if (kind == QLatin1String("zeros")) {
            QFile zeros(chosen);
            QVERIFY(zeros.open(QIODevice::WriteOnly));
            // resize() extends the file to 104,857,600 bytes that read as zeros, with no need to
            // build that much data in memory.
            QVERIFY(zeros.resize(100 * 1024 * 1024));
        } else if (kind == QLatin1String("v9")) {
            // Runs the version 9 script on top of the version 8 schema, so the order of the two
            // fixtures matters.
            buildDb(chosen, {QStringLiteral("db_v8.sql"), QStringLiteral("db_v9.sql")});
        } else if (kind == QLatin1String("text")) {
            write(chosen, "Questo file non è un database, anche se si chiama .db\n");
        } else if (kind == QLatin1String("truncated")) {
            const QString whole = backupFile(QStringLiteral("intero.tmp"));
            buildDb(whole, {QStringLiteral("db_v8.sql")});
            const QByteArray all = bytes(whole);
            // Half of more than 8192 bytes is over 4096, so the cut file keeps its SQLite header
            // and still looks like a database at its start.
            QVERIFY(all.size() > 8192);
            write(chosen, all.left(all.size() / 2));
            QFile::remove(whole);
        } else if (kind == QLatin1String("damaged")) {
            // The players' page is wiped: schema, configuration and version still read well.
            buildDb(chosen, {QStringLiteral("db_v8.sql")});
            qint64 page = 0, pageSize = 0;
            {
                // The inner scope ends the statements and the connection before the file is
                // rewritten below.
                Database db;
                db.open(chosen, Database::OpenMode::ReadOnly);
                Statement root =
                    db.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'giocatore'"));
                QVERIFY(root.step());
                page = root.int64(0);
                Statement size = db.prepare(QStringLiteral("PRAGMA page_size"));
                QVERIFY(size.step());
                pageSize = size.int64(0);
            }
            QByteArray all = bytes(chosen);
            // SQLite numbers pages from 1, so page n starts at (n - 1) * pageSize: with 4096-byte
            // pages, page 3 starts at byte 8192. The replacement has the same length, so the file
            // size and the other pages stay unchanged.
            all.replace((page - 1) * pageSize, pageSize, QByteArray(pageSize, '\0'));
            write(chosen, all);
            // Confirms that the version check alone finds nothing wrong, so the refusal expected
            // later has to come from a check of the content.
            QCOMPARE(Version::db_needs_migration(chosen), QStringLiteral("no"));
        } else if (kind == QLatin1String("no config")) {
            buildDb(chosen, {}, QStringLiteral("CREATE TABLE stagione (id INTEGER PRIMARY KEY, anno INTEGER);"));
        } else {
            buildDb(chosen, {QStringLiteral("db_v8.sql")});
        }
        const QByteArray chosenBytes = bytes(chosen);
        // A marker that shows afterwards whether the restore cleared the current season from the
        // session.
        session().set(QStringLiteral("cur_stagione"), QStringLiteral("la stagione aperta"));
        const QByteArray live = liveBytes();
        // Listed after liveBytes() has closed the connection, so files that SQLite keeps only
        // while a database is open do not count. The second listing is taken in the same state.
        const QStringList dataBefore = everything(m_env->data());

        QPointer<popup_browser_apri> browser = openRestore();
        tapRow(browser->files_dg, QStringLiteral("scelto.db"));
        // Deleted only after its row was selected, so the browser still offers a file that is no
        // longer there.
        if (kind == QLatin1String("missing"))
            QVERIFY(QFile::remove(chosen));
        // Set this late so that the limit applies to the restore and not to the preparation of the
        // files.
        if (kind == QLatin1String("copy fails"))
            DbBackup::failCopyAfterBytes(3000);
        tap(doc(), browser->ok_btn);
        QVERIFY(!browser); // removed after every outcome of the OK button

        QCOMPARE(questions(), question.isEmpty() ? QStringList() : QStringList{question});
        if (!question.isEmpty()) {
            // Until the question is answered, no result may be shown and the live file must be
            // unchanged.
            QVERIFY(okMessages(doc()).isEmpty());
            QCOMPARE(bytes(App::getDbFile()), live);
            // The file passed its checks and vanishes while the question is open, so the code
            // behind the yes button has to look for it again.
            if (kind == QLatin1String("v3 gone"))
                QVERIFY(QFile::remove(chosen));
            if (yes)
                tapYes();
            else
                tapCancel();
        }
        QCOMPARE(okMessages(doc()), message.isEmpty() ? QStringList() : QStringList{message});

        // The chosen file is never touched; the live database changes only by a whole restore.
        if (QFileInfo::exists(chosen))
            QCOMPARE(bytes(chosen), chosenBytes);
        App::closeConnection();
        QCOMPARE(everything(m_env->data()), dataBefore);
        if (!restored) {
            // The bytes are compared while the connection is still closed. The configuration read
            // two lines further on opens it again, so it comes last.
            QCOMPARE(bytes(App::getDbFile()), live);
            QCOMPARE(session().get(QStringLiteral("cur_stagione")).toString(), QStringLiteral("la stagione aperta"));
            QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), QStringLiteral("Attuale"));
            return;
        }
        QCOMPARE(DaoConfig::get_config(QStringLiteral("db_version")), QStringLiteral("8"));
        if (kind == QLatin1String("v8")) {
            // A backup of the same version is copied as it is, so the live file equals it byte for
            // byte, and the season in the session is kept.
            QCOMPARE(bytes(App::getDbFile()), chosenBytes);
            QVERIFY(session().exists(QStringLiteral("cur_stagione")));
        } else {
            // Migrated: no season is open now or at the next start.
            QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), QStringLiteral("Mario"));
            QVERIFY(!session().exists(QStringLiteral("cur_stagione")));
            QVERIFY(!DaoConfig::exists(QStringLiteral("stagione_open")));
        }
    }

    // After a same-version restore and a new start, the backup's open season is the current one.
    void nextStartOpensTheBackupsSeason()
    {
        const QString chosen = backupFile(QStringLiteral("scelto.db"));
        buildDb(chosen, {QStringLiteral("db_v8.sql")},
                QStringLiteral("INSERT INTO config VALUES ('stagione_open', '1');"));
        QPointer<popup_browser_apri> browser = openRestore();
        tapRow(browser->files_dg, QStringLiteral("scelto.db"));
        tap(doc(), browser->ok_btn);
        QCOMPARE(okMessages(doc()), QStringList{MsgDone});

        // Imitates the end of the application: the window goes, the connection closes and the
        // current season leaves the session. If that value stayed, the final check could pass
        // without anything being read from the restored database.
        m_window.reset();
        flush();
        App::closeConnection();
        session().remove(QStringLiteral("cur_stagione"));
        // Building a second document with Launch::StartUp runs the start-up path, which must find
        // the open season through stagione_open and put it in the session.
        DocumentClass next(DocumentClass::sceneTable(), DocumentClass::Launch::StartUp);
        QCOMPARE(session().value<Stagione>(QStringLiteral("cur_stagione")).getSocieta(), QStringLiteral("FC Valle"));
    }

    void okWithoutSelectionDoesNothing()
    {
        // One file is listed but not tapped, so it is the missing selection that is tested, not an
        // empty folder.
        write(backupFile(QStringLiteral("scelto.db")), "x");
        QPointer<popup_browser_apri> browser = openRestore();
        tap(doc(), browser->ok_btn);
        tap(doc(), browser->condiv_backup_btn);
        QVERIFY(browser && browser->isVisible());
        QVERIFY(okMessages(doc()).isEmpty());
        QVERIFY(timedMessages().isEmpty());
        QVERIFY(m_env->platform().mails.isEmpty());
    }

    void backupByMail_data()
    {
        QTest::addColumn<bool>("composer");
        QTest::newRow("with a composer") << true;
        QTest::newRow("without one") << false;
    }

    void backupByMail()
    {
        QFETCH(bool, composer);
        // Set before the browser opens, so the choice is in force for the whole test.
        m_env->platform().mailAvailable = composer;
        const QString chosen = backupFile(QStringLiteral("2016.03.05_backup_orvalda.db"));
        buildDb(chosen, {QStringLiteral("db_v8.sql")});
        QPointer<popup_browser_apri> browser = openRestore();
        tapRow(browser->files_dg, QStringLiteral("2016.03.05_backup_orvalda.db"));
        tap(doc(), browser->condiv_backup_btn);
        // Sharing leaves the browser open, unlike the OK button, which removes it after each
        // outcome in restore().
        QVERIFY(browser && browser->isVisible());

        const QList<FakePlatform::MailCall> &mails = m_env->platform().mails;
        if (!composer) {
            QVERIFY(mails.isEmpty());
            QCOMPARE(timedMessages().size(), 1);
            QCOMPARE(timedMessages().first().message,
                     QStringLiteral("Funzioni di condivisione non disponibili per il tuo dispositivo."));
            QCOMPARE(timedMessages().first().delayMs, 2000);
            return;
        }
        QCOMPARE(mails.size(), 1);
        const FakePlatform::MailCall &mail = mails.first();
        QCOMPARE(mail.subject, QStringLiteral("Orvalda Database Backup"));
        // Recipients and body are left empty, so the message reaches the composer with only its
        // subject and the attachment filled in.
        QVERIFY(mail.recipients.isEmpty());
        QVERIFY(mail.body.isEmpty());
        QVERIFY(!mail.isHtml);
        QCOMPARE(mail.attachment.data, bytes(chosen));
        QCOMPARE(mail.attachment.fileName, QStringLiteral("2016.03.05_backup_orvalda.db"));
        QCOMPARE(mail.attachment.mimeType, QStringLiteral("application/vnd.sqlite3"));
        QCOMPARE(mail.attachment.sourceFile, chosen); // a composer that takes files needs no copy
        QVERIFY(timedMessages().isEmpty());
    }

    void backupByMailWhenTheComposerFails_data()
    {
        QTest::addColumn<bool>("installed");
        // Here xdg-email exists and ends with exit code 3. In the other row the map is empty and
        // no tool is provided.
        QTest::newRow("the composer exits with an error") << true;
        QTest::newRow("no composer at all") << false;
    }

    void backupByMailWhenTheComposerFails()
    {
        QFETCH(bool, installed);
        // Kept as a local for the whole test, because the outcome of the mail command may arrive
        // after the tap has returned.
        StandInTools tools(installed ? QMap<QString, int>{{QStringLiteral("xdg-email"), 3}} : QMap<QString, int>{});
        m_env->platform().realOutside = true;
        const QString chosen = backupFile(QStringLiteral("2016.03.05_backup_orvalda.db"));
        buildDb(chosen, {QStringLiteral("db_v8.sql")});
        QPointer<popup_browser_apri> browser = openRestore();
        tapRow(browser->files_dg, QStringLiteral("2016.03.05_backup_orvalda.db"));
        tap(doc(), browser->condiv_backup_btn);
        // Waits with the event loop running, since the failure is not necessarily known when the
        // tap returns. A direct comparison could run too early.
        QTRY_COMPARE(timedMessages().size(), 1);
        QCOMPARE(timedMessages().first().message,
                 QStringLiteral("Funzioni di condivisione non disponibili per il tuo dispositivo."));
        QCOMPARE(timedMessages().first().delayMs, 2000);
        QVERIFY(browser && browser->isVisible());
        QVERIFY(okMessages(doc()).isEmpty());
        // bytes() gives an empty array for a missing file, so this checks that the backup is still
        // there and has content.
        QCOMPARE(bytes(chosen).isEmpty(), false);
    }

    // Qt Test runs the slots in the order of their declaration, so new tests belong above this
    // one.
    void finalOkClosesTheApplication()
    {
        const QString chosen = backupFile(QStringLiteral("scelto.db"));
        buildDb(chosen, {QStringLiteral("db_v8.sql")});
        QPointer<popup_browser_apri> browser = openRestore();
        tapRow(browser->files_dg, QStringLiteral("scelto.db"));
        tap(doc(), browser->ok_btn);
        const QList<Popup_ok *> done = boxes<Popup_ok>(doc());
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first()->boxWidth(), 770);

        // App::exit ends the running event loop with code 0; the fallback would end it with 99. Last of
        // the file: once the application is told to quit, no event loop runs again in this process.
        QEventLoop loop;
        // The tap is queued so that it happens once loop.exec() is running. Tapping directly would
        // ask for the exit before there is a loop to end.
        QTimer::singleShot(0, this, [&] { tap(doc(), done.first()->ok_btn()); });
        QTimer::singleShot(5000, &loop, [&] { loop.exit(99); });
        QCOMPARE(loop.exec(), 0);
    }
};

QTEST_MAIN(TestImpoDatabase)
#include "tst_impo_database.moc"
