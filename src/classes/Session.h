#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

// The run-time dictionary shared by the screens: the open season, the entity being edited and the
// values handed from one screen to the next. A key that is absent and a key holding null read the same.
class Session
{
public:
    QVariant get(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool exists(const QString &key) const;
    void set(const QString &key, const QVariant &value);
    void remove(const QString &key);

    // Typed read of a value stored with QVariant::fromValue; the default when absent or of another type.
    template <typename T> T value(const QString &key, const T &defaultValue = T()) const
    {
        const QVariant v = get(key);
        return v.canConvert<T>() ? v.value<T>() : defaultValue;
    }

    static bool isNullValue(const QVariant &v) { return !v.isValid() || v.isNull(); }

private:
    QHash<QString, QVariant> m_values;
};
