#include "DB.h"

#include "App.h"
#include "Database.h"
#include "Statement.h"

void DB::query(const QString &sql, Database *connection)
{
    Database &db = connection ? *connection : App::getConnection();
    db.prepare(sql).exec();
}
