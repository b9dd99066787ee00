#pragma once

#include "platform/events/GlobalEventMonitor.h"

#include <map>
#include <vector>

// Delivers scripted events of other applications to the installed monitors.
class FakeGlobalEventMonitor final : public GlobalEventMonitor
{
public:
    bool isAvailable() override { return m_available; }
    Token addMonitor(quint64 mask, Handler handler) override
    {
        if (!m_available || mask == 0 || !handler)
            return 0;
        const Token token = m_nextToken++;
        m_monitors.emplace(token, Entry{mask, std::move(handler)});
        ++m_added;
        return token;
    }
    void removeMonitor(Token token) override { m_monitors.erase(token); }

    // Calls every monitor whose mask holds the event's type, as the desktop would.
    void deliver(int type, QPoint globalPosition = {}, QScreen *screen = nullptr)
    {
        const MonitoredEvent event{type, globalPosition, screen};
        std::vector<Token> tokens;
        for (const auto &[token, entry] : m_monitors) {
            if (event.matches(entry.mask))
                tokens.push_back(token);
        }
        for (Token token : tokens) {
            auto it = m_monitors.find(token);
            if (it != m_monitors.end()) {
                Handler handler = it->second.handler;
                handler(event);
            }
        }
    }

    void setAvailable(bool available) { m_available = available; }
    int monitorCount() const { return int(m_monitors.size()); }
    // Monitors ever added, removed ones included.
    int addedCount() const { return m_added; }

private:
    struct Entry
    {
        quint64 mask;
        Handler handler;
    };
    bool m_available = true;
    std::map<Token, Entry> m_monitors;
    Token m_nextToken = 1;
    int m_added = 0;
};
