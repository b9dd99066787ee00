#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What the file at `path` holds, whole; empty when it cannot be read (missing, not yet made).
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
