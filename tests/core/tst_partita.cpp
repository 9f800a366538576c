/*
 * Checks the match, its call-ups and its assignments, largely through the texts and numbers they
 * turn into and back from. The matches come from one factory, and the rows vary the value under
 * test or the number of players a side. The two call-up tests deal with ownership instead: the
 * lists of pointers taken from a match lead into its own call-ups, while clone() must cut every
 * such tie.
 */
#include "entity/Consegna.h"
#include "entity/Convocato.h"
#include "entity/Partita.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

class TestPartita : public QObject
{
    Q_OBJECT

private:
    // A match on 5 March 2015 at 15:30 with no meeting time, no positions and no call-up list. The
    // last argument, n, is the number of players a side, on which the call-up limit and the
    // expected count of positions depend.
    static Partita match(int n = 11)
    {
        return Partita(1, 1, QDateTime(QDate(2015, 3, 5), QTime(15, 30)), QStringLiteral("Campo"), QString(),
                       QStringLiteral("Casa"), QStringLiteral("Ospite"), QString(), QDateTime(), true, false,
                       std::nullopt, 3, 0, 0, 1, QString(), QString(), QString(), QString(), n);
    }

private slots:
    void numeroStr_data()
    {
        QTest::addColumn<unsigned>("numero");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("0") << 0u << "00"
                           << "P00_20150305";
        QTest::newRow("7") << 7u << "07"
                           << "P07_20150305";
        QTest::newRow("12") << 12u << "12"
                            << "P12_20150305";
        // Two digits are a minimum, not a width: 7 is padded to 07, while 105 keeps its three
        // digits in the file name too.
        QTest::newRow("105") << 105u << "105"
                             << "P105_20150305";
    }
    void numeroStr()
    {
        QFETCH(unsigned, numero);
        Partita p = match();
        p.setNumero(numero);
        QFETCH(QString, text);
        QCOMPARE(p.getNumeroStr(), text);
        QFETCH(QString, fileName);
        QCOMPARE(p.getFileName(), fileName);
    }

    void minutiGiocati_data()
    {
        QTest::addColumn<int>("minuti");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("centinaia");
        QTest::addColumn<int>("decina");
        QTest::addColumn<int>("unita");
        QTest::newRow("0") << 0 << "00" << 0 << 0 << 0;
        // The text is padded to two digits, but the three digit getters cover hundreds as well: 7
        // gives 0, 0 and 7, and 125 gives 1, 2 and 5.
        QTest::newRow("7") << 7 << "07" << 0 << 0 << 7;
        QTest::newRow("9") << 9 << "09" << 0 << 0 << 9;
        QTest::newRow("10") << 10 << "10" << 0 << 1 << 0;
        QTest::newRow("120") << 120 << "120" << 1 << 2 << 0;
        QTest::newRow("125") << 125 << "125" << 1 << 2 << 5;
    }
    void minutiGiocati()
    {
        Convocato c(1, 1, QStringLiteral("Rossi M."), 0, -2);
        QFETCH(int, minuti);
        c.setMinutiGiocati(minuti);
        QFETCH(QString, text);
        QCOMPARE(c.getMinutiGiocatiStr(), text);
        QFETCH(int, centinaia);
        QCOMPARE(c.getMinutiGiocatiCentinaia(), centinaia);
        QFETCH(int, decina);
        QCOMPARE(c.getMinutiGiocatiDecina(), decina);
        QFETCH(int, unita);
        QCOMPARE(c.getMinutiGiocatiUnita(), unita);
    }

