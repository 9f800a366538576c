/*
 * Drives the season gallery and its rename popup through taps and key strokes on a real document
 * window, then compares the lists, counters, previews, messages and files left on disk. A test
 * first writes its pictures into the season folder and then calls open(), since the gallery reads
 * the folder on entry. Helpers such as choose(), search() and renameChosen() act on the gallery
 * that open() has put on the stage. The environment and the document are rebuilt for each test,
 * and the season travels to the screen through the session. Decoding and closing finish later in
 * the event loop, so those results are awaited with QTRY_VERIFY.
 */
#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SessionKeys.h"
#include "StageTap.h"
#include "TestEnv.h"
#include "entity/Stagione.h"
#include "gui/FileGUI.h"
#include "gui/TouchList.h"
#include "screens/galleries/GalleriaStagioneScreen.h"
#include "screens/galleries/Popup_rinomina_scrnstag.h"
#include "screens/galleries/popup_allega_stagione_131.h"
#include "screens/galleries/popup_infoimmagine.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "widgets/FullscreenCover.h"
#include "widgets/GallerySortBar.h"
#include "widgets/PictureNameField.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

// The season gallery and its rename popup on a season folder of small pictures drawn here: filing by
// name, counters, search, choice and preview, full screen, delete, rename with its clash page and its
// space check, and a folder that cannot be read.
class TestGalleriaStagione : public QObject
{
    Q_OBJECT

    using G = popup_allega_stagione_131;
    using R = Popup_rinomina_scrnstag;

    // Rebuilt by init() for each test. It is declared before the document so that it also outlives
    // it if the members are destroyed in the default order.
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<DocumentClass> m_doc;
    // The same value that init() puts in the session, so the fixtures and the screen work on one
    // folder.
    Stagione m_stagione{7, 2024, 5, QStringLiteral("Esordienti"), QStringLiteral("A.S.D. Orvalda"), 2};

    // Asked for on each call and not stored, so a test gets the path while its own environment is
    // in place.
    QString folder() const { return m_stagione.getFolder(); }
    QString path(const QString &name) const { return QDir(folder()).filePath(name); }

