/*
 * Follows visits to the three board screens in a real window, from showPosition() to the confirmed
 * exit, and provokes loads that fail. A module arrives some time after its scene is shown, so
 * enter() waits until exactly one BoardMainScreen exists. exitYes() flushes deferred deletions, so
 * that a board taken away is gone before the next count. The failure tests point BoardLoader at
 * another folder or plant a step probe before showing the scene, then read the message on the
 * board layer. Both settings outlive the window, so cleanup() restores them after each test.
 */
#include "HomeTestKit.h"

#include "WebLinks.h"
#include "screens/boards/BoardCover.h"
#include "screens/boards/BoardLoader.h"
#include "screens/boards/BoardMainScreen.h"
#include "screens/boards/LavagnaScreen.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot_lavModTat.h"
#include "tools/Popup_si_annulla.h"
#include "utils/FileManager.h"
#include "widgets/PictureNameField.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QTemporaryDir>

#include <stdexcept>

using namespace HomeTestKit;

namespace {
// where() joins the scene name and the position, so an arrival on the home screen reads "home 1".
const QString Home = QStringLiteral("home");

// Every module main screen alive, wherever it is.
QList<BoardMainScreen *> mainScreens()
{
    // Searches the whole application and not one window, so a board left behind without a parent,
    // or under the wrong one, is still counted.
    QList<BoardMainScreen *> out;
    for (QWidget *w : QApplication::allWidgets()) {
        if (auto *m = qobject_cast<BoardMainScreen *>(w))
            out << m;
    }
    return out;
}

// Direct children only, so a board counts once and not with all its inner widgets. An empty list
// means that neither a board nor a message is left on the layer.
QList<QWidget *> onBoardLayer(DocumentClass &doc)
{
    return doc.boardLayer()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The step number and the error close the text: step 3 with "caricamento negato" ends in "3:
// caricamento negato)".
QString failureText(const QString &line, const QString &error)
{
    return LavagnaScreen::MSG_ERRORE + WebLinks::supporto() + LavagnaScreen::MSG_ERRORE_SEGNALA + line +
           QStringLiteral(": ") + error + QLatin1Char(')');
}

QStringList boardMessages(DocumentClass &doc)
{
    // Callers compare the whole list with a single expected text, which also proves that the
    // message was shown only once.
    QStringList texts;
    for (Popup_ok *box : doc.boardLayer()->findChildren<Popup_ok *>())
        texts << box->messaggio()->text();
    return texts;
}
} // namespace

// The three board screens with their real modules: a visit from entry to exit, many visits in turn,
// a module that cannot be loaded and the message that says so.
class TestLavagnaScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_w;

    LavagnaScreen *screen() { return m_w->w().screen<LavagnaScreen>(); }

    BoardMainScreen *enter(const QString &scene)
    {
        m_w->w().showPosition(scene, 1);
        // On failure QTRY_COMPARE leaves its function with a plain return, which a function
        // returning a pointer cannot contain, hence the lambda. After a timeout the failure is
        // recorded and enter() carries on, returning null if no board came.
        [&] { QTRY_COMPARE(mainScreens().size(), 1); }();
        return mainScreens().value(0);
    }

    Popup_si_annulla *askExit()
    {
        m_w->tap(screen()->btn_exit);
        const auto boxes = m_w->w().popupLayer()->findChildren<Popup_si_annulla *>();
        // Null stands for no box as well as for several, so a caller that verifies the result also
        // catches an exit button that answers twice.
        return boxes.size() == 1 ? boxes.first() : nullptr;
    }

    void exitYes()
    {
        Popup_si_annulla *box = askExit();
        QVERIFY(box);
        QCOMPARE(box->messaggio()->text(), LavagnaScreen::MSG_USCITA);
        m_w->tap(box->si_btn());
        // deleteLater() only posts an event. Sending it here destroys what the exit discarded at
        // once, so callers can count widgets without running the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
        BoardLoader::setModuleFolder(QStringLiteral(ORVALDA_BOARD_DIR));
    }

