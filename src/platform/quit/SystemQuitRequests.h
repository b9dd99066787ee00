#pragma once

#include <QString>
#include <functional>

// The system asking the application to quit from outside: a logout, `kill`, Ctrl+C in the
// terminal that started it. The application answers the way its own quit item does, so that
// settings are written and helper processes end.
//
// The requests are watched from the moment the backend is made; one that arrives before a handler
// is set waits for it. The handler runs on the main thread, from the event loop, once per request.
class SystemQuitRequests
{
public:
    // The request, as the system names it ("SIGTERM"), for the log.
    using QuitHandler = std::function<void(const QString &request)>;

    virtual ~SystemQuitRequests() = default;

    // A later call replaces the handler; null leaves the requests waiting.
    virtual void setQuitHandler(QuitHandler handler) = 0;
};
