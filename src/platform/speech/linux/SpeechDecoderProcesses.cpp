#include "platform/speech/linux/SpeechDecoderProcesses.h"

#include "platform/ThreadStart.h"
#include "platform/speech/SpeechDecoderProtocol.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace Protocol = SpeechDecoderProtocol;
using std::chrono::milliseconds;

namespace {

// A line of the process's longer than this is cut (the library's own lines are shorter).
constexpr qsizetype kMaxLineBytes = 1024;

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

QString seconds(milliseconds time)
{
    return QString::number(time.count() / 1000.0, 'g', 3);
}

// Recognised text never holds control characters: they come from the model's words.
QString withoutControls(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control)
            kept += c;
    }
    return kept;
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

    ProcessDecoder(SpeechDecoderProcesses *owner, quint64 child, int socket, int errors)
        : m_owner(owner)
        , m_child(child)
        , m_socket(socket)
        , m_errors(errors)
    {}
    ~ProcessDecoder() override { end(); }

    bool startUtterance() override { return succeeded(Protocol::Start); }
    bool process(const QByteArray &pcm) override { return succeeded(Protocol::Process, pcm); }
    bool endUtterance() override { return succeeded(Protocol::End); }
    std::optional<QString> hypothesis() override
    {
        const std::optional<Reply> reply = request(Protocol::Hypothesis);
        if (reply && !reply->ok)
            m_failure = QString::fromUtf8(reply->payload);
        if (!reply || !reply->ok)
            return std::nullopt;
        return withoutControls(QString::fromUtf8(reply->payload));
    }

    QString failure() const override { return m_failure; }
    bool ended() override
    {
        if (m_child && m_owner->hasEnded(m_child))
            end(); // its last words go to the log, its status into failure()
        return !m_child;
    }

    // Sends a request and waits for its reply, at most `deadline` (the request deadline when
    // not given); nothing when the process ended or was ended (failure() says how).
    std::optional<Reply> request(char kind, const QByteArray &payload = QByteArray(),
                                 std::optional<milliseconds> deadline = std::nullopt);

private:
    bool succeeded(char kind, const QByteArray &payload = QByteArray())
    {
        const std::optional<Reply> reply = request(kind, payload);
        if (reply && !reply->ok)
            m_failure = QString::fromUtf8(reply->payload);
        return reply && reply->ok;
    }
    std::nullopt_t gone(const QString &reason = QString());
    void end();
    void readErrors();
    void closeErrors();
    void logLine(const QByteArray &line);
    // A load or an utterance starts: the lines left out of the last one are counted in the log.
    void newLogBudget();

    SpeechDecoderProcesses *m_owner;
    quint64 m_child;
    int m_socket;
    int m_errors; // its standard output and error
    QByteArray m_errorText;
    QString m_failure;
    int m_loggedLines = 0;
    qint64 m_leftOutLines = 0;
};

