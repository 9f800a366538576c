/*
 * Checks the evaluation list screen from the outside: marks are written to the database, the
 * season is opened, and the labels and gauges of the resulting rows are read back. A Stage,
 * rebuilt for each test and each data row, holds the window and is the way to add players, reach
 * rows and send taps. Tests that list players store them first, then open the season, then the
 * list. Expected percentages are counted entries over possible ones, so changing a built-in
 * structure means changing the data table too.
 */
#include "ValutazioniFixture.h"

#include "dao/DaoConfig.h"
#include "screens/evaluations/IndicatoreValutazione.h"

#include <QDir>

using namespace ValutazioniFixture;

// The evaluation list, entered from the evaluations menu on a real database: each row's percent and
// gauge against the structure of the player's kind, the players listed, the tap into the form, and the
// band's two buttons.
class TestValutazioneLista : public QObject
{
    Q_OBJECT

    std::unique_ptr<Stage> m_stage;

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        PopupTimer::install();
        Popup_ok::install();
    }
    void init() { m_stage = std::make_unique<Stage>(); }
    // Qt Test calls this after a failed check as well, so the old window is gone before the next
    // Stage is built.
    void cleanup() { m_stage.reset(); }

    // Height and weight count two entries, every item one; -1, a missing mark and a text count nothing.
    void percentAndGauge_data()
    {
        QTest::addColumn<QString>("ruolo");
        QTest::addColumn<QString>("marks");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("look");

        // The outfield structure has 21 items, which with height and weight makes 23 entries; the
        // goalkeepers' has 22, so 24. The percent is cut, not rounded: 2 of 23 is 8.69 and shows
        // 8, 23 of 24 is 95.83 and shows 95. The last column is the gauge's look, from 1 for
        // nothing to 6 for everything; 78 and 95 share look 5.
        QTest::newRow("never evaluated") << "Centrale"
                                         << "none" << 0 << 1;
        QTest::newRow("height and weight only: 2 of 23") << "Centrale"
                                                         << "physical" << 8 << 2;
        QTest::newRow("half marked: 11 of 23") << "Centrale"
                                               << "half" << 47 << 3;
        QTest::newRow("goalkeeper, 23 of 24") << "Portiere"
                                              << "all but one" << 95 << 5;
        QTest::newRow("fully marked") << "Centrale"
                                      << "full" << 100 << 6;
        QTest::newRow("goalkeeper fully marked") << "Portiere"
                                                 << "full" << 100 << 6;
        QTest::newRow("an item at -1 is not counted") << "Centrale"
                                                      << "one at -1" << 95 << 5;
        // The outfield structure's "forza" has 3 items, the goalkeepers' 4: the 4th has no mark.
        QTest::newRow("turned goalkeeper: outfield marks by key and index") << "Portiere"
                                                                            << "outfield full" << 95 << 5;
        QTest::newRow("undecodable stored structure: the built-in one") << "Centrale"
                                                                        << "full, broken" << 100 << 6;
        QTest::newRow("weight only, 1 of 23") << "Centrale"
                                              << "weight" << 4 << 2;
        // The first three categories are fully marked (4 + 3 + 11 items), height and weight are 0,
        // and the fourth holds only a text, a -1 and a text: 18 of 23 is 78.26.
        QTest::newRow("three quarters: 18 of 23") << "Centrale"
                                                  << "eighteen" << 78 << 5;
    }
    void percentAndGauge()
    {
        QFETCH(QString, ruolo);
        QFETCH(QString, marks);
        QFETCH(int, percent);
        QFETCH(int, look);
        const bool gk = ruolo == portiere();
        const MyDict own = gk ? Symbols::VALUTAZIONI_PORTIERE() : Symbols::VALUTAZIONI();
        MyDict m;
        if (marks == "physical") {
            m.set(0, QVariantList{180, 75});
        } else if (marks == "weight") {
            // A height of 0 counts as missing, so one entry remains: 1 of 23 is 4.3, shown as 4.
            m.set(0, QVariantList{0, 75});
        } else if (marks.startsWith("full") || marks == "one at -1" || marks == "all but one") {
            // fullMarks() has to fill height and weight too, since the "full" rows expect 100 and
            // not 21 of 23. The "full, broken" row takes this branch as well.
            m = fullMarks(own);
            if (marks == "one at -1") {
                QVariantList l = m.get(3).toList();
                l[4] = -1;
                m.set(3, l);
            } else if (marks == "all but one") {
                QVariantList l = m.get(4).toList();
                l.removeLast(); // the index is missing
                m.set(4, l);
            }
        } else if (marks == "outfield full") {
            // 21 items plus height and weight are found among the goalkeepers' 24 entries, so 23
            // of 24 gives 95.
            m = fullMarks(Symbols::VALUTAZIONI());
        } else if (marks == "half" || marks == "eighteen") {
            // Items marked from the first category on, with a text and a -1 standing in some places.
            const int wanted = marks == "half" ? 11 : 18;
            // Counts every item passed, marked or not, across the categories. "half" marks the 4 +
            // 3 items of the first two and indexes 0 to 3 of the third; from index 4 on, even
            // indexes get the text "7" and odd ones -1.
            int given = 0;
            m.set(0, QVariantList{0, 0});
            for (int key = 1; key <= 4; ++key) {
                QVariantList l;
                const qsizetype n = own.get(key).toList().value(1).toList().size();
                for (qsizetype i = 0; i < n; ++i) {
                    l.append(given < wanted ? QVariant(6.5) : (i % 2 ? QVariant(-1) : QVariant(QStringLiteral("7"))));
                    ++given;
                }
                m.set(key, l);
            }
        }
        if (marks.endsWith("broken"))
            DaoConfig::set_config(QStringLiteral("valutazioni"), QStringLiteral("non è una scheda"));
        const int id = m_stage->addPlayer(QStringLiteral("Bianchi"), ruolo, m);
        m_stage->openSeason();
        QVERIFY(m_stage->openList());
        ValutazioneLineGui *row = m_stage->rowOf(id);
        QVERIFY(row);
        QCOMPARE(row->perc_tf->text(), QString::number(percent) + QLatin1Char('%'));
        QCOMPARE(row->perc_mc->look(), look);
        QCOMPARE(row->label_tf->text(), QStringLiteral("Bianchi Nome"));
        // The list falls back to the built-in structure without a message, also when the stored
        // text does not decode.
        QVERIFY(m_stage->win->okMessages().isEmpty());
    }

    // Every player of the season, withdrawn ones too, in the season's order, 680 by 555 in its frame; a
    // tap leaves the player for the form and opens it.
    void listsAndOpensTheForm()
    {
        // Every fifth player is withdrawn (0, 5, 10, up to 35), 8 of the 40, so the count below
        // fails if the list leaves them out.
        for (int i = 0; i < 40; ++i)
            m_stage->addPlayer(QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Ala"),
                               MyDict(), QString(), i % 5 == 0 ? 0 : 1);
        m_stage->openSeason();
        ValutazioneListaScreen *list = m_stage->openList();
        QVERIFY(list);
        QCOMPARE(m_stage->win->where(), QStringLiteral("valutazione_struttura 3"));
        QCOMPARE(list->valutaz_touchl->size(), QSize(680, 555));
        QCOMPARE(list->valutaz_touchl->parentWidget(), list->back_valutaz_list);
        QCOMPARE(list->valutaz_touchl->count(), 40);
        const QList<Giocatore> season = list->stagione->getGiocatori();
        // Compared with the season the screen itself holds, by id and by index, so a wrong order
        // fails even when all the players are there.
        for (int i = 0; i < 40; ++i) {
            ValutazioneLineGui *row = m_stage->rowAt(i);
            QVERIFY(row);
            QCOMPARE(row->getGiocatore().getId(), season.at(i).getId());
            QCOMPARE(row->index(), i);
            QCOMPARE(row->label_tf->text(), season.at(i).getCognomeNome());
        }
        QCOMPARE(m_stage->rowAt(0)->getGiocatore().isAttivo(), 0);

        ValutazioneLineGui *picked = m_stage->rowAt(35); // withdrawn
        // Taken before the tap, because the tap leaves the screen and the row may go with it.
        const int id = picked->getGiocatore().getId();
        m_stage->tap(picked);
        QCOMPARE(m_stage->win->where(), QStringLiteral("valutazione 1"));
        QCOMPARE(App::getSession().value<Giocatore>(SessionKeys::GIOCATORE_VALUTA).getId(), id);
    }

    // No players, or no season at all: an empty list with its notice; the ranking and home still open.
    void emptyList_data()
    {
        QTest::addColumn<bool>("season");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("goesTo");
        QTest::newRow("no players: ranking") << true << "squadra_btn"
                                             << "valutazioneglobale 1";
        QTest::newRow("no players: home") << true << "valuta4_exit"
                                          << "home 1";
        QTest::newRow("no season: ranking") << false << "squadra_btn"
                                            << "valutazioneglobale 1";
        QTest::newRow("no season: home") << false << "valuta4_exit"
                                         << "home 1";
    }
    void emptyList()
    {
        QFETCH(bool, season);
        QFETCH(QString, button);
        QFETCH(QString, goesTo);
        ValutazioneListaScreen *list = nullptr;
        if (season) {
            m_stage->openSeason();
            list = m_stage->openList();
        } else {
            // The menu asks for a season first; the screen itself copes without one.
            m_stage->win->w().showPosition(SceneNames::VALUTAZIONE_STRUTTURA, 3);
            list = m_stage->win->doc->screen<ValutazioneListaScreen>();
        }
        QVERIFY(list);
        QCOMPARE(list->valutaz_touchl->count(), 0);
        auto *notice = list->findChild<QLabel *>(QStringLiteral("vuoto_valutaz_list"));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 season ? ValutazioneListaScreen::MSG_VUOTA : ValutazioneListaScreen::MSG_SENZA_STAGIONE);
        m_stage->tap(button == "squadra_btn" ? list->squadra_btn : list->valuta4_exit);
        QCOMPARE(m_stage->win->where(), goesTo);
    }

    // The list of 40 players with 60-character names, for looking at: written only when ORVALDA_GRABS
    // names a folder.
    void grabs()
    {
        const QString folder = qEnvironmentVariable("ORVALDA_GRABS");
        if (folder.isEmpty())
            QSKIP("ORVALDA_GRABS not set");
        QDir().mkpath(folder);
        const QString lungo = QStringLiteral("Abbondanzieri Bonaventura Massimo");
        for (int i = 0; i < 40; ++i) {
            MyDict m;
            if (i % 4)
                m = fullMarks(Symbols::VALUTAZIONI());
            // Cuts the third category to two marks: 4 + 3 + 2 + 3 items with height and weight
            // make 14 of 23, so an outfield row shows 60.
            if (i % 4 == 2)
                m.set(3, QVariantList{7, 7});
            m_stage->addPlayer(i == 0 ? lungo : QStringLiteral("Cognome%1").arg(i, 2, 10, QLatin1Char('0')),
                               i % 7 ? QStringLiteral("Ala") : portiere(), m, QString(), 1,
                               i == 0 ? QStringLiteral("Maria Giovanna Benedettina") : QStringLiteral("Nome"));
        }
        m_stage->openSeason();
        ValutazioneListaScreen *list = m_stage->openList();
        QVERIFY(list);
        m_stage->rowAt(2)->select();
        // 33 characters of surname, a space and 26 of first name: the longest name the picture has
        // to show.
        QCOMPARE(m_stage->rowAt(0)->label_tf->text().size(), 60);
        // Parks the pointer at a fixed point, so that the picture does not depend on where it
        // happened to be.
        QTest::mouseMove(m_stage->win->doc->windowHandle(), QPoint(640, 30));
        QCoreApplication::processEvents();
        QVERIFY(m_stage->win->doc->grab().save(QDir(folder).filePath(QStringLiteral("valutazione_lista.png"))));
    }
};

// Supplies main() and the QApplication that initTestCase() styles. The .moc include has to follow
// because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestValutazioneLista)
#include "tst_valutazionelista.moc"
