/*
 * Checks how a season is stored, listed, cloned and deleted through DaoStagione, and how Stagione
 * derives its year label, folder name, category data and photo files. Around each test function
 * and data row init() builds a TestEnv and prepares the database, and cleanup() drops it, so ids
 * start from 1 and can be written as literals. The deletion tests share two helpers: fillSeason()
 * gives a season its dependent rows, and census() turns the tables into text lines to compare
 * before and after. The failure tests make a chosen statement on the shared connection fail and
 * expect no transaction left open.
 */
#include "App.h"
#include "Database.h"
#include "Statement.h"
#include "Symbols.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoConfig.h"
#include "dao/DaoGiocatore.h"
#include "dao/DaoStagione.h"
#include "dao/DaoTest.h"
#include "entity/Stagione.h"
#include "utils/FileManager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

class TestDaoStagione : public QObject
{
    Q_OBJECT

private:
    static QString str(const char *text) { return QString::fromUtf8(text); }

    static QStringList rows(const QString &sql) { return TestEnv::rows(sql); }

    static QStringList ids(const QList<Stagione> &seasons)
    {
        QStringList out;
        for (const Stagione &s : seasons)
            out << QString::number(s.getId());
        return out;
    }

    static QVariantMap player(const QString &cognome)
    {
        return {{QStringLiteral("Nome"), QStringLiteral("Mario")},
                {QStringLiteral("Cognome"), cognome},
                {QStringLiteral("Anno"), 2010},
                {QStringLiteral("Ruolo"), QStringLiteral("Portiere")},
                {QStringLiteral("Telefono"), QString()},
                {QStringLiteral("Attivo"), 1},
                {QStringLiteral("FotoStr"), QString()}};
    }

