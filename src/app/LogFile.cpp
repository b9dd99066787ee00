#include "app/LogFile.h"

#include "platform/ThreadStart.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageLogContext>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <mutex>
#include <poll.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

// Writes what it can; the number of bytes written.
qint64 writeAll(int fd, const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size_t(size - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

// The log file and its bound, written from any thread (Qt's messages) and by the pipe's thread.
class Sink
{
public:
    Sink(int fd, qint64 limit, qint64 size)
        : m_fd(fd)
        , m_full(LogFile::fullLine(limit))
        , m_limit(limit)
        , m_size(size)
    {}

    int fd() const { return m_fd; }

    bool isFull() const
    {
        std::lock_guard lock(m_mutex);
        return m_isFull;
    }

    void write(const char *data, qint64 size)
    {
        if (size <= 0)
            return;
        std::lock_guard lock(m_mutex);
        if (m_isFull)
            return;
        // Room stays for the line that says the log is full, on a line of its own.
        const qint64 room = m_limit - m_full.size() - 1 - m_size;
        if (size <= room) {
            append(data, size);
            return;
        }
        // The whole lines that still fit go in.
        const size_t lastBreak =
            std::string_view(data, size_t(std::max<qint64>(room, 0))).rfind('\n');
        if (lastBreak != std::string_view::npos)
            append(data, qint64(lastBreak) + 1);
        m_isFull = true;
        const QByteArray last = m_lineEnded ? m_full : '\n' + m_full;
        m_size += writeAll(m_fd, last.constData(), last.size());
    }

private:
    void append(const char *data, qint64 size)
    {
        const qint64 written = writeAll(m_fd, data, size);
        m_size += written;
        if (written > 0)
            m_lineEnded = data[written - 1] == '\n';
    }

    mutable std::mutex m_mutex;
    const int m_fd;
    const QByteArray m_full;
    const qint64 m_limit;
    qint64 m_size;
    bool m_isFull = false;
    bool m_lineEnded = true;
};

// Copies what reaches descriptors 1 and 2 through the pipe into the sink.
class Pump
{
public:
    Pump(Sink *sink, int readFd, int stopRead, int stopWrite)
        : m_sink(sink)
        , m_read(readFd)
        , m_stopRead(stopRead)
        , m_stopWrite(stopWrite)
    {}

    void start()
    {
        m_thread = std::thread([this] { run(); });
    }

    // Takes what is still in the pipe and ends the thread; the process's own writers are gone by
    // then (a child that inherited the pipe cannot hold the exit up: one round is taken).
    void finish()
    {
        const char stop = 's';
        while (::write(m_stopWrite, &stop, 1) < 0 && errno == EINTR) {
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    static constexpr int kBufferSize = 64 * 1024;
    static constexpr int kReadsPerRound = 64;

    void run()
    {
        ThreadStart::enter();
        pollfd fds[2] = {{m_read, POLLIN, 0}, {m_stopRead, POLLIN, 0}};
        for (;;) {
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                break;
            }
            // A bounded share per round, so that a writer that never pauses cannot hold the stop
            // up.
            const Copied copied = copyAvailable();
            if (copied == Copied::Failed)
                break;
            if (copied == Copied::End || fds[1].revents != 0)
                return;
        }
        // The pipe can no longer be read: its writers go straight into the file rather than
        // block on a full pipe.
        ::dup2(m_sink->fd(), STDOUT_FILENO);
        ::dup2(m_sink->fd(), STDERR_FILENO);
    }

    enum class Copied { More, End, Failed };

    // Copies what the pipe holds now, in kReadsPerRound reads at most.
    Copied copyAvailable()
    {
        for (int i = 0; i < kReadsPerRound;) {
            const ssize_t n = ::read(m_read, m_buffer, kBufferSize);
            if (n > 0) {
                m_sink->write(m_buffer, n);
                ++i;
            } else if (n == 0) {
                return Copied::End;
            } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return Copied::More;
            } else if (errno != EINTR) {
                return Copied::Failed;
            }
        }
        return Copied::More;
    }

    Sink *m_sink;
    const int m_read;
    const int m_stopRead;
    const int m_stopWrite;
    std::thread m_thread;
    char m_buffer[kBufferSize];
};

// Set once and kept to the end of the process: the message handler and the exit use them.
Sink *g_sink = nullptr;
Pump *g_pump = nullptr;

void writeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString text = qFormatLogMessage(type, context, message);
    if (text.isNull())
        return;
    const QByteArray line = text.toLocal8Bit() + '\n';
    g_sink->write(line.constData(), line.size());
}

// At exit: what printf and the libraries wrote is taken from the pipe, and whatever is written
// after that goes straight into the file, or nowhere once it is full.
void finishAtExit()
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    g_pump->finish();
    if (!g_sink->isFull()) {
        ::dup2(g_sink->fd(), STDOUT_FILENO);
        ::dup2(g_sink->fd(), STDERR_FILENO);
    }
}

