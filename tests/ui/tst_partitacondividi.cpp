/*
 * Stores matches with chosen call-ups, results and assignments, then opens the report pages 1, 3
 * and 4 and reads their labels by object name. seed() writes a match and use() puts the stored
 * copy into the session; page() then shows a report page for it. The later tests follow the
 * buttons: the template switch, the snapshot popup with the file it saves, and the way back to the
 * editor. Data has to be stored and put into the session before a page is shown.
 */
#include "PartiteFixture.h"

#include "dao/DaoConfig.h"
#include "screens/EditorTab.h"
#include "screens/SceneNames.h"
#include "screens/matches/CondividiConsegneScreen.h"
#include "screens/matches/CondividiConvocatiScreen.h"
#include "screens/matches/CondividiRisultatoScreen.h"
#include "screens/matches/ConsegneNomi.h"
#include "styles/OrvaldaStyle.h"
#include "tools/Popup_screenshot.h"
#include "widgets/ElidingLabel.h"
#include "widgets/PictureNameField.h"
#include "widgets/ReportTable.h"
#include "widgets/TemplateSwitch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>

using namespace partite;

namespace {
// A call-up's slot and counters as a fixture gives them.
struct Riga
{
    // 0 and up is a slot, -1 is called without a slot, and -2 or -3 is not called. It has no
    // default, so each row has to say which.
    int pos;
    int maglia = 0;
    int minuti = 0;
    int gol = 0;
    double voto = 0;
};

// The numbers are padded to two digits so that sorting by surname keeps them in order: Gioc02
// comes before Gioc10. seed() relies on this to match its rows to players.
QList<std::pair<QString, bool>> squad(int players)
{
    QList<std::pair<QString, bool>> out;
    for (int i = 1; i <= players; ++i)
        out.append({QStringLiteral("Gioc%1").arg(i, 2, 10, QLatin1Char('0')), true});
    return out;
}

// The display name of the squad's i-th player (from 1) on a call-up.
QString gioc(int i)
{
    return QStringLiteral("Gioc%1 L.").arg(i, 2, 10, QLatin1Char('0'));
}

// A missing label gives a text such as "<no num1_tf>" instead of a null pointer. That equals no
// expected text, not even an empty one, so a comparison fails and names the label.
QString text(QWidget *root, const QString &name)
{
    auto *label = root->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}
} // namespace

// The match report pages 1, 3 and 4 on stored matches: what each shows, the template switch, the
// snapshot through the popup into the season folder, and the way back into the editor.
class TestPartitaCondividi : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;

    DocumentClass &doc() { return m_fx->doc(); }

    // A stored match of n a side whose squad call-ups take the rows in turn (players by surname),
    // with outside players after them; the match read back becomes the session's.
    Partita seed(int n, const QList<Riga> &squadRows, const QList<Riga> &outside = {},
                 const QDateTime &quando = QDateTime(QDate(2024, 10, 12), QTime(15, 30)))
    {
        // The meeting time is 5400 seconds, or 90 minutes, before the match: 15:30 gives the 14:00
        // that theMatchHeading() expects.
        const std::optional<Partita> made = DaoPartita::insertPartita(
            m_fx->stagione, quando, QStringLiteral("Campo comunale"), QString(), QStringLiteral("ASD Rossi"),
            QStringLiteral("FC Verdi"), QStringLiteral("Bar dello sport"), quando.addSecs(-5400), 1, n);
        // QVERIFY returns without a value and cannot be used in a function that returns a match,
        // so a failure to store ends the whole run.
        if (!made)
            qFatal("no match");
        QList<Convocato> calls;
        int i = 0;
        // The new match already has call-ups for the squad, in surname order, so the first row
        // goes to Gioc01. Players beyond the given rows keep the values they were created with.
        for (const Convocato &c : made->getConvocati().value_or(QList<Convocato>())) {
            Convocato changed = c;
            if (i < squadRows.size()) {
                const Riga &r = squadRows.at(i);
                changed.setPos0_21(r.pos);
                changed.setNumero(r.maglia);
                changed.setMinutiGiocati(r.minuti);
                changed.setGol(r.gol);
                changed.setVoto(r.voto);
            }
            calls.append(changed);
            ++i;
        }
        int e = 0;
        for (const Riga &r : outside) {
            // Outside players are named Esterno 1, Esterno 2 and so on and are appended after the
            // squad, so they also come last in call-up order.
            calls.append(Convocato(made->getId_Partita(), -1, QStringLiteral("Esterno %1").arg(++e), r.maglia, r.pos,
                                   true, r.minuti, r.gol, 0, 0, 0, r.voto));
        }
        const std::optional<Partita> saved = DaoPartita::modificaConvocati(*made, calls);
        if (!saved)
            qFatal("no call-ups");
        return use(*saved);
    }

    // Reads the match back from storage, so the pages show what was really saved and not what the
    // test holds in memory. The id must belong to a stored match, because the result is
    // dereferenced without a check.
    Partita use(const Partita &p)
    {
        const Partita read = *DaoPartita::getPartitaById(p.getId_Partita());
        App::getSession().set(QStringLiteral("cur_partita"), QVariant::fromValue(read));
        return read;
    }

    // S has to be the class of page k: CondividiConvocatiScreen for 1, CondividiConsegneScreen for
    // 3 and CondividiRisultatoScreen for 4.
    template <typename S> S *page(int k)
    {
        doc().showPosition(QStringLiteral("partitacondividi"), k);
        return doc().screen<S>();
    }

