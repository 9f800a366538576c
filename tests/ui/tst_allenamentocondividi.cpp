/*
 * Opens the training report in the main window and compares its pages with the training that was
 * stored. Tests write players, bibs, ratings, phases and pictures to the database first;
 * openReport() then reads the training into the session, from which the report is filled, so
 * anything stored later would not show. Page 1 carries the players, the mean and the phases, and
 * one attachment screen is reused for all further pages, its boxes refilled at every turn.
 * Pictures load in the background, which is why filled boxes are waited for and why a load may
 * finish after its page has gone. The template index is shared by the whole application and is
 * reset before each test.
 */
#include "TrainingsFixture.h"

#include "Symbols.h"
#include "dao/DaoConfig.h"
#include "screens/trainings/AllegatoLoader.h"
#include "screens/trainings/AllenamentoAllegatiScreen.h"
#include "screens/trainings/AllenamentoCondividiScreen.h"
#include "screens/trainings/AllenamentoFasiScreen.h"
#include "screens/trainings/FoglioFasi.h"
#include "tools/Popup_screenshot.h"
#include "widgets/ElidingLabel.h"
#include "widgets/PictureNameField.h"
#include "widgets/TemplateSwitch.h"

#include <QPromise>
#include <QStackedWidget>

namespace {
using Page1 = AllenamentoCondividiScreen;
using Page2 = AllenamentoAllegatiScreen;
using Grid = Allenamento::Allegati;
} // namespace

// The training report through the main window: page 1's players by bib, their layout, the mean
// Borg rating, the phases of the season's level and the page count; the attachment pages with
// their labels and page turns; the snapshot, the template switch and the way back to the editor.
class TestAllenamentoCondividi : public QObject
{
    Q_OBJECT

    TrainingsFixture f;

    // Both lookups ask the window afresh, as going back to the editor and opening the report again
    // may build new screens.
    Page1 *page1() const { return f.doc->screen<Page1>(); }
    Page2 *page2() const { return f.doc->screen<Page2>(); }

    // The session's training read back, then the report's first page.
    void openReport()
    {
        // The rows are changed behind the session's back by setRow() and the data access, so the
        // session's copy has to be renewed here. The training must exist, because the result is
        // dereferenced unchecked.
        f.session().set(SessionKeys::CUR_ALLENAMENTO,
                        QVariant::fromValue(*DaoAllenamento::getAllenamentoById(f.idAllenamento)));
        f.doc->showPosition(QStringLiteral("allenamentocondividi"), 1);
        QVERIFY(page1());
    }

    // n pictures in grid order from row 0, cell 0, and the phases as given.
    void storePictures(int n, const QList<int> &durate = QList<int>(7, 10))
    {
        Grid grid;
        // Three cells a row: picture 4 goes to row 1, cell 1. The numbers in the names keep the
        // files apart.
        for (int i = 0; i < n; ++i)
            grid[i / 3][i % 3] = QFileInfo(TrainingsFixture::exercisePicture(QStringLiteral("p%1.jpg").arg(i)));
        // Saving the phases replaces names, durations and pictures together, so a test that needs
        // its own durations has to pass them in.
        QVERIFY(DaoAllenamento::modificaFasiAllenamento(f.idAllenamento, QStringList(7, QStringLiteral("Fase")), durate,
                                                        grid, QStringLiteral("Obiettivi")));
    }

