/*
 * Exercises storage of a season's trainings against a real SQLite database: numbering by date,
 * attendance, effort ratings, phases and the pictures attached to them. A test creates a TestEnv,
 * copies the picture fixture if it needs files, calls newSeason to migrate the database, and then
 * goes through DaoAllenamento. Raw SQL helpers stand beside the DAO calls, to plant rows the DAO
 * would not write and to see what is really stored. The last test makes the statements of each
 * write fail in turn and compares table dumps to prove the rollback.
 */
#include "App.h"
#include "Database.h"
#include "DbError.h"
#include "Statement.h"
#include "Symbols.h"
#include "TestEnv.h"
#include "Version.h"
#include "dao/DaoAllenamento.h"
#include "dao/DaoStagione.h"
#include "entity/Stagione.h"
#include "utils/FileManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using Presenze = QList<PresenzaAllenamento>;

// The helpers sit in a plain private section because Qt Test runs private slots as tests. They
// share no fields: state lives in the database and folders of the current TestEnv, so each test
// that touches them builds its own.
class TestDaoAllenamento : public QObject
{
    Q_OBJECT

private:
    static Database &db() { return App::getConnection(); }

    // Parses to the minute. Text in another format gives an invalid QDateTime rather than an
    // error, so the literals must match the pattern exactly.
    static QDateTime at(const QString &text) { return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")); }

    // A migrated database holding one season; gives the season id.
    static int newSeason()
    {
        // Preparing comes before the first insert because the tables have to exist. A test may
        // call this twice for two seasons, so it runs again on a database that is already
        // prepared.
        if (Version::prepareDatabase() != 0)
            qFatal("database not ready");
        db().exec(QStringLiteral("INSERT INTO stagione (anno, id_categoria, nome_categoria, societa, livello) "
                                 "VALUES (2015, 2, '', 'Virtus', 0)"));
        return int(db().lastInsertId());
    }

    // First name and role are fixed at 'Luca' and 'Difensore'; later checks of names and of "Rossi
    // L." rely on them. Gives the new player's id.
    static int addPlayer(int stagione, const QString &cognome, bool attivo = true)
    {
        Statement st =
            db().prepare(QStringLiteral("INSERT INTO giocatore (id_stagione, nome, cognome, anno, ruolo, "
                                        "telefono, attivo) VALUES (?, 'Luca', ?, 2005, 'Difensore', '', ?)"));
        st.bind(1, stagione).bind(2, cognome).bind(3, attivo ? 1 : 0).exec();
        return int(db().lastInsertId());
    }

    // insertAllenamento takes a whole season, not an id, so the entity is read back from the
    // table. A missing season aborts the run, since no test could go on from there.
    static Stagione season(int id)
    {
        const std::optional<Stagione> s = DaoStagione::getStagioneById(id);
        if (!s)
            qFatal("season %d missing", id);
        return *s;
    }

    // Goes through the DAO, so the attendance rows of the active players are created too; players
    // must therefore be added before the training. Gives -1 when the insert fails.
    static int insert(int stagione, const QString &when)
    {
        const std::optional<Allenamento> a =
            DaoAllenamento::insertAllenamento(season(stagione), at(when), QStringLiteral("Campo"), QString());
        return a ? a->getIdAllenamento() : -1;
    }

    // First column of the first row. No row gives an invalid QVariant, which toInt turns into 0,
    // so a check for 0 cannot tell an empty result from a stored zero.
    static QVariant scalar(const QString &sql)
    {
        Statement st = db().prepare(sql);
        return st.step() ? st.value(0) : QVariant();
    }

    // Every row of the three training tables with the type of each value, for before/after comparisons.
    static QStringList dump()
    {
        QStringList out;
        // The ORDER BY columns fix the row order, so two dumps of the same content compare equal
        // whatever order the rows were written in.
        for (const char *sql :
             {"SELECT * FROM allenamento ORDER BY 1", "SELECT * FROM presenze_allenamento ORDER BY 1, 2",
              "SELECT * FROM allegato_allenamento ORDER BY 1, 2, 3"}) {
            Statement st = db().prepare(QString::fromLatin1(sql));
            while (st.step()) {
                QStringList row;
                // The type id goes beside the text because the integer 1 and the text "1" would
                // otherwise look alike, and a write that changed only the storage type would pass
                // unnoticed.
                for (int c = 0; c < st.columnCount(); ++c)
                    row << st.value(c).toString() + QLatin1Char(':') + QString::number(int(st.value(c).typeId()));
                out << row.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    // Takes the numbers from the season's list, keyed by training id, so tests can compare
    // numbering without depending on the list order.
    static QMap<int, int> numbersById(int stagione)
    {
        QMap<int, int> out;
        for (const Allenamento &a : DaoAllenamento::getAllAllenamenti(stagione))
            out.insert(a.getIdAllenamento(), int(a.getNumero()));
        return out;
    }

    // Copies the picture fixture into the exercise folder of the installed platform.
    static void copyExerciseFixture()
    {
        const QString from = TestEnv::fixture(QStringLiteral("esercizi"));
        const QString to = FileManager::getLavagnaEserciziFolder();
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The path relative to the fixture is kept, so a category such as Tecnica stays a
            // subfolder; references to pictures contain that subfolder.
            const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
            // QFile::copy creates no folders and refuses to overwrite, so the folder is made first
            // and the helper is meant to run once per TestEnv.
            QDir().mkpath(QFileInfo(target).absolutePath());
            QVERIFY(QFile::copy(file, target));
        }
    }

    // Writes the row past the DAO, which lets a test plant positions outside the grid and names of
    // pictures that do not exist.
    static void addAttachmentRow(int allenamento, int fase, int slot, const QString &filename)
    {
        Statement st = db().prepare(QStringLiteral("INSERT INTO allegato_allenamento (id_allenamento, numero_fase, "
                                                   "numero_allegato, filename) VALUES (?, ?, ?, ?)"));
        st.bind(1, allenamento).bind(2, fase).bind(3, slot).bind(4, filename).exec();
    }

    // One string per row as phase, slot and file name, for example "1,1,schema.jpg", ordered by
    // phase and then slot. It shows the raw table, including rows that the DAO skips when it
    // builds a grid.
    static QStringList attachmentRows(int allenamento)
    {
        Statement st = db().prepare(QStringLiteral("SELECT numero_fase, numero_allegato, filename FROM "
                                                   "allegato_allenamento WHERE id_allenamento = ? ORDER BY 1, 2"));
        st.bind(1, allenamento);
        QStringList rows;
        while (st.step())
            rows << QStringLiteral("%1,%2,%3").arg(st.integer(0)).arg(st.integer(1)).arg(st.text(2));
        return rows;
    }

    static QString exerciseFile(const QString &relative)
    {
        return QDir(FileManager::getLavagnaEserciziFolder()).filePath(relative);
    }

private slots:
    // A training's number is 1 plus how many trainings of the season start in an earlier minute.
    // Ties share a number and leave a gap after them: 5 March 18:00 twice and 6 March 10:00 give
    // 1, 1 and 3.
    void numbering_data()
    {
        QTest::addColumn<QStringList>("dates");
        QTest::addColumn<QList<int>>("numbers");
        QTest::newRow("in order") << QStringList{"2016-03-01 18:00", "2016-03-03 18:00", "2016-03-05 18:00"}
                                  << QList<int>{1, 2, 3};
        QTest::newRow("inserted before the others")
            << QStringList{"2016-03-10 18:00", "2016-03-20 18:00", "2016-03-05 18:00", "2016-03-01 09:00"}
            << QList<int>{3, 4, 2, 1};
        QTest::newRow("same minute shares a number")
            << QStringList{"2016-03-05 18:00", "2016-03-06 10:00", "2016-03-05 18:00"} << QList<int>{1, 3, 1};
        QTest::newRow("same day, different hours")
            << QStringList{"2016-03-05 18:00", "2016-03-05 09:30"} << QList<int>{2, 1};
    }
    void numbering()
    {
        QFETCH(QStringList, dates);
        QFETCH(QList<int>, numbers);
        TestEnv env;
        const int s = newSeason();
        // Without a training id the call gives the number after all existing trainings, so an
        // empty season starts at 1.
        QCOMPARE(DaoAllenamento::getNumeroAllenamento(s), 1);
        QList<int> ids;
        for (const QString &d : dates)
            ids << insert(s, d);
        const QMap<int, int> listed = numbersById(s);
        // The number can be had in three ways: from the single training, from the direct query and
        // from the list. All are checked after the last insert, because an earlier date inserted
        // later shifts those after it.
        for (qsizetype i = 0; i < ids.size(); ++i) {
            QCOMPARE(int(DaoAllenamento::getAllenamentoById(ids[i])->getNumero()), numbers[i]);
            QCOMPARE(DaoAllenamento::getNumeroAllenamento(s, ids[i]), numbers[i]);
            QCOMPARE(listed.value(ids[i]), numbers[i]);
        }
        // The next number counts trainings, not distinct minutes: with three trainings, two of
        // them in the same minute, it is 4.
        QCOMPARE(DaoAllenamento::getNumeroAllenamento(s), int(dates.size()) + 1);
    }

    void secondsDoNotSplitAMinute()
    {
        TestEnv env;
        const int s = newSeason();
        const int a = insert(s, QStringLiteral("2016-03-05 18:00"));
        // The 42 seconds must be dropped on writing. If they were stored, this training would come
        // after the first one and get number 2 instead of sharing number 1.
        const auto b = DaoAllenamento::insertAllenamento(season(s), QDateTime(QDate(2016, 3, 5), QTime(18, 0, 42)),
                                                         QString(), QString());
        QVERIFY(b);
        QCOMPARE(b->getNumero(), 1u);
        QCOMPARE(b->getQuando(), at(QStringLiteral("2016-03-05 18:00")));
        QCOMPARE(DaoAllenamento::getNumeroAllenamento(s, a), 1);
    }

    void deletionAndNewDateRenumber()
    {
        TestEnv env;
        const int s = newSeason();
        const int other = newSeason();
        const int first = insert(s, QStringLiteral("2016-03-01 18:00"));
        const int second = insert(s, QStringLiteral("2016-03-03 18:00"));
        const int third = insert(s, QStringLiteral("2016-03-05 18:00"));
        insert(other, QStringLiteral("2016-02-01 18:00")); // another season never counts

        // Numbers follow from the dates, so removing the first training moves the second from 1 to
        // 2's old place: second becomes 1 and third becomes 2.
        DaoAllenamento::eliminaAllenamentoById(first);
        QVERIFY(!DaoAllenamento::getAllenamentoById(first));
        QCOMPARE(numbersById(s), (QMap<int, int>{{second, 1}, {third, 2}}));

        // Moving the second training from 3 to 7 March puts it behind the one on 5 March, so the
        // two swap numbers. The returned training must already carry the new number.
        const auto moved = DaoAllenamento::modificaAllenamento(second, at(QStringLiteral("2016-03-07 17:15")),
                                                               QStringLiteral("Stadio"), QStringLiteral("Bianchi"));
        QVERIFY(moved);
        QCOMPARE(moved->getNumero(), 2u);
        QCOMPARE(moved->getLuogo(), QStringLiteral("Stadio"));
        QCOMPARE(moved->getCollaboratore(), QStringLiteral("Bianchi"));
        QCOMPARE(numbersById(s), (QMap<int, int>{{second, 2}, {third, 1}}));
    }

    // Inserts and updates must store the same REAL number that julianday() gives, or ordering,
    // numbering, the day keys and the statistics' julianday ranges disagree about a changed training.
    void everyWriteStoresAJulianDay()
    {
        TestEnv env;
        const int s = newSeason();
        const int id = insert(s, QStringLiteral("2016-03-05 18:30"));
        // SQLite lets a column hold mixed types and sorts every REAL before any TEXT, so one date
        // stored as text would land after all the others whatever its value.
        QCOMPARE(scalar(QStringLiteral("SELECT typeof(quando) FROM allenamento")).toString(), QStringLiteral("real"));
        // The comparison is done inside SQL and is exact. A value computed elsewhere that differs
        // in the last bit would fail here, and would also break the shared numbers of trainings in
        // the same minute.
        QCOMPARE(scalar(QStringLiteral("SELECT quando = julianday('2016-03-05 18:30') FROM allenamento")).toInt(), 1);

        const int later = insert(s, QStringLiteral("2016-03-06 10:00"));
        QVERIFY(DaoAllenamento::modificaAllenamento(id, at(QStringLiteral("2016-03-07 09:15")), QString(), QString()));
        QCOMPARE(scalar(QStringLiteral("SELECT typeof(quando) FROM allenamento WHERE id_allenamento = %1").arg(id))
                     .toString(),
                 QStringLiteral("real"));
        QCOMPARE(
            scalar(QStringLiteral("SELECT quando = julianday('2016-03-07 09:15') FROM allenamento WHERE id_allenamento "
                                  "= %1")
                       .arg(id))
                .toInt(),
            1);
        // The list runs from newest to oldest, so the training moved to 7 March now comes first,
        // although it was inserted first and had the earlier date.
        QCOMPARE(DaoAllenamento::getAllAllenamenti(s).first().getIdAllenamento(), id);
        QCOMPARE(DaoAllenamento::getNumeroAllenamento(s, id), 2);
        QCOMPARE(DaoAllenamento::getNumeroAllenamento(s, later), 1);
        // Day keys are day, month and year without separators. They are sorted as text here
        // because the order in which they come is not part of the test.
        QStringList days = DaoAllenamento::getDaysAllenamenti(s);
        days.sort();
        QCOMPARE(days, (QStringList{"06032016", "07032016"}));
        QCOMPARE(DaoAllenamento::getDateFirstEvent(s),
                 std::optional<QDateTime>(at(QStringLiteral("2016-03-06 10:00"))));
    }

    void listAndDays()
    {
        TestEnv env;
        const int s = newSeason();
        QVERIFY(DaoAllenamento::getAllAllenamenti(s).isEmpty());
        QVERIFY(DaoAllenamento::getDaysAllenamenti(s).isEmpty());
        QVERIFY(!DaoAllenamento::getDateFirstEvent(s));
        // With a player in the squad the trainings get attendance rows, so the missing attendance
        // in the list below means it was not loaded, not that there was none.
        addPlayer(s, QStringLiteral("Rossi"));
        const int morning = insert(s, QStringLiteral("2016-03-05 09:00"));
        const int evening = insert(s, QStringLiteral("2016-03-05 18:00"));
        const int early = insert(s, QStringLiteral("2016-02-28 18:00"));

        // Newest first, also within one day: 18:00 on 5 March comes before 09:00 on the same day.
        const QList<Allenamento> list = DaoAllenamento::getAllAllenamenti(s);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].getIdAllenamento(), evening);
        QCOMPARE(list[1].getIdAllenamento(), morning);
        QCOMPARE(list[2].getIdAllenamento(), early);
        for (const Allenamento &a : list)
            QVERIFY(!a.getPresenze());
        // Reading a single training loads its attendance, while the list leaves it unset. Code
        // holding a training from the list must not dereference getPresenze without checking.
        QVERIFY(DaoAllenamento::getAllenamentoById(evening)->getPresenze());

        QStringList days = DaoAllenamento::getDaysAllenamenti(s);
        days.sort();
        // One key per training, not per day, so 5 March appears twice. Sorting as text puts
        // "28022016" last even though February is earlier.
        QCOMPARE(days, (QStringList{"05032016", "05032016", "28022016"}));
        QCOMPARE(*DaoAllenamento::getDateFirstEvent(s), at(QStringLiteral("2016-02-28 18:00")));
    }

    void insertTakesActivePlayersOnly_data()
    {
        QTest::addColumn<QList<bool>>("squad"); // active flag of each player
        QTest::newRow("empty squad") << QList<bool>{};
        QTest::newRow("all withdrawn") << QList<bool>{false, false};
        QTest::newRow("mixed") << QList<bool>{true, false, true};
        QTest::newRow("all active") << QList<bool>{true, true, true, true};
    }
    void insertTakesActivePlayersOnly()
    {
        QFETCH(QList<bool>, squad);
        TestEnv env;
        const int s = newSeason();
        QList<int> expected;
        // Each player gets a different surname, and the ids of the active ones are collected in
        // the order they were added, which is ascending.
        for (qsizetype i = 0; i < squad.size(); ++i) {
            const int id = addPlayer(s, QStringLiteral("Giocatore%1").arg(i), squad[i]);
            if (squad[i])
                expected << id;
        }
        const auto a = DaoAllenamento::insertAllenamento(season(s), at(QStringLiteral("2016-03-05 18:30")),
                                                         QStringLiteral("Campo 2"), QStringLiteral("Verdi"));
        QVERIFY(a);
        QCOMPARE(a->getIdStagione(), s);
        QCOMPARE(a->getLuogo(), QStringLiteral("Campo 2"));
        QCOMPARE(a->getFasiDescr(), QStringList(Allenamento::NUM_FASI, QString()));
        QCOMPARE(a->getFasiDurate(), QList<int>(Allenamento::NUM_FASI, 0));
        // Must be set even for an empty squad: an empty list means loaded without players, an
        // unset one means not loaded.
        QVERIFY(a->getPresenze());
        QList<int> got;
        for (const PresenzaAllenamento &p : *a->getPresenze()) {
            got << p.getIdGiocatore();
            QCOMPARE(p.getIdAllenamento(), a->getIdAllenamento());
            QVERIFY(p.isPresente());
            QCOMPARE(p.getCasacca(), int(Symbols::DEFAULT));
            QCOMPARE(p.getVotoBorg(), 0);
            QCOMPARE(p.getNome(), QStringLiteral("Luca"));
            QCOMPARE(p.getRuolo(), QStringLiteral("Difensore"));
        }
        // The order of the attendance list is not under test, so the ids are sorted before the
        // comparison with the ascending expected ones.
        std::sort(got.begin(), got.end());
        QCOMPARE(got, expected);
        // A new row holds NULL as its rating although the entity gives 0. No filter on the
        // training is needed, as this is the only one in the database.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM presenze_allenamento WHERE voto_borg IS NULL")).toInt(),
                 int(expected.size()));
    }

