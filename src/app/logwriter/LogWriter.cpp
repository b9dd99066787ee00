#include "app/logwriter/LogWriter.h"

#include "app/logwriter/LogWriterProtocol.h"
#include "platform/Descriptors.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds the exclusive lock on the open log file for one write.
class FileLock
{
public:
    explicit FileLock(int fd)
        : m_fd(fd)
    {
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FileLock() { ::flock(m_fd, LOCK_UN); }
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

private:
    const int m_fd;
};

} // namespace

// The log file and its bound. Data never goes past limit - fullLine - 1: the room kept is for the
// line that says the log is full, after a line break when the file does not end with one. A file
// bigger than that has the line already (or was full before this run): nothing more goes in.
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
        const FileLock lock(m_fd);
        struct stat st = {};
        if (::fstat(m_fd, &st) != 0)
            return;
        const std::int64_t filled = std::int64_t(st.st_size);
        if (filled > m_dataLimit) {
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
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) {
        ::close(m_forward);
        return;
    }
    ::dup2(null, m_forward);
    ::close(null);
}

void LogWriter::startWriting(Mode mode)
{
    m_mode = mode;
    const std::string early = std::move(m_early);
    m_early = {};
    take(early.data(), early.size());
}
