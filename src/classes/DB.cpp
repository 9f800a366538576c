/*
 * Prepares and runs one statement on the passed or shared connection.
 */
#include "DB.h"

#include "App.h"
#include "Database.h"
#include "Statement.h"

void DB::query(const QString &sql, Database *connection)
{
    App::getConnection(connection).prepare(sql).exec();
}
