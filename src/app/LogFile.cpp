#include "app/LogFile.h"

#include "app/logwriter/LogWriterProtocol.h"
#include "platform/ChildProcess.h"
#include "platform/CloseOnExec.h"
#include "platform/Descriptors.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <initializer_list>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

constexpr mode_t kFileMode = S_IRUSR | S_IWUSR;

void closeAll(std::initializer_list<int> fds)
{
    const int saved = errno;
    for (int fd : fds)
        if (fd >= 0)
            ::close(fd);
    errno = saved;
}

// The app's side of the writer.
int g_control = -1;     // to the writer, until the log file is handed over
int g_originalOut = -1; // standard output and error as the app was started with them
int g_originalErr = -1;
pid_t g_writer = -1;
bool g_writerTried = false;
// Why the writer could not be started (an errno value), 0 when it was not tried or runs.
int g_writerError = 0;
QByteArray g_writerProgram;

// Tells the writer its decision, with the log file and its folder where they are open; the writer
// is done with the app's side afterwards.
bool sendDecision(char kind, qint64 limit, int fd, int folderFd)
{
    char bytes[LogWriterProtocol::kMessageSize];
    bytes[0] = kind;
    const std::int64_t bound = limit;
    std::memcpy(bytes + 1, &bound, sizeof bound);
    iovec io = {bytes, sizeof bytes};
    msghdr message = {};
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char space[CMSG_SPACE(LogWriterProtocol::kMaxDescriptors * sizeof(int))] = {};
    const int fds[LogWriterProtocol::kMaxDescriptors] = {fd, folderFd};
    const std::size_t count = fd < 0 ? 0 : folderFd < 0 ? 1 : 2;
    if (count > 0) {
        message.msg_control = space;
        message.msg_controllen = CMSG_SPACE(count * sizeof(int));
        cmsghdr *c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(count * sizeof(int));
        std::memcpy(CMSG_DATA(c), fds, count * sizeof(int));
    }
    ssize_t n = -1;
    do {
        n = ::sendmsg(g_control, &message, Descriptors::kNoSigPipe);
    } while (n < 0 && errno == EINTR);
    // The rest of a message the socket took in parts.
    if (n > 0 && size_t(n) < sizeof bytes)
        n += ssize_t(Descriptors::sendAll(g_control, bytes + n, sizeof bytes - size_t(n)));
    closeAll({g_control, g_originalOut, g_originalErr});
    g_control = g_originalOut = g_originalErr = -1;
    if (n == ssize_t(sizeof bytes))
        return true;
    // The writer is gone: reaped here, as nothing else waits for it.
    int status = 0;
    if (g_writer > 0 && ::waitpid(g_writer, &status, WNOHANG) == g_writer)
        g_writer = -1;
    return false;
}

// Without the writer program: standard output and error go into the log file themselves, as they
// did before the app had a writer; the log then lacks the escaping, the bound holds only for what
// the file held already, and what the app wrote before is not in it. Better than no log at all.
// Whether the file is full already, its size alone tells, as it does for the writer.
bool writeStraightIntoFile(int fd, qint64 limit)
{
    // A file that cannot even be measured counts as full: its bound could not be kept.
    struct stat st = {};
    const bool full =
        ::fstat(fd, &st) != 0 || LogWriterProtocol::isFull(std::int64_t(st.st_size), limit);
    const QByteArray reason = QByteArray(std::strerror(g_writerError));
    const QByteArray line =
        "The log writer " + g_writerProgram + " could not be started (" + reason +
        (full ? QByteArray(") and the log file is full: this run logs to standard error\n")
              : QByteArray("): standard output and error go straight into the log file, "
                           "without its bound and escaping\n"));
    std::fflush(stdout);
    std::fflush(stderr);
    Descriptors::writeAll(STDERR_FILENO, line.constData(), size_t(line.size()));
    if (full) {
        closeAll({fd});
        return false;
    }
    ::dup2(fd, STDOUT_FILENO);
    ::dup2(fd, STDERR_FILENO);
    closeAll({fd});
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Descriptors::writeAll(STDERR_FILENO, line.constData(), size_t(line.size()));
    return true;
}

