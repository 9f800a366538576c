/*
 * Pins down the fixed tables and constants in Symbols: codes and their labels, categories with
 * their levels, weekday names, picture ratios and the two default evaluation structures. The tests
 * only read these values, so they depend neither on order nor on each other. Some rows give a code
 * or level as a plain number instead of its constant, so renumbering the constant alone makes such
 * a row fail.
 */
#include "Symbols.h"

#include <QDate>
#include <QTest>

class TestSymbols : public QObject
{
    Q_OBJECT

private slots:
    // Codes without a tag, among them -6 and the positive bib code, must give an empty text.
    void strMotivo_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tag");
        QTest::newRow("IN") << Symbols::MOTIVO_IN << "I";
        QTest::newRow("PF") << Symbols::MOTIVO_PF << "P";
        QTest::newRow("SL") << -3 << "S";
        QTest::newRow("G") << Symbols::MOTIVO_G << "G";
        QTest::newRow("NG") << Symbols::MOTIVO_NG << "N";
        QTest::newRow("no reason") << Symbols::MOTIVO_X << "";
        QTest::newRow("-6") << -6 << "";
        QTest::newRow("a bib code") << 2 << "";
    }

    void strMotivo()
    {
        QFETCH(int, code);
        QFETCH(QString, tag);
        QCOMPARE(Symbols::STR_MOTIVO(code), tag);
    }

    // The short labels of the reasons for leaving a player at home; called-up slots have none.
    void motivi()
    {
        const QMap<int, QString> &m = Symbols::MOTIVI();
        // QMap returns its keys in ascending order, so this one comparison shows that exactly
        // these six codes are present.
        QCOMPARE(m.keys(), (QList<int>{-7, -6, -5, -4, -3, -2}));
        QCOMPARE(m.value(Symbols::MOTIVONC_IM), QStringLiteral("IM"));
        QCOMPARE(m.value(Symbols::MOTIVONC_ST), QStringLiteral("ST"));
        QCOMPARE(m.value(Symbols::MOTIVONC_A), QStringLiteral("A-"));
        QCOMPARE(m.value(Symbols::MOTIVONC_MD), QStringLiteral("MD"));
        QCOMPARE(m.value(Symbols::MOTIVONC_ND), QStringLiteral("ND"));
        // value() gives an empty text both for a missing key and for an empty label, so this check
        // holds in either case.
        QCOMPARE(m.value(Symbols::MOTIVONC_X), QString());
    }

    void categories_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level");
        QTest::newRow("1") << Symbols::CAT_PICCOLI_AMICI << "Piccoli Amici" << Symbols::LIVELLO_PRINC;
        QTest::newRow("4") << Symbols::CAT_GIOVANISSIMI << "Giovanissimi" << Symbols::LIVELLO_INTER;
        QTest::newRow("8, degree sign") << Symbols::CAT_TERZA_CAT << QStringLiteral("3\u00B0 Categoria") << 2;
        QTest::newRow("10, degree sign") << Symbols::CAT_PRIMA_CAT << QStringLiteral("1\u00B0 Categoria") << 2;
        QTest::newRow("12, the league's own spelling") << 12 << "Eccellenza" << Symbols::LIVELLO_AVANZ;
        QTest::newRow("16") << Symbols::CAT_SERIE_A << "Serie A" << 2;
    }

    void categories()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(int, level);
        QCOMPARE(Symbols::NOME_CAT().value(id), name);
        // The default of -1 keeps a missing category from passing as level 0, which value() would
        // otherwise return.
        QCOMPARE(Symbols::LIVELLO_CAT().value(id, -1), level);
    }

    // The custom category must be absent from both tables, so code that looks up its name or level
    // there finds nothing. Equal key lists mean that no category has a name without a level, or a
    // level without a name.
    void customCategoryHasNoRow()
    {
        QVERIFY(!Symbols::NOME_CAT().contains(Symbols::CAT_CUSTOM));
        QVERIFY(!Symbols::LIVELLO_CAT().contains(Symbols::CAT_CUSTOM));
        QCOMPARE(Symbols::NOME_CAT().size(), 16);
        QCOMPARE(Symbols::LIVELLO_CAT().keys(), Symbols::NOME_CAT().keys());
    }

    // Qt counts Monday as 1 up to Sunday as 7, while the table starts with Sunday at 0; the
    // remainder by 7 maps one to the other. 1 January 2017 was a Sunday, 7 % 7 = 0; 6 March 2024
    // was a Wednesday, 3 % 7 = 3.
    void weekdayOfADate()
    {
        QCOMPARE(Symbols::DAYS().value(QDate(2017, 1, 1).dayOfWeek() % 7), QStringLiteral("Domenica"));
        QCOMPARE(Symbols::DAYS().value(QDate(2024, 3, 6).dayOfWeek() % 7), QStringLiteral("Mercoledì"));
        QCOMPARE(Symbols::NOME_PAR().value(Symbols::PAR_TUTTE), QStringLiteral("Tutte"));
    }

    // Catches a ratio typed as a rounded decimal, such as 0.74 for 735/995, and one computed with
    // integer division, which would give 0.
    void ratiosAreExactQuotients()
    {
        QCOMPARE(Symbols::FACCIA_RATIO, 4.0 / 3.0);
        QCOMPARE(Symbols::SQUADRA_RATIO, 735.0 / 995.0);
        QCOMPARE(Symbols::LAVAGNA_RATIO, 712.0 / 1128.0);
    }

    void defaultStructures_data()
    {
        QTest::addColumn<MyDict>("structure");
        QTest::addColumn<QStringList>("categoria2");
        QTest::newRow("outfield") << Symbols::VALUTAZIONI() << QStringList{"Resistenza", "Forza", "Velocità"};
        QTest::newRow("goalkeeper") << Symbols::VALUTAZIONI_PORTIERE()
                                    << QStringList{"Velocità", "Resistenza alla velocità", "Potenza aerobica", "Forza"};
    }

    // Both hold keys "0" to "4" with the same physical category, their category "2" differs, and a coach
    // starting from either can still add within the limit (category "0" not counted).
    void defaultStructures()
    {
        QFETCH(MyDict, structure);
        QFETCH(QStringList, categoria2);
        QCOMPARE(structure.keys(), (QStringList{"0", "1", "2", "3", "4"}));
        // Each category is a list of two: its name at index 0 and the list of its items at index
        // 1.
        const QVariantList fisica = structure.get(QStringLiteral("0")).toList();
        QCOMPARE(fisica.at(0).toString(), QStringLiteral("Struttura fisica"));
        QCOMPARE(fisica.at(1).toStringList(), (QStringList{"Altezza (cm)", "Peso (kg)"}));
        QCOMPARE(structure.get(QStringLiteral("1")).toList().at(0).toString(),
                 QStringLiteral("Capacità Coordinative (abilità)"));
        QCOMPARE(structure.get(QStringLiteral("2")).toList().at(1).toStringList(), categoria2);
        QCOMPARE(structure.get(QStringLiteral("3")).toList().at(1).toList().size(), 11);
        QCOMPARE(structure.get(QStringLiteral("4")).toList().at(1).toStringList(),
                 (QStringList{"Attenzione", "Concentrazione", "Predisposizione al sacrificio"}));
        // A category counts as one plus its items. For the outfield structure, categories "2", "3"
        // and "4" give 4 + 12 + 4 = 20; for the goalkeeper's they give 5 + 12 + 4 = 21; category
        // "1" comes on top.
        int count = 0;
        for (const QString &k : structure.keys())
            if (k != QLatin1String("0"))
                count += 1 + int(structure.get(k).toList().at(1).toList().size());
        // Strictly below the limit, so that at least one more entry fits.
        QVERIFY(count < Symbols::LIMIT_VALUTAZIONI);
    }
};

QTEST_GUILESS_MAIN(TestSymbols)
#include "tst_symbols.moc"
