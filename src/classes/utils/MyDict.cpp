/*
 * Keeps a dictionary in two members that must agree: a hash for lookup and a list that holds each
 * hash key once, in the order of first insertion. set and delete_key change both together, and
 * fromVariant fills its result through set, so the pairing holds there too. get and exists share
 * one null test.
 */
#include "MyDict.h"

#include <algorithm>

namespace {
bool isNullValue(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}
} // namespace

QVariant MyDict::get(const QString &key, const QVariant &defaultValue) const
{
    const auto it = m_values.constFind(key);
    if (it == m_values.cend() || isNullValue(*it))
        return defaultValue;
    return *it;
}

bool MyDict::exists(const QString &key) const
{
    const auto it = m_values.constFind(key);
    return it != m_values.cend() && !isNullValue(*it);
}

void MyDict::set(const QString &key, const QVariant &value)
{
    auto it = m_values.find(key);
    // Only a new key joins the order list; overwriting a key, even one that holds null, keeps its
    // place.
    if (it == m_values.end()) {
        m_order.append(key);
        m_values.insert(key, value);
    } else {
        *it = value;
    }
}

void MyDict::delete_key(const QString &key)
{
    if (m_values.remove(key))
        m_order.removeOne(key);
}

QList<int> MyDict::intKeysSorted() const
{
    // Keys that read as the same number each give an entry: "0", "2" and "x" return 0, 0, 2.
    QList<int> result;
    result.reserve(m_order.size());
    for (const QString &key : m_order)
        result.append(key.toInt());
    std::sort(result.begin(), result.end());
    return result;
}

MyDict MyDict::fromVariant(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<MyDict>())
        return value.value<MyDict>();
    MyDict d;
    switch (value.typeId()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        const QVariantList list = value.toList();
        for (qsizetype i = 0; i < list.size(); ++i)
            d.set(QString::number(i), list.at(i));
        break;
    }
    case QMetaType::QVariantMap: {
        // A QVariantMap iterates by key text, so "10" is set before "2".
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            d.set(it.key(), it.value());
        break;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            d.set(it.key(), it.value());
        break;
    }
    default:
        break;
    }
    return d;
}

bool MyDict::operator==(const MyDict &other) const
{
    // With equal sizes, finding each key of this dictionary in the other proves the key sets
    // equal.
    if (m_values.size() != other.m_values.size())
        return false;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const auto found = other.m_values.constFind(it.key());
        if (found == other.m_values.cend() || *found != it.value())
            return false;
    }
    return true;
}
