#include "platform/events/LocalEventMonitors.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <vector>

LocalEventMonitors *LocalEventMonitors::shared()
{
    static auto *instance = new LocalEventMonitors;
    return instance;
}

LocalEventMonitors::Token LocalEventMonitors::addMonitor(quint64 mask, Handler handler)
{
    auto *app = QCoreApplication::instance();
    if (!app || mask == 0 || !handler)
        return 0;
    if (!m_filterInstalled) {
        app->installEventFilter(this);
        m_filterInstalled = true;
    }
    const Token token = m_nextToken++;
    m_monitors.emplace(token, Entry{mask, std::move(handler)});
    return token;
}

void LocalEventMonitors::removeMonitor(Token token)
{
    m_monitors.erase(token);
}

bool LocalEventMonitors::eventFilter(QObject *watched, QEvent *event)
{
    if (m_monitors.empty())
        return QObject::eventFilter(watched, event);

    MonitoredEvent seen;
    quint64 timestamp = 0;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        seen.type = MonitoredEvent::typeFor(event->type(), mouse->button(), mouse->buttons());
        seen.globalPosition = mouse->globalPosition().toPoint();
        timestamp = mouse->timestamp();
        break;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        seen.type = MonitoredEvent::ScrollWheel;
        seen.globalPosition = wheel->globalPosition().toPoint();
        timestamp = wheel->timestamp();
        break;
    }
    default:
        return QObject::eventFilter(watched, event);
    }

    // Qt hands one input event to its window, then a copy to the widget under the pointer, and
    // the same event again to each parent that the child leaves it to.
    const bool repeat = seen.type == m_lastType && timestamp == m_lastTimestamp &&
                        seen.globalPosition == m_lastPosition;
    m_lastType = seen.type;
    m_lastTimestamp = timestamp;
    m_lastPosition = seen.globalPosition;
    if (repeat)
        return QObject::eventFilter(watched, event);

    // A handler may add or remove monitors: call the ones present now, if still present.
    std::vector<Token> tokens;
    for (const auto &[token, entry] : m_monitors) {
        if (seen.matches(entry.mask))
            tokens.push_back(token);
    }
    for (Token token : tokens) {
        auto it = m_monitors.find(token);
        if (it == m_monitors.end())
            continue;
        Handler handler = it->second.handler;
        handler(seen);
    }
    return QObject::eventFilter(watched, event);
}
