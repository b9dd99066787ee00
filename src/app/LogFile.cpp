#include "app/LogFile.h"

#include "platform/CloseOnExec.h"
#include "platform/PrintableText.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <initializer_list>
#include <memory>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#if defined(__linux__)
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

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

void closeAll(std::initializer_list<int> fds)
{
    const int saved = errno;
    for (int fd : fds)
        if (fd >= 0)
            ::close(fd);
    errno = saved;
}

// The log file and its bound.
class Sink
{
public:
    Sink(int fd, qint64 limit, qint64 size)
        : m_fd(fd)
        , m_full(LogFile::fullLine(limit))
        , m_limit(limit)
        , m_size(size)
    {}

    void write(const char *data, qint64 size)
    {
        if (size <= 0 || m_isFull)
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

    const int m_fd;
    const QByteArray m_full;
    const qint64 m_limit;
    qint64 m_size;
    bool m_isFull = false;
    bool m_lineEnded = true;
};

// Escapes the control characters of what goes into the log, line by line (line breaks stay). A
// character cut in two by the pipe waits for its end.
class Escaper
{
public:
    QByteArray feed(const char *data, qint64 size)
    {
        QByteArray bytes = m_carry + QByteArray(data, size);
        const qsizetype cut = incompleteTail(bytes);
        m_carry = bytes.right(cut);
        bytes.chop(cut);
        return escaped(bytes);
    }
    QByteArray finish()
    {
        const QByteArray rest = std::exchange(m_carry, {});
        return escaped(rest);
    }

private:
    // The bytes of a UTF-8 sequence at the end that still lacks some of its bytes.
    static qsizetype incompleteTail(const QByteArray &bytes)
    {
        for (qsizetype back = 1; back <= std::min<qsizetype>(3, bytes.size()); ++back) {
            const auto byte = uchar(bytes[bytes.size() - back]);
            if ((byte & 0xC0) == 0x80)
                continue; // a continuation byte: look further back
            const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            return length > back ? back : 0;
        }
        return 0;
    }

    static bool needsEscaping(const QByteArray &bytes)
    {
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = uchar(bytes[i]);
            if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F)
                return true;
            // C1 controls, U+0080 to U+009F.
            if (byte == 0xC2 && i + 1 < bytes.size() && uchar(bytes[i + 1]) >= 0x80 &&
                uchar(bytes[i + 1]) <= 0x9F)
                return true;
        }
        return false;
    }

    static QByteArray escaped(const QByteArray &bytes)
    {
        if (!needsEscaping(bytes))
            return bytes;
        QByteArrayList lines = bytes.split('\n');
        for (QByteArray &line : lines)
            line = printableText(QString::fromUtf8(line)).toUtf8();
        return lines.join('\n');
    }

    QByteArray m_carry;
};

// What the app tells the writer, once: 'F' and the file's bound, with the file's descriptor, or
// 'N' when there is no log file.
constexpr qsizetype kDecisionSize = 1 + sizeof(qint64);

// The log writer's process: reads the pipe until every writer is gone.
class Writer
{
public:
    Writer(int data, int control, qint64 earlyLimit)
        : m_data(data)
        , m_control(control)
        , m_earlyLimit(earlyLimit)
    {}

    [[noreturn]] void run()
    {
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
            const ssize_t n = ::read(m_data, m_buffer, sizeof m_buffer);
            if (n > 0)
                take(m_buffer, n);
            else if (n == 0 || errno != EINTR)
                break;
        }
        // Every writer is gone.
        if (m_mode == Mode::Waiting)
            forwardFromNowOn();
        if (m_sink) {
            const QByteArray rest = m_escaper.finish();
            m_sink->write(rest.constData(), rest.size());
        }
        ::_exit(0);
    }

