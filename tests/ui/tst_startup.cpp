#include "App.h"
#include "DocumentClass.h"
#include "Session.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "screens/Screen.h"
#include "screens/shell/AnimazioneScreen.h"
#include "screens/shell/ErroreMemoriaScreen.h"
#include "screens/shell/InizioScreen.h"
#include "screens/shell/StartUp.h"
#include "tools/Popup_ok.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Global because the scene table creates the screen itself and the tests hold no pointer to it.
// init() sets it back to 0 before each test and each data row.
int g_homeEntries = 0;

// The home screen is not the subject here: it only counts its entries.
class CountingHome : public Screen
{
    Q_OBJECT
public:
    explicit CountingHome(DocumentClass &window) : Screen(window) {}
    // Counts once per call whatever the position, so a second entry into the same position is
    // noticed too.
    void setUp(int) override { ++g_homeEntries; }
};

// The real table with only home exchanged, so the intro, the name entry and the permission page
// under test are the genuine screens.
SceneTable startUpTable()
{
    SceneTable table = DocumentClass::sceneTable();
    table.replace<CountingHome>(QStringLiteral("home"), 1);
    return table;
}

// Puts the names in the database as if an earlier run had saved them. It needs an existing TestEnv
// and must run before the window is built; the tables have to be there before the settings can be
// written.
void storeNames(const QString &nome, const QString &cognome)
{
    QCOMPARE(Version::prepareDatabase(), 0);
    DaoConfig::set_config(QStringLiteral("nomemister"), nome);
    DaoConfig::set_config(QStringLiteral("cognomemister"), cognome);
}

// Types as a keyboard would, accented letters included.
void type(QWidget *field, const QString &text)
{
    // Each character is sent as text with no key code, so a letter such as "ò" arrives unchanged
    // without needing a matching key. An empty text sends nothing and leaves the field as it was.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Position 45 is where the intro stops and waits, either for its button or for its timer.
bool atIntroEnd(const DocumentClass &doc)
{
    return doc.currentScene() == QLatin1String("animazione") && doc.currentPosition() == 45;
}
} // namespace