// The log file was not taken: the one line that says so, for every way that can happen but a
// missing writer program (writeStraightIntoFile says that with its reason).
void warnNotSent()
{
    qWarning().noquote()
        << "Standard output and error cannot be sent to the log file: this run logs to "
           "standard error";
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
    // Never waiting on a FIFO or a device that stands there (refused below). Readable too where
    // the file lets it: the log writer reads the file's last byte when it ends the log.
    auto open = [&](int access) {
        const int flags = access | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        bool made = true;
        int fd = ::openat(folderFd, native.constData(), flags | O_CREAT | O_EXCL, kFileMode);
        if (fd < 0 && errno == EEXIST) {
            made = false;
            fd = ::openat(folderFd, native.constData(), flags);
        }
        return std::pair(fd, made);
    };
    int fd = -1;
    bool made = false;
    std::tie(fd, made) = open(O_RDWR);
    if (fd < 0 && errno == EACCES)
        std::tie(fd, made) = open(O_WRONLY);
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
    return QByteArray::fromStdString(LogWriterProtocol::fullLine(limit));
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

QByteArray LogFile::writerProgramBeside(const char *argv0)
{
    // The folder of the running executable: /proc/self/exe on Linux, else the path it was started
    // by (a bare name was found on PATH, and says nothing of the folder).
    QByteArray self;
#if defined(__linux__)
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    if (n > 0 && size_t(n) < sizeof path)
        self = QByteArray(path, n);
#endif
    if (self.isEmpty() && argv0 && std::strchr(argv0, '/'))
        self = argv0;
    const qsizetype slash = self.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? self.left(slash + 1) : QByteArray("./");
    // Beside the executable (the build tree), else beside the plugin modules (installed).
    const QByteArray beside = folder + kWriterProgram;
    const QByteArray installed = folder + "../lib/lumora/" + kWriterProgram;
    if (::access(beside.constData(), X_OK) != 0 && ::access(installed.constData(), X_OK) == 0)
        return installed;
    return beside;
}

bool LogFile::startWriter(const QByteArray &program, qint64 limit)
{
    if (g_writerTried || ::isatty(STDOUT_FILENO))
        return false;
    g_writerTried = true;
    // Whatever the app was started with: the pipe and socket made below must not land on 0-2.
    Descriptors::openStandardDescriptors();
    g_writerProgram = program;
    int data[2] = {-1, -1};
    int control[2] = {-1, -1};
    if (!CloseOnExec::makePipe(data) || !CloseOnExec::makeSocketPair(control)) {
        g_writerError = errno;
        closeAll({data[0], data[1]});
        return false;
    }
    const QByteArray early = QByteArray::number(limit);
    char *const argv[] = {g_writerProgram.data(), const_cast<char *>(early.constData()), nullptr};
    // Blocked until the writer has set its own dispositions: a Ctrl+C to the process group
    // meanwhile cannot end it.
    sigset_t all;
    sigfillset(&all);
    int error = 0;
    const pid_t writer = ChildProcess::spawn(argv[0], argv,
                                             {{data[0], STDIN_FILENO},
                                              {STDERR_FILENO, STDERR_FILENO},
                                              {control[1], LogWriterProtocol::kControlFd}},
                                             &all, &error);
    closeAll({data[0], control[1]});
    if (writer < 0) {
        g_writerError = error;
        closeAll({data[1], control[0]});
        return false;
    }
    g_writer = writer;
    g_control = control[0];
    g_originalOut = CloseOnExec::duplicate(STDOUT_FILENO, 3);
    g_originalErr = CloseOnExec::duplicate(STDERR_FILENO, 3);
    // Should the writer ever end before the app, a write into its pipe fails instead of ending the
    // app. (The programs the app starts get the default back.)
    ::signal(SIGPIPE, SIG_IGN);
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(data[1], STDOUT_FILENO);
    ::dup2(data[1], STDERR_FILENO);
    ::close(data[1]);
    // A pipe would buffer printf's lines until the exit, and lose them in a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return true;
}

qint64 LogFile::writerProcess()
{
    return g_writer;
}

bool LogFile::redirectStandardStreams(int fd, int folderFd, qint64 limit)
{
    if (g_control < 0) {
        closeAll({folderFd});
        if (fd >= 0 && g_writerError != 0)
            return writeStraightIntoFile(fd, limit);
        if (fd >= 0)
            warnNotSent();
        closeAll({fd});
        return false;
    }
    if (fd < 0) {
        closeAll({folderFd});
        keepStandardStreams();
        return false;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int originalOut = CloseOnExec::duplicate(g_originalOut, 3);
    const int originalErr = CloseOnExec::duplicate(g_originalErr, 3);
    const bool sent = sendDecision(LogWriterProtocol::kToFile, limit, fd, folderFd);
    closeAll({fd, folderFd});
    if (!sent) {
        // The writer is gone: its pipe has no reader left.
        if (originalOut >= 0)
            ::dup2(originalOut, STDOUT_FILENO);
        if (originalErr >= 0)
            ::dup2(originalErr, STDERR_FILENO);
    }
    closeAll({originalOut, originalErr});
    if (!sent)
        warnNotSent();
    return sent;
}

void LogFile::keepStandardStreams()
{
    if (g_control < 0)
        return;
    // Standard output is the app's own again; standard error stays on the writer, which passes
    // it on escaped, as it does what it kept and what the app's children write.
    std::fflush(stdout);
    const int originalErr = CloseOnExec::duplicate(g_originalErr, 3);
    if (g_originalOut >= 0)
        ::dup2(g_originalOut, STDOUT_FILENO);
    if (!sendDecision(LogWriterProtocol::kNoFile, 0, -1, -1) && originalErr >= 0)
        ::dup2(originalErr, STDERR_FILENO);
    closeAll({originalErr});
}