    // Everything a season owns, and the rows hanging from its matches and trainings.
    static void fillSeason(Database &db, int id, bool withTest)
    {
        // The season id doubles as the id of its training and its match, since arg() puts it in
        // place of each %1. Season 2 thus owns training 2 and match 2, and the number in a
        // census() line shows which season the row came from.
        const QString n = QString::number(id);
        // Has to run before the player is inserted: without a training and a match in place there
        // would be no attendance or call-up rows to create for him.
        db.exec(QStringLiteral(
                    "INSERT INTO allenamento (id_allenamento, id_stagione, quando) VALUES (%1, %1, 2460000.5);"
                    "INSERT INTO partita (id_partita, id_stagione, quando, tipo) VALUES (%1, %1, 2460000.5, 1);"
                    "INSERT INTO allegato_allenamento (id_allenamento, numero_fase, filename) VALUES (%1, 1, 'a.jpg');"
                    "INSERT INTO convocati_esterni (id_partita, cognomenome, pos0_21) VALUES (%1, 'Ext', -1);"
                    "INSERT INTO consegna (id_partita, nome_consegna, giocatori, tipo) VALUES (%1, 'Capitano', '1', 0)")
                    .arg(n));
        // The player gets the season's attendance and call-up rows.
        const int rossi = DaoGiocatore::insert_giocatore(id, player(QStringLiteral("Rossi")),
                                                         QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        // A failed check here leaves only the helper: the calling test is marked as failed but
        // runs on.
        QVERIFY(rossi > 0);
        if (withTest) {
            // The test record is obtained by season rather than inserted by SQL; the session hangs
            // from its id, and the vote from the session and Rossi.
            const auto test = DaoTest::getTestByIdStagione(id);
            QVERIFY(test);
            const int s = DaoTest::add_sessione(test->getId(), QStringLiteral("Sessione 1"));
            db.exec(QStringLiteral("INSERT INTO voto_test (id_sessione, id_giocatore, voto) VALUES (%1, %2, '4___')")
                        .arg(s)
                        .arg(rossi));
        }
    }

    // One line per row, made of the table's label and its owner's id, such as "partita|2". The
    // owner is the season for its direct children, the test for a session, the session for a vote,
    // and the training or match for the rest. Tables come in a fixed order and rows sorted by
    // owner, so whole lists can be compared.
    static QStringList census()
    {
        QStringList out;
        for (const char *sql :
             {"SELECT 'stagione', id FROM stagione", "SELECT 'giocatore', id_stagione FROM giocatore",
              "SELECT 'partita', id_stagione FROM partita", "SELECT 'allenamento', id_stagione FROM allenamento",
              "SELECT 'test', id_stagione FROM test", "SELECT 'sessione', id_test FROM sessione_test",
              "SELECT 'voto', id_sessione FROM voto_test",
              "SELECT 'presenza', id_allenamento FROM presenze_allenamento",
              "SELECT 'convocato', id_partita FROM convocati", "SELECT 'esterno', id_partita FROM convocati_esterni",
              "SELECT 'consegna', id_partita FROM consegna",
              "SELECT 'allegato', id_allenamento FROM allegato_allenamento"})
            out << rows(QString::fromLatin1(sql) + QStringLiteral(" ORDER BY 2"));
        return out;
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        QCOMPARE(Version::prepareDatabase(), 0);
    }

    void cleanup() { m_env.reset(); }

    // The label ends with the last two digits of the following year, padded to two: 1999 + 1 =
    // 2000 gives "00".
    void annoFull_data()
    {
        QTest::addColumn<int>("anno");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2015") << 2015 << "2015/16";
        QTest::newRow("century") << 1999 << "1999/00";
        QTest::newRow("2009") << 2009 << "2009/10";
    }

    void annoFull()
    {
        QFETCH(int, anno);
        QFETCH(QString, expected);
        QCOMPARE(Stagione(1, anno, Symbols::CAT_ALLIEVI, QString(), QStringLiteral("A"), 2).getAnnoFull(), expected);
    }

    // The name is the year, up to six characters of the category name, an underscore and the id.
    // Unwanted characters go before the cut: "Under 14 / B" becomes "Under14B" and then "Under1",
    // whereas cutting first would leave "Under". If nothing is left of the name, year and id
    // remain, as in "2015_7/".
    void folderName_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("categoria");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Piccoli Amici") << 3 << Symbols::CAT_PICCOLI_AMICI << ""
                                       << "2015Piccol_3/";
        // "3°Cate" is six characters but seven bytes in UTF-8, so a cut counted in bytes would
        // lose the last letter.
        QTest::newRow("degree sign is one character") << 4 << Symbols::CAT_TERZA_CAT << "" << str("20153°Cate_4/");
        QTest::newRow("short name") << 7 << Symbols::CAT_SERIE_A << ""
                                    << "2015SerieA_7/";
        QTest::newRow("custom with slash") << 9 << Symbols::CAT_CUSTOM << "Under 14 / B"
                                           << "2015Under1_9/";
        QTest::newRow("custom, empty") << 7 << Symbols::CAT_CUSTOM << ""
                                       << "2015_7/";
        QTest::newRow("custom, only dropped characters") << 7 << Symbols::CAT_CUSTOM << " \\?:*/<>\"|\t"
                                                         << "2015_7/";
        QTest::newRow("custom, dots stay inside") << 8 << Symbols::CAT_CUSTOM << "../.."
                                                  << "2015...._8/";
        // The length 11 is given because the text holds a NUL, where a plain C string would end
        // after "Un".
        QTest::newRow("custom, control characters dropped")
            << 9 << Symbols::CAT_CUSTOM << QString::fromUtf8("Un\0der\n 14\x7f", 11) << "2015Under1_9/";
        QTest::newRow("standard id wins over the stored name") << 2 << Symbols::CAT_ALLIEVI << "Xyz"
                                                               << "2015Alliev_2/";
    }