    // Negative codes are stored as the unsigned reading of their 32 bits: 4294967295 is 2^32 - 1
    // and stands for -1, 4294967291 is 2^32 - 5 and stands for -5. Codes from 0 up are stored
    // unchanged.
    void attendanceCodeRoundTrip_data()
    {
        QTest::addColumn<bool>("presente");
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("reason IN") << false << int(Symbols::MOTIVO_IN) << qint64(4294967295LL);
        QTest::newRow("reason NG") << false << int(Symbols::MOTIVO_NG) << qint64(4294967291LL);
        // Code 0 also belongs to a present player with the default bib, so whether someone
        // attended cannot be worked out from the code alone.
        QTest::newRow("no reason") << false << int(Symbols::MOTIVO_X) << qint64(0);
        QTest::newRow("orange bib") << true << int(Symbols::CASACCO_ARANCIO) << qint64(4);
    }
    void attendanceCodeRoundTrip()
    {
        QFETCH(bool, presente);
        QFETCH(int, code);
        QFETCH(qint64, stored);
        TestEnv env;
        const int s = newSeason();
        const int player = addPlayer(s, QStringLiteral("Rossi"));
        const int other = addPlayer(s, QStringLiteral("Bianchi"));
        const int id = insert(s, QStringLiteral("2016-03-05 18:30"));
        // The list names just one of the two players. The other must keep his row as the insert
        // made it, present and with code 0.
        const auto a = DaoAllenamento::modificaPresenze(
            id, {PresenzaAllenamento(id, player, QString(), QString(), QString(), presente, code)});
        QVERIFY(a);
        // Read as a 64-bit number, because 4294967295 does not fit in an int.
        QCOMPARE(scalar(QStringLiteral("SELECT casacca FROM presenze_allenamento WHERE id_giocatore = %1").arg(player))
                     .toLongLong(),
                 stored);
        for (const PresenzaAllenamento &p : *a->getPresenze()) {
            QCOMPARE(p.isPresente(), p.getIdGiocatore() == player ? presente : true);
            QCOMPARE(p.getCasacca(), p.getIdGiocatore() == player ? code : 0);
        }
        // A signed value written by anyone else reads back the same.
        db().exec(QStringLiteral("UPDATE presenze_allenamento SET casacca = %1 WHERE id_giocatore = %2")
                      .arg(code)
                      .arg(other));
        // Reads the training again, so the result comes from the table: one row holds the code as
        // the DAO wrote it, the other the signed value from the UPDATE, and both must give the
        // same code.
        const Presenze reread = *DaoAllenamento::getAllenamentoById(id)->getPresenze();
        for (const PresenzaAllenamento &p : reread)
            QCOMPARE(p.getCasacca(), code);
    }

