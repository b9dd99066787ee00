#pragma once

#include <QHash>
#include <QMap>
#include <optional>

// Each object to its key; nothing when two keys share an object (the inverse would lose one).
template <class K, class V>
std::optional<QHash<V, K>> mm_reverseKeysAndObjectsDictionary(const QHash<K, V> &dictionary)
{
    QHash<V, K> result;
    result.reserve(dictionary.size());
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        result.insert(it.value(), it.key());
    if (result.size() != dictionary.size())
        return std::nullopt;
    return result;
}

template <class K, class V>
std::optional<QMap<V, K>> mm_reverseKeysAndObjectsDictionary(const QMap<K, V> &dictionary)
{
    QMap<V, K> result;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        result.insert(it.value(), it.key());
    if (result.size() != dictionary.size())
        return std::nullopt;
    return result;
}