std::optional<ProcessDecoder::Reply> ProcessDecoder::request(char kind, const QByteArray &payload,
                                                             std::optional<milliseconds> deadline)
{
    if (!m_child)
        return std::nullopt;
    if (kind == Protocol::Load || kind == Protocol::Start)
        newLogBudget();
    const milliseconds allowed = deadline.value_or(m_owner->m_deadlines.request);
    const auto due = std::chrono::steady_clock::now() + allowed;
    const QByteArray out = Protocol::frame(kind, payload);
    qsizetype sent = 0;
    QByteArray in;
    while (true) {
        // Its messages are read while waiting, so that it never blocks on a full pipe.
        pollfd fds[2] = {{m_socket, short(sent < out.size() ? POLLOUT : POLLIN), 0},
                         {m_errors, POLLIN, 0}};
        const auto left = std::chrono::ceil<milliseconds>(due - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return gone(QStringLiteral("the decoder process did not answer within %1 s, and was "
                                       "ended")
                            .arg(seconds(allowed)));
        const int timeout = int(std::min<milliseconds::rep>(left.count(), 60 * 60 * 1000));
        if (poll(fds, m_errors >= 0 ? 2 : 1, timeout) < 0) {
            if (errno == EINTR)
                continue;
            return gone(errnoText("poll"));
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
                return gone();
            continue;
        }
        char chunk[16 * 1024];
        const ssize_t n = recv(m_socket, chunk, sizeof chunk, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return gone();
        in.append(chunk, n);
        char replyKind = 0;
        QByteArray replyPayload;
        const Protocol::Take taken = Protocol::takeFrame(in, &replyKind, &replyPayload);
        if (taken == Protocol::Take::NeedMore)
            continue;
        readErrors(); // what it said before it answered goes to the log first
        if (taken == Protocol::Take::Malformed || !in.isEmpty() ||
            (replyKind != Protocol::Ok && replyKind != Protocol::Failed))
            return gone(QStringLiteral("the decoder process answered out of turn"));
        return Reply{replyKind == Protocol::Ok, replyPayload};
    }
}

std::nullopt_t ProcessDecoder::gone(const QString &reason)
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
    if (m_child) // what it wrote before it ended is still in the pipe
        readErrors();
    closeErrors();
    if (m_child)
        m_failure = endText(m_owner->reap(m_child));
    m_child = 0;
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
        if (m_errorText.size() > kMaxLineBytes) { // a line without an end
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
    newLogBudget();
}

void ProcessDecoder::logLine(const QByteArray &line)
{
    // The process marks its own messages "I " (information) or "W " (warning); anything else
    // came from the library or the runtime straight to its standard error. The library repeats
    // itself for every faulty line of a model file (a dictionary of 100,000 doubled words is
    // 100,000 lines): the first lines of a load or an utterance tell what is wrong.
    if (line.trimmed().isEmpty())
        return;
    if (m_loggedLines >= SpeechDecoderProcesses::kLoggedLines) {
        ++m_leftOutLines;
        return;
    }
    ++m_loggedLines;
    QByteArray text = line.left(kMaxLineBytes);
    if (line.size() > kMaxLineBytes)
        text += " [cut]";
    if (text.startsWith("I "))
        qInfo().noquote() << SpeechDecoderProcesses::printable(QString::fromLocal8Bit(text.mid(2)));
    else if (text.startsWith("W "))
        qWarning().noquote() << SpeechDecoderProcesses::printable(
            QString::fromLocal8Bit(text.mid(2)));
    else
        qWarning().noquote() << "Speech decoder:"
                             << SpeechDecoderProcesses::printable(QString::fromLocal8Bit(text));
}

void ProcessDecoder::newLogBudget()
{
    if (m_leftOutLines > 0)
        qWarning().noquote() << "Speech decoder:" << m_leftOutLines
                             << "more lines of its messages were left out of the log";
    m_loggedLines = 0;
    m_leftOutLines = 0;
}

SpeechDecoderProcesses::SpeechDecoderProcesses(QStringList dirs, QString program)
    : SpeechDecoderProcesses(std::move(dirs), std::move(program), Deadlines())
{}

SpeechDecoderProcesses::SpeechDecoderProcesses(QStringList dirs, QString program,
                                               Deadlines deadlines)
    : m_dirs(std::move(dirs))
    , m_program(std::move(program))
    , m_deadlines(deadlines)
{}

SpeechDecoderProcesses::~SpeechDecoderProcesses()
{
    stopAll();
    if (m_watcher.joinable()) {
        wakeWatcher();
        m_watcher.join();
    }
    // What stopAll() ended and no decoder reaped: the decoders outlive this only in a test.
    std::lock_guard lock(m_mutex);
    for (auto &[id, child] : m_children) {
        if (!child.ended)
            while (waitpid(child.pid, &child.status, 0) < 0 && errno == EINTR) {
            }
        close(child.pidfd);
    }
    m_children.clear();
    if (m_wake >= 0)
        close(m_wake);
}

milliseconds SpeechDecoderProcesses::loadDeadline(const SpeechModelFiles &files) const
{
    qint64 bytes = QFileInfo(files.dictionary).size() + QFileInfo(files.languageModel).size();
    for (const QFileInfo &file : QDir(files.acousticModel).entryInfoList(QDir::Files))
        bytes += file.size();
    const double megabytes = double(bytes) / (1024 * 1024);
    return m_deadlines.load +
           milliseconds(qint64(megabytes * double(m_deadlines.loadPerMegabyte.count())));
}

QString SpeechDecoderProcesses::printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != u'\t')
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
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
    const quint64 child = spawn({QFile::encodeName(program), QFile::encodeName(module)},
                                childSocket, childErrors, error);
    close(childSocket);
    close(childErrors);
    if (!child) {
        close(sockets[0]);
        close(errors[0]);
        return nullptr;
    }
    fcntl(sockets[0], F_SETFL, O_NONBLOCK);
    fcntl(errors[0], F_SETFL, O_NONBLOCK);
    auto decoder = std::make_unique<ProcessDecoder>(this, child, sockets[0], errors[0]);

    QByteArray paths;
    for (const QString &path : {files.acousticModel, files.dictionary, files.languageModel})
        paths += QFile::encodeName(path) + '\0';
    const std::optional<ProcessDecoder::Reply> reply =
        decoder->request(Protocol::Load, paths, loadDeadline(files));
    if (reply && reply->ok)
        return decoder;
    *error = reply ? QString::fromUtf8(reply->payload) : decoder->failure();
    return nullptr;
}