    void folderName()
    {
        QFETCH(int, id);
        QFETCH(int, categoria);
        QFETCH(QString, nome);
        QFETCH(QString, expected);
        const Stagione s(id, 2015, unsigned(categoria), nome, QStringLiteral("Club"), 1);
        QCOMPARE(s.getFolderName(), expected);
        const QString folder = s.getFolder();
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QDir(folder).dirName() + QLatin1Char('/'), expected);
        // The parent has to be the folder from FileManager itself: a slash left in the name would
        // put the season one level deeper.
        QCOMPARE(QFileInfo(folder).absolutePath(), QFileInfo(FileManager::getOrvaldaFolder()).absoluteFilePath());
    }

    // For a standard category the stored name and level 0 give way to the values tied to the
    // category. A custom one keeps what the record holds, here its own name and level 1.
    void categoryTablesWin()
    {
        const Stagione allievi(1, 2015, Symbols::CAT_ALLIEVI, QStringLiteral("Stored"), QStringLiteral("C"), 0);
        QCOMPARE(allievi.getNomeCategoria(), QStringLiteral("Allievi"));
        QCOMPARE(allievi.getLivello(), Symbols::LIVELLO_AVANZ);
        const Stagione custom(1, 2015, Symbols::CAT_CUSTOM, QStringLiteral("Scuola calcio"), QStringLiteral("C"), 1);
        QCOMPARE(custom.getNomeCategoria(), QStringLiteral("Scuola calcio"));
        QCOMPARE(custom.getLivello(), Symbols::LIVELLO_INTER);
    }

    void insertAndRead()
    {
        // Both kinds of quotes, a semicolon and an accent: text pasted into the SQL instead of
        // bound would break the statement or come back changed.
        const QString club = QStringLiteral("A.S.D. L'Aquila \"Rossa\"; 1927");
        const QString category = QStringLiteral("Under 14 'B'; \"élite\"");
        const auto first = DaoStagione::insertStagione(Symbols::CAT_CUSTOM, category, 2015, club, 1);
        QVERIFY(first);
        QCOMPARE(first->getId(), 1);
        // A season just inserted has a loaded but empty player list, which hasGiocatori() tells
        // apart from a list never loaded.
        QVERIFY(first->hasGiocatori());
        QVERIFY(first->getGiocatori().isEmpty());
        const auto read = DaoStagione::getStagioneById(1);
        QVERIFY(read);
        QCOMPARE(read->getSocieta(), club);
        QCOMPARE(read->getNomeCategoria(), category);
        QCOMPARE(read->getAnno(), 2015);
        QCOMPARE(read->getIdCategoria(), 0u);
        QCOMPARE(read->getLivello(), 1);
        QVERIFY(!DaoStagione::getStagioneById(2));
    }

    // Folder names contain the id, so a reused id would hand a new season the photo left by a
    // deleted one. Here a is 1 and b is 2; once b is deleted the highest id left is 1, and c must
    // still get more than 2. The object b outlives its row and still finds its folder.
    void newSeasonNeverTakesADeletedId()
    {
        const auto a = DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2);
        const auto b = DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2);
        QCOMPARE(b->getId(), a->getId() + 1);
        // The deleted season leaves its folder and team photo behind.
        QVERIFY(b->saveFotoSquadra(QImage(8, 6, QImage::Format_RGB32)));
        DaoStagione::eliminaStagioneById(b->getId());
        const auto c = DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2);
        QVERIFY(c);
        QVERIFY(c->getId() > b->getId());
        QVERIFY(c->getFolderName() != b->getFolderName());
        QVERIFY(!c->getFotoSquadraFile());
        QVERIFY(b->getFotoSquadraFile()); // still there, untouched
    }

    void insertFailureGivesNothing()
    {
        Database &db = App::getConnection();
        // Each pass lets the insert get one statement further before it fails. The counter goes
        // back to 0 before anything else runs, or it could hit the count at the end.
        for (int failAt = 1; failAt <= 3; ++failAt) { // BEGIN, prepare, step
            db.failAfterStatements(failAt);
            QVERIFY(!DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2));
            db.failAfterStatements(0);
            QVERIFY(!db.inTransaction());
        }
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM stagione")), QStringList{"0"});
    }

    void listsAndLast()
    {
        QVERIFY(!DaoStagione::getLast());
        QVERIFY(DaoStagione::getAllStagioni().isEmpty());
        DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2014, QStringLiteral("C"), 2); // 1
        DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2016, QStringLiteral("C"), 2); // 2
        DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2016, QStringLiteral("C"), 2); // 3
        DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2); // 4
        QVERIFY(DaoGiocatore::insert_giocatore(3, player(QStringLiteral("Zeta")), QDateTime::currentDateTime()) > 0);
        QVERIFY(DaoGiocatore::insert_giocatore(3, player(QStringLiteral("Alfa")), QDateTime::currentDateTime()) > 0);

        const QList<Stagione> all = DaoStagione::getAllStagioni();
        const QStringList order = ids(all);
        QCOMPARE(order.size(), 4);
        QCOMPARE(QSet<QString>(order.begin(), order.begin() + 2), QSet<QString>({"2", "3"})); // 2016, any order
        QCOMPARE(order.mid(2), QStringList({"4", "1"}));
        // Seasons in the list come without players, even season 3, which has two; the dictionary
        // of such a season is empty.
        for (const Stagione &s : all) {
            QVERIFY(!s.hasGiocatori());
            QVERIFY(s.getGiocatoriDict().isEmpty());
        }

        const auto last = DaoStagione::getLast();
        // Last means the newest year and, within it, the highest id: 3, not 4, which was inserted
        // later but for 2015.
        QCOMPARE(last->getId(), 3);
        QCOMPARE(last->getGiocatori().size(), 2);
        // Alfa was inserted after Zeta, so the first place comes from sorting.
        QCOMPARE(last->getGiocatori().at(0).getCognome(), QStringLiteral("Alfa"));
        const auto byId = DaoStagione::getStagioneById(3);
        const QMap<int, Giocatore> dict = byId->getGiocatoriDict();
        QCOMPARE(dict.size(), 2);
        for (auto it = dict.cbegin(); it != dict.cend(); ++it)
            QCOMPARE(it.key(), it.value().getId());
    }

    void playersReloadAndClone()
    {
        auto s = DaoStagione::insertStagione(Symbols::CAT_PULCINI, QString(), 2020, QStringLiteral("C"), 0);
        QVERIFY(DaoGiocatore::insert_giocatore(s->getId(), player(QStringLiteral("Rossi")),
                                               QDateTime::currentDateTime()) > 0);
        // The object keeps the list it was created with; the new player shows only after
        // reload_giocatori().
        QVERIFY(s->getGiocatori().isEmpty());
        s->reload_giocatori();
        QCOMPARE(s->getGiocatori().size(), 1);
        const int id = s->getGiocatori().at(0).getId();
        QCOMPARE(DaoGiocatore::modifica_foto_giocatore(id, QString()), 0);

        const Stagione c = s->clone();
        QCOMPARE(c.getId(), s->getId());
        QCOMPARE(c.getFolderName(), s->getFolderName());
        QCOMPARE(c.getLivello(), 0);
        QCOMPARE(c.getGiocatori().size(), 1);
        QCOMPARE(c.getGiocatori().at(0).getCognome(), QStringLiteral("Rossi"));

        // Season 5 is built by hand, without a player list. Its clone still counts as loaded, so
        // cloning turns a missing list into an empty one.
        const Stagione listless(5, 2020, Symbols::CAT_PULCINI, QString(), QStringLiteral("C"), 0);
        QVERIFY(listless.clone().hasGiocatori());
        QVERIFY(listless.clone().getGiocatori().isEmpty());
    }

    void deleteRemovesExactlyItsRows()
    {
        Database &db = App::getConnection();
        const auto one = DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2);
        const auto two = DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2016, QStringLiteral("C"), 2);
        fillSeason(db, one->getId(), true);
        fillSeason(db, two->getId(), true);
        // The reference for the failure loop: while the census equals it, the deletion has changed
        // nothing. Both seasons are filled alike, so a deletion that reached too far would show as
        // missing lines of season 2.
        const QStringList before = census();

        // Every failure point leaves everything in place.
        const int failAt =
            TestEnv::failEachStatement([] { DaoStagione::eliminaStagioneById(1); }, [&] { return census() != before; },
                                       [&] { QVERIFY(!db.inTransaction()); });
        QVERIFY(!db.inTransaction());
        // The returned position must lie beyond 10, to be sure that the deletion was interrupted
        // at many points and not just at the first ones.
        QVERIFY(failAt > 10);

        // Season 1's own rows, its test record and everything the schema hangs from its trainings,
        // matches and players are gone, with nothing left pointing nowhere; season 2 keeps everything.
        QCOMPARE(census(),
                 QStringList({"stagione|2", "giocatore|2", "partita|2", "allenamento|2", "test|2", "sessione|2",
                              "voto|2", "presenza|2", "convocato|2", "esterno|2", "consegna|2", "allegato|2"}));
        QCOMPARE(rows(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    }

    // One player's deletion keeps his attendance, call-ups and votes (the totals count them); the
    // season's deletion takes those too.
    void deletedPlayersRowsGoWithTheSeason()
    {
        Database &db = App::getConnection();
        const auto one = DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2);
        fillSeason(db, one->getId(), true);
        const int bianchi = DaoGiocatore::insert_giocatore(one->getId(), player(QStringLiteral("Bianchi")),
                                                           QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
        QVERIFY(bianchi > 0);
        // From here on Bianchi's attendance row refers to a player who is gone. The season's
        // deletion cannot find it by way of the players still in giocatore, only by way of the
        // training.
        QCOMPARE(DaoGiocatore::elimina_giocatore(bianchi, one->getId()), 0);
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM presenze_allenamento WHERE id_giocatore = %1").arg(bianchi)),
                 QStringList{"1"});
        DaoStagione::eliminaStagioneById(one->getId());
        QCOMPARE(rows(QStringLiteral("SELECT (SELECT count(*) FROM presenze_allenamento) + "
                                     "(SELECT count(*) FROM convocati) + (SELECT count(*) FROM voto_test)")),
                 QStringList{"0"});
        QCOMPARE(rows(QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    }

    void deleteWithoutTestRecord()
    {
        Database &db = App::getConnection();
        const auto one = DaoStagione::insertStagione(Symbols::CAT_ALLIEVI, QString(), 2015, QStringLiteral("C"), 2);
        fillSeason(db, one->getId(), false);
        DaoStagione::eliminaStagioneById(one->getId());
        QVERIFY(!DaoStagione::getStagioneById(one->getId()));
        QCOMPARE(rows(QStringLiteral("SELECT (SELECT count(*) FROM giocatore) + (SELECT count(*) FROM partita) + "
                                     "(SELECT count(*) FROM allenamento)")),
                 QStringList{"0"});
    }

    void teamPhotoAndLogo()
    {
        DaoConfig::set_config(QStringLiteral("screenshot_quality"), QStringLiteral("90"));
        // This season has no row in the database: the photo functions work from the object and its
        // folder.
        const Stagione s(3, 2015, Symbols::CAT_PICCOLI_AMICI, QString(), QStringLiteral("C"), 0);
        QVERIFY(!s.getFotoSquadraFile());
        QVERIFY(!s.getFotoLogoFile());
        QVERIFY(s.deleteFotoSquadra()); // nothing to delete: nothing happens, and it is gone

        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(s.saveFotoSquadra(picture));
        QVERIFY(s.saveFotoLogo(picture));
        const auto team = s.getFotoSquadraFile();
        QVERIFY(team);
        QCOMPARE(*team, QDir(s.getFolder()).filePath(QStringLiteral("squadra.jpg")));
        QCOMPARE(*s.getFotoLogoFile(), QDir(s.getFolder()).filePath(QStringLiteral("logo_squadra.jpg")));
        QFile file(*team);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // FF D8 opens a JPEG file, so this checks the content and not just the extension.
        QVERIFY(file.readAll().startsWith("\xFF\xD8"));
        file.close();

        picture.fill(Qt::blue); // a second save replaces the file
        QVERIFY(s.saveFotoSquadra(picture));
        const QImage back(*team);
        // JPEG is lossy, so a pixel near the middle only has to be clearly blue; the first, red
        // picture would give a value near 0.
        QVERIFY(qBlue(back.pixel(20, 15)) > 200);

        QVERIFY(s.deleteFotoSquadra());
        QVERIFY(!s.getFotoSquadraFile());
        QVERIFY(s.getFotoLogoFile());
        QVERIFY(s.deleteFotoLogo());
        QVERIFY(!s.getFotoLogoFile());
    }

private:
    std::unique_ptr<TestEnv> m_env;
};

// Runs under a QCoreApplication, with no display, which is enough for QImage. The moc output is
// included below because the class with Q_OBJECT is defined in this source.
QTEST_GUILESS_MAIN(TestDaoStagione)
#include "tst_daostagione.moc"
