/*
 * Hands out the current season's test record, from the session when the one held there fits and
 * from DaoTest otherwise, and puts changed records back.
 */
#include "TestStagione.h"

#include "App.h"
#include "Session.h"
#include "SessionKeys.h"
#include "dao/DaoTest.h"
#include "entity/Stagione.h"

#include <QDebug>

std::optional<Test> TestStagione::carica()
{
    Session &session = App::getSession();
    const QVariant stagione = session.get(SessionKeys::CUR_STAGIONE);
    if (!stagione.canConvert<Stagione>())
        return std::nullopt;
    // A negative id counts as no season.
    const int idStagione = stagione.value<Stagione>().getId();
    if (idStagione < 0)
        return std::nullopt;

    // The ids are compared because a record from another season may still be held after the season
    // changes.
    const QVariant held = session.get(SessionKeys::TEST);
    if (held.canConvert<Test>() && held.value<Test>().get_id_stag() == idStagione)
        return held.value<Test>();

    std::optional<Test> test;
    try {
        test = DaoTest::getTestByIdStagione(idStagione);
    } catch (const std::exception &e) {
        qDebug() << "TestStagione::carica:" << e.what();
        return std::nullopt;
    }
    // Kept in the session, so the next call needs no database read.
    if (test)
        salva(*test);
    return test;
}

void TestStagione::salva(const Test &test)
{
    App::getSession().set(SessionKeys::TEST, QVariant::fromValue(test));
}
