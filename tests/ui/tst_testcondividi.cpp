/*
 * Opens the test report pages in the application's window and checks what a user reads there:
 * texts, clip frames, popups and saved pictures. The page tests store measures through a test
 * record, put the record in the shared session object and then go to a page by its position name.
 * The session keys carry the page's input (record, season, session, player), so they have to be
 * set before the page is shown. Expected votes come from a linear scale between a kind's worst and
 * best bound. The vote clips and the arrow rule are also checked directly, without a page.
 */
#include "TestsFixture.h"

#include "dao/DaoConfig.h"
#include "screens/tests/ProvaBadge.h"
#include "screens/tests/ProveTeste.h"
#include "screens/tests/RigaTestGiocatore.h"
#include "screens/tests/TestCondividiGiocatorePage.h"
#include "screens/tests/TestCondividiMisurazioniPage.h"
#include "screens/tests/TestCondividiSessioniPage.h"
#include "screens/tests/TestInserisciScreen.h"
#include "screens/tests/TestSessioniScreen.h"
#include "screens/tests/test_ses_misura.h"
#include "screens/tests/test_ses_statoforma.h"
#include "screens/tests/test_sessione.h"
#include "tools/Popup_screenshot.h"
#include "tools/popup_schedagiocatore.h"
#include "widgets/ElidingLabel.h"
#include "widgets/PictureNameField.h"
#include "widgets/TemplateSwitch.h"
#include "widgets/inserisci_foto_150.h"
#include "widgets/test1_5star_154.h"
#include "widgets/test_5star_144.h"
#include "widgets/up_down_152.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

// The test report pages through the real window: the vote clip, the session ranking and its order,
// the session measurements, the player test sheet with its picker, votes and arrows, the snapshot
// names, the shared template and the pictures saved into the season folder.
class TestTestCondividi : public QObject
{
    Q_OBJECT

    TestsFixture f;

    // The record with one session, measures stored per kind (player id to measure), put in the session.
    int addSession(Test &t, const QString &name, const QMap<QString, QMap<int, double>> &measures)
    {
        // The record comes in by reference, so a caller can add several sessions to the same one.
        // The id returned here is needed first, because the measures are stored under it.
        const int id = t.add_sessione(name);
        for (auto it = measures.begin(); it != measures.end(); ++it)
            t.set_and_save_voti(id, it.key(), it.value());
        // Done on each call, so that the pages read a record that already holds the session just
        // added.
        TestsFixture::session().set(QStringLiteral("test"), QVariant::fromValue(t));
        return id;
    }

    // Ids are given out when the players are inserted, so the tests look them up by surname. The
    // result is -1 when nobody in the fixture's season has that surname.
    int idOf(const QString &cognome) const
    {
        for (const Giocatore &g : f.stagione().getGiocatori()) {
            if (g.getCognome() == cognome)
                return g.getId();
        }
        return -1;
    }

    // Reads the players through the DAO for a given season, so it also finds a player whom idOf,
    // bound to the fixture's season, would miss. A default Giocatore comes back when the id is not
    // there.
    static Giocatore player(int idStagione, int id)
    {
        for (const Giocatore &g : DaoGiocatore::getGiocatoriByIdStagione(idStagione)) {
            if (g.getId() == id)
                return g;
        }
        return Giocatore();
    }

    // Puts the fixture's season back under the key the pages use. Needed after players were added
    // behind the session's back, or the pages would go on with the earlier squad.
    void refreshSeason()
    {
        TestsFixture::session().set(QStringLiteral("cur_stagione"), QVariant::fromValue(f.stagione()));
    }

    // The ranking takes its session from "sessione_test", a list of id and name in that order.
    // Passing through home first makes the page a new arrival even if it was the one already
    // showing.
    TestCondividiSessioniPage *openRanking(int idSessione, const QString &name)
    {
        TestsFixture::session().set(QStringLiteral("sessione_test"), QVariantList{idSessione, name});
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test_condividi_sessioni"), 1);
        return f.doc->screen<TestCondividiSessioniPage>();
    }
    // Here the key is "ses_prova" and the list has a third value, the kind of the entry screen. It
    // does not narrow the page: opened with VEL, the page still shows the PA and FOR measures.
    TestCondividiMisurazioniPage *openMeasures(int idSessione, const QString &name)
    {
        TestsFixture::session().set(QStringLiteral("ses_prova"), QVariantList{idSessione, name, QStringLiteral("VEL")});
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test_condividi_misurazioni"), 1);
        return f.doc->screen<TestCondividiMisurazioniPage>();
    }
    // Sets no key itself. Which player appears depends on "giocatore_test": with a player of the
    // current season the sheet opens on him, otherwise the picker comes up.
    TestCondividiGiocatorePage *openSheet()
    {
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test_condividi_giocatore"), 1);
        return f.doc->screen<TestCondividiGiocatorePage>();
    }

