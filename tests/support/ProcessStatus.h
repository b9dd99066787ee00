#pragma once

#include <QByteArray>
#include <QByteArrayList>

// Whether `signal` is set in the field `field` ("SigBlk", "SigIgn") of a /proc/<pid>/status text.
// A missing field counts as set, so that a check that the signal is clear fails.
inline bool statusHasSignal(const QByteArray &status, const QByteArray &field, int signal)
{
    for (const QByteArray &line : status.split('\n')) {
        if (line.startsWith(field + ':'))
            return (line.mid(field.size() + 1).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) &
                   1;
    }
    return true;
}