    // The players a layout shows, in the order of its places, each as "name/frame" with the frame
    // of the bib mark beside it. Empty places are skipped, so the size of the list is the number
    // of players shown.
    QStringList listed(int layout) const
    {
        QStringList out;
        // Places count from 1 and the table of layout sizes from 0, hence the two different
        // indexes.
        for (int k = 1; k <= Page1::PLACES[layout - 1]; ++k) {
            const QString name = page1()->allena(layout, k)->text();
            if (!name.isEmpty())
                out << name + QLatin1Char('/') + page1()->casa(layout, k)->property("frame").toString();
        }
        return out;
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    void init()
    {
        f.setUp(TrainingsFixture::at("2024-03-01 10:00"));
        // The template is application state that outlives a test; without the reset, the results
        // of the template tests would depend on what ran before.
        App::set_tmpl(1);
    }
    void cleanup() { f.tearDown(); }

    // Present players by bib group 0, 1, 4, 2, 3, the attendance's order inside a group, each with
    // the mark of its bib; the absent player is left out.
    void playersByBib()
    {
        f.training({QStringLiteral("Arancio"), QStringLiteral("Blu"), QStringLiteral("Giallo"), QStringLiteral("Rosso"),
                    QStringLiteral("Assente")});
        // Rossi shares the yellow bib with Giallo, so that the order inside a group is tested too.
        f.setRow(QStringLiteral("Rossi"), "casacca = ?", Symbols::CASACCA_GIALLA);
        f.setRow(QStringLiteral("Arancio"), "casacca = ?", Symbols::CASACCO_ARANCIO);
        f.setRow(QStringLiteral("Blu"), "casacca = ?", Symbols::CASACCA_BLU);
        f.setRow(QStringLiteral("Giallo"), "casacca = ?", Symbols::CASACCA_GIALLA);
        f.setRow(QStringLiteral("Rosso"), "casacca = ?", Symbols::CASACCA_ROSSA);
        // Rated 10 and absent: if he were counted, the mean would read 10 instead of staying
        // empty.
        f.setRow(QStringLiteral("Assente"), "presente = 0, voto_borg = ?", 10);
        openReport();
        QCOMPARE(page1()->cond_presenti_sw->currentIndex(), 0);
        // The frames run 1, 2, 5, 4, 3, so the groups are not simply sorted by mark. Bianchi,
        // without a bib, comes first, and of the two in yellow Rossi stays ahead of Giallo.
        QCOMPARE(listed(1), (QStringList{QStringLiteral("Bianchi L./1"), QStringLiteral("Rosso L./2"),
                                         QStringLiteral("Arancio L./5"), QStringLiteral("Blu L./4"),
                                         QStringLiteral("Rossi L./3"), QStringLiteral("Giallo L./3")}));
        QVERIFY(!page1()->casa(1, 1)->pixmap().isNull());
        // Six players are present, so the seventh place must have no mark either.
        QVERIFY(page1()->casa(1, 7)->pixmap().isNull());
        // The absent player's rating is not counted.
        QCOMPARE(page1()->media_borg_tf->text(), QString());
    }

    // The counts on both sides of each limit: the first layout takes up to 28 players, the second
    // up to 34, and more than that go to the third.
    void playersLayout_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("layout");
        QTest::newRow("28") << 28 << 1;
        QTest::newRow("29") << 29 << 2;
        QTest::newRow("34") << 34 << 2;
        QTest::newRow("35") << 35 << 3;
    }
    void playersLayout()
    {
        QFETCH(int, present);
        QFETCH(int, layout);
        QStringList extra;
        // Counting starts at 3 because Rossi and Bianchi are the first two.
        for (int i = 3; i <= present; ++i)
            extra << QStringLiteral("Giocatore%1").arg(i, 2, 10, QLatin1Char('0'));
        f.training(extra);
        openReport();
        QCOMPARE(page1()->cond_presenti_sw->currentIndex() + 1, layout);
        // Every present player must be listed, so a layout with too few places would fail here.
        QCOMPARE(listed(layout).size(), present);
        // Place numbers also name the labels, so the last filled place has the number of players
        // in its name.
        QCOMPARE(page1()->allena(layout, present)->objectName(), QStringLiteral("allena%1").arg(present));
        // The static choice and the page on screen must agree.
        QCOMPARE(Page1::layoutFor(present), layout);
    }

    // The mean over rated players with at most one decimal: halves go up, a whole number has no
    // decimal part, and without any rating the field is empty instead of showing 0.
    void mediaBorg_data()
    {
        QTest::addColumn<QList<int>>("ratings"); // 0 for a player not rated
        QTest::addColumn<QString>("mean");
        // The sum 25 over 4 lies exactly between 6.2 and 6.3, the case where the way of rounding
        // shows.
        QTest::newRow("6, 6, 6, 7: 6.25 up") << QList<int>{6, 6, 6, 7} << "6.3";
        QTest::newRow("7, 8") << QList<int>{7, 8} << "7.5";
        // Dividing by all three players would give about 4.7.
        QTest::newRow("7, 7 beside an unrated player") << QList<int>{7, 7, 0} << "7";
        QTest::newRow("nobody rated") << QList<int>{0, 0} << "";
    }
    void mediaBorg()
    {
        QFETCH(QList<int>, ratings);
        QFETCH(QString, mean);
        QStringList extra;
        for (int i = 2; i < ratings.size(); ++i)
            extra << QStringLiteral("Giocatore%1").arg(i);
        f.training(extra);
        // The same order as the ratings, so one index serves both lists.
        const QStringList all = QStringList{QStringLiteral("Rossi"), QStringLiteral("Bianchi")} + extra;
        for (int i = 0; i < ratings.size(); ++i)
            f.setRow(all.at(i), "voto_borg = ?", ratings.at(i));
        openReport();
        QCOMPARE(page1()->media_borg_tf->text(), mean);
    }

