#include "support/LogRecorder.h"

#include <QMutex>

namespace {
QMutex s_mutex;
QStringList s_messages;
QtMessageHandler s_previous = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&s_mutex);
        s_messages.append(message);
    }
    if (s_previous)
        s_previous(type, context, message);
}
} // namespace

LogRecorder::LogRecorder()
{
    QMutexLocker lock(&s_mutex);
    s_messages.clear();
    s_previous = qInstallMessageHandler(record);
    m_previous = s_previous;
}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&s_mutex);
    s_previous = nullptr;
}

QStringList LogRecorder::messages() const
{
    QMutexLocker lock(&s_mutex);
    return s_messages;
}

QStringList LogRecorder::matching(const QStringList &prefixes) const
{
    QStringList out;
    for (const QString &m : messages()) {
        for (const QString &p : prefixes) {
            if (m.startsWith(p)) {
                out << m;
                break;
            }
        }
    }
    return out;
}

void LogRecorder::clear()
{
    QMutexLocker lock(&s_mutex);
    s_messages.clear();
}
