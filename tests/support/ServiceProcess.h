#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// One system service that a test starts for itself (a bus daemon, a D-Bus mock, a sound server).
// It runs in the foreground as our child, so it is stopped by its own pid when the object goes,
// whatever the test's outcome (and by the kernel if the test process dies first); nothing else on
// the machine is touched.
class ServiceProcess
{
public:
    ServiceProcess(QString program, QStringList arguments,
                   QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // False (with the reason in the log) when the program could not be started.
    bool start();
    // SIGTERM to its pid, SIGKILL if it lingers; waits until it is gone.
    void stop();
    bool isRunning() const;
    QProcess &process() { return m_process; }
    // Everything it wrote so far, for the failure message.
    QString output();

    // Whether `program` can be run here (absolute, or found on PATH).
    static bool available(const QString &program);
    // Runs the event loop until `ready` holds; false after `timeoutMs`.
    static bool waitFor(const std::function<bool()> &ready, int timeoutMs = 10000);

private:
    QString m_program;
    QStringList m_arguments;
    QProcess m_process;
    QByteArray m_output;
};