    // The phases block of each level, the total of all seven stored durations, the objectives.
    void phasesByLevel_data()
    {
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("last");
        // The beginner block has room for five phases although seven are stored.
        QTest::newRow("beginner") << int(Symbols::LIVELLO_PRINC) << 1 << "cond_fase5di4_tf";
        QTest::newRow("advanced") << int(Symbols::LIVELLO_AVANZ) << 2 << "cond_fase6di7_tf";
    }
    void phasesByLevel()
    {
        QFETCH(int, livello);
        QFETCH(int, layout);
        QFETCH(QString, last);
        // Set before the report is opened, because the level of the season decides which block is
        // shown.
        f.setLevel(livello);
        f.training();
        // Letters and multiples of five make each phase recognisable: phase n has the n-th letter
        // and 5 * n minutes.
        QVERIFY(DaoAllenamento::modificaFasiAllenamento(f.idAllenamento, {"a", "b", "c", "d", "e", "f", "g"},
                                                        {5, 10, 15, 20, 25, 30, 35}, {}, "Pressing alto"));
        openReport();
        const int n = layout == 1 ? 5 : 7;
        QCOMPARE(page1()->cond_fasi_sw->currentIndex() + 1, layout);
        QCOMPARE(page1()->condFase(layout, n)->objectName(), last);
        // For n = 5 this is 'e', for n = 7 it is 'g'.
        QCOMPARE(page1()->condFase(layout, n)->text(), QString(QChar(u'a' + n - 1)));
        QCOMPARE(page1()->condDurata(layout, n)->text(), QString::number(5 * n));
        // The same total for both levels: the five phases a beginner sees add up to 75, but the
        // two hidden ones count as well.
        QCOMPARE(page1()->tdurata->text(), QStringLiteral("140"));
        QCOMPARE(page1()->obiettivi_tf->text(), QStringLiteral("Pressing alto"));
        // The training's heading.
        QCOMPARE(page1()->nall->text(), QStringLiteral("1"));
        // 4 March 2024 is a Monday, day 1 of the week.
        QCOMPARE(page1()->tdata->text(), Symbols::DAYS().value(1) + QStringLiteral(" 04/03/2024"));
        QCOMPARE(page1()->tora->text(), QStringLiteral("18:00"));
        QCOMPARE(page1()->tluogo->text(), QStringLiteral("Campo"));
    }

    // ceil(n / 4) + 1 pages; each attachment page shows its four in grid order, the last its rest,
    // and hides next there; previous from page 2 is page 1.
    void attachmentPages_data()
    {
        QTest::addColumn<int>("pictures");
        QTest::addColumn<int>("pages");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("four") << 4 << 2;
        // The fifth picture opens a page of its own: two attachment pages plus page 1.
        QTest::newRow("five") << 5 << 3;
    }
    void attachmentPages()
    {
        QFETCH(int, pictures);
        QFETCH(int, pages);
        f.training();
        storePictures(pictures);
        openReport();
        QCOMPARE(page1()->all_cond_next_X->text(), QStringLiteral("1"));
        QCOMPARE(page1()->all_cond_next_Y->text(), QString::number(pages));
        if (pages == 1) {
            QVERIFY(!page1()->all_cond_next->isVisible());
            QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 1"));
            // Called directly since the hidden button cannot be tapped; the handler itself must
            // also refuse to go past the last page.
            page1()->allCondNext();
            QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 1"));
            return;
        }
        f.tap(page1()->all_cond_next);
        for (int p = 2; p <= pages; ++p) {
            QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 2"));
            QCOMPARE(page2()->all_cond_next_X->text(), QString::number(p));
            // With five pictures page 2 has min(4, 5) = 4 and page 3 has min(4, 5 - 4) = 1.
            const int here = qMin(4, pictures - (p - 2) * 4);
            // The boxes past the last picture must be empty at once: on page 3 this shows that
            // page 2's pictures were cleared from the reused boxes.
            for (int k = 0; k < Page2::BOXES; ++k) {
                if (k < here)
                    QTRY_VERIFY(!page2()->alleg_cond.at(k)->pixmap().isNull());
                else
                    QVERIFY(page2()->alleg_cond.at(k)->pixmap().isNull());
            }
            QCOMPARE(page2()->all_cond_next2->isVisible(), p < pages);
            if (p < pages)
                f.tap(page2()->all_cond_next2);
        }
        // Fitted into the first box's size: a 320 x 200 picture fills a box of 1.6 or wider.
        const QSize box = page2()->alleg_cond.first()->size();
        // Only one side needs to match, because the picture keeps its proportions inside the box.
        const QSize shown = page2()->alleg_cond.first()->pixmap().size();
        QVERIFY(shown.height() == box.height() || shown.width() == box.width());
        // One step back for each attachment page, so with three pages the second step leads to
        // page 1.
        for (int p = pages; p > 1; --p)
            f.tap(page2()->all_cond_prev);
        QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 1"));
    }