private:
    enum class Mode { Waiting, File, Forward };

    void take(const char *data, qint64 size)
    {
        switch (m_mode) {
        case Mode::Waiting:
            // Kept up to the bound: beyond it the log would be full anyway.
            m_early.append(data, std::min<qint64>(size, m_earlyLimit - m_early.size()));
            break;
        case Mode::File: {
            const QByteArray text = m_escaper.feed(data, size);
            m_sink->write(text.constData(), text.size());
            break;
        }
        case Mode::Forward:
            writeAll(STDERR_FILENO, data, size);
            break;
        }
    }

    void readDecision()
    {
        char bytes[kDecisionSize];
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
        for (ssize_t more = 0; n > 0 && n < kDecisionSize; n += more) {
            more = ::recv(m_control, bytes + n, size_t(kDecisionSize - n), 0);
            if (more < 0 && errno == EINTR)
                more = 0;
            else if (more <= 0)
                n = -1;
        }
        closeAll({m_control});
        m_control = -1;
        if (n == kDecisionSize && bytes[0] == 'F' && fd >= 0) {
            qint64 limit = 0;
            std::memcpy(&limit, bytes + 1, sizeof limit);
            writeToFile(fd, limit);
            return;
        }
        closeAll({fd});
        // No log file, or the app went before it had one.
        if (m_mode == Mode::Waiting)
            forwardFromNowOn();
    }

    void writeToFile(int fd, qint64 limit)
    {
        struct stat st = {};
        ::fstat(fd, &st);
        m_sink = std::make_unique<Sink>(fd, limit, qint64(st.st_size));
        m_mode = Mode::File;
        const QByteArray early = std::exchange(m_early, {});
        take(early.constData(), early.size());
    }

    void forwardFromNowOn()
    {
        m_mode = Mode::Forward;
        const QByteArray early = std::exchange(m_early, {});
        take(early.constData(), early.size());
    }

    const int m_data;
    int m_control;
    const qint64 m_earlyLimit;
    Mode m_mode = Mode::Waiting;
    QByteArray m_early;
    std::unique_ptr<Sink> m_sink;
    Escaper m_escaper;
    char m_buffer[64 * 1024];
};

// Closes every descriptor but those in `keep` (sorted).
void closeAllBut(std::initializer_list<int> keep)
{
    int from = 0;
    for (int fd : keep) {
        for (int i = from; i < fd; ++i)
            ::close(i);
        from = fd + 1;
    }
#if defined(__linux__) && defined(SYS_close_range)
    if (::syscall(SYS_close_range, unsigned(from), ~0U, 0) == 0)
        return;
#endif
    const int last = int(std::min<long>(::sysconf(_SC_OPEN_MAX), 65536));
    for (int fd = from; fd < last; ++fd)
        ::close(fd);
}

// In the writer's process, which does nothing else.
[[noreturn]] void becomeWriter(int data, int control, qint64 earlyLimit)
{
#if defined(__linux__)
    ::prctl(PR_SET_NAME, "lumora-log", 0, 0, 0);
#endif
    // The writer outlives the app's quit and crash: a Ctrl+C in the terminal, a hang-up or a
    // logout reach every process of the group, and the writer ends only when its pipe does.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE})
        ::sigaction(signal, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Standard error stays: it is where the log goes when there is no file. The writer holds
    // nothing else of the app's (its standard output, a terminal, the quit signals' sockets).
    // Nor does it keep the folder it was started in from being unmounted.
    [[maybe_unused]] const int moved = ::chdir("/");
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
    }
    const int movedData = ::fcntl(data, F_DUPFD, 3);
    const int movedControl = ::fcntl(control, F_DUPFD, 3);
    ::dup2(movedData, 3);
    ::dup2(movedControl, 4);
    closeAllBut({STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO, 3, 4});
    static Writer writer(3, 4, earlyLimit);
    writer.run();
}

// The app's side of the writer.
int g_control = -1;     // to the writer, until the log file is handed over
int g_originalOut = -1; // standard output and error as the app was started with them
int g_originalErr = -1;
bool g_writerStarted = false;

void restoreOriginalStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
    if (g_originalOut >= 0)
        ::dup2(g_originalOut, STDOUT_FILENO);
    if (g_originalErr >= 0)
        ::dup2(g_originalErr, STDERR_FILENO);
}

// Tells the writer its decision; the writer is done with the app's side afterwards.
bool sendDecision(char kind, qint64 limit, int fd)
{
    char bytes[kDecisionSize];
    bytes[0] = kind;
    std::memcpy(bytes + 1, &limit, sizeof limit);
    iovec io = {bytes, sizeof bytes};
    msghdr message = {};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        message.msg_control = space;
        message.msg_controllen = sizeof space;
        cmsghdr *c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof fd);
    }
#if defined(MSG_NOSIGNAL)
    const int flags = MSG_NOSIGNAL;
#else
    const int flags = 0;
