#pragma once

#include <QDebug>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace mm_detail {
// The text of a key or object in a description: a text as it is, a number in decimal, anything
// else as QDebug prints it.
template <class T> QString descriptionText(const T &value)
{
    if constexpr (std::is_convertible_v<T, QString>) {
        return QString(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_same_v<T, QVariant>) {
        if (value.template canConvert<QString>())
            return value.toString();
    }
    QString text;
    QDebug(&text).noquote().nospace() << value;
    return text;
}
} // namespace mm_detail

// A dictionary that keeps the order in which its keys were added ("sorted" in the operation names
// means that order; nothing is sorted by value). Positions passed in must lie within 0..count-1;
// an out-of-range position is logged and ignored (or gives a default-constructed value).
//
// Copying is explicit through mutableCopy(); the copy constructor is deleted, as copy() is.
template <class K, class V> class MMOrderedDictionary
{
public:
    // Callback of the enumerations: key, object, position, stop flag.
    using EnumerationBlock = std::function<void(const K &, const V &, qsizetype, bool *)>;

    MMOrderedDictionary() = default;
    explicit MMOrderedDictionary(qsizetype capacity)
    {
        m_dictionary.reserve(capacity);
        m_array.reserve(capacity);
    }
    MMOrderedDictionary(MMOrderedDictionary &&) noexcept = default;
    MMOrderedDictionary &operator=(MMOrderedDictionary &&) noexcept = default;
    MMOrderedDictionary(const MMOrderedDictionary &) = delete;
    MMOrderedDictionary &operator=(const MMOrderedDictionary &) = delete;

    static MMOrderedDictionary dictionary() { return MMOrderedDictionary(); }
    static MMOrderedDictionary dictionaryWithCapacity(qsizetype capacity)
    {
        return MMOrderedDictionary(capacity);
    }

    // Each object stored under the key before it, in order; nothing when a key repeats.
    static std::optional<MMOrderedDictionary>
    initWithKeysAndObjects(const QList<std::pair<K, V>> &keysAndObjects)
    {
        MMOrderedDictionary result(keysAndObjects.size());
        for (const auto &[key, object] : keysAndObjects)
            result.setObject(object, key);
        if (result.count() != keysAndObjects.size())
            return std::nullopt;
        return result;
    }

    // The given order over the given contents; nothing unless `sortedKeys` names every key of
    // `keysAndObjects` exactly once and no other key.
    static std::optional<MMOrderedDictionary> initWithSortedKeys(const QList<K> &sortedKeys,
                                                                 const QHash<K, V> &keysAndObjects)
    {
        if (sortedKeys.size() != keysAndObjects.size())
            return std::nullopt;
        QSet<K> seen;
        for (const K &key : sortedKeys) {
            if (!keysAndObjects.contains(key) || seen.contains(key))
                return std::nullopt;
            seen.insert(key);
        }
        MMOrderedDictionary result;
        result.m_array = sortedKeys;
        result.m_dictionary = keysAndObjects;
        return result;
    }

    MMOrderedDictionary mutableCopy() const
    {
        MMOrderedDictionary result;
        result.m_dictionary = m_dictionary;
        result.m_array = m_array;
        result.m_moveToLastWhenUpdateValue = m_moveToLastWhenUpdateValue;
        return result;
    }

    // Not supported: an immutable copy would break the order's invariants for callers that
    // expect to mutate; use mutableCopy().
    [[noreturn]] MMOrderedDictionary copy() const
    {
        const QString reason =
            QStringLiteral("-[MMOrderedDictionary copy] not supported, please use mutableCopy!");
        qCritical().noquote() << reason;
        throw std::logic_error(reason.toStdString());
    }

    bool moveToLastWhenUpdateValue() const { return m_moveToLastWhenUpdateValue; }
    void setMoveToLastWhenUpdateValue(bool on) { m_moveToLastWhenUpdateValue = on; }

    void setObject(const V &object, const K &key)
    {
        if (!m_dictionary.contains(key)) {
            m_array.append(key);
        } else if (m_moveToLastWhenUpdateValue) {
            m_array.removeOne(key);
            m_array.append(key);
        }
        m_dictionary.insert(key, object);
    }

    // Stores the object under the key at `index`.
    void setObjectAtIndex(const V &object, qsizetype index)
    {
        if (!checkIndex(index, "setObject:atIndex:"))
            return;
        m_dictionary.insert(m_array.at(index), object);
    }

    // A key already present is taken out first, then placed at `index` (0..count after that).
    void insertObject(const V &object, const K &key, qsizetype index)
    {
        if (m_dictionary.contains(key)) {
            m_array.removeOne(key);
            m_dictionary.remove(key);
        }
        if (index < 0 || index > m_array.size()) {
            qWarning().noquote() << "MMOrderedDictionary insertObject: position" << index
                                 << "outside 0 ..." << m_array.size() << "; appended instead";
            index = m_array.size();
        }
        m_array.insert(index, key);
        m_dictionary.insert(key, object);
    }

    void removeObjectAtIndex(qsizetype index)
    {
        if (!checkIndex(index, "removeObjectAtIndex:"))
            return;
        m_dictionary.remove(m_array.takeAt(index));
    }

    void removeObjectForKey(const K &key)
    {
        m_array.removeOne(key);
        m_dictionary.remove(key);
    }

    void removeAllObjects()
    {
        m_array.clear();
        m_dictionary.clear();
    }

    qsizetype count() const { return m_array.size(); }
    bool contains(const K &key) const { return m_dictionary.contains(key); }

    // The contents without their order.
    QHash<K, V> keysAndObjects() const { return m_dictionary; }

    K keyAtIndex(qsizetype index) const
    {
        return checkIndex(index, "keyAtIndex:") ? m_array.at(index) : K();
    }
    // A default-constructed object when the key is missing.
    V objectForKey(const K &key) const { return m_dictionary.value(key); }
    V objectAtIndex(qsizetype index) const
    {
        return checkIndex(index, "objectAtIndex:") ? m_dictionary.value(m_array.at(index)) : V();
    }

    // In no particular order.
    QList<K> allKeys() const { return m_dictionary.keys(); }
    QList<V> allValues() const { return m_dictionary.values(); }

    QList<K> sortedKeys() const { return m_array; }
    QList<K> reverseSortedKeys() const { return QList<K>(m_array.rbegin(), m_array.rend()); }
    QList<V> sortedValues() const
    {
        QList<V> values;
        values.reserve(m_array.size());
        for (const K &key : m_array)
            values.append(m_dictionary.value(key));
        return values;
    }
    QList<V> reverseSortedValues() const
    {
        QList<V> values = sortedValues();
        std::reverse(values.begin(), values.end());
        return values;
    }
    // Snapshots of the keys to walk, in order and in reverse order.
    QList<K> keyEnumerator() const { return sortedKeys(); }
    QList<K> reverseKeyEnumerator() const { return reverseSortedKeys(); }

    // The callback may change the dictionary: the walk goes over the keys as they were.
    void enumerateKeysAndObjectsUsingBlock(const EnumerationBlock &block) const
    {
        const QList<K> keys = m_array;
        bool stop = false;
        for (qsizetype i = 0; i < keys.size() && !stop; ++i)
            block(keys.at(i), m_dictionary.value(keys.at(i)), i, &stop);
    }
    void reverseEnumerateKeysAndObjectsUsingBlock(const EnumerationBlock &block) const
    {
        const QList<K> keys = m_array;
        bool stop = false;
        for (qsizetype i = keys.size() - 1; i >= 0 && !stop; --i)
            block(keys.at(i), m_dictionary.value(keys.at(i)), i, &stop);
    }

    // "{\n", one "\t[i] key = object;\n" line per key in order, then "}", each line prefixed by
    // `indent` tabs.
    QString descriptionWithLocale(int indent = 0) const
    {
        const QString prefix(indent, QLatin1Char('\t'));
        QString text = prefix + QStringLiteral("{\n");
        for (qsizetype i = 0; i < m_array.size(); ++i) {
            const K &key = m_array.at(i);
            text += QStringLiteral("%1\t[%2] %3 = %4;\n")
                        .arg(prefix, QString::number(i), mm_detail::descriptionText(key),
                             mm_detail::descriptionText(m_dictionary.value(key)));
        }
        return text + prefix + QLatin1Char('}');
    }
    QString description() const { return descriptionWithLocale(0); }

private:
    bool checkIndex(qsizetype index, const char *operation) const
    {
        if (index >= 0 && index < m_array.size())
            return true;
        qWarning().noquote() << "MMOrderedDictionary" << operation << "position" << index
                             << "outside 0 ..." << m_array.size() - 1;
        return false;
    }

    QHash<K, V> m_dictionary;
    QList<K> m_array;
    bool m_moveToLastWhenUpdateValue = false;
};
