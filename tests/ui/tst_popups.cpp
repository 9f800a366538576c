/*
 * Puts message and question boxes on a stage with one button beneath them and checks layout,
 * stacking, closing and the actions they run. Stage supplies the window, taps by position and a
 * count of presses that reach the screen, so a tap is delivered to whatever lies on top. The boxes
 * are opened both directly and through App, which needs the install calls of initTestCase first.
 * Closing is checked in two steps: the box leaves the stage at once, and flushDeletes then carries
 * out the pending deletion that sets a QPointer to null.
 */
#include "App.h"
#include "StageTap.h"
#include "styles/OrvaldaStyle.h"
#include "tools/PopupTimer.h"
#include "tools/Popup_ok.h"
#include "tools/Popup_si_annulla.h"
#include "tools/Popup_si_no_annulla.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <stdexcept>

namespace {

// A 1280x800 stage with one screen on it, as the main window shows them.
struct Stage
{
    QWidget widget;
    QPushButton *screenButton;
    int screenPresses = 0;

    Stage()
    {
        widget.resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
        screenButton = new QPushButton(QStringLiteral("Salva"), &widget);
        screenButton->setGeometry(560, 370, 160, 60);
        // The lambda keeps this, so a Stage has to stay where it was built. The button is a child
        // of widget and the connection ends with it.
        QObject::connect(screenButton, &QPushButton::clicked, [this] { ++screenPresses; });
        widget.show();
        // Positions and taps need a window that is really on screen. A failure here leaves the
        // constructor, not the test function.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    // A real press where the coach's finger lands: the window finds the widget under the point.
    void tap(QWidget *target) { StageTap::on(&widget, target); }

    // Returns the deepest visible child at the target's centre. childAt passes over widgets that
    // are transparent for mouse events, so the answer is the widget a press would reach.
    QWidget *topmostAt(QWidget *target) const
    {
        return widget.childAt(target->mapTo(&widget, target->rect().center()));
    }
};

// Moves a part into stage coordinates, so that parts with different parents can be compared.
QRect onStage(const QWidget *part, const QWidget *stage)
{
    return QRect(part->mapTo(stage, QPoint(0, 0)), part->size());
}

// With a null receiver this runs the pending deletions of all objects in this thread, without
// waiting for the event loop.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestPopups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }

    void okLayoutFollowsItsWidth_data()
    {
        QTest::addColumn<int>("width"); // 0: the width each opener gets by default
        QTest::addColumn<bool>("throughApp");
        QTest::addColumn<int>("backgroundX");
        QTest::addColumn<int>("messageX");
        QTest::addColumn<int>("messageWidth");
        QTest::addColumn<int>("buttonX");
        QTest::addColumn<int>("buttonWidth");

        // For a box of width w on the 1280 stage, the background starts at (1280 - w) / 2. The
        // message starts 30 further in and is w - 160 wide; the button starts 9 in from the
        // background and is w - 18 wide. For 700 that gives 290, 320, 540, 299 and 682.
        QTest::newRow("box default 700") << 0 << false << 290 << 320 << 540 << 299 << 682;
        QTest::newRow("ok_popup default 800") << 0 << true << 240 << 270 << 640 << 249 << 782;
        QTest::newRow("restore message 770") << 770 << true << 255 << 285 << 610 << 264 << 752;
    }

