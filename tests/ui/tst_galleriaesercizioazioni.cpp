/*
 * Drives the gallery through simulated taps in a shown window, then compares what is left: file
 * names and bytes in the folders, attachment rows in the database, messages on screen and the
 * chosen picture. Each test, and each data row, gets its own environment, database and window from
 * init(), and cleanup() takes them down again. A test draws its pictures first, attaches them
 * where that matters and then opens the gallery, because openOn() needs a row for the picture it
 * selects. The small helpers look up screens and popups anew on each call, so a null popup means
 * that it is closed.
 */
#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "StageTap.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "gui/FileGUI.h"
#include "gui/TouchList.h"
#include "screens/galleries/GalleriaEsercizioScreen.h"
#include "screens/galleries/Popup_allega_esercizio.h"
#include "screens/galleries/Popup_rinomina_lavagna.h"
#include "screens/galleries/Popup_salva_caricato.h"
#include "screens/galleries/popup_cambiacartella.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "utils/FileManager.h"
#include "widgets/PictureNameField.h"
#include "widgets/TouchCombo.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The exercise gallery's rename, move and upload on a folder tree of small pictures drawn here, with
// training attachments that name them: the attachments follow the pictures, or nothing moves.
class TestGalleriaEsercizioAzioni : public QObject
{
    Q_OBJECT

    using G = Popup_allega_esercizio;
    using R = Popup_rinomina_lavagna;
    using U = Popup_salva_caricato;

    // Created before the window and released after it. Tests reach through it to the fake
    // platform: the recorded file dialogs, the picker's answer and the free disk space.
    std::unique_ptr<TestEnv> m_env;
    // The widgets that the tests hold by raw pointer live under this window, so none of those
    // pointers may be kept past cleanup().
    std::unique_ptr<DocumentClass> m_doc;

    // The format is passed explicitly, so the file holds JPEG data whether the name ends in .jpg
    // or .jpeg. Different colours give different bytes, which lets renameOutcomes() tell the
    // renamed picture from one that was in its way. Failure aborts the run, since QVERIFY cannot
    // be used in a function that returns a value.
    static QString picture(const QString &folder, const QString &name, QColor color = Qt::darkGreen)
    {
        QImage image(QSize(64, 40), QImage::Format_RGB32);
        image.fill(color);
        const QString path = QDir(folder).filePath(name);
        if (!image.save(path, "JPG"))
            qFatal("fixture picture not written");
        return path;
    }
    // In the move popup, targets[1] stands for this folder and targets[2] for sit(); the move
    // tests rely on these positions.
    static QString tec() { return FileManager::getLavagnaEserciziTECFolder(); }
    static QString sit() { return FileManager::getLavagnaEserciziSITFolder(); }

    // A file that cannot be opened gives an empty array, which never equals a real SHA-1 digest,
    // so a comparison with the hash of a picture fails if that picture has gone.
    static QByteArray hashOf(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }

    // Hidden files are listed too, so a leftover whose name starts with a point would break the
    // exact comparisons. Folders are left out: failuresChangeNothing() puts a folder named p.jpg
    // in the target and still expects an empty list.
    static QStringList names(const QString &folder)
    {
        QStringList out = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        out.sort();
        return out;
    }

    // Phase and slot count from zero and match the indexes of getAllegati(): attach(1, 2, 1, f) is
    // read back as getAllegati(1)[2][1]. The row stores the reference made by
    // riferimentoAllegato(), so expected values have to be built with the same function.
    static void attach(int training, int fase, int slot, const QString &file)
    {
        Statement st = App::getConnection().prepare(
            QStringLiteral("INSERT INTO allegato_allenamento (id_allenamento, numero_fase, numero_allegato, filename) "
                           "VALUES (?, ?, ?, ?)"));
        st.bind(1, training).bind(2, fase).bind(3, slot).bind(4, DaoAllenamento::riferimentoAllegato(file)).exec();
    }