// In these tests env is declared before the window, so C++ destroys the window first, while its
// environment still exists.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    // Done once for the whole run; shareSetUp() later expects the start-up error to appear in a
    // Popup_ok.
    void initTestCase() { Popup_ok::install(); }

    // The session outlasts the single tests. Names left there could hide whether start-up really
    // read them from the database.
    void init()
    {
        g_homeEntries = 0;
        App::getSession().remove(QStringLiteral("nomemister"));
        App::getSession().remove(QStringLiteral("cognomemister"));
    }

    // answers holds one reply for each request, in order. When permission is not granted at first,
    // requests is retries + 1: "refused, then granted on retry" asks at start, is refused, asks
    // again after one click and ends in the intro with 2 requests.
    void permission_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("retries");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("requests");
        QTest::newRow("already granted") << true << QList<bool>{} << 0 << "animazione" << 0;
        QTest::newRow("asked and granted") << false << QList<bool>{true} << 0 << "animazione" << 1;
        QTest::newRow("refused") << false << QList<bool>{false} << 0 << "errore_memoria" << 1;
        QTest::newRow("refused, then granted on retry") << false << QList<bool>{false, true} << 1 << "animazione" << 2;
        QTest::newRow("refused twice") << false << QList<bool>{false, false} << 1 << "errore_memoria" << 2;
    }

    // Replays a row's refusals by clicking the retry button, then compares the final scene and the
    // number of requests.
    void permission()
    {
        QFETCH(bool, granted);
        QFETCH(QList<bool>, answers);
        QFETCH(int, retries);
        QFETCH(QString, scene);
        QFETCH(int, requests);
        TestEnv env;
        // Must be set before doc is constructed, since the constructor already asks for the
        // permission.
        env.platform().permission = granted;
        env.platform().permissionAnswers = answers;
        DocumentClass doc(startUpTable());
        for (int i = 0; i < retries; ++i) {
            // Fetched again in each round, so the test does not rely on the page staying the same
            // object after a retry.
            auto *page = doc.screen<ErroreMemoriaScreen>();
            QVERIFY(page);
            // Nothing of the data set-up runs while the permission is refused.
            QVERIFY(!QFileInfo::exists(App::getDbFile()));
            // The limit doubles as a sign of progress: 0 before the data set-up has run and 40
            // afterwards.
            QCOMPARE(doc.LIMITE_GIOCATORI, 0);
            QTest::mouseClick(page->req_auth_btn, Qt::LeftButton);
        }
        QCOMPARE(doc.currentScene(), scene);
        QCOMPARE(env.platform().permissionRequests, requests);
        // Only the granted rows reach this block; for a refusal, the scene and the request count
        // are the final checks.
        if (scene == QLatin1String("animazione")) {
            QVERIFY(doc.isPlaying());
            QCOMPARE(doc.LIMITE_GIOCATORI, 40);
            QVERIFY(QFileInfo::exists(App::getDbFile()));
        }
    }

    // Start-up alone must create everything from an empty folder, so prepareDatabase() is
    // deliberately not called here.
    void freshDataFolder()
    {
        TestEnv env;
        QVERIFY(!QFileInfo::exists(App::getDbFile()));
        DocumentClass doc(startUpTable());
        QVERIFY(QFileInfo::exists(App::getDbFile()));
        // Both settings must already be in the new database without the test having written them.
        QCOMPARE(DaoConfig::get_config(QStringLiteral("db_version")), QStringLiteral("8"));
        QCOMPARE(DaoConfig::get_config(QStringLiteral("screenshot_quality")), QStringLiteral("70"));
        QVERIFY(!App::getSession().exists(QStringLiteral("cur_stagione")));
        const QDir root(env.documents());
        for (const char *folder :
             {"orvalda/backup", "orvalda/lavagna/lavagna moduli", "orvalda/lavagna/lavagna tattica",
              "orvalda/lavagna/lavagna schemi/Riscaldamento", "orvalda/lavagna/lavagna schemi/Tecnica",
              "orvalda/lavagna/lavagna schemi/Situazione", "orvalda/lavagna/lavagna schemi/Possesso palla",
              "orvalda/lavagna/lavagna schemi/Gioco a tema", "orvalda/lavagna/lavagna schemi/Condizionale",
              "orvalda/lavagna/lavagna schemi/Palle inattive"})
            QVERIFY2(root.exists(QString::fromUtf8(folder)), folder);
    }

    // A failed migration does not stop start-up: the intro is shown and the player limit is set,
    // but the folder tree is left out.
    void failedMigrationGoesOnWithoutFolders()
    {
        TestEnv env;
        // A database newer than this software cannot be brought to its version.
        QCOMPARE(Version::prepareDatabase(), 0);
        DaoConfig::set_config(QStringLiteral("db_version"), QStringLiteral("99"));
        // Closed so that the window opens the altered database anew and does not carry on with the
        // test's connection.
        App::closeConnection();
        DocumentClass doc(startUpTable());
        QCOMPARE(doc.currentScene(), QStringLiteral("animazione"));
        QCOMPARE(doc.LIMITE_GIOCATORI, 40);
        QVERIFY(!QDir(env.documents()).exists(QStringLiteral("orvalda/backup")));
    }

    // "deleted" and "existing" are placeholders, because the ids are not known until the seasons
    // are inserted. The null QString of "no key" means that the setting is not written at all.
    void seasonOpenedLast_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("found");
        QTest::newRow("no key") << QString() << false;
        QTest::newRow("none open") << "-1" << false;
        QTest::newRow("deleted season") << "deleted" << false;
        QTest::newRow("not a number") << "due" << false;
        QTest::newRow("existing season") << "existing" << true;
    }

    // Only a stored id that still belongs to a season may bring one into the session. A missing
    // key, "-1", a stale id or plain text must each leave it without one, and without an error.
    void seasonOpenedLast()
    {
        QFETCH(QString, stored);
        QFETCH(bool, found);
        TestEnv env;
        QCOMPARE(Version::prepareDatabase(), 0);
        const auto kept =
            DaoStagione::insertStagione(3, QStringLiteral("Giovanissimi"), 2024, QStringLiteral("ASD Orvalda"), 1);
        const auto gone =
            DaoStagione::insertStagione(3, QStringLiteral("Giovanissimi"), 2023, QStringLiteral("ASD Orvalda"), 1);
        QVERIFY(kept && gone);
        for (const char *cognome : {"Bianchi", "Rossi"}) {
            const QVariantMap row{{QStringLiteral("Nome"), QStringLiteral("Luca")},
                                  {QStringLiteral("Cognome"), QString::fromLatin1(cognome)},
                                  {QStringLiteral("Anno"), 2011},
                                  {QStringLiteral("Ruolo"), QStringLiteral("Difensore")},
                                  {QStringLiteral("Telefono"), QString()},
                                  {QStringLiteral("Attivo"), 1},
                                  {QStringLiteral("FotoStr"), QString()}};
            QVERIFY(DaoGiocatore::insert_giocatore(kept->getId(), row, QDateTime::currentDateTime()) > 0);
        }
        // Removed only after both seasons have been stored, so its id cannot be the one kept has.
        DaoStagione::eliminaStagioneById(gone->getId());
        // Turns the placeholders into real ids; "-1" and "due" pass through unchanged.
        if (stored == QLatin1String("existing"))
            stored = QString::number(kept->getId());
        else if (stored == QLatin1String("deleted"))
            stored = QString::number(gone->getId());
        // Tests for null and not for empty, since null is what marks the row in which the key must
        // stay missing.
        if (!stored.isNull())
            DaoConfig::set_config(QStringLiteral("stagione_open"), stored);
        App::closeConnection();
        // With the key gone, whatever the session holds after construction was put there by
        // start-up.
        App::getSession().remove(QStringLiteral("cur_stagione"));

        DocumentClass doc(startUpTable());
        const Session &session = App::getSession();
        QCOMPARE(session.exists(QStringLiteral("cur_stagione")), found);
        if (found) {
            const auto current = session.value<Stagione>(QStringLiteral("cur_stagione"));
            QCOMPARE(current.getId(), kept->getId());
            QCOMPARE(current.getSocieta(), QStringLiteral("ASD Orvalda"));
            // The season has to arrive with its two players loaded, not just with its own fields.
            QCOMPARE(current.getGiocatori().size(), 2);
        }
        // init() clears only the two names, so this key is removed here to keep the season out of
        // the next test.
        App::getSession().remove(QStringLiteral("cur_stagione"));
    }

    // setUps lists the exact calls expected: none without a share facility, otherwise one with the
    // application id. The empty scene in the last row means that the intro was never reached.
    void shareSetUp_data()
    {
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("setUps");
        QTest::addColumn<QString>("scene");
        QTest::newRow("no share facility") << false << QString() << QStringList{} << "animazione";
        QTest::newRow("share facility") << true << QString() << QStringList{StartUp::SOCIAL_APP_ID} << "animazione";
        QTest::newRow("share facility failing")
            << true << "servizio non disponibile" << QStringList{StartUp::SOCIAL_APP_ID} << QString();
    }

    void shareSetUp()
    {
        QFETCH(bool, available);
        QFETCH(QString, error);
        QFETCH(QStringList, setUps);
        QFETCH(QString, scene);
        TestEnv env;
        // Availability and error are read while the window is being constructed, so they are set
        // first.
        env.platform().shareAvailable = available;
        env.platform().shareSetUpError = error;
        DocumentClass doc(startUpTable());
        QCOMPARE(env.platform().shareSetUps, setUps);
        QCOMPARE(doc.currentScene(), scene);
        const QList<Popup_ok *> boxes = doc.popupLayer()->findChildren<Popup_ok *>();
        // The rows without an error end here, after checking that no message box was opened.
        if (error.isEmpty()) {
            QVERIFY(boxes.isEmpty());
            return;
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0]->messaggio()->text(), QStringLiteral("ERRORE: ") + error);
        // Start-up stops there: no intro, and the window stays at the opening position.
        QVERIFY(!doc.isPlaying());
        // Lets the event loop run for a while, so that a start of the intro that was only
        // postponed would be caught as well.
        QTest::qWait(300);
        QCOMPARE(doc.currentScene(), QString());
    }

    // Follows the intro in real time: it starts at position 1 with the button hidden, and holds at
    // the end with the button shown and a single 3000 ms timer running.
    void introPlaysThroughAndHolds()
    {
        TestEnv env;
        DocumentClass doc(startUpTable());
        QCOMPARE(doc.currentScene(), QStringLiteral("animazione"));
        QCOMPARE(doc.currentPosition(), 1);
        auto *intro = doc.screen<AnimazioneScreen>();
        QVERIFY(intro);
        // The window is never shown in this test, so isVisible() would be false in any case.
        // isVisibleTo() asks only whether the button would show if its screen did.
        QVERIFY(!intro->animazione_via->isVisibleTo(intro));
        QTRY_VERIFY_WITH_TIMEOUT(atIntroEnd(doc), 5000);
        QVERIFY(!doc.isPlaying());
        QVERIFY(intro->animazione_via->isVisibleTo(intro));
        QVERIFY(intro->timer_animazione.isActive());
        QVERIFY(intro->timer_animazione.isSingleShot());
        QCOMPARE(intro->timer_animazione.interval(), 3000);
    }

    // Clicking the button must also cancel the timer's effect, or home would be entered twice.
    // Names are stored first so that the intro leads to home and not to the name entry.
    void skipEndsTheIntroOnce()
    {
        TestEnv env;
        storeNames(QStringLiteral("Mario"), QStringLiteral("Rossi"));
        DocumentClass doc(startUpTable());
        QTRY_VERIFY_WITH_TIMEOUT(atIntroEnd(doc), 5000);
        // One second of the timer's three is used up here. With the 2300 ms after the click that
        // makes about 3300 ms, just past the moment it would have fired.
        QTest::qWait(1000);
        QTest::mouseClick(doc.screen<AnimazioneScreen>()->animazione_via, Qt::LeftButton);
        QCOMPARE(doc.currentScene(), QStringLiteral("home"));
        QCOMPARE(g_homeEntries, 1);
        // Past the moment the timer would have run out, nothing else happens.
        QTest::qWait(2300);
        QCOMPARE(doc.currentScene(), QStringLiteral("home"));
        QCOMPARE(doc.currentPosition(), 1);
        QCOMPARE(g_homeEntries, 1);
    }

    // Brackets the 3000 ms timer: after 2500 ms the intro must still be holding, and within a
    // further 1500 ms the scene must have changed. With no names stored, the next scene is the
    // name entry.
    void timerEndsTheIntro()
    {
        TestEnv env;
        DocumentClass doc(startUpTable());
        QTRY_VERIFY_WITH_TIMEOUT(atIntroEnd(doc), 5000);
        QTest::qWait(2500);
        QVERIFY(atIntroEnd(doc));
        QTRY_COMPARE_WITH_TIMEOUT(doc.currentScene(), QStringLiteral("inizio"), 1500);
        auto *entry = doc.screen<InizioScreen>();
        QVERIFY(entry);
        QVERIFY(entry->nomemister->isVisibleTo(doc.stage()));
        QCOMPARE(g_homeEntries, 0);
    }

    // Calls fine_animazione() directly, which saves waiting for the intro and tests just the
    // decision it makes: stored names lead to home.
    void storedNamesSkipTheEntry()
    {
        TestEnv env;
        storeNames(QStringLiteral("Mario"), QStringLiteral("Rossi"));
        DocumentClass doc(startUpTable());
        doc.screen<AnimazioneScreen>()->fine_animazione();
        QCOMPARE(doc.currentScene(), QStringLiteral("home"));
        QCOMPARE(doc.currentPosition(), 1);
        QCOMPARE(g_homeEntries, 1);
        // The names must also be copied from the database into the session. get_mister() then
        // gives the surname first.
        QCOMPARE(App::getSession().get(QStringLiteral("nomemister")).toString(), QStringLiteral("Mario"));
        QCOMPARE(App::getSession().get(QStringLiteral("cognomemister")).toString(), QStringLiteral("Rossi"));
        QCOMPARE(App::get_mister(), QStringLiteral("Rossi Mario"));
    }

    // Two rows separate "empty" from "blank": an empty field blocks saving, while one or two
    // spaces are accepted and stored as typed.
    void nameEntry_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<bool>("saved");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("surname empty") << "Mario"
                                       << "" << false;
        QTest::newRow("name empty") << ""
                                    << "Rossi" << false;
        QTest::newRow("blanks count as text") << " "
                                              << "  " << true;
        QTest::newRow("both given") << "Mario"
                                    << "Rossi" << true;
        QTest::newRow("accents kept") << "Niccolò"
                                      << "D'Alessandro" << true;
    }

    // Each row goes from the skipped intro to the entry form, types both names and clicks, whether
    // or not the button is enabled.
    void nameEntry()
    {
        QFETCH(QString, nome);
        QFETCH(QString, cognome);
        QFETCH(bool, saved);
        TestEnv env;
        DocumentClass doc(startUpTable());
        doc.screen<AnimazioneScreen>()->fine_animazione();
        auto *entry = doc.screen<InizioScreen>();
        QVERIFY(entry);
        QVERIFY(!entry->vainizio_btn->isEnabled());
        type(entry->nomemister, nome);
        type(entry->cognomemister, cognome);
        QCOMPARE(entry->vainizio_btn->isEnabled(), saved); // dimmed while a field is empty
        // Clicked in the refused rows too: a disabled button ignores the mouse, so nothing may be
        // stored and the scene must not change.
        QTest::mouseClick(entry->vainizio_btn, Qt::LeftButton);
        const Session &session = App::getSession();
        if (!saved) {
            QCOMPARE(doc.currentScene(), QStringLiteral("inizio"));
            // Checked for both keys, because the rows with only one name filled in must not leave
            // half a name behind.
            QVERIFY(!DaoConfig::exists(QStringLiteral("nomemister")));
            QVERIFY(!DaoConfig::exists(QStringLiteral("cognomemister")));
            QVERIFY(!session.exists(QStringLiteral("nomemister")));
            QCOMPARE(g_homeEntries, 0);
            return;
        }
        // The text must come back exactly, blanks and accents included, from the database as well
        // as from the session.
        QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), nome);
        QCOMPARE(DaoConfig::get_config(QStringLiteral("cognomemister")), cognome);
        QCOMPARE(session.get(QStringLiteral("nomemister")).toString(), nome);
        QCOMPARE(session.get(QStringLiteral("cognomemister")).toString(), cognome);
        QCOMPARE(doc.currentScene(), QStringLiteral("home"));
        QCOMPARE(doc.currentPosition(), 1);
        QCOMPARE(g_homeEntries, 1);
        // The play from home 1 held there at once.
        QVERIFY(!doc.isPlaying());
    }

    // Two windows one after the other on the same TestEnv, so the second finds the database that
    // the first wrote. The inner block destroys the first window before the connection is closed.
    void nameIsRememberedAtTheNextStart()
    {
        TestEnv env;
        {
            DocumentClass first(startUpTable());
            first.screen<AnimazioneScreen>()->fine_animazione();
            auto *entry = first.screen<InizioScreen>();
            type(entry->nomemister, QStringLiteral("Mario"));
            type(entry->cognomemister, QStringLiteral("Rossi"));
            QTest::mouseClick(entry->vainizio_btn, Qt::LeftButton);
        }
        // Emptied so that the names can reach the second window only through the database.
        App::getSession().remove(QStringLiteral("nomemister"));
        App::getSession().remove(QStringLiteral("cognomemister"));
        App::closeConnection();
        g_homeEntries = 0;
        DocumentClass second(startUpTable());
        QTRY_VERIFY_WITH_TIMEOUT(atIntroEnd(second), 5000);
        // Ends the intro by hand as soon as it holds, without waiting for the timer.
        second.screen<AnimazioneScreen>()->fine_animazione();
        QCOMPARE(second.currentScene(), QStringLiteral("home"));
        QCOMPARE(App::get_mister(), QStringLiteral("Rossi Mario"));
    }
};

// Supplies main() and the application object; the .moc include that follows covers both Q_OBJECT
// classes defined in this source file.
QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