    // Taps the player's cell on the sheet's picker; false when he is not there.
    bool choose(TestCondividiGiocatorePage *p, const QString &cognome)
    {
        // Each item carries its Giocatore under Qt::UserRole, so the match is on the surname
        // itself and not on the text drawn. The tap goes to the viewport because visualItemRect
        // gives viewport coordinates.
        QListWidget *list = p->pp_scelta_giocatore->elenco_tl;
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).value<Giocatore>().getCognome() == cognome) {
                f.tap(list->viewport(), list->visualItemRect(list->item(i)).center());
                return true;
            }
        }
        return false;
    }

    // Flattens a row into five texts: the name, then VEL, RV, PA and FOR. Ranking rows are passed
    // in as well, so votes and measures can be compared in the same form.
    static QStringList fields(test_ses_misura *row)
    {
        QStringList out{row->giocatore_tf->text()};
        for (QLabel *c : row->campi())
            out << c->text();
        return out;
    }
    // The object names of the widgets a page lists for hiding, sorted so that a comparison does
    // not depend on the order of the list.
    static QStringList hidden(ReportPage *p)
    {
        QStringList out;
        for (QWidget *w : p->hideList())
            out << w->objectName();
        out.sort();
        return out;
    }
    Popup_screenshot *screenshotPopup() const { return f.doc->popupLayer()->findChild<Popup_screenshot *>(); }
    // Confirms the open screenshot popup and then closes the message boxes that follow. The popup
    // must already be open. A failed QVERIFY leaves only this helper, and the calling test runs
    // on.
    void save()
    {
        Popup_screenshot *popup = screenshotPopup();
        QVERIFY(popup);
        f.tap(popup->si_screenshot_btn);
        // findChildren returns its list before the first tap, so closing a box does not disturb
        // the loop.
        for (Popup_ok *box : f.doc->popupLayer()->findChildren<Popup_ok *>())
            f.tap(box->ok_btn());
    }
    // The name is given without extension; ".jpg" is added here, so a picture saved in another
    // format would not be found.
    bool inSeasonFolder(const QString &name) const
    {
        return QFileInfo::exists(QDir(f.stagione().getFolder()).filePath(name + QStringLiteral(".jpg")));
    }

