#pragma once

#include <QString>
#include <functional>

// The system asking the application to quit from outside: a logout, `kill`, Ctrl+C in the
// terminal that started it. The application answers the way its own quit item does, so that
// settings are written and helper processes end.
//
// The requests are watched from the moment the backend is made (main makes it before anything
// else); one that arrives before a handler is set waits for it. The handler runs on the main
// thread, from the event loop, once per request. Once the quit has begun (a first request, or
// quitStarted()), a further request to terminate or interrupt ends the process at once: a teardown
// that hangs can still be ended the usual way. A hang-up never does.
class SystemQuitRequests
{
public:
    // The request, as the system names it ("SIGTERM"), for the log.
    using QuitHandler = std::function<void(const QString &request)>;

    virtual ~SystemQuitRequests() = default;

    // A later call replaces the handler; null leaves the requests waiting.
    virtual void setQuitHandler(QuitHandler handler) = 0;
    // The application has begun to quit by its own way (the quit item, Ctrl+Q).
    virtual void quitStarted() = 0;
};
