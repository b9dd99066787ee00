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

// How long a write waits for the lock on the log folder. Another lumora-log holds it only for one
// write, far less than this even on a loaded machine; any other program of the user's may hold it
// as long as it likes (`flock FOLDER sleep 60`), and meanwhile the pipe fills and the app blocks in
// its next write to standard error. Past this the write goes on without the lock, so a stall of
// the app on its log stays short of what a desktop takes for a hung window.
constexpr int kLockWaitMs = 1000;

std::int64_t monotonicMs()
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

enum class Locking { Held, Busy, Unsupported };

// Takes the exclusive lock (flock) on `fd` when it is got within `waitMs` (0: only when it is free
// now). flock has no timed wait: it is tried at short intervals, which costs nothing while the
// lock is free, as it is but for the moments another launch writes.
Locking lockWithin(int fd, int waitMs)
{
    const std::int64_t deadline = monotonicMs() + waitMs;
    for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 10)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Locking::Held;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return Locking::Unsupported; // no locks here (ENOLCK, EINVAL): nothing to wait for
        const std::int64_t left = deadline - monotonicMs();
        if (left <= 0)
            return Locking::Busy;
        ::poll(nullptr, 0, int(std::min<std::int64_t>(pauseMs, left)));
    }
}

// UTF-8's continuation bytes: 10xxxxxx.
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

// The log file and its bound (LogWriterProtocol::dataLimit, isFull): the file's size alone tells
// whether it has been ended, so no text that comes through the pipe can end it. The writer that
// finds its data does not fit writes what fits up to the data limit, cut before a character that
// would be split, then the line that says the log is full: that leaves the file past the data
// limit, within the bound, and every writer takes it for full from then on.
//
// Each write happens under the lock of the log's folder when it is got within kLockWaitMs: the
// app's writers lock the folder, not the file, so a lock another program takes on the log file
// never stands in their way. Where the folder cannot be locked (no folder was handed over, or its
// file system has no such locks), the file's own lock serves instead. After a wait that ran out,
// writes only try the lock until it is got again: a program that keeps it costs one wait, not one
// per write; and the log says so, once per such wait.
class LogWriter::Sink
{
public:
    Sink(int fd, int folder, std::int64_t limit)
        : m_fd(fd)
        , m_folder(folder)
        , m_lockFd(folder >= 0 ? folder : fd)
        , m_limit(limit)
        , m_full(LogWriterProtocol::fullLine(limit))
        , m_dataLimit(LogWriterProtocol::dataLimit(limit))
    {}
    ~Sink()
    {
        ::close(m_fd);
        if (m_folder >= 0)
            ::close(m_folder);
    }
    Sink(const Sink &) = delete;
    Sink &operator=(const Sink &) = delete;

    void write(const char *data, std::size_t size)
    {
        if (size == 0 || m_isFull)
            return;
        const bool locked = lock();
        if (!m_lockNote.empty()) {
            std::string note;
            note.swap(m_lockNote);
            appendBounded(note.data(), note.size());
        }
        appendBounded(data, size);
        if (locked)
            ::flock(m_lockFd, LOCK_UN);
    }

private:
    // Takes the lock for one write: true when it is held.
    bool lock()
    {
        const int waitMs = m_lockMissed ? 0 : kLockWaitMs;
        Locking locking = lockWithin(m_lockFd, waitMs);
        if (locking == Locking::Unsupported && m_lockFd != m_fd) {
            // A file system without locks on folders: the file's own lock, as far as it goes.
            m_lockFd = m_fd;
            locking = lockWithin(m_lockFd, waitMs);
        }
        if (locking == Locking::Held) {
            m_lockMissed = false;
        } else if (locking == Locking::Busy && waitMs > 0) {
            m_lockMissed = true;
            m_lockNote =
                std::string("lumora-log: the log ") + (m_lockFd == m_fd ? "file" : "folder") +
                " has been locked by another program for " + std::to_string(kLockWaitMs / 1000) +
                " s: writing without the lock; two launches that share this file may "
                "overrun its bound\n";
        }
        return locking == Locking::Held;
    }

    void appendBounded(const char *data, std::size_t size)
    {
        struct stat st = {};
        if (m_isFull || ::fstat(m_fd, &st) != 0)
            return;
        const std::int64_t filled = std::int64_t(st.st_size);
        if (LogWriterProtocol::isFull(filled, m_limit)) {
            m_isFull = true;
            return;
        }
        const std::int64_t room = m_dataLimit - filled;
        if (std::int64_t(size) <= room) {
            append(data, size);
            return;
        }
        // What fits goes in, but a character that would be cut: the text is valid UTF-8, so
        // that means backing up over its continuation bytes (3 at most), to its first byte.
        std::size_t fits = std::size_t(room);
        for (int backed = 0; backed < 3 && fits > 0 && continuesCharacter(data[fits]); ++backed)
            --fits;
        append(data, fits);
        m_isFull = true;
        const std::string last = endsWithLineBreak() ? m_full : '\n' + m_full;
        Descriptors::writeAll(m_fd, last.data(), last.size());
    }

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
    const int m_folder;
    // The folder's, or the file's where the folder cannot be locked.
    int m_lockFd;
    const std::int64_t m_limit;
    const std::string m_full;
    const std::int64_t m_dataLimit;
    bool m_isFull = false;
    bool m_lineEnded = true;
    // The last wait for the lock ran out, and the lock has not been got since.
    bool m_lockMissed = false;
    // The line that says so, for the log ahead of the data.
    std::string m_lockNote;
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
    alignas(cmsghdr) char space[CMSG_SPACE(kMaxDescriptors * sizeof(int))] = {};
    iovec io = {bytes, sizeof bytes};
    msghdr message = {};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
#if defined(MSG_CMSG_CLOEXEC)
    const int flags = MSG_CMSG_CLOEXEC;
#else
    const int flags = 0;
#endif
    ssize_t n = -1;
    do {
        n = ::recvmsg(m_control, &message, flags);
    } while (n < 0 && errno == EINTR);
    // The log file, then its folder.
    int fds[kMaxDescriptors] = {-1, -1};
    std::size_t received = 0;
    for (cmsghdr *c = CMSG_FIRSTHDR(&message); n >= 0 && c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            if (received < kMaxDescriptors)
                fds[received++] = fd;
            else
                ::close(fd);
        }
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
    if (n == ssize_t(kMessageSize) && bytes[0] == kToFile && fds[0] >= 0) {
        std::int64_t limit = 0;
        std::memcpy(&limit, bytes + 1, sizeof limit);
        m_sink = std::make_unique<Sink>(fds[0], fds[1], limit);
        letGoOfForward();
        startWriting(Mode::File);
        return;
    }
    for (const int fd : fds)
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
