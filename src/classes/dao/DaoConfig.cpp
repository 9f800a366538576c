/*
 * Keeps settings as key and value rows, using a null QString as the sign for a missing key. A
 * stored NULL is therefore read as an empty string, and set_config relies on that difference to
 * choose between insert and update.
 */
#include "DaoConfig.h"

#include "App.h"
#include "Database.h"
#include "Statement.h"

QString DaoConfig::get_config(const QString &key, Database *connection, const QString &defaultValue)
{
    Statement st = App::getConnection(connection).prepare(QStringLiteral("SELECT value FROM config WHERE key = :key"));
    st.bind(":key", key);
    QString result;
    // The value counts if exactly one row has the key; none or several give defaultValue.
    int rows = 0;
    while (st.step()) {
        ++rows;
        result = st.isNull(0) ? QString() : st.text(0);
        if (result.isNull())
            result = QLatin1String("");
    }
    return rows == 1 ? result : defaultValue;
}

bool DaoConfig::exists(const QString &key, Database *connection)
{
    return !get_config(key, connection).isNull();
}

void DaoConfig::set_config(const QString &key, const QString &value, Database *connection)
{
    Database &db = App::getConnection(connection);
    // Null is stored as empty text, so the key still exists after a null value is set.
    const QString stored = value.isNull() ? QLatin1String("") : value;
    if (get_config(key, &db).isNull()) {
        Statement st = db.prepare(QStringLiteral("INSERT INTO config (key, value) VALUES (:key, :value)"));
        st.bind(":key", key).bind(":value", stored).exec();
    } else {
        Statement st = db.prepare(QStringLiteral("UPDATE config SET value = :value WHERE key = :key"));
        st.bind(":value", stored).bind(":key", key).exec();
    }
}

void DaoConfig::remove_config(const QString &key, Database *connection)
{
    Statement st = App::getConnection(connection).prepare(QStringLiteral("DELETE FROM config WHERE key = :key"));
    st.bind(":key", key).exec();
}
