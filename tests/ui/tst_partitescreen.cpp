/*
 * Clicks through the matches screen in a live document window and checks the lists, tabs, session
 * values and database rows that result. A new Fixture stands behind each test; the test adds its
 * matches or season first, sets the clock if it needs to, and then calls open(), which navigates
 * to the screen and hands it back. Two small helpers read the rows of a list. The document, the
 * session and the database are shared with the screen, so data must be in place before open().
 */
#include "PartiteFixture.h"

#include "gui/TouchList.h"
#include "screens/matches/IconaTipoPartita.h"
#include "screens/matches/PartitaLineGui.h"
#include "screens/matches/PartiteScreen.h"
#include "styles/OrvaldaStyle.h"
#include "widgets/ElidingLabel.h"

#include <QApplication>

using namespace partite;

namespace {

// Reads the match numbers in the order of items(), which the tests compare as top to bottom. The
// cast is unchecked, so the list must hold PartitaLineGui rows and nothing else.
QList<int> numbers(const TouchList *list)
{
    QList<int> out;
    for (TouchListItem *item : list->items())
        out << static_cast<PartitaLineGui *>(item)->numero();
    return out;
}

// The index must exist, since at() does not accept one out of range. Callers ask for the row again
// after a click or a reload instead of keeping the pointer.
PartitaLineGui *row(const TouchList *list, int i)
{
    return static_cast<PartitaLineGui *>(list->items().at(i));
}

} // namespace

// The matches list, driven through its buttons and rows on the real window.
class TestPartiteScreen : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> m_fx;

    // Goes to position 1 before 18, the same way in that the re-entry test repeats. The document
    // keeps the screen; after further navigation the pointer has to be fetched again.
    PartiteScreen *open()
    {
        m_fx->doc().showPosition(QStringLiteral("home"), 1);
        m_fx->doc().showPosition(QStringLiteral("home"), 18);
        return m_fx->doc().screen<PartiteScreen>();
    }

