#include "Symbols.h"
#include "utils/MarksRemap.h"

#include <QTest>

namespace {

// A stored structure whose key k has lengths[k - 1] items.
MyDict stored(const QList<int> &lengths)
{
    MyDict s;
    s.set(0, Symbols::VALUTAZIONI().get(0));
    for (qsizetype j = 0; j < lengths.size(); ++j) {
        QVariantList voci;
        for (int i = 0; i < lengths.at(j); ++i)
            voci.append(QStringLiteral("v%1").arg(i));
        s.set(int(j + 1), QVariantList{QStringLiteral("c%1").arg(j + 1), voci});
    }
    return s;
}

// "origin:i,i" per new category; "-" for a new one or a new item.
QList<MarksRemap::Categoria> categories(const QStringList &layout)
{
    QList<MarksRemap::Categoria> out;
    for (const QString &c : layout) {
        const QString key = c.section(QLatin1Char(':'), 0, 0);
        MarksRemap::Categoria cat{key == QLatin1String("-") ? MarksRemap::NESSUNA : key.toInt(), {}};
        for (const QString &i : c.section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            cat.voci.append(i == QLatin1String("-") ? MarksRemap::NESSUNA : i.toInt());
        out.append(cat);
    }
    return out;
}

// Marks of key k, item i: 10 k + i; key 9 is one the structure never had.
MyDict marks(const QList<int> &lengths)
{
    MyDict m;
    m.set(0, QVariantList{180, 70});
    for (qsizetype j = 0; j < lengths.size(); ++j) {
        QVariantList list;
        for (int i = 0; i < lengths.at(j); ++i)
            list.append(int(10 * (j + 1) + i));
        m.set(int(j + 1), list);
    }
    m.set(9, QVariantList{99});
    return m;
}

QStringList describe(const MyDict &m)
{
    QStringList out;
    for (int key : m.intKeysSorted()) {
        QStringList values;
        for (const QVariant &v : m.get(key).toList())
            values << v.toString();
        out << QStringLiteral("%1:%2").arg(key).arg(values.join(QLatin1Char(',')));
    }
    return out;
}

} // namespace

// Which edits leave the marks where they are, and where the others send them.
class TestMarksRemap : public QObject
{
    Q_OBJECT

private slots:
    void remap_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QStringList>("nuova");
        QTest::addColumn<bool>("identity");
        QTest::addColumn<QStringList>("expected");
        const QList<int> three{2, 1, 2};
        QTest::newRow("unchanged") << three << QStringList{"1:0,1", "2:0", "3:0,1"} << true
                                   << QStringList{"0:180,70", "1:10,11", "2:20", "3:30,31", "9:99"};
        QTest::newRow("items and a category added at the end")
            << three << QStringList{"1:0,1,-", "2:0", "3:0,1", "-:-"} << true
            << QStringList{"0:180,70", "1:10,11,-1", "2:20", "3:30,31", "4:-1", "9:99"};
        QTest::newRow("category inserted first")
            << three << QStringList{"-:-", "1:0,1", "2:0", "3:0,1"} << false
            << QStringList{"0:180,70", "1:-1", "2:10,11", "3:20", "4:30,31", "9:99"};
        QTest::newRow("categories swapped") << three << QStringList{"2:0", "1:0,1", "3:0,1"} << false
                                            << QStringList{"0:180,70", "1:20", "2:10,11", "3:30,31", "9:99"};
        QTest::newRow("last item deleted") << three << QStringList{"1:0,1", "2:0", "3:0"} << false
                                           << QStringList{"0:180,70", "1:10,11", "2:20", "3:30", "9:99"};
        QTest::newRow("last category deleted")
            << three << QStringList{"1:0,1", "2:0"} << false << QStringList{"0:180,70", "1:10,11", "2:20", "9:99"};
        // A key the structure never had gives way to the category that now takes it.
        QTest::newRow("new key over an old stray one")
            << QList<int>{1, 1, 1, 1, 1, 1, 1, 1}
            << QStringList{"1:0", "2:0", "3:0", "4:0", "5:0", "6:0", "7:0", "8:0", "-:-"} << true
            << QStringList{"0:180,70", "1:10", "2:20", "3:30", "4:40", "5:50", "6:60", "7:70", "8:80", "9:-1"};
    }
    void remap()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QStringList, nuova);
        QFETCH(bool, identity);
        QFETCH(QStringList, expected);
        const MarksRemap remap(stored(lengths), categories(nuova));
        QCOMPARE(remap.isIdentity(), identity);
        QCOMPARE(describe(remap.apply(marks(lengths))), expected);
    }

    // A player whose marks stop short of a category's items gets no mark for the missing ones.
    void shortMarks()
    {
        const MarksRemap remap(stored({3, 1}), categories({"2:0", "1:2,0"}));
        MyDict m;
        m.set(1, QVariantList{5});
        QCOMPARE(describe(remap.apply(m)), (QStringList{"1:-1", "2:-1,5"}));
    }
};

QTEST_GUILESS_MAIN(TestMarksRemap)
#include "tst_marksremap.moc"
