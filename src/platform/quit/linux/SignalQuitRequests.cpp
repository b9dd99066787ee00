#include "platform/quit/linux/SignalQuitRequests.h"

#include "platform/CloseOnExec.h"
#include "platform/linux/LinuxPlatform.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QStringList>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The socket pair, made by the first instance and never closed: [0] read on the main thread, [1]
// written by the handler. Lock-free atomics are safe to use in a signal handler.
std::atomic<int> g_readEnd{-1};
std::atomic<int> g_writeEnd{-1};
// An instance owns the signals.
std::atomic<bool> g_owned{false};
// The user asked to quit (SIGTERM, SIGINT, the quit item): a further SIGTERM or SIGINT ends the
// process. A hang-up does not count.
std::atomic<bool> g_quitting{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

// Written as it stands: nothing in a signal handler may format or allocate.
void endAtOnce(int signal)
{
    static constexpr char kTerm[] = "SIGTERM received again while quitting: ending at once\n";
    static constexpr char kInt[] = "SIGINT received again while quitting: ending at once\n";
    const bool term = signal == SIGTERM;
    [[maybe_unused]] const ssize_t n =
        ::write(STDERR_FILENO, term ? kTerm : kInt, term ? sizeof kTerm - 1 : sizeof kInt - 1);
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    // Blocked while this handler runs: it ends the process as soon as the handler returns.
    raise(signal);
}

void onSignal(int signal)
{
    const int saved = errno;
    if (signal != SIGHUP && g_quitting.exchange(true)) {
        endAtOnce(signal);
    } else {
        const auto byte = static_cast<unsigned char>(signal);
        // Non-blocking: when the socket is full, requests are waiting already.
        [[maybe_unused]] const ssize_t n = ::write(g_writeEnd.load(), &byte, 1);
    }
    errno = saved;
}

QString signalName(int signal)
{
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

// Requests an earlier instance left unread are not this one's.
void dropWaitingRequests()
{
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(g_readEnd.load(), bytes, sizeof bytes);
        if (n <= 0 && !(n < 0 && errno == EINTR))
            break;
    }
}

} // namespace

SignalQuitRequests::SignalQuitRequests()
{
    if (g_owned.exchange(true)) {
        qWarning().noquote() << "Quit signals are watched already; this watcher stays idle";
        return;
    }
    if (g_writeEnd.load() < 0) {
        int ends[2] = {-1, -1};
        // Non-blocking: the handler must never wait on it.
        if (!CloseOnExec::makeSocketPair(ends, true)) {
            qWarning().noquote() << "Quit signals cannot be watched:" << std::strerror(errno);
            g_owned = false;
            return;
        }
        g_readEnd = ends[0];
        g_writeEnd = ends[1];
    }
    dropWaitingRequests();
    g_quitting = false;

    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &m_former[i]);
        // A signal ignored by whoever started the app (nohup, a background job) stays ignored.
        if (!(m_former[i].sa_flags & SA_SIGINFO) && m_former[i].sa_handler == SIG_IGN)
            continue;
        if (sigaction(kSignals[i], &action, nullptr) != 0)
            qWarning().noquote() << signalName(kSignals[i])
                                 << "cannot be watched:" << std::strerror(errno);
    }
    m_watching = true;
}

SignalQuitRequests::~SignalQuitRequests()
{
    if (!m_watching)
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &m_former[i], nullptr);
    m_notifier.reset();
    g_owned = false;
}

void SignalQuitRequests::setQuitHandler(QuitHandler handler)
{
    m_handler = std::move(handler);
    if (!m_watching)
        return;
    // Made with the first handler: the instance may be older than the application object.
    if (!m_notifier && m_handler) {
        m_notifier = std::make_unique<QSocketNotifier>(g_readEnd.load(), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &m_context,
                         [this] { readRequests(); });
    }
    // Off while there is no handler: a request waits in the socket meanwhile.
    if (m_notifier)
        m_notifier->setEnabled(bool(m_handler));
}

void SignalQuitRequests::quitStarted()
{
    g_quitting = true;
}

void SignalQuitRequests::readRequests()
{
    QStringList requests;
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(g_readEnd.load(), bytes, sizeof bytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i)
            requests << signalName(bytes[i]);
    }
    // The handler may replace itself (or this object's owner may go): work on a copy.
    const QuitHandler handler = m_handler;
    for (const QString &request : requests) {
        if (handler)
            handler(request);
    }
}

std::unique_ptr<SystemQuitRequests> createLinuxSystemQuitRequests()
{
    return std::make_unique<SignalQuitRequests>();
}