private slots:
    void initTestCase()
    {
        // Done once for the run, because the application object outlives the fixtures that are
        // swapped around each test.
        OrvaldaStyle::apply(*qApp);
        Popup_ok::install();
        PopupTimer::install();
    }
    // QtTest calls this before each data row too, so match numbers start from 1 again in every
    // row, as the expected lists assume.
    void init() { m_fx = std::make_unique<Fixture>(); }
    void cleanup() { m_fx.reset(); }

    // Minutes of each match from 20 October 2024 12:00, the clock's offset from that instant, and
    // the numbers each list shows, top to bottom.
    void playedAndScheduledSplit_data()
    {
        QTest::addColumn<QList<int>>("minuti");
        QTest::addColumn<int>("clockMs");
        QTest::addColumn<QList<int>>("giocate");
        QTest::addColumn<QList<int>>("programmate");
        QTest::newRow("no match") << QList<int>{} << 0 << QList<int>{} << QList<int>{};
        // Numbers follow the kick-off time, not the order of insertion: -20000, -9000, -60, 60 and
        // 9000 minutes become 1 to 5. Each list then runs from newest to oldest, so the played one
        // reads 3, 2, 1 and the other 5, 4.
        QTest::newRow("two newest ahead")
            << QList<int>{-20000, -60, 60, -9000, 9000} << 0 << QList<int>{3, 2, 1} << QList<int>{5, 4};
        QTest::newRow("kick-off a millisecond ago is played") << QList<int>{0} << 1 << QList<int>{1} << QList<int>{};
        // With the row above, this fixes the boundary: a match counts as played once its kick-off
        // is strictly before the clock.
        QTest::newRow("kick-off now is still to come") << QList<int>{0} << 0 << QList<int>{} << QList<int>{1};
        // 300 minutes after noon is 17:00 on the same day, so the split goes by time and not by
        // date.
        QTest::newRow("later today is to come") << QList<int>{-1440, 300} << 0 << QList<int>{1} << QList<int>{2};
    }
    void playedAndScheduledSplit()
    {
        QFETCH(QList<int>, minuti);
        QFETCH(int, clockMs);
        for (int m : minuti)
            m_fx->addMatch(adesso().addSecs(m * 60));
        // Set before open(), so that the lists are split against the shifted time. The offset is
        // captured by value because the clock keeps the callable after this statement.
        Clock::set([clockMs] { return adesso().addMSecs(clockMs); });
        PartiteScreen *s = open();
        QVERIFY(s);
        QFETCH(QList<int>, giocate);
        QFETCH(QList<int>, programmate);
        QCOMPARE(numbers(s->part_prev_touchl), giocate);
        QCOMPARE(numbers(s->part_next_touchl), programmate);
        // The played tab comes first even when its list is empty, as in the rows without a played
        // match.
        QVERIFY(s->isGiocateVisibile());
        QCOMPARE(s->giocate_btn->property("tabLook").toString(), QStringLiteral("current"));
        QCOMPARE(s->programmate_btn->property("tabLook").toString(), QStringLiteral("other"));
    }

    // A sixty-character club ends in an ellipsis above the command column, clear of the tabs.
    void longClubNameStaysAboveTheCommands()
    {
        const QString club = QStringLiteral("Associazione Sportiva Dilettantistica Polisportiva Orvaldese");
        QCOMPARE(club.size(), 60);
        // The season has to be in the session before the screen opens, since the label takes the
        // club name from it.
        const auto season = DaoStagione::insertStagione(12, QString(), 2024, club, 3);
        App::getSession().set(QStringLiteral("cur_stagione"), QVariant::fromValue(*season));
        PartiteScreen *s = open();
        QVERIFY(s);
        auto *label = s->findChild<ElidingLabel *>(QStringLiteral("partite_stagione"));
        QVERIFY(label && label->isVisible());
        // text() keeps the whole name while elidedText() is the shortened form, so the full club
        // is still there although the ellipsis shows.
        QVERIFY(label->text().startsWith(club));
        QVERIFY(label->elidedText().endsWith(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->elidedText()) <= label->contentsRect().width());
        // geometry() is relative to the parent, so the comparison with the buttons below holds as
        // long as they share the label's parent.
        const QRect room = label->geometry();
        QVERIFY(label->parentWidget()->rect().contains(room));
        for (QWidget *other : {static_cast<QWidget *>(s->giocate_btn), static_cast<QWidget *>(s->programmate_btn),
                               static_cast<QWidget *>(s->creaparti_btn)})
            QVERIFY(!room.intersects(other->geometry()));
    }

    void rowShowsTheMatch_data()
    {
        QTest::addColumn<unsigned>("tipo");
        QTest::addColumn<bool>("icona");
        QTest::newRow("league") << 1u << true;
        QTest::newRow("friendly") << 0u << true;
        QTest::newRow("tournament") << 2u << true;
        // A type without an icon hides the icon, yet the row still carries the number 3.
        QTest::newRow("unknown type") << 3u << false;
    }
    void rowShowsTheMatch()
    {
        QFETCH(unsigned, tipo);
        // March 2024 lies before the fixture's present in October, so the match is row 0 of the
        // played list.
        m_fx->addMatch(QDateTime(QDate(2024, 3, 5), QTime(15, 0)), QStringLiteral("US Bianchi"),
                       QStringLiteral("ASD Rossi"), tipo);
        PartiteScreen *s = open();
        PartitaLineGui *r = row(s->part_prev_touchl, 0);
        QCOMPARE(r->num_tf()->text(), QStringLiteral("1"));
        QCOMPARE(r->quando_tf()->text(), QStringLiteral("05-03-2024"));
        QCOMPARE(r->squadre_tf()->text(), QStringLiteral("US Bianchi - ASD Rossi"));
        QFETCH(bool, icona);
        // isVisibleTo(r) asks about the icon's own state within the row, whether or not the row
        // itself is on show.
        QCOMPARE(r->tipo_mc()->isVisibleTo(r), icona);
        QCOMPARE(r->tipo_mc()->tipo(), int(tipo));
    }

    // One selection over both lists: it survives a change of tab, and modify opens the match it
    // names, read again with its call-ups.
    void selectionIsSharedAndModifyOpensIt()
    {
        const Partita played = m_fx->addMatch(adesso().addDays(-7));
        m_fx->addMatch(adesso().addDays(7));
        PartiteScreen *s = open();
        click(row(s->part_prev_touchl, 0));
        QVERIFY(row(s->part_prev_touchl, 0)->isSelected());
        click(s->programmate_btn);
        QVERIFY(!s->isGiocateVisibile());
        QCOMPARE(s->programmate_btn->property("tabLook").toString(), QStringLiteral("current"));
        click(row(s->part_next_touchl, 0));
        QVERIFY(row(s->part_next_touchl, 0)->isSelected());
        QVERIFY(!row(s->part_prev_touchl, 0)->isSelected());
        click(s->giocate_btn);
        click(row(s->part_prev_touchl, 0));
        click(s->programmate_btn); // the selection stays on the played match
        // Modify acts on the stored selection, not on the visible tab: the scheduled list is
        // showing, but the played match opens.
        click(s->modificaparti_btn);
        QCOMPARE(m_fx->doc().currentScene(), QStringLiteral("partitacrea"));
        QCOMPARE(m_fx->doc().currentPosition(), 1);
        const Partita current = App::getSession().value<Partita>(QStringLiteral("cur_partita"));
        QCOMPARE(current.getId_Partita(), played.getId_Partita());
        // The call-ups are optional in a match, so their presence is checked before their count is
        // read.
        QVERIFY(current.getConvocati().has_value());
        QCOMPARE(current.getConvocati()->size(), 2);
        QCOMPARE(current.getNumero(), 1u);
    }

    void nothingSelectedDoesNothing()
    {
        m_fx->addMatch(adesso().addDays(-7));
        PartiteScreen *s = open();
        click(s->modificaparti_btn);
        click(s->cancellapartita_btn);
        QCOMPARE(m_fx->doc().currentPosition(), 18);
        QVERIFY(!m_fx->popup<Popup_si_annulla>());
        QCOMPARE(s->part_prev_touchl->count(), 1);
    }

    void deleteAsksAndTakesTheCallUpsWithIt()
    {
        const Partita keep = m_fx->addMatch(adesso().addDays(3));
        const Partita gone = m_fx->addMatch(adesso().addDays(5));
        PartiteScreen *s = open();
        click(s->programmate_btn);
        // Three days ahead gets number 1 and five days ahead number 2; newest first puts the later
        // one in row 0.
        click(row(s->part_next_touchl, 0)); // the newest, number 2
        QCOMPARE(row(s->part_next_touchl, 0)->getPartita().getId_Partita(), gone.getId_Partita());

        click(s->cancellapartita_btn);
        auto *question = m_fx->popup<Popup_si_annulla>();
        QVERIFY(question);
        QCOMPARE(question->messaggio()->text(), QStringLiteral("Sei sicuro?"));
        click(question->annulla_elimina_btn());
        Fixture::flush();
        QCOMPARE(s->part_next_touchl->count(), 2);

        click(s->cancellapartita_btn);
        // The question is looked up again, because the one that was cancelled is finished and its
        // pointer must not be reused.
        question = m_fx->popup<Popup_si_annulla>();
        QVERIFY(question);
        click(question->si_btn());
        Fixture::flush();
        QCOMPARE(numbers(s->part_next_touchl), QList<int>{1});
        QVERIFY(!s->isGiocateVisibile());
        const QString id = QString::number(gone.getId_Partita());
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM partita WHERE id_partita = ") + id),
                 QStringLiteral("0"));
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM convocati WHERE id_partita = ") + id),
                 QStringLiteral("0"));
        // The other match keeps its two call-ups, which proves that the deletion is limited to one
        // match id.
        QCOMPARE(Fixture::scalar(QStringLiteral("SELECT COUNT(*) FROM convocati WHERE id_partita = ") +
                                 QString::number(keep.getId_Partita())),
                 QStringLiteral("2"));
        // Nothing is selected after a deletion.
        QVERIFY(!s->scelta_item_p);
        click(s->cancellapartita_btn);
        QVERIFY(!m_fx->popup<Popup_si_annulla>());
    }

    void newMatchStartsWithoutCurrentMatch()
    {
        const Partita p = m_fx->addMatch(adesso().addDays(-1));
        // A leftover current match is planted first, so its absence after the click shows that it
        // was cleared.
        App::getSession().set(QStringLiteral("cur_partita"), QVariant::fromValue(p));
        PartiteScreen *s = open();
        click(s->creaparti_btn);
        QCOMPARE(m_fx->doc().currentScene(), QStringLiteral("partitacrea"));
        QVERIFY(!App::getSession().exists(QStringLiteral("cur_partita")));
        QVERIFY(!m_fx->doc().cur_par);
    }

    void reEntryClearsTheSelectionAndShowsThePlayedList()
    {
        m_fx->addMatch(adesso().addDays(-1));
        m_fx->addMatch(adesso().addDays(1));
        PartiteScreen *s = open();
        click(row(s->part_prev_touchl, 0));
        click(s->programmate_btn);
        // Back through home 1, as every return does.
        m_fx->doc().showPosition(QStringLiteral("home"), 1);
        Fixture::flush();
        m_fx->doc().showPosition(QStringLiteral("home"), 18);
        // Fetched again after the navigation, since the earlier pointer need not be the screen now
        // shown.
        s = m_fx->doc().screen<PartiteScreen>();
        QVERIFY(s->isGiocateVisibile());
        QVERIFY(!s->scelta_item_p);
        QVERIFY(!row(s->part_prev_touchl, 0)->isSelected());
        click(s->modificaparti_btn);
        QCOMPARE(m_fx->doc().currentPosition(), 18);
    }
};

// The generated .moc file is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestPartiteScreen)
#include "tst_partitescreen.moc"
