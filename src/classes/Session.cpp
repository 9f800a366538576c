/*
 * Keeps the screens' shared values in a hash where a stored null counts as absent: get() returns
 * the caller's default and exists() is false, though the key remains.
 */
#include "Session.h"

QVariant Session::get(const QString &key, const QVariant &defaultValue) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd() || isNullValue(*it))
        return defaultValue;
    return *it;
}

bool Session::exists(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it != m_values.constEnd() && !isNullValue(*it);
}

void Session::set(const QString &key, const QVariant &value)
{
    m_values.insert(key, value);
}

void Session::remove(const QString &key)
{
    m_values.remove(key);
}
