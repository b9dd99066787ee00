#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>

// Runs a program with its standard output and error on pipes of the test, and collects them until
// they close. The program leads a process group of its own, which the processes it starts join
// (the app's log writer, the programs the app opens): finish() waits until the last of them has
// gone as well, for the app's log writer may let go of the pipes long before it ends. That is the
// moment the app's log is complete. The program starts with the default signal dispositions and no
// signal blocked, whatever the test was started with, and is killed should the test end first.
class ProgramRun
{
public:
    ProgramRun(QString program, QStringList arguments,
               QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    // Kills the program if it still runs.
    ~ProgramRun();
    ProgramRun(const ProgramRun &) = delete;
    ProgramRun &operator=(const ProgramRun &) = delete;

    // Before start(): the program's standard output is `fd` (a terminal), not collected.
    void setStandardOutput(int fd) { m_outputFd = fd; }
    // Before start(): the program starts with these of its standard descriptors (0-2) closed. What
    // it would write to a closed one is not collected.
    void setClosedDescriptors(QList<int> fds) { m_closed = std::move(fds); }

    bool start();
    qint64 pid() const { return m_process.processId(); }
    // Reads until standard output or error holds `text`; false when `timeoutMs` passes first.
    bool waitForOutput(const QByteArray &text, int timeoutMs = 60000);
    // Reads until both close and the program has ended; false when `timeoutMs` passes first (the
    // program is killed then). Processes it started may still run.
    bool finishProgram(int timeoutMs = 60000);
    // finishProgram(), then until every process in the program's group has ended; false when
    // `timeoutMs` passes first (they are killed then).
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

    QString m_program;
    QStringList m_arguments;
    QProcess m_process;
    int m_outputFd = -1;
    QList<int> m_closed;
    int m_out = -1;
    int m_err = -1;
    qint64 m_group = -1;
};
