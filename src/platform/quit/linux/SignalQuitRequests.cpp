#include "platform/quit/linux/SignalQuitRequests.h"

#include "platform/linux/LinuxPlatform.h"

#include <QDebug>
#include <QSocketNotifier>
#include <QStringList>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The end the handler writes to; -1 while nobody watches. A lock-free atomic is safe to read in a
// signal handler.
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

void onSignal(int signal)
{
    const int saved = errno;
    const int end = g_writeEnd.load(std::memory_order_relaxed);
    if (end >= 0) {
        const auto byte = static_cast<unsigned char>(signal);
        // Non-blocking: when the socket is full, requests are waiting already.
        [[maybe_unused]] const ssize_t n = ::write(end, &byte, 1);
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

// Close-on-exec (no child inherits the pair) and non-blocking, set one by one: macOS has no
// SOCK_CLOEXEC.
bool prepareEnd(int fd)
{
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 &&
           fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

} // namespace

SignalQuitRequests::SignalQuitRequests()
{
    if (g_writeEnd.load() >= 0) {
        qWarning().noquote() << "Quit signals are watched already; this watcher stays idle";
        return;
    }
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, m_sockets) != 0 || !prepareEnd(m_sockets[0]) ||
        !prepareEnd(m_sockets[1])) {
        qWarning().noquote() << "Quit signals cannot be watched:" << std::strerror(errno);
        for (int &end : m_sockets) {
            if (end >= 0)
                close(end);
            end = -1;
        }
        return;
    }
    g_writeEnd.store(m_sockets[1]);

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

    // Off until there is a handler: a request waits in the socket meanwhile.
    m_notifier = std::make_unique<QSocketNotifier>(m_sockets[0], QSocketNotifier::Read);
    m_notifier->setEnabled(false);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &m_context,
                     [this] { readRequests(); });
    m_watching = true;
}

SignalQuitRequests::~SignalQuitRequests()
{
    if (!m_watching)
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &m_former[i], nullptr);
    g_writeEnd.store(-1);
    m_notifier.reset();
    close(m_sockets[0]);
    close(m_sockets[1]);
}

void SignalQuitRequests::setQuitHandler(QuitHandler handler)
{
    m_handler = std::move(handler);
    if (m_notifier)
        m_notifier->setEnabled(bool(m_handler));
}

void SignalQuitRequests::readRequests()
{
    QStringList requests;
    unsigned char bytes[16];
    for (;;) {
        const ssize_t n = ::read(m_sockets[0], bytes, sizeof bytes);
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
