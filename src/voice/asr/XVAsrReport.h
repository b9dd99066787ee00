#pragma once

#include <QString>

// One report of a recognition engine, as the session callback receives it (ok, text, isLast,
// status).
struct XVAsrReport
{
    bool ok = false;
    QString text;
    bool isLast = false;
    qint64 status = 0;

    bool operator==(const XVAsrReport &) const = default;
};