void closeAll(std::initializer_list<int> fds)
{
    const int saved = errno;
    for (int fd : fds)
        if (fd >= 0)
            ::close(fd);
    errno = saved;
}

bool makePipe(int fds[2])
{
    if (::pipe(fds) != 0)
        return false;
    ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
    return true;
}

} // namespace

int LogFile::openFolder(const QString &folder)
{
    return ::open(QFile::encodeName(folder).constData(),
                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int LogFile::openForAppend(int folderFd, const QString &name, bool *created)
{
    const QByteArray native = QFile::encodeName(name);
    // Not blocking: a FIFO without a reader is refused (ENXIO) instead of waited on.
    const int flags = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool made = true;
    int fd = ::openat(folderFd, native.constData(), flags | O_CREAT | O_EXCL, kFileMode);
    if (fd < 0 && errno == EEXIST) {
        made = false;
        fd = ::openat(folderFd, native.constData(), flags);
    }
    if (fd < 0)
        return -1;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        closeAll({fd});
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, O_APPEND);
    // The log keeps what was dictated: the user's alone, whatever the umask or an earlier run left.
    if ((st.st_mode & 07777) != kFileMode)
        ::fchmod(fd, kFileMode);
    if (created)
        *created = made;
    return fd;
}

int LogFile::openForAppend(const QString &path, bool *created)
{
    const QFileInfo info(path);
    const int folder = openFolder(info.absolutePath());
    if (folder < 0)
        return -1;
    const int fd = openForAppend(folder, info.fileName(), created);
    closeAll({folder});
    return fd;
}

QByteArray LogFile::fullLine(qint64 limit)
{
    return QStringLiteral(
               "The log file is full (%1 bytes): the rest of this run's log is dropped\n")
        .arg(limit)
        .toUtf8();
}

bool LogFile::redirectStandardStreams(int fd, qint64 limit)
{
    struct stat st = {};
    if (g_sink || ::fstat(fd, &st) != 0) {
        closeAll({fd});
        return false;
    }
    int data[2] = {-1, -1};
    int stop[2] = {-1, -1};
    if (!makePipe(data) || !makePipe(stop)) {
        closeAll({fd, data[0], data[1], stop[0], stop[1]});
        return false;
    }
    ::fcntl(data[0], F_SETFL, O_NONBLOCK);
    auto *sink = new Sink(fd, limit, st.st_size);
    auto *pump = new Pump(sink, data[0], stop[0], stop[1]);
    try {
        pump->start();
    } catch (const std::system_error &) {
        delete pump;
        delete sink;
        closeAll({fd, data[0], data[1], stop[0], stop[1]});
        return false;
    }
    g_sink = sink;
    g_pump = pump;
    qInstallMessageHandler(&writeMessage);
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(data[1], STDOUT_FILENO);
    ::dup2(data[1], STDERR_FILENO);
    ::close(data[1]);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::atexit(&finishAtExit);
    return true;
}
