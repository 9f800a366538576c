/*
 * Checks how the outfield and goalkeeper evaluation structures are saved, read back and validated.
 * Small helpers choose the getter, saver and default by a flag, so the same test body runs once
 * for each structure. A missing key yields the built-in default, whereas a stored text that cannot
 * be understood raises an error and is not replaced by that default. Each test makes its own
 * TestEnv, and the config table is created separately so that one test can leave it out.
 */
#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Symbols.h"
#include "TestEnv.h"
#include "dao/DaoConfig.h"
#include "utils/CompressedText.h"
#include "utils/SerializationError.h"
#include "utils/SerializationUtils.h"

#include <QTest>

// The evaluation structures kept in the configuration under valutazioni and valutazioni_portiere.
class TestAppValutazioni : public QObject
{
    Q_OBJECT

private:
    static MyDict get(bool portiere) { return portiere ? App::getValutazioniPortiere() : App::getValutazioni(); }
    static void save(bool portiere, const MyDict &d)
    {
        portiere ? App::saveValutazioniPortiere(d) : App::saveValutazioni(d);
    }
    static MyDict fallback(bool portiere)
    {
        return portiere ? Symbols::VALUTAZIONI_PORTIERE() : Symbols::VALUTAZIONI();
    }

    static void createConfigTable()
    {
        App::getConnection().exec(
            QStringLiteral("CREATE TABLE config (key VARCHAR(63) PRIMARY KEY, value VARCHAR(63))"));
    }

    // Covers the shapes that are easily lost in storage: a category taken from the default, an
    // empty item name next to a filled one, and a category with neither name nor items.
    static MyDict custom()
    {
        MyDict d;
        d.set(QStringLiteral("0"), Symbols::VALUTAZIONI().get(QStringLiteral("0")));
        d.set(QStringLiteral("1"),
              QVariantList{QStringLiteral("Tecnica"), QVariantList{QStringLiteral("Tiro"), QStringLiteral("")}});
        d.set(QStringLiteral("2"), QVariantList{QStringLiteral(""), QVariantList{}});
        return d;
    }

    // Shared by the two-structure tests; a test that does not need the key simply leaves that
    // column unfetched.
    static void addRows()
    {
        QTest::addColumn<bool>("portiere");
        QTest::addColumn<QString>("key");
        QTest::newRow("outfield") << false << "valutazioni";
        QTest::newRow("goalkeeper") << true << "valutazioni_portiere";
    }

private slots:
    void missingKeyGivesTheDefault_data() { addRows(); }

    void missingKeyGivesTheDefault()
    {
        QFETCH(bool, portiere);
        TestEnv env;
        createConfigTable();
        const MyDict got = get(portiere);
        QCOMPARE(got, fallback(portiere));
        // The key lists are compared as well, so that the order of the categories is checked and
        // not only their content.
        QCOMPARE(got.keys(), fallback(portiere).keys());
        // A caller's change stays in its own copy.
        MyDict changed = get(portiere);
        // If the getter handed out shared data, this removal would show up in the next read or in
        // the default, which must still have five categories.
        changed.delete_key(QStringLiteral("1"));
        QCOMPARE(get(portiere), fallback(portiere));
        QCOMPARE(fallback(portiere).size(), 5);
    }

    void saveThenGetGivesAnEqualStructure_data() { addRows(); }

    void saveThenGetGivesAnEqualStructure()
    {
        QFETCH(bool, portiere);
        QFETCH(QString, key);
        TestEnv env;
        createConfigTable();
        save(portiere, custom());
        // Confirms the row name itself, since a getter and saver that agreed on a wrong key would
        // still pass the comparisons below.
        QVERIFY(DaoConfig::exists(key));
        const MyDict got = get(portiere);
        QCOMPARE(got, custom());
        QCOMPARE(got.keys(), custom().keys());
        // Element 1 of a category is its item list; the empty item name must survive at its place.
        QCOMPARE(got.get(QStringLiteral("1")).toList().at(1).toStringList(), (QStringList{"Tiro", ""}));
        // The other structure is untouched; saving again updates the one row.
        QCOMPARE(get(!portiere), fallback(!portiere));
        // Saves a smaller structure over the first. Category "2" must be gone afterwards, so
        // saving replaces the content and does not merge it.
        MyDict second = custom();
        second.delete_key(QStringLiteral("2"));
        save(portiere, second);
        QCOMPARE(get(portiere), second);
    }

    // Only the category name and item names of each stored entry are kept.
    void extraElementsOfAStoredEntryAreDropped()
    {
        TestEnv env;
        createConfigTable();
        MyDict stored;
        stored.set(QStringLiteral("1"), QVariantList{QStringLiteral("A"), QVariantList{QStringLiteral("x")}, 99});
        // Written straight through the configuration, because the test needs a stored entry with a
        // third element, here 99, for the getter to drop.
        DaoConfig::set_config(QStringLiteral("valutazioni"), SerializationUtils::serialize(stored));
        const MyDict got = App::getValutazioni();
        QCOMPARE(got.get(QStringLiteral("1")).toList(),
                 (QVariantList{QStringLiteral("A"), QVariantList{QStringLiteral("x")}}));
    }

    void corruptStoredTextRaises_data()
    {
        QTest::addColumn<QString>("stored");
        // An empty text is a stored value, not a missing key, so it must raise and not yield the
        // default.
        QTest::newRow("empty text") << QString(QLatin1String(""));
        QTest::newRow("not a serialized value") << QStringLiteral("Struttura fisica");
        // Keeps the first 40 characters of a valid text, so the start looks right and the end is
        // missing.
        QTest::newRow("truncated") << SerializationUtils::serialize(Symbols::VALUTAZIONI()).left(40);
        // This text decodes without trouble but holds a string, so the getter has to check the
        // type of the result too.
        QTest::newRow("a text, not a structure") << SerializationUtils::serialize(QVariant(QStringLiteral("x")));
        MyDict broken;
        // Each entry must be a name followed by an item list. The first variant stores a bare
        // name, and the second a list that stops after the name.
        broken.set(QStringLiteral("1"), QStringLiteral("only a name"));
        QTest::newRow("category that is no pair") << SerializationUtils::serialize(broken);
        // Setting the same key replaces the earlier entry; the row above already holds its
        // serialized text and is not affected.
        broken.set(QStringLiteral("1"), QVariantList{QStringLiteral("A")});
        QTest::newRow("category without items") << SerializationUtils::serialize(broken);
    }

    void corruptStoredTextRaises()
    {
        QFETCH(QString, stored);
        TestEnv env;
        createConfigTable();
        DaoConfig::set_config(QStringLiteral("valutazioni_portiere"), stored);
        QVERIFY_THROWS_EXCEPTION(SerializationError, App::getValutazioniPortiere());
        // The damage stays with the goalkeeper key: the outfield structure has no stored row and
        // still gives its default.
        QCOMPARE(App::getValutazioni(), Symbols::VALUTAZIONI());
    }

    void storeFailureRaises()
    {
        TestEnv env; // no config table: the write fails
        // A failed save must reach the caller, who would otherwise believe the structure had been
        // stored.
        QVERIFY_THROWS_EXCEPTION(DbError, App::saveValutazioni(custom()));
    }
};

QTEST_GUILESS_MAIN(TestAppValutazioni)
#include "tst_app_valutazioni.moc"
