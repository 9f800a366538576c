/*
 * Checks the home screen from its first display to its exit question: what it shows for a season,
 * or for none, how its buttons open and close menus, and how the coach and team photos travel
 * between files, frames and popup. Each case builds its own window, prepares session values,
 * seasons or files, and then shows home position 1, since that entry is what makes the screen read
 * them. Taps go through the window, and results are read from the widgets, from where() and from
 * the lists of messages shown. Positions reached by a slide are polled, while those reached at
 * once are compared directly.
 */
#include "HomeTestKit.h"
#include "widgets/ElidingLabel.h"

#include "screens/home/HomeBackdrop.h"
#include "screens/home/HomeButton.h"
#include "screens/home/HomeScreen.h"
#include "screens/home/LevelBadge.h"
#include "screens/home/PhotoFrame.h"
#include "screens/home/SeasonBar.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_scatta_carica.h"
#include "tools/Popup_si_annulla.h"
#include "utils/FileManager.h"
#include "utils/JpegEncoder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>

using namespace HomeTestKit;

namespace {
const QString Home = QStringLiteral("home");

// Remembers the order in which the set-up steps of its positions ran.
class RecordingScreen : public Screen
{
public:
    // Static because the scene table creates a separate object for each position, and the order
    // across them is what matters. It outlives a window, so a case clears it before use.
    static inline QStringList log;
    RecordingScreen(DocumentClass &window, QString scene) : Screen(window), m_scene(std::move(scene)) {}
    // Written in the form that where() uses, for example "stagionemodifica 2".
    void setUp(int position) override { log << m_scene + QLatin1Char(' ') + QString::number(position); }

private:
    QString m_scene;
};

// Notes the keys that actually arrive at a widget; a key swallowed by an event filter on the way
// leaves no entry.
class KeyRecorder : public QWidget
{
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Loads a picture in the popup through the file dialog and takes the crop.
void choosePhoto(Window &win, Popup_scatta_carica *popup, const QImage &photo)
{
    // The order matters: the popup's loading page is opened first, the picture must exist on disk
    // before the file dialog answers with its path, and the crop is taken last.
    win.tap(popup->findChild<QPushButton *>(QStringLiteral("goto_carica_btn")));
    const QString path = QDir(win.env.documents()).filePath(QStringLiteral("scelta.png"));
    // On failure QVERIFY leaves this helper and not the calling case, which goes on with its next
    // line although the failure has been recorded.
    QVERIFY(photo.save(path));
    win.env.platform().chooseFile(path);
    win.tap(popup->findChild<QPushButton *>(QStringLiteral("ok_carica_btn")));
}

// Replaces an existing file. A failed open and a short write both give false, and the file is
// closed when the function returns, so a screen can read it straight afterwards.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

class TestHomeScreen : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first case; style and popup kinds then hold for the windows created
    // later.
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }

    // What the home screen shows for each kind of current season, and where its level badge leads.
    void seasonStates_data()
    {
        // Badge look and library menu go in pairs: look 1 leads to position 1, look 2 to 6 and
        // look 3 to 13. For the named categories the category decides, so Esordienti and Allievi
        // differ although both have level 0. For an own category the level decides: 1 gives look
        // 2, and the unknown 7 gives look 3.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("teamPhoto");
        QTest::addColumn<int>("badgeLook");
        QTest::addColumn<int>("libraryMenu");
        QTest::addColumn<QString>("categoryShown");
        QTest::newRow("beginner category, with team photo")
            << int(Symbols::CAT_PULCINI) << 2 << true << 1 << 1 << QStringLiteral("Pulcini");
        QTest::newRow("intermediate category, no team photo")
            << int(Symbols::CAT_ESORDIENTI) << 0 << false << 2 << 6 << QStringLiteral("Esordienti");
        QTest::newRow("advanced category")
            << int(Symbols::CAT_ALLIEVI) << 0 << true << 3 << 13 << QStringLiteral("Allievi");
        QTest::newRow("own category at level 1")
            << int(Symbols::CAT_CUSTOM) << 1 << false << 2 << 6 << QStringLiteral("Under 21");
        QTest::newRow("own category at an unknown level")
            << int(Symbols::CAT_CUSTOM) << 7 << false << 3 << 13 << QStringLiteral("Under 21");
    }