    // Each picture labelled with its row's name on a season of that level.
    void labelsByLevel()
    {
        f.setLevel(Symbols::LIVELLO_INTER);
        f.training();
        Grid grid;
        // The last cell of one row and the first of the next, so that the label has to follow the
        // row while the pictures fill neighbouring boxes.
        grid[4][2] = QFileInfo(TrainingsFixture::exercisePicture(QStringLiteral("a.jpg")));
        grid[5][0] = QFileInfo(TrainingsFixture::exercisePicture(QStringLiteral("b.jpg")));
        QVERIFY(DaoAllenamento::modificaFasiAllenamento(f.idAllenamento, QStringList(7, QString()), QList<int>(7, 0),
                                                        grid, QString()));
        openReport();
        f.tap(page1()->all_cond_next);
        QCOMPARE(page2()->alleg_label.at(0)->text(), QStringLiteral("GIOCO A TEMA"));
        QCOMPARE(page2()->alleg_label.at(1)->text(), QStringLiteral("CONDIZIONALE"));
        // A box without a picture has no label either.
        QCOMPARE(page2()->alleg_label.at(2)->text(), QString());
        // The wording depends on the level: the beginner's name for the themed games is in the
        // plural.
        QCOMPARE(FoglioFasi::fase_str(Symbols::LIVELLO_PRINC, 2), QStringLiteral("GIOCHI A TEMA"));
    }

    // A picture that cannot be read leaves its box empty under its label; one that finishes after
    // its page was left is dropped.
    void picturesThatFailOrArriveLate()
    {
        f.training();
        storePictures(5);
        // Overwritten in place, so the training still lists the file and the box keeps its claim
        // to it; only decoding fails.
        QFile bad(QDir(FileManager::getLavagnaEserciziRISFolder()).filePath(QStringLiteral("p1.jpg")));
        QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write("not a picture");
        bad.close();
        openReport();
        f.tap(page1()->all_cond_next);
        // Waiting for a readable picture on the same page first gives the loads time to run before
        // the broken one's box is checked.
        QTRY_VERIFY(!page2()->alleg_cond.at(3)->pixmap().isNull());
        QVERIFY(page2()->alleg_cond.at(1)->pixmap().isNull());
        QCOMPARE(page2()->alleg_label.at(1)->text(), QStringLiteral("RISCALDAMENTO"));

        // One promise for each load requested, in order of request, so the test can decide when
        // each of them ends.
        QList<std::shared_ptr<QPromise<QImage>>> held;
        struct PoolBack
        {
            ~PoolBack() { AllegatoLoader::setRunner({}); }
        } poolBack;
        // Replaces the background loading: each request gets a future that stays unfinished until
        // the test completes its promise.
        AllegatoLoader::setRunner([&held](const QString &, QSize) {
            auto promise = std::make_shared<QPromise<QImage>>();
            promise->start();
            held.append(promise);
            return promise->future();
        });
        // The pictures on screen came through the ordinary loader, so the page is left and entered
        // again to request them through this runner.
        f.tap(page2()->all_cond_prev);
        f.tap(page1()->all_cond_next);
        // One request for each of the four boxes, the unreadable file included.
        QCOMPARE(held.size(), 4);
        f.tap(page2()->all_cond_next2);
        // Page 3 asks for one more picture while the four of page 2 are still pending.
        QCOMPARE(held.size(), 5);
        QImage red(40, 25, QImage::Format_RGB32);
        red.fill(Qt::red);
        // The result reaches the screen through the event loop, so events are processed before
        // anything is checked.
        const auto finish = [&](int i) {
            held.at(i)->addResult(red);
            held.at(i)->finish();
            QCoreApplication::processEvents();
        };
        // Page 2's loads end on page 3: dropped; page 3's own shows.
        for (int i = 0; i < 4; ++i)
            finish(i);
        QCOMPARE(page2()->all_cond_next_X->text(), QStringLiteral("3"));
        // Both pages use the same first box, so a late picture of page 2 would appear here under
        // the wrong label.
        QVERIFY(page2()->alleg_cond.at(0)->pixmap().isNull());
        // The fifth promise belongs to the page on show and is accepted, which proves that the
        // earlier ones were dropped for their page and not because delivery failed.
        finish(4);
        QVERIFY(!page2()->alleg_cond.at(0)->pixmap().isNull());
    }

