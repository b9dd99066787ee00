#include "app/logwriter/LogWriter.h"

#include "app/logwriter/LogWriterProtocol.h"
#include "platform/Descriptors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// How long a write waits for the lock on the log file. Another lumora-log holds it only for one
// write, far less than this even on a loaded machine; any other program of the user's may hold it
// as long as it likes (`flock FILE sleep 60`), and meanwhile the pipe fills and the app blocks in
// its next write to standard error. Past this the write goes on without the lock, so a stall of
// the app on its log stays short of what a desktop takes for a hung window.
constexpr int kLockWaitMs = 1000;

std::int64_t monotonicMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Holds the exclusive lock on the open log file for one write, when it is got within `waitMs`
// (0: only when it is free now). flock has no timed wait: it is tried at short intervals, which
// costs nothing while the lock is free, as it is but for the moments another launch writes.
class FileLock
{
public:
    FileLock(int fd, int waitMs)
        : m_fd(fd)
    {
        const std::int64_t deadline = monotonicMs() + waitMs;
        for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 10)) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return; // no locks here (ENOLCK): nothing to wait for
            const std::int64_t left = deadline - monotonicMs();
            if (left <= 0)
                return;
            ::poll(nullptr, 0, int(std::min<std::int64_t>(pauseMs, left)));
        }
    }
    ~FileLock()
    {
        if (m_held)
            ::flock(m_fd, LOCK_UN);
    }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool held() const { return m_held; }

private:
    const int m_fd;
    bool m_held = false;
};

} // namespace

// The log file and its bound. Data never goes past limit - fullLine - 1: the room kept is for the
// line that says the log is full, after a line break when the file does not end with one. A file
// bigger than that, or one that ends with that line, is full already (whichever writer wrote the
// line, however much room it left): nothing more goes in.
//
// Each write happens under the file's lock when it is got within kLockWaitMs. After a wait that
// ran out, writes only try it until it is got again: a program that keeps the file locked costs
// one wait, not one per write. Without the lock the bound still counts the file's real size.
class LogWriter::Sink
{
public:
    Sink(int fd, std::int64_t limit)
        : m_fd(fd)
        , m_full(LogWriterProtocol::fullLine(limit))
        , m_dataLimit(limit - std::int64_t(m_full.size()) - 1)
    {}
    ~Sink() { ::close(m_fd); }
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;

    void write(const char *data, std::size_t size)
    {
        if (size == 0 || m_isFull)
            return;
        const FileLock lock(m_fd, m_lockMissed ? 0 : kLockWaitMs);
        m_lockMissed = !lock.held();
        struct stat st = {};
        if (::fstat(m_fd, &st) != 0)
            return;
        const std::int64_t filled = std::int64_t(st.st_size);
        if (filled > m_dataLimit || endsWithFullLine(filled)) {
            m_isFull = true;
            return;
        }
        const std::int64_t room = m_dataLimit - filled;
        if (std::int64_t(size) <= room) {
            append(data, size);
            return;
        }
        // The whole lines that still fit go in, then the line that says the log is full.
        const std::size_t lastBreak = std::string_view(data, std::size_t(room)).rfind('\n');
        if (lastBreak != std::string_view::npos)
            append(data, lastBreak + 1);
        m_isFull = true;
        const std::string last = endsWithLineBreak() ? m_full : '\n' + m_full;
        Descriptors::writeAll(m_fd, last.data(), last.size());
    }

private:
    void append(const char *data, std::size_t size)
    {
        const std::size_t written = Descriptors::writeAll(m_fd, data, size);
        if (written > 0)
            m_lineEnded = data[written - 1] == '\n';
    }

    // Whether the file, `filled` bytes long, ends with the line that says it is full. Not readable:
    // no, as far as this writer knows (it has not written the line, or it would not ask).
    bool endsWithFullLine(std::int64_t filled) const
    {
        const std::size_t size = m_full.size();
        if (filled < std::int64_t(size))
            return false;
        std::string tail(size, '\0');
        return ::pread(m_fd, tail.data(), size, filled - std::int64_t(size)) == ssize_t(size) &&
               tail == m_full;
    }