    void seasonStates()
    {
        QFETCH(int, category);
        QFETCH(int, level);
        QFETCH(bool, teamPhoto);
        QFETCH(int, badgeLook);
        QFETCH(int, libraryMenu);
        QFETCH(QString, categoryShown);

        Window win;
        // The own name "Under 21" is passed in every row, but just the two CAT_CUSTOM rows expect
        // to see it; the others must show the name of their category.
        const Stagione season =
            addSeason(category, QStringLiteral("Under 21"), 2015, QStringLiteral("Polisportiva"), level);
        if (teamPhoto)
            QVERIFY(season.saveFotoSquadra(picture(QSize(995, 735), Qt::blue)));
        makeCurrent(season);
        win.w().showPosition(Home, 1);
        win.settle();

        auto *home = win.w().screen<HomeScreen>();
        QVERIFY(home);
        QCOMPARE(home->vers_tf->text(), QStringLiteral("v 1.8.2"));
        QCOMPARE(home->mister_tf->text(), QStringLiteral("Rossi Mario"));
        // Checked before the next line follows the pointer, which is null when no season is
        // current.
        QVERIFY(win.w().stag);
        QCOMPARE(win.w().stag->getId(), season.getId());
        QCOMPARE(home->top_stagione_mc->look(), 1);
        QCOMPARE(home->top_stagione_mc->societa_tf->text(), QStringLiteral("Polisportiva"));
        // The season is stored by its starting year: 2015 is shown as "2015/16".
        QCOMPARE(home->top_stagione_mc->stagione_tf->text(), QStringLiteral("2015/16"));
        QCOMPARE(home->top_stagione_mc->categoria_tf->text(), categoryShown);
        QVERIFY(home->livelli_mc->isVisible());
        QCOMPARE(home->livelli_mc->look(), badgeLook);
        for (HomeButton *b : {home->allenamento_btn, home->partita_btn, home->statistiche_btn})
            QVERIFY(b->isEnabled());
        QVERIFY(!home->cover_no_stagione_caricata->isVisible());
        QCOMPARE(home->foto_squadra_home->isEmpty(), !teamPhoto);
        // The size is the one that was saved, so the photo comes back from its file without being
        // scaled.
        if (teamPhoto)
            QCOMPARE(home->foto_squadra_home->picture().size(), QSize(995, 735));
        // A season without a team photo is a normal state and must not raise a message.
        QVERIFY(win.timedMessages().isEmpty());

        win.tap(home->livelli_mc);
        QCOMPARE(win.where(), QStringLiteral("livelli %1").arg(libraryMenu));
    }

    // No current season: look 2, the cover, no badge, an empty team frame; the three season-bound
    // buttons are dimmed and deaf, the squad button says why.
    // Sixty-character names: the coach's takes two lines at most under the photo frame, its last one
    // ending in an ellipsis, and the club's one line; nothing is drawn outside its label.
    void longNamesStayInTheirFrames()
    {
        const QString sessanta = QStringLiteral("Bartolomeo Massimiliano Gianfranco Della Valle Montecristo");
        // The first name has 58 characters and the surname "Ro" has 2. The label puts the surname
        // first and a space between them, so its text is 61 long.
        QCOMPARE(sessanta.size() + 2, 60);
        Window win;
        // Both names have to be in the session before the home position is shown, as the label is
        // filled from them.
        App::getSession().set(QStringLiteral("nomemister"), sessanta);
        App::getSession().set(QStringLiteral("cognomemister"), QStringLiteral("Ro"));
        const QString club = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvaldese");
        QCOMPARE(club.size(), 60);
        makeCurrent(addSeason(12, QString(), 2024, club, 3));
        win.w().showPosition(Home, 1);
        win.settle();
        auto *home = win.w().screen<HomeScreen>();
        QVERIFY(home);
        // The cast gives null if the label is of another class, and the check after it stops the
        // case before the pointer is used.
        auto *mister = qobject_cast<ElidingLabel *>(home->mister_tf);
        QVERIFY(mister);
        // text() keeps the full name, while shownLines() returns what is left of it after wrapping
        // and cutting.
        QCOMPARE(mister->text(), QStringLiteral("Ro ") + sessanta);
        const QStringList lines = mister->shownLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        // Each line is measured with the label's own font against the width inside its margins, so
        // the check follows a change of font or size.
        for (const QString &line : lines)
            QVERIFY(mister->fontMetrics().horizontalAdvance(line) <= mister->contentsRect().width());
        // Two line heights must fit as well, or the second line would be cut off at the bottom.
        QVERIFY(mister->fontMetrics().height() * 2 <= mister->height());
        // Beneath the photo frame, above the menu buttons.
        QVERIFY(mister->geometry().top() > home->inserisci_fotomister_mc->geometry().bottom());
        QCOMPARE(home->top_stagione_mc->societa_tf->text(), club);
        QCOMPARE(home->top_stagione_mc->categoria_tf->text(), QStringLiteral("Eccellenza"));
    }

