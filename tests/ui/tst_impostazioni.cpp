/*
 * Checks the snapshot quality page, the coach page and the back button of every settings page,
 * with a fresh environment and database for each test. For the quality it first tests the two
 * conversions between knob position and value, then the page that uses them, from stored text to
 * knob and back to stored text. For the coach it follows two names into both the database and the
 * session. Timed messages land in a shared list that the tests read back, so it has to be emptied
 * before the action under test.
 */
#include "App.h"
#include "Database.h"
#include "DocumentClass.h"
#include "Session.h"
#include "SettingsStage.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "screens/Screen.h"
#include "screens/settings/ImpostazioniScreen.h"
#include "screens/settings/ReportSample.h"
#include "screens/settings/impo_mister_mc.h"
#include "screens/settings/impo_screenshot_mc.h"
#include "styles/OrvaldaStyle.h"
#include "tools/HorizontalSlider.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace settings_stage;

namespace {
const QString QualityKey = QStringLiteral("screenshot_quality");

// Shared by all RecordingScreen instances, because the window creates its screens itself and the
// test has no pointer to them. Clear it before the action to be watched.
QStringList g_setUps;

// Stands in for the home screen's run and its settings menu: records their set-up steps.
class RecordingScreen : public Screen
{
    Q_OBJECT
public:
    explicit RecordingScreen(DocumentClass &window) : Screen(window) {}
    // Writes down where it was shown, for example "home 34", and builds nothing. This relies on
    // the window having changed its current scene before it calls setUp.
    void setUp(int position) override
    {
        g_setUps.append(doc().currentScene() + QLatin1Char(' ') + QString::number(position));
    }
};

// Drags the knob by dx points with real presses on the slider.
void dragKnob(HorizontalSlider *slider, double dx)
{
    // The press has to land on the knob, so its point is worked out from the track's origin and
    // the present knob position, cut to whole pixels.
    const QPoint knob = slider->trackOrigin() + QPoint(int(slider->getKnobPos()), 0);
    QTest::mousePress(slider, Qt::LeftButton, {}, knob);
    // Built by hand to carry the held left button and a local position with fractions, and sent
    // directly, so that the slider has handled it before the release follows.
    QMouseEvent move(QEvent::MouseMove, QPointF(knob) + QPointF(dx, 0), slider->mapToGlobal(QPointF(knob)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, knob + QPoint(int(dx), 0));
}
} // namespace

// The settings pages of the snapshot quality and of the coach data, and the way back to the
// settings menu, driven through the real window.
class TestImpostazioni : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Window> m_window;

    DocumentClass &doc() { return m_window->doc; }

    impo_screenshot_mc *openQualityPage()
    {
        doc().showPosition(QStringLiteral("impostazioni"), 1);
        return m_window->find<impo_screenshot_mc>();
    }

    impo_mister_mc *openCoachPage()
    {
        doc().showPosition(QStringLiteral("impostazioni"), 2);
        return m_window->find<impo_mister_mc>();
    }

