#include "App.h"
#include "HomeTestKit.h"
#include "WebLinks.h"
#include "screens/info/HomeMenuVisitaci.h"
#include "screens/info/InformazioniScreen.h"
#include "widgets/ContentPageView.h"

using HomeTestKit::Window;

// The links menu, the questionnaire page, the info menu and the four info pages, clicked through
// the main window from the home screen: the addresses handed to the browser, where every button
// leads, that the home buttons work again after each return, and the pages' texts.
class TestInformazioni : public QObject
{
    Q_OBJECT

    static QList<QUrl> opened(Window &win) { return win.env.platform().openedUrls; }

    static void openMenu(Window &win, const char *homeButton, int position)
    {
        win.w().showPosition(QStringLiteral("home"), 1);
        win.tap(homeButton);
        QCOMPARE(win.where(), QStringLiteral("home %1").arg(position));
    }

private slots:
    // The expected addresses come from WebLinks itself, so these rows check which button leads to
    // which page, not how the addresses are written.
    void links_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("site") << "sito" << WebLinks::sito();
        QTest::newRow("social page") << "facebook" << WebLinks::facebook();
        QTest::newRow("contact form") << "mail" << WebLinks::contatti();
        QTest::newRow("video channel") << "You_tube" << WebLinks::youtube();
    }

    // A link opens its page and leaves the coach on the bare home screen.
    void links()
    {
        QFETCH(QString, link);
        QFETCH(QUrl, url);
        Window win;
        openMenu(win, "visitaci_btn", 32);
        win.tap(win.control(link.toLatin1().constData()));
        QCOMPARE(opened(win), QList<QUrl>{url});
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        // The position alone would not show a menu left behind in the window, so its screen must
        // be gone as well.
        QVERIFY(!win.w().screen<HomeMenuVisitaci>());
    }

    void linkWithoutABrowserSaysSo_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("the opener exits with an error") << true;
        QTest::newRow("no opener at all") << false;
    }

    // The page cannot be shown: a timed message says so, and the coach lands where a link leads.
    void linkWithoutABrowserSaysSo()
    {
        QFETCH(bool, installed);
        // Built before the window, so the tools are in place when it starts and, as locals end in
        // reverse order, outlast it. The 3 belongs to the row where the opener exits with an
        // error; the empty map provides no opener.
        StandInTools tools(installed ? QMap<QString, int>{{QStringLiteral("xdg-open"), 3}} : QMap<QString, int>{});
        QStringList messages;
        App::setPopupPresenter([&messages](QObject *, const QString &text, int) { messages << text; });
        Window win;
        win.env.platform().realOutside = true;
        openMenu(win, "visitaci_btn", 32);
        win.tap("sito");
        // Waited for, because the outcome of a separate program may arrive after the tap has
        // returned.
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.first(),
                 QStringLiteral("Impossibile aprire la pagina: nessun browser disponibile sul tuo dispositivo."));
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        // The presenter refers to the local list, which ends with this method, so an empty one
        // takes its place.
        App::setPopupPresenter({});
    }

    // Unlike the four links of the test above, the privacy page keeps the menu open, so another
    // link can be tapped without coming back. The list then holds both addresses in the order of
    // the taps.
    void privacyLeavesTheMenuOpen()
    {
        Window win;
        openMenu(win, "visitaci_btn", 32);
        win.tap("privacy_btn");
        QCOMPARE(opened(win), QList<QUrl>{WebLinks::privacy()});
        QCOMPARE(win.where(), QStringLiteral("home 32"));
        // A second link at once.
        win.tap("sito");
        QCOMPARE(opened(win), (QList<QUrl>{WebLinks::privacy(), WebLinks::sito()}));
        QCOMPARE(win.where(), QStringLiteral("home 1"));
    }

    // Only the yes answer opens an address and keeps the page; the other two return to the links
    // menu and open nothing.
    void questionnaire_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("landing");
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::newRow("yes, now: the form, and the page stays")
            << "si_subito_btn"
            << "questionario 1" << QList<QUrl>{WebLinks::questionario()};
        QTest::newRow("don't know") << "non_so_btn"
                                    << "home 32" << QList<QUrl>();
        QTest::newRow("not interested") << "non_interessa_btn"
                                        << "home 32" << QList<QUrl>();
    }

    void questionnaire()
    {
        QFETCH(QString, answer);
        QFETCH(QString, landing);
        QFETCH(QList<QUrl>, urls);
        Window win;
        openMenu(win, "visitaci_btn", 32);
        win.tap("quest_btn");
        QCOMPARE(win.where(), QStringLiteral("questionario 1"));
        QVERIFY(opened(win).isEmpty());
        win.tap(win.control(answer.toLatin1().constData()));
        QCOMPARE(win.where(), landing);
        QCOMPARE(opened(win), urls);
        if (landing == QLatin1String("questionario 1")) {
            // The page stays, with its answers wired: the form again, then back.
            win.tap(answer.toLatin1().constData());
            QCOMPARE(opened(win), urls + urls);
            // Brings this row to the links menu, where the other two answers have already led, so
            // that the checks below hold for all three.
            win.tap("non_so_btn");
            QCOMPARE(win.where(), QStringLiteral("home 32"));
        }
        // Back on the links menu from another scene: its links and the home buttons are wired.
        win.tap("facebook");
        // Only the last address is compared, because the list already holds the form twice in the
        // yes row and nothing in the others.
        QCOMPARE(opened(win).last(), WebLinks::facebook());
        QCOMPARE(win.where(), QStringLiteral("home 1"));
        win.tap("info_btn");
        QCOMPARE(win.where(), QStringLiteral("home 33"));
    }

    void infoPages_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("page");
        QTest::newRow("about") << "infoapp_btn" << 1;
        QTest::newRow("how to use it") << "usoapp_btn" << 2;
        QTest::newRow("the buttons") << "pulsa_btn" << 3;
        QTest::newRow("the home screen") << "homeapp_btn" << 4;
    }

    // Each entry opens its page; the page's one button leads back to the info menu.
    void infoPages()
    {
        QFETCH(QString, entry);
        QFETCH(int, page);
        Window win;
        openMenu(win, "info_btn", 33);
        // Kept in a named array because tap takes a pointer into it, which must stay valid for
        // both calls below.
        const QByteArray name = entry.toLatin1();
        win.tap(name.constData());
        QCOMPARE(win.where(), QStringLiteral("informazioni %1").arg(page));
        // Searches the whole stage, so finding a single button also proves that none of the menu
        // or the home screen is left behind.
        const QList<QPushButton *> buttons = win.w().stage()->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->objectName(), QStringLiteral("home%1_btn").arg(page));
        win.tap(buttons.first());
        QCOMPARE(win.where(), QStringLiteral("home 33"));
        // The menu's entries and the home buttons work again.
        win.tap(name.constData());
        QCOMPARE(win.where(), QStringLiteral("informazioni %1").arg(page));
        win.tap(QStringLiteral("home%1_btn").arg(page).toLatin1().constData());
        win.tap("visitaci_btn");
        QCOMPARE(win.where(), QStringLiteral("home 32"));
        QVERIFY(opened(win).isEmpty());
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
        Window win;
        win.w().showPosition(scene, position);
        const QList<ContentPageView *> sheets = win.w().stage()->findChildren<ContentPageView *>();
        QCOMPARE(sheets.size(), 1);
        const ContentPageView *sheet = sheets.first();
        QCOMPARE(sheet->titleLabel()->text(), title);
        QVERIFY(!sheet->page().schede().isEmpty());
        // The height the text needs is compared with the height of the sheet; on failure the
        // message gives both, so the excess can be read off.
        QVERIFY2(sheet->fits(),
                 qPrintable(QStringLiteral("needs %1 of %2").arg(sheet->neededHeight()).arg(sheet->height())));
    }

    void theFirstPageNamesTheVersion()
    {
        Window win;
        win.w().showPosition(QStringLiteral("informazioni"), 1);
        const ContentPageView *sheet = win.w().stage()->findChild<ContentPageView *>();
        // The expected text is joined from the program's own version parts, so the test holds when
        // the version changes: parts 1, 2 and 3 would read "Versione 1.2.3".
        QCOMPARE(sheet->page().sottotitolo, QStringLiteral("Versione ") + Version::SW_VERSION.join(QLatin1Char('.')));
    }
};

QTEST_MAIN(TestInformazioni)
#include "tst_informazioni.moc"
