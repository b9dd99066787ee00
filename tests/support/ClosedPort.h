#pragma once

// A loopback port that refuses connections: one that was free a moment ago (bound on 127.0.0.1
// port 0, then closed). A connection to it ends with "connection refused".
//
//     const QString dead = closedPortUrl("/api/x"); // "http://127.0.0.1:<port>/api/x"

#include <QString>

quint16 closedTestPort();
QString closedPortUrl(const QString &path = QString());