private slots:
    void initTestCase() { TrainingsFixture::installServices(); }
    // Qt Test calls init and cleanup around each data row as well as each plain test, so sessions,
    // votes and players from one row do not reach the next.
    void init() { f.setUpTests(); }
    void cleanup() { f.tearDownTests(); }

    // Text and frame come from the same vote by separate roundings. The text keeps one decimal at
    // most; the frame is the vote rounded to a whole number plus one, so 0 is on frame 1 and 10 on
    // frame 11.
    void voteClip_data()
    {
        QTest::addColumn<QVariant>("vote");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("frame");
        QTest::newRow("no vote") << QVariant(-1.0) << QString() << 1;
        QTest::newRow("zero") << QVariant(0.0) << "0" << 1;
        QTest::newRow("ten") << QVariant(10.0) << "10" << 11;
        // Rounding the text first would give 6.5 and then frame 8. The frame has to come from 6.45
        // itself: 6, plus one, is 7.
        QTest::newRow("6.45: text rounds up, frame from the vote") << QVariant(6.45) << "6.5" << 7;
        QTest::newRow("6.5") << QVariant(6.5) << "6.5" << 8;
        QTest::newRow("4.96") << QVariant(4.96) << "5" << 6;
        QTest::newRow("no scale") << QVariant(Symbols::SENZA_VOTO) << "s.v." << 1;
        QTest::newRow("not a number") << QVariant(qQNaN()) << "s.v." << 1;
        QTest::newRow("above ten") << QVariant(10.5) << "s.v." << 1;
        // Just below zero is out of range and reads "s.v.", while exactly -1 means no vote and
        // leaves the text empty. Both rest on frame 1.
        QTest::newRow("below zero") << QVariant(-0.5) << "s.v." << 1;
    }
    void voteClip()
    {
        QFETCH(QVariant, vote);
        QFETCH(QString, text);
        QFETCH(int, frame);
        QWidget host;
        test1_5star_154 clip(&host);
        clip.set_voto(vote);
        QCOMPARE(clip.voto_tf->text(), text);
        QCOMPARE(clip.currentFrame(), frame);
        // Rows whose vote is held as a double are run through the second clip too, which must
        // agree with the first on text and frame.
        if (vote.typeId() == QMetaType::Double) {
            test_5star_144 glob(&host);
            // A first vote of 3 leaves something to overwrite. Without it, the row with no vote
            // would pass even if set_voto_glob left the old text and frame in place.
            glob.set_voto(3.0);
            glob.set_voto_glob(vote.toDouble());
            QCOMPARE(glob.voto_tf->text(), text);
            QCOMPARE(glob.currentFrame(), frame);
        }
    }

    // One player's one measure: the kind's vote in its column and, alone, as his mean.
    void rankingVote_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("measure");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("frame");
        // For speed less is better: 3.5 seconds earns the top and 4.6 the bottom. So 4.05 gives
        // (4.6 - 4.05) / 1.1 = 0.5 of the range, a vote of 5 on frame 6. Measures outside the
        // bounds stop at the end votes.
        QTest::newRow("VEL halfway") << "VEL" << 4.05 << "0-10"
                                     << "5" << 6;
        QTest::newRow("VEL past the best bound") << "VEL" << 3.2 << "0-10"
                                                 << "10" << 11;
        QTest::newRow("VEL past the worst bound") << "VEL" << 5.0 << "0-10"
                                                  << "0" << 1;
        // The range shifts the whole scale: 12 is the top of FOR and gives 8, and 9 is the bottom
        // and gives 4, not 0. The frame still follows the vote, so 8 is on frame 9.
        QTest::newRow("FOR at the top, range 4-8") << "FOR" << 12.0 << "4-8"
                                                   << "8" << 9;
        QTest::newRow("FOR at the bottom, range 4-8") << "FOR" << 9.0 << "4-8"
                                                      << "4" << 5;
    }
    void rankingVote()
    {
        QFETCH(QString, kind);
        QFETCH(double, measure);
        QFETCH(QString, range);
        QFETCH(QString, text);
        QFETCH(int, frame);
        Test t = f.record();
        // The range text splits at the dash, "4-8" into "4" and "8". The limits go on the record
        // before addSession hands it to the session, because the page reads them from there.
        t.set_test_voto_min(range.section(QLatin1Char('-'), 0, 0));
        t.set_test_voto_max(range.section(QLatin1Char('-'), 1, 1));
        const int id =
            addSession(t, QStringLiteral("Sessione 1"), {{kind, {{idOf(QStringLiteral("Rossi")), measure}}}});
        TestCondividiSessioniPage *p = openRanking(id, QStringLiteral("Sessione 1"));
        QVERIFY(p);
        // Rossi is the only player with a vote, so he must lead the ranking. That holds even for a
        // vote of 0: it ranks above Bianchi, who comes earlier in the alphabet but has none.
        test_ses_statoforma *first = p->righe.at(0);
        QCOMPARE(first->giocatore_tf->text(), QStringLiteral("Rossi L."));
        // The position of the kind in Test::PROVE is also its column in the row. The other three
        // columns must stay empty, not show a zero.
        const int column = int(Test::PROVE.indexOf(kind));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(first->campi().at(k)->text(), k == column ? text : QString());
        QCOMPARE(first->avg_voto_mc->voto_tf->text(), text);
        QCOMPARE(first->avg_voto_mc->currentFrame(), frame);
    }

    // Equal bounds give a kind no scale: "s.v." in its place, never an error, and no part in a mean.
    void equalBoundsGiveNoVote()
    {
        Test t = f.record();
        // Equal bounds are accepted, with 0 as the result. The width of the scale is then 4.0 -
        // 4.0 = 0, which leaves no share to work out for a measure.
        QCOMPARE(t.setAndSaveVel(30, 4.0, 4.0), 0);
        const int rossi = idOf(QStringLiteral("Rossi"));
        addSession(t, QStringLiteral("Sessione 1"), {{"VEL", {{rossi, 4.0}}}, {"PA", {{rossi, 1250}}}});
        TestCondividiSessioniPage *p = openRanking(t.get_sessioni().first().id, QStringLiteral("Sessione 1"));
        // The unscaled speed shows as "s.v." in its column. The mean is 5, from PA 1250 alone;
        // counting the speed as 0 would have made it 2.5.
        QCOMPARE(fields(p->righe.at(0)), (QStringList{"Rossi L.", "s.v.", "", "5", ""}));
        QCOMPARE(p->righe.at(0)->avg_voto_mc->voto_tf->text(), QStringLiteral("5"));
        QCOMPARE(p->righe.at(0)->avg_voto_mc->currentFrame(), 6);

        // The same rule on the sheet. With the player already in the session, the sheet opens on
        // him without the picker.
        TestsFixture::session().set(QStringLiteral("giocatore_test"), QVariant::fromValue(player(f.idStagione, rossi)));
        TestCondividiGiocatorePage *sheet = openSheet();
        QCOMPARE(sheet->voto_vel->voto_tf->text(), QStringLiteral("s.v."));
        QCOMPARE(sheet->voto_vel->currentFrame(), 1);
        QCOMPARE(sheet->voto_medio->voto_tf->text(), QStringLiteral("5"));
    }

    // A squad of twelve (one withdrawn) with mixed measures, and a measured player of another season.
    void squadOfTwelveOnBothPages()
    {
        // Nine more players join the fixture's Bianchi, Rossi and Verdi, making twelve. The
        // session's season is renewed afterwards so that the pages know them.
        for (const char *c : {"Conti", "Dini", "Esposito", "Fabbri", "Gallo", "Marino", "Neri", "Orlando", "Pace"})
            f.addPlayer(QString::fromLatin1(c), true);
        refreshSeason();
        const int other = DaoStagione::insertStagione(5, QString(), 2022, QStringLiteral("Altra"), 1)->getId();
        const QVariantMap row{{"Nome", "Ugo"},         {"Cognome", "Altri"}, {"Anno", 2008},        {"Ruolo", "Ala"},
                              {"Telefono", QString()}, {"Attivo", 1},        {"FotoStr", QString()}};
        const int outsider = DaoGiocatore::insert_giocatore(other, row, f.now);
        QVERIFY(outsider > 0);
        Test t = f.record();
        // The outsider's 3.5 would earn a 10 and tie with Rossi at the top. His absence from the
        // lists below shows that the rows come from the season's squad and not from the stored
        // measures.
        const int id = addSession(t, QStringLiteral("Sessione 1"),
                                  {{"VEL", {{idOf("Rossi"), 3.5}, {idOf("Conti"), 4.05}, {outsider, 3.5}}},
                                   {"RV", {{idOf("Neri"), 22}}},
                                   {"PA", {{idOf("Rossi"), 1500}, {idOf("Gallo"), 1250}}},
                                   {"FOR", {{idOf("Conti"), 12}, {idOf("Verdi"), 9}}}});

        TestCondividiSessioniPage *p = openRanking(id, QStringLiteral("Sessione 1"));
        QStringList order;
        for (int i = 0; i < 12; ++i)
            order << p->righe.at(i)->giocatore_tf->text();
        // Means 10, 7.5, 5 and 5 (squad order between equals), 0; then those without votes.
        QCOMPARE(order, (QStringList{"Rossi L.", "Conti L.", "Gallo L.", "Neri L.", "Verdi L.", "Bianchi L.", "Dini L.",
                                     "Esposito L.", "Fabbri L.", "Marino L.", "Orlando L.", "Pace L."}));
        // Speed 4.05 gives 5 and FOR 12 gives 10, so the mean over the two kinds measured is 7.5.
        // The kinds without a measure do not count.
        QCOMPARE(fields(p->righe.at(1)), (QStringList{"Conti L.", "5", "", "", "10"}));
        QCOMPARE(p->righe.at(1)->avg_voto_mc->voto_tf->text(), QStringLiteral("7.5"));
        // Aerobic power alone: his mean is that vote.
        QCOMPARE(fields(p->righe.at(2)), (QStringList{"Gallo L.", "", "", "5", ""}));
        QCOMPARE(p->righe.at(2)->avg_voto_mc->voto_tf->text(), QStringLiteral("5"));
        // Verdi's 9 is the bottom of FOR and a true 0. It reads "0", while the players after him,
        // who have no measure, show an empty text on the same frame.
        QCOMPARE(p->righe.at(4)->avg_voto_mc->voto_tf->text(), QStringLiteral("0"));
        QCOMPARE(p->righe.at(4)->avg_voto_mc->currentFrame(), 1);
        // Rows 5 to 11 have a name but no mean. From row 12 on there is no player, and the row
        // must be blank in all five texts.
        for (int i = 5; i < TestCondividiSessioniPage::ROWS; ++i) {
            QCOMPARE(p->righe.at(i)->avg_voto_mc->voto_tf->text(), QString());
            QCOMPARE(p->righe.at(i)->avg_voto_mc->currentFrame(), 1);
            if (i >= 12)
                QCOMPARE(fields(p->righe.at(i)), QStringList(5, QString()));
        }
        QCOMPARE(p->nome_sessione_tf->text(), QStringLiteral("Sessione 1"));
        QCOMPARE(p->tmister->text(), QStringLiteral("Ferri"));
        f.grab(QStringLiteral("ranking-12"));

        // This page keeps the squad's alphabetical order instead of ranking, and shows the
        // measures as stored: Conti has 4.05 and 12 here, where the ranking gave him 5 and 10.
        TestCondividiMisurazioniPage *m = openMeasures(id, QStringLiteral("Sessione 1"));
        QVERIFY(m);
        QStringList names;
        for (int i = 0; i < 12; ++i)
            names << m->righe.at(i)->giocatore_tf->text();
        QCOMPARE(names, (QStringList{"Bianchi L.", "Conti L.", "Dini L.", "Esposito L.", "Fabbri L.", "Gallo L.",
                                     "Marino L.", "Neri L.", "Orlando L.", "Pace L.", "Rossi L.", "Verdi L."}));
        QCOMPARE(fields(m->righe.at(0)), (QStringList{"Bianchi L.", "", "", "", ""}));
        QCOMPARE(fields(m->righe.at(1)), (QStringList{"Conti L.", "4.05", "", "", "12"}));
        QCOMPARE(fields(m->righe.at(10)), (QStringList{"Rossi L.", "3.5", "", "1500", ""}));
        for (int i = 12; i < TestCondividiMisurazioniPage::ROWS; ++i)
            QCOMPARE(fields(m->righe.at(i)), QStringList(5, QString()));
        // The page has two header bands, and both must show the same settings of the tests.
        for (ProveTeste *head : {m->teste, m->teste2}) {
            QCOMPARE((QStringList{head->vel_tf->text(), head->rv1_tf->text(), head->rv2_tf->text(), head->pa_tf->text(),
                                  head->for_tf->text()}),
                     (QStringList{"30", "6", "10", "6", "5"}));
        }
        // The label is teste2's vel_tf member, but its object name ends in 2, so a lookup by
        // object name can tell it from a plain "vel_tf".
        QCOMPARE(m->teste2->vel_tf->objectName(), QStringLiteral("vel_tf2"));
        f.grab(QStringLiteral("measures-12"));
    }

    // A measure is compared with the last one present before it, not with the neighbouring cell.
    // The first measure has nothing to compare with and gets Equal; an empty cell gets Hidden.
    void arrows_data()
    {
        QTest::addColumn<QStringList>("measures");
        QTest::addColumn<bool>("lowerBetter");
        QTest::addColumn<QList<int>>("frames");
        using F = up_down_152;
        QTest::newRow("VEL 4.2, none, 4.0")
            << QStringList{"4.2", "", "4.0"} << true << QList<int>{F::Equal, F::Hidden, F::Up};
        QTest::newRow("PA 1000, 1500, 1500")
            << QStringList{"1000", "1500", "1500"} << false << QList<int>{F::Equal, F::Up, F::Equal};
        QTest::newRow("first measure in the third")
            << QStringList{"", "", "1200"} << false << QList<int>{F::Hidden, F::Hidden, F::Equal};
        // The 21.5 is set against the 20 three places back. It is higher, and for this kind lower
        // is better, so the arrow points down.
        QTest::newRow("RV slower past a gap")
            << QStringList{"20", "", "", "21.5"} << true << QList<int>{F::Equal, F::Hidden, F::Hidden, F::Down};
        QTest::newRow("FOR fewer") << QStringList{"12", "10"} << false << QList<int>{F::Equal, F::Down};
    }
    // The rule is a static function on texts, so it is tested without opening the sheet.
    void arrows()
    {
        QFETCH(QStringList, measures);
        QFETCH(bool, lowerBetter);
        QFETCH(QList<int>, frames);
        QCOMPARE(TestCondividiGiocatorePage::frecce(measures, lowerBetter), frames);
    }

    // The picker on a first entry, closing it, choosing a player, his votes from different sessions,
    // his measures with their arrows, and the rows past the season's three sessions.
    void playerSheet()
    {
        const int rossi = idOf(QStringLiteral("Rossi"));
        // Kinds are spread so that the latest value lies in different sessions: VEL and PA in
        // Novembre, RV only in Ottobre, FOR nowhere.
        Test t = f.record();
        addSession(t, QStringLiteral("Settembre"), {{"VEL", {{rossi, 4.2}}}, {"PA", {{rossi, 1000}}}});
        addSession(t, QStringLiteral("Ottobre"), {{"RV", {{rossi, 22}}}, {"PA", {{rossi, 1500}}}});
        addSession(t, QStringLiteral("Novembre"), {{"VEL", {{rossi, 4.0}}}, {"PA", {{rossi, 1500}}}});

        // No player is in the session yet, so the sheet has nobody to show and brings up the
        // picker.
        TestCondividiGiocatorePage *p = openSheet();
        QVERIFY(p->pickerShown());
        QCOMPARE(p->pp_scelta_giocatore->elenco_tl->count(), 3);
        f.grab(QStringLiteral("sheet-picker"));
        // Closing the picker without a player leaves the sheet, and the page may be destroyed on
        // the way. QPointer turns null in that case, so the check below does not touch a deleted
        // object.
        QPointer<TestCondividiGiocatorePage> left(p);
        f.tap(p->pp_scelta_giocatore->chiudi_popup_schedai_btn);
        QCOMPARE(f.where(), QStringLiteral("test 1"));
        QVERIFY(!left || !left->pickerShown());

        p = openSheet();
        QVERIFY(p->pickerShown());
        QVERIFY(choose(p, QStringLiteral("Rossi")));
        QVERIFY(!p->pickerShown());
        // The choice is written to the session, and this is what lets a later visit open directly
        // on the same player.
        QCOMPARE(TestsFixture::session().get(QStringLiteral("giocatore_test")).value<Giocatore>().getId(), rossi);
        QCOMPARE((QStringList{p->scheda_nome_tf->text(), p->scheda_cognome_tf->text(), p->scheda_anno_tf->text(),
                              p->scheda_ruolo_tf->text()}),
                 (QStringList{"Luca", "Rossi", "2008", "Difensore"}));
        // VEL from November (4.0 gives 5.45), RV from October, PA from November, no FOR.
        QCOMPARE((QStringList{p->voto_vel->voto_tf->text(), p->voto_rv->voto_tf->text(), p->voto_pa->voto_tf->text(),
                              p->voto_for->voto_tf->text()}),
                 (QStringList{"5.5", "5", "10", ""}));
        // The speed vote is 5.4545: the text rounds up to 5.5, but the frame takes the whole
        // number 5 and adds one.
        QCOMPARE(p->voto_vel->currentFrame(), 6);
        QCOMPARE(p->voto_for->currentFrame(), 1);
        // (5.4545 + 5 + 10) / 3 = 6.82, unrounded before the clip.
        QCOMPARE(p->voto_medio->voto_tf->text(), QStringLiteral("6.8"));
        // 6.82 rounds to 7, plus one is frame 8. FOR, which has no measure, is left out of the
        // division.
        QCOMPARE(p->voto_medio->currentFrame(), 8);

        using F = up_down_152;
        // One list per session in the order VEL, RV, PA, FOR. The 4.0 is written "4", and its
        // arrow points up because it beats the 4.2 of Settembre across the gap in Ottobre.
        const QList<QStringList> measures{{"4.2", "", "1000", ""}, {"", "22", "1500", ""}, {"4", "", "1500", ""}};
        const QList<QList<int>> arrows{{F::Equal, F::Hidden, F::Equal, F::Hidden},
                                       {F::Hidden, F::Equal, F::Up, F::Hidden},
                                       {F::Up, F::Hidden, F::Equal, F::Hidden}};
        const QStringList names{"Settembre", "Ottobre", "Novembre"};
        // The sheet has a fixed number of rows. Past the third session names.value(i) gives an
        // empty string, and measures and arrows must be blank and hidden.
        for (int i = 0; i < TestCondividiGiocatorePage::ROWS; ++i) {
            RigaTestGiocatore *row = p->righe.at(i);
            QCOMPARE(row->ses_name_tf->text(), names.value(i));
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(row->misure.at(k)->text(), i < 3 ? measures.at(i).at(k) : QString());
                QCOMPARE(row->frecce.at(k)->currentFrame(), i < 3 ? arrows.at(i).at(k) : int(F::Hidden));
            }
        }
        f.grab(QStringLiteral("sheet-rossi"));

        // The photo frame opens the picker again; closing it keeps the player.
        f.tap(p->show_popup_giocatori_test_mc);
        QVERIFY(p->pickerShown());
        // The same close button as before, but now a player is on the sheet, so it only closes the
        // picker and does not go back to the sessions.
        f.tap(p->pp_scelta_giocatore->chiudi_popup_schedai_btn);
        QCOMPARE(f.where(), QStringLiteral("test_condividi_giocatore 1"));
        QCOMPARE(p->scheda_cognome_tf->text(), QStringLiteral("Rossi"));

        // A player without measures: empty clips, the sessions' names, no arrow.
        f.tap(p->show_popup_giocatori_test_mc);
        QVERIFY(choose(p, QStringLiteral("Bianchi")));
        QCOMPARE(p->scheda_cognome_tf->text(), QStringLiteral("Bianchi"));
        // Coming from Rossi, the clips still hold his votes unless the page resets them, so this
        // also proves that nothing of the previous player remains.
        for (test1_5star_154 *clip : {p->voto_vel, p->voto_rv, p->voto_pa, p->voto_for, p->voto_medio}) {
            QCOMPARE(clip->voto_tf->text(), QString());
            QCOMPARE(clip->currentFrame(), 1);
        }
        QCOMPARE(p->righe.at(1)->ses_name_tf->text(), QStringLiteral("Ottobre"));
        for (RigaTestGiocatore *row : p->righe) {
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(row->misure.at(k)->text(), QString());
                QCOMPARE(row->frecce.at(k)->currentFrame(), int(F::Hidden));
            }
        }

        // The sheet reopens on the player chosen last.
        p = openSheet();
        QVERIFY(!p->pickerShown());
        QCOMPARE(p->scheda_cognome_tf->text(), QStringLiteral("Bianchi"));
    }

    // The player remembered from another season is no player of this one's sheet.
    void playerOfAnotherSeasonOpensThePicker()
    {
        // Builds a second season with one player of its own. His id is valid in the database but
        // belongs to nobody in the season on screen.
        const int other = DaoStagione::insertStagione(5, QString(), 2022, QStringLiteral("Altra"), 1)->getId();
        const QVariantMap row{{"Nome", "Ugo"},         {"Cognome", "Altri"}, {"Anno", 2008},        {"Ruolo", "Ala"},
                              {"Telefono", QString()}, {"Attivo", 1},        {"FotoStr", QString()}};
        const int id = DaoGiocatore::insert_giocatore(other, row, f.now);
        TestsFixture::session().set(QStringLiteral("giocatore_test"), QVariant::fromValue(player(other, id)));
        TestCondividiGiocatorePage *p = openSheet();
        QVERIFY(p->pickerShown());
        QCOMPARE(p->scheda_cognome_tf->text(), QString());
        // With no player accepted, closing the picker leaves the sheet just as on a first visit.
        f.tap(p->pp_scelta_giocatore->chiudi_popup_schedai_btn);
        QCOMPARE(f.where(), QStringLiteral("test 1"));
    }

    // The coach's way: after two sessions, the ranking from a session row, the measurements page from
    // the entry screen, the sheet from the sessions screen; each saved into the season folder and left
    // by its back button; a template chosen on one page is the next one's.
    void pagesSavedWithTheirNames()
    {
        const QVariantMap row{{"Nome", "Gian Luca"},   {"Cognome", "De Rossi"}, {"Anno", 2009},        {"Ruolo", "Ala"},
                              {"Telefono", QString()}, {"Attivo", 1},           {"FotoStr", QString()}};
        const int deRossi = DaoGiocatore::insert_giocatore(f.idStagione, row, f.now);
        QVERIFY(deRossi > 0);
        // Stored as typed: the squad editor would write "De rossi".
        TestsFixture::db().exec(
            QStringLiteral("UPDATE giocatore SET cognome = 'De Rossi', nome = 'Gian Luca' WHERE id_giocatore = %1")
                .arg(deRossi));
        // Comes after the direct update, so that the season in the session holds the surname with
        // its capital R. The picker search and the file name below depend on it.
        refreshSeason();
        Test t = f.record();
        addSession(t, QStringLiteral("Sessione 1"), {{"VEL", {{idOf("Rossi"), 4.0}, {deRossi, 3.9}}}});
        addSession(t, QStringLiteral("Sessione 2"), {{"VEL", {{idOf("Rossi"), 3.8}}}, {"PA", {{deRossi, 1400}}}});
        // Fixes the starting template, since the looks checked below are counted from it: 1
        // becomes 2 on the ranking and 3 on the measurements page.
        App::set_tmpl(1);
        f.doc->showPosition(QStringLiteral("home"), 1);
        f.doc->showPosition(QStringLiteral("test"), 1);
        auto *sessions = f.doc->screen<TestSessioniScreen>();

        // Rows follow the order in which the sessions were added, so index 1 is "Sessione 2".
        f.tap(sessions->righe().at(1)->condiv_ses_btn);
        auto *ranking = f.doc->screen<TestCondividiSessioniPage>();
        QVERIFY(ranking && ranking->isVisible());
        QCOMPARE(ranking->nome_sessione_tf->text(), QStringLiteral("Sessione 2"));
        f.tap(ranking->templateSwitch());
        // The switch writes its choice to the configuration at once, and that is how the next page
        // can open with the same look.
        QCOMPARE(DaoConfig::get_config(QStringLiteral("tmpl_frame")), QStringLiteral("2"));
        QCOMPARE(ranking->layoutPiece()->objectName(), QStringLiteral("layout_test2"));
        // The template switch, the back button and the snapshot button are on the hide list.
        QCOMPARE(hidden(ranking), (QStringList{"change", "exit4_test", "snap_test_ses_btn"}));
        f.grab(QStringLiteral("ranking-look2"));
        f.tap(ranking->snapshotButton());
        // The popup proposes the session's name as the free part of the file name. After the
        // page's own prefix and a space it gives "TestSesVoti Sessione 2".
        QCOMPARE(screenshotPopup()->custom(), QStringLiteral("Sessione 2"));
        save();
        QVERIFY(inSeasonFolder(QStringLiteral("TestSesVoti Sessione 2")));
        f.tap(ranking->snapshotButton());
        // With the free part emptied, the name is the bare prefix, without a space at the end.
        screenshotPopup()->custom_tf->clear();
        save();
        QVERIFY(inSeasonFolder(QStringLiteral("TestSesVoti")));
        f.tap(ranking->backButton());
        QCOMPARE(f.where(), QStringLiteral("test 1"));

        sessions = f.doc->screen<TestSessioniScreen>();
        // Index 0 is the VEL badge of "Sessione 1"; tapping it opens the entry screen, from which
        // the measurements page is reached.
        f.tap(sessions->righe().at(0)->badges()[0]);
        auto *entry = f.doc->screen<TestInserisciScreen>();
        QVERIFY(entry);
        f.tap(entry->test_misurazioni);
        auto *measures = f.doc->screen<TestCondividiMisurazioniPage>();
        QVERIFY(measures && measures->isVisible());
        // This page was never switched, so look 2 can only come from the choice made on the
        // ranking.
        QCOMPARE(measures->templateSwitch()->look(), 2);
        QCOMPARE(measures->layoutPiece()->objectName(), QStringLiteral("layout_test3"));
        QCOMPARE(measures->layoutPiece()->property("look").toInt(), 2);
        QCOMPARE(hidden(measures), (QStringList{"change", "exit_test", "snap_test_misure_btn"}));
        // Moves the shared template on to 3, the look the player sheet is expected to open with.
        f.tap(measures->templateSwitch());
        f.grab(QStringLiteral("measures-look3"));
        f.tap(measures->snapshotButton());
        QCOMPARE(screenshotPopup()->custom(), QStringLiteral("Sessione 1"));
        save();
        QVERIFY(inSeasonFolder(QStringLiteral("TestSesMisure Sessione 1")));
        f.tap(measures->backButton());
        QCOMPARE(f.where(), QStringLiteral("test_inserisci 1"));

        f.doc->showPosition(QStringLiteral("test"), 1);
        f.tap(f.doc->screen<TestSessioniScreen>()->test_gioc_btn);
        auto *sheet = f.doc->screen<TestCondividiGiocatorePage>();
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY(choose(sheet, QStringLiteral("De Rossi")));
        QCOMPARE(sheet->templateSwitch()->look(), 3);
        QCOMPARE(sheet->layoutPiece()->objectName(), QStringLiteral("layout_test1"));
        QCOMPARE(hidden(sheet), (QStringList{"change", "exit_test", "snap_test_giocatore_btn"}));
        f.grab(QStringLiteral("sheet-look3"));
        f.tap(sheet->snapshotButton());
        // For the sheet, surname and first name are joined with their spaces removed: "De Rossi"
        // and "Gian Luca" become "DeRossiGianLuca". They belong to the fixed part, and the free
        // part starts empty.
        QCOMPARE(screenshotPopup()->base_tf->text(), QStringLiteral("TestGioc DeRossiGianLuca"));
        QCOMPARE(screenshotPopup()->custom(), QString());
        save();
        QVERIFY(inSeasonFolder(QStringLiteral("TestGioc DeRossiGianLuca")));
        f.tap(sheet->backButton());
        QCOMPARE(f.where(), QStringLiteral("test 1"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after the class,
// or the program does not link. QTEST_MAIN supplies the application object that the widgets need.
QTEST_MAIN(TestTestCondividi)
#include "tst_testcondividi.moc"