    // Back goes through the editor's first screen to the tab that opened the report.
    void backToTheTab_data()
    {
        QTest::addColumn<QVariant>("from");
        QTest::addColumn<int>("tab");
        // Without a remembered tab the way back ends at the editor's first one.
        QTest::newRow("missing") << QVariant() << 1;
        QTest::newRow("1") << QVariant(1) << 1;
        QTest::newRow("2") << QVariant(2) << 2;
        QTest::newRow("3") << QVariant(3) << 3;
        QTest::newRow("4") << QVariant(4) << 4;
    }
    void backToTheTab()
    {
        QFETCH(QVariant, from);
        QFETCH(int, tab);
        f.training();
        storePictures(1);
        // Nothing is set for the missing case, so the key is really absent and not merely an
        // invalid value.
        if (from.isValid())
            f.session().set(SessionKeys::FRAME_ALLEN_FROM, from);
        openReport();
        f.tap(page1()->backButton());
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea %1").arg(tab));
        // Opened a second time without setting the key again; the way back must still lead to the
        // same tab.
        openReport();
        f.tap(page1()->all_cond_next);
        // From an attachment page back leads straight to the editor, without passing page 1.
        f.tap(page2()->backButton());
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea %1").arg(tab));
    }

    // Pictures attached on the phases tab and not saved show on the report opened from there.
    void unsavedPicturesFromThePhasesTab()
    {
        f.training();
        f.openTab(3);
        const QString path = TrainingsFixture::exercisePicture(QStringLiteral("nuova.jpg"));
        // Put into the editor's own training and not into the database, so the report can show it
        // only if it takes over the editor's state.
        f.doc->cur_all->getAllegati()[2][1] = QFileInfo(path);
        f.tap(f.doc->screen<AllenamentoFasiScreen>()->condividiButton());
        QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 1"));
        // One picture makes one attachment page.
        QCOMPARE(page1()->all_cond_next_Y->text(), QStringLiteral("2"));
        f.tap(page1()->all_cond_next);
        QCOMPARE(page2()->alleg_label.at(0)->text(), QStringLiteral("SITUAZIONE"));
        QTRY_VERIFY(!page2()->alleg_cond.at(0)->pixmap().isNull());
        f.tap(page2()->backButton());
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 3"));
        // The trip to the report neither saves nor discards: the tab still counts as modified.
        QVERIFY(f.doc->screen<AllenamentoFasiScreen>()->isModified());
    }

    // Without a training: the season's heading alone; snapshot, template and back still work.
    void withoutATraining()
    {
        // Not through openReport(), which needs a stored training to read.
        f.doc->showPosition(QStringLiteral("allenamentocondividi"), 1);
        QVERIFY(page1());
        QCOMPARE(page1()->tisocieta->text(), QStringLiteral("Virtus Orvalda"));
        QCOMPARE(page1()->tmister->text(), QStringLiteral("Ferri"));
        QVERIFY(page1()->nall->text().isEmpty());
        // The page count stays empty here, unlike a training without pictures, which shows 1.
        QVERIFY(page1()->all_cond_next_Y->text().isEmpty());
        QVERIFY(page1()->media_borg_tf->text().isEmpty());
        QVERIFY(!page1()->all_cond_next->isVisible());
        page1()->allCondNext();
        QCOMPARE(f.where(), QStringLiteral("allenamentocondividi 1"));
        f.tap(page1()->templateSwitch());
        QCOMPARE(App::get_tmpl(), 2u);
        f.tap(page1()->snapshotButton());
        QVERIFY(f.popup<Popup_screenshot>());
        // Cancelled, as the popup would otherwise cover the back button.
        f.tap(f.popup<Popup_screenshot>()->annulla_screenshot_btn);
        f.tap(page1()->backButton());
        QCOMPARE(f.where(), QStringLiteral("allenamentocrea 1"));
    }