    // Writes one plain picture into the season folder and returns its full path. The format is
    // given explicitly, so a name ending in .jpeg or .JPG still holds JPEG data. A failed save
    // ends the run through qFatal, because QVERIFY cannot be used in a function that returns a
    // value.
    QString picture(const QString &name, QSize size = QSize(64, 40), QColor color = Qt::darkGreen) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        const QString p = path(name);
        if (!image.save(p, "JPG"))
            qFatal("fixture picture not written");
        return p;
    }

    // An unreadable file gives an empty array. A real SHA-1 value has 20 bytes, so a comparison
    // with the hash of an existing file then fails instead of passing unnoticed.
    static QByteArray hashOf(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
    }

    // Hidden files are included, so a leftover working file would show up in the comparison;
    // folders are not. The sort is by character code, so expected lists must follow it: "giocatori
    // nuova.jpeg" comes before "giocatori nuova.jpg" because e precedes g.
    QStringList folderNames() const
    {
        QStringList names = QDir(folder()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
        names.sort();
        return names;
    }

    GalleriaStagioneScreen *screen() const { return m_doc->screen<GalleriaStagioneScreen>(); }
    // Goes through screen() without a check, so open() must have succeeded first.
    G *gallery() const { return screen()->galleria; }
    // Null when no rename popup is in the layer. Tests wait on this after a closing button and
    // look the popup up again instead of keeping the old pointer.
    R *renamePopup() const { return m_doc->popupLayer()->findChild<R *>(); }
    void tap(QWidget *w) { StageTap::on(*m_doc, w); }

    // Enters the gallery. Pictures written after this call are not part of the visit. A failed
    // QVERIFY here leaves only this helper: the test is marked as failed, but its next line still
    // runs.
    void open()
    {
        m_doc->showPosition(QStringLiteral("galleria_stagione"), 1);
        QVERIFY(screen());
        QVERIFY(gallery());
    }

    // Looks through all the widgets of the application, not just the document's children, so a
    // message counts whatever its parent is. The order of the widgets is not fixed, so tests ask
    // for a text with contains() or for an empty list.
    QStringList messages() const
    {
        QStringList out;
        for (QWidget *w : QApplication::allWidgets())
            if (auto *t = qobject_cast<PopupTimer *>(w))
                out << t->message();
        return out;
    }

    void choose(const QString &fileName)
    {
        // The row is scrolled into view before the tap, as a long list may hold it outside the
        // visible part. A name that is not listed gives -1; the scroll is then skipped and the
        // check on the row reports the name.
        const qsizetype position = gallery()->listedNames().indexOf(fileName);
        if (position >= 0)
            gallery()->touch_list->ensureRowVisible(int(position));
        FileGUI *r = gallery()->rowOf(fileName);
        QVERIFY2(r, qPrintable(fileName));
        tap(r);
    }

    // Choosing starts a decode that ends later, so this waits for an image. It accepts whatever
    // image is there; tests that care which picture is shown also compare its size.
    void chooseShown(const QString &fileName)
    {
        choose(fileName);
        QTRY_VERIFY(!gallery()->previewImage().isNull());
    }

    void search(const QString &text)
    {
        // The button is tapped only when the field is hidden, so the helper can be called again
        // during an open search.
        if (!gallery()->cerca_input->isVisible())
            tap(gallery()->cerca_btn);
        // With the old text selected, the first key replaces it. An empty text has no key to send,
        // so Backspace removes the selection instead.
        gallery()->cerca_input->selectAll();
        if (text.isEmpty())
            QTest::keyClick(gallery()->cerca_input, Qt::Key_Backspace);
        else
            QTest::keyClicks(gallery()->cerca_input, text);
    }

    // Opens the rename popup on the chosen row and confirms the custom part typed.
    void renameChosen(const QString &custom)
    {
        tap(gallery()->rinomina_galleria);
        R *popup = renamePopup();
        QVERIFY(popup);
        // insert() replaces the selected text and passes the field's validation, as a paste would.
        popup->custom_tf->selectAll();
        popup->custom_tf->insert(custom);
        // On a name clash the popup stays open on its second page, and the caller has to answer
        // it.
        tap(popup->ok_rinomina_btn);
    }

    // Visibility is asked relative to the gallery, so the answer does not depend on whether the
    // window itself is on screen.
    bool counterShown(G::Key key) const { return gallery()->counters[key]->isVisibleTo(gallery()); }

private slots:
    // These settings belong to the application and not to one document, so they are made once,
    // before the first document exists.
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    // The session gets its season before the document is built, so it is there when the gallery
    // opens. The document starts idle and the gallery is left to open(), which gives the test time
    // to write its files.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        App::getSession().set(SessionKeys::CUR_STAGIONE, QVariant::fromValue(m_stagione));
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->show();
        // Taps need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    // Takes things down in the reverse order of init(): the document goes while the session value
    // and the environment are still there for its widgets.
    void cleanup()
    {
        m_doc.reset();
        App::getSession().remove(SessionKeys::CUR_STAGIONE);
        m_env.reset();
    }

    // The names are judged alone, with no file or gallery. The first row holds both the call-ups
    // word and the formation word and must land in the call-ups, which fixes the order of the two
    // rules. The A and a rows show that the training prefix depends on case.
    void categoria_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key"); // -1: no category
        QTest::newRow("call-ups before formation") << "P03_20160110_convocazioni formazione.jpg" << int(G::PART_CONV);
        QTest::newRow("formation 3D") << "P03_20160110_formazione3D.jpg" << int(G::PART_FORM);
        QTest::newRow("assignments") << "P12_20160110_consegne.jpeg" << int(G::PART_CONS);
        QTest::newRow("result") << "P12_20160110_risultato.jpg" << int(G::PART_RIS);
        QTest::newRow("P without a word") << "P01_x.jpg" << -1;
        QTest::newRow("training") << "A004_20240110.jpg" << int(G::ALLEN);
        QTest::newRow("lower-case a") << "a01.jpg" << -1;
        QTest::newRow("players statistics") << "Stat_giocatori.jpg" << int(G::STAT_STAG);
        QTest::newRow("trainings statistics") << "Stat_allenamenti mese.jpg" << int(G::STAT_ALLEN);
        QTest::newRow("matches statistics") << "Stat_partite.jpg" << int(G::STAT_PART);
        QTest::newRow("player sheet") << "Scheda_RossiMario_partite.jpg" << int(G::STAT_GIOC);
        QTest::newRow("squad") << "giocatori foto.jpg" << int(G::ROSA);
        QTest::newRow("evaluation") << "Voti_RossiMario.jpg" << int(G::VALUT_GEN);
        QTest::newRow("team ranking") << "ValutaGlobale.jpg" << int(G::VALUT_GEN);
        QTest::newRow("test player") << "TestGioc RossiMario.jpg" << int(G::VALUT_ATL);
        QTest::newRow("team photo") << "squadra.jpg" << -1;
        QTest::newRow("logo") << "logo_squadra.jpg" << -1;
    }
    void categoria()
    {
        QFETCH(QString, name);
        QFETCH(int, key);
        const std::optional<G::Key> got = G::categoria(name);
        // A missing category becomes -1, so finding one where none is expected fails just like
        // finding the wrong one.
        QCOMPARE(got ? int(*got) : -1, key);
    }

    // The expected lists follow from the nine names written by searchFinds(). "giocatori
    // foto.jpeg" does not contain "jpg"; A005.JPG, a01.jpg, P01_x.jpg and the two squadra pictures
    // have no category, so a search cannot find them even when the text matches. "JPG" gives the
    // same result as "jpg" because the typed text is put in lower case.
    void searchFinds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        const QStringList jpgs{"A004_20240110.jpg", "P03_20160110_convocazioni formazione.jpg",
                               "TestGioc RossiMario.jpg"};
        QTest::newRow("jpg") << "jpg" << jpgs;
        QTest::newRow("JPG") << "JPG" << jpgs;
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("skipped names") << "squadra" << QStringList();
        QTest::newRow("uncategorised P") << "p01" << QStringList();
    }
    // Entry files and counts the pictures; a search runs over all twelve categories, on or off.
    void searchFinds()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        for (const char *n :
             {"P03_20160110_convocazioni formazione.jpg", "A004_20240110.jpg", "giocatori foto.jpeg",
              "TestGioc RossiMario.jpg", "P01_x.jpg", "a01.jpg", "A005.JPG", "squadra.jpg", "logo_squadra.jpg"})
            picture(QString::fromLatin1(n));
        open();
        // Entry counts the pictures but lists none until a category is turned on.
        QVERIFY(gallery()->listedNames().isEmpty());
        // Four of the nine files are filed, one in each of these categories. The count of 1 for
        // the trainings shows that A005.JPG was left out beside A004_20240110.jpg.
        for (G::Key k : {G::PART_CONV, G::ALLEN, G::ROSA, G::VALUT_ATL}) {
            QVERIFY(counterShown(k));
            QCOMPARE(gallery()->num_tf[k]->text(), QStringLiteral("1"));
        }
        // The other eight categories are empty, and an empty category hides its counter instead of
        // showing 0.
        for (G::Key k : {G::PART_FORM, G::PART_CONS, G::PART_RIS, G::STAT_STAG, G::STAT_ALLEN, G::STAT_PART,
                         G::STAT_GIOC, G::VALUT_GEN})
            QVERIFY(!counterShown(k));
        // Gives the gallery a list of its own, so that closing the search has something to bring
        // back.
        tap(gallery()->toggles[G::ROSA]);
        QCOMPARE(gallery()->listedNames(), QStringList{"giocatori foto.jpeg"});

        // Makes the field non-empty first. Without it the empty row would press Backspace in an
        // empty field, nothing would change, and the clearing of a search would go untested.
        search(QStringLiteral("x"));
        search(text);
        QCOMPARE(gallery()->cerca_input->text(), text.toLower());
        QCOMPARE(gallery()->listedNames(), expected);
        QCOMPARE(gallery()->touch_list->count(), int(expected.size()));
        // Closing the search drops what it found and returns to the categories that are on.
        tap(gallery()->chiudi_cerca_btn);
        QCOMPARE(gallery()->listedNames(), QStringList{"giocatori foto.jpeg"});
        QVERIFY(gallery()->cerca_btn->isVisible());
    }

    // A toggle and the sort act on the search as at any time; the text stays in the field.
    void toggleAndSortDuringSearch()
    {
        picture(QStringLiteral("giocatori elenco.jpg"));
        // Keeps the two modification times apart, so that the sort by date has one definite
        // answer: the A001 picture is the newer.
        QTest::qWait(20);
        picture(QStringLiteral("A001_20240101.jpg"));
        open();
        tap(gallery()->toggles[G::ROSA]);
        tap(gallery()->cerca_btn);
        // An open search without text draws no rows, while listedNames() still reports the
        // pictures of the category that is on.
        QCOMPARE(gallery()->touch_list->count(), 0);
        QCOMPARE(gallery()->listedNames(), QStringList{"giocatori elenco.jpg"}); // the working set is kept
        search(QStringLiteral("a0"));
        QCOMPARE(gallery()->listedNames(), QStringList{"A001_20240101.jpg"});
        // The toggle replaces the found rows by those of both categories that are on. The squad
        // picture comes back although it does not contain "a0".
        tap(gallery()->toggles[G::ALLEN]);
        QCOMPARE(gallery()->listedNames(), (QStringList{"A001_20240101.jpg", "giocatori elenco.jpg"}));
        QCOMPARE(gallery()->cerca_input->text(), QStringLiteral("a0"));
        tap(gallery()->gal_sort_by->gal_sort_data()); // newest first
        QCOMPARE(gallery()->listedNames(), (QStringList{"A001_20240101.jpg", "giocatori elenco.jpg"}));
        // By name and by newest date the two pictures stand in the same order, so only this change
        // of direction moves them.
        tap(gallery()->gal_sort_by->gal_sort_direz());
        QCOMPARE(gallery()->listedNames(), (QStringList{"giocatori elenco.jpg", "A001_20240101.jpg"}));
    }

    // A picture found in a category that is off, then deleted.
    void deleteSearchFoundRow()
    {
        const QString gone = picture(QStringLiteral("TestGioc RossiMario.jpg"));
        picture(QStringLiteral("giocatori foto.jpg"));
        open();
        tap(gallery()->toggles[G::ROSA]);
        // The ranking of this picture's category is not needed: it is off, and the search still
        // finds the name, with "rossi" matching "Rossi".
        search(QStringLiteral("rossi"));
        chooseShown(QStringLiteral("TestGioc RossiMario.jpg"));
        tap(gallery()->elimina_img_btn);
        auto *question = m_doc->popupLayer()->findChild<Popup_si_annulla *>();
        QVERIFY(question);
        QCOMPARE(question->messaggio()->text(),
                 QStringLiteral("L'immagine selezionata sarà eliminata. Vuoi continuare?"));
        tap(question->si_btn());
        QVERIFY(!QFile::exists(gone));
        QVERIFY(messages().contains(QStringLiteral("Immagine eliminata")));
        // The last picture of the category has gone, so its count falls to 0 and the counter
        // hides.
        QVERIFY(!counterShown(G::VALUT_ATL));
        // The squad picture does not match "rossi": after the delete the list is again that of the
        // categories that are on.
        QCOMPARE(gallery()->listedNames(), QStringList{"giocatori foto.jpg"});
        QVERIFY(!gallery()->sceltaFile());
        QVERIFY(gallery()->previewImage().isNull());
        // Nothing chosen: the buttons do nothing.
        m_env->platform().shareAvailable = true;
        // Sharing was made available just before, so the empty list of shared files below is due
        // to the missing choice and not to a platform that cannot share.
        for (QPushButton *b : {gallery()->fullscreen_btn, gallery()->infofile_btn, gallery()->rinomina_galleria,
                               gallery()->elimina_img_btn, gallery()->image_condividi})
            tap(b);
        QVERIFY(!gallery()->fullscreenCover());
        QVERIFY(!gallery()->infoPopup());
        QVERIFY(!renamePopup());
        QVERIFY(!m_doc->popupLayer()->findChild<Popup_si_annulla *>());
        QVERIFY(m_env->platform().sharedFiles.isEmpty());
    }

    // The row, the choice, the preview and the count may change only after the file has really
    // been deleted. A refused delete must leave all four as they were.
    void deleteFails()
    {
        const QString p = picture(QStringLiteral("giocatori foto.jpg"));
        open();
        tap(gallery()->toggles[G::ROSA]);
        chooseShown(QStringLiteral("giocatori foto.jpg"));
        tap(gallery()->elimina_img_btn);
        QVERIFY(QFile::remove(p)); // gone meanwhile: the file system refuses the delete
        tap(m_doc->popupLayer()->findChild<Popup_si_annulla *>()->si_btn());
        QVERIFY(messages().contains(QStringLiteral("Errore durante l'eliminazione dell'immagine")));
        QCOMPARE(gallery()->sceltaFile()->fileName(), QStringLiteral("giocatori foto.jpg"));
        QVERIFY(!gallery()->previewImage().isNull());
        QCOMPARE(gallery()->num_tf[G::ROSA]->text(), QStringLiteral("1"));
    }

    // The chosen row stays chosen, with its preview, while the list changes around it.
    void choiceSurvivesFiltering()
    {
        picture(QStringLiteral("giocatori foto.jpg"));
        picture(QStringLiteral("A001_20240101.jpg"));
        open();
        tap(gallery()->toggles[G::ROSA]);
        chooseShown(QStringLiteral("giocatori foto.jpg"));
        // Takes the chosen row out of the list. The info popup opened below still names that file,
        // so the choice must be kept apart from the rows shown.
        tap(gallery()->toggles[G::ROSA]);
        tap(gallery()->toggles[G::ALLEN]);
        QCOMPARE(gallery()->listedNames(), QStringList{"A001_20240101.jpg"});
        QVERIFY(!gallery()->previewImage().isNull());
        tap(gallery()->infofile_btn);
        QVERIFY(gallery()->infoPopup() && gallery()->infoPopup()->isVisible());
        QVERIFY(gallery()->infoPopup()->path_tf()->toolTip().endsWith(QStringLiteral("giocatori foto.jpg")));
        tap(gallery()->infoPopup()->ok_btn());
        tap(gallery()->toggles[G::ROSA]);
        // The row is back in the list and must be marked again from the kept choice, without a new
        // tap.
        QVERIFY(gallery()->rowOf(QStringLiteral("giocatori foto.jpg"))->isSelected());
        QVERIFY(!gallery()->rowOf(QStringLiteral("A001_20240101.jpg"))->isSelected());
    }

    // A, then B before A decodes: only B is ever shown.
    void onlyTheLastChoiceShows()
    {
        // The two shapes tell the previews apart: in an area of 960 x 600 the square picture would
        // come out as 600 x 600, the second one as 960 x 600.
        picture(QStringLiteral("giocatori a.jpg"), QSize(1200, 1200), Qt::red);
        picture(QStringLiteral("giocatori b.jpg"), QSize(1280, 800), Qt::blue);
        open();
        tap(gallery()->toggles[G::ROSA]);
        choose(QStringLiteral("giocatori a.jpg"));
        choose(QStringLiteral("giocatori b.jpg"));
        QTRY_VERIFY(!gallery()->previewImage().isNull());
        // Leaves time for a late result of the first decode to arrive; if it were accepted, it
        // would replace the second preview and the size check would fail.
        QTest::qWait(200);
        QCOMPARE(gallery()->previewImage().size(), QSize(960, 600));
        QCOMPARE(gallery()->sceltaFile()->fileName(), QStringLiteral("giocatori b.jpg"));
        QVERIFY(!gallery()->rowOf(QStringLiteral("giocatori a.jpg"))->isSelected());
    }

    // A picture is scaled by the smaller of the two ratios. For 2000 x 600 the preview ratio is
    // 960/2000 = 0.48, giving 960 x 288, and full screen uses 1280/2000 = 0.64, giving 1280 x 384.
    // For 600 x 900 the height decides: 800/900 gives a width of 533, and (1280 - 533) / 2 = 373.5
    // becomes a left edge of 373.
    void previewAndFullscreen_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<QSize>("full");
        QTest::addColumn<int>("fullLeft");
        QTest::newRow("wider than 1.6") << QSize(2000, 600) << QSize(960, 288) << QSize(1280, 384) << 0;
        QTest::newRow("report page") << QSize(1280, 800) << QSize(960, 600) << QSize(1280, 800) << 0;
        QTest::newRow("portrait") << QSize(600, 900) << QSize(400, 600) << QSize(533, 800) << 373;
    }
    void previewAndFullscreen()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, preview);
        QFETCH(QSize, full);
        QFETCH(int, fullLeft);
        // The fetched size hides the method of the same name, so this-> is needed.
        this->picture(QStringLiteral("giocatori foto.jpg"), picture);
        open();
        tap(gallery()->toggles[G::ROSA]);
        chooseShown(QStringLiteral("giocatori foto.jpg"));
        QCOMPARE(gallery()->previewImage().size(), preview);
        QLabel *area = gallery()->anteprima_img_mc;
        // The area keeps its full size whatever the picture; a smaller preview sits at its top
        // left.
        QCOMPARE(area->size(), QSize(960, 600));
        QCOMPARE(area->alignment(), Qt::AlignLeft | Qt::AlignTop);
        tap(gallery()->fullscreen_btn);
        FullscreenCover *cover = gallery()->fullscreenCover();
        QVERIFY(cover);
        QCOMPARE(cover->geometry(), QRect(0, 0, 1280, 800));
        QCOMPARE(cover->pictureSize(), full);
        // Full screen centres a picture across but not down: the wide one, 384 high on a stage of
        // 800, still starts at 0.
        QCOMPARE(cover->picturePos(), QPoint(fullLeft, 0));
        tap(cover);
        QTRY_VERIFY(!gallery()->fullscreenCover());
    }

    // Two different failures: a file that opens but holds no picture stays silent, while a file
    // that has gone gives a message. Neither shows a preview.
    void unreadableOrUndecodable()
    {
        const QString p = picture(QStringLiteral("giocatori via.jpg"));
        {
            // The block closes the file, and so flushes it, before the gallery reads the folder.
            QFile f(path(QStringLiteral("giocatori rotta.jpg")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture");
        }
        open();
        tap(gallery()->toggles[G::ROSA]);
        choose(QStringLiteral("giocatori rotta.jpg"));
        // Nothing is expected to appear, so there is no condition to wait for; a fixed pause gives
        // a wrong message or preview time to show.
        QTest::qWait(200);
        QVERIFY(gallery()->previewImage().isNull());
        QVERIFY(messages().isEmpty());
        tap(gallery()->fullscreen_btn);
        QVERIFY(!gallery()->fullscreenCover());

        // Removed only after entry, as the picture has to be listed before it can be chosen.
        QFile::remove(p);
        choose(QStringLiteral("giocatori via.jpg"));
        QTRY_VERIFY(messages().contains(QStringLiteral("Errore durante il caricamento dell'immagine")));
        QVERIFY(gallery()->previewImage().isNull());
        QCOMPARE(gallery()->sceltaFile()->fileName(), QStringLiteral("giocatori via.jpg"));
    }

    // A season folder that cannot be listed (here a file stands where it should be): nothing listed,
    // the counters hidden, a message; nothing is touched.
    void folderCannotBeListed()
    {
        // absolutePath() gives a cleaned path that can serve as a file name once the folder has
        // been removed. A file in its place makes listing fail without relying on access rights.
        const QString where = QDir(m_stagione.getFolder()).absolutePath();
        QVERIFY(QDir(where).removeRecursively());
        {
            QFile f(where);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        open();
        QTRY_VERIFY(messages().contains(QStringLiteral("Impossibile leggere le immagini della stagione")));
        for (int k = 0; k < G::CATEGORIES; ++k)
            QVERIFY(!gallery()->counters[k]->isVisibleTo(gallery()));
        tap(gallery()->toggles[G::ROSA]);
        QVERIFY(gallery()->listedNames().isEmpty());
        // The one byte written above must still be there: the gallery may not replace the file by
        // a new folder.
        QVERIFY(QFileInfo(where).isFile());
        QCOMPARE(QFileInfo(where).size(), 1);
        tap(gallery()->Back_galleria);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
    }

    // The name is split at its first blank and the extension is left out of both parts.
    // "TestSesVoti Prova di marzo.jpeg" gives "TestSesVoti" and "Prova di marzo"; without a blank
    // the whole name is the fixed part.
    void renamePopupOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("custom");
        QTest::newRow("squad photos") << "giocatori foto.jpg"
                                      << "giocatori"
                                      << "foto";
        QTest::newRow("no blank") << "P03_20160110_convocazioni.jpg"
                                  << "P03_20160110_convocazioni"
                                  << "";
        QTest::newRow("blanks in the custom part") << "TestSesVoti Prova di marzo.jpeg"
                                                   << "TestSesVoti"
                                                   << "Prova di marzo";
    }
    void renamePopupOpens()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QFETCH(QString, custom);
        // Built on the stack without a layer or a callback, which is enough for looking at its
        // fields.
        R popup(QFileInfo(picture(name)));
        QCOMPARE(popup.base_tf->text(), base);
        QVERIFY(popup.base_tf->isReadOnly());
        QCOMPARE(popup.custom_tf->text(), custom);
        QCOMPARE(popup.pagina(), R::Pagina::Nome);
        // The custom part cannot take a folder separator, typed or pasted.
        QTest::keyClicks(popup.custom_tf, QStringLiteral("/"));
        // The whole insertion is refused, not just the separator: the letters a and b do not
        // arrive either.
        popup.custom_tf->insert(QStringLiteral("a/b"));
        QCOMPARE(popup.custom_tf->text(), custom);
    }

    // The result ends in .jpg even when the source is a .jpeg, and a name counts as taken under
    // either ending. So "foto.jpeg" clashes with itself and becomes "foto.jpg", while an existing
    // "nuova.jpeg" raises the question but survives, because the file written is "nuova.jpg". Only
    // an existing file with exactly the final name is replaced.
    void renameOutcomes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("clash");
        QTest::addColumn<QString>("renamed");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("blanks only: the base alone") << "giocatori foto.jpg" << QStringList() << "   " << false
                                                     << "giocatori.jpg" << QStringList{"giocatori.jpg"};
        QTest::newRow("trimmed, inner blanks kept")
            << "giocatori foto.jpg" << QStringList() << "  prima  squadra " << false << "giocatori prima  squadra.jpg"
            << QStringList{"giocatori prima  squadra.jpg"};
        QTest::newRow("taken only as jpeg")
            << "giocatori foto.jpeg" << QStringList{"giocatori nuova.jpeg"} << "  nuova " << true
            << "giocatori nuova.jpg" << QStringList{"giocatori nuova.jpeg", "giocatori nuova.jpg"};
        QTest::newRow("own name of a jpeg") << "giocatori foto.jpeg" << QStringList() << "foto" << true
                                            << "giocatori foto.jpg" << QStringList{"giocatori foto.jpg"};
        QTest::newRow("over another picture") << "giocatori foto.jpg" << QStringList{"giocatori elenco.jpg"} << "elenco"
                                              << true << "giocatori elenco.jpg" << QStringList{"giocatori elenco.jpg"};
    }
    // Overwrite is pressed whenever the clash page opens; the renamed picture keeps its bytes.
    void renameOutcomes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, others);
        QFETCH(QString, typed);
        QFETCH(bool, clash);
        QFETCH(QString, renamed);
        QFETCH(QStringList, after);
        // Size and colour differ from those of the other pictures, so the hash shows which of them
        // ended up under the final name.
        const QByteArray bytes = hashOf(picture(name, QSize(80, 50), Qt::red));
        for (const QString &o : others)
            picture(o, QSize(30, 30), Qt::blue);
        QList<QFileInfo> told;
        auto *popup = new R(QFileInfo(path(name)), [&told](const QFileInfo &f) { told << f; });
        popup->addTo(m_doc->popupLayer());
        popup->custom_tf->selectAll();
        popup->custom_tf->insert(typed);
        tap(popup->ok_rinomina_btn);
        if (clash) {
            QVERIFY(renamePopup());
            QCOMPARE(popup->pagina(), R::Pagina::Omonimo);
            // The clash page shows the complete name without its extension, after trimming.
            QCOMPARE(popup->omonimo_tf->text(), QFileInfo(renamed).completeBaseName());
            tap(popup->sovrascrivi_btn);
        }
        QTRY_VERIFY(!renamePopup());
        // The callback runs once per rename, also after an overwrite, and carries the new file.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().fileName(), renamed);
        QCOMPARE(folderNames(), after);
        QCOMPARE(hashOf(path(renamed)), bytes);
    }

    // Change name brings back the texts as the last OK left them; cancel renames nothing.
    void changeNameThenCancel()
    {
        picture(QStringLiteral("giocatori foto.jpg"));
        picture(QStringLiteral("giocatori x.jpg"));
        bool told = false;
        auto *popup =
            new R(QFileInfo(path(QStringLiteral("giocatori foto.jpg"))), [&told](const QFileInfo &) { told = true; });
        popup->addTo(m_doc->popupLayer());
        popup->custom_tf->selectAll();
        popup->custom_tf->insert(QStringLiteral("  x "));
        tap(popup->ok_rinomina_btn);
        QCOMPARE(popup->pagina(), R::Pagina::Omonimo);
        QCOMPARE(popup->omonimo_tf->text(), QStringLiteral("giocatori x"));
        tap(popup->cambia_nome_btn);
        QCOMPARE(popup->pagina(), R::Pagina::Nome);
        QCOMPARE(popup->base_tf->text(), QStringLiteral("giocatori"));
        // OK had already trimmed "  x " to "x", and going back shows the trimmed text.
        QCOMPARE(popup->custom_tf->text(), QStringLiteral("x"));
        tap(popup->annulla_rinomina_btn);
        QTRY_VERIFY(!renamePopup());
        QVERIFY(!told);
        QCOMPARE(folderNames(), (QStringList{"giocatori foto.jpg", "giocatori x.jpg"}));
    }

    // The file has 3000000 bytes, and the free space must be more than twice that. Exactly 6000000
    // is refused; 6000001 is enough.
    void freeSpace_data()
    {
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("done");
        QTest::newRow("twice the size free") << qint64(6000000) << false;
        QTest::newRow("one byte more") << qint64(6000001) << true;
    }
    void freeSpace()
    {
        QFETCH(qint64, free);
        QFETCH(bool, done);
        {
            QFile f(path(QStringLiteral("giocatori foto.jpg")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Not a picture at all: the rename handles bytes and does not need to decode them.
            f.write(QByteArray(3000000, 'x'));
        }
        m_env->platform().freeBytes = free;
        bool told = false;
        auto *popup =
            new R(QFileInfo(path(QStringLiteral("giocatori foto.jpg"))), [&told](const QFileInfo &) { told = true; });
        popup->addTo(m_doc->popupLayer());
        popup->custom_tf->setText(QStringLiteral("elenco"));
        tap(popup->ok_rinomina_btn);
        QTRY_VERIFY(!renamePopup());
        QCOMPARE(told, done);
        QCOMPARE(folderNames(), QStringList{done ? "giocatori elenco.jpg" : "giocatori foto.jpg"});
        QCOMPARE(messages().contains(QStringLiteral("Salvataggio non riuscito. Spazio insufficiente nel dispositivo")),
                 !done);
    }

    // A move the file system refuses (a folder stands under the new name): both stay as they were.
    void moveRefused()
    {
        const QByteArray bytes = hashOf(picture(QStringLiteral("giocatori foto.jpg")));
        // The folder does not lead to the clash page, since the popup closes straight after OK; it
        // is the move itself that fails.
        QVERIFY(QDir(folder()).mkdir(QStringLiteral("giocatori x.jpg")));
        bool told = false;
        auto *popup =
            new R(QFileInfo(path(QStringLiteral("giocatori foto.jpg"))), [&told](const QFileInfo &) { told = true; });
        popup->addTo(m_doc->popupLayer());
        popup->custom_tf->setText(QStringLiteral("x"));
        tap(popup->ok_rinomina_btn);
        QTRY_VERIFY(!renamePopup());
        QVERIFY(!told);
        QVERIFY(messages().contains(QStringLiteral("Errore imprevisto durante l'operazione")));
        QCOMPARE(hashOf(path(QStringLiteral("giocatori foto.jpg"))), bytes);
        QVERIFY(QFileInfo(path(QStringLiteral("giocatori x.jpg"))).isDir());
    }

    // The gallery's side: the renamed row keeps its category, its choice and its preview, and takes its
    // new place in the order; a row whose file the rename replaced goes.
    void renameInTheGallery()
    {
        picture(QStringLiteral("P03_20160110_risultato.jpg"));
        picture(QStringLiteral("P04_20160117_risultato.jpg"));
        open();
        tap(gallery()->toggles[G::PART_RIS]);
        // Both categories are on, so the row would stay listed even if it changed category. The
        // two counters below tell where it is filed.
        tap(gallery()->toggles[G::PART_CONV]);
        chooseShown(QStringLiteral("P03_20160110_risultato.jpg"));
        // The new name would pass the call-ups rule, which comes first; the row stays a result page.
        renameChosen(QStringLiteral("z convocazioni"));
        QTRY_VERIFY(!renamePopup());
        QCOMPARE(gallery()->listedNames(),
                 (QStringList{"P03_20160110_risultato z convocazioni.jpg", "P04_20160117_risultato.jpg"}));
        QCOMPARE(gallery()->num_tf[G::PART_RIS]->text(), QStringLiteral("2"));
        QVERIFY(!counterShown(G::PART_CONV));
        QCOMPARE(gallery()->sceltaFile()->fileName(), QStringLiteral("P03_20160110_risultato z convocazioni.jpg"));
        QVERIFY(gallery()->rowOf(QStringLiteral("P03_20160110_risultato z convocazioni.jpg"))->isSelected());
        QVERIFY(!gallery()->previewImage().isNull());

        // Its own name, overwrite: the file comes through untouched and stays chosen.
        const QString own = path(QStringLiteral("P03_20160110_risultato z convocazioni.jpg"));
        // Source and target are the same file here, so clearing the target before the move would
        // lose the picture. The hash guards against that.
        const QByteArray bytes = hashOf(own);
        tap(gallery()->rinomina_galleria);
        tap(renamePopup()->ok_rinomina_btn);
        QCOMPARE(renamePopup()->pagina(), R::Pagina::Omonimo);
        tap(renamePopup()->sovrascrivi_btn);
        QTRY_VERIFY(!renamePopup());
        QCOMPARE(hashOf(own), bytes);
        QCOMPARE(gallery()->sceltaFile()->absoluteFilePath(), QFileInfo(own).absoluteFilePath());
        QCOMPARE(gallery()->listedNames().size(), 2);
    }

    // Renamed over another picture of the visit: that picture's row goes with its file.
    void renameOverAnotherRow()
    {
        picture(QStringLiteral("giocatori foto.jpg"));
        picture(QStringLiteral("giocatori elenco.jpg"));
        open();
        tap(gallery()->toggles[G::ROSA]);
        chooseShown(QStringLiteral("giocatori foto.jpg"));
        renameChosen(QStringLiteral("elenco"));
        // The name is taken, so renameChosen() has left the popup on its clash page.
        tap(renamePopup()->sovrascrivi_btn);
        QTRY_VERIFY(!renamePopup());
        QCOMPARE(gallery()->listedNames(), QStringList{"giocatori elenco.jpg"});
        // Two pictures were counted before; the replaced one must leave the count as well as the
        // list.
        QCOMPARE(gallery()->num_tf[G::ROSA]->text(), QStringLiteral("1"));
        QCOMPARE(folderNames(), QStringList{"giocatori elenco.jpg"});
        // A search has its own way to the pictures, so it must not find the replaced row either.
        search(QStringLiteral("giocatori"));
        QCOMPARE(gallery()->listedNames(), QStringList{"giocatori elenco.jpg"});
    }

    void shareAndBack()
    {
        picture(QStringLiteral("giocatori foto.jpg"));
        open();
        tap(gallery()->toggles[G::ROSA]);
        chooseShown(QStringLiteral("giocatori foto.jpg"));
        // Set before the tap, so that the request reaches the test platform, which records the
        // file name.
        m_env->platform().shareAvailable = true;
        tap(gallery()->image_condividi);
        QCOMPARE(m_env->platform().sharedFiles, QStringList{"giocatori foto.jpg"});
        tap(gallery()->Back_galleria);
        QCOMPARE(m_doc->currentScene(), QStringLiteral("home"));
    }

    // The empty gallery, a list with a preview, full screen and both rename pages, for looking at:
    // written only when ORVALDA_GRABS names a folder.
    void grabs()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(out);
        // The pause lets pending layout and painting finish before the window is captured. A
        // failed save leaves only the lambda; the test goes on to the next picture.
        auto shot = [&](const QString &name) {
            QTest::qWait(100);
            QVERIFY(m_doc->grab().save(QDir(out).filePath(name + QStringLiteral(".png"))));
        };
        open();
        shot(QStringLiteral("stagione_vuota"));
        // A report-like page: a heading band and a table of rows.
        QImage page(1280, 800, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            p.fillRect(0, 0, 1280, 110, QColor(21, 101, 192));
            p.setPen(Qt::white);
            p.setFont(QFont(QStringLiteral("Sans"), 36, QFont::Bold));
            p.drawText(QRect(40, 0, 1200, 110), Qt::AlignVCenter, QStringLiteral("Convocati"));
            p.setPen(QColor(90, 90, 90));
            // Twelve rows of 52 starting at 150 end at 774, inside the page height of 800.
            for (int i = 0; i < 12; ++i)
                p.drawRect(60, 150 + i * 52, 1160, 52);
        }
        page.save(path(QStringLiteral("P03_20240110_convocazioni.jpg")), "JPG");
        QImage wide(2000, 600, QImage::Format_RGB32);
        wide.fill(QColor(46, 125, 50));
        wide.save(path(QStringLiteral("P03_20240110_formazione2D.jpg")), "JPG");
        // The number is padded to three digits: the names run from A001_20240110.jpg to
        // A009_20240118.jpg, and the hue grows by 35 from one to the next.
        for (int i = 0; i < 9; ++i)
            picture(QStringLiteral("A%1_202401%2.jpg").arg(i + 1, 3, 10, QLatin1Char('0')).arg(i + 10), QSize(640, 400),
                    QColor::fromHsv(i * 35, 120, 220));
        picture(QStringLiteral("TestSesVoti Prova di marzo.jpg"));
        picture(QStringLiteral("giocatori foto.jpg"));
        // The gallery is already open on the empty folder. Leaving it and coming back makes it
        // read the new pictures.
        m_doc->showPosition(QStringLiteral("home"), 1);
        open();
        tap(gallery()->toggles[G::PART_CONV]);
        tap(gallery()->toggles[G::PART_FORM]);
        tap(gallery()->toggles[G::ALLEN]);
        chooseShown(QStringLiteral("P03_20240110_convocazioni.jpg"));
        shot(QStringLiteral("stagione_anteprima"));
        tap(gallery()->fullscreen_btn);
        shot(QStringLiteral("stagione_schermo_intero"));
        tap(gallery()->fullscreenCover());
        QTRY_VERIFY(!gallery()->fullscreenCover());
        chooseShown(QStringLiteral("P03_20240110_formazione2D.jpg"));
        shot(QStringLiteral("stagione_anteprima_larga"));
        tap(gallery()->fullscreen_btn);
        shot(QStringLiteral("stagione_schermo_intero_larga"));
        tap(gallery()->fullscreenCover());
        QTRY_VERIFY(!gallery()->fullscreenCover());
        tap(gallery()->toggles[G::VALUT_ATL]);
        chooseShown(QStringLiteral("TestSesVoti Prova di marzo.jpg"));
        tap(gallery()->rinomina_galleria);
        shot(QStringLiteral("stagione_rinomina_1"));
        // The text is unchanged, so the name clashes with the picture's own file and the second
        // page opens.
        tap(renamePopup()->ok_rinomina_btn);
        shot(QStringLiteral("stagione_rinomina_2"));
        tap(renamePopup()->annulla_rinomina_f2_btn);
        tap(gallery()->cerca_btn);
        // Matches the nine training pictures, A001 to A009, and none of the others.
        QTest::keyClicks(gallery()->cerca_input, QStringLiteral("a00"));
        shot(QStringLiteral("stagione_cerca"));
    }
};

// Supplies main() with a QApplication and runs the private slots. The class is declared in a
// source file, so the moc output has to be included after it.
QTEST_MAIN(TestGalleriaStagione)
#include "tst_galleriastagione.moc"