#endif
    ssize_t n = -1;
    do {
        n = ::sendmsg(g_control, &message, flags);
    } while (n < 0 && errno == EINTR);
    for (ssize_t more = 0; n > 0 && n < kDecisionSize; n += more) {
        more = ::send(g_control, bytes + n, size_t(kDecisionSize - n), flags);
        if (more < 0 && errno == EINTR)
            more = 0;
        else if (more <= 0)
            n = -1;
    }
    closeAll({g_control, g_originalOut, g_originalErr});
    g_control = g_originalOut = g_originalErr = -1;
    return n == kDecisionSize;
}

struct Log
{
    QByteArray name;
    qint64 modified;
};

// The app's own logs in the folder open at `dir`, but `current`.
QList<Log> listLogs(int dir, const QString &current)
{
    static const QRegularExpression logName(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.log$)"));
    QList<Log> logs;
    const int listed = CloseOnExec::duplicate(dir);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        closeAll({listed});
        return logs;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == current || !logName.match(name).hasMatch())
            continue;
        struct stat st = {};
        if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        logs.append({QByteArray(entry->d_name), qint64(st.st_mtime)});
    }
    ::closedir(entries);
    return logs;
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

void LogFile::prune(const QString &folder, const QString &current, const QDateTime &now)
{
    // Through the folder's own descriptor: a link put in its place midway is not followed.
    const int dir = openFolder(folder);
    if (dir < 0)
        return;
    QList<Log> logs = listLogs(dir, QFileInfo(current).fileName());
    std::sort(logs.begin(), logs.end(),
              [](const Log &a, const Log &b) { return a.modified > b.modified; });
    const qint64 oldest = now.addDays(-kKeptDays).toSecsSinceEpoch();
    int kept = 1; // the current log, whatever its time
    for (const Log &log : std::as_const(logs)) {
        if (kept < kKeptFiles && log.modified >= oldest)
            ++kept;
        else if (::unlinkat(dir, log.name.constData(), 0) != 0)
            qWarning().noquote() << "An old log file could not be removed:"
                                 << QFile::decodeName(log.name);
    }
    ::close(dir);
}

bool LogFile::startWriter(qint64 limit)
{
    if (g_writerStarted || ::isatty(STDOUT_FILENO))
        return false;
    int data[2] = {-1, -1};
    int control[2] = {-1, -1};
    if (!CloseOnExec::makePipe(data) || !CloseOnExec::makeSocketPair(control)) {
        closeAll({data[0], data[1]});
        return false;
    }
    // No signal handler runs in the writer before it has set its own dispositions.
    sigset_t all, former;
    sigfillset(&all);
    ::sigprocmask(SIG_SETMASK, &all, &former);
    // Forked twice: the writer is no child of the app, which then never has to reap it.
    const pid_t middle = ::fork();
    if (middle == 0) {
        if (::fork() == 0)
            becomeWriter(data[0], control[1], limit);
        ::_exit(0);
    }
    int status = 0;
    while (middle > 0 && ::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    ::sigprocmask(SIG_SETMASK, &former, nullptr);
    closeAll({data[0], control[1]});
    if (middle < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        closeAll({data[1], control[0]});
        return false;
    }
    g_writerStarted = true;
    g_control = control[0];
    g_originalOut = CloseOnExec::duplicate(STDOUT_FILENO, 3);
    g_originalErr = CloseOnExec::duplicate(STDERR_FILENO, 3);
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(data[1], STDOUT_FILENO);
    ::dup2(data[1], STDERR_FILENO);
    ::close(data[1]);
    // A pipe would buffer printf's lines until the exit, and lose them in a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return true;
}

bool LogFile::redirectStandardStreams(int fd, qint64 limit)
{
    if (g_control < 0) {
        closeAll({fd});
        return false;
    }
    if (fd < 0) {
        keepStandardStreams();
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int originalOut = CloseOnExec::duplicate(g_originalOut, 3);
    const int originalErr = CloseOnExec::duplicate(g_originalErr, 3);
    const bool sent = sendDecision('F', limit, fd);
    closeAll({fd});
    if (!sent) {
        // The writer is gone: its pipe has no reader left.
        if (originalOut >= 0)
            ::dup2(originalOut, STDOUT_FILENO);
        if (originalErr >= 0)
            ::dup2(originalErr, STDERR_FILENO);
    }
    closeAll({originalOut, originalErr});
    return sent;
}

void LogFile::keepStandardStreams()
{
    if (g_control < 0)
        return;
    restoreOriginalStreams();
    sendDecision('N', 0, -1);
}
