/*
 * Drives the library screen inside a full main window and checks, after each tap, where the window
 * stands and what the page shows. Positions come in three blocks, a menu followed by its topic
 * pages: 1 with 2 to 5, 6 with 7 to 12, 13 with 14 to 19. The topics table and menuOf() hold that
 * numbering, and the data functions work out their expected positions from it. A test enters
 * through openFromHome() or fromHome(), presses buttons by object name with tapNamed() and
 * compares the text from where(). The window is rebuilt for each test and data row.
 */
#include "HomeTestKit.h"
#include "screens/library/LivelliScreen.h"
#include "widgets/ContentPageView.h"

namespace {
const QString Livelli = QStringLiteral("livelli");
const QString Home = QStringLiteral("home");

// Topic button names by menu position, in the menus' order.
const QMap<int, QStringList> &topics()
{
    // The key is the menu's own position, and a name's index gives its page as menu + 1 + index:
    // possessoin_btn, index 3 under 6, is page 10. Reordering the names changes what taps_data()
    // and pages() expect.
    static const QMap<int, QStringList> table = {
        {1, {"messainmoto_btn", "sviluppo_btn", "tecnica1_btn", "partita1_btn"}},
        {6,
         {"riscaldamentoin_btn", "tecnicain_btn", "situazionein_btn", "possessoin_btn", "giocoin_btn",
          "partitain_btn"}},
        {13,
         {"riscaldamentoav_btn", "tecnicaav_btn", "situazioneav_btn", "possessoav_btn", "giocoav_btn",
          "partitaav_btn"}},
    };
    return table;
}

// Gives the highest menu position that is not above the given one: 5 gives 1, 12 gives 6, 13 gives
// 13. Anything below 6 falls to 1, so there is no result for "not a page".
int menuOf(int position)
{
    return position >= 13 ? 13 : position >= 6 ? 6 : 1;
}
} // namespace

// The exercise library clicked through the main window: the level badge's menu choice, the topic
// buttons, the level switches and the exits, from the menus and from the topic pages; and the
// content of every page.
class TestLivelli : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeTestKit::Window> m_win;

    DocumentClass &doc() const { return m_win->w(); }
    // Expected to be null once another scene is shown; taps() uses this to check that an exit
    // really removed the library.
    LivelliScreen *library() const { return doc().screen<LivelliScreen>(); }
    // Scene and position in one text, such as "livelli 6", so a single comparison checks both.
    QString where() const { return m_win->where(); }

    // Presses a button as a user would, which is why it must be visible and not merely present. A
    // failed check returns from this helper alone; the calling test goes on with its next step, so
    // the first failure message is the one to read.
    void tapNamed(const QString &name)
    {
        // Exactly one match is required on the whole stage. A screen that was left but not yet
        // deleted could still hold a button of the same name, so the deferred deletions are run
        // after each tap.
        const QList<QAbstractButton *> found = doc().stage()->findChildren<QAbstractButton *>(name);
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first()->isVisible(), qPrintable(name));
        m_win->tap(found.first());
        // Screens that left go at the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The level badge of the home screen, with that season current.
    void openFromHome(int categoria, int livello)
    {
        // The season has to be current before home is shown, since the badge is hidden without one
        // and tapNamed() insists on a visible button.
        HomeTestKit::makeCurrent(
            HomeTestKit::addSeason(categoria, QStringLiteral("Under 12"), 2024, QStringLiteral("Virtus"), livello));
        doc().showPosition(Home, 1);
        tapNamed(QStringLiteral("livelli_mc"));
    }

    // Reaches a menu by position, with neither season nor badge, so a row of taps_data() can start
    // at whichever of the three menus it names.
    void fromHome(int menu)
    {
        doc().showPosition(Home, 1);
        doc().showPosition(Livelli, menu);
    }

