#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

// Small operations on the standard user-defaults store, used by the translation panel's
// preferences.

// The stored object, or an invalid QVariant when the key is missing.
QVariant mm_read(const QString &key);

// The stored object when it exists and is of `type`; otherwise stores `defaultValue` under the key
// (with mm_write) and returns it. All numbers (booleans, integers, doubles) count as one kind, as
// the store does not keep 2.0 apart from 2; a list of texts counts as a QStringList.
QVariant mm_read(const QString &key, const QVariant &defaultValue, QMetaType type);

// Typed form of the above: mm_read<QString>("key", "fallback").
template <class T> T mm_read(const QString &key, const T &defaultValue)
{
    return mm_read(key, QVariant::fromValue(defaultValue), QMetaType::fromType<T>())
        .template value<T>();
}

// Stores the object under the key and synchronises the store.
void mm_write(const QVariant &object, const QString &key);