    void attendanceUpdatesExistingRowsOnly()
    {
        TestEnv env;
        const int s = newSeason();
        const int player = addPlayer(s, QStringLiteral("Rossi"));
        const int gone = addPlayer(s, QStringLiteral("Verdi"));
        const int id = insert(s, QStringLiteral("2016-03-05 18:30"));
        const int before = scalar(QStringLiteral("SELECT COUNT(*) FROM presenze_allenamento")).toInt();
        // Player 999 has no row in this training. The entry is passed over without adding a row
        // and without failing the call, and the valid entry after it is still saved.
        const auto a = DaoAllenamento::modificaPresenze(
            id, {PresenzaAllenamento(id, 999, QString(), QString(), QString(), false, Symbols::MOTIVO_SL),
                 PresenzaAllenamento(id, player, QString(), QString(), QString(), true, Symbols::CASACCA_BLU)});
        QVERIFY(a);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM presenze_allenamento")).toInt(), before);

        // A player deleted from the squad keeps the row but leaves the training's attendance.
        db().exec(QStringLiteral("DELETE FROM giocatore WHERE id_giocatore = %1").arg(gone));
        const Presenze presenze = *DaoAllenamento::getAllenamentoById(id)->getPresenze();
        // The attendance row of the deleted player is still in its table, so the reader has to
        // match rows against the squad and drop those without a player.
        QCOMPARE(presenze.size(), 1);
        QCOMPARE(presenze[0].getIdGiocatore(), player);
        QCOMPARE(presenze[0].getCasacca(), int(Symbols::CASACCA_BLU));
        // The names given to modificaPresenze were empty, so this one comes from the squad table:
        // surname, then the initial of "Luca".
        QCOMPARE(presenze[0].getCognNomPuntato(), QStringLiteral("Rossi L."));
    }

