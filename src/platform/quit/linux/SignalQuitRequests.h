#pragma once

#include "platform/quit/SystemQuitRequests.h"

#include <QObject>
#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP as quit requests (POSIX: the same on macOS). The signal handler only
// writes the signal's number into a socket pair; a socket notifier on the main thread reads it and
// calls the quit handler, so no Qt or allocating call ever runs in the handler. Once a SIGTERM or
// SIGINT has come (or quitStarted()), the handler itself ends the process on the next one (their
// default action, with a line on standard error); a SIGHUP never counts.
//
// One instance at a time owns the three signals; its end gives them back their former
// disposition. It may be made before the application object (main does so first thing): the
// requests are then read once a handler is set with the event loop's thread ready for it. The
// socket pair is made once and stays open for the whole process, so a handler running while an
// instance goes never writes into a descriptor that was closed (or reused) meanwhile.
class SignalQuitRequests final : public SystemQuitRequests
{
public:
    SignalQuitRequests();
    ~SignalQuitRequests() override;
    SignalQuitRequests(const SignalQuitRequests &) = delete;
    SignalQuitRequests &operator=(const SignalQuitRequests &) = delete;

    void setQuitHandler(QuitHandler handler) override;
    void quitStarted() override;

    // False when the socket pair or a handler could not be set up (logged); the signals then keep
    // their former disposition.
    bool isWatching() const { return m_watching; }

private:
    void readRequests();

    struct sigaction m_former[3] = {};
    bool m_watching = false;
    QObject m_context;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QuitHandler m_handler;
};
