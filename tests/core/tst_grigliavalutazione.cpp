/*
 * Runs GrigliaValutazione::riempi() on the built-in structures and on small ones made by
 * structure(), then checks the 30 cells and the mean it returns. Layout and marks are tested
 * apart: fill() passes no marks and compares the cells as a string of letters from pattern(),
 * while marks() reads only the item texts and the mean. Cells 0 to 14 are the left column and 15
 * to 29 the right.
 */
#include "Symbols.h"
#include "utils/GrigliaValutazione.h"

#include <QTest>

// The evaluation report's grid as a pure function of a structure and a player's marks: where each
// category lands (the jump to the right column), what finds no cell, the mark texts and the mean.
class TestGrigliaValutazione : public QObject
{
    Q_OBJECT

    // "0" with height and weight, then one category per count, named K1, K2... with items K1.1...
    static MyDict structure(const QList<int> &items)
    {
        MyDict s;
        // Key 0 is the built-in physical category, so each made-up structure begins with three
        // cells, a head and two items; the counts given start at key 1.
        s.set(0, Symbols::VALUTAZIONI().get(0));
        for (int k = 0; k < items.size(); ++k) {
            QVariantList voci;
            for (int i = 0; i < items.at(k); ++i)
                voci << QStringLiteral("K%1.%2").arg(k + 1).arg(i + 1);
            s.set(k + 1, QVariantList{QStringLiteral("K%1").arg(k + 1), voci});
        }
        return s;
    }
    // One letter per cell: C a category's head, V an item, . blank.
    static QString pattern(const GrigliaValutazione &g)
    {
        QString out;
        for (const GrigliaValutazione::Cella &c : g.celle) {
            out += c.aspetto == GrigliaValutazione::Aspetto::Categoria ? QLatin1Char('C')
                   : c.aspetto == GrigliaValutazione::Aspetto::Voce    ? QLatin1Char('V')
                                                                       : QLatin1Char('.');
        }
        return out;
    }
    static QString run(const char *head, int items)
    {
        // The head takes a cell too: run("C", 4) is CVVVV, five cells.
        return QString::fromLatin1(head) + QString(items, QLatin1Char('V'));
    }

private slots:
    void fill_data()
    {
        QTest::addColumn<MyDict>("structure");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("cell15");
        const QString fisica = QStringLiteral("CVV");
        QTest::newRow("built-in outfield: 0-27, no jump")
            << Symbols::VALUTAZIONI() << fisica + run("C", 4) + run("C", 3) + run("C", 11) + run("C", 3) + ".."
            << QStringLiteral("Gioco di testa");
        QTest::newRow("built-in goalkeepers: 0-28, no jump")
            << Symbols::VALUTAZIONI_PORTIERE() << fisica + run("C", 4) + run("C", 4) + run("C", 11) + run("C", 3) + "."
            << QStringLiteral("Agilità, equilibrio, reattività");
        // The rows agree on when a category jumps: it would reach cell 14 or beyond, and it fits
        // the 15 cells of the right column together with all that follows. Here K2 would take 8 to
        // 17, and 10 + 4 = 14 cells remain, so it moves to 15. The built-in outfield's third
        // category also crosses over, from 12 to 23, but 12 + 4 = 16 cells remain and it stays.
        QTest::newRow("4, 9, 3: the nine jump to 15")
            << structure({4, 9, 3}) << fisica + run("C", 4) + "......." + run("C", 9) + run("C", 3) + "."
            << QStringLiteral("K2");
        QTest::newRow("11 items would end on 14: jump")
            << structure({11}) << fisica + QString(12, QLatin1Char('.')) + run("C", 11) + "..." << QStringLiteral("K1");
        QTest::newRow("10 items end on 13: stay")
            << structure({10}) << fisica + run("C", 10) + QString(16, QLatin1Char('.')) << QString();
        // 3 + 10 + 5 leaves 12 cells for K3: its head and 11 of its 14 items.
        QTest::newRow("33 cells needed: 30 filled, the rest left out")
            << structure({9, 4, 14}) << fisica + run("C", 9) + run("C", 4) + run("C", 11) << QStringLiteral("K2.2");
    }
    void fill()
    {
        QFETCH(MyDict, structure);
        QFETCH(QString, cells);
        QFETCH(QString, cell15);
        const GrigliaValutazione g = GrigliaValutazione::riempi(structure, MyDict());
        QCOMPARE(g.celle.size(), GrigliaValutazione::CELLE);
        QCOMPARE(pattern(g), cells);
        QCOMPARE(g.celle.at(15).nome, cell15);
    }

