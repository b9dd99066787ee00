#pragma once

#include <QByteArray>
#include <QFile>

// Whether a library whose file name starts with `prefix` is mapped into this process.
inline bool libraryLoaded(const QByteArray &prefix)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        if (slash >= 0 && line.mid(slash + 1).startsWith(prefix))
            return true;
    }
    return false;
}