    // A season with a team photo exists but is not made current. The empty frame therefore shows
    // that the screen goes by the session and does not pick up a season that merely exists.
    void withoutSeason()
    {
        Window win;
        const Stagione season = addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2);
        QVERIFY(season.saveFotoSquadra(picture(QSize(100, 70), Qt::red)));
        win.w().showPosition(Home, 1);
        win.settle();

        // Fetched once and used again after the season is loaded below, so the case relies on one
        // HomeScreen serving both visits.
        auto *home = win.w().screen<HomeScreen>();
        QVERIFY(!win.w().stag);
        QCOMPARE(home->top_stagione_mc->look(), 2);
        QVERIFY(home->cover_no_stagione_caricata->isVisible());
        QVERIFY(!home->livelli_mc->isVisible());
        QVERIFY(home->foto_squadra_home->isEmpty());
        for (const char *name : {"allenamento_btn", "partita_btn", "statistiche_btn"}) {
            auto *button = win.control(name);
            QVERIFY(!button->isEnabled());
            // The tap is sent to the disabled button all the same; an unchanged position proves
            // that no handler ran.
            win.tap(button);
            QCOMPARE(win.where(), QStringLiteral("home 1"));
        }

        // Unlike the three above, this button reacts without a season: it raises the message and
        // leaves the position alone.
        win.tap("stagione_btn");
        QCOMPARE(win.okMessages(), QStringList{QStringLiteral("Prima devi caricare una stagione")});
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        win.answerOk();
        QVERIFY(win.okMessages().isEmpty());

