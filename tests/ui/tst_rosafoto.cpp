/*
 * Runs the squad editor inside a real main window, with a fresh environment, database and season
 * for each test. A test puts the season into the session, opens the editor, taps a frame, feeds a
 * generated picture to the popup and then compares the places that must agree: popup, frame, grid
 * row, database or file. The helpers act through m_doc, so they work between init() and cleanup().
 * Message boxes are read and closed by answerOk(), where an empty answer means that no box was up.
 * Going to the home scene and back makes the editor load what was stored instead of what it still
 * held.
 */
#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "StageTap.h"
#include "Statement.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/PhotoFrame.h"
#include "screens/seasons/RosaGrid.h"
#include "screens/seasons/RosaModel.h"
#include "screens/seasons/RosaScreen.h"
#include "screens/seasons/inserisci_squadra_305.h"
#include "screens/seasons/logo_inserisci_24.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_scatta_carica.h"
#include "tools/Popup_si_annulla.h"
#include "utils/ImgUtility.h"
#include "widgets/inserisci_foto_150.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

// The squad editor's three picture frames on a real database and a real season folder, tapped
// through the main window: a player photo stored halved in his row and removed again, the team photo
// and the logo written as files at the snapshot quality, every failure with its message, and files
// that cannot be read.
class TestRosaFoto : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<DocumentClass> m_doc;
    // Set by init() to the id of the season it inserts; season() and addPlayer() depend on it.
    int m_stagione = -1;

    Session &session() { return App::getSession(); }
    // These three look the screen up on every call, so they follow the editor after a change of
    // scene. The grid and model getters dereference it unchecked and need openEditor() first.
    RosaScreen *editor() const { return m_doc->screen<RosaScreen>(); }
    RosaModel *rosa() const { return editor()->rosa; }
    RosaGrid *grid() const { return editor()->lista_giocatori_grid; }
    // Reads the season from the database on each call, so nothing cached in the session leaks into
    // a check. The result is dereferenced at once, so the row must exist.
    Stagione season() const { return *DaoStagione::getStagioneById(m_stagione); }

    // Whether the frame shows the accent-coloured plus that offers to add a picture (its corner).
    static bool showsPlus(QWidget *frame)
    {
        const QImage shot = frame->grab().toImage();
        const QColor accent = OrvaldaStyle::color(OrvaldaStyle::Color::Accent);
        // Scans the lower right quarter alone, starting at half the width and half the height, and
        // one pixel of exactly the accent colour is enough. Blended edge pixels do not match, so
        // the plus needs some solid area.
        for (int y = shot.height() / 2; y < shot.height(); ++y)
            for (int x = shot.width() / 2; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == accent)
                    return true;
        return false;
    }
    void tap(QWidget *control, QPoint local = QPoint(-1, -1)) { StageTap::on(*m_doc, control, local); }

    void openEditor()
    {
        // The season goes into the session before the scene is shown, because the editor takes its
        // season from there. A failed QVERIFY in this or another helper leaves the helper alone;
        // the calling test runs on.
        session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(season()));
        m_doc->showPosition(QStringLiteral("stagionemodifica"), 3);
        QVERIFY(editor());
    }

    int addPlayer(const QString &cognome)
    {
        // The empty FotoStr makes each player start without a photo, which the tests of the first
        // upload rely on. The returned value serves as the player's id.
        const QVariantMap row{{"Nome", QStringLiteral("Mario")},
                              {"Cognome", cognome},
                              {"Anno", 2010},
                              {"Ruolo", QStringLiteral("Centrale")},
                              {"Telefono", QString()},
                              {"Attivo", 1},
                              {"FotoStr", QString()}};
        return DaoGiocatore::insert_giocatore(m_stagione, row, QDateTime::currentDateTime());
    }

    void select(int row)
    {
        const QModelIndex index = rosa()->index(row, 1);
        // Scrolling comes first because visualRect() answers in viewport coordinates for the
        // current scroll position; a row out of view would give a point outside the grid. The tap
        // goes to the viewport, the widget that receives a view's mouse events.
        grid()->scrollTo(index);
        tap(grid()->viewport(), grid()->visualRect(index).center());
        QCOMPARE(grid()->selectedRow(), row);
    }

    static QImage noisy(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        // The fixed seed makes two calls with the same size return identical pictures, so results
        // of separate uploads can be compared. The random red channel compresses badly, which
        // makes the JPEG size react clearly to the quality. Green and blue are ramps that wrap: at
        // x = 100 green is 300 % 256 = 44.
        QRandomGenerator rng(7);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(rng.bounded(256), (x * 3) % 256, (y * 5) % 256));
        }
        return image;
    }

    // Loads a picture in the popup through the file dialog and takes the crop.
    void choose(Popup_scatta_carica *popup, const QImage &photo)
    {
        // The popup must already be open, so callers tap the frame first. The load page is opened,
        // the picture is saved and its path handed to the platform, and the last tap accepts the
        // crop. PNG keeps the pixels exact, and each call overwrites the same scelta.png.
        QVERIFY(popup && popup->isVisible());
        tap(popup->findChild<QPushButton *>(QStringLiteral("goto_carica_btn")));
        const QString path = QDir(m_env->documents()).filePath(QStringLiteral("scelta.png"));
        QVERIFY(photo.save(path));
        m_env->platform().chooseFile(path);
        tap(popup->findChild<QPushButton *>(QStringLiteral("ok_carica_btn")));
    }
    void deleteIn(Popup_scatta_carica *popup)
    {
        tap(popup->findChild<QPushButton *>(QStringLiteral("elimina_btn")));
        // The question is looked up after the tap because that tap raises it, as a child of the
        // popup and not of the popup layer. Nothing is deleted until its yes button is tapped.
        auto *question = popup->findChild<Popup_si_annulla *>();
        QVERIFY(question);
        tap(question->si_btn());
    }
    void leave(Popup_scatta_carica *popup) { tap(popup->findChild<QPushButton *>(QStringLiteral("esci_btn"))); }

    QString answerOk()
    {
        auto *box = m_doc->popupLayer()->findChild<Popup_ok *>();
        if (!box)
            return QString();
        // The text is copied before the tap, since closing the box may destroy it. Closing it also
        // clears the way for the next tap on the editor.
        const QString text = box->messaggio()->text();
        tap(box->ok_btn());
        return text;
    }
    QStringList timedMessages() const
    {
        // Collects the texts without closing the boxes, so a later call can still count them.
        QStringList texts;
        for (PopupTimer *box : m_doc->popupLayer()->findChildren<PopupTimer *>())
            texts << box->message();
        return texts;
    }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // The folder comes from a freshly read season, so the path is the one the application itself
    // would use for that row.
    QString seasonFile(const QString &name) const { return QDir(season().getFolder()).filePath(name); }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    void init()
    {
        // The environment has to stand before the database is prepared, the season needs the
        // database, and the window comes last because its screens read both. Waiting for exposure
        // lets the taps land on a window that is really shown.
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        m_stagione = DaoStagione::insertStagione(5, QString(), 2024, QStringLiteral("A.S.D. Orvalda"), 2)->getId();
        m_doc = std::make_unique<DocumentClass>(DocumentClass::sceneTable(), DocumentClass::Launch::Idle);
        m_doc->LIMITE_GIOCATORI = 40;
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    void cleanup()
    {
        // The window goes first, while the connection and session its screens use still exist.
        // Setting the failure count to 0 matters when a test stopped between arming and clearing
        // it; otherwise the next test would inherit a refusing database.
        m_doc.reset();
        App::getConnection().failAfterStatements(0);
        session().remove(QStringLiteral("cur_stagione"));
        App::closeConnection();
        m_env.reset();
    }

    // A chosen photo is stored at half size; the row keeps it as chosen until the editor is opened
    // again, and the player's photo travels with the season's players to the screens that follow.
    void playerPhotoIsStoredHalved()
    {
        const int id = addPlayer(QStringLiteral("Rossi"));
        openEditor();
        RosaScreen *e = editor();
        QVERIFY(e->pp_scatta_foto);
        select(0);
        QVERIFY(e->inserisci_foto_mc->isEmpty());
        // The editor's empty frame offers to add a photo.
        QVERIFY(showsPlus(e->inserisci_foto_mc));
        tap(e->inserisci_foto_mc);
        choose(e->pp_scatta_foto, noisy(QSize(300, 400)));
        // The 300 x 400 file fills the 525 x 700 crop exactly: both are 3:4, and the factor is
        // 1.75.
        QCOMPARE(e->pp_scatta_foto->getBitmapData().size(), QSize(525, 700));

        // Half of 525 x 700 is 262.5 x 350, and the width is cut to 262. The row below still holds
        // the full 525 x 700, while the frame already shows the half-size picture.
        QCOMPARE(DaoGiocatore::getFotoGiocatore(id).size(), QSize(262, 350));
        QCOMPARE(rosa()->riga(0).value(RosaModel::FOTO).toString(), RosaModel::SI);
        QCOMPARE(rosa()->riga(0).value(RosaModel::FOTO_BMP).value<QImage>().size(), QSize(525, 700));
        QCOMPARE(grid()->selectedRow(), 0);
        QCOMPARE(e->inserisci_foto_mc->picture().size(), QSize(262, 350));
        QVERIFY(session().value<Stagione>(QStringLiteral("cur_stagione")).getGiocatori().first().hasFoto());
        leave(e->pp_scatta_foto);

        // Leaving the scene drops the row's full-size copy; the editor then fills the row from the
        // database, so the smaller size proves what was stored.
        m_doc->showPosition(QStringLiteral("home"), 1);
        openEditor();
        QCOMPARE(rosa()->riga(0).value(RosaModel::FOTO_BMP).value<QImage>().size(), QSize(262, 350));
        // Reopening selects no row, so the frame stays empty although the player has a photo; the
        // selection fills it.
        QVERIFY(editor()->inserisci_foto_mc->isEmpty());
        select(0);
        QCOMPARE(editor()->inserisci_foto_mc->picture().size(), QSize(262, 350));
    }

    void playerPhotoNeedsASelection()
    {
        addPlayer(QStringLiteral("Rossi"));
        openEditor();
        // No row is selected here, so the tap must end in the message and leave the popup closed.
        tap(editor()->inserisci_foto_mc);
        QCOMPARE(answerOk(), RosaScreen::MSG_SELEZIONA_FOTO);
        QVERIFY(!editor()->pp_scatta_foto->isVisible());
    }

    // A database that refuses the write leaves row and frame as they were; deleting stores the empty text.
    void failedPhotoWritesAndTheDelete()
    {
        const int id = addPlayer(QStringLiteral("Rossi"));
        openEditor();
        RosaScreen *e = editor();
        select(0);
        tap(e->inserisci_foto_mc);
        // The failure is armed after the editor and popup are open and cleared before anything is
        // checked. Armed earlier it could hit the editor's own reads; left on, it could hit
        // haFoto() below.
        App::getConnection().failAfterStatements(1);
        choose(e->pp_scatta_foto, noisy(QSize(300, 400)));
        App::getConnection().failAfterStatements(0);
        QCOMPARE(answerOk(), RosaScreen::MSG_ERRORE_SALVA_FOTO);
        QCOMPARE(rosa()->riga(0).value(RosaModel::FOTO).toString(), RosaModel::NO);
        QVERIFY(e->inserisci_foto_mc->isEmpty());
        QVERIFY(!DaoGiocatore::haFoto(id));

        // The same picture again, now stored.
        tap(e->pp_scatta_foto->findChild<QPushButton *>(QStringLiteral("goto_carica_btn")));
        // No file is handed over between the two taps: the popup still has the picture loaded
        // before the failure, so the coach can retry without choosing it again.
        tap(e->pp_scatta_foto->findChild<QPushButton *>(QStringLiteral("ok_carica_btn")));
        QVERIFY(DaoGiocatore::haFoto(id));

        App::getConnection().failAfterStatements(1);
        deleteIn(e->pp_scatta_foto);
        App::getConnection().failAfterStatements(0);
        QCOMPARE(answerOk(), RosaScreen::MSG_ERRORE_ELIMINA_FOTO);
        QCOMPARE(rosa()->riga(0).value(RosaModel::FOTO).toString(), RosaModel::SI);
        QVERIFY(!e->inserisci_foto_mc->isEmpty());
        // After a refused delete the popup must hold the picture again. The check polls, so it
        // also passes if that happens once events have run.
        QTRY_VERIFY(!e->pp_scatta_foto->getBitmapData().isNull());

        deleteIn(e->pp_scatta_foto);
        QCOMPARE(answerOk(), QString());
        QCOMPARE(rosa()->riga(0).value(RosaModel::FOTO).toString(), RosaModel::NO);
        QVERIFY(rosa()->riga(0).value(RosaModel::FOTO_BMP).value<QImage>().isNull());
        QCOMPARE(grid()->selectedRow(), 0);
        QVERIFY(e->inserisci_foto_mc->isEmpty());
        QCOMPARE(DaoGiocatore::getGiocatoriByIdStagione(m_stagione).first().hasFoto(), false);
        // Reads the column itself, since haFoto() and hasFoto() give just a yes or no and would
        // not show leftover text.
        Statement st =
            App::getConnection().prepare(QStringLiteral("SELECT foto FROM giocatore WHERE id_giocatore = :id"));
        st.bind(":id", id);
        QVERIFY(st.step());
        QCOMPARE(st.value(0).toString(), QString(""));
    }

    // The team photo is written at the snapshot quality in force, the home screen shows it, and the
    // popup made at the first tap is the one of the whole visit.
    void teamPhotoFollowsTheQuality()
    {
        openEditor();
        RosaScreen *e = editor();
        // Slot 0 takes the file size at quality 10 and slot 1 the size at 90; k moves on once per
        // round.
        qint64 sizes[2] = {0, 0};
        int k = 0;
        for (const char *quality : {"10", "90"}) {
            // The quality changes while the editor is already open, so a value read once at
            // opening would give two equal files and fail the final comparison.
            DaoConfig::set_config(QStringLiteral("screenshot_quality"), QLatin1String(quality));
            tap(e->inserisci_foto_squadra_mc);
            // The pointer is read after the tap, because the popup does not exist before the first
            // one. The check that closes the round compares it again after leaving.
            Popup_scatta_carica *popup = e->pp_scatta_foto_squadra;
            choose(popup, noisy(QSize(800, 600)));
            QCOMPARE(answerOk(), QString());
            const QString file = seasonFile(QStringLiteral("squadra.jpg"));
            const QImage back(file);
            QVERIFY(!back.isNull());
            // JPEG alters pixels, so the file is compared by size alone. The frame can be compared
            // pixel for pixel because it shows the popup's picture, not the file read back.
            QCOMPARE(back.size(), popup->getBitmapData().size());
            QCOMPARE(e->inserisci_foto_squadra_mc->picture(), popup->getBitmapData());
            sizes[k++] = QFileInfo(file).size();
            leave(popup);
            QCOMPARE(e->pp_scatta_foto_squadra.data(), popup);
        }
        // Both rounds save the same noise at the same dimensions, so a smaller first file can come
        // from the quality alone.
        QVERIFY2(sizes[0] < sizes[1], qPrintable(QStringLiteral("%1 vs %2").arg(sizes[0]).arg(sizes[1])));

        // The home screen shows the new picture; the next visit reads it back; deleted, it is gone
        // and the frame is empty.
        m_doc->showPosition(QStringLiteral("home"), 1);
        QTRY_VERIFY(!m_doc->screen<HomeScreen>()->foto_squadra_home->isEmpty());
        openEditor();
        // The editor is fetched again after the visit to the home scene, as the earlier pointer
        // may no longer be the screen on show.
        e = editor();
        QTRY_VERIFY(!e->inserisci_foto_squadra_mc->isEmpty());
        tap(e->inserisci_foto_squadra_mc);
        QVERIFY(!e->pp_scatta_foto_squadra->getBitmapData().isNull());
        deleteIn(e->pp_scatta_foto_squadra);
        QVERIFY(!QFileInfo::exists(seasonFile(QStringLiteral("squadra.jpg"))));
        QVERIFY(e->inserisci_foto_squadra_mc->isEmpty());
        QCOMPARE(answerOk(), QString());
    }

    // Something in the file's place that cannot be replaced: the coach is told, and the frame and the
    // held picture stay what is stored.
    void teamPhotoAndLogoThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("team photo") << "squadra.jpg";
        QTest::newRow("logo") << "logo_squadra.jpg";
    }
    void teamPhotoAndLogoThatCannotBeWritten()
    {
        // Runs once per row, with init() and cleanup() around each, so the folder left by the
        // first row cannot disturb the second.
        QFETCH(QString, file);
        const bool team = file == QLatin1String("squadra.jpg");
        openEditor();
        RosaScreen *e = editor();
        // The casts give both branches one type, which the conditional operator needs when the two
        // frames are of different classes.
        PictureFrame *frame =
            team ? static_cast<PictureFrame *>(e->inserisci_foto_squadra_mc) : static_cast<PictureFrame *>(e->logo_mc);
        tap(frame);
        Popup_scatta_carica *popup = team ? e->pp_scatta_foto_squadra : e->pp_scatta_logo;
        // This first save must succeed: it provides the picture that frame and editor have to fall
        // back to.
        choose(popup, noisy(QSize(400, 400)));
        const QImage first = frame->picture();
        QVERIFY(!first.isNull());
        QVERIFY(QFile::remove(seasonFile(file)));
        // The file gives way to a folder of the same name with another folder inside. A folder
        // that is not empty can be neither overwritten nor removed like a file, so the next save
        // fails on any platform.
        QVERIFY(QDir().mkpath(QDir(seasonFile(file)).filePath(QStringLiteral("dentro"))));

        // The second picture has another size, so a frame that wrongly took it over would differ
        // from the first at once.
        choose(popup, noisy(QSize(500, 300)));
        QCOMPARE(answerOk(), RosaScreen::MSG_ERRORE_SALVA_FOTO);
        QCOMPARE(frame->picture(), first);
        QCOMPARE(team ? e->imgSquadraBD : e->imgLogoBD, first);
    }

    // Nothing to delete says nothing; a team photo file that is no picture is reported for a moment,
    // a logo that is no picture just is not shown.
    void missingAndUnreadableFiles()
    {
        openEditor();
        // Calls the two delete methods directly, with no popup or question in between, while
        // neither file exists.
        editor()->canc_foto_squadra();
        editor()->canc_foto_logo();
        QCOMPARE(answerOk(), QString());
        QVERIFY(timedMessages().isEmpty());

        writeFile(seasonFile(QStringLiteral("squadra.jpg")), QByteArray("non è una foto"));
        writeFile(seasonFile(QStringLiteral("logo_squadra.jpg")), QByteArray("nemmeno questa"));
        m_doc->showPosition(QStringLiteral("home"), 1);
        openEditor();
        // Comparing the whole list demands exactly this one message, and polling gives it time to
        // appear.
        QTRY_COMPARE(timedMessages(), QStringList{RosaScreen::MSG_ERRORE_FOTO_SQUADRA});
        QVERIFY(editor()->inserisci_foto_squadra_mc->isEmpty());
        // The pause gives a late message about the logo a chance to turn up before the count is
        // taken; without it the check could pass too early.
        QTest::qWait(100);
        QVERIFY(editor()->logo_mc->anteprima_logo().isNull());
        QCOMPARE(timedMessages().size(), 1);
    }

    // The logo frame reads the season's logo each time it is shown; the first tap's popup starts
    // with what the frame shows.
    void logoFrameReadsItsFile()
    {
        openEditor();
        QVERIFY(editor()->logo_mc->anteprima_logo().isNull());
        // The logo is written behind the open editor's back, so it can reach the frame just by the
        // file being read when the editor is shown again.
        QVERIFY(season().saveFotoLogo(noisy(QSize(120, 120))));
        m_doc->showPosition(QStringLiteral("home"), 1);
        openEditor();
        QTRY_VERIFY(!editor()->logo_mc->anteprima_logo().isNull());
        QCOMPARE(editor()->logo_mc->anteprima_logo().size(), QSize(120, 120));
        tap(editor()->logo_mc);
        QCOMPARE(editor()->pp_scatta_logo->getBitmapData().size(), QSize(120, 120));
        deleteIn(editor()->pp_scatta_logo);
        // With the file deleted, asking the season for its logo file gives nothing.
        QVERIFY(!season().getFotoLogoFile());
        QVERIFY(editor()->logo_mc->anteprima_logo().isNull());
    }

    // The editor with photos (60-character names) and the crop page of the popup, into ORVALDA_GRABS.
    void grabs()
    {
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        const QString lungo = QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini Montenegro Rossi");
        // The name has 59 characters and one digit makes it 60. The remainder keeps it at one
        // digit, so players 10 and 11 repeat the surnames of 0 and 1.
        for (int i = 0; i < 12; ++i)
            addPlayer(lungo + QString::number(i % 10));
        openEditor();
        RosaScreen *e = editor();
        // Photos go to rows 0, 2, 4, 6 and 8, with widths from 300 to 460 at height 400, so the
        // crop meets different proportions. Row 4, selected for the picture below, is one of them.
        for (int i = 0; i < 5; ++i) {
            select(i * 2);
            tap(e->inserisci_foto_mc);
            choose(e->pp_scatta_foto, noisy(QSize(300 + i * 40, 400)));
            leave(e->pp_scatta_foto);
        }
        tap(e->inserisci_foto_squadra_mc);
        choose(e->pp_scatta_foto_squadra, noisy(QSize(900, 600)));
        leave(e->pp_scatta_foto_squadra);
        tap(e->logo_mc);
        choose(e->pp_scatta_logo, noisy(QSize(300, 300)));
        leave(e->pp_scatta_logo);
        select(4);
        m_doc->stage()->grab().save(out + QStringLiteral("/rosa_foto.png"));
        tap(e->inserisci_foto_mc);
        tap(e->pp_scatta_foto->findChild<QPushButton *>(QStringLiteral("goto_carica_btn")));
        const QString path = QDir(m_env->documents()).filePath(QStringLiteral("crop.png"));
        QVERIFY(noisy(QSize(900, 700)).save(path));
        m_env->platform().chooseFile(path);
        // Taken between handing over the file and accepting it, the moment when the crop page is
        // on show.
        m_doc->stage()->grab().save(out + QStringLiteral("/rosa_crop.png"));
        tap(e->pp_scatta_foto->findChild<QPushButton *>(QStringLiteral("ok_carica_btn")));
        m_doc->stage()->grab().save(out + QStringLiteral("/rosa_popup_anteprima.png"));
        leave(e->pp_scatta_foto);
        m_doc->showPosition(QStringLiteral("home"), 1);
        QTest::qWait(200);
        m_doc->stage()->grab().save(out + QStringLiteral("/home_squadra.png"));
    }
};

// Q_OBJECT inside a .cpp needs the .moc include that follows; without it the test's meta-object is
// undefined at link time.
QTEST_MAIN(TestRosaFoto)
#include "tst_rosafoto.moc"