    void init() { m_w = std::make_unique<Window>(); }

    void cleanup()
    {
        // The window goes first, while the settings it ran with still stand. Qt Test calls
        // cleanup() after a failed test too, so the temporary folder of brokenModule() or the
        // throwing probe of failingStep() cannot reach the next test.
        m_w.reset();
        BoardLoader::setModuleFolder(QStringLiteral(ORVALDA_BOARD_DIR));
        BoardLoader::setStepProbe({});
    }

    void visit_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::newRow("tattica") << "lavagna_tattica"
                                 << "tattica_titolo_tf"
                                 << "tattica_descrizione_tf";
        QTest::newRow("esercizi") << "lavagna_esercizi"
                                  << "esercizio_titolo_tf"
                                  << "esercizio_descrizione_tf";
        QTest::newRow("moduli") << "lavagna_moduli"
                                << "modulo_titolo_tf"
                                << "modulo_descrizione_tf";
    }
    // Cancel keeps the board as it is; yes takes it away and lands on the home screen itself; the
    // next entry shows an empty board.
    void visit()
    {
        QFETCH(QString, scene);
        QFETCH(QString, title);
        QFETCH(QString, description);
        BoardMainScreen *main = enter(scene);
        QVERIFY(main);
        const LavagnaScreen::Lavagna &row = LavagnaScreen::board(scene);
        QCOMPARE(main->parentWidget()->objectName(), QLatin1String(row.container));
        QVERIFY(m_w->control(row.exit) && m_w->control(row.snapshot));
        QVERIFY(!m_w->control<QWidget>(row.coverSx)->isVisible());
        QVERIFY(!m_w->control<QWidget>(row.coverDx)->isVisible());
        // A good visit ends on step 5, the same number that the message in brokenModule() names
        // when the module cannot be loaded.
        QVERIFY(m_w->w().line == QStringLiteral("5"));

        auto *titolo = main->findChild<QLineEdit *>(title);
        auto *descrizione = main->findChild<QPlainTextEdit *>(description);
        QVERIFY(titolo && descrizione);
        m_w->tap(titolo);
        QTest::keyClicks(titolo, QStringLiteral("Pressing alto"));
        QVERIFY(!main->eserc_titolo_hint->isVisible());
        m_w->tap(descrizione);
        QTest::keyClicks(descrizione, QStringLiteral("Tre contro due"));

        Popup_si_annulla *box = askExit();
        QVERIFY(box);
        m_w->tap(box->annulla_elimina_btn());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_w->w().currentScene(), scene);
        // Compares the pointer as well as the count: cancelling must keep this very board, not
        // replace it with a new one.
        QCOMPARE(mainScreens(), QList<BoardMainScreen *>{main});
        QCOMPARE(titolo->text(), QStringLiteral("Pressing alto"));
        QCOMPARE(descrizione->toPlainText(), QStringLiteral("Tre contro due"));

        exitYes();
        QCOMPARE(m_w->where(), Home + QStringLiteral(" 1"));
        QVERIFY(mainScreens().isEmpty());
        QVERIFY(onBoardLayer(m_w->w()).isEmpty());

        // The exit destroyed the first board, so main, titolo and descrizione must not be used
        // from here on; each field is looked up again from the new one.
        BoardMainScreen *again = enter(scene);
        QVERIFY(again);
        QVERIFY(again->findChild<QLineEdit *>(title)->text().isEmpty());
        QVERIFY(again->findChild<QPlainTextEdit *>(description)->toPlainText().isEmpty());
        QVERIFY(again->eserc_titolo_hint->isVisible());
    }

    // A title erased again shows its hint when the field loses focus; a single blank keeps it hidden.
    void hintsFollowFocus()
    {
        BoardMainScreen *main = enter(QStringLiteral("lavagna_tattica"));
        QLineEdit *titolo = main->titleField();
        m_w->tap(titolo);
        QTest::keyClicks(titolo, QStringLiteral("ab"));
        QTest::keyClick(titolo, Qt::Key_Backspace);
        QTest::keyClick(titolo, Qt::Key_Backspace);
        m_w->tap(main->descriptionField());
        QVERIFY(main->eserc_titolo_hint->isVisible());
        // The description is empty too, but it holds the focus at this moment, and that alone
        // keeps its hint hidden.
        QVERIFY(!main->eserc_descr_hint->isVisible());
        m_w->tap(titolo);
        QTest::keyClicks(titolo, QStringLiteral(" "));
        m_w->tap(main->descriptionField());
        QVERIFY(!main->eserc_titolo_hint->isVisible());
    }

    // On every board: a tap on a hint reaches its field; the hint comes back at focus out only over
    // a field without characters; a field emptied by the board (its clear) keeps a hidden hint hidden
    // until the focus comes and goes again.
    void hintTable_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("title");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("shownAfter");
        const QStringList scenes{"lavagna_tattica", "lavagna_esercizi", "lavagna_moduli"};
        for (const QString &scene : scenes) {
            // Three scenes, two fields and three inputs make 18 rows. Only the rows with nothing
            // typed expect the hint back at focus out.
            for (bool title : {true, false}) {
                const char *field = title ? "title" : "description";
                QTest::addRow("%s %s nothing", qPrintable(scene), field) << scene << title << QString() << true;
                QTest::addRow("%s %s blank", qPrintable(scene), field)
                    << scene << title << QStringLiteral(" ") << false;
                QTest::addRow("%s %s x", qPrintable(scene), field) << scene << title << QStringLiteral("x") << false;
            }
        }
    }

    void hintTable()
    {
        QFETCH(QString, scene);
        QFETCH(bool, title);
        QFETCH(QString, typed);
        QFETCH(bool, shownAfter);
        BoardMainScreen *main = enter(scene);
        QVERIFY(main);
        // The cast gives both branches a common type, since pointers to QLineEdit and
        // QPlainTextEdit do not convert to each other.
        QWidget *field = title ? static_cast<QWidget *>(main->titleField()) : main->descriptionField();
        QWidget *other = title ? static_cast<QWidget *>(main->descriptionField()) : main->titleField();
        QLabel *hint = title ? main->eserc_titolo_hint : main->eserc_descr_hint;
        QVERIFY(hint->isVisible());
        m_w->tap(hint);
        QVERIFY(field->hasFocus());
        QVERIFY(!hint->isVisible());
        // An empty string sends no key, so the "nothing" rows test focus in and out alone.
        QTest::keyClicks(field, typed);
        m_w->tap(other);
        QCOMPARE(hint->isVisible(), shownAfter);
        // The board empties the field without the focus: a hidden hint stays hidden.
        if (title)
            main->titleField()->clear();
        else
            main->descriptionField()->clear();
        QCOMPARE(hint->isVisible(), shownAfter);
        // The field is now empty in each row, so one more round of focus must bring the hint up.
        // With "x" it is hidden after typing, still hidden after the clear, and shown only here.
        m_w->tap(field);
        m_w->tap(other);
        QVERIFY(hint->isVisible());
    }

    // The start that every board's main screen shares: the board is made first, then the title is
    // wired as it stands and the description emptied.
    void startKeepsThePresetTitle()
    {
        // A minimal board that records the title its startBoard() sees. "unset" would mean that
        // startBoard() never ran, and an empty text that the title was emptied before it.
        struct Probe : BoardMainScreen
        {
            explicit Probe(QWidget *container) : BoardMainScreen(container, "titolo", "descrizione") {}
            QString titleAtStart = QStringLiteral("unset");
            void startBoard() override { titleAtStart = titleField()->text(); }
        };
        // The container and the overlay are declared before probe, so they are destroyed after it.
        // A Qt parent deletes its remaining children, which must not happen to an object on the
        // stack.
        QWidget container;
        container.resize(1280, 800);
        QWidget overlay;
        Probe probe(&container);
        probe.titleField()->setText(QStringLiteral("Schema 1"));
        probe.descriptionField()->setPlainText(QStringLiteral("Da svuotare"));
        probe.start(&overlay);
        QCOMPARE(probe.titleAtStart, QStringLiteral("Schema 1"));
        QCOMPARE(probe.titleField()->text(), QStringLiteral("Schema 1"));
        QVERIFY(probe.descriptionField()->toPlainText().isEmpty());
        QCOMPARE(probe.overlay(), &overlay);
    }

    // Twenty visits in turn leave exactly one main screen while a board is shown and none on the
    // home screen, and the buttons answer once, for the board shown.
    void manyVisits()
    {
        const QStringList scenes{QStringLiteral("lavagna_tattica"), QStringLiteral("lavagna_esercizi"),
                                 QStringLiteral("lavagna_moduli")};
        for (int i = 0; i < 20; ++i) {
            // The index wraps round, so no scene follows itself: the last visit, i = 19, gives 19
            // % 3 = 1, the exercises board, and the modules board comes after the loop.
            const QString scene = scenes[i % scenes.size()];
            QVERIFY(enter(scene));
            QCOMPARE(mainScreens().size(), 1);
            QCOMPARE(mainScreens().first()->parentWidget()->objectName(),
                     QLatin1String(LavagnaScreen::board(scene).container));
            exitYes();
            // A failed check inside exitYes() returns from that helper only, so the state is
            // checked again here to stop the loop.
            QCOMPARE(m_w->where(), Home + QStringLiteral(" 1"));
            QCOMPARE(mainScreens().size(), 0);
            QVERIFY(onBoardLayer(m_w->w()).isEmpty());
        }
        enter(QStringLiteral("lavagna_moduli"));
        QVERIFY(askExit()); // exactly one question
        // The question is cancelled and deleted first, which keeps the board on screen for the
        // snapshot button.
        m_w->tap(m_w->w().popupLayer()->findChild<Popup_si_annulla *>()->annulla_elimina_btn());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_w->tap(screen()->btn_snapshot);
        // This is the 21st board shown. Handlers that piled up with each visit would open more
        // than one box here.
        QCOMPARE(m_w->w().popupLayer()->findChildren<Popup_screenshot_lavModTat *>().size(), 1);
    }

    // Leaving before the module has come: it never shows and builds nothing.
    void exitBeforeArrival()
    {
        // enter() would wait for the module. showPosition() alone returns before it has come, so
        // the exit falls in between.
        m_w->w().showPosition(QStringLiteral("lavagna_esercizi"), 1);
        exitYes();
        QCOMPARE(m_w->where(), Home + QStringLiteral(" 1"));
        // Gives a late module time to turn up; checking straight after the exit would prove
        // little.
        QTest::qWait(100);
        QVERIFY(mainScreens().isEmpty());
        QVERIFY(onBoardLayer(m_w->w()).isEmpty());
    }

    void brokenModule_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no file") << "none";
        QTest::newRow("truncated copy") << "truncated";
        QTest::newRow("text file") << "text";
        QTest::newRow("another interface") << "probe";
    }
    // The message names step 5 and the loader's own text; the screen stays without a board, exit
    // works, and a picture shows the screen with its covers.
    void brokenModule()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // The name comes from BoardLoader itself, so the loader will look for exactly this file.
        // The "none" kind has no branch below and leaves the folder empty.
        const QString file = dir.filePath(BoardLoader::fileName(QStringLiteral("Lavagna_tattica")));
        const QString real = QDir(QStringLiteral(ORVALDA_BOARD_DIR)).filePath(QFileInfo(file).fileName());
        if (kind == QLatin1String("truncated")) {
            QFile in(real);
            QVERIFY(in.open(QIODevice::ReadOnly));
            // Both files close when their block ends, so the bytes are written out before the
            // loader opens the copy.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(in.read(4096)); // the headers, without the code
        } else if (kind == QLatin1String("text")) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("Questa non è una lavagna.\n");
        } else if (kind == QLatin1String("probe")) {
            QVERIFY(QFile::copy(QStringLiteral(ORVALDA_PROBE_PLUGIN), file));
        }
        BoardLoader::setModuleFolder(dir.path());
        // A plugin with another interface is refused with the loader's own text. For the other
        // kinds the expected text is taken from a QPluginLoader run on the same file, since its
        // wording depends on the platform and the file.
        QString error = BoardLoader::MSG_NON_LAVAGNA;
        if (kind != QLatin1String("probe")) {
            QPluginLoader probe(file);
            QVERIFY(!probe.load());
            error = probe.errorString();
        }

        m_w->w().showPosition(QStringLiteral("lavagna_tattica"), 1);
        // Waits, because this failure is reported only after showPosition() has returned, unlike
        // the one in failingStep().
        QTRY_COMPARE(boardMessages(m_w->w()), QStringList{failureText(QStringLiteral("5"), error)});
        QVERIFY(mainScreens().isEmpty());
        auto *box = m_w->w().boardLayer()->findChild<Popup_ok *>();
        QCOMPARE(box->width() >= LavagnaScreen::ERRORE_WIDTH, true);
        m_w->tap(box->ok_btn());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(boardMessages(m_w->w()).isEmpty());

        m_w->tap(screen()->btn_snapshot);
        auto *foto = m_w->w().popupLayer()->findChild<Popup_screenshot_lavModTat *>();
        QVERIFY(foto);
        QTest::keyClicks(foto->custom_tf, QStringLiteral("senza lavagna"));
        m_w->tap(foto->si_screenshot_btn);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QImage picture(
            QDir(FileManager::getLavagnaTatticaFolder()).filePath(QStringLiteral("senza lavagna.jpg")));
        QCOMPARE(picture.size(), QSize(DocumentClass::STAGE_WIDTH, DocumentClass::STAGE_HEIGHT));
        // JPEG does not keep colours exactly, so the pixel is held to an upper limit and not to
        // one value.
        QVERIFY(qGreen(picture.pixel(20, 400)) < 90); // the dark cover
        // The cover is in the saved picture but not on the screen afterwards, so it is shown for
        // the picture only.
        QVERIFY(!screen()->cover_sx->isVisible());

        exitYes();
        QCOMPARE(m_w->where(), Home + QStringLiteral(" 1"));
    }

    // A step that raises skips the rest: no load, the message with that step's number.
    void failingStep()
    {
        // The probe receives the step number as text. Throwing at "3" makes that step fail while
        // the module folder is still the good one, so the message can only come from the step.
        BoardLoader::setStepProbe([](const QString &line) {
            if (line == QStringLiteral("3"))
                throw std::runtime_error("caricamento negato");
        });
        m_w->w().showPosition(QStringLiteral("lavagna_moduli"), 1);
        // Compared at once, without QTRY: step 3 runs inside showPosition(), so the message is
        // already there when it returns.
        QCOMPARE(boardMessages(m_w->w()),
                 QStringList{failureText(QStringLiteral("3"), QStringLiteral("caricamento negato"))});
        // Leaves time for a load that should not have been started; the good module in the folder
        // would otherwise appear as a main screen.
        QTest::qWait(100);
        QVERIFY(mainScreens().isEmpty());
        m_w->tap(m_w->w().boardLayer()->findChild<Popup_ok *>()->ok_btn());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The exit has to ask its question and lead home even though no board was ever built.
        exitYes();
        QCOMPARE(m_w->where(), Home + QStringLiteral(" 1"));
    }
};

QTEST_MAIN(TestLavagnaScreen)
#include "tst_lavagnascreen.moc"