    // One entry per row, duplicates included, sorted by the reference itself and not by training,
    // so expected lists must be written in that order.
    static QStringList references()
    {
        Statement st =
            App::getConnection().prepare(QStringLiteral("SELECT filename FROM allegato_allenamento ORDER BY 1"));
        QStringList out;
        while (st.step())
            out << st.text(0);
        return out;
    }

    // gallery() dereferences this result, which is why open() verifies screen() first.
    GalleriaEsercizioScreen *screen() const { return m_doc->screen<GalleriaEsercizioScreen>(); }
    G *gallery() const { return screen()->galleria_eserc; }
    // Searches all descendants of the popup layer and gives null when no such popup is open.
    // Closing may not be finished when a tap returns, so the tests poll for null with QTRY_VERIFY.
    template <typename P> P *popup() const { return m_doc->popupLayer()->findChild<P *>(); }
    void tap(QWidget *w) { StageTap::on(*m_doc, w); }

    // Looks through every widget of the application, not just those under the window. The order of
    // allWidgets() is not one to rely on, so whole lists are compared only where at most one
    // message is expected; elsewhere the tests use contains().
    QStringList messages() const
    {
        QStringList out;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *t = qobject_cast<PopupTimer *>(w))
                out << t->message();
        return out;
    }

    // This helper and the others that use QVERIFY or QCOMPARE must return void, because a failed
    // check leaves the enclosing function with a bare return. The failure is recorded, but only
    // the helper ends there.
    void open()
    {
        m_doc->showPosition(QStringLiteral("galleria_esercizio"), 1);
        QVERIFY(screen());
        QVERIFY(gallery());
    }

    // Opens the gallery with the folder switched on and the picture chosen.
    void openOn(G::Key key, const QString &fileName)
    {
        open();
        tap(gallery()->toggles[key]);
        FileGUI *row = nullptr;
        // Items that are not file rows fail the cast and are skipped. The extension is part of the
        // comparison, so x.jpg and x.jpeg are different rows.
        for (TouchListItem *item : gallery()->touch_list->items())
            if (auto *r = qobject_cast<FileGUI *>(item); r && r->getFile().fileName() == fileName)
                row = r;
        QVERIFY2(row, qPrintable(fileName));
        tap(row);
        QCOMPARE(gallery()->getScelta()->fileName(), fileName);
    }

    // Replaces the text by selecting and inserting, which passes the field's validation as typing
    // does; setText() would bypass it. OK is pressed on the name page only, so a name that opens
    // the clash page needs further taps by the caller.
    void typeRename(const QString &text)
    {
        tap(gallery()->rinomina_galleria);
        R *r = popup<R>();
        QVERIFY(r);
        r->filename_tf->selectAll();
        r->filename_tf->insert(text);
        tap(r->ok_rinomina_btn);
    }

    // The upload popup as the picker hands it a picture.
    U *upload()
    {
        // Emptied first, so that an entry found after the tap can only come from this tap.
        m_env->platform().fileDialogs.clear();
        tap(gallery()->carica_btn);
        if (m_env->platform().fileDialogs.isEmpty())
            return nullptr;
        // The source lies in the documents folder, outside the galleries. It is a PNG of 120 by
        // 80, the size uploadIntoACategory() expects to find again in the saved picture.
        const QString file = QDir(m_env->documents()).filePath(QStringLiteral("scelta.png"));
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        image.save(file, "PNG");
        m_env->platform().chooseFile(file);
        // The popup may open some time after the file is chosen. Null stands for both failures, no
        // dialog or no popup within five seconds, so callers check the result before using it.
        if (!QTest::qWaitFor([this] { return popup<U>() != nullptr; }, 5000))
            return nullptr;
        return popup<U>();
    }

