#pragma once

#include "platform/events/MonitoredEvent.h"

#include <QtGlobal>
#include <functional>
#include <memory>

class GlobalEventMonitor;

// An event monitor that can be started and stopped again: it watches the pointer events of a mask
// inside this application (local), in other applications (global), or both, and calls one
// handler for each. Local events reach their windows unchanged.
//
// Main thread only. The local monitor reads the handler at each event, so a handler set after
// `start` is used there; the global one keeps the handler current at `start`. The destructor
// stops the monitor.
class MMEventMonitor
{
public:
    using Handler = std::function<void(const MonitoredEvent &)>;

    enum Kind : uint { Local = 0, Global = 1, Both = 2 };

    // A new monitor, not started. Any type other than 0 or 1 watches both.
    static std::unique_ptr<MMEventMonitor> monitorWithType(uint type, quint64 mask,
                                                           Handler handler);
    static std::unique_ptr<MMEventMonitor> localMonitorWithEvent(quint64 mask, Handler handler);
    static std::unique_ptr<MMEventMonitor> globalMonitorWithEvent(quint64 mask, Handler handler);
    static std::unique_ptr<MMEventMonitor> bothMonitorWithEvent(quint64 mask, Handler handler);

    MMEventMonitor(uint type, quint64 mask, Handler handler);
    ~MMEventMonitor();
    MMEventMonitor(const MMEventMonitor &) = delete;
    MMEventMonitor &operator=(const MMEventMonitor &) = delete;

    // Stops first, so a running monitor is never installed twice.
    void start();
    // Removes the installed monitors; stopping a stopped monitor does nothing.
    void stop();

    uint type() const { return m_type; }
    quint64 mask() const { return m_mask; }
    const Handler &handler() const { return m_handler; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // The tokens of the installed monitors: set while running, unless the platform refused.
    bool hasLocalMonitor() const { return m_localMonitor != 0; }
    bool hasGlobalMonitor() const { return m_globalMonitor != 0; }

private:
    uint m_type;
    quint64 m_mask;
    Handler m_handler;
    quint64 m_localMonitor = 0;
    quint64 m_globalMonitor = 0;
    GlobalEventMonitor *m_globalHost = nullptr; // where the global monitor was installed
};
