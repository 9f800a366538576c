/*
 * Drives the exercise gallery through the real document with taps on its buttons and rows.
 * Pictures are written to the gallery's folders first, then the scene is opened, folder toggles
 * fill the list, and choosing a row starts the preview. Results are read from the file list, the
 * widgets and the popup messages, with polling where the preview or a popup arrives later. A new
 * environment and document are made before a test or data row and dropped afterwards, document
 * first. Some tests skip the document and work directly on a sort bar, a row or an information
 * popup.
 */
#include "DocumentClass.h"
#include "StageTap.h"
#include "TestEnv.h"
#include "gui/FileGUI.h"
#include "gui/TouchList.h"
#include "screens/galleries/GalleriaEsercizioScreen.h"
#include "screens/galleries/Popup_allega_esercizio.h"
#include "screens/galleries/popup_infoimmagine.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "utils/DateUtility.h"
#include "utils/FileManager.h"
#include "widgets/GallerySortBar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

// The exercise gallery on a folder tree of small pictures drawn here: rows, sort bar, information,
// folder toggles, search, attach mode, preview and full screen, stale decodes and deleting.
class TestGalleriaEsercizio : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Declared after the environment so that it is also destroyed before it, the order that
    // cleanup follows by hand.
    std::unique_ptr<DocumentClass> m_doc;

    using G = Popup_allega_esercizio;

    // Gives the folder on disk behind a toggle key, so that a picture lands where that toggle will
    // look for it; a key without a case of its own gets the PAL folder.
    static QString folder(int key)
    {
        switch (key) {
        case G::M:
            return FileManager::getLavagnaModuliFolder();
        case G::T:
            return FileManager::getLavagnaTatticaFolder();
        case G::S:
            return FileManager::getLavagnaEserciziFolder();
        case G::S_RIS:
            return FileManager::getLavagnaEserciziRISFolder();
        case G::S_POS:
            return FileManager::getLavagnaEserciziPOSFolder();
        default:
            return FileManager::getLavagnaEserciziPALFolder();
        }
    }

    // Writes a one-coloured picture and returns its path. It has to be called before the folder is
    // listed, because an open gallery does not see the new file until it reads the folders again.
    static QString picture(int key, const QString &name, QSize size = QSize(64, 40), QColor color = Qt::darkGreen)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString path = QDir(folder(key)).filePath(name);
        // The format is given outright, so names ending in .jpeg or .JPG also receive JPEG data. A
        // failed write aborts the run, since the tests that follow would fail for a misleading
        // reason.
        if (!image.save(path, "JPG"))
            qFatal("fixture picture not written");
        return path;
    }

    // Makes a file of an exact length for the size display; its content is no picture and is not
    // decoded in the test that uses it.
    static QFileInfo bytesFile(const QString &name, int bytes)
    {
        const QString path = QDir(FileManager::getLavagnaEserciziFolder()).filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(bytes, 'x'));
        f.close();
        return QFileInfo(path);
    }

    // Looked up anew on each call, because the screen is replaced when the scene is left and
    // entered again.
    GalleriaEsercizioScreen *screen() const { return m_doc->screen<GalleriaEsercizioScreen>(); }
    G *gallery() const { return screen()->galleria_eserc; }
    void tap(QWidget *w) { StageTap::on(*m_doc, w); }

    void open()
    {
        m_doc->showPosition(QStringLiteral("galleria_esercizio"), 1);
        QVERIFY(screen());
        QVERIFY(gallery());
    }

    // File names in the order the gallery holds them, after folder choice, search and sorting.
    static QStringList names(const G *g)
    {
        QStringList out;
        for (const QFileInfo &f : g->lavImgsArr)
            out << f.fileName();
        return out;
    }

    // Collects the texts of the timed popups that exist at this moment, shown or not, by walking
    // through the application's widgets; tests therefore ask whether a text is contained and not
    // how many there are.
    QStringList messages() const
    {
        QStringList out;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *t = qobject_cast<PopupTimer *>(w))
                out << t->message();
        return out;
    }

    // Finds the list row of a file by its name, or null when it is not listed. The pointer also
    // serves as an identity: a list built anew gives another row.
    FileGUI *row(const QString &fileName) const
    {
        for (TouchListItem *item : gallery()->touch_list->items()) {
            auto *r = qobject_cast<FileGUI *>(item);
            if (r && r->getFile().fileName() == fileName)
                return r;
        }
        return nullptr;
    }

    void choose(const QString &fileName)
    {
        FileGUI *r = row(fileName);
        QVERIFY2(r, qPrintable(fileName));
        tap(r);
    }