    void okLayoutFollowsItsWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, throughApp);
        Stage stage;
        const QString message = QStringLiteral("Prima devi caricare una stagione");
        Popup_ok *box = nullptr;
        if (throughApp) {
            // Width 0 means the argument is left out, so that App's own default of 800 applies
            // instead of the box's 700.
            QObject *made =
                width ? App::ok_popup(message, &stage.widget, width) : App::ok_popup(message, &stage.widget);
            box = qobject_cast<Popup_ok *>(made);
        } else {
            box = new Popup_ok(message);
            box->addTo(&stage.widget);
        }
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->messaggio()->text(), message);

        QFETCH(int, backgroundX);
        QFETCH(int, messageX);
        QFETCH(int, messageWidth);
        QFETCH(int, buttonX);
        QFETCH(int, buttonWidth);
        const int w = box->boxWidth();
        const QRect background = onStage(box->sfondo_popup_ok(), &stage.widget);
        QCOMPARE(background.x(), backgroundX);
        QCOMPARE(background.width(), w);
        const QRect text = onStage(box->messaggio(), &stage.widget);
        QCOMPARE(text.x(), messageX);
        QCOMPARE(text.width(), messageWidth);
        const QRect strip = onStage(box->back_buttons(), &stage.widget);
        QCOMPARE(strip.x(), backgroundX);
        QCOMPARE(strip.width(), w);
        const QRect button = onStage(box->ok_btn(), &stage.widget);
        QCOMPARE(button.x(), buttonX);
        QCOMPARE(button.width(), buttonWidth);
        // The label's text centred on the button.
        const QRect label = onStage(box->ok_tf(), &stage.widget);
        // Centred text is centred on the button only because label and button share one rectangle.
        QCOMPARE(label, button);
        QVERIFY(box->ok_tf()->alignment() & Qt::AlignHCenter);

        // Everything inside the background, the button inside its strip, under the message.
        QVERIFY(background.contains(text));
        QVERIFY(strip.contains(button));
        QVERIFY(button.top() > text.bottom());
        QVERIFY(button.height() >= OrvaldaStyle::TOUCH_MIN);
    }

    void okMessageWrapsDownwards()
    {
        Stage stage;
        auto *shortBox = qobject_cast<Popup_ok *>(App::ok_popup(QStringLiteral("Partita salvata"), &stage.widget));
        const QString longText = QStringLiteral("Operazione riuscita. Per applicare le modifiche occorre chiudere e "
                                                "riaprire l'applicazione. Operazione riuscita. Per applicare le "
                                                "modifiche occorre chiudere e riaprire l'applicazione");
        auto *longBox = qobject_cast<Popup_ok *>(App::ok_popup(longText, &stage.widget, 770));
        QVERIFY(shortBox && longBox);
        QLabel *text = longBox->messaggio();
        QVERIFY(text->wordWrap());
        QVERIFY(text->alignment() & Qt::AlignLeft);
        QVERIFY(text->alignment() & Qt::AlignTop);
        QVERIFY(text->height() > shortBox->messaggio()->height());
        QVERIFY(text->height() >= text->heightForWidth(text->width())); // no line cut off
        // Plain geometries are enough here as long as text and background have the same parent;
        // the stage check below needs the mapping.
        QVERIFY(longBox->sfondo_popup_ok()->geometry().contains(text->geometry()));
        QVERIFY(onStage(longBox->sfondo_popup_ok(), &stage.widget).bottom() < OrvaldaStyle::STAGE_HEIGHT);
    }

    void okBuiltWithContainerStaysHidden()
    {
        Stage stage;
        QPointer<Popup_ok> box = new Popup_ok(QStringLiteral("Messaggio"), &stage.widget, 800);
        QVERIFY(!box->isVisible());
        // The container passed to the constructor does not become the parent yet. Only addTo puts
        // the box on the stage, shows it and makes it the last child, which Qt draws on top.
        QVERIFY(stage.widget.findChildren<Popup_ok *>().isEmpty());
        box->addTo(&stage.widget);
        QVERIFY(box->isVisible());
        QCOMPARE(stage.widget.children().last(), box.data());
    }

    void okPressRemovesTheBoxAndRunsTheAction()
    {
        Stage stage;
        int acknowledged = 0;
        QPointer<Popup_ok> box = qobject_cast<Popup_ok *>(App::ok_popup(
            QStringLiteral("Prima devi caricare una stagione"), &stage.widget, 800, [&] { ++acknowledged; }));
        QVERIFY(box);
        // The label over the button takes no presses: a tap on it is a tap on the button.
        QCOMPARE(stage.topmostAt(box->ok_tf()), box->ok_btn());
        stage.tap(box->ok_tf());
        QCOMPARE(acknowledged, 1);
        // The box must be off the stage right after the press, while the object itself may live
        // until the pending deletion runs.
        QVERIFY(stage.widget.findChildren<Popup_ok *>().isEmpty());
        flushDeletes();
        QVERIFY(box.isNull());
    }

    void questionButtons_data()
    {
        QTest::addColumn<int>("buttons"); // 2: yes/cancel, 3: yes/no/cancel
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("yesRuns");
        QTest::addColumn<int>("noRuns");

        QTest::newRow("yes/cancel: yes") << 2 << "si_btn" << 1 << 0;
        QTest::newRow("yes/cancel: cancel") << 2 << "annulla_elimina_btn" << 0 << 0;
        QTest::newRow("yes/no/cancel: yes") << 3 << "si_btn" << 1 << 0;
        QTest::newRow("yes/no/cancel: no") << 3 << "no_btn" << 0 << 1;
        QTest::newRow("yes/no/cancel: cancel") << 3 << "annulla_btn" << 0 << 0;
    }

    void questionButtons()
    {
        QFETCH(int, buttons);
        QFETCH(QString, pressed);
        Stage stage;
        int yes = 0;
        int no = 0;
        QPointer<PopupBox> box;
        // Given the container as first argument, these constructors show the box themselves, so no
        // addTo follows.
        if (buttons == 2)
            box = new Popup_si_annulla(&stage.widget, QStringLiteral("Sei sicuro?"), [&] { ++yes; });
        else
            box = new Popup_si_no_annulla(
                &stage.widget, QStringLiteral("Vuoi salvare prima di uscire?"), [&] { ++yes; }, [&] { ++no; });
        QVERIFY(box->isVisible());
        // The pressed column holds the button's object name, which lets one test body serve both
        // kinds of box.
        auto *button = box->findChild<QPushButton *>(pressed);
        QVERIFY(button);
        QVERIFY(button->height() >= OrvaldaStyle::TOUCH_MIN);
        stage.tap(button);

        QTEST(yes, "yesRuns");
        QTEST(no, "noRuns");
        QVERIFY(box.isNull() || !box->isVisible());
        QVERIFY(stage.widget.findChildren<PopupBox *>().isEmpty());
        flushDeletes();
        QVERIFY(box.isNull());
        // Neither the tap nor the closing of the box may pass a press on to the screen button.
        QCOMPARE(stage.screenPresses, 0);
    }

    void actionsHungAfterConstructionRunToo()
    {
        Stage stage;
        int yes = 0;
        int no = 0;
        // Built from the text alone, the box has no container and appears only with addTo. Actions
        // set in between must run like those given to the constructor.
        auto *box = new Popup_si_no_annulla(QStringLiteral("Vuoi salvare prima di vedere il report?"));
        box->onSi([&] { ++yes; })->onNo([&] { ++no; });
        box->addTo(&stage.widget);
        stage.tap(box->no_btn());
        QCOMPARE(yes, 0);
        QCOMPARE(no, 1);
    }

    void aLongQuestionIsNotCutOff()
    {
        Stage stage;
        QString question;
        for (int i = 0; i < 6; ++i)
            question += QStringLiteral("Cancellando la sessione perderai tutti i dati in essa registrati. ");
        question += QStringLiteral("Confermi la cancellazione?");
        auto *box = new Popup_si_annulla(&stage.widget, question);
        QLabel *text = box->messaggio();
        QVERIFY(text->heightForWidth(text->width()) <= text->height());
        QVERIFY(text->geometry().bottom() < box->si_btn()->geometry().top());
    }

    void theScreenBeneathTakesNoPresses()
    {
        Stage stage;
        new Popup_si_annulla(&stage.widget, QStringLiteral("Vuoi uscire da Orvalda?"));
        // The tap goes to the centre of the screen button, (640, 400), and has to be stopped by
        // the box above it.
        stage.tap(stage.screenButton);
        QCOMPARE(stage.screenPresses, 0);
    }

    void aConfirmedActionMayOpenTheNextBox()
    {
        Stage stage;
        auto *question = new Popup_si_annulla(&stage.widget, QStringLiteral("Sei sicuro?"), [&] {
            App::ok_popup(QStringLiteral("Errore imprevisto durante l'eliminazione del giocatore"), &stage.widget);
        });
        stage.tap(question->si_btn());
        flushDeletes();
        QVERIFY(stage.widget.findChildren<Popup_si_annulla *>().isEmpty());
        const auto boxes = stage.widget.findChildren<Popup_ok *>();
        // Closing the question must not take along the box that its own action has just opened on
        // the same stage.
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first()->isVisible());
    }

    void aFailingActionStillClosesTheBox()
    {
        Stage stage;
        auto *question = new Popup_si_annulla(&stage.widget, QStringLiteral("Sei sicuro?"),
                                              [] { throw std::runtime_error("database locked"); });
        // Has to be registered before the tap. The test fails if no warning with this text
        // arrives, so the exception must be caught and logged, neither escaping the click nor
        // vanishing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("database locked")));
        stage.tap(question->si_btn());
        QVERIFY(stage.widget.findChildren<Popup_si_annulla *>().isEmpty());
    }

    void aBoxStaysOverTheNextScreen()
    {
        Stage stage;
        auto *screens = new QStackedWidget(&stage.widget);
        screens->setGeometry(stage.widget.rect());
        screens->addWidget(new QLabel(QStringLiteral("home")));
        screens->show();
        auto *question = new Popup_si_annulla(&stage.widget, QStringLiteral("Vuoi salvare prima di uscire?"));
        // One minute, so the message cannot expire before the stacking checks below.
        App::timer_popup(&stage.widget, QStringLiteral("Partita salvata con successo"), 60000);

        // The window moves to another screen of its stack, then puts a new screen straight on the stage.
        screens->addWidget(new QLabel(QStringLiteral("allenamento")));
        screens->setCurrentIndex(1);
        // A new child is placed above its siblings, so this label would hide both popups unless
        // they come back to the top when the stage gains a child.
        auto *nextScreen = new QLabel(QStringLiteral("partita"), &stage.widget);
        nextScreen->setGeometry(stage.widget.rect());
        nextScreen->show();

        QVERIFY(question->isVisible());
        QCOMPARE(stage.topmostAt(question->si_btn()), question->si_btn());
        // Popups keep their own order: the timed message added last is still the top one.
        const QObjectList children = stage.widget.children();
        auto *timed = stage.widget.findChild<PopupTimer *>();
        QVERIFY(timed);
        // A later place in the child list means higher in the stack. The expected order from the
        // bottom is nextScreen, question, timed message.
        QVERIFY(children.indexOf(timed) > children.indexOf(question));
        QVERIFY(children.indexOf(question) > children.indexOf(nextScreen));
        int yes = 0;
        question->onSi([&] { ++yes; });
        stage.tap(question->si_btn());
        QCOMPARE(yes, 1);
    }

    void aBoxCoversItsContainerWhenItGrows()
    {
        QWidget stage;
        // Starts at half the size in each direction, so the box is first laid out for 640x400 and
        // has to adapt when the stage grows.
        stage.resize(640, 400);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        auto *box = new Popup_si_annulla(&stage, QStringLiteral("Sei sicuro?"));
        stage.resize(OrvaldaStyle::STAGE_WIDTH, OrvaldaStyle::STAGE_HEIGHT);
        QTRY_COMPARE(box->geometry(), stage.rect());
        QVERIFY(onStage(box->si_btn(), &stage).center().x() < OrvaldaStyle::STAGE_WIDTH / 2);
        // The parts must move too, not just the outer box: in the 640 wide layout the cancel
        // button would lie left of x 640 and fail here.
        QVERIFY(onStage(box->annulla_elimina_btn(), &stage).center().x() > OrvaldaStyle::STAGE_WIDTH / 2);
    }
};

QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
