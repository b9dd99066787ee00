#include "platform/speech/linux/SpeechDecoderProcesses.h"

#include "platform/speech/SpeechDecoderProtocol.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace Protocol = SpeechDecoderProtocol;

namespace {

// A descriptor for the child above the ones it is given (0 to 3), so that none of them is
// overwritten before it is handed on.
int movedAboveChildFds(int fd)
{
    if (fd < 0 || fd > Protocol::kSocketFd)
        return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, Protocol::kSocketFd + 1);
    close(fd);
    return moved;
}

QString endText(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("the decoder process ended on signal %1 (%2)")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    return QStringLiteral("the decoder process ended with status %1").arg(WEXITSTATUS(status));
}

QString errnoText(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

} // namespace

// One decoder process with one model loaded.
class ProcessDecoder final : public SpeechDecoder
{
public:
    struct Reply
    {
        bool ok;
        QByteArray payload; // the text of a hypothesis, the reason of a failure
    };

    ProcessDecoder(SpeechDecoderProcesses *owner, pid_t pid, int socket, int errors)
        : m_owner(owner)
        , m_pid(pid)
        , m_socket(socket)
        , m_errors(errors)
    {}
    ~ProcessDecoder() override { end(); }

    bool startUtterance() override { return succeeded(Protocol::Start); }
    bool process(const QByteArray &pcm) override { return succeeded(Protocol::Process, pcm); }
    bool endUtterance() override { return succeeded(Protocol::End); }
    QString hypothesis() override
    {
        const std::optional<Reply> reply = request(Protocol::Hypothesis);
        return reply && reply->ok ? QString::fromUtf8(reply->payload) : QString();
    }

    QString failure() const override { return m_failure; }

    // Sends a request and waits for its reply; nothing when the process ended (failure() says
    // how).
    std::optional<Reply> request(char kind, const QByteArray &payload = QByteArray());

private:
    bool succeeded(char kind, const QByteArray &payload = QByteArray())
    {
        const std::optional<Reply> reply = request(kind, payload);
        if (reply && !reply->ok)
            m_failure = QString::fromUtf8(reply->payload);
        return reply && reply->ok;
    }
    std::nullopt_t ended(const QString &reason = QString());
    void end();
    void readErrors();
    void closeErrors();
    static void logLine(const QByteArray &line);

    SpeechDecoderProcesses *m_owner;
    pid_t m_pid;
    int m_socket;
    int m_errors; // its standard output and error
    QByteArray m_errorText;
    QString m_failure;
};