    // Both switches move together through the four templates and store the index; the
    // attachment page takes it on entry.
    void templateSwitch()
    {
        f.training();
        storePictures(1);
        openReport();
        QCOMPARE(page1()->templateSwitch()->objectName(), QStringLiteral("change"));
        QCOMPARE(page1()->layoutPiece()->objectName(), QStringLiteral("layout_allenamento1"));
        for (int press = 1; press <= 4; ++press) {
            f.tap(page1()->templateSwitch());
            // The index runs from 1 to 4 and wraps: presses 1 to 4 give 2, 3, 4 and then 1 again.
            QCOMPARE(App::get_tmpl(), unsigned(press % 4 + 1));
            QCOMPARE(page1()->layoutPiece()->property("look").toInt(), press % 4 + 1);
        }
        // A fifth press moves on from 1 to 2, so the stored value differs from the one the test
        // began with.
        f.tap(page1()->templateSwitch());
        QCOMPARE(DaoConfig::get_config(QStringLiteral("tmpl_frame")), QStringLiteral("2"));
        f.tap(page1()->all_cond_next);
        QCOMPARE(page2()->templateSwitch()->objectName(), QStringLiteral("change2"));
        QCOMPARE(page2()->layoutPiece()->objectName(), QStringLiteral("layout_allenamento2"));
        // Page 2 was built after the presses and must start with the current template, not with
        // its first look.
        QCOMPARE(page2()->templateSwitch()->look(), 2);
    }

    // The picture of page 1 and of the last attachment page, into the season folder under the
    // training's base name, without the page's buttons; next stays hidden on the last page.
    void snapshots()
    {
        f.training();
        storePictures(2);
        openReport();
        const QList<QWidget *> hidden1 = page1()->hideList();
        // The buttons that disappear while the picture is taken.
        QCOMPARE(hidden1.size(), 4);
        QVERIFY(hidden1.contains(page1()->all_cond_next));
        f.tap(page1()->snapshotButton());
        Popup_screenshot *popup = f.popup<Popup_screenshot>();
        QVERIFY(popup);
        // Training number 1 in three digits, then its date as year, month and day.
        QCOMPARE(popup->base_tf->text(), QStringLiteral("A001_20240304"));
        f.tap(popup->si_screenshot_btn);
        f.flush();
        // The buttons hidden for the picture must be back once it is saved.
        QVERIFY(page1()->all_cond_next->isVisible());

        f.tap(page1()->all_cond_next);
        // Two pictures fit on one attachment page, so this is the last page and next was hidden
        // before the snapshot.
        QVERIFY(!page2()->all_cond_next2->isVisible());
        QCOMPARE(page2()->hideList().size(), 5);
        f.tap(page2()->snapshotButton());
        popup = f.popup<Popup_screenshot>();
        QVERIFY(popup);
        // The addition goes after the base name, which also keeps this picture from taking the
        // name of the first.
        popup->custom_tf->setText(QStringLiteral("esercizi"));
        f.tap(popup->si_screenshot_btn);
        f.flush();
        // Restoring must bring back only what was visible before; showing the whole list again
        // would reveal a next button that leads nowhere.
        QVERIFY(!page2()->all_cond_next2->isVisible());
        QVERIFY(page2()->all_cond_prev->isVisible());
        QVERIFY(page2()->snapshotButton()->isVisible());
        const QStringList saved =
            QDir(f.stagione().getFolder()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        // Sorted by name, the blank comes before the dot, so the longer name is first.
        QCOMPARE(saved,
                 (QStringList{QStringLiteral("A001_20240304 esercizi.jpg"), QStringLiteral("A001_20240304.jpg")}));
    }
};

// The report needs widgets, and QTEST_MAIN sets up the QApplication for them before the tests run.
QTEST_MAIN(TestAllenamentoCondividi)
#include "tst_allenamentocondividi.moc"
