#include "platform/speech/linux/SpeechDecoderProcesses.h"

#include "platform/ChildProcess.h"
#include "platform/CloseOnExec.h"
#include "platform/PrintableText.h"
#include "platform/ThreadStart.h"
#include "platform/speech/SpeechDecoderProtocol.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace Protocol = SpeechDecoderProtocol;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

namespace {

// A line of the process's longer than this is cut (the library's own lines are shorter).
constexpr qsizetype kMaxLineBytes = 1024;
// How long a decoder waits for its killed process to be waited for, to tell how it ended: a killed
// process is gone within milliseconds, unless it is stuck in the kernel.
constexpr milliseconds kEndWait{5000};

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

QString stoppingText()
{
    return QStringLiteral("the recogniser is stopping");
}

} // namespace

struct SpeechDecoderProcesses::Shared
{
    explicit Shared(const Deadlines &limits)
        : deadlines(limits)
        , wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
        , stop(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    {}
    ~Shared()
    {
        for (const auto &[id, child] : children) {
            if (child.pidfd >= 0)
                close(child.pidfd);
        }
        for (const int fd : {wake, stop}) {
            if (fd >= 0)
                close(fd);
        }
    }
    Shared(const Shared &) = delete;
    Shared &operator=(const Shared &) = delete;

    // Ends child `id` and gives it up; its wait status once the watcher has waited for it, for a
    // short while and not after stopAll() (a process that takes longer is waited for later).
    std::optional<int> release(quint64 id);
    // Whether child `id` ended (and was waited for).
    bool hasEnded(quint64 id);
    // The CPU time child `id` has used; nothing once it has ended.
    std::optional<nanoseconds> cpuTime(quint64 id);
    void stopAll();
    // Waits for each child as it ends (its pidfd becomes readable); returns once the owner is
    // gone and every child has been waited for.
    void watch();
    // Waits for the children that have ended (under mutex).
    void reapEnded(const std::vector<quint64> &ready);
    void wakeWatcher();

    const Deadlines deadlines;
    std::mutex mutex; // never held across a wait
    std::condition_variable reaped;
    std::map<quint64, Child> children; // under mutex: started and not yet released and reaped
    quint64 lastChild = 0;             // under mutex
    bool stopped = false;              // under mutex
    bool ownerGone = false;            // under mutex
    const int wake;                    // eventfd: a child was added, or the owner went
    const int stop; // eventfd, readable from stopAll() on: wakes every request under way
};

// One decoder process with one model loaded.
class ProcessDecoder final : public SpeechDecoder
{
public:
    struct Reply
    {
        bool ok;
        QByteArray payload; // the text of a hypothesis, the reason of a failure
    };

    ProcessDecoder(std::shared_ptr<SpeechDecoderProcesses::Shared> shared, quint64 child,
                   int socket, int errors)
        : m_shared(std::move(shared))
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
        if (m_child && m_shared->hasEnded(m_child))
            end(); // its last words go to the log, its status into failure()
        return !m_child;
    }

    // Sends a request and waits for its reply while the process works on it: up to `cpuTime` of
    // its CPU time (the request deadline when not given), and never `stalled` without using any;
    // nothing when the process ended or was ended, or the processes are stopped (failure() says
    // how).
    std::optional<Reply> request(char kind, const QByteArray &payload = QByteArray(),
                                 std::optional<milliseconds> cpuTime = std::nullopt);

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

    std::shared_ptr<SpeechDecoderProcesses::Shared> m_shared;
    quint64 m_child;
    int m_socket;
    int m_errors; // its standard output and error
    QByteArray m_errorText;
    QString m_failure;
    int m_loggedLines = 0;
    qint64 m_leftOutLines = 0;
};

