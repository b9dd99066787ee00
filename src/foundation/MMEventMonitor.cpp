#include "foundation/MMEventMonitor.h"

#include "platform/Platform.h"
#include "platform/events/GlobalEventMonitor.h"
#include "platform/events/LocalEventMonitors.h"

std::unique_ptr<MMEventMonitor> MMEventMonitor::monitorWithType(uint type, quint64 mask,
                                                                Handler handler)
{
    return std::make_unique<MMEventMonitor>(type, mask, std::move(handler));
}

std::unique_ptr<MMEventMonitor> MMEventMonitor::localMonitorWithEvent(quint64 mask, Handler handler)
{
    return monitorWithType(Local, mask, std::move(handler));
}

std::unique_ptr<MMEventMonitor> MMEventMonitor::globalMonitorWithEvent(quint64 mask,
                                                                       Handler handler)
{
    return monitorWithType(Global, mask, std::move(handler));
}

std::unique_ptr<MMEventMonitor> MMEventMonitor::bothMonitorWithEvent(quint64 mask, Handler handler)
{
    return monitorWithType(Both, mask, std::move(handler));
}

MMEventMonitor::MMEventMonitor(uint type, quint64 mask, Handler handler)
    : m_type(type)
    , m_mask(mask)
    , m_handler(std::move(handler))
{}

MMEventMonitor::~MMEventMonitor()
{
    stop();
}

void MMEventMonitor::start()
{
    stop();
    if (m_type != Global) {
        // Removed by stop(), which the destructor calls, so `this` outlives the callback.
        m_localMonitor =
            LocalEventMonitors::shared()->addMonitor(m_mask, [this](const MonitoredEvent &event) {
                if (!m_handler)
                    return;
                Handler handler = m_handler; // the handler may replace itself
                handler(event);
            });
    }
    if (m_type != Local && m_handler) {
        m_globalHost = Platform::get<GlobalEventMonitor>();
        m_globalMonitor = m_globalHost->addMonitor(m_mask, m_handler);
    }
}

void MMEventMonitor::stop()
{
    if (m_localMonitor) {
        LocalEventMonitors::shared()->removeMonitor(m_localMonitor);
        m_localMonitor = 0;
    }
    if (m_globalMonitor) {
        m_globalHost->removeMonitor(m_globalMonitor);
        m_globalMonitor = 0;
    }
}
