#pragma once

#include "TrainingsFixture.h"

#include "Symbols.h"
#include "dao/DaoTest.h"
#include "entity/Test.h"

#include <QDir>

// What the physical tests' screens share on top of the trainings fixture (a season of Rossi and
// Bianchi, active, and Verdi, withdrawn, made current): the season's test record, measures stored
// straight through the Dao, the session keys of the tests cleared around each case, and grabs.
class TestsFixture : public TrainingsFixture
{
public:
    void setUpTests(SceneTable table = DocumentClass::sceneTable())
    {
        clearKeys();
        setUp(QDateTime(QDate(2024, 10, 17), QTime(18, 0)), std::move(table));
    }

    void tearDownTests()
    {
        tearDown();
        clearKeys();
    }

    static void clearKeys()
    {
        for (const char *key : {"test", "ses_prova", "sessione_test", "giocatore_test"})
            session().remove(QString::fromLatin1(key));
    }

    Test record() const { return *DaoTest::getTestByIdStagione(idStagione); }
    Test heldRecord() const { return session().get(QStringLiteral("test")).value<Test>(); }

    QList<int> playerIds() const
    {
        QList<int> ids;
        for (const Giocatore &g : stagione().getGiocatori())
            ids << g.getId();
        return ids;
    }

    // The session's stored text of each player, "id:VEL_RV_PA_FOR", in player order.
    static QStringList stored(int idSessione)
    {
        QStringList out;
        Statement st = db().prepare(
            QStringLiteral("SELECT id_giocatore, voto FROM voto_test WHERE id_sessione = ? ORDER BY id_giocatore"));
        st.bind(1, idSessione);
        while (st.step())
            out << QString::number(st.integer(0)) + QLatin1Char(':') + st.text(1);
        return out;
    }

    // Set ORVALDA_GRABS to a folder to keep a picture of the window as the coach sees it.
    void grab(const QString &name) const
    {
        const QString folder = qEnvironmentVariable("ORVALDA_GRABS");
        if (!folder.isEmpty())
            doc->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
};
