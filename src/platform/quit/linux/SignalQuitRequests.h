#pragma once

#include "platform/quit/SystemQuitRequests.h"

#include <QObject>
#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP as quit requests (POSIX: the same on macOS). The signal handler only
// writes the signal's number into a socket pair; a socket notifier on the main thread reads it and
// calls the quit handler, so no Qt or allocating call ever runs in the handler. One instance at a
// time owns the three signals; its end gives them back their former disposition.
class SignalQuitRequests final : public SystemQuitRequests
{
public:
    SignalQuitRequests();
    ~SignalQuitRequests() override;
    SignalQuitRequests(const SignalQuitRequests &) = delete;
    SignalQuitRequests &operator=(const SignalQuitRequests &) = delete;

    void setQuitHandler(QuitHandler handler) override;

    // False when the socket pair or a handler could not be set up (logged); the signals then keep
    // their former disposition.
    bool isWatching() const { return m_watching; }

private:
    void readRequests();

    int m_sockets[2] = {-1, -1}; // [0] read on the main thread, [1] written by the handler
    struct sigaction m_former[3] = {};
    bool m_watching = false;
    QObject m_context;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QuitHandler m_handler;
};
