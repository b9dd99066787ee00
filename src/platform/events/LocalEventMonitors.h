#pragma once

#include "platform/events/MonitoredEvent.h"

#include <QObject>
#include <QtGlobal>
#include <functional>
#include <map>

// Watches the pointer events sent to this application's own windows, through one event filter on
// the application. Every event reaches its window unchanged. An event that Qt passes on from a
// window to a widget, or from a widget to its parent, is reported once.
//
// Main thread only; handlers may add or remove monitors.
class LocalEventMonitors : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const MonitoredEvent &)>;
    using Token = quint64; // 0 is no monitor

    static LocalEventMonitors *shared();

    // 0 when nothing was installed (no application object, empty mask or no handler).
    Token addMonitor(quint64 mask, Handler handler);
    void removeMonitor(Token token);
    int monitorCount() const { return int(m_monitors.size()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    LocalEventMonitors() = default;

    struct Entry
    {
        quint64 mask;
        Handler handler;
    };
    std::map<Token, Entry> m_monitors;
    Token m_nextToken = 1;
    bool m_filterInstalled = false;
    // The last event reported, so the copies Qt sends to widgets and parents are not reported
    // again.
    int m_lastType = 0;
    quint64 m_lastTimestamp = 0;
    QPoint m_lastPosition;
};
