#pragma once

#include "platform/events/MonitoredEvent.h"

#include <QtGlobal>
#include <functional>
#include <memory>

// Watches the pointer events that go to other applications' windows. An event over one of this
// application's own windows is not reported here (a local monitor sees it), so a monitor of both
// kinds sees each event once.
//
// Main thread only: monitors are added and removed there and handlers are called there. A handler
// keeps being called until its monitor is removed.
class GlobalEventMonitor
{
public:
    using Handler = std::function<void(const MonitoredEvent &)>;
    using Token = quint64; // 0 is no monitor

    virtual ~GlobalEventMonitor() = default;

    // False where the session offers no way to watch other applications (no X server, Wayland).
    virtual bool isAvailable() = 0;
    // Calls the handler for every event whose type bit is in the mask. 0 when nothing was
    // installed (unavailable, empty mask or no handler).
    virtual Token addMonitor(quint64 mask, Handler handler) = 0;
    // Removing 0 or a token already removed does nothing.
    virtual void removeMonitor(Token token) = 0;
};