    // Drops the delays and keeps the texts in their order, so that one comparison checks both the
    // wording and the number of messages.
    QStringList timedTexts() const
    {
        QStringList out;
        for (const Timed &t : std::as_const(timedMessages()))
            out << t.message;
        return out;
    }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        installPresenters();
    }

    // The database has to be prepared before the window is built on it, and the list is emptied
    // last so that messages from start-up do not count in a test.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
        m_window = std::make_unique<Window>();
        timedMessages().clear();
    }

    void cleanup()
    {
        // The reverse of init: the window goes first, while the environment it was built in still
        // exists.
        m_window.reset();
        flush();
        m_env.reset();
    }

    // The track is 717 points long and covers 50 to 100, and the result is cut down, not rounded:
    // 716 gives 50 + 716 * 50 / 717 = 99.93, hence 99. Within the track only the very end gives
    // 100. Positions off the track count as its nearer end.
    void qualityFromKnob_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("quality");
        QTest::newRow("start") << 0.0 << 50;
        QTest::newRow("the default's knob") << 287.0 << 70;
        QTest::newRow("middle") << 358.5 << 75;
        QTest::newRow("just past the middle") << 359.0 << 75;
        QTest::newRow("one short of the end") << 716.0 << 99;
        QTest::newRow("end") << 717.0 << 100;
        QTest::newRow("before the track") << -20.0 << 50;
        QTest::newRow("past the track") << 800.0 << 100;
    }

    void qualityFromKnob()
    {
        QFETCH(double, position);
        QFETCH(int, quality);
        QCOMPARE(impo_screenshot_mc::screenshotQtyPosToVal(position), quality);
    }

    // The way back rounds up to a whole pixel: 70 lies at 20 * 717 / 50 = 286.8, so the knob
    // stands at 287, and 75 at 358.5 goes to 359. Qualities outside 50 to 100 land on the nearer
    // end.
    void knobForQuality_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<double>("position");
        QTest::newRow("default") << 70 << 287.0;
        QTest::newRow("75") << 75 << 359.0;
        QTest::newRow("lowest") << 50 << 0.0;
        QTest::newRow("highest") << 100 << 717.0;
        QTest::newRow("below the range") << 30 << 0.0;
        QTest::newRow("unreadable counts as 0") << 0 << 0.0;
        QTest::newRow("above the range") << 150 << 717.0;
    }

    void knobForQuality()
    {
        QFETCH(int, quality);
        QFETCH(double, position);
        QCOMPARE(impo_screenshot_mc::screenshotQtyValToPos(quality), position);
    }

    // Every quality comes back from its knob, and the knob is the first whole pixel that gives it.
    void everyQualityRoundTrips()
    {
        // Rounding up one way and cutting down the other cancel out because one step of quality is
        // 14.34 pixels wide, more than the pixel that rounding can add. For 70 the knob is at 287,
        // and 286 already gives 69.
        for (int q = impo_screenshot_mc::QUALITY_MIN; q <= impo_screenshot_mc::QUALITY_MAX; ++q) {
            const double pos = impo_screenshot_mc::screenshotQtyValToPos(q);
            QCOMPARE(impo_screenshot_mc::screenshotQtyPosToVal(pos), q);
            if (q > impo_screenshot_mc::QUALITY_MIN)
                QCOMPARE(impo_screenshot_mc::screenshotQtyPosToVal(pos - 1), q - 1);
        }
    }

    // The page keeps the knob on its track whatever is stored, and saving writes what the knob
    // says, so 30 becomes 50 and 150 becomes 100. Text that is no number counts as 0 and ends as
    // 50 too.
    void storedQualityPlacesKnobAndSaveStoresIt_data()
    {
        QTest::addColumn<QString>("stored"); // null: no row
        QTest::addColumn<double>("knob");
        QTest::addColumn<QString>("saved");
        QTest::newRow("the default") << "70" << 287.0 << "70";
        QTest::newRow("below the range") << "30" << 0.0 << "50";
        QTest::newRow("above the range") << "150" << 717.0 << "100";
        QTest::newRow("unreadable") << "alta" << 0.0 << "50";
        QTest::newRow("absent") << QString() << 0.0 << "50";
    }

    void storedQualityPlacesKnobAndSaveStoresIt()
    {
        QFETCH(QString, stored);
        QFETCH(double, knob);
        QFETCH(QString, saved);
        if (stored.isNull())
            DaoConfig::remove_config(QualityKey);
        else
            DaoConfig::set_config(QualityKey, stored);

        impo_screenshot_mc *page = openQualityPage();
        QVERIFY(page && page->screenshot_qty_slider);
        QCOMPARE(page->screenshot_qty_slider->getSliderLen(), 717.0);
        QCOMPARE(page->screenshot_qty_slider->getKnobPos(), knob);

        // Saving twice without moving the knob stores the same value both times.
        for (int round = 0; round < 2; ++round) {
            tap(doc(), page->save_setting_btn);
            // Drift would show here: were the knob for 70 put at 286, the first save would store
            // 69 and the second, from the knob for 69, could sink further.
            QCOMPARE(DaoConfig::get_config(QualityKey), saved);
            QCOMPARE(page->screenshot_qty_slider->getKnobPos(),
                     impo_screenshot_mc::screenshotQtyValToPos(saved.toInt()));
        }
        QCOMPARE(timedTexts(), QStringList(2, QStringLiteral("Impostazioni salvate!")));
        QCOMPARE(timedMessages().first().delayMs, App::TIMER_DEFAULT_MS);
    }

    // Moving the knob stores nothing: only save does, and leaving keeps the stored value.
    void onlySaveStoresTheKnob()
    {
        impo_screenshot_mc *page = openQualityPage();
        HorizontalSlider *slider = page->screenshot_qty_slider;
        dragKnob(slider, 1000);
        QCOMPARE(slider->getKnobPos(), 717.0);
        QCOMPARE(DaoConfig::get_config(QualityKey), QStringLiteral("70"));

        doc().showPosition(QStringLiteral("impostazioni"), 2);
        page = openQualityPage();
        QCOMPARE(page->screenshot_qty_slider->getKnobPos(), 287.0);

        // First back to the start, then 716 on from 0, which puts the knob at a known place one
        // short of the end: quality 99, not 100.
        dragKnob(page->screenshot_qty_slider, -1000);
        dragKnob(page->screenshot_qty_slider, 716);
        QCOMPARE(page->screenshot_qty_slider->getKnobPos(), 716.0);
        tap(doc(), page->save_setting_btn);
        QCOMPARE(DaoConfig::get_config(QualityKey), QStringLiteral("99"));
    }

    void failedSaveKeepsKnobAndStoredValue()
    {
        impo_screenshot_mc *page = openQualityPage();
        dragKnob(page->screenshot_qty_slider, 200);
        const double moved = page->screenshot_qty_slider->getKnobPos();
        App::getConnection().failAfterStatements(1);
        tap(doc(), page->save_setting_btn);
        QCOMPARE(timedTexts(), QStringList{QStringLiteral("Si è verificato un errore durante il salvataggio!")});
        QCOMPARE(page->screenshot_qty_slider->getKnobPos(), moved);
        // Switched off before the stored value is read, so that the check itself cannot be hit by
        // the failure.
        App::getConnection().failAfterStatements(0);
        QCOMPARE(DaoConfig::get_config(QualityKey), QStringLiteral("70"));
    }

    // A tapped sample covers the whole window above everything; a tap there puts it back.
    void sampleGoesFullScreenAndBack()
    {
        impo_screenshot_mc *page = openQualityPage();
        QCOMPARE(page->samples.size(), 24);
        ReportSample *sample = page->findChild<ReportSample *>(QStringLiteral("screen_06formazione2d"));
        QVERIFY(sample);
        const QRect home = sample->geometry();

        App::timer_popup(doc().popupLayer(), QStringLiteral("sotto"));
        tap(doc(), sample);
        QCOMPARE(page->liftedSample.data(), sample);
        // Lifting makes the sample a child of the stage instead of its page, so it can cover what
        // lies outside the page.
        QCOMPARE(sample->parentWidget(), doc().stage());
        QCOMPARE(sample->geometry(), QRect(0, 0, 1280, 800));
        QCOMPARE(doc().stage()->childAt(1200, 40), sample); // over the back button
        QCOMPARE(doc().stage()->childAt(640, 400), sample);

        // This point would hit the back button if the sample were not on top, so the unchanged
        // scene checked below proves that the tap stopped at the sample.
        tapStage(doc(), QPoint(1200, 40));
        QCOMPARE(sample->parentWidget(), page);
        QCOMPARE(sample->geometry(), home);
        QVERIFY(!page->liftedSample);
        QCOMPARE(doc().currentScene(), QStringLiteral("impostazioni")); // the back button took nothing

        ReportSample *other = page->findChild<ReportSample *>(QStringLiteral("screen_24lav_moduli"));
        tap(doc(), other);
        QCOMPARE(page->liftedSample.data(), other);
        tapStage(doc(), QPoint(10, 10));
        QCOMPARE(other->parentWidget(), page);
        tap(doc(), sample);
        QCOMPARE(page->liftedSample.data(), sample);
    }

    void coachPageShowsStoredNames()
    {
        impo_mister_mc *page = openCoachPage();
        QCOMPARE(page->cognomemister_mc->text(), QString());
        QCOMPARE(page->nomemister_mc->text(), QString());
        DaoConfig::set_config(QStringLiteral("cognomemister"), QStringLiteral("Rossi"));
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Mario"));
        doc().showPosition(QStringLiteral("impostazioni"), 1);
        page = openCoachPage();
        QCOMPARE(page->cognomemister_mc->text(), QStringLiteral("Rossi"));
        QCOMPARE(page->nomemister_mc->text(), QStringLiteral("Mario"));
    }

    // Only an empty field blocks the save, and one is enough. Blanks are neither trimmed nor
    // refused: two spaces and one space are stored as they stand.
    void coachFields_data()
    {
        QTest::addColumn<QString>("cognome");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("stored");
        QTest::newRow("both empty") << ""
                                    << "" << false;
        QTest::newRow("no first name") << "Rossi"
                                       << "" << false;
        QTest::newRow("no surname") << ""
                                    << "Mario" << false;
        QTest::newRow("blanks count as text") << "  "
                                              << " " << true;
        QTest::newRow("both filled") << "De Rossi"
                                     << "Mario" << true;
    }

    void coachFields()
    {
        QFETCH(QString, cognome);
        QFETCH(QString, nome);
        QFETCH(bool, stored);
        DaoConfig::set_config(QStringLiteral("cognomemister"), QStringLiteral("Bianchi"));
        DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Luca"));
        Session &session = App::getSession();
        // Session and database start from the same names, so a refused save that touched either
        // one would show up.
        session.set(QStringLiteral("cognomemister"), QStringLiteral("Bianchi"));
        session.set(QStringLiteral("nomemister"), QStringLiteral("Luca"));

        impo_mister_mc *page = openCoachPage();
        page->cognomemister_mc->setText(cognome);
        page->nomemister_mc->setText(nome);
        tap(doc(), page->save_setting_btn);

        QCOMPARE(timedMessages().size(), 1);
        // A refused save expects the old pair as a whole: with Rossi and no first name, the
        // surname must stay Bianchi as well.
        const QString expCognome = stored ? cognome : QStringLiteral("Bianchi");
        const QString expNome = stored ? nome : QStringLiteral("Luca");
        QCOMPARE(DaoConfig::get_config(QStringLiteral("cognomemister")), expCognome);
        QCOMPARE(DaoConfig::get_config(QStringLiteral("nomemister")), expNome);
        QCOMPARE(session.get(QStringLiteral("cognomemister")).toString(), expCognome);
        QCOMPARE(session.get(QStringLiteral("nomemister")).toString(), expNome);
        if (stored) {
            QCOMPARE(timedMessages().first().message, QStringLiteral("Impostazioni salvate!"));
            QCOMPARE(timedMessages().first().delayMs, App::TIMER_DEFAULT_MS);
        } else {
            QCOMPARE(timedMessages().first().message,
                     QStringLiteral("Salvataggio non completato perché uno o più campi non sono compilati."));
            QCOMPARE(timedMessages().first().delayMs, 5000);
        }
    }

    // Whichever statement of the save fails, the two names are stored together or not at all,
    // and the session follows only a save that succeeded.
    void coachNamesAreStoredTogether()
    {
        Session &session = App::getSession();
        bool saved = false;
        // Moves the failure to a later statement each round until the save gets through. The limit
        // of 50 ends the loop if it never does, and the check after the loop then reports it.
        for (int failing = 1; !saved && failing < 50; ++failing) {
            DaoConfig::set_config(QStringLiteral("cognomemister"), QStringLiteral("Bianchi"));
            DaoConfig::set_config(QStringLiteral("nomemister"), QStringLiteral("Luca"));
            session.set(QStringLiteral("cognomemister"), QStringLiteral("Bianchi"));
            session.set(QStringLiteral("nomemister"), QStringLiteral("Luca"));
            // Emptied each round, because the outcome is read from the whole list and an earlier
            // error would hide a success.
            timedMessages().clear();
            impo_mister_mc *page = openCoachPage();
            page->cognomemister_mc->setText(QStringLiteral("Rossi"));
            page->nomemister_mc->setText(QStringLiteral("Mario"));

            // Armed only after the page has been opened and filled, so that the failure falls on
            // the save and not on loading the page.
            App::getConnection().failAfterStatements(failing);
            tap(doc(), page->save_setting_btn);
            App::getConnection().failAfterStatements(0);

            const QStringList stored{DaoConfig::get_config(QStringLiteral("cognomemister")),
                                     DaoConfig::get_config(QStringLiteral("nomemister"))};
            const QStringList inSession{session.get(QStringLiteral("cognomemister")).toString(),
                                        session.get(QStringLiteral("nomemister")).toString()};
            // The message decides which outcome applies, and database and session are then both
            // held to it: all new names or all old ones.
            saved = timedTexts() == QStringList{QStringLiteral("Impostazioni salvate!")};
            if (saved) {
                QCOMPARE(stored, (QStringList{QStringLiteral("Rossi"), QStringLiteral("Mario")}));
                QCOMPARE(inSession, stored);
            } else {
                QCOMPARE(timedTexts(), QStringList{QStringLiteral("Si è verificato un errore")});
                QCOMPARE(stored, (QStringList{QStringLiteral("Bianchi"), QStringLiteral("Luca")}));
                QCOMPARE(inSession, stored);
            }
            // Leaves the coach page, so that the next round enters it anew and reads the names put
            // back at its start.
            doc().showPosition(QStringLiteral("impostazioni"), 1);
        }
        QVERIFY(saved);
    }

    void backOpensTheSettingsMenu_data()
    {
        QTest::addColumn<int>("page");
        // Follows PAGES, so a page added there gets a row here without a change, provided that its
        // back button is named after its number, as in home3_btn.
        for (int page = 1; page <= ImpostazioniScreen::PAGES; ++page)
            QTest::addRow("page %d", page) << page;
    }

    void backOpensTheSettingsMenu()
    {
        QFETCH(int, page);
        SceneTable table = DocumentClass::sceneTable();
        // Replaced before the window is built, since the table is moved into it. Both positions
        // are needed because the way back sets up home 1 first and then home 34.
        table.replace<RecordingScreen>(QStringLiteral("home"), 1);
        table.replace<RecordingScreen>(QStringLiteral("home"), 34);
        m_window.reset();
        m_window = std::make_unique<Window>(std::move(table));
        // Drops whatever the new window recorded while it was being built.
        g_setUps.clear();

        doc().showPosition(QStringLiteral("impostazioni"), page);
        auto *back = m_window->find<QPushButton>(QStringLiteral("home%1_btn").arg(page));
        tap(doc(), back);
        QCOMPARE(doc().currentScene(), QStringLiteral("home"));
        QCOMPARE(doc().currentPosition(), 34);
        QCOMPARE(g_setUps, (QStringList{QStringLiteral("home 1"), QStringLiteral("home 34")}));
    }
};

QTEST_MAIN(TestImpostazioni)
#include "tst_impostazioni.moc"
