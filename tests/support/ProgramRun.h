#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <utility>

// Runs a program with its standard output and error on pipes of the test, and collects them until
// they close. The program leads a process group of its own, which the processes it starts join
// (the app's log writer, the programs the app opens): finish() waits until the last of them has
// gone as well, for the app's log writer may let go of the pipes long before it ends. That is the
// moment the app's log is complete. The program starts with the default signal dispositions and no
// signal blocked, whatever the test was started with.
//
// Nothing of the group outlives the test, whichever way the test ends (a process that moves to a
// group of its own is not followed):
// - a wait that times out, and the destructor, kill every process of the group (SIGKILL) and reap
//   them all before they return;
// - while any ProgramRun lives, the test process is a child subreaper (Linux), so that the
//   processes of the group that lose their parents come to it and are reaped here rather than
//   staying zombies of it; the setting it had before comes back when the last ProgramRun goes;
// - should the test process itself end first (a crash, SIGKILL from a time-out of the runner):
//   the program gets SIGKILL from its parent-death signal (Linux; set up before the program runs,
//   and a program whose test is gone by then ends at once), and a keeper kills the whole group.
//   The keeper is a shell that start() runs before the program, in the test's own group and
//   holding none of the test's descriptors; it waits on a socket that only the test holds and
//   kills the group when it reads the end of it. It is killed and reaped as soon as the group is
//   gone, or when the ProgramRun is destroyed.
class ProgramRun
{
public:
    ProgramRun(QString program, QStringList arguments,
               QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    // Kills every process of the group that is left and reaps them all.
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Before start(): the program's standard output is `fd` (a terminal), not collected.
    void setStandardOutput(int fd) { m_outputFd = fd; }
    // Before start(): the program starts with these of its standard descriptors (0-2) closed. What
    // it would write to a closed one is not collected.
    void setClosedDescriptors(QList<int> fds) { m_closed = std::move(fds); }

    // Starts the keeper, then the program; false (with a warning) when either cannot start.
    bool start();
    qint64 pid() const { return m_process.processId(); }
    // Reads until standard output or error holds `text`; false when `timeoutMs` passes first.
    bool waitForOutput(const QByteArray &text, int timeoutMs = 60000);
    // Reads until both close and the program has ended; processes it started may still run then.
    // False when `timeoutMs` passes first: then every process of the group is killed and reaped.
    bool finishProgram(int timeoutMs = 60000);
    // finishProgram(), then until every process in the program's group has ended, reaping those
    // that came to the test; false when `timeoutMs` passes first: then every process of the group
    // is killed and reaped.
    bool finish(int timeoutMs = 60000);

    // After finish().
    bool crashed() const { return m_process.exitStatus() == QProcess::CrashExit; }
    // The exit code, or the signal that ended the program when it crashed.
    int exitCode() const { return m_process.exitCode(); }

    QByteArray out;
    QByteArray err;

private:
    // Reads what is there, waiting up to `timeoutMs`; false once both pipes are closed.
    bool readSome(int timeoutMs);
    bool startKeeper();
    // Tells the keeper which group to kill should the test end first.
    void armKeeper(pid_t group);
    void stopKeeper();
    // Kills every process of the group and reaps them all (the program through QProcess).
    void endGroup();
    // Reaps what of the group comes here until none of it is left (true), or `deadline` passes.
    // `killing`: kills what is left on each round as well.
    bool reapGroup(const QDeadlineTimer &deadline, bool killing);

    QString m_program;
    QStringList m_arguments;
    QProcess m_process;
    int m_outputFd = -1;
    QList<int> m_closed;
    int m_out = -1;
    int m_err = -1;
    // The program's group while a process of it may be left (the number is not reused until the
    // last of them is reaped); -1 before the start and once they are all gone.
    pid_t m_group = -1;
    bool m_started = false;
    pid_t m_keeper = -1;
    int m_keeperSocket = -1;
};