void SpeechDecoderProcesses::stopAll()
{
    std::lock_guard lock(m_mutex);
    m_stopped = true;
    for (const auto &[id, child] : m_children) {
        if (!child.ended) // not waited for yet, so the number is still this child's
            ::kill(child.pid, SIGKILL);
    }
    wakeWatcher(); // the decoders wait for their processes from now on
}

quint64 SpeechDecoderProcesses::spawn(const QList<QByteArray> &argv, int socket, int errors,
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

    quint64 id = 0;
    int result = ECANCELED;
    {
        // Under the lock, so that stopAll() never misses a process that is starting.
        std::lock_guard lock(m_mutex);
        if (m_wake < 0)
            m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        pid_t pid = 0;
        if (!m_stopped) {
            result = posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
            if (result == 0) {
                id = ++m_lastChild;
                m_children[id] = Child{pid, int(syscall(SYS_pidfd_open, pid, 0)), false, 0};
            }
        }
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result == 0) {
        if (!m_watcher.joinable())
            m_watcher = std::thread([this] {
                ThreadStart::enter();
                watch();
            });
        else
            wakeWatcher();
        return id;
    }
    *error = result == ECANCELED
                 ? QStringLiteral("the recogniser is stopping")
                 : QStringLiteral("%1 could not be started: %2")
                       .arg(QFile::decodeName(argv[0]), QString::fromLocal8Bit(strerror(result)));
    return 0;
}

int SpeechDecoderProcesses::reap(quint64 id)
{
    // Under the lock: stopAll() must not signal a number that the wait has given back.
    std::lock_guard lock(m_mutex);
    const auto it = m_children.find(id);
    if (it == m_children.end())
        return 0;
    Child child = it->second;
    m_children.erase(it);
    if (!child.ended) {
        ::kill(child.pid, SIGKILL); // a process that ended keeps the status it ended with
        while (waitpid(child.pid, &child.status, 0) < 0 && errno == EINTR) {
        }
    }
    if (child.pidfd >= 0)
        close(child.pidfd);
    wakeWatcher(); // it watches that pidfd no more
    return child.status;
}

bool SpeechDecoderProcesses::hasEnded(quint64 id)
{
    std::lock_guard lock(m_mutex);
    const auto it = m_children.find(id);
    return it == m_children.end() || it->second.ended;
}

void SpeechDecoderProcesses::wakeWatcher()
{
    if (m_wake >= 0)
        eventfd_write(m_wake, 1);
}

void SpeechDecoderProcesses::watch()
{
    // A decoder process that dies while its decoder is idle (killed, out of memory) would stay a
    // zombie until the next request: it is waited for as it ends, and logged.
    std::vector<pollfd> fds;
    std::vector<quint64> ids;
    while (true) {
        fds.assign(1, pollfd{m_wake, POLLIN, 0});
        ids.assign(1, 0);
        {
            std::lock_guard lock(m_mutex);
            if (m_stopped)
                return;
            for (const auto &[id, child] : m_children) {
                if (!child.ended && child.pidfd >= 0) {
                    fds.push_back(pollfd{child.pidfd, POLLIN, 0});
                    ids.push_back(id);
                }
            }
        }
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents) {
            eventfd_t count = 0;
            eventfd_read(m_wake, &count);
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            std::lock_guard lock(m_mutex);
            if (m_stopped)
                return;
            const auto it = m_children.find(ids[i]);
            if (it == m_children.end() || it->second.ended)
                continue; // reaped by its decoder meanwhile
            if (waitpid(it->second.pid, &it->second.status, WNOHANG) != it->second.pid)
                continue;
            it->second.ended = true;
            qWarning().noquote() << "Speech decoder:" << endText(it->second.status)
                                 << QStringLiteral("(process %1)").arg(it->second.pid);
        }
    }
}