    void slotCodes_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("convocato");
        QTest::addColumn<bool>("nonAssegnato");
        QTest::addColumn<bool>("titolare");
        // One number holds the whole state of a call-up: -2 is not called, lower values are not
        // called for a stated reason, -1 is called without a slot, 0 to n - 1 are starters and n
        // onwards is the bench.
        QTest::newRow("reason ND") << -7 << 11 << false << false << false;
        QTest::newRow("reason IM") << -3 << 11 << false << false << false;
        QTest::newRow("not called") << -2 << 11 << false << false << false;
        QTest::newRow("called, no slot") << -1 << 11 << true << true << false;
        QTest::newRow("first starter") << 0 << 11 << true << false << true;
        QTest::newRow("last starter") << 10 << 11 << true << false << true;
        QTest::newRow("first bench") << 11 << 11 << true << false << false;
        QTest::newRow("last bench") << 21 << 11 << true << false << false;
        // At five a side the starters are 0 to 4, so 5 is already the bench. The limit comes from
        // the n handed to isTitolare(), so a caller passing the wrong n gets the wrong answer for
        // the same slot.
        QTest::newRow("bench at five a side") << 5 << 5 << true << false << false;
        QTest::newRow("starter at five a side") << 4 << 5 << true << false << true;
    }
    void slotCodes()
    {
        QFETCH(int, slot);
        const Convocato c(1, 1, QStringLiteral("Rossi M."), 0, slot);
        QFETCH(bool, convocato);
        QCOMPARE(c.isConvocato(), convocato);
        QFETCH(bool, nonAssegnato);
        QCOMPARE(c.isConvocatoENonAssegnato(), nonAssegnato);
        // Being assigned must be exactly what is left of being called once the unassigned are
        // taken out; at -2 both sides are false, at -1 the second condition makes them false.
        QCOMPARE(c.isConvocatoEAssegnato(), c.isConvocato() && !c.isConvocatoENonAssegnato());
        QFETCH(int, n);
        QFETCH(bool, titolare);
        QCOMPARE(c.isTitolare(n), titolare);
    }

    void maxConvocati_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("max");
        QTest::newRow("11") << 11 << 22;
        QTest::newRow("9") << 9 << 18;
        QTest::newRow("7") << 7 << 14;
        // The limit is twice the players a side, but here that would be 10 and 14 is expected, the
        // same as at seven a side.
        QTest::newRow("5") << 5 << 14;
    }
    void maxConvocati()
    {
        QFETCH(int, n);
        QFETCH(int, max);
        QCOMPARE(match(n).getMaxConvocati(), max);
    }

    void tipoStr_data()
    {
        QTest::addColumn<unsigned>("tipo");
        QTest::addColumn<QString>("text");
        QTest::newRow("friendly") << 0u << "AMICHEVOLE";
        QTest::newRow("league") << 1u << "CAMPIONATO";
        QTest::newRow("tournament") << 2u << "TORNEO";
        // An unknown type gives an empty text, not a failure.
        QTest::newRow("unknown") << 3u << "";
    }
    void tipoStr()
    {
        Partita p = match();
        QFETCH(unsigned, tipo);
        p.setTipo(tipo);
        QFETCH(QString, text);
        QCOMPARE(p.getTipoStr(), text);
    }

    void dateTexts()
    {
        Partita p = match();
        QCOMPARE(p.getQuandoStr(), QStringLiteral("05-03-2015"));
        QCOMPARE(p.getQuandoStr(QStringLiteral("yyyy-MM-dd HH:mm")), QStringLiteral("2015-03-05 15:30"));
        // Without a meeting time the text is empty whatever the format.
        QCOMPARE(p.getRitrovoQuandoStr(QStringLiteral("HH:mm")), QString());
        p.setRitrovoQuando(QDateTime(QDate(2015, 3, 5), QTime(14, 5)));
        QCOMPARE(p.getRitrovoQuandoStr(QStringLiteral("HH:mm")), QStringLiteral("14:05"));
    }

    // Coordinates must come back as the same doubles, in a text that has no exponent (its "-" would
    // split the pair) and no sign.
    void positionsRoundTrip_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("pair");
        QTest::newRow("tenth and half") << 0.1 << 0.5 << "0.1-0.5";
        // A third needs all sixteen digits to read back as the same double; a text cut to six
        // would return 0.333333.
        QTest::newRow("third") << 1.0 / 3 << 0.25 << "0.3333333333333333-0.25";
        QTest::newRow("tiny") << 1e-7 << 2.5e-10 << "0.0000001-0.00000000025";
        QTest::newRow("integral") << 1.0 << 0.0 << "1-0";
        QTest::newRow("large") << 1e21 << 123.456 << "1000000000000000000000-123.456";
    }
    void positionsRoundTrip()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, pair);
        // Two players a side to match the two points below, since reading expects one pair per
        // player. The second point swaps the coordinates, so each value is tried both before and
        // after the dash.
        Partita p = match(2);
        p.setPosizioneMiasquadraArray({QPointF(x, y), QPointF(y, x)});
        const QString text = p.getPosizioneMiasquadra();
        // A slash separates the pairs and a dash the two coordinates, so the first section is the
        // first point alone.
        QCOMPARE(text.section(QLatin1Char('/'), 0, 0), pair);
        QVERIFY2(!text.contains(QLatin1Char('e')), qPrintable(text));
        const QList<QPointF> back = p.getPosizioneMiasquadraArray();
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].x(), x); // exact: the shortest form reads back to the same double
        QCOMPARE(back[0].y(), y);
        QCOMPARE(back[1].x(), y);
        QCOMPARE(back[1].y(), x);
    }

    void positionsNeverNegative_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -0.2 << "0-0.5";
        // Negative zero is not less than zero, yet it can print with its sign, so a plain
        // comparison with zero would not catch it.
        QTest::newRow("negative zero") << -0.0 << "0-0.5";
        // NaN fails every ordered comparison, so it too needs care to end up as 0.
        QTest::newRow("not a number") << std::nan("") << "0-0.5";
    }
    void positionsNeverNegative()
    {
        Partita p = match(1);
        QFETCH(double, x);
        p.setPosizioneAvversariArray({QPointF(x, 0.5)});
        QFETCH(QString, text);
        QCOMPARE(p.getPosizioneAvversari(), text);
        QCOMPARE(p.getPosizioneAvversariArray(), QList<QPointF>({QPointF(0, 0.5)}));
    }

    void positionsText()
    {
        Partita p = match(5);
        p.setPosizioneMiasquadra(QStringLiteral("0.1-0.5/0.3-0.25/0.3-0.75/0.6-0.25/0.6-0.75"));
        const QList<QPointF> five = p.getPosizioneMiasquadraArray();
        QCOMPARE(five, QList<QPointF>({QPointF(0.1, 0.5), QPointF(0.3, 0.25), QPointF(0.3, 0.75), QPointF(0.6, 0.25),
                                       QPointF(0.6, 0.75)}));
        // Writing back what was read must give the same text, character for character.
        p.setPosizioneMiasquadraArray(five);
        QCOMPARE(p.getPosizioneMiasquadra(), QStringLiteral("0.1-0.5/0.3-0.25/0.3-0.75/0.6-0.25/0.6-0.75"));

        QVERIFY(p.getPosizioneAvversariArray().isEmpty()); // the empty text: nothing stored
        // An empty list is written as the empty text, so reading and storing an unset formation
        // leaves it unset.
        p.setPosizioneAvversariArray({});
        QCOMPARE(p.getPosizioneAvversari(), QString());

        // Nine pairs on an eleven-a-side match: no positions, and a diagnostic line.
        Partita eleven = match(11);
        QStringList nine;
        for (int i = 0; i < 9; ++i)
            nine << QStringLiteral("0.5-0.5");
        eleven.setPosizioneMiasquadra(nine.join(QLatin1Char('/')));
        // This must come before the call that logs the line, and the test fails if no matching
        // message arrives.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("9 pairs for 11")));
        QVERIFY(eleven.getPosizioneMiasquadraArray().isEmpty());
    }

    void callUpListsShareTheMatchsCallUps()
    {
        Partita p = match();
        p.setConvocati(QList<Convocato>{Convocato(1, 4, QStringLiteral("Rossi M."), 0, -2),
                                        Convocato(1, 7, QStringLiteral("Neri A."), 0, -1, true),
                                        Convocato(1, 5, QStringLiteral("Verdi L."), 0, -2)});
        // The pointers lead into the match's own list, so they hold only while that list is
        // neither replaced nor reallocated.
        const QList<Convocato *> interni = p.getConvocatiInterni();
        const QList<Convocato *> esterni = p.getConvocatiEsterni();
        QCOMPARE(interni.size(), 2);
        QCOMPARE(interni[0]->getId_Giocatore(), 4);
        QCOMPARE(interni[1]->getId_Giocatore(), 5);
        // Player 7, built with the extra true, is the one on the external list; the others keep
        // their order without it.
        QCOMPARE(esterni.size(), 1);
        QCOMPARE(esterni[0]->getId_Giocatore(), 7);
        interni[1]->setPos0_21(3);
        // The second internal call-up is the third of the match, because the external one at index
        // 1 was skipped, so the slot set through the pointer shows at index 2.
        QCOMPARE(p.getConvocati()->at(2).getPos0_21(), 3);

        QVERIFY(match().getConvocatiInterni().isEmpty()); // absent list
    }

    void cloneIsIndependent()
    {
        Partita p = match();
        p.setConvocati(QList<Convocato>{Convocato(1, 4, QStringLiteral("Rossi M."), 0, 2)});
        const Partita kept = p; // a copy sharing p's storage, as the session holds it

        const QList<Convocato *> original = p.getConvocatiInterni();
        // A plain copy would share the list's storage until one side detached, and a write through
        // a pointer already taken detaches nothing: the 1 set below would show in both. The clone
        // therefore needs storage of its own from the start.
        Partita copy = p.clone();
        original[0]->setRossi(1); // pointers taken before the copy must not reach into it
        QCOMPARE(copy.getConvocati()->at(0).getRossi(), 0);
        copy.getConvocatiInterni()[0]->setNumero(10);
        (*copy.getConvocati())[0].setGol(2);
        copy.setLuogo(QStringLiteral("Altrove"));
        QCOMPARE(p.getConvocati()->at(0).getNumero(), 0);
        QCOMPARE(p.getConvocati()->at(0).getGol(), 0);
        // The earlier copy must not see changes made through the clone either.
        QCOMPARE(kept.getConvocati()->at(0).getNumero(), 0);
        QCOMPARE(p.getLuogo(), QStringLiteral("Campo"));
        QCOMPARE(copy.getConvocati()->at(0).getNumero(), 10);

        const Partita bare = match().clone(); // read without call-ups
        // The source has no list at all, but its clone has one that is present and empty, so a
        // clone does not keep the difference between the two.
        QVERIFY(bare.getConvocati().has_value());
        QVERIFY(bare.getConvocati()->isEmpty());
    }

    void assignmentIdList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("ids");
        // An empty text gives one empty id, not an empty list, so the size of the list is not a
        // count of players.
        QTest::newRow("empty") << "" << QStringList{QString()};
        // The ids are kept as text, because one such as 7E is not a number.
        QTest::newRow("squad and outside") << "12#@7E" << QStringList{"12", "7E"};
        QTest::newRow("one") << "3" << QStringList{"3"};
    }
    void assignmentIdList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, ids);
        const Consegna c(-1, 1, QStringLiteral("Attacco"), text, 2);
        QCOMPARE(c.getGiocatoriArray(), ids);
        // It starts with another id, so the comparison shows that the setter replaced the old
        // text, even when the new one is empty.
        Consegna back(-1, 1, QStringLiteral("Attacco"), QStringLiteral("9"), 2);
        back.setGiocatoriArray(ids);
        QCOMPARE(back.getGiocatori(), text);
    }
};

QTEST_GUILESS_MAIN(TestPartita)
#include "tst_partita.moc"