    void marks_data()
    {
        QTest::addColumn<MyDict>("structure");
        QTest::addColumn<MyDict>("marks");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<double>("mean");
        MyDict some;
        some.set(0, QVariantList{180, 0});
        some.set(1, QVariantList{6, -1, 7});
        // A mark of -1 is shown as s.v. and 0 as blank, and neither counts: (6 + 7) / 2 = 6.5.
        QTest::newRow("6, s.v., 7; height 180 shown, not averaged")
            << structure({3}) << some << QStringList{"180", "", "6", "s.v.", "7"} << 6.5;
        // Two physical items and two of K1 give four texts; a mean of -1 says there was no mark to
        // average.
        QTest::newRow("never evaluated") << structure({2}) << MyDict() << QStringList(4, Symbols::SENZA_VOTO) << -1.0;
        MyDict halves;
        halves.set(1, QVariantList{6.5, 0, 8});
        QTest::newRow("a half mark; 0 is no mark; no physical marks")
            << structure({3}) << halves << QStringList{"s.v.", "s.v.", "6.5", "", "8"} << 7.25;
        MyDict category2Missing;
        category2Missing.set(1, QVariantList{5});
        QTest::newRow("a category without marks")
            << structure({1, 2}) << category2Missing << QStringList{"s.v.", "s.v.", "5", "s.v.", "s.v."} << 5.0;
    }
    void marks()
    {
        QFETCH(MyDict, structure);
        QFETCH(MyDict, marks);
        QFETCH(QStringList, texts);
        QFETCH(double, mean);
        const GrigliaValutazione g = GrigliaValutazione::riempi(structure, marks);
        QStringList shown;
        for (const GrigliaValutazione::Cella &c : g.celle) {
            if (c.aspetto == GrigliaValutazione::Aspetto::Voce)
                shown << c.voto;
        }
        QCOMPARE(shown, texts);
        QCOMPARE(g.media, mean);
        // The mean computed without a grid has to agree with the one stored in it.
        QCOMPARE(GrigliaValutazione::media_voti(structure, marks), mean);
    }

    // The entries that find no cell still count in the mean.
    void meanTakesWhatFindsNoCell()
    {
        const MyDict s = structure({9, 4, 14});
        MyDict marks;
        // Round brackets make nine marks of 4; braces would make a list of the two numbers 9 and
        // 4.
        marks.set(1, QVariantList(9, 4));
        marks.set(2, QVariantList(4, 4));
        QVariantList last(11, 4);
        last << 10 << 10 << 10;
        marks.set(3, last);
        const GrigliaValutazione g = GrigliaValutazione::riempi(s, marks);
        // The three tens belong to the items left without a cell. Counting them gives 126 / 27,
        // about 4.67; the visible marks alone would give 4.
        QCOMPARE(g.media, (24 * 4 + 3 * 10) / 27.0);
    }

    void countRemaining()
    {
        const MyDict s = structure({4, 9, 3});
        // Heads are counted along with items, from the given category to the end: (1 + 9) + (1 +
        // 3) = 14.
        QCOMPARE(GrigliaValutazione::count_remaining(s, 2), 14);
        QCOMPARE(GrigliaValutazione::count_remaining(s, 0), 3 + 5 + 10 + 4);
    }
};

QTEST_GUILESS_MAIN(TestGrigliaValutazione)
#include "tst_grigliavalutazione.moc"