    void borgRatings()
    {
        TestEnv env;
        const int s = newSeason();
        const int rated = addPlayer(s, QStringLiteral("Rossi"));
        const int zero = addPlayer(s, QStringLiteral("Bianchi"));
        const int never = addPlayer(s, QStringLiteral("Verdi"));
        const int id = insert(s, QStringLiteral("2016-03-05 18:30"));
        const int otherTraining = insert(s, QStringLiteral("2016-03-06 18:30"));
        // The third player is left out on purpose: his rating has to stay NULL, while the explicit
        // 0 is stored as a number.
        const auto a = DaoAllenamento::modificaVotiBorg(id, {{rated, 7}, {zero, 0}});
        QVERIFY(a);
        QMap<int, int> ratings;
        for (const PresenzaAllenamento &p : *a->getPresenze())
            ratings.insert(p.getIdGiocatore(), p.getVotoBorg());
        QCOMPARE(ratings, (QMap<int, int>{{rated, 7}, {zero, 0}, {never, 0}}));
        // Saved 0 and never rated read the same, yet the table keeps them apart.
        QCOMPARE(scalar(QStringLiteral("SELECT typeof(voto_borg) FROM presenze_allenamento WHERE id_allenamento = %1 "
                                       "AND id_giocatore = %2")
                            .arg(id)
                            .arg(never))
                     .toString(),
                 QStringLiteral("null"));
        // The same players also have rows in the second training, so an update that matched on the
        // player alone would show up here.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM presenze_allenamento WHERE id_allenamento = %1 AND "
                                       "voto_borg IS NOT NULL")
                            .arg(otherTraining))
                     .toInt(),
                 0);
    }

    void phasesAndAttachments()
    {
        TestEnv env;
        copyExerciseFixture();
        const int s = newSeason();
        const int id = insert(s, QStringLiteral("2016-03-05 18:30"));
        // Stored references use the separator of the platform, so the expected text is built with
        // QDir::separator, while full paths from filePath use forward slashes.
        const QString tiro = QStringLiteral("Tecnica") + QDir::separator() + QStringLiteral("tiro.jpg");
        const QString angolo =
            QStringLiteral("Palle inattive") + QDir::separator() + QStringLiteral("angolo d'attacco.jpeg");
        addAttachmentRow(id, -1, 0, QStringLiteral("schema.jpg"));         // phase clamped to 0
        addAttachmentRow(id, 2, 5, tiro);                                  // slot clamped to 2
        addAttachmentRow(id, 3, 0, QString());                             // no picture named
        addAttachmentRow(id, 4, 1, QStringLiteral("Tecnica/sparito.jpg")); // no such picture
        addAttachmentRow(id, 4, 2, QStringLiteral("Tecnica/appunti.txt")); // not a picture
        // Slot -2 is clamped to 0, which puts this row on the same cell as the next one.
        addAttachmentRow(id, 5, -2, QStringLiteral("schema.jpg"));         // two rows on one cell
        addAttachmentRow(id, 5, 0, angolo);

        Allenamento a = *DaoAllenamento::getAllenamentoById(id);
        Allenamento::Allegati &grid = a.getAllegati();
        QCOMPARE(grid[0][0].filePath(), exerciseFile(QStringLiteral("schema.jpg")));
        QCOMPARE(grid[2][2].filePath(), exerciseFile(QStringLiteral("Tecnica/tiro.jpg")));
        // Which of the two colliding rows wins is left open, so either picture is accepted.
        QVERIFY(grid[5][0].filePath() == exerciseFile(QStringLiteral("schema.jpg")) ||
                grid[5][0].filePath() == exerciseFile(QStringLiteral("Palle inattive/angolo d'attacco.jpeg")));
        // Seven rows give three pictures: cells (0,0), (2,2) and (5,0). The two rows on one cell
        // count once, and the three without a usable picture leave their cells empty.
        QCOMPARE(a.getNumeroAllegati(), 3);
        QVERIFY(Allenamento::isVuota(grid[3][0]));
        QVERIFY(Allenamento::isVuota(grid[4][1]));
        QVERIFY(Allenamento::isVuota(grid[4][2]));

        // The grid is kept and changed in place, by every copy of the training.
        grid[5][0] = QFileInfo(exerciseFile(QStringLiteral("Palle inattive/angolo d'attacco.jpeg")));
        grid[1][1] = QFileInfo(exerciseFile(QStringLiteral("schema.jpg")));
        Allenamento copy = a;
        // Compares addresses, not contents: a copy of the training hands out the very same grid,
        // so a change made through one is seen through the other.
        QCOMPARE(&copy.getAllegati(), &grid);
        // The three pictures from before plus the new one at (1,1); replacing the picture at (5,0)
        // adds nothing to the count.
        QCOMPARE(copy.getNumeroAllegati(), 4);

        const QStringList descr{"Riscaldamento", "Tecnica", "", "", "", "", "Defaticamento"};
        const QList<int> durate{15, 30, 0, 0, 0, 0, 10};
        // Saving replaces the training's attachment rows with what the grid holds. The clamped
        // positions are thereby written back as real ones: phase -1 becomes 0, slot 5 becomes 2.
        const auto saved =
            DaoAllenamento::modificaFasiAllenamento(id, descr, durate, grid, QStringLiteral("Tiro in porta"));
        QVERIFY(saved);
        QCOMPARE(saved->getFasiDescr(), descr);
        QCOMPARE(saved->getFasiDurate(), durate);
        // 15 + 30 + 10 minutes; phases without a duration add 0.
        QCOMPARE(saved->getDurataTotale(), 55);
        QCOMPARE(saved->getObiettivi(), QStringLiteral("Tiro in porta"));
        // The rows naming nothing are gone; the references are relative to the exercise folder.
        QCOMPARE(attachmentRows(id), (QStringList{"0,0,schema.jpg", "1,1,schema.jpg", "2,2," + tiro, "5,0," + angolo}));

        // A picture deleted on disk leaves its cell at the next read and its row at the next save.
        QVERIFY(QFile::remove(exerciseFile(QStringLiteral("Tecnica/tiro.jpg"))));
        // The training keeps its grid once it is built, so the deleted file would go unnoticed
        // until this call makes the next getAllegati build it anew. The test asks for the grid
        // again afterwards instead of using the earlier reference.
        a.uncache_allegati();
        QVERIFY(Allenamento::isVuota(a.getAllegati()[2][2]));
        QCOMPARE(a.getNumeroAllegati(), 3);
        // The row for the deleted picture is still in the table up to here; it goes because the
        // grid that is saved no longer has that cell.
        QVERIFY(DaoAllenamento::modificaFasiAllenamento(id, descr, durate, a.getAllegati(), QString()));
        QCOMPARE(attachmentRows(id), (QStringList{"0,0,schema.jpg", "1,1,schema.jpg", "5,0," + angolo}));

        // An empty grid clears the attachments.
        QVERIFY(DaoAllenamento::modificaFasiAllenamento(id, descr, durate, Allenamento::Allegati(), QString()));
        QVERIFY(attachmentRows(id).isEmpty());
    }

    void phasesOfAMissingTrainingWriteNothing()
    {
        TestEnv env;
        copyExerciseFixture();
        // The season is there just to get a prepared database. It has no trainings, so id 42
        // matches nothing.
        newSeason();
        Allenamento::Allegati grid;
        grid[0][0] = QFileInfo(exerciseFile(QStringLiteral("schema.jpg")));
        QVERIFY(!DaoAllenamento::modificaFasiAllenamento(42, QStringList(7, "x"), QList<int>(7, 1), grid, QString()));
        // Checks for orphans: the grid names an existing picture, so a save that wrote attachments
        // without first making sure of the training would leave a row for id 42.
        QVERIFY(attachmentRows(42).isEmpty());
        QVERIFY(!DaoAllenamento::modificaAllenamento(42, at(QStringLiteral("2016-03-05 18:30")), QString(), QString()));
        QVERIFY(!DaoAllenamento::modificaVotiBorg(42, {{1, 5}}));
        // Even with nothing to change, a missing training gives no result, so an empty list is not
        // taken for success.
        QVERIFY(!DaoAllenamento::modificaPresenze(42, {}));
    }

    // An empty reference column marks a path outside the exercise folder. No file is created for
    // these rows, so the reference has to follow from the path alone.
    void referenceRule_data()
    {
        QTest::addColumn<QString>("relative"); // under the documents folder
        QTest::addColumn<QString>("reference");
        const QChar sep = QDir::separator();
        QTest::newRow("exercise folder") << "orvalda/lavagna/lavagna schemi/schema.jpg"
                                         << "schema.jpg";
        QTest::newRow("category") << "orvalda/lavagna/lavagna schemi/Gioco a tema/3 contro 2.jpg"
                                  << QStringLiteral("Gioco a tema") + sep + QStringLiteral("3 contro 2.jpg");
        QTest::newRow("odd characters kept")
            << "orvalda/lavagna/lavagna schemi/Tecnica/l'ala \"destra\" #1.jpg"
            << QStringLiteral("Tecnica") + sep + QStringLiteral("l'ala \"destra\" #1.jpg");
        // "lavagna schemi2" begins with the name of the exercise folder. Comparing plain text
        // prefixes would accept it, so the match has to end at a folder boundary.
        QTest::newRow("folder sharing the name's start") << "orvalda/lavagna/lavagna schemi2/a.jpg" << QString();
        QTest::newRow("outside") << "orvalda/lavagna/lavagna tattica/b.jpg" << QString();
    }
    void referenceRule()
    {
        QFETCH(QString, relative);
        QFETCH(QString, reference);
        TestEnv env;
        const QString path = QDir(env.documents()).filePath(relative);
        // Outside the exercise folder the whole path is the reference.
        const QString expected = reference.isEmpty() ? QDir::toNativeSeparators(path) : reference;
        QCOMPARE(DaoAllenamento::riferimentoAllegato(path), expected);
    }

    // References name pictures relative to the exercise folder, so a database taken to another
    // documents folder (a restored backup, another device) still finds its pictures.
    void attachmentsSurviveAMovedDocumentsFolder()
    {
        QString dbFile;
        // Declared outside the inner block so that the copied database outlives the first
        // environment.
        QTemporaryDir keep;
        {
            TestEnv first;
            copyExerciseFixture();
            const int s = newSeason();
            const int id = insert(s, QStringLiteral("2016-03-05 18:30"));
            Allenamento::Allegati grid;
            grid[3][1] = QFileInfo(exerciseFile(QStringLiteral("Tecnica/tiro.jpg")));
            QVERIFY(DaoAllenamento::modificaFasiAllenamento(id, QStringList(7, QString()), QList<int>(7, 0), grid,
                                                            QString()));
            // The connection is closed before the file is copied, so the copy is not taken from a
            // database still in use.
            App::closeConnection();
            dbFile = keep.filePath(QStringLiteral("orvalda.db"));
            QVERIFY(QFile::copy(App::getDbFile(), dbFile));
        }
        TestEnv second;
        copyExerciseFixture();
        // The copied file must be in place before anything opens the database. That is why this
        // half does not call newSeason: the first query below opens the restored file.
        QDir().mkpath(QFileInfo(App::getDbFile()).absolutePath());
        QVERIFY(QFile::copy(dbFile, App::getDbFile()));
        // Season 1 is the one season created in the first environment, where the database started
        // empty.
        const int id = DaoAllenamento::getAllAllenamenti(1).first().getIdAllenamento();
        const Allenamento::Allegati grid = DaoAllenamento::getAllegati(id);
        QCOMPARE(grid[3][1].filePath(), exerciseFile(QStringLiteral("Tecnica/tiro.jpg")));
        // The path must lie under the second documents folder. The fixture exists in both
        // environments, so a file name alone would not show which folder was used.
        QVERIFY(grid[3][1].filePath().startsWith(second.documents()));
    }

    void renamedPictureKeepsItsAttachments()
    {
        TestEnv env;
        copyExerciseFixture();
        const int s = newSeason();
        const int one = insert(s, QStringLiteral("2016-03-05 18:30"));
        const int two = insert(s, QStringLiteral("2016-03-06 18:30"));
        // The old reference is taken before the rename and kept, because the update needs both the
        // old and the new one to find the rows.
        const QString oldRef = DaoAllenamento::riferimentoAllegato(exerciseFile(QStringLiteral("Tecnica/tiro.jpg")));
        addAttachmentRow(one, 0, 0, oldRef);
        addAttachmentRow(two, 2, 1, oldRef);
        addAttachmentRow(two, 2, 2, QStringLiteral("schema.jpg"));

        const QString moved = exerciseFile(QStringLiteral("Palle inattive/tiro al volo.jpg"));
        // The file moves to another category as well as to another name, so the folder part of the
        // reference changes too. The file is renamed first, as reading a grid drops pictures that
        // are not on disk.
        QVERIFY(QFile::rename(exerciseFile(QStringLiteral("Tecnica/tiro.jpg")), moved));
        // Takes no training id: the rows of both trainings that use the picture have to follow,
        // while schema.jpg in the second stays as it is.
        DaoAllenamento::updateNomeAllegato(oldRef, DaoAllenamento::riferimentoAllegato(moved));

        QCOMPARE(DaoAllenamento::getAllegati(one)[0][0].filePath(), moved);
        const Allenamento::Allegati grid = DaoAllenamento::getAllegati(two);
        QCOMPARE(grid[2][1].filePath(), moved);
        QCOMPARE(grid[2][2].filePath(), exerciseFile(QStringLiteral("schema.jpg")));
    }

    // Every statement of every write fails in turn: until the write gets through, it gives nothing
    // and the tables are exactly as before.
    void failureRollsBack_data()
    {
        QTest::addColumn<QString>("operation");
        // The row names are also the keys of the operation map in the test. A name missing there
        // would give an empty std::function, and calling that throws.
        for (const char *op : {"insert", "modifica", "presenze", "borg", "fasi", "elimina"})
            QTest::newRow(op) << QString::fromLatin1(op);
    }
    void failureRollsBack()
    {
        QFETCH(QString, operation);
        TestEnv env;
        copyExerciseFixture();
        const int s = newSeason();
        const int p1 = addPlayer(s, QStringLiteral("Rossi"));
        const int p2 = addPlayer(s, QStringLiteral("Bianchi"));
        const int id = insert(s, QStringLiteral("2016-03-05 18:30"));
        // Gives the phase save a row to replace and the deletion a row to remove, so a partial
        // write in the attachment table would show in the dump.
        addAttachmentRow(id, 0, 0, QStringLiteral("schema.jpg"));
        // Read before the failures start, so that loading the season is not among the statements
        // made to fail.
        const Stagione stagione = season(s);
        Allenamento::Allegati grid;
        // A different cell and picture from the row planted above, so saving the phases has to
        // remove one row and add another.
        grid[1][2] = QFileInfo(exerciseFile(QStringLiteral("Tecnica/tiro.jpg")));

        // Each entry runs one write and tells whether it got through. The values differ from the
        // stored ones, so a write that succeeds changes the dump. The lambdas capture locals by
        // reference and must not outlive this function.
        const QMap<QString, std::function<bool()>> ops{
            {"insert",
             [&] { return bool(DaoAllenamento::insertAllenamento(stagione, at("2016-03-07 18:00"), "X", "Y")); }},
            {"modifica",
             [&] { return bool(DaoAllenamento::modificaAllenamento(id, at("2016-03-08 18:00"), "X", "Y")); }},
            {"presenze",
             [&] {
                 return bool(DaoAllenamento::modificaPresenze(
                     id, {PresenzaAllenamento(id, p1, "", "", "", false, Symbols::MOTIVO_IN),
                          PresenzaAllenamento(id, p2, "", "", "", true, Symbols::CASACCA_ROSSA)}));
             }},
            {"borg",
             [&] {
                 return bool(DaoAllenamento::modificaVotiBorg(id, {{p1, 6}, {p2, 8}}));
             }},
            {"fasi",
             [&] {
                 return bool(DaoAllenamento::modificaFasiAllenamento(id, QStringList(7, "fase"), QList<int>(7, 5), grid,
                                                                     "obiettivi"));
             }},
            {"elimina",
             [&] {
                 // The deletion has no result to test, so it counts as done when the training can
                 // no longer be found.
                 DaoAllenamento::eliminaAllenamentoById(id);
                 return !DaoAllenamento::getAllenamentoById(id);
             }},
        };
        const std::function<bool()> op = ops.value(operation);

        const QStringList before = dump();
        bool done = false;
        // Repeats the operation with a later statement failing each time until done turns true.
        // The result is the attempt that got through: 4 would mean three failed attempts before
        // it.
        const int wentThroughAt = TestEnv::failEachStatement(
            [&] {
                try {
                    done = op();
                } catch (const DbError &) {
                    done = true; // the failure reached the read back: the write itself went through
                }
            },
            [&] { return done; },
            [&] {
                // Runs after an attempt that did not get through. The dump covers all three
                // tables, so a write left half done in any of them is found.
                QCOMPARE(dump(), before);
                // A transaction left open would swallow the next attempt and hide changes that
                // were never rolled back.
                QVERIFY(!db().inTransaction());
            },
            50);
        const int failures = wentThroughAt - 1;
        // Without at least one failed attempt the comparison above would never have run, and the
        // test would pass having checked nothing.
        QVERIFY(failures >= 1);
        // The attempt that got through must leave a visible change; otherwise equal dumps after
        // the failures would prove nothing.
        QVERIFY(dump() != before);
    }
};

// Runs on a QCoreApplication, so no display is needed. The class is declared in a source file,
// which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestDaoAllenamento)
#include "tst_daoallenamento.moc"