private slots:
    void initTestCase()
    {
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }
    // Sixteen players are more than the 14 rows of the smaller tables, which lets sevenASide()
    // call one player too many.
    void init() { m_fx = std::make_unique<Fixture>(squad(16)); }
    void cleanup()
    {
        m_fx.reset();
        Fixture::flush();
    }

    void theMatchHeading()
    {
        // No call-up rows are needed: the heading comes from the match, the season and the
        // session, and the expected texts are the default values of seed().
        seed(11, {});
        auto *p = page<CondividiConvocatiScreen>(1);
        QVERIFY(p);
        QCOMPARE(p->tisocieta->text(), QStringLiteral("ASD Rossi"));
        QCOMPARE(p->tanno->text(), QStringLiteral("2024/25"));
        QCOMPARE(p->tcategoria->text(), m_fx->stagione.getNomeCategoria());
        QCOMPARE(p->tmister->text(), QStringLiteral("Mancini"));
        QCOMPARE(p->tpartita->text(), QStringLiteral("CAMPIONATO"));
        QCOMPARE(p->npart->text(), QStringLiteral("1"));
        // The weekday is worked out from the date: 12 October 2024 is a Saturday.
        QCOMPARE(p->tdata->text(), QStringLiteral("Sabato 12/10/2024"));
        QCOMPARE(p->tora->text(), QStringLiteral("15:30"));
        QCOMPARE(p->tluogo->text(), QStringLiteral("Campo comunale"));
        QCOMPARE(p->squadra1->text(), QStringLiteral("ASD Rossi"));
        QCOMPARE(p->squadra2->text(), QStringLiteral("FC Verdi"));
        QCOMPARE(p->luogo_ritrovo_tf->text(), QStringLiteral("Bar dello sport"));
        QCOMPARE(p->data_ritrovo_tf->text(), QStringLiteral("12/10/2024"));
        QCOMPARE(p->ora_ritrovo_tf->text(), QStringLiteral("14:00"));
    }

    // Seven a side: look 3 on both tables, 14 rows; the call-ups page lists every called player in
    // call-up order (a called player without a slot too), the result page the slotted ones by slot.
    void sevenASide()
    {
        QList<Riga> rows;
        // Slots run against the call-up order: Gioc01 gets slot 13 and shirt 20, Gioc14 gets slot
        // 0 and shirt 33. A page that sorted by the wrong one of the two would show the names
        // reversed.
        for (int i = 0; i < 14; ++i)
            rows.append({13 - i, 20 + i, i == 0 ? 5 : 60, i % 3, i == 1 ? 6.5 : (i == 2 ? 7 : 0)});
        rows.append(Riga{-1}); // called, no slot
        rows.append(Riga{-3}); // not called, with a reason
        seed(7, rows);

        auto *p1 = page<CondividiConvocatiScreen>(1);
        QCOMPARE(p1->condiv_conv_table->look(), 3);
        QCOMPARE(p1->condiv_conv_table->rows(), 14);
        // Gioc01..Gioc14 and then Gioc15 without a slot would be 15 names: the table holds 14.
        for (int i = 0; i < 14; ++i)
            QCOMPARE(text(p1, QStringLiteral("gioctf_%1").arg(i)), gioc(i + 1));
        // Labels count from 0 here, so this is the fifteenth: it exists, but a 14-row table keeps
        // it hidden.
        QVERIFY(!p1->findChild<QLabel *>(QStringLiteral("gioctf_14"))->isVisible());

        auto *p4 = page<CondividiRisultatoScreen>(4);
        QCOMPARE(p4->condiv_risult_table->look(), 3);
        QCOMPARE(p4->condiv_risult_table->rows(), 14);
        // Slot 13 went to Gioc01: the last bench row.
        QCOMPARE(text(p4, QStringLiteral("num14_tf")), gioc(1));
        // On the result page the labels count from 1, so slot 13 is row 14. Shirt 20 and 5 minutes
        // are what the first row above was given.
        QCOMPARE(text(p4, QStringLiteral("maglia14_tf")), QStringLiteral("20"));
        QCOMPARE(text(p4, QStringLiteral("min14_tf")), QStringLiteral("5"));
        // A vote of 0 is shown as a dash. Slot 12, row 13, belongs to Gioc02 with 6.5, and slot
        // 11, row 12, to Gioc03, whose 7 is shown without decimals.
        QCOMPARE(text(p4, QStringLiteral("voto14_tf")), QStringLiteral("-"));
        QCOMPARE(text(p4, QStringLiteral("voto13_tf")), QStringLiteral("6.5"));
        QCOMPARE(text(p4, QStringLiteral("voto12_tf")), QStringLiteral("7"));
        QCOMPARE(text(p4, QStringLiteral("num1_tf")), gioc(14));
        QCOMPARE(text(p4, QStringLiteral("goal13_tf")), QStringLiteral("1"));
        for (int r = 1; r <= 14; ++r)
            QVERIFY(text(p4, QStringLiteral("num%1_tf").arg(r)) != gioc(15));
    }

    void aCalledPlayerWithoutSlotOnPageOneOnly()
    {
        // Gioc01 has slot 0, Gioc02 is called without a slot, Gioc03 is not called, and an outside
        // player with shirt 7 has slot 1. Page 1 lists the first two and the outsider; page 4
        // drops Gioc02 as well. The thirteen players without a row appear on neither.
        seed(11, {{0, 10, 90}, {-1}, {-2}}, {{1, 7, 45}});
        auto *p1 = page<CondividiConvocatiScreen>(1);
        QCOMPARE(p1->condiv_conv_table->look(), 1);
        QCOMPARE(p1->condiv_conv_table->rows(), 22);
        QCOMPARE(text(p1, QStringLiteral("gioctf_0")), gioc(1));
        QCOMPARE(text(p1, QStringLiteral("gioctf_1")), gioc(2));
        QCOMPARE(text(p1, QStringLiteral("gioctf_2")), QStringLiteral("Esterno 1"));
        QCOMPARE(text(p1, QStringLiteral("gioctf_3")), QString());

        auto *p4 = page<CondividiRisultatoScreen>(4);
        QCOMPARE(text(p4, QStringLiteral("num1_tf")), gioc(1));
        QCOMPARE(text(p4, QStringLiteral("num2_tf")), QStringLiteral("Esterno 1"));
        QCOMPARE(text(p4, QStringLiteral("maglia2_tf")), QStringLiteral("7"));
        // Rows without a player stay blank in the shirt column too, rather than showing a 0.
        for (int r = 3; r <= 22; ++r) {
            QCOMPARE(text(p4, QStringLiteral("num%1_tf").arg(r)), QString());
            QCOMPARE(text(p4, QStringLiteral("maglia%1_tf").arg(r)), QString());
        }
    }

    void tablesLookByPlayersASide_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("look");
        QTest::addColumn<int>("rows");
        // With 11 and 9 a side the table has two rows for each player a side, 22 and 18. With 5 it
        // has 14, the same as 7 a side in sevenASide(), but a look of its own.
        QTest::newRow("11") << 11 << 1 << 22;
        QTest::newRow("9") << 9 << 2 << 18;
        QTest::newRow("5") << 5 << 4 << 14;
    }
    void tablesLookByPlayersASide()
    {
        QFETCH(int, n);
        QFETCH(int, look);
        QFETCH(int, rows);
        seed(n, {});
        auto *p4 = page<CondividiRisultatoScreen>(4);
        QCOMPARE(p4->condiv_risult_table->look(), look);
        QCOMPARE(p4->condiv_risult_table->rows(), rows);
        QCOMPARE(p4->condiv_risult_table->property("look").toInt(), look);
    }

    void resultNotesAndScore()
    {
        Partita p = seed(11, {});
        p.setGolCasa(3);
        p.setGolOspite(2);
        p.setNote(QStringLiteral("Bella partita"));
        p.setNoteAvversario(QStringLiteral("Pressing alto"));
        // The setters change this copy alone. The match has to be saved and put into the session
        // again before the page is shown.
        use(*DaoPartita::modificaPartita(p));
        auto *p4 = page<CondividiRisultatoScreen>(4);
        QCOMPARE(p4->golcasa_tf->text(), QStringLiteral("3"));
        QCOMPARE(p4->golospite_tf->text(), QStringLiteral("2"));
        QCOMPARE(p4->note_tf->text(), QStringLiteral("Bella partita"));
        QCOMPARE(p4->note_avv_tf->text(), QStringLiteral("Pressing alto"));
    }

    void assignmentsWithoutAny()
    {
        seed(11, {{0}});
        auto *p3 = page<CondividiConsegneScreen>(3);
        QCOMPARE(p3->capitano_tf->text(), QString());
        QCOMPARE(p3->vicecapitano_tf->text(), QString());
        // Goes through each title and player label of both kinds. As text() does not return an
        // empty string for a missing label, this proves that the labels exist as well as that they
        // are blank.
        for (const char *kind : {"off", "dif"}) {
            for (int i = 1; i <= CondividiConsegneScreen::SLOTS; ++i) {
                QCOMPARE(text(p3, QStringLiteral("cons%1_%2_tf").arg(i).arg(QLatin1String(kind))), QString());
                for (int k = 1; k <= CondividiConsegneScreen::PLAYERS; ++k)
                    QCOMPARE(text(p3, QStringLiteral("cons%1_%2%3_tf").arg(i).arg(k).arg(QLatin1String(kind))),
                             QString());
            }
        }
    }

    // Twelve defensive assignments with six players each, outside players among them; captain and
    // vice-captain; an offensive one named without players; an id that names nobody.
    void assignmentsFillTheirSlots()
    {
        // Six squad players take slots 0 to 5 and one outside player takes slot 6.
        const Partita p = seed(11, {{0}, {1}, {2}, {3}, {4}, {5}}, {{6}});
        const QMap<int, Giocatore> squadra = m_fx->stagione.getGiocatoriDict();
        QStringList squadIds;
        for (const Giocatore &g : m_fx->stagione.getGiocatori())
            squadIds << QString::number(g.getId());
        // The E after the number marks an outside player, which keeps the id apart from a squad
        // player's id with the same number.
        const QString outsideId = QString::number(p.getConvocatiEsterni().first()->getId_Giocatore()) + 'E';
        const int matchId = p.getId_Partita();
        // An assignment holds its players as one text of ids joined by "#@", or an empty text for
        // none. The 99999 after Gioc02 belongs to nobody.
        QList<Consegna> consegne = {
            Consegna(-1, matchId, QStringLiteral("Capitano"), squadIds.at(0), Symbols::CONS_CAP),
            Consegna(-1, matchId, QStringLiteral("Vice capitano"), outsideId, Symbols::CONS_VICECAP),
            Consegna(-1, matchId, QStringLiteral("Ripartenze"), QString(), Symbols::CONS_OFF),
            Consegna(-1, matchId, QStringLiteral("Cross"), squadIds.at(1) + QStringLiteral("#@99999"),
                     Symbols::CONS_OFF),
        };
        // The letters A to L give the twelve the same order by name as by storing, so slot i must
        // show the i-th letter. Their players are Gioc02, Gioc03, the outsider, Gioc04, Gioc05 and
        // Gioc06.
        for (int i = 0; i < 12; ++i) {
            consegne.append(Consegna(
                -1, matchId, QStringLiteral("Difesa %1").arg(QChar('A' + i)),
                QStringList{squadIds.at(1), squadIds.at(2), outsideId, squadIds.at(3), squadIds.at(4), squadIds.at(5)}
                    .join(QStringLiteral("#@")),
                Symbols::CONS_DIF));
        }
        QVERIFY(DaoPartita::modificaConsegne(matchId, consegne));

        auto *p3 = page<CondividiConsegneScreen>(3);
        QCOMPARE(p3->capitano_tf->text(), QStringLiteral("Gioc01 L."));
        QCOMPARE(p3->vicecapitano_tf->text(), QStringLiteral("Esterno 1"));
        // Cross is stored after Ripartenze and yet takes the first slot. The unknown id leaves the
        // second player's label blank and does not disturb the first.
        QCOMPARE(text(p3, "cons1_off_tf"), QStringLiteral("Cross"));
        QCOMPARE(text(p3, "cons1_1off_tf"), QStringLiteral("Gioc02 L."));
        QCOMPARE(text(p3, "cons1_2off_tf"), QString());
        QCOMPARE(text(p3, "cons2_off_tf"), QStringLiteral("Ripartenze"));
        QCOMPARE(text(p3, "cons2_1off_tf"), QString());
        QCOMPARE(text(p3, "cons3_off_tf"), QString());
        for (int i = 1; i <= 12; ++i) {
            QCOMPARE(text(p3, QStringLiteral("cons%1_dif_tf").arg(i)),
                     QStringLiteral("Difesa %1").arg(QChar('A' + i - 1)));
            // The outsider is third in the id list and Gioc05 is fifth, so both keep their place
            // in the row.
            QCOMPARE(text(p3, QStringLiteral("cons%1_3dif_tf").arg(i)), QStringLiteral("Esterno 1"));
            QCOMPARE(text(p3, QStringLiteral("cons%1_5dif_tf").arg(i)), QStringLiteral("Gioc05 L."));
        }
        // Each assignment was stored with six players, but a slot has no sixth label, so Gioc06 is
        // not shown anywhere in it.
        QVERIFY(!p3->findChild<QLabel *>(QStringLiteral("cons1_6dif_tf")));
    }

    void shownNameOfAnId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("nome");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("squad") << "first"
                               << "Gioc01 L.";
        // An id that finds nobody, or is no number at all, must give an empty name and no error.
        QTest::newRow("no such player") << "424242"
                                        << "";
        QTest::newRow("outside") << "outside"
                                 << "Esterno 1";
        QTest::newRow("outside missing") << "9999E"
                                         << "";
        QTest::newRow("not a number") << "abc"
                                      << "";
    }
    void shownNameOfAnId()
    {
        QFETCH(QString, id);
        QFETCH(QString, nome);
        const Partita p = seed(11, {{0}}, {{1}});
        const QString first = QString::number(m_fx->stagione.getGiocatori().first().getId());
        const QString outside = QString::number(p.getConvocatiEsterni().first()->getId_Giocatore());
        // Real ids are known only after the match is stored, so the rows carry words instead:
        // "first" becomes the id of the first squad player and "outside" the outsider's id with
        // its E. The other rows contain neither word and pass unchanged.
        id.replace(QStringLiteral("first"), first).replace(QStringLiteral("outside"), outside + 'E');
        QCOMPARE(ConsegneNomi(m_fx->stagione.getGiocatoriDict()).get_nome_from_id(id), nome);
    }

    void baseNameOfEachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("base");
        // The base name is P with the match number, the date as year, month and day, and the
        // page's own word: match 12 on 3 May 2015 gives P12_20150503.
        QTest::newRow("call-ups") << 1 << "P12_20150503_convocazioni";
        QTest::newRow("assignments") << 3 << "P12_20150503_consegne";
        QTest::newRow("result") << 4 << "P12_20150503_risultato";
    }
    void baseNameOfEachPage()
    {
        QFETCH(int, page);
        QFETCH(QString, base);
        // Eleven matches on 1 to 11 April come first, so the one in May is number 12. It is seeded
        // last because each seed() replaces the session's match.
        for (int day = 1; day <= 11; ++day)
            seed(11, {}, {}, QDateTime(QDate(2015, 4, day), QTime(10, 0)));
        seed(11, {}, {}, QDateTime(QDate(2015, 5, 3), QTime(10, 0)));
        doc().showPosition(QStringLiteral("partitacondividi"), page);
        auto *p = doc().screen<PartitaCondividiPage>();
        QCOMPARE(p->npart->text(), QStringLiteral("12"));
        click(p->snapshotButton());
        Popup_screenshot *popup = m_fx->popup<Popup_screenshot>();
        QVERIFY(popup);
        QCOMPARE(popup->base_tf->text(), base);
    }

    // The template: 4 pressed gives 1, stored for every report page; each press moves on by one.
    void templateSwitch()
    {
        seed(11, {});
        // Starts from the last template, so that the first press shows the step from 4 round to 1.
        App::set_tmpl(4);
        auto *p4 = page<CondividiRisultatoScreen>(4);
        QCOMPARE(p4->templateSwitch()->look(), 4);
        QCOMPARE(p4->layoutPiece()->objectName(), QStringLiteral("layout_partita4"));
        QCOMPARE(p4->layoutPiece()->property("look").toInt(), 4);
        click(p4->templateSwitch());
        QCOMPARE(p4->templateSwitch()->look(), 1);
        QCOMPARE(p4->layoutPiece()->property("look").toInt(), 1);
        QCOMPARE(App::get_tmpl(), 1u);
        // The choice is written to the configuration as text, beyond the value held by App.
        QCOMPARE(DaoConfig::get_config(QStringLiteral("tmpl_frame")), QStringLiteral("1"));
        click(p4->templateSwitch());
        QCOMPARE(App::get_tmpl(), 2u);

        // Another page opened afterwards must take over template 2, since the template is shared
        // by the report pages and not kept by each.
        auto *p1 = page<CondividiConvocatiScreen>(1);
        QCOMPARE(p1->templateSwitch()->objectName(), QStringLiteral("change1"));
        QCOMPARE(p1->templateSwitch()->look(), 2);
        QCOMPARE(p1->layoutPiece()->property("look").toInt(), 2);
    }

    // The coach's way: a tab's report button, the snapshot with a custom text, its overwrite, the
    // buttons hidden in the picture and back again after it, then back to the tab.
    void fromTheTabToTheSeasonFolderAndBack_data()
    {
        // The three tabs with a report lead to the page numbered one lower: 2 to 1, 4 to 3 and 5
        // to 4. backRoutes_data() holds the same pairs the other way round.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("call-ups") << 2 << 1 << "_convocazioni";
        QTest::newRow("assignments") << 4 << 3 << "_consegne";
        QTest::newRow("result") << 5 << 4 << "_risultato";
    }
    void fromTheTabToTheSeasonFolderAndBack()
    {
        QFETCH(int, tab);
        QFETCH(int, page);
        QFETCH(QString, suffix);
        const Partita match = seed(11, {{0, 9, 90, 2, 7.5}});
        doc().showPosition(SceneNames::PARTITACREA, 1);
        doc().showPosition(SceneNames::PARTITACREA, tab);
        EditorTab *editorTab = nullptr;
        // The host may hold more than one editor tab, so the one wanted is picked by its number.
        for (EditorTab *s : doc().screenHost()->findChildren<EditorTab *>()) {
            if (s->tab() == tab)
                editorTab = s;
        }
        QVERIFY(editorTab && editorTab->condividiButton());
        click(editorTab->condividiButton());
        Fixture::flush();
        QCOMPARE(doc().currentScene(), SceneNames::PARTITACONDIVIDI);
        QCOMPARE(doc().currentPosition(), page);
        auto *p = doc().screen<PartitaCondividiPage>();
        QVERIFY(p);

        // These three controls are on screen but must not be in the picture: the snapshot button,
        // the back button and the template switch.
        const QList<QWidget *> hidden = p->hideList();
        QCOMPARE(hidden.size(), 3);
        QVERIFY(hidden.contains(p->snapshotButton()) && hidden.contains(p->backButton()) &&
                hidden.contains(p->templateSwitch()));
        QCOMPARE(p->snapshotButton()->objectName(), QStringLiteral("snap_cond_partita_f%1_btn").arg(page));
        QCOMPARE(p->backButton()->objectName(), QStringLiteral("back_cond_partita_f%1_btn").arg(page));

        const QString folder = m_fx->stagione.getFolder();
        const QRect snap = p->snapshotButton()->geometry();
        // Takes the button's colour at its middle, 8 pixels below the top edge, while it is still
        // visible. The same spot is looked up in the saved picture further down.
        const QColor buttonColour = p->snapshotButton()->grab().toImage().pixelColor(snap.width() / 2, 8);
        // The first round saves the file. The second uses the same custom text and so meets the
        // file already there, which must bring up the page that offers to overwrite it.
        for (int round = 0; round < 2; ++round) {
            click(p->snapshotButton());
            Popup_screenshot *popup = m_fx->popup<Popup_screenshot>();
            QVERIFY(popup);
            popup->custom_tf->setText(QStringLiteral("derby"));
            click(popup->si_screenshot_btn);
            if (round == 1) {
                QCOMPARE(popup->pagina(), Popup_screenshot::Pagina::Omonimo);
                click(popup->sovrascrivi_btn);
            }
            Fixture::flush();
        }
        const QString file = match.getFileName() + suffix + QStringLiteral(" derby.jpg");
        // One file after two snapshots shows that the second replaced the first and did not add
        // another name.
        QCOMPARE(QDir(folder).entryList({QStringLiteral("*.jpg")}), QStringList{file});
        const QImage picture(QDir(folder).filePath(file));
        QCOMPARE(picture.size(), QSize(1280, 800));
        const QColor there = picture.pixelColor(snap.center().x(), snap.top() + 8);
        // JPEG changes colours slightly, so the test cannot just ask for unequal pixels. The
        // differences in red, green and blue are added up and must exceed 90 before the button
        // counts as absent.
        QVERIFY2(qAbs(there.red() - buttonColour.red()) + qAbs(there.green() - buttonColour.green()) +
                         qAbs(there.blue() - buttonColour.blue()) >
                     90,
                 "the snapshot button is in the picture");
        // The controls are hidden only for the grab and must be back afterwards, or the page could
        // not be left.
        QVERIFY(p->snapshotButton()->isVisible());
        QVERIFY(p->templateSwitch()->isVisible());
        QVERIFY(p->backButton()->isVisible());

        // The way back must lead to the tab the coach came from, not to the editor's first
        // position.
        click(p->backButton());
        Fixture::flush();
        QCOMPARE(doc().currentScene(), SceneNames::PARTITACREA);
        QCOMPARE(doc().currentPosition(), tab);
    }

    void backRoutes_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tab");
        QTest::newRow("call-ups") << 1 << 2;
        QTest::newRow("assignments") << 3 << 4;
        QTest::newRow("result") << 4 << 5;
    }
    void backRoutes()
    {
        QFETCH(int, page);
        QFETCH(int, tab);
        seed(11, {});
        // The report page is opened directly, with no editor before it, so the back button has to
        // bring the editor up from the session's match alone.
        doc().showPosition(QStringLiteral("partitacondividi"), page);
        auto *p = doc().screen<PartitaCondividiPage>();
        click(p->backButton());
        Fixture::flush();
        QCOMPARE(doc().currentScene(), QStringLiteral("partitacrea"));
        QCOMPARE(doc().currentPosition(), tab);
        // The editor was entered through its header, which took the session's match.
        QVERIFY(doc().cur_par);
        // Taking over the match on entry must not count as an edit by the coach.
        QVERIFY(!doc().modified);
    }

    // Grabs of every page in every template and of both popup pages, with 60-character names, into
    // the folder named by ORVALDA_GRABS.
    void grabs()
    {
        // Without the variable the test is reported as skipped. With it, the pictures are meant to
        // be looked at, and few things are checked by code.
        const QString out = qEnvironmentVariable("ORVALDA_GRABS");
        if (out.isEmpty())
            QSKIP("ORVALDA_GRABS names no folder");
        QDir().mkpath(out);
        const QString lungo = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvalda 1");
        // Guards the sample itself: a name edited to another length would no longer be the
        // 60-character case.
        QCOMPARE(lungo.size(), 60);
        // Keeps the id of the fixture's season but carries long names. It goes into the session
        // and is not saved here, while seed() still stores the match under the fixture's own
        // season.
        Stagione s(m_fx->stagione.getId(), 2024, 0,
                   QStringLiteral("Giovanissimi regionali fascia B under 15 elite girone C"), lungo, 2);
        App::getSession().set(QStringLiteral("cur_stagione"), QVariant::fromValue(s));
        App::getSession().set(QStringLiteral("cognomemister"),
                              QStringLiteral("Dell'Acqua Bianchi Fontanarosa Scarpellini"));
        QList<Riga> rows;
        // Fifteen players take slots 0 to 14 and the last is called without one. Each fourth vote,
        // from the first on, is 0; the others run 6.5, 7 and 7.5, so i = 3 gives 6 + 3 × 0.5.
        for (int i = 0; i < 16; ++i)
            rows.append({i < 15 ? i : -1, i + 1, 90 - i, i % 3, i % 4 ? 6 + (i % 4) * 0.5 : 0});
        Partita p = seed(11, rows, {{15, 99, 30, 1, 8}, {-1}});
        p.setSquadraCasa(lungo);
        p.setSquadraOspite(QStringLiteral("Unione Calcio Sampierdarenese Valpolcevera Rivarolese 1919 A"));
        p.setLuogo(QStringLiteral("Stadio comunale Giuseppe Garibaldi di Santa Margherita Ligure"));
        p.setRitrovoLuogo(QStringLiteral("Parcheggio del centro sportivo di via Cristoforo Colombo 1234"));
        p.setGolCasa(3);
        p.setGolOspite(12);
        p.setNote(QStringLiteral("Primo tempo giocato bene, calo nella ripresa. Da lavorare le palle inattive e il "
                                 "pressing alto sui loro centrali, che impostano con calma."));
        p.setNoteAvversario(QStringLiteral("Squadra fisica, attaccante rapido sul lato destro."));
        // The long names, the score and the notes must be stored and read back before a page can
        // show them.
        p = use(*DaoPartita::modificaPartita(p));
        const int matchId = p.getId_Partita();
        QStringList ids;
        for (const Giocatore &g : m_fx->stagione.getGiocatori())
            ids << QString::number(g.getId());
        QList<Consegna> consegne = {
            Consegna(-1, matchId, QStringLiteral("Capitano"), ids.at(0), Symbols::CONS_CAP),
            Consegna(-1, matchId, QStringLiteral("Vice capitano"), ids.at(1), Symbols::CONS_VICECAP)};
        // Twelve assignments of each kind with five players each. The starting index is at most 5
        // for one kind and 7 for the other, so five ids can always be taken from the squad of
        // sixteen.
        for (int i = 0; i < 12; ++i) {
            consegne.append(Consegna(-1, matchId, QStringLiteral("Ripartenza veloce sulla fascia %1").arg(i + 1),
                                     ids.mid(i % 6, 5).join(QStringLiteral("#@")), Symbols::CONS_OFF));
            consegne.append(Consegna(-1, matchId, QStringLiteral("Marcatura a uomo %1").arg(i + 1),
                                     ids.mid((i + 3) % 8, 5).join(QStringLiteral("#@")), Symbols::CONS_DIF));
        }
        QVERIFY(DaoPartita::modificaConsegne(matchId, consegne));

        for (int t = 1; t <= 4; ++t) {
            for (int k : {1, 3, 4}) {
                // The template is set before the page is shown, and each round ends on home, so
                // every grab is of a page entered anew.
                App::set_tmpl(unsigned(t));
                doc().showPosition(QStringLiteral("partitacondividi"), k);
                Fixture::flush();
                doc().stage()->grab().save(QStringLiteral("%1/partita_p%2_t%3.png").arg(out).arg(k).arg(t));
                doc().showPosition(QStringLiteral("home"), 1);
                Fixture::flush();
            }
        }
        // The loop ended with template 4, so the snapshot below is taken with that one.
        doc().showPosition(QStringLiteral("partitacondividi"), 4);
        auto *p4 = doc().screen<CondividiRisultatoScreen>();
        click(p4->snapshotButton());
        Popup_screenshot *popup = m_fx->popup<Popup_screenshot>();
        popup->custom_tf->setText(QStringLiteral("finale del torneo di primavera contro la capolista del girone"));
        doc().stage()->grab().save(out + QStringLiteral("/popup_nome.png"));
        // The long text was there for the grab of the name page. Blanks replace it before the
        // picture is really saved.
        popup->custom_tf->setText(QStringLiteral("   "));
        click(popup->si_screenshot_btn);
        const QString saved = popup->savedPath();
        Fixture::flush();
        doc().stage()->grab().save(out + QStringLiteral("/popup_salvata.png"));
        // QFile::copy() refuses to write over an existing file, so the copy of an earlier run has
        // to go first.
        QFile::remove(out + QStringLiteral("/snapshot.jpg"));
        QVERIFY(QFile::copy(saved, out + QStringLiteral("/snapshot.jpg")));
        QImage(saved).save(out + QStringLiteral("/snapshot_decoded.png"));
        // A second snapshot of the same page is meant to meet the file just saved, so that the
        // page for an existing name can be grabbed too.
        click(p4->snapshotButton());
        popup = m_fx->popup<Popup_screenshot>();
        click(popup->si_screenshot_btn);
        doc().stage()->grab().save(out + QStringLiteral("/popup_omonimo.png"));
    }
};

QTEST_MAIN(TestPartitaCondividi)
#include "tst_partitacondividi.moc"
