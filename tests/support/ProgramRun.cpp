#include "support/ProgramRun.h"

#include "platform/ChildProcess.h"
#include "platform/CloseOnExec.h"
#include "platform/Descriptors.h"

#include <QDebug>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

namespace {

// The test process is a child subreaper while any ProgramRun lives: what a program leaves behind
// when it ends comes here (not to init), to be reaped by the ProgramRun, for a process that has
// ended but is not reaped still counts in its group.
std::mutex subreaperLock;
int subreaperUsers = 0;
int subreaperBefore = 0;

void holdSubreaper()
{
#if defined(__linux__)
    const std::lock_guard<std::mutex> lock(subreaperLock);
    if (subreaperUsers++ == 0) {
        int before = 0;
        ::prctl(PR_GET_CHILD_SUBREAPER, &before);
        subreaperBefore = before;
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
#endif
}

void releaseSubreaper()
{
#if defined(__linux__)
    const std::lock_guard<std::mutex> lock(subreaperLock);
    if (--subreaperUsers == 0)
        ::prctl(PR_SET_CHILD_SUBREAPER, subreaperBefore);
#endif
}

// The keeper reads the group's number, then waits for the end of its input, which comes only when
// the test has ended (the ProgramRun kills the keeper before it lets go of the socket). It ignores
// what a terminal or a kill of the test's own group sends it.
const char kKeeperScript[] = "trap '' HUP INT QUIT TERM PIPE\n"
                             "read -r group || exit 0\n"
                             "read -r rest\n"
                             "kill -s KILL -- \"-$group\"\n";

void reap(pid_t pid)
{
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

ProgramRun::ProgramRun(QString program, QStringList arguments, QProcessEnvironment environment)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
    holdSubreaper();
    m_process.setProcessEnvironment(environment);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

ProgramRun::~ProgramRun()
{
    if (m_group > 1) {
        endGroup();
    } else if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
    stopKeeper();
    for (int fd : {m_out, m_err})
        if (fd >= 0)
            ::close(fd);
    releaseSubreaper();
}

bool ProgramRun::startKeeper()
{
    int ends[2] = {-1, -1};
    if (!CloseOnExec::makeSocketPair(ends)) {
        qWarning("ProgramRun: no socket for the keeper: %s", std::strerror(errno));
        return false;
    }
    char *const argv[] = {const_cast<char *>("sh"), const_cast<char *>("-c"),
                          const_cast<char *>(kKeeperScript), nullptr};
    int error = 0;
    m_keeper = ChildProcess::spawn("/bin/sh", argv, {{ends[0], STDIN_FILENO}}, nullptr, &error);
    ::close(ends[0]);
    if (m_keeper < 0) {
        ::close(ends[1]);
        qWarning("ProgramRun: the keeper did not start: %s", std::strerror(error));
        return false;
    }
    m_keeperSocket = ends[1];
    return true;
}

void ProgramRun::armKeeper(pid_t group)
{
    const QByteArray line = QByteArray::number(group) + '\n';
    if (Descriptors::sendAll(m_keeperSocket, line.constData(), size_t(line.size())) !=
        size_t(line.size()))
        qWarning("ProgramRun: the keeper cannot be told the group: %s", std::strerror(errno));
}

void ProgramRun::stopKeeper()
{
    if (m_keeper > 0) {
        // Still our child, not reaped: the number is its own.
        ::kill(m_keeper, SIGKILL);
        reap(m_keeper);
        m_keeper = -1;
    }
    if (m_keeperSocket >= 0) {
        ::close(m_keeperSocket);
        m_keeperSocket = -1;
    }
}

bool ProgramRun::start()
{
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if ((m_outputFd < 0 && !CloseOnExec::makePipe(outPipe)) || !CloseOnExec::makePipe(errPipe)) {
        qWarning("ProgramRun: no pipes for the program: %s", std::strerror(errno));
        for (int fd : {outPipe[0], outPipe[1]})
            if (fd >= 0)
                ::close(fd);
        return false;
    }
    const auto closeWriteEnds = [&outPipe, &errPipe] {
        for (int fd : {outPipe[1], errPipe[1]})
            if (fd >= 0)
                ::close(fd);
    };
    m_out = outPipe[0];
    m_err = errPipe[0];
    // The keeper runs before the program does.
    if (!startKeeper()) {
        closeWriteEnds();
        return false;
    }
    const int outputFd = m_outputFd >= 0 ? m_outputFd : outPipe[1];
    const int errorFd = errPipe[1];
    const QList<int> closed = m_closed;
    const pid_t test = ::getpid();
    m_process.setChildProcessModifier([outputFd, errorFd, closed, test] {
        ::setpgid(0, 0);
#if defined(__linux__)
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test ended before the signal was set up: no one would send it.
        if (::getppid() != test)
            ::_exit(127);
#else
        (void)test;
#endif
        ::dup2(outputFd, STDOUT_FILENO);
        ::dup2(errorFd, STDERR_FILENO);
        ChildProcess::prepareInChild();
        for (int fd : closed)
            ::close(fd);
    });
    m_process.start(m_program, m_arguments);
    const pid_t pid = pid_t(m_process.processId());
    if (pid > 1) {
        // Here as well as in the child, whichever comes first: the group exists from now on.
        ::setpgid(pid, pid);
        m_group = pid;
        armKeeper(pid);
    }
    const bool started = m_process.waitForStarted(30000);
    closeWriteEnds();
    m_started = started;
    if (!started) {
        qWarning() << "ProgramRun:" << m_program << "did not start:" << m_process.errorString();
        if (m_group > 1)
            endGroup();
        stopKeeper();
    }
    return started;
}

bool ProgramRun::readSome(int timeoutMs)
{
    pollfd fds[2] = {{m_out, POLLIN, 0}, {m_err, POLLIN, 0}};
    if (m_out < 0 && m_err < 0)
        return false;
    if (::poll(fds, 2, timeoutMs) <= 0)
        return true;
    for (int i = 0; i < 2; ++i) {
        if (fds[i].revents == 0)
            continue;
        char buffer[65536];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
            (i == 0 ? out : err).append(buffer, n);
        } else if (n == 0 || errno != EINTR) {
            ::close(fds[i].fd);
            (i == 0 ? m_out : m_err) = -1;
        }
    }
    return m_out >= 0 || m_err >= 0;
}

bool ProgramRun::waitForOutput(const QByteArray &text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!out.contains(text) && !err.contains(text)) {
        if (deadline.hasExpired() || !readSome(int(deadline.remainingTime())))
            return out.contains(text) || err.contains(text);
    }
    return true;
}

bool ProgramRun::finishProgram(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired() && readSome(int(deadline.remainingTime()))) {
    }
    const bool ended =
        m_out < 0 && m_err < 0 &&
        (m_process.state() == QProcess::NotRunning ||
         m_process.waitForFinished(int(std::max<qint64>(deadline.remainingTime(), 1))));
    if (!ended)
        endGroup();
    return ended;
}

bool ProgramRun::finish(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    if (!finishProgram(timeoutMs))
        return false;
    if (m_group <= 1)
        return m_started; // its group is gone already
    // The program itself is reaped by now: the rest of its group are the processes it left, which
    // come here as they lose their parents.
    if (reapGroup(deadline, false))
        return true;
    endGroup();
    return false;
}

void ProgramRun::endGroup()
{
    if (m_group <= 1)
        return;
    ::kill(-m_group, SIGKILL);
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished();
    if (!reapGroup(QDeadlineTimer(30000), true))
        qWarning("ProgramRun: processes of group %d are left after SIGKILL", int(m_group));
}

bool ProgramRun::reapGroup(const QDeadlineTimer &deadline, bool killing)
{
    for (;;) {
        if (killing)
            ::kill(-m_group, SIGKILL);
        while (::waitpid(-m_group, nullptr, WNOHANG) > 0) {
        }
        // (A process that has ended but is not reaped still counts here.)
        if (::kill(-m_group, 0) != 0 && errno == ESRCH) {
            m_group = -1;
            stopKeeper();
            return true;
        }
        if (deadline.hasExpired())
            return false;
        ::poll(nullptr, 0, 10);
    }
}