private slots:
    void initTestCase()
    {
        // Style and popup classes are set for the whole application, so once before the first test
        // is enough.
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    void init()
    {
        // The environment must exist before the document that runs in it.
        m_env = std::make_unique<TestEnv>();
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->show();
        // Taps are delivered to a window on the screen, so it has to be exposed before a test
        // begins.
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    void cleanup()
    {
        // The document goes first, while the environment it was built in still exists.
        m_doc.reset();
        m_env.reset();
    }

    void sortByName_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QStringList>("expected");
        // Case is ignored: "abc" comes before "ABD" because c precedes d. Comparing character
        // codes would put ABD.jpg first.
        QTest::newRow("flag on, A to Z") << true << QStringList{"abc.jpg", "ABD.jpg", "b.jpg"};
        QTest::newRow("flag off, Z to A") << false << QStringList{"b.jpg", "ABD.jpg", "abc.jpg"};
    }
    void sortByName()
    {
        QFETCH(bool, flag);
        QFETCH(QStringList, expected);
        QList<QFileInfo> files;
        for (const char *n : {"b.jpg", "abc.jpg", "ABD.jpg"})
            files << QFileInfo(picture(G::S, QString::fromLatin1(n)));
        // A new bar starts with the flag on, so the row with the flag off needs one change of
        // direction.
        GallerySortBar bar;
        if (!flag)
            bar.sort_order_change();
        bar.sort(files);
        QStringList got;
        for (const QFileInfo &f : files)
            got << f.fileName();
        QCOMPARE(got, expected);
    }

    // Pressing the key in force changes nothing; the direction twice gives the first order and looks.
    void sortBarPresses()
    {
        picture(G::S, QStringLiteral("vecchia.jpg"));
        // Keeps the two files' times apart, so that sorting by date has a definite answer.
        QTest::qWait(20);
        picture(G::S, QStringLiteral("nuova.jpg"));
        open();
        tap(gallery()->toggles[G::S]);
        GallerySortBar *bar = gallery()->sort_bar;
        QSignalSpy changed(bar, &GallerySortBar::changed);
        const QList<int> looks{bar->gal_sort_nome()->look(), bar->gal_sort_data()->look(),
                               bar->gal_sort_direz()->look()};
        // Look 2 marks the key in force and the direction in its first state, look 1 the others.
        QCOMPARE(looks, (QList<int>{2, 1, 2}));
        QCOMPARE(names(gallery()), (QStringList{"nuova.jpg", "vecchia.jpg"}));
        // The row's address is kept to show that pressing the active key does not rebuild the
        // list, which the names alone could not tell.
        FileGUI *before = row(QStringLiteral("nuova.jpg"));
        tap(bar->gal_sort_nome());
        tap(bar->gal_sort_nome());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(row(QStringLiteral("nuova.jpg")), before); // not listed again
        QCOMPARE(bar->gal_sort_nome()->look(), 2);

        tap(bar->gal_sort_data()); // newest first
        // The order is the same as by name, since nuova.jpg is both first in the alphabet and
        // newest; the looks and the reversed list below tell the two keys apart.
        QCOMPARE(names(gallery()), (QStringList{"nuova.jpg", "vecchia.jpg"}));
        QCOMPARE(bar->gal_sort_nome()->look(), 1);
        QCOMPARE(bar->gal_sort_data()->look(), 2);
        tap(bar->gal_sort_direz()); // oldest first
        QCOMPARE(names(gallery()), (QStringList{"vecchia.jpg", "nuova.jpg"}));
        QCOMPARE(bar->gal_sort_direz()->look(), 1);
        tap(bar->gal_sort_direz());
        QCOMPARE(names(gallery()), (QStringList{"nuova.jpg", "vecchia.jpg"}));
        QCOMPARE(bar->gal_sort_direz()->look(), 2);
    }

    void rowAndInfoTexts()
    {
        const QString path = picture(G::S, QStringLiteral("giocatori foto.jpeg"));
        // An afternoon hour with one-digit day and month shows the format at work: 15:07 must
        // appear as 03:07, on the twelve-hour clock, and 9 March as 09 and 03.
        const QDateTime when(QDate(2025, 3, 9), QTime(15, 7, 42));
        {
            QFile f(path);
            // The file must be open for its time to be set, and ReadWrite leaves its content in
            // place. The enclosing braces close it before the date is read back.
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
        }
        // Where the file system records a birth time (which cannot be set) the row shows that one.
        const QDateTime created = FileManager::creationDate(QFileInfo(path));
        // True where creationDate gives back the time just set. Otherwise the expected texts are
        // built from the date it did give, with the patterns written out.
        const bool settable = created == when;
        QCOMPARE(DateUtility::dataToStr(when, FileGUI::DATE_PATTERN), QStringLiteral("09-03-2025 03:07"));
        QCOMPARE(DateUtility::dataToStr(when, popup_infoimmagine::DATE_PATTERN), QStringLiteral("09/03/2025 03:07:42"));
        // The braces are needed: with round brackets the line would declare a function named r and
        // not create a row.
        FileGUI r{QFileInfo(path)};
        const QString rowDate = settable ? QStringLiteral("09-03-2025 03:07")
                                         : DateUtility::dataToStr(created, QStringLiteral("dd-MM-yyyy hh:mm"));
        QCOMPARE(r.nome_tf()->text(), QStringLiteral("giocatori foto"));
        QCOMPARE(r.data_tf()->text(), rowDate);
        popup_infoimmagine info;
        info.set_info(QFileInfo(path));
        QCOMPARE(info.creato_tf()->text(),
                 settable ? QStringLiteral("09/03/2025 03:07:42")
                          : DateUtility::dataToStr(created, QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        // A rename keeps the date shown.
        r.set_file(QFileInfo(QDir(folder(G::S)).filePath(QStringLiteral("rinominata.jpg"))));
        // No file of the new name exists on disk, so the date below can stay right only if the row
        // keeps the one it already had.
        QCOMPARE(r.nome_tf()->text(), QStringLiteral("rinominata"));
        QCOMPARE(r.data_tf()->text(), rowDate);
    }

    void sizes_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("expected");
        // Kilobytes are whole and rounded down: 1023 / 1024 gives 0, and 2048 / 1024 gives 2.
        QTest::newRow("one byte short") << 1023 << "0 KB";
        QTest::newRow("two kilobytes") << 2048 << "2 KB";
    }
    void sizes()
    {
        QFETCH(int, bytes);
        QFETCH(QString, expected);
        const QFileInfo file = bytesFile(QStringLiteral("dati.jpg"), bytes);
        popup_infoimmagine info;
        info.set_info(file);
        QCOMPARE(info.size_tf()->text(), expected);
        // The tooltip holds the full path with the platform's separators, so it can be read whole
        // even if the field is too narrow.
        QCOMPARE(info.path_tf()->toolTip(), QDir::toNativeSeparators(file.absoluteFilePath()));
    }

    // The information button opens nothing without a choice, then the one popup, above everything.
    void infoPopup()
    {
        picture(G::S, QStringLiteral("a.jpg"));
        open();
        tap(gallery()->infofile_btn);
        // The popup does not exist until it is first needed, so a null pointer here means that the
        // tap was ignored.
        QVERIFY(!gallery()->infoPopup());
        tap(gallery()->toggles[G::S]);
        choose(QStringLiteral("a.jpg"));
        tap(gallery()->infofile_btn);
        popup_infoimmagine *info = gallery()->infoPopup();
        QVERIFY(info && info->isVisible());
        QCOMPARE(info->parentWidget(), m_doc->popupLayer());
        tap(info->ok_btn());
        QVERIFY(!info->isVisible());
        tap(gallery()->infofile_btn);
        // Closing hides the popup without deleting it, and the second opening must show the same
        // object again.
        QCOMPARE(gallery()->infoPopup(), info);
        QVERIFY(info->isVisible());
    }

    void attachMode()
    {
        // The same file name in two folders shows which of them the search reads: T is closed to
        // attaching, S_RIS is open.
        picture(G::T, QStringLiteral("schema.jpg"));
        picture(G::S_RIS, QStringLiteral("schema.jpg"));
        picture(G::S_RIS, QStringLiteral("altro.jpg"));
        open();
        // A second gallery is built directly in attach mode on the popup layer, beside the
        // ordinary one of the scene.
        G g(true, m_doc->popupLayer());
        g.show();
        QTest::mouseClick(g.cerca_btn, Qt::LeftButton);
        QTest::keyClicks(g.cerca_input, QStringLiteral("SCHEMA"));
        // Typed capitals arrive in the field as small letters.
        QCOMPARE(g.cerca_input->text(), QStringLiteral("schema"));
        QCOMPARE(g.lavImgsArr.size(), 1);
        // Of the two files named schema.jpg the one found lies in the S_RIS folder, so the search
        // left out T.
        QCOMPARE(QFileInfo(g.lavImgsArr.first().absolutePath()).fileName(), QStringLiteral("Riscaldamento"));
        // This is a copy, not a reference, so it can be compared after the two refused toggles.
        const auto flags = g.foldSelect;
        QTest::mouseClick(g.toggles[G::M], Qt::LeftButton);
        QTest::mouseClick(g.toggles[G::T], Qt::LeftButton);
        QVERIFY(messages().contains(
            QStringLiteral("Non è possibile allegare immagini dalla Lavagna Tattica e dalla Lavagna Moduli")));
        QCOMPARE(g.foldSelect, flags);
        QCOMPARE(g.lavImgsArr.size(), 1);
        QCOMPARE(g.toggles[G::T]->property("look").toInt(), 1);
        // The exercise folders still switch, and the choice is what getScelta gives.
        QVERIFY(!g.getScelta());
        QTest::mouseClick(g.chiudi_cerca_btn, Qt::LeftButton);
        QTest::mouseClick(g.toggles[G::S_RIS], Qt::LeftButton);
        // With the search closed, the toggle lists its folder unfiltered: schema.jpg and
        // altro.jpg.
        QCOMPARE(g.lavImgsArr.size(), 2);
    }

    void previewAndFullscreen_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QSize>("full");
        QTest::newRow("board 1280x800") << QSize(1280, 800) << QSize(960, 600) << QSize(1280, 800);
        // The proportions stay and the tighter side decides. For the preview 1024 by 768 is scaled
        // by 600 / 768 to 800 by 600; for the full screen 800 / 768 gives a width of 1066.67,
        // rounded to 1067.
        QTest::newRow("4 by 3") << QSize(1024, 768) << QSize(800, 600) << QSize(1067, 800);
        // Here the height decides both times: 600 / 900 gives 400 by 600, and 800 / 900 gives a
        // width of 533.33, rounded to 533.
        QTest::newRow("portrait") << QSize(600, 900) << QSize(400, 600) << QSize(533, 800);
    }
    void previewAndFullscreen()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, preview);
        QFETCH(QSize, full);
        // The fetched size hides the method of the same name, so the method has to be called
        // through this.
        this->picture(G::S, QStringLiteral("p.jpg"), picture);
        open();
        tap(gallery()->fullscreen_btn); // nothing chosen: nothing happens
        QVERIFY(!gallery()->fullscreenCover());
        tap(gallery()->toggles[G::S]);
        choose(QStringLiteral("p.jpg"));
        QVERIFY(row(QStringLiteral("p.jpg"))->isSelected());
        // Decoding goes on after the tap has returned, so the preview is waited for.
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        QCOMPARE(gallery()->previewImage().size(), preview);
        tap(gallery()->fullscreen_btn);
        QWidget *cover = gallery()->fullscreenCover();
        QVERIFY(cover && cover->isVisible());
        QCOMPARE(cover->size(), QSize(1280, 800));
        // The cover always fills the stage; the size of the picture on it is checked through the
        // calculation alone.
        QCOMPARE(G::fitInside(picture, QSize(1280, 800)), full);
        tap(cover);
        QTRY_VERIFY(!gallery()->fullscreenCover());
    }

    void listingReadsTheFolders()
    {
        picture(G::S, QStringLiteral("a.jpg"));
        picture(G::S, QStringLiteral("MAIUSCOLO.JPG"));
        picture(G::S_RIS, QStringLiteral("r.jpeg"));
        open();
        // No folder is selected at the start, so the list is empty although the counters already
        // show what the folders hold.
        QVERIFY(gallery()->lavImgsArr.isEmpty());
        // The folder has two files but counts one: the name ending in .JPG in capitals is left
        // out, and it is missing from the list below too.
        QCOMPARE(gallery()->num_tf[G::S]->text(), QStringLiteral("1"));
        QVERIFY(gallery()->counters[G::S]->isVisibleTo(gallery()));
        // An empty folder shows no counter at all. isVisibleTo asks about the widget's own setting
        // relative to the gallery.
        QVERIFY(!gallery()->counters[G::T]->isVisibleTo(gallery()));
        tap(gallery()->toggles[G::S]);
        tap(gallery()->toggles[G::S_RIS]);
        QCOMPARE(names(gallery()), (QStringList{"a.jpg", "r.jpeg"}));
        picture(G::S, QStringLiteral("nuova.jpg")); // added outside the gallery
        // Switching one folder off reads the remaining one again, which brings in the new file and
        // raises its counter to 2.
        tap(gallery()->toggles[G::S_RIS]);
        QCOMPARE(names(gallery()), (QStringList{"a.jpg", "nuova.jpg"}));
        QCOMPARE(gallery()->num_tf[G::S]->text(), QStringLiteral("2"));
    }

    // A, then B before A decodes: only B is ever shown.
    void onlyTheLastChoiceShows()
    {
        // The sizes tell the previews apart: this square one would give 600 by 600, while b.jpg
        // gives 960 by 600.
        picture(G::S, QStringLiteral("a.jpg"), QSize(1200, 1200), Qt::red);
        picture(G::S, QStringLiteral("b.jpg"), QSize(1280, 800), Qt::blue);
        open();
        tap(gallery()->toggles[G::S]);
        choose(QStringLiteral("a.jpg"));
        choose(QStringLiteral("b.jpg"));
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        // Leaves time for a late decode of a.jpg to arrive; if it were not discarded, it would
        // replace the preview and change the size checked next.
        QTest::qWait(200);
        QCOMPARE(gallery()->previewImage().size(), QSize(960, 600));
        QCOMPARE(gallery()->getScelta()->fileName(), QStringLiteral("b.jpg"));
        QVERIFY(!row(QStringLiteral("a.jpg"))->isSelected());
        QVERIFY(row(QStringLiteral("b.jpg"))->isSelected());
    }

    void unreadablePicture()
    {
        const QString path = picture(G::S, QStringLiteral("via.jpg"));
        open();
        tap(gallery()->toggles[G::S]);
        // Removed after the listing, so the row can still be tapped and the failure happens when
        // the picture is loaded.
        QFile::remove(path);
        choose(QStringLiteral("via.jpg"));
        QTRY_VERIFY(messages().contains(QStringLiteral("Errore durante il caricamento dell'immagine")));
        QVERIFY(gallery()->previewImage().isNull());
        // The choice stays in force although there is no picture to show.
        QVERIFY(gallery()->getScelta());
    }

    void deleteFails()
    {
        const QString path = picture(G::S, QStringLiteral("a.jpg"));
        picture(G::S, QStringLiteral("b.jpg"));
        open();
        tap(gallery()->toggles[G::S]);
        choose(QStringLiteral("a.jpg"));
        // The preview must be there before the failed delete, or the later check that it was kept
        // would prove nothing.
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        tap(gallery()->elimina_img_btn);
        auto *question = m_doc->popupLayer()->findChild<Popup_si_annulla *>();
        QVERIFY(question);
        QCOMPARE(question->messaggio()->text(),
                 QStringLiteral("L'immagine selezionata sarà eliminata. Vuoi continuare?"));
        // Gone meanwhile (the file system refuses the delete): nothing but the message changes.
        QVERIFY(QFile::remove(path));
        // The confirmation reaches a file that is no longer there, so the delete fails. The list
        // is not read again either, which is why a.jpg is still in it.
        tap(question->si_btn());
        QVERIFY(messages().contains(QStringLiteral("Errore durante l'eliminazione dell'immagine")));
        QCOMPARE(gallery()->getScelta()->fileName(), QStringLiteral("a.jpg"));
        QVERIFY(!gallery()->previewImage().isNull());
        QCOMPARE(names(gallery()), (QStringList{"a.jpg", "b.jpg"}));
    }

    void deleteThenButtonsIdle()
    {
        const QString path = picture(G::S, QStringLiteral("a.jpg"));
        picture(G::S, QStringLiteral("b.jpg"));
        picture(G::S_RIS, QStringLiteral("r.jpg"));
        open();
        tap(gallery()->toggles[G::S]);
        choose(QStringLiteral("a.jpg"));
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        tap(gallery()->cerca_btn);
        // The search for "b" hides the row of a.jpg, but the choice remains, and the delete button
        // acts on the choice.
        QTest::keyClicks(gallery()->cerca_input, QStringLiteral("b"));
        tap(gallery()->elimina_img_btn);
        tap(m_doc->popupLayer()->findChild<Popup_si_annulla *>()->si_btn());
        QVERIFY(!QFile::exists(path));
        QVERIFY(messages().contains(QStringLiteral("Immagine eliminata")));
        QVERIFY(!gallery()->getScelta());
        QVERIFY(gallery()->previewImage().isNull());
        // Search open: the selected folders are listed and the text stays.
        QCOMPARE(names(gallery()), (QStringList{"b.jpg"}));
        QCOMPARE(gallery()->cerca_input->text(), QStringLiteral("b"));
        tap(gallery()->toggles[G::S_RIS]);
        // r.jpg does not contain "b" and is listed all the same: after the delete the selected
        // folders decide the list, while the typed text merely stays in its field.
        QCOMPARE(names(gallery()), (QStringList{"b.jpg", "r.jpg"}));
        QCOMPARE(gallery()->cerca_input->text(), QStringLiteral("b"));

        // The number of popup layer children is the upper limit for the check after the taps;
        // message popups may vanish in between, so fewer is accepted.
        const int popups = m_doc->popupLayer()->children().size();
        QSignalSpy renames(gallery(), &G::renameRequested);
        QSignalSpy moves(gallery(), &G::moveRequested);
        // These six buttons work on the chosen picture. With the choice gone none may open a
        // popup, send a request or share a file.
        for (QPushButton *b : {gallery()->fullscreen_btn, gallery()->infofile_btn, gallery()->rinomina_galleria,
                               gallery()->movefile_btn, gallery()->elimina_img_btn, gallery()->image_condividi})
            tap(b);
        QVERIFY(!gallery()->fullscreenCover());
        QVERIFY(!gallery()->infoPopup());
        QCOMPARE(renames.count() + moves.count(), 0);
        QVERIFY(!m_doc->popupLayer()->findChild<Popup_si_annulla *>());
        QVERIFY(m_doc->popupLayer()->children().size() <= popups);
        QVERIFY(m_env->platform().sharedFiles.isEmpty());
    }

    void shareAndBack()
    {
        picture(G::S, QStringLiteral("a.jpg"));
        open();
        QCOMPARE(gallery()->galleria_buttons_sw->currentIndex(), 1);
        tap(gallery()->toggles[G::S]);
        choose(QStringLiteral("a.jpg"));
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        // Sharing is switched on in the test platform before the tap; that platform records the
        // file names in place of sending anything.
        m_env->platform().shareAvailable = true;
        tap(gallery()->image_condividi);
        QCOMPARE(m_env->platform().sharedFiles, QStringList{"a.jpg"});
        tap(gallery()->Back_galleria);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
    }

    // The empty gallery, a list with a preview, full screen and the information popup, for looking
    // at: written only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(out);
        // The short wait lets pending layout and painting finish, so the saved picture does not
        // show a half-updated window.
        auto shot = [&](const QString &name) {
            QTest::qWait(100);
            QVERIFY(m_doc->grab().save(QDir(out).filePath(name + QStringLiteral(".png"))));
        };
        open();
        shot(QStringLiteral("galleria_vuota"));
        // A board-like picture: a pitch with a few marks.
        QImage board(1280, 800, QImage::Format_RGB32);
        board.fill(QColor(46, 125, 50));
        {
            // The painter lives in a block of its own, so it has finished with the image before
            // the image is saved.
            QPainter p(&board);
            p.setPen(QPen(Qt::white, 6));
            p.drawRect(40, 40, 1200, 720);
            p.drawLine(640, 40, 640, 760);
            p.drawEllipse(QPoint(640, 400), 110, 110);
            p.setBrush(Qt::red);
            // The marks stand 120 pixels apart, alternating between heights 250 and 450.
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(QPoint(300 + i * 120, 250 + (i % 2) * 200), 22, 22);
        }
        // The text has 62 characters and is cut to 56, which ends it at "cambio"; the same cut is
        // used later to find the row.
        const QString lungo = QStringLiteral("Possesso palla a tre squadre con sponde esterne e cambio gioco");
        board.save(QDir(folder(G::S_POS)).filePath(lungo.left(56) + QStringLiteral(".jpg")), "JPG");
        // Odd numbers of i go to S_RIS and even ones to S_POS, six pictures each, with the hue
        // moving 30 degrees a step so that neighbours differ.
        for (int i = 0; i < 12; ++i)
            this->picture(i % 2 ? G::S_RIS : G::S_POS, QStringLiteral("esercizio %1.jpg").arg(i + 1), QSize(640, 400),
                          QColor::fromHsv(i * 30, 160, 200));
        this->picture(G::T, QStringLiteral("tattica.jpg"));
        // The gallery is already open, and showing the position already shown does nothing; going
        // by way of home discards the screen and makes a new one that counts the new pictures.
        m_doc->showPosition(QStringLiteral("home"), 1);
        open();
        tap(gallery()->toggles[G::S_POS]);
        tap(gallery()->toggles[G::S_RIS]);
        tap(gallery()->sort_bar->gal_sort_direz()); // Z to A: the long name comes first
        QTest::qWait(100);
        // The row is looked up in the current list, so both toggles and the change of direction
        // have to come first.
        choose(lungo.left(56) + QStringLiteral(".jpg"));
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        shot(QStringLiteral("galleria_anteprima"));
        tap(gallery()->fullscreen_btn);
        shot(QStringLiteral("galleria_schermo_intero"));
        tap(gallery()->fullscreenCover());
        // The cover has to be gone before the next tap, or it would still lie over the information
        // button.
        QTRY_VERIFY(!gallery()->fullscreenCover());
        tap(gallery()->infofile_btn);
        shot(QStringLiteral("galleria_info"));
        tap(gallery()->infoPopup()->ok_btn());
        tap(gallery()->cerca_btn);
        // Four of the names contain this text, those numbered 1, 10, 11 and 12, so the picture
        // shows a list with several hits.
        QTest::keyClicks(gallery()->cerca_input, QStringLiteral("esercizio 1"));
        shot(QStringLiteral("galleria_cerca"));
    }
};

QTEST_MAIN(TestGalleriaEsercizio)
#include "tst_galleriaesercizio.moc"
