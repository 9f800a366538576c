#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

// The dictionary of evaluation structures, players' marks, test measures and votes. A value class:
// copies are cheap (implicitly shared) and independent, and it travels in a QVariant
// (QVariant::fromValue(dict), v.value<MyDict>()), also nested inside another MyDict or a QVariantList.
//
// Keys are texts; an integer key is the same key as its decimal text (set(3, x) and get("3") meet), so a
// dictionary read back from its serialized form answers to the keys it was written with. A key whose value
// is null (an invalid QVariant) counts as absent for get and exists, but is still counted by size and listed
// by keys until delete_key removes it. Keys are enumerated in the order they were first set; callers that
// need a numeric order use intKeysSorted.
//
// Values are QVariants: QString, int, double, bool, QVariantList (arrays) or another MyDict.
class MyDict
{
public:
    MyDict() = default;

    QVariant get(const QString &key, const QVariant &defaultValue = QVariant()) const;
    QVariant get(int key, const QVariant &defaultValue = QVariant()) const
    {
        return get(QString::number(key), defaultValue);
    }
    bool exists(const QString &key) const;
    bool exists(int key) const { return exists(QString::number(key)); }

    void set(const QString &key, const QVariant &value);
    void set(int key, const QVariant &value) { set(QString::number(key), value); }
    void delete_key(const QString &key);
    void delete_key(int key) { delete_key(QString::number(key)); }

    // Every key, null-valued ones included, in the order they were first set.
    QStringList keys() const { return m_order; }
    // Every key read as a whole number (0 for a key that is none), ascending.
    QList<int> intKeysSorted() const;
    int size() const { return int(m_order.size()); }
    bool isEmpty() const { return m_order.isEmpty(); }

    // The value itself, null included; for copying a dictionary entry by entry.
    QVariant value(const QString &key) const { return m_values.value(key); }

    // A dictionary of what a deserialized value holds: a MyDict as it is, an array by its indices
    // ("0", "1", ...), a QVariantMap or QVariantHash by its keys; anything else gives an empty one.
    static MyDict fromVariant(const QVariant &value);
    QVariant toVariant() const { return QVariant::fromValue(*this); }

    // Same keys with equal values; the order of the keys does not count.
    bool operator==(const MyDict &other) const;
    bool operator!=(const MyDict &other) const { return !(*this == other); }

private:
    QStringList m_order;
    QHash<QString, QVariant> m_values;
};

Q_DECLARE_METATYPE(MyDict)
