#include "DocumentClass.h"
#include "TestEnv.h"
#include "Version.h"
#include "WebLinks.h"
#include "screens/Screen.h"
#include "screens/info/InformazioniScreen.h"
#include "screens/info/QuestionarioScreen.h"
#include "widgets/ContentPageView.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// The set-up steps run by the stand-ins of the home screen and its menus, as "home position".
QStringList g_homeSetUps;

// Stands in for the home screen's run and for the links and info menus, which another part of the
// window builds: it only records that their set-up steps ran.
class HomeRecorder : public Screen
{
    Q_OBJECT
public:
    explicit HomeRecorder(DocumentClass &window) : Screen(window) {}
    void setUp(int position) override { g_homeSetUps.append(QStringLiteral("home %1").arg(position)); }
};

SceneTable infoTable()
{
    SceneTable table = DocumentClass::sceneTable();
    for (int first : {1, 32, 33})
        table.replace<HomeRecorder>(QStringLiteral("home"), first);
    return table;
}
} // namespace

// The four info pages and the questionnaire page clicked through the main window: their buttons,
// the addresses they open and where they lead back to, and their texts.
class TestInformazioni : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<DocumentClass> m_doc;

    QPushButton *button(const QString &name) const
    {
        const QList<QPushButton *> found = m_doc->stage()->findChildren<QPushButton *>(name);
        return found.size() == 1 ? found.first() : nullptr;
    }

    // A tap through the window on the middle of a control, as the coach's finger lands.
    void tap(QWidget *control)
    {
        auto *view = m_doc->findChild<QGraphicsView *>();
        const QPoint onStage = control->mapTo(m_doc->stage(), control->rect().center());
        const QPoint inWindow = view->viewport()->mapTo(m_doc.get(), view->mapFromScene(onStage));
        QTest::mouseClick(m_doc->windowHandle(), Qt::LeftButton, {}, inWindow);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QString where() const
    {
        return m_doc->currentScene() + QLatin1Char(' ') + QString::number(m_doc->currentPosition());
    }

    // The way the coach gets there: the home screen, the menu, then the page.
    void open(const QString &scene, int position, int menu)
    {
        m_doc->showPosition(QStringLiteral("home"), 1);
        m_doc->showPosition(QStringLiteral("home"), menu);
        m_doc->showPosition(scene, position);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_homeSetUps.clear();
    }

private slots:
    void init()
    {
        g_homeSetUps.clear();
        m_env = std::make_unique<TestEnv>();
        m_doc = std::make_unique<DocumentClass>(infoTable(), DocumentClass::Launch::Idle);
        m_doc->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_doc.get()));
    }

    void cleanup()
    {
        m_doc.reset();
        m_env.reset();
    }

    void backToTheInfoMenu_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 1; page <= InformazioniScreen::PAGES; ++page)
            QTest::addRow("informazioni %d", page) << page;
    }

    void backToTheInfoMenu()
    {
        QFETCH(int, page);
        open(QStringLiteral("informazioni"), page, 33);
        // Each page has its own back button and no other.
        QCOMPARE(m_doc->stage()->findChildren<QPushButton *>().size(), 1);
        QPushButton *back = button(QStringLiteral("home%1_btn").arg(page));
        QVERIFY(back);
        tap(back);
        QCOMPARE(where(), QStringLiteral("home 33"));
        // The home screen first, so that its buttons are wired, then the menu.
        QCOMPARE(g_homeSetUps, (QStringList{"home 1", "home 33"}));
        QVERIFY(m_env->platform().openedUrls.isEmpty());
    }

    void questionnaire_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<QStringList>("homeSetUps");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("yes, now: the form, and the page stays")
            << "si_subito_btn"
            << "questionario 1" << QStringList() << QList<QUrl>{WebLinks::questionario()};
        QTest::newRow("don't know") << "non_so_btn"
                                    << "home 32" << QStringList{"home 1", "home 32"} << QList<QUrl>();
        QTest::newRow("not interested") << "non_interessa_btn"
                                        << "home 32" << QStringList{"home 1", "home 32"} << QList<QUrl>();
    }

    void questionnaire()
    {
        QFETCH(QString, answer);
        QFETCH(QString, landing);
        QFETCH(QStringList, homeSetUps);
        QFETCH(QList<QUrl>, opened);
        open(QStringLiteral("questionario"), 1, 32);
        QPushButton *b = button(answer);
        QVERIFY(b);
        tap(b);
        QCOMPARE(where(), landing);
        QCOMPARE(g_homeSetUps, homeSetUps);
        QCOMPARE(m_env->platform().openedUrls, opened);
    }

    void theFormOpensAtEveryTap()
    {
        open(QStringLiteral("questionario"), 1, 32);
        tap(button(QStringLiteral("si_subito_btn")));
        tap(button(QStringLiteral("si_subito_btn")));
        QCOMPARE(m_env->platform().openedUrls, (QList<QUrl>{WebLinks::questionario(), WebLinks::questionario()}));
        // Still there, and its other answers still lead back.
        tap(button(QStringLiteral("non_so_btn")));
        QCOMPARE(where(), QStringLiteral("home 32"));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("title");
        QTest::newRow("info 1") << "informazioni" << 1 << "Informazioni su Orvalda";
        QTest::newRow("info 2") << "informazioni" << 2 << "Come si usa";
        QTest::newRow("info 3") << "informazioni" << 3 << "I pulsanti";
        QTest::newRow("info 4") << "informazioni" << 4 << "La schermata principale";
        QTest::newRow("questionnaire") << "questionario" << 1 << "Ci aiuti a migliorare Orvalda?";
    }

    // Every page shows its own text, whole.
    void pages()
    {
        QFETCH(QString, scene);
        QFETCH(int, position);
        QFETCH(QString, title);
        m_doc->showPosition(scene, position);
        const QList<ContentPageView *> sheets = m_doc->stage()->findChildren<ContentPageView *>();
        QCOMPARE(sheets.size(), 1);
        const ContentPageView *sheet = sheets.first();
        QCOMPARE(sheet->titleLabel()->text(), title);
        QVERIFY(!sheet->page().schede().isEmpty());
        QVERIFY2(sheet->fits(),
                 qPrintable(QStringLiteral("needs %1 of %2").arg(sheet->neededHeight()).arg(sheet->height())));
    }

    void theFirstPageNamesTheVersion()
    {
        m_doc->showPosition(QStringLiteral("informazioni"), 1);
        const ContentPageView *sheet = m_doc->stage()->findChild<ContentPageView *>();
        QCOMPARE(sheet->page().sottotitolo, QStringLiteral("Versione ") + Version::SW_VERSION.join(QLatin1Char('.')));
    }
};

QTEST_MAIN(TestInformazioni)
#include "tst_informazioni.moc"
