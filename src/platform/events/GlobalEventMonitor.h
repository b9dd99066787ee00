#pragma once

#include "platform/events/MonitoredEvent.h"

#include <QtGlobal>
#include <functional>
#include <memory>

// Watches the pointer events that go to other applications' windows. An event that goes to one of
// this application's own windows is not reported here (a local monitor sees it), so a monitor of
// both kinds sees each event once. Which window an event goes to is the window under the pointer,
// except while a button is held: from the press that began it until the last button is up, every
// event of the pointer goes to the window of that press, wherever it happens. So a drag begun in
// another application is reported to its release, over our windows too, and one begun on ours is
// not reported at all.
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
