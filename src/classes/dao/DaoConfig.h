#pragma once

#include <QString>

class Database;

// The key/value settings of table `config`. Every key and value is a bound parameter.
// Without a connection the shared one is used; the migration of a backup file passes its own.
// Statement errors reach the caller.
class DaoConfig
{
public:
    DaoConfig() = delete;

    // The stored value, or defaultValue (a null QString unless given) when the key has no row.
    static QString get_config(const QString &key, Database *connection = nullptr,
                              const QString &defaultValue = QString());
    static bool exists(const QString &key, Database *connection = nullptr);
    static void set_config(const QString &key, const QString &value, Database *connection = nullptr);
    static void remove_config(const QString &key, Database *connection = nullptr);
};
