#include "support/ProgramRun.h"

#include "platform/ChildProcess.h"
#include "platform/CloseOnExec.h"

#include <QDeadlineTimer>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ProgramRun::ProgramRun(QString program, QStringList arguments, QProcessEnvironment environment)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
    m_process.setProcessEnvironment(environment);
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
}

ProgramRun::~ProgramRun()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
    for (int fd : {m_out, m_err})
        if (fd >= 0)
            ::close(fd);
}

bool ProgramRun::start()
{
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if ((m_outputFd < 0 && !CloseOnExec::makePipe(outPipe)) || !CloseOnExec::makePipe(errPipe))
        return false;
    const int outputFd = m_outputFd >= 0 ? m_outputFd : outPipe[1];
    const int errorFd = errPipe[1];
    const QList<int> closed = m_closed;
    // What the program leaves behind when it ends comes here (not to init), to be reaped by
    // finish(): a process that has ended but is not reaped still counts in its group.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    m_process.setChildProcessModifier([outputFd, errorFd, closed] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::dup2(outputFd, STDOUT_FILENO);
        ::dup2(errorFd, STDERR_FILENO);
        ChildProcess::prepareInChild();
        for (int fd : closed)
            ::close(fd);
    });
    m_process.start(m_program, m_arguments);
    const bool started = m_process.waitForStarted(30000);
    for (int fd : {outPipe[1], errPipe[1]})
        if (fd >= 0)
            ::close(fd);
    m_out = outPipe[0];
    m_err = errPipe[0];
    m_group = started ? m_process.processId() : -1;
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
    if (!ended) {
        m_process.kill();
        m_process.waitForFinished();
    }
    return ended;
}

bool ProgramRun::finish(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    if (!finishProgram(timeoutMs))
        return false;
    // The program itself is reaped: the rest of its group are the processes it left, which came
    // here as they lost their parents. (Never a group but the program's own.)
    const pid_t group = pid_t(m_group);
    if (group <= 1)
        return false;
    for (;;) {
        while (::waitpid(-group, nullptr, WNOHANG) > 0) {
        }
        if (::kill(-group, 0) != 0 && errno == ESRCH)
            return true;
        if (deadline.hasExpired()) {
            ::kill(-group, SIGKILL);
            return false;
        }
        ::poll(nullptr, 0, 10);
    }
}
