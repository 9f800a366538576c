#pragma once

#include <QString>

class Database;

// Runs one statement text that takes no bound values and returns no rows. Callers build such
// texts from constants and numbers only, never from text typed by the coach.
class DB
{
public:
    DB() = delete;
    static void query(const QString &sql, Database *connection = nullptr);
};