    // Whether the file (whoever wrote its end) ends with a line break; under the lock.
    bool endsWithLineBreak() const
    {
        struct stat st = {};
        char last = '\n';
        if (::fstat(m_fd, &st) != 0 || st.st_size == 0)
            return true;
        if (::pread(m_fd, &last, 1, st.st_size - 1) != 1)
            return m_lineEnded; // not readable: what this writer wrote last
        return last == '\n';
    }

    const int m_fd;
    const std::string m_full;
    const std::int64_t m_dataLimit;
    bool m_isFull = false;
    bool m_lineEnded = true;
    // The last wait for the lock ran out, and the lock has not been got since.
    bool m_lockMissed = false;
};

LogWriter::LogWriter(int data, int control, int forward, std::int64_t earlyLimit)
    : m_data(data)
    , m_control(control)
    , m_forward(forward)
    , m_earlyLimit(std::max<std::int64_t>(earlyLimit, 0))
{}

LogWriter::~LogWriter() = default;

void LogWriter::run()
{
    static char buffer[64 * 1024];
    for (;;) {
        pollfd fds[2] = {{m_data, POLLIN, 0}, {m_control, POLLIN, 0}};
        if (::poll(fds, m_control >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (m_control >= 0 && fds[1].revents != 0)
            readDecision();
        if (fds[0].revents == 0)
            continue;
        const ssize_t n = ::read(m_data, buffer, sizeof buffer);
        if (n > 0)
            take(buffer, std::size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    // Every writer is gone.
    if (m_mode == Mode::Waiting)
        startWriting(Mode::Forward);
    m_escaped.clear();
    m_escaper.finish(m_escaped);
    write(m_escaped);
}

void LogWriter::take(const char *data, std::size_t size)
{
    if (m_mode == Mode::Waiting) {
        // Kept up to the bound: beyond it the log would be full anyway.
        const std::size_t room = std::size_t(m_earlyLimit) - m_early.size();
        m_early.append(data, std::min(size, room));
        return;
    }
    m_escaped.clear();
    m_escaper.feed(std::string_view(data, size), m_escaped);
    write(m_escaped);
}

void LogWriter::write(const std::string &text)
{
    if (m_mode == Mode::File)
        m_sink->write(text.data(), text.size());
    else if (m_mode == Mode::Forward)
        Descriptors::writeAll(m_forward, text.data(), text.size());
}

void LogWriter::readDecision()
{
    using namespace LogWriterProtocol;
    char bytes[kMessageSize];
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    iovec io = {bytes, sizeof bytes};
    msghdr message = {};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
    ssize_t n = -1;
    do {
        n = ::recvmsg(m_control, &message, 0);
    } while (n < 0 && errno == EINTR);
    int fd = -1;
    for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS)
            std::memcpy(&fd, CMSG_DATA(c), sizeof fd);
    }
    // The rest of a message the socket handed over in parts.
    for (ssize_t more = 0; n > 0 && std::size_t(n) < kMessageSize; n += more) {
        more = ::recv(m_control, bytes + n, kMessageSize - std::size_t(n), 0);
        if (more < 0 && errno == EINTR)
            more = 0;
        else if (more <= 0)
            n = -1;
    }
    ::close(m_control);
    m_control = -1;
    if (n == ssize_t(kMessageSize) && bytes[0] == kToFile && fd >= 0) {
        std::int64_t limit = 0;
        std::memcpy(&limit, bytes + 1, sizeof limit);
        m_sink = std::make_unique<Sink>(fd, limit);
        letGoOfForward();
        startWriting(Mode::File);
        return;
    }
    if (fd >= 0)
        ::close(fd);
    // No log file, or the app went before it had one.
    startWriting(Mode::Forward);
}

void LogWriter::letGoOfForward()
{
    // Nothing goes there any more, and whoever reads the app's original standard error (a
    // pipeline, a `$(...)`, a launcher) waits for its end, which must come with the app's, not
    // with the last program the app opened. /dev/null takes the number, so that nothing made or
    // written later lands on it; should it not open, the number is closed all the same (nothing
    // here makes a descriptor after the hand-over).
    if (!Descriptors::pointAtNull(m_forward))
        ::close(m_forward);
}

void LogWriter::startWriting(Mode mode)
{
    m_mode = mode;
    const std::string early = std::move(m_early);
    m_early = {};
    take(early.data(), early.size());
}