        // Loading a season (as the seasons panel does) brings everything back.
        win.tap("top_stagione_mc");
        QTRY_COMPARE(win.where(), QStringLiteral("home 6"));
        makeCurrent(season);
        win.w().showPosition(Home, 1);
        win.settle();
        // Each of these is the reverse of a check made before the season was loaded, so a piece
        // that the set-up step only hides or only shows would be caught.
        QCOMPARE(home->top_stagione_mc->look(), 1);
        QVERIFY(home->livelli_mc->isVisible());
        QVERIFY(!home->cover_no_stagione_caricata->isVisible());
        QVERIFY(home->allenamento_btn->isEnabled());
        QVERIFY(!home->foto_squadra_home->isEmpty());
    }

    // The team photo of one season never stays on screen for the next, whether that season has no
    // photo or one that cannot be shown.
    void teamPhotoOfTheNextSeason_data()
    {
        QTest::addColumn<bool>("nextHasPhoto");
        QTest::newRow("none") << false;
        QTest::newRow("not a picture") << true;
    }

    void teamPhotoOfTheNextSeason()
    {
        QFETCH(bool, nextHasPhoto);
        Window win;
        const Stagione first = addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2);
        const Stagione next = addSeason(Symbols::CAT_ALLIEVI, QString(), 2021, QStringLiteral("B"), 2);
        QVERIFY(first.saveFotoSquadra(picture(QSize(100, 70), Qt::red)));
        // The file has the name of a team photo but holds plain text, so it is found and then
        // fails to decode.
        if (nextHasPhoto)
            QVERIFY(writeFile(QDir(next.getFolder()).filePath(Stagione::FOTO_SQUADRA), "this is no jpeg"));

        makeCurrent(first);
        win.w().showPosition(Home, 1);
        win.settle();
        auto *home = win.w().screen<HomeScreen>();
        // Makes sure the first photo really was on screen; otherwise the empty frame at the end
        // would prove nothing.
        QVERIFY(!home->foto_squadra_home->isEmpty());

        win.tap("top_stagione_mc");
        QTRY_COMPARE(win.where(), QStringLiteral("home 6"));
        makeCurrent(next);
        win.w().showPosition(Home, 1);
        win.settle();
        // For both rows the frame must be emptied on the new entry, and the undecodable file must
        // not raise a message either.
        QVERIFY(home->foto_squadra_home->isEmpty());
        QCOMPARE(home->top_stagione_mc->societa_tf->text(), QStringLiteral("B"));
        QVERIFY(win.timedMessages().isEmpty());
    }

    // Each home button opens its menu or list and, pressed again there, closes it.
    void toggles_data()
    {
        // The position is where the button comes to rest: 12, 18 and 24 are the ends of slides.
        // The flag marks the three buttons that are disabled without a season.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("needsSeason");
        QTest::newRow("trainings") << "allenamento_btn" << 12 << true;
        QTest::newRow("matches") << "partita_btn" << 18 << true;
        QTest::newRow("statistics") << "statistiche_btn" << 24 << true;
        QTest::newRow("tests") << "test_btn" << 26 << false;
        QTest::newRow("evaluations") << "valuta_btn" << 27 << false;
        QTest::newRow("boards") << "lavagne_btn" << 28 << false;
        QTest::newRow("galleries") << "galleria_btn" << 30 << false;
        QTest::newRow("links") << "visitaci_btn" << 32 << false;
        QTest::newRow("info") << "info_btn" << 33 << false;
        QTest::newRow("settings") << "inpostazioni_btn" << 34 << false;
    }

    void toggles()
    {
        QFETCH(QString, button);
        QFETCH(int, position);
        QFETCH(bool, needsSeason);
        Window win;
        if (needsSeason)
            makeCurrent(addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2));
        win.w().showPosition(Home, 1);
        // The home screen's set-up step runs again on every return: the handlers must not double.
        win.tap("info_btn");
        // If returning to position 1 connected the handlers a second time, one tap would open a
        // menu and close it again, and the button under test below would not stay at its position.
        win.tap("info_btn");
        QCOMPARE(win.where(), QStringLiteral("home 1"));

        auto *toggle = win.control<HomeButton>(button.toLatin1().constData());
        win.tap(toggle);
        QTRY_COMPARE(win.where(), QStringLiteral("home %1").arg(position));
        // The right position is not enough: the timeline must have stopped there, or the window
        // would run on into the next positions.
        QVERIFY(!win.w().isPlaying());
        QVERIFY(toggle->isActive());
        win.tap(toggle);
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        // The pressed look has to go together with the menu, otherwise the button would seem open
        // over the bare home screen.
        QVERIFY(!toggle->isActive());
    }

    // One window is carried through all the steps, so each starts from the position the previous
    // one ended at; moving a step changes what the following ones test.
    void toggleSequences()
    {
        Window win;
        makeCurrent(addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2));
        win.w().showPosition(Home, 1);

        // Trainings: the slide plays through positions 7 to 11 and holds at the list.
        win.tap("allenamento_btn");
        // Read without polling: the tap itself jumps to the first frame of the slide.
        QCOMPARE(win.w().currentPosition(), 7);
        QTRY_COMPARE(win.w().currentPosition(), 12);
        QVERIFY(!win.w().isPlaying());

        // A tap during its own slide starts the slide again.
        win.tap("partita_btn");
        // Waits for a frame strictly between start and end. Leaving out 13 matters, because the
        // compare after the next tap could otherwise pass without any restart.
        QTRY_VERIFY(win.w().currentPosition() > 13 && win.w().currentPosition() < 18);
        win.tap("partita_btn");
        QCOMPARE(win.w().currentPosition(), 13);
        QTRY_COMPARE(win.w().currentPosition(), 18);

        // Tests while the matches list is shown: the tests menu at once, the list gone.
        win.tap("test_btn");
        QCOMPARE(win.where(), QStringLiteral("home 26"));
        win.tap("lavagne_btn");
        QCOMPARE(win.where(), QStringLiteral("home 28"));

        // The season bar from the statistics menu: the bare home screen, then the panel, then back.
        win.tap("statistiche_btn");
        QTRY_COMPARE(win.w().currentPosition(), 24);
        win.tap("top_stagione_mc");
        // From a menu the season bar needs two taps: the first just returns to position 1, and the
        // second plays 2 to 5 and stops at 6.
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        win.tap("top_stagione_mc");
        QTRY_COMPARE(win.w().currentPosition(), 6);
        QVERIFY(!win.w().isPlaying());
        win.tap("top_stagione_mc");
        QCOMPARE(win.where(), QStringLiteral("home 1"));

        // The season bar during its own slide closes it.
        win.tap("top_stagione_mc");
        // Positions 2 to 5 are the slide itself, so the second tap lands before the panel has
        // settled at 6.
        QTRY_VERIFY(win.w().currentPosition() >= 2 && win.w().currentPosition() <= 5);
        win.tap("top_stagione_mc");
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        // A slide still playing would carry the window away from position 1 again after the
        // compare.
        QVERIFY(!win.w().isPlaying());
    }

    void squadButtonOpensTheEditorThroughTheSeasonForm()
    {
        SceneTable table = DocumentClass::sceneTable();
        // Both positions get a recorder, since where() can show the last one alone and would not
        // reveal that position 2 was passed through.
        for (int position : {2, 3})
            table.replace(QStringLiteral("stagionemodifica"), position, [](DocumentClass &w) -> Screen * {
                return new RecordingScreen(w, QStringLiteral("stagionemodifica"));
            });
        Window win(std::move(table));
        // Emptied after the window is built and before the tap, so the log holds what the tap
        // causes.
        RecordingScreen::log.clear();
        makeCurrent(addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2));
        win.w().showPosition(Home, 1);
        win.tap("stagione_btn");
        // The form at position 2 must be set up before the editor at 3; the list compare fails on
        // a missing, doubled or swapped step.
        QCOMPARE(RecordingScreen::log, (QStringList{"stagionemodifica 2", "stagionemodifica 3"}));
        QCOMPARE(win.where(), QStringLiteral("stagionemodifica 3"));
        QVERIFY(win.okMessages().isEmpty());
    }

    // The coach photo at entry: shown when mister.jpg decodes; nothing shown and nothing said when
    // it is missing or not a picture; a timed message when it cannot be read.
    void coachPhotoAtEntry_data()
    {
        // The first column says what is put at the path of mister.jpg: an encoded picture, some
        // text, or a folder of that name. The folder exists but cannot be read as a file, which
        // separates the last row from the undecodable one.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("a photo") << "jpeg" << true << QStringList();
        QTest::newRow("no file") << "" << false << QStringList();
        QTest::newRow("not a picture") << "bytes" << false << QStringList();
        QTest::newRow("unreadable") << "folder" << false << QStringList{HomeScreen::ERRORE_FOTO_MISTER};
    }

    void coachPhotoAtEntry()
    {
        QFETCH(QString, file);
        QFETCH(bool, shown);
        QFETCH(QStringList, messages);
        Window win;
        const QString path = QDir(FileManager::getOrvaldaFolder()).filePath(QStringLiteral("mister.jpg"));
        if (file == QStringLiteral("jpeg"))
            QVERIFY(writeFile(path, JpegEncoder::encode(picture(QSize(525, 700), Qt::green), 80)));
        else if (file == QStringLiteral("bytes"))
            QVERIFY(writeFile(path, "no picture here"));
        else if (file == QStringLiteral("folder"))
            QVERIFY(QDir().mkpath(path));
        // The file has to be in place before this call, because the photo is read on entering the
        // home screen.
        win.w().showPosition(Home, 1);
        win.settle();
        auto *home = win.w().screen<HomeScreen>();
        QCOMPARE(!home->inserisci_fotomister_mc->isEmpty(), shown);
        // The frame and the stored image must agree, so both are checked against the same flag.
        QCOMPARE(!home->imgMisterBD.isNull(), shown);
        if (shown)
            QCOMPARE(home->inserisci_fotomister_mc->picture().size(), QSize(525, 700));
        // Compared as a whole list, so the silent rows also fail on an unexpected message.
        QCOMPARE(win.timedMessages(), messages);
    }

    // The coach photo through its popup: chosen, shown at once, written as mister.jpg; the same
    // popup on the next tap; deleted after the question. A new entry makes a new popup.
    void coachPhotoChosenAndDeleted()
    {
        Window win;
        win.w().showPosition(Home, 1);
        auto *home = win.w().screen<HomeScreen>();
        QVERIFY(home->inserisci_fotomister_mc->isEmpty());

        win.tap(home->inserisci_fotomister_mc);
        // A QPointer turns null when the popup is destroyed, so the later checks can ask about it
        // without touching a dead object.
        QPointer<Popup_scatta_carica> popup = home->pp_scatta_foto_mister;
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->kind(), QStringLiteral("faccia"));
        // With no photo on file the popup starts empty.
        QVERIFY(popup->getBitmapData().isNull());
        // 600 x 800 and 525 x 700 have the same 3:4 shape, so the picture is reduced by 0.875 to
        // the size expected below.
        choosePhoto(win, popup, picture(QSize(600, 800), Qt::darkGreen));

        QCOMPARE(home->inserisci_fotomister_mc->picture().size(), QSize(525, 700));
        const QString file = QDir(FileManager::getOrvaldaFolder()).filePath(QStringLiteral("mister.jpg"));
        QCOMPARE(App::getFotoMisterFile(), std::optional<QString>(file));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // The chosen file was a PNG, so these bytes prove that it was encoded anew. A JPEG starts
        // with FF D8; a four-byte marker and length follow, and the JFIF name begins at byte 6.
        QVERIFY(bytes.startsWith("\xFF\xD8") && bytes.mid(6, 4) == "JFIF");
        QCOMPARE(QImage::fromData(bytes).size(), QSize(525, 700));

        win.tap(popup->findChild<QPushButton *>(QStringLiteral("esci_btn")));
        QVERIFY(!popup->isVisible());
        win.tap(home->inserisci_fotomister_mc);
        // Leaving the popup hides it without destroying it, and the next tap brings the same
        // object back.
        QCOMPARE(home->pp_scatta_foto_mister.data(), popup.data());
        QVERIFY(popup->isVisible());

        win.tap(popup->findChild<QPushButton *>(QStringLiteral("elimina_btn")));
        // The delete button removes nothing yet: it puts a question inside the popup, and its yes
        // button does the work.
        auto *question = popup->findChild<Popup_si_annulla *>();
        QVERIFY(question);
        win.tap(question->si_btn());
        // File, frame and stored image must go together; a photo left in one of them would turn up
        // again later.
        QVERIFY(!QFile::exists(file));
        QVERIFY(home->inserisci_fotomister_mc->isEmpty());
        QVERIFY(home->imgMisterBD.isNull());
        QVERIFY(win.timedMessages().isEmpty());
        win.tap(popup->findChild<QPushButton *>(QStringLiteral("esci_btn")));

        // At the next start the photo is read back from the file.
        QVERIFY(writeFile(file, JpegEncoder::encode(picture(QSize(525, 700), Qt::yellow), 80)));
        // Going by way of position 26 makes the following call a new entry to position 1, which
        // runs the set-up step again.
        win.w().showPosition(Home, 26);
        win.w().showPosition(Home, 1);
        win.settle();
        QVERIFY(!home->inserisci_fotomister_mc->isEmpty());
        // The new entry has dropped the old popup, and none is made until the frame is tapped.
        QVERIFY(!home->pp_scatta_foto_mister);
        win.tap(home->inserisci_fotomister_mc);
        QVERIFY(home->pp_scatta_foto_mister != popup.data());
        // The new popup begins with the photo read from the file, not empty as the first one did.
        QCOMPARE(home->pp_scatta_foto_mister->getBitmapData().size(), QSize(525, 700));
    }

    // A coach photo that cannot be deleted: a timed message says so, the photo stays shown, and the
    // home screen goes on working.
    void coachPhotoThatCannotBeDeleted()
    {
        Window win;
        win.w().showPosition(Home, 1);
        auto *home = win.w().screen<HomeScreen>();
        win.tap(home->inserisci_fotomister_mc);
        QPointer<Popup_scatta_carica> popup = home->pp_scatta_foto_mister;
        choosePhoto(win, popup, picture(QSize(525, 700), Qt::cyan));

        // Something in its place that the file system will not remove.
        const QString file = *App::getFotoMisterFile();
        // The file makes way for a folder of the same name with another folder inside, and a
        // folder that is not empty cannot be removed by a plain delete.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(QDir(file).filePath(QStringLiteral("dentro"))));

        win.tap(popup->findChild<QPushButton *>(QStringLiteral("elimina_btn")));
        win.tap(popup->findChild<Popup_si_annulla *>()->si_btn());
        QCOMPARE(win.timedMessages(), QStringList{HomeScreen::ERRORE_ELIMINA_MISTER});
        // The screen must not clear the frame before the deletion has succeeded.
        QVERIFY(!home->inserisci_fotomister_mc->isEmpty());
        // Polled, so the popup may get its picture back a moment after the message appears.
        QTRY_VERIFY(!popup->getBitmapData().isNull());

        win.tap(popup->findChild<QPushButton *>(QStringLiteral("esci_btn")));
        // Shows that the failed deletion leaves no popup or question behind that would block the
        // home buttons.
        win.tap("test_btn");
        QCOMPARE(win.where(), QStringLiteral("home 26"));
    }

    void exitCancelledChangesNothing()
    {
        Window win;
        makeCurrent(addSeason(Symbols::CAT_ALLIEVI, QString(), 2020, QStringLiteral("A"), 2));
        win.w().showPosition(Home, 1);
        // Opens a menu first: a cancel that fell back to the bare home screen would then be
        // noticed, as 26 differs from 1.
        win.tap("test_btn");
        win.tap("exit_btn");
        // Questions are searched for in the popup layer, and the count shows that one tap raises a
        // single box.
        const auto boxes = win.w().popupLayer()->findChildren<Popup_si_annulla *>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first()->messaggio()->text(), QStringLiteral("Vuoi uscire da Orvalda?"));
        // The question covers the screen: the home buttons cannot be reached behind it.
        win.tap("valuta_btn");
        QCOMPARE(win.where(), QStringLiteral("home 26"));

        win.tap(boxes.first()->annulla_elimina_btn());
        // deleteLater() takes effect when its event is handled. Handling it here lets the search
        // below tell a destroyed box from one that is merely closed; the pointers in boxes must
        // not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(win.w().popupLayer()->findChildren<Popup_si_annulla *>().isEmpty());
        QCOMPARE(win.where(), QStringLiteral("home 26"));
        // The same tap that was stopped by the question now gets through.
        win.tap("valuta_btn");
        QCOMPARE(win.where(), QStringLiteral("home 27"));
    }

    // From the first display of the home screen the back key goes nowhere, on every screen after
    // it too; other keys are untouched, and before it the back key is left alone.
    void backKey()
    {
        Window win;
        // A window of its own, outside the application's main window, so a key kept from it must
        // have been stopped for the whole application.
        KeyRecorder target;
        target.show();
        // The first half of the rule: before the home screen has been shown, the key still
        // arrives.
        QTest::keyClick(&target, Qt::Key_Back);
        QCOMPARE(target.keys, QList<int>{Qt::Key_Back});

        // Entering home twice and then leaving it for the settings shows that repeated entries do
        // no harm and that the effect does not end with the home screen.
        win.w().showPosition(Home, 1);
        win.w().showPosition(Home, 26);
        win.w().showPosition(Home, 1);
        win.w().showPosition(QStringLiteral("impostazioni"), 1);
        // Drops the back key noted above, so the final list holds the three later presses alone.
        target.keys.clear();
        QTest::keyClick(&target, Qt::Key_Back);
        QTest::keyClick(&target, Qt::Key_Escape);
        QTest::keyClick(&target, Qt::Key_A);
        // Of the three keys sent, the two others arrive in order and the back key is absent.
        QCOMPARE(target.keys, (QList<int>{Qt::Key_Escape, Qt::Key_A}));
    }
};

QTEST_MAIN(TestHomeScreen)
#include "tst_homescreen.moc"
