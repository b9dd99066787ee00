#pragma once

#include <QString>
#include <functional>

// The system asking the application to quit from outside: a logout, `kill`, Ctrl+C in the
// terminal that started it. The application answers the way its own quit item does, so that
// settings are written and helper processes end.
//
// The requests are watched from the moment the backend is made (main makes it before anything
// else); one that arrives before a handler is set waits for it. The handler runs on the main
// thread, from the event loop, once per request. Once the user has asked to quit (a request to
// terminate or interrupt, which the backend counts itself, or quitStarted() for the app's own quit
// item), a further request to terminate or interrupt ends the process at once: a teardown that
// hangs can still be ended the usual way. A hang-up (a closed terminal, or sent along with a
// logout's SIGTERM) is a request to quit, but it neither ends the process nor lets a later request
// end it: the teardown it starts runs to its end.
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
