#pragma once

#include <QStringList>
#include <QtMessageHandler>

// Records every log message while it exists (and still passes it on to the previous handler).
// One recorder at a time, on the main thread's tests.
class LogRecorder
{
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder &) = delete;
    LogRecorder &operator=(const LogRecorder &) = delete;

    QStringList messages() const;
    // The messages that start with one of `prefixes`, in order.
    QStringList matching(const QStringList &prefixes) const;
    void clear();

private:
    QtMessageHandler m_previous = nullptr;
};