std::optional<ProcessDecoder::Reply> ProcessDecoder::request(char kind, const QByteArray &payload)
{
    if (!m_pid)
        return std::nullopt;
    const QByteArray out = Protocol::frame(kind, payload);
    qsizetype sent = 0;
    QByteArray in;
    while (true) {
        // Its messages are read while waiting, so that it never blocks on a full pipe.
        pollfd fds[2] = {{m_socket, short(sent < out.size() ? POLLOUT : POLLIN), 0},
                         {m_errors, POLLIN, 0}};
        if (poll(fds, m_errors >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR)
                continue;
            return ended(errnoText("poll"));
        }
        if (m_errors >= 0 && fds[1].revents)
            readErrors();
        if (!fds[0].revents)
            continue;
        if (sent < out.size()) {
            const ssize_t n =
                send(m_socket, out.constData() + sent, size_t(out.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else if (errno != EINTR && errno != EAGAIN)
                return ended();
            continue;
        }
        char chunk[16 * 1024];
        const ssize_t n = recv(m_socket, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return ended();
        in.append(chunk, n);
        char replyKind = 0;
        QByteArray replyPayload;
        const Protocol::Take taken = Protocol::takeFrame(in, &replyKind, &replyPayload);
        if (taken == Protocol::Take::NeedMore)
            continue;
        readErrors(); // what it said before it answered goes to the log first
        if (taken == Protocol::Take::Malformed || !in.isEmpty() ||
            (replyKind != Protocol::Ok && replyKind != Protocol::Failed))
            return ended(QStringLiteral("the decoder process answered out of turn"));
        return Reply{replyKind == Protocol::Ok, replyPayload};
    }
}

std::nullopt_t ProcessDecoder::ended(const QString &reason)
{
    readErrors();
    end();
    if (!reason.isEmpty())
        m_failure = reason;
    return std::nullopt;
}

void ProcessDecoder::end()
{
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    closeErrors();
    if (m_pid)
        m_failure = endText(m_owner->reap(m_pid));
    m_pid = 0;
}

void ProcessDecoder::readErrors()
{
    char chunk[4096];
    while (m_errors >= 0) {
        const ssize_t n = read(m_errors, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return; // nothing more for now
        if (n == 0) {
            closeErrors();
            return;
        }
        m_errorText.append(chunk, n);
        for (qsizetype end = m_errorText.indexOf('\n'); end >= 0; end = m_errorText.indexOf('\n')) {
            logLine(m_errorText.left(end));
            m_errorText.remove(0, end + 1);
        }
        if (m_errorText.size() > 16 * 1024) { // a line without an end
            logLine(m_errorText);
            m_errorText.clear();
        }
    }
}

void ProcessDecoder::closeErrors()
{
    if (m_errors < 0)
        return;
    if (!m_errorText.isEmpty())
        logLine(m_errorText);
    m_errorText.clear();
    close(m_errors);
    m_errors = -1;
}

void ProcessDecoder::logLine(const QByteArray &line)
{
    // The process marks its own messages "I " (information) or "W " (warning); anything else
    // came from the library or the runtime straight to its standard error.
    if (line.trimmed().isEmpty())
        return;
    if (line.startsWith("I "))
        qInfo().noquote() << QString::fromLocal8Bit(line.mid(2));
    else if (line.startsWith("W "))
        qWarning().noquote() << QString::fromLocal8Bit(line.mid(2));
    else
        qWarning().noquote() << "Speech decoder:" << QString::fromLocal8Bit(line);
}

SpeechDecoderProcesses::SpeechDecoderProcesses(QStringList dirs, QString program)
    : m_dirs(std::move(dirs))
    , m_program(std::move(program))
{}

SpeechDecoderProcesses::~SpeechDecoderProcesses()
{
    stopAll();
}

std::unique_ptr<SpeechDecoder> SpeechDecoderProcesses::loadModel(const SpeechModelFiles &files,
                                                                 QString *error)
{
    QString program = m_program, module;
    for (const QString &dir : m_dirs) {
        const QDir folder(dir);
        if (QFileInfo::exists(folder.filePath(QLatin1String(kModule))) &&
            (!program.isEmpty() ||
             QFileInfo(folder.filePath(QLatin1String(kProgram))).isExecutable())) {
            module = folder.filePath(QLatin1String(kModule));
            if (program.isEmpty())
                program = folder.filePath(QLatin1String(kProgram));
            break;
        }
    }
    if (program.isEmpty()) {
        *error = QStringLiteral("the speech decoder (%1 and %2) is in none of %3")
                     .arg(QLatin1String(kProgram), QLatin1String(kModule),
                          m_dirs.join(QStringLiteral(", ")));
        return nullptr;
    }

    int sockets[2] = {-1, -1}, errors[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) {
        *error = errnoText("socketpair");
        return nullptr;
    }
    if (pipe2(errors, O_CLOEXEC) != 0) {
        *error = errnoText("pipe");
        close(sockets[0]);
        close(sockets[1]);
        return nullptr;
    }
    const int childSocket = movedAboveChildFds(sockets[1]);
    const int childErrors = movedAboveChildFds(errors[1]);
    const pid_t pid = spawn({QFile::encodeName(program), QFile::encodeName(module)}, childSocket,
                            childErrors, error);
    close(childSocket);
    close(childErrors);
    if (!pid) {
        close(sockets[0]);
        close(errors[0]);
        return nullptr;
    }
    fcntl(sockets[0], F_SETFL, O_NONBLOCK);
    fcntl(errors[0], F_SETFL, O_NONBLOCK);
    auto decoder = std::make_unique<ProcessDecoder>(this, pid, sockets[0], errors[0]);

    QByteArray paths;
    for (const QString &path : {files.acousticModel, files.dictionary, files.languageModel})
        paths += QFile::encodeName(path) + '\0';
    const std::optional<ProcessDecoder::Reply> reply = decoder->request(Protocol::Load, paths);
    if (reply && reply->ok)
        return decoder;
    *error = reply ? QString::fromUtf8(reply->payload) : decoder->failure();
    return nullptr;
}

void SpeechDecoderProcesses::stopAll()
{
    std::lock_guard lock(m_mutex);
    m_stopped = true;
    for (const pid_t pid : m_running)
        ::kill(pid, SIGKILL); // not waited for yet, so the number is still this child's
}

pid_t SpeechDecoderProcesses::spawn(const QList<QByteArray> &argv, int socket, int errors,
                                    QString *error)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, errors, 1);
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
    posix_spawn_file_actions_adddup2(&actions, socket, Protocol::kSocketFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, Protocol::kSocketFd + 1);
    // Nothing blocked or ignored that the app had blocked or ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t masked;
    sigemptyset(&masked);
    posix_spawnattr_setsigmask(&attributes, &masked);
    sigaddset(&masked, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &masked);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    std::vector<char *> args;
    for (const QByteArray &arg : argv)
        args.push_back(const_cast<char *>(arg.constData()));
    args.push_back(nullptr);

    pid_t pid = 0;
    int result = ECANCELED;
    {
        // Under the lock, so that stopAll() never misses a process that is starting.
        std::lock_guard lock(m_mutex);
        if (!m_stopped) {
            result = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
            if (result == 0)
                m_running.insert(pid);
        }
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result == 0)
        return pid;
    *error = result == ECANCELED
                 ? QStringLiteral("the recogniser is stopping")
                 : QStringLiteral("%1 could not be started: %2")
                       .arg(QFile::decodeName(argv[0]), QString::fromLocal8Bit(strerror(result)));
    return 0;
}

int SpeechDecoderProcesses::reap(pid_t pid)
{
    // Under the lock: stopAll() must not signal a number that the wait has given back.
    std::lock_guard lock(m_mutex);
    ::kill(pid, SIGKILL); // a process that ended keeps the status it ended with
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_running.erase(pid);
    return status;
}
