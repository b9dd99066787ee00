#pragma once

#include "platform/quit/SystemQuitRequests.h"

#include <QStringList>

// The system's quit requests in memory: request() delivers one to the handler as the event loop
// would, and quitStarted() is counted, so a test can check that the app said it began to quit.
class FakeSystemQuitRequests : public SystemQuitRequests
{
public:
    int quitsStarted = 0;

    void setQuitHandler(QuitHandler handler) override { m_handler = std::move(handler); }
    void quitStarted() override { ++quitsStarted; }

    bool hasHandler() const { return bool(m_handler); }
    // False when no handler is set (the request would wait).
    bool request(const QString &name)
    {
        if (!m_handler)
            return false;
        const QuitHandler handler = m_handler;
        handler(name);
        return true;
    }

private:
    QuitHandler m_handler;
};