private slots:
    // Qt Test calls this before each test function and each data row, so no row starts on the
    // screen where the one before it ended.
    void init() { m_win = std::make_unique<HomeTestKit::Window>(); }
    void cleanup() { m_win.reset(); }

    // "stored" is the level written into the season and "menu" the position the badge must lead
    // to. Piccoli Amici with 2 stored still opens menu 1, and Serie A with 0 stored still opens
    // menu 13.
    void loadLivello_data()
    {
        QTest::addColumn<int>("categoria");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("title");
        // A standard category has its own level, whatever the season stored.
        QTest::newRow("Piccoli Amici") << Symbols::CAT_PICCOLI_AMICI << 2 << 1 << "Principiante";
        QTest::newRow("Esordienti") << Symbols::CAT_ESORDIENTI << 0 << 6 << "Intermedio";
        QTest::newRow("Serie A") << Symbols::CAT_SERIE_A << 0 << 13 << "Avanzato";
        QTest::newRow("custom, level 0") << Symbols::CAT_CUSTOM << 0 << 1 << "Principiante";
        QTest::newRow("custom, level 1") << Symbols::CAT_CUSTOM << 1 << 6 << "Intermedio";
        QTest::newRow("custom, level 2") << Symbols::CAT_CUSTOM << 2 << 13 << "Avanzato";
        // 7 lies outside the levels 0, 1 and 2 of the rows above and must land on the advanced
        // menu.
        QTest::newRow("custom, any other level") << Symbols::CAT_CUSTOM << 7 << 13 << "Avanzato";
    }

    // The home screen's level badge opens the menu of the current season's level.
    void loadLivello()
    {
        QFETCH(int, categoria);
        QFETCH(int, stored);
        QFETCH(int, menu);
        QFETCH(QString, title);
        openFromHome(categoria, stored);
        QCOMPARE(where(), QStringLiteral("livelli %1").arg(menu));
        QVERIFY(library());
        QCOMPARE(library()->sheet()->titleLabel()->text(), title);
        // The switch of the level shown is the one marked.
        for (int l = Symbols::LIVELLO_PRINC; l <= Symbols::LIVELLO_AVANZ; ++l)
            QCOMPARE(library()->levelButton(l)->property("current").toBool(), LivelliScreen::menuPosition(l) == menu);
    }

    // The badge is hidden without a season; its handler does nothing then either.
    void loadLivelloWithoutSeasonDoesNothing()
    {
        doc().showPosition(Home, 1);
        // Checks the premise first: with a season current, the call below would have a level to
        // open and the test would no longer cover the case it is for.
        QVERIFY(!doc().stag);
        LivelliScreen::load_livello(doc());
        QCOMPARE(where(), QStringLiteral("home 1"));
    }

    void everyVisitStartsAtTheMenu()
    {
        // The stored 0 has no effect for this category: its own level is the intermediate one, so
        // the badge opens menu 6 and the fourth topic there is page 10.
        openFromHome(Symbols::CAT_GIOVANISSIMI, 0);
        tapNamed(QStringLiteral("possessoin_btn"));
        QCOMPARE(where(), QStringLiteral("livelli 10"));
        tapNamed(QStringLiteral("esci1_livelli_btn"));
        QCOMPARE(where(), QStringLiteral("home 1"));
        // The library was left from page 10, and the second visit must still open menu 6, with no
        // topic marked from the first.
        tapNamed(QStringLiteral("livelli_mc"));
        QCOMPARE(where(), QStringLiteral("livelli 6"));
        QCOMPARE(library()->sheet()->titleLabel()->text(), QStringLiteral("Intermedio"));
        for (QPushButton *topic : library()->topicButtons())
            QVERIFY(!topic->property("current").toBool());
    }

    // Each row starts on a menu, taps the named buttons in turn and gives the scene and position
    // where the last tap must end.
    void taps_data()
    {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("landing");

        // One row for each topic button of each menu: tecnicaav_btn, index 1 of menu 13, must land
        // on 13 + 1 + 1 = 15.
        for (int menu : topics().keys()) {
            // value() returns a copy, and binding it to a const reference keeps that copy alive
            // for the loop.
            const QStringList &names = topics().value(menu);
            for (int i = 0; i < names.size(); ++i)
                QTest::addRow("menu %d: %s", menu, qPrintable(names.at(i)))
                    << menu << QStringList{names.at(i)} << QStringLiteral("livelli %1").arg(menu + 1 + i);
        }

        // Each menu has its own names for the three switches: the intermediate one is
        // intermedio_level_btn on menu 1, intermedio1_level_btn on menu 6 and
        // intermedio2_level_btn on menu 13. After a switch, the next name in a row must therefore
        // belong to the menu just reached.
        QTest::newRow("beginner to intermediate") << 1 << QStringList{"intermedio_level_btn"} << "livelli 6";
        QTest::newRow("beginner to advanced") << 1 << QStringList{"avanzato_level_btn"} << "livelli 13";
        QTest::newRow("intermediate to beginner") << 6 << QStringList{"principiante1_level_btn"} << "livelli 1";
        QTest::newRow("intermediate to advanced") << 6 << QStringList{"avanzato1_level_btn"} << "livelli 13";
        QTest::newRow("advanced to beginner") << 13 << QStringList{"principiante2_level_btn"} << "livelli 1";
        QTest::newRow("advanced to intermediate") << 13 << QStringList{"intermedio2_level_btn"} << "livelli 6";
        // A menu entered again from another level is wired again.
        QTest::newRow("there and back, then a topic")
            << 1 << QStringList{"intermedio_level_btn", "principiante1_level_btn", "sviluppo_btn"} << "livelli 3";
        QTest::newRow("advanced and back, then a topic")
            << 6 << QStringList{"avanzato1_level_btn", "intermedio2_level_btn", "partitain_btn"} << "livelli 12";

        // The switch of the level already shown leaves the position alone. That holds on a topic
        // page too: from page 8 it stays on 8 and does not go back to menu 6.
        QTest::newRow("own level, beginner") << 1 << QStringList{"principiante_level_btn"} << "livelli 1";
        QTest::newRow("own level, intermediate") << 6 << QStringList{"intermedio1_level_btn"} << "livelli 6";
        QTest::newRow("own level, advanced") << 13 << QStringList{"avanzato2_level_btn"} << "livelli 13";
        QTest::newRow("own level on a topic page")
            << 6 << QStringList{"tecnicain_btn", "intermedio1_level_btn"} << "livelli 8";

        // A topic page wires nothing: its menu's controls carry on working over it.
        QTest::newRow("topic to topic, beginner") << 1 << QStringList{"messainmoto_btn", "partita1_btn"} << "livelli 5";
        // The pages passed are 11, 7 and 9; each tap replaces the topic before it.
        QTest::newRow("topic to topic to topic")
            << 6 << QStringList{"giocoin_btn", "riscaldamentoin_btn", "situazionein_btn"} << "livelli 9";
        QTest::newRow("topic to topic, advanced")
            << 13 << QStringList{"partitaav_btn", "tecnicaav_btn"} << "livelli 15";
        QTest::newRow("topic page to a level")
            << 1 << QStringList{"tecnica1_btn", "avanzato_level_btn"} << "livelli 13";
        QTest::newRow("topic page to a level, then its topic")
            << 13 << QStringList{"possessoav_btn", "principiante2_level_btn", "messainmoto_btn"} << "livelli 2";

        QTest::newRow("exit, beginner menu") << 1 << QStringList{"esci_livelli_btn"} << "home 1";
        QTest::newRow("exit, intermediate menu") << 6 << QStringList{"esci1_livelli_btn"} << "home 1";
        QTest::newRow("exit, advanced menu") << 13 << QStringList{"esci2_livelli_btn"} << "home 1";
        // A topic page is left with the exit button of its menu, and it leads straight home, not
        // back to the menu.
        QTest::newRow("exit, beginner topic") << 1 << QStringList{"sviluppo_btn", "esci_livelli_btn"} << "home 1";
        QTest::newRow("exit, intermediate topic") << 6 << QStringList{"partitain_btn", "esci1_livelli_btn"} << "home 1";
        QTest::newRow("exit, advanced topic") << 13 << QStringList{"giocoav_btn", "esci2_livelli_btn"} << "home 1";
    }

    void taps()
    {
        QFETCH(int, menu);
        QFETCH(QStringList, taps);
        QFETCH(QString, landing);
        fromHome(menu);
        for (const QString &name : taps)
            tapNamed(name);
        QCOMPARE(where(), landing);
        // A landing on home marks an exit row, which has no library screen left to ask for its
        // menu. The tap on info_btn then shows that home still responds, by moving it to position
        // 33.
        if (landing.startsWith(Home)) {
            QVERIFY(!library());
            // The home screen's buttons are wired again.
            tapNamed(QStringLiteral("info_btn"));
            QCOMPARE(where(), QStringLiteral("home 33"));
        } else {
            // The screen's own idea of its menu must agree with the position, so a landing on 15
            // needs menu 13.
            QCOMPARE(library()->menu(), menuOf(doc().currentPosition()));
        }
    }

    void pages_data()
    {
        QTest::addColumn<int>("position");
        // 19 is the last page: menu 13 and the six topics after it.
        for (int p = 1; p <= 19; ++p)
            QTest::addRow("livelli %d", p) << p;
    }

    // Every page shows its own text, marks its own topic and fits its sheet.
    void pages()
    {
        QFETCH(int, position);
        const int menu = menuOf(position);
        fromHome(menu);
        // The index into the topic names, or -1 on a menu: position 10 gives 10 - 6 - 1 = 3 and
        // position 6 gives -1. As -1 equals no button index, the marking loop below also demands
        // that a menu marks none.
        const int topic = position - menu - 1;
        if (topic >= 0)
            tapNamed(topics().value(menu).at(topic));
        QCOMPARE(where(), QStringLiteral("livelli %1").arg(position));

        const ContentPageView *sheet = library()->sheet();
        const ContentPage &page = sheet->page();
        QVERIFY(!page.titolo.isEmpty());
        QVERIFY(!page.sottotitolo.isEmpty());
        QVERIFY2(sheet->fits(),
                 qPrintable(QStringLiteral("needs %1 of %2").arg(sheet->neededHeight()).arg(sheet->height())));
        const QList<QPushButton *> buttons = library()->topicButtons();
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons.at(i)->property("current").toBool(), i == topic);
        // A menu page is titled with the name of its level and has no topic button to compare
        // with, so its checks end here.
        if (topic < 0) {
            QCOMPARE(page.titolo, Symbols::NOME_LIVELLO().value(library()->livello()));
            return;
        }
        // A topic page: named as its button, with aims and two or three complete exercises.
        QCOMPARE(page.titolo, buttons.at(topic)->text());
        QVERIFY(page.obiettivi.size() >= 2);
        const QList<ContentCard> exercises = page.schede();
        QVERIFY(exercises.size() >= 2 && exercises.size() <= 3);
        for (const ContentCard &exercise : exercises) {
            QVERIFY(!exercise.titolo.isEmpty());
            QVERIFY(!exercise.dati.isEmpty());
            QVERIFY(!exercise.testo.isEmpty());
        }
    }
};

QTEST_MAIN(TestLivelli)
#include "tst_livelli.moc"