private slots:
    // Runs once before all tests, since these are settings of the whole application. Qt Test runs
    // the private slots as tests, apart from its reserved names and the _data functions; the
    // helpers above are not slots and so are not run.
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    // The order matters: the environment comes first, the database is prepared inside it, and only
    // then is the window built on both. Waiting for exposure keeps the first tap from reaching a
    // window that is not yet on screen.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    // Undoes init() in reverse: the window goes while the connection is still open, and the
    // connection closes while the environment still exists. It also runs after a failed test, so
    // the next one starts afresh.
    void cleanup()
    {
        m_doc.reset();
        App::closeConnection();
        m_env.reset();
    }

    // A renamed picture and a moved one stay attached, in the same slots.
    void attachmentsFollow()
    {
        const QString schema = picture(tec(), QStringLiteral("schema.jpg"));
        const QString rondo = picture(tec(), QStringLiteral("rondo.jpg"));
        // The same picture hangs in two trainings, so one rename has to update two rows, while
        // rondo.jpg has a row of its own to follow the move.
        attach(1, 2, 1, schema);
        attach(1, 4, 0, rondo);
        attach(2, 0, 0, schema);
        openOn(G::S_TEC, QStringLiteral("schema.jpg"));
        typeRename(QStringLiteral("schema a tre"));
        QTRY_VERIFY(!popup<R>());
        // The popup takes the name without extension, and the choice moves on to the renamed file.
        QCOMPARE(gallery()->getScelta()->fileName(), QStringLiteral("schema a tre.jpg"));

        const QStringList before = names(tec());
        QCOMPARE(before, (QStringList{"rondo.jpg", "schema a tre.jpg"}));
        // Off and on again, so the folder ends switched on; rondo.jpg is then looked up among the
        // rows as they are now.
        tap(gallery()->toggles[G::S_TEC]);
        tap(gallery()->toggles[G::S_TEC]);
        for (TouchListItem *item : gallery()->touch_list->items())
            if (auto *r = qobject_cast<FileGUI *>(item); r->getFile().fileName() == QStringLiteral("rondo.jpg"))
                tap(r);
        tap(gallery()->movefile_btn);
        QVERIFY(gallery()->movePopup() && gallery()->movePopup()->isVisible());
        tap(gallery()->movePopup()->targets[2]); // Situazione
        // The move popup is hidden rather than destroyed, so its pointer stays valid and
        // visibility is what shows that it closed. The rename popup is instead checked by its
        // absence.
        QVERIFY(!gallery()->movePopup()->isVisible());
        QCOMPARE(names(sit()), QStringList{"rondo.jpg"});
        // The moved picture has left the folder on show, so neither a choice nor a preview may
        // remain.
        QVERIFY(!gallery()->getScelta());
        QVERIFY(gallery()->previewImage().isNull());

        const Allenamento::Allegati one = DaoAllenamento::getAllegati(1);
        QCOMPARE(one[2][1].fileName(), QStringLiteral("schema a tre.jpg"));
        QCOMPARE(QFileInfo(one[4][0].absolutePath()).fileName(), QStringLiteral("Situazione"));
        QCOMPARE(DaoAllenamento::getAllegati(2)[0][0].fileName(), QStringLiteral("schema a tre.jpg"));
        // Three rows give three entries: the renamed picture appears twice, once for each training
        // that uses it.
        QCOMPARE(references(),
                 (QStringList{
                     DaoAllenamento::riferimentoAllegato(QDir(sit()).filePath(QStringLiteral("rondo.jpg"))),
                     DaoAllenamento::riferimentoAllegato(QDir(tec()).filePath(QStringLiteral("schema a tre.jpg"))),
                     DaoAllenamento::riferimentoAllegato(QDir(tec()).filePath(QStringLiteral("schema a tre.jpg")))}));
    }

    // For the two boards the target is not used, because the move popup never opens. An empty
    // message means that none may appear.
    void moveRefusals_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("formations board") << int(G::M) << 0 << G::MSG_NO_MODULI;
        QTest::newRow("tactics board") << int(G::T) << 0 << G::MSG_NO_TATTICA;
        QTest::newRow("its own folder") << int(G::S_TEC) << 1 << QString();
        QTest::newRow("same name as jpeg in the target") << int(G::S_TEC) << 2 << G::MSG_GIA_PRESENTE;
    }
    // Nothing moves; each case tells its message, the own folder none.
    void moveRefusals()
    {
        QFETCH(int, key);
        QFETCH(int, target);
        QFETCH(QString, message);
        const QString folder = key == G::M   ? FileManager::getLavagnaModuliFolder()
                               : key == G::T ? FileManager::getLavagnaTatticaFolder()
                                             : tec();
        picture(folder, QStringLiteral("x.jpg"));
        // Present in every row, but it decides only the last one: x.jpg may not move to where
        // x.jpeg stands, so a name counts as taken whatever the JPEG extension.
        picture(sit(), QStringLiteral("x.jpeg"));
        openOn(G::Key(key), QStringLiteral("x.jpg"));
        tap(gallery()->movefile_btn);
        if (key == G::M || key == G::T) {
            QVERIFY(!gallery()->movePopup());
        } else {
            tap(gallery()->movePopup()->targets[target]);
            // A refused move closes the popup too; the checks below show that the files and the
            // choice stayed as they were.
            QVERIFY(!gallery()->movePopup()->isVisible());
        }
        QCOMPARE(names(folder), QStringList{"x.jpg"});
        QCOMPARE(names(sit()), QStringList{"x.jpeg"});
        QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(gallery()->getScelta()->fileName(), QStringLiteral("x.jpg"));
    }

    // Even a picture's own name leads to the clash page. The result always ends in .jpg: p.jpeg
    // overwritten under its own name becomes p.jpg. Where q.jpeg holds the name, overwriting
    // leaves it in place and adds q.jpg beside it. Leading blanks are kept in a rename, whereas an
    // upload drops them.
    void renameOutcomes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("typed"); // empty: the field left as shown
        QTest::addColumn<bool>("clash");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("own name of a jpg") << "p.jpg" << QStringList() << "" << true << QStringList{"p.jpg"};
        QTest::newRow("own name of a jpeg") << "p.jpeg" << QStringList() << "" << true << QStringList{"p.jpg"};
        QTest::newRow("taken only as jpeg")
            << "p.jpg" << QStringList{"q.jpeg"} << "q" << true << QStringList{"q.jpeg", "q.jpg"};
        QTest::newRow("jpeg to a free name")
            << "p.jpeg" << QStringList() << "  nuovo" << false << QStringList{"  nuovo.jpg"};
    }
    // Overwrite is pressed whenever the clash page opens; the picture keeps its bytes.
    void renameOutcomes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, others);
        QFETCH(QString, typed);
        QFETCH(bool, clash);
        QFETCH(QStringList, after);
        // Taken before the rename, and from a red picture while the others are blue, so a match at
        // the end proves that this picture's bytes are the ones under the new name.
        const QByteArray bytes = hashOf(picture(tec(), name, Qt::red));
        for (const QString &o : others)
            picture(tec(), o, Qt::blue);
        attach(1, 0, 0, QDir(tec()).filePath(name));
        openOn(G::S_TEC, name);
        tap(gallery()->rinomina_galleria);
        R *r = popup<R>();
        QVERIFY(r);
        QCOMPARE(r->filename_tf->text(), QFileInfo(name).completeBaseName());
        if (!typed.isEmpty()) {
            r->filename_tf->selectAll();
            r->filename_tf->insert(typed);
        }
        tap(r->ok_rinomina_btn);
        if (clash) {
            QCOMPARE(r->pagina(), R::Pagina::Omonimo);
            tap(r->sovrascrivi_btn);
        }
        QTRY_VERIFY(!popup<R>());
        QCOMPARE(names(tec()), after);
        // An untouched field means the old base name: p.jpeg with nothing typed gives p.jpg, and "
        // nuovo" gives "  nuovo.jpg".
        const QString renamed = (typed.isEmpty() ? QFileInfo(name).completeBaseName() : typed) + QStringLiteral(".jpg");
        QCOMPARE(hashOf(QDir(tec()).filePath(renamed)), bytes);
        QCOMPARE(gallery()->getScelta()->fileName(), renamed);
        // The reference must follow even when only the extension changes, as from p.jpeg to p.jpg.
        QCOMPARE(references(), QStringList{DaoAllenamento::riferimentoAllegato(QDir(tec()).filePath(renamed))});
    }

    void renameRefusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: nothing happens
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("blanks only") << "   " << R::MSG_SOLO_SPAZI;
        QTest::newRow("hidden file") << ".x" << R::MSG_PUNTO;
    }
    void renameRefusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        picture(tec(), QStringLiteral("p.jpg"));
        openOn(G::S_TEC, QStringLiteral("p.jpg"));
        tap(gallery()->rinomina_galleria);
        R *r = popup<R>();
        r->filename_tf->selectAll();
        r->filename_tf->insert(typed);
        tap(r->ok_rinomina_btn);
        // A refusal keeps the same popup open on its first page, so the user can correct the name.
        QCOMPARE(popup<R>(), r);
        QCOMPARE(r->pagina(), R::Pagina::Nome);
        QCOMPARE(messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(names(tec()), QStringList{"p.jpg"});
        // A folder separator cannot be entered, typed or pasted.
        r->filename_tf->setText(QStringLiteral("ab"));
        // With the cursor between the two letters, any accepted character would show up in the
        // middle. The inserted "c/d" is refused as a whole: its letters do not get in without the
        // separator.
        r->filename_tf->setCursorPosition(1);
        QTest::keyClicks(r->filename_tf, QStringLiteral("/\\"));
        r->filename_tf->insert(QStringLiteral("c/d"));
        QCOMPARE(r->filename_tf->text(), QStringLiteral("ab"));
        // Change name brings back the picture's name.
        r->filename_tf->setText(QStringLiteral("q"));
        // Written while the gallery is already open, so the clash is found only if the check sees
        // files newer than the listing.
        picture(tec(), QStringLiteral("q.jpg"));
        tap(r->ok_rinomina_btn);
        tap(r->cambia_nome_btn);
        // Back to p, the picture's own name, and not the q just tried. The upload popup differs
        // here: its change name keeps what was typed.
        QCOMPARE(r->filename_tf->text(), QStringLiteral("p"));
        tap(r->annulla_rinomina_btn);
        QTRY_VERIFY(!popup<R>());
    }

    // The picture is made 3000000 bytes long, and the free space must exceed twice that: 6000000
    // is refused and 6000001 is enough.
    void renameSpace_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("done");
        QTest::newRow("twice the size free") << qint64(6000000) << false;
        QTest::newRow("one byte more") << qint64(6000001) << true;
    }
    void renameSpace()
    {
        QFETCH(qint64, free);
        QFETCH(bool, done);
        picture(tec(), QStringLiteral("p.jpg"));
        openOn(G::S_TEC, QStringLiteral("p.jpg"));
        {
            // The content is replaced after the picture has been listed and chosen, since only its
            // size matters from here on. The inner scope closes the file, so all bytes are on disk
            // before the rename measures it.
            QFile f(QDir(tec()).filePath(QStringLiteral("p.jpg")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(3000000, 'x'));
        }
        m_env->platform().freeBytes = free;
        typeRename(QStringLiteral("q"));
        QTRY_VERIFY(!popup<R>());
        QCOMPARE(names(tec()), QStringList{done ? "q.jpg" : "p.jpg"});
        QCOMPARE(messages().contains(R::MSG_SPAZIO), !done);
    }

    // The attachments cannot follow (the statement fails), or the file system refuses: the picture
    // stays under its old name and the attachments as they were.
    void failuresChangeNothing_data()
    {
        QTest::addColumn<bool>("move");
        QTest::addColumn<bool>("databaseFails");
        QTest::newRow("rename, attachments fail") << false << true;
        QTest::newRow("move, attachments fail") << true << true;
        QTest::newRow("rename refused") << false << false;
        QTest::newRow("move refused") << true << false;
    }
    void failuresChangeNothing()
    {
        QFETCH(bool, move);
        QFETCH(bool, databaseFails);
        const QString p = picture(tec(), QStringLiteral("p.jpg"));
        const QByteArray bytes = hashOf(p);
        attach(1, 0, 0, p);
        const QStringList refs = references();
        // A folder already holding the new name makes the file system refuse: p.jpg in the target
        // for a move, q.jpg beside the picture for a rename.
        if (!databaseFails) // a folder stands under the new name
            QVERIFY(QDir(move ? sit() : tec()).mkdir(move ? QStringLiteral("p.jpg") : QStringLiteral("q.jpg")));
        openOn(G::S_TEC, QStringLiteral("p.jpg"));
        // Armed only after the gallery is open and the picture chosen, so that the failure falls
        // on the rename or move and not on the setup.
        if (databaseFails)
            App::getConnection().failAfterStatements(1);
        if (move) {
            tap(gallery()->movefile_btn);
            tap(gallery()->movePopup()->targets[2]);
        } else {
            typeRename(QStringLiteral("q"));
        }
        // Switched off before references() is called, which needs a working connection to read the
        // rows.
        App::getConnection().failAfterStatements(0);
        QTRY_VERIFY(!popup<R>());
        // Rename and move report these failures with the same message.
        QVERIFY(messages().contains(R::MSG_ERRORE));
        QCOMPARE(hashOf(p), bytes);
        QVERIFY(names(sit()).isEmpty());
        QCOMPARE(references(), refs);
        QCOMPARE(gallery()->getScelta()->fileName(), QStringLiteral("p.jpg"));
    }

    // "  schema  " into "Palla inattiva": the word alone, in "Palle inattive/".
    void uploadIntoACategory()
    {
        open();
        // The category's folder is switched on beforehand, so the uploaded picture must appear in
        // the open gallery: the counter shows 1 and the list holds one picture.
        tap(gallery()->toggles[G::S_PAL]);
        U *u = upload();
        QVERIFY(u);
        QCOMPARE(m_env->platform().fileDialogs.first().patterns, (QStringList{"*.jpg", "*.gif", "*.png"}));
        QCOMPARE(u->folder_cb->count(), 8);
        QCOMPARE(u->folder_cb->currentIndex(), 0);
        QCOMPARE(u->folder_cb->itemText(6), QStringLiteral("Palla inattiva"));
        u->filename_tf->setText(QStringLiteral("  schema  "));
        u->folder_cb->setCurrentIndex(6);
        tap(u->si_screenshot_btn);
        QTRY_VERIFY(!popup<U>());
        // The chosen file was a PNG, yet it is saved with the extension .jpg and its size in
        // pixels is unchanged.
        const QString saved = QDir(FileManager::getLavagnaEserciziPALFolder()).filePath(QStringLiteral("schema.jpg"));
        QVERIFY(QFileInfo(saved).isFile());
        QCOMPARE(QImage(saved).size(), QSize(120, 80));
        // The path in the message may use native separators or Qt's forward slashes; either is
        // accepted.
        QVERIFY(messages().contains(U::MSG_SALVATA + QDir::toNativeSeparators(saved)) ||
                messages().contains(U::MSG_SALVATA + saved));
        QCOMPARE(gallery()->num_tf[G::S_PAL]->text(), QStringLiteral("1"));
        QCOMPARE(gallery()->lavImgsArr.size(), 1);
    }

    // Blanks alone do nothing; a taken name opens page 2, whose change name keeps name and category;
    // a name with a point in front is refused.
    void uploadNames()
    {
        picture(sit(), QStringLiteral("rondo.jpeg"));
        open();
        U *u = upload();
        QVERIFY(u);
        u->filename_tf->setText(QStringLiteral("   "));
        tap(u->si_screenshot_btn);
        QCOMPARE(popup<U>(), u);
        QCOMPARE(u->pagina(), U::Pagina::Nome);
        u->filename_tf->setText(QStringLiteral(".rondo"));
        tap(u->si_screenshot_btn);
        QVERIFY(messages().contains(U::MSG_PUNTO));
        QCOMPARE(u->pagina(), U::Pagina::Nome);
        u->filename_tf->setText(QStringLiteral("rondo"));
        // Entry 2 is the folder where rondo.jpeg lies. As with moves and renames, a .jpeg holds
        // the name against a new .jpg.
        u->folder_cb->setCurrentIndex(2);
        tap(u->si_screenshot_btn);
        QCOMPARE(u->pagina(), U::Pagina::Omonimo);
        QCOMPARE(u->omonimo_tf->text(), QStringLiteral("rondo"));
        tap(u->cambia_nome_btn);
        QCOMPARE(u->filename_tf->text(), QStringLiteral("rondo"));
        QCOMPARE(u->folder_cb->currentIndex(), 2);
        tap(u->annulla_screenshot_btn);
        QTRY_VERIFY(!popup<U>());
        QCOMPARE(names(sit()), QStringList{"rondo.jpeg"});
    }

    // A write that fails is told as such, never as saved.
    void uploadWriteFails()
    {
        open();
        U *u = upload();
        QVERIFY(u);
        u->filename_tf->setText(QString(300, QLatin1Char('x'))); // longer than any file name may be
        tap(u->si_screenshot_btn);
        QTRY_VERIFY(!popup<U>());
        QVERIFY(messages().contains(U::MSG_NON_SALVATA));
        // The failure message alone is not enough: no message that begins like the one for a saved
        // picture may stand beside it.
        for (const QString &m : messages())
            QVERIFY(!m.startsWith(U::MSG_SALVATA));
        QVERIFY(names(FileManager::getLavagnaEserciziRISFolder()).isEmpty());
    }

    // The three popups and the gallery, for looking at: written only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(out);
        // The short wait lets the window finish painting before it is captured. A failed save ends
        // only the lambda, not the whole slot.
        auto shot = [&](const QString &name) {
            QTest::qWait(100);
            QVERIFY(m_doc->grab().save(QDir(out).filePath(name + QStringLiteral(".png"))));
        };
        picture(tec(), QStringLiteral("Tiro in porta dopo triangolazione.jpg"));
        picture(tec(), QStringLiteral("schema.jpg"));
        openOn(G::S_TEC, QStringLiteral("schema.jpg"));
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        tap(gallery()->rinomina_galleria);
        shot(QStringLiteral("eserc_rinomina_1"));
        // The name of the second picture drawn above, chosen so that OK opens the clash page for
        // the next shot.
        popup<R>()->filename_tf->setText(QStringLiteral("Tiro in porta dopo triangolazione"));
        tap(popup<R>()->ok_rinomina_btn);
        shot(QStringLiteral("eserc_rinomina_2"));
        // The clash page has a cancel button of its own, separate from annulla_rinomina_btn on the
        // name page.
        tap(popup<R>()->annulla_rinomina_f2_btn);
        tap(gallery()->movefile_btn);
        shot(QStringLiteral("eserc_sposta"));
        tap(gallery()->movePopup()->annulla_sposta_btn);
        U *u = upload();
        QVERIFY(u);
        u->filename_tf->setText(QStringLiteral("Rondo 4 contro 2"));
        shot(QStringLiteral("eserc_carica_1"));
        tap(u->folder_cb);
        shot(QStringLiteral("eserc_carica_combo"));
        // The open list must be gone before the fields are used again; hidePopup() closes it even
        // if the key did not.
        QTest::keyClick(u->folder_cb, Qt::Key_Escape);
        u->folder_cb->hidePopup();
        u->filename_tf->setText(QStringLiteral("schema"));
        // Entry 1 is the folder that already holds schema.jpg, so this name leads to the second
        // page.
        u->folder_cb->setCurrentIndex(1);
        tap(u->si_screenshot_btn);
        shot(QStringLiteral("eserc_carica_2"));
        u->cambia_nome_btn->click();
        u->filename_tf->setText(QStringLiteral("Rondo 4 contro 2"));
        tap(u->si_screenshot_btn);
        shot(QStringLiteral("eserc_dopo_carica"));
        tap(gallery()->movefile_btn);
        tap(gallery()->movePopup()->targets[2]);
        tap(gallery()->toggles[G::S_SIT]);
        shot(QStringLiteral("eserc_dopo_sposta"));
    }
};

// Generates main() with the application object and runs the slots. The moc output is included
// after it because a class with Q_OBJECT that is defined in a source file needs its meta-object
// code compiled in that same file.
QTEST_MAIN(TestGalleriaEsercizioAzioni)
#include "tst_galleriaesercizioazioni.moc"
