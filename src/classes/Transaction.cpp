#include "Transaction.h"

#include "Database.h"

#include <QDebug>

#include <sqlite3.h>

Transaction::Transaction(Database &db) : m_db(db)
{
    m_db.exec(QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (m_done || !m_db.isOpen())
        return;
    // Not through exec(): a rollback must never be refused by fault injection nor throw here.
    if (sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK && m_db.inTransaction())
        qWarning() << "rollback failed:" << sqlite3_errmsg(m_db.handle());
}

void Transaction::commit()
{
    m_db.exec(QStringLiteral("COMMIT"));
    m_done = true;
}