std::optional<ProcessDecoder::Reply> ProcessDecoder::request(char kind, const QByteArray &payload,
                                                             std::optional<milliseconds> cpuTime)
{
    if (!m_child)
        return std::nullopt;
    if (kind == Protocol::Load || kind == Protocol::Start)
        newLogBudget();
    const SpeechDecoderProcesses::Deadlines &deadlines = m_shared->deadlines;
    const milliseconds allowed = cpuTime.value_or(deadlines.request);
    // Its CPU time is looked at a few times within `stalled`, and at least once a second.
    const milliseconds every =
        std::clamp(deadlines.stalled / 4, milliseconds(10), milliseconds(1000));
    const std::optional<nanoseconds> cpuAtStart = m_shared->cpuTime(m_child);
    nanoseconds cpuSeen = cpuAtStart.value_or(nanoseconds(0));
    auto progressAt = steady_clock::now();
    auto nextLook = progressAt + every;
    const QByteArray out = Protocol::frame(kind, payload);
    qsizetype sent = 0;
    QByteArray in;
    while (true) {
        const auto now = steady_clock::now();
        if (now >= nextLook) {
            nextLook = now + every;
            const std::optional<nanoseconds> cpu = m_shared->cpuTime(m_child);
            if (cpu && *cpu > cpuSeen) {
                cpuSeen = *cpu;
                progressAt = now;
            }
            if (cpuAtStart && cpuSeen - *cpuAtStart >= allowed)
                return gone(QStringLiteral("the decoder process used %1 s of CPU time without "
                                           "answering, and was ended")
                                .arg(seconds(allowed)));
            if (now - progressAt >= deadlines.stalled)
                return gone(QStringLiteral("the decoder process did not answer and did no work "
                                           "for %1 s, and was ended")
                                .arg(seconds(deadlines.stalled)));
        }
        // Its messages are read while waiting, so that it never blocks on a full pipe. A stop
        // ends the wait: the process may never answer nor go (stuck in the kernel).
        pollfd fds[3] = {{m_socket, short(sent < out.size() ? POLLOUT : POLLIN), 0},
                         {m_errors, POLLIN, 0}, // ignored once closed (-1)
                         {m_shared->stop, POLLIN, 0}};
        const auto left = std::chrono::ceil<milliseconds>(nextLook - steady_clock::now());
        if (poll(fds, 3, int(std::max<milliseconds::rep>(left.count(), 0))) < 0) {
            if (errno == EINTR)
                continue;
            return gone(errnoText("poll"));
        }
        if (fds[2].revents)
            return gone(stoppingText());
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
    if (m_child) {
        // Ended before its socket closes, so that it never ends on its own meanwhile, which
        // the log would tell as news.
        const std::optional<int> status = m_shared->release(m_child);
        m_failure = status ? endText(*status)
                           : QStringLiteral("the decoder process was killed and has not ended yet");
        m_child = 0;
    }
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
    readErrors(); // what it wrote before it ended is still in the pipe
    closeErrors();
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
        qInfo().noquote() << printableText(QString::fromLocal8Bit(text.mid(2)));
    else if (text.startsWith("W "))
        qWarning().noquote() << printableText(QString::fromLocal8Bit(text.mid(2)));
    else
        qWarning().noquote() << "Speech decoder:" << printableText(QString::fromLocal8Bit(text));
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
    , m_shared(std::make_shared<Shared>(deadlines))
{}

SpeechDecoderProcesses::~SpeechDecoderProcesses()
{
    stopAll();
    // Killed processes are gone within milliseconds, but one stuck in the kernel may never go:
    // the watcher waits for them on its own, and ends once it has waited for them all.
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->ownerGone = true;
    }
    if (m_watcher.joinable()) {
        m_shared->wakeWatcher();
        m_watcher.detach();
    }
}

milliseconds SpeechDecoderProcesses::loadDeadline(const SpeechModelFiles &files) const
{
    qint64 bytes = QFileInfo(files.dictionary).size() + QFileInfo(files.languageModel).size();
    for (const QFileInfo &file : QDir(files.acousticModel).entryInfoList(QDir::Files))
        bytes += file.size();
    const double megabytes = double(bytes) / (1024 * 1024);
    const Deadlines &deadlines = m_shared->deadlines;
    return deadlines.load +
           milliseconds(qint64(megabytes * double(deadlines.loadPerMegabyte.count())));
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
    if (!CloseOnExec::makeSocketPair(sockets)) {
        *error = errnoText("socketpair");
        return nullptr;
    }
    if (!CloseOnExec::makePipe(errors)) {
        *error = errnoText("pipe");
        close(sockets[0]);
        close(sockets[1]);
        return nullptr;
    }
    // With this process's id: a decoder whose parent is another one by the time it runs (this
    // process went meanwhile) ends without reading the load.
    const quint64 child = spawn({QFile::encodeName(program), QFile::encodeName(module),
                                 QByteArray::number(qint64(getpid()))},
                                sockets[1], errors[1], error);
    close(sockets[1]);
    close(errors[1]);
    if (!child) {
        close(sockets[0]);
        close(errors[0]);
        return nullptr;
    }
    fcntl(sockets[0], F_SETFL, O_NONBLOCK);
    fcntl(errors[0], F_SETFL, O_NONBLOCK);
    auto decoder = std::make_unique<ProcessDecoder>(m_shared, child, sockets[0], errors[0]);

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
    m_shared->stopAll();
}

quint64 SpeechDecoderProcesses::spawn(const QList<QByteArray> &argv, int socket, int errors,
                                      QString *error)
{
    {
        std::lock_guard lock(m_shared->mutex);
        if (m_shared->stopped) {
            *error = QStringLiteral("the recogniser is stopping");
            return 0;
        }
    }
    std::vector<char *> args;
    for (const QByteArray &arg : argv)
        args.push_back(const_cast<char *>(arg.constData()));
    args.push_back(nullptr);
    // Not under the lock: it returns once the program runs, which a program on a hung mount
    // never does.
    int result = 0;
    const pid_t pid = ChildProcess::spawn(
        args[0], args.data(),
        {{errors, STDOUT_FILENO}, {errors, STDERR_FILENO}, {socket, Protocol::kSocketFd}}, nullptr,
        &result);
    if (result != 0) {
        *error = QStringLiteral("%1 could not be started: %2")
                     .arg(QFile::decodeName(argv[0]), QString::fromLocal8Bit(strerror(result)));
        return 0;
    }

    quint64 id = 0;
    {
        std::lock_guard lock(m_shared->mutex);
        id = ++m_shared->lastChild;
        Child &child = m_shared->children[id];
        child.pid = pid;
        // Close-on-exec, as every pidfd is.
        child.pidfd = int(syscall(SYS_pidfd_open, pid, 0));
        if (m_shared->stopped) { // stopAll() came while it started
            ::kill(pid, SIGKILL);
            child.killed = true;
        }
    }
    if (!m_watcher.joinable())
        m_watcher = std::thread([shared = m_shared] {
            ThreadStart::enter();
            shared->watch();
        });
    else
        m_shared->wakeWatcher();
    return id;
}

std::optional<int> SpeechDecoderProcesses::Shared::release(quint64 id)
{
    std::unique_lock lock(mutex);
    const auto it = children.find(id);
    if (it == children.end())
        return std::nullopt;
    Child &child = it->second;
    // Only while it has not been waited for: the number may be another process's afterwards. A
    // process that ended keeps the status it ended with.
    if (!child.ended && !child.killed) {
        ::kill(child.pid, SIGKILL);
        child.killed = true;
    }
    reaped.wait_for(lock, kEndWait, [&] { return child.ended || stopped; });
    if (!child.ended) {
        child.released = true; // the watcher forgets it once it has ended
        return std::nullopt;
    }
    const int status = child.status;
    if (child.pidfd >= 0)
        close(child.pidfd);
    children.erase(it);
    return status;
}

void SpeechDecoderProcesses::Shared::stopAll()
{
    std::lock_guard lock(mutex);
    if (!stopped && stop >= 0)
        eventfd_write(stop, 1); // never read: it stays readable
    stopped = true;
    for (auto &[id, child] : children) {
        if (!child.ended && !child.killed) { // not waited for, so the number is still this child's
            ::kill(child.pid, SIGKILL);
            child.killed = true;
        }
    }
    reaped.notify_all(); // a decoder that waits for its process gives up
}

bool SpeechDecoderProcesses::Shared::hasEnded(quint64 id)
{
    std::lock_guard lock(mutex);
    const auto it = children.find(id);
    return it == children.end() || it->second.ended;
}

std::optional<nanoseconds> SpeechDecoderProcesses::Shared::cpuTime(quint64 id)
{
    std::lock_guard lock(mutex); // not waited for, so the number is still this child's
    const auto it = children.find(id);
    clockid_t clock = 0;
    timespec time{};
    if (it == children.end() || it->second.ended ||
        clock_getcpuclockid(it->second.pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return std::chrono::seconds(time.tv_sec) + nanoseconds(time.tv_nsec);
}

void SpeechDecoderProcesses::Shared::wakeWatcher()
{
    if (wake >= 0)
        eventfd_write(wake, 1);
}

void SpeechDecoderProcesses::Shared::watch()
{
    // Every process is waited for here, as it ends: one that dies while its decoder is idle
    // (killed, out of memory) would otherwise stay a zombie until the next request, and no other
    // thread ever waits for one that will not end.
    std::vector<pollfd> fds;
    std::vector<quint64> ids;
    while (true) {
        fds.assign(1, pollfd{wake, POLLIN, 0});
        ids.assign(1, 0);
        bool again = false;
        {
            std::lock_guard lock(mutex);
            bool waiting = false;
            for (const auto &[id, child] : children) {
                if (child.ended)
                    continue;
                waiting = true;
                if (child.pidfd < 0 || child.unreapable) {
                    again = true;
                    continue;
                }
                fds.push_back(pollfd{child.pidfd, POLLIN, 0});
                ids.push_back(id);
            }
            if (ownerGone && !waiting)
                return; // no more will come
        }
        // A child without a pidfd (an old kernel), or held by a tracer, is tried once a second.
        if (poll(fds.data(), fds.size(), again ? 1000 : -1) < 0 && errno != EINTR) {
            qWarning().noquote() << "Speech decoder:" << errnoText("poll")
                                 << "(its processes are no longer waited for)";
            return;
        }
        if (fds[0].revents) {
            eventfd_t count = 0;
            eventfd_read(wake, &count);
        }
        std::vector<quint64> ready;
        for (size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents)
                ready.push_back(ids[i]);
        }
        std::lock_guard lock(mutex);
        reapEnded(ready);
    }
}

void SpeechDecoderProcesses::Shared::reapEnded(const std::vector<quint64> &ready)
{
    bool any = false;
    for (auto it = children.begin(); it != children.end();) {
        Child &child = it->second;
        const bool signalled = std::find(ready.begin(), ready.end(), it->first) != ready.end();
        if (child.ended || !(signalled || child.pidfd < 0 || child.unreapable)) {
            ++it;
            continue;
        }
        int status = 0;
        const pid_t got = waitpid(child.pid, &status, WNOHANG);
        if (got == 0 || (got < 0 && errno == EINTR)) {
            // Its pidfd says it has ended, yet it cannot be waited for: a tracer holds it.
            if (signalled && got == 0)
                child.unreapable = true;
            ++it;
            continue;
        }
        child.ended = true;
        child.status = got == child.pid ? status : 0;
        any = true;
        if (!child.killed)
            qWarning().noquote() << "Speech decoder:" << endText(child.status)
                                 << QStringLiteral("(process %1)").arg(child.pid);
        if (child.released) {
            if (child.pidfd >= 0)
                close(child.pidfd);
            it = children.erase(it);
            continue;
        }
        ++it;
    }
    if (any)
        reaped.notify_all();
}
