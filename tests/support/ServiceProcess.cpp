#include "support/ServiceProcess.h"

#include <QDebug>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

ServiceProcess::ServiceProcess(QString program, QStringList arguments,
                               QProcessEnvironment environment)
    : m_program(std::move(program))
    , m_arguments(std::move(arguments))
{
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // A test killed by its time-out must not leave its services running.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

ServiceProcess::~ServiceProcess()
{
    stop();
}

bool ServiceProcess::start()
{
    m_process.start(m_program, m_arguments);
    if (!m_process.waitForStarted(10000)) {
        qWarning().noquote() << m_program << "did not start:" << m_process.errorString();
        return false;
    }
    return true;
}

void ServiceProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ServiceProcess::isRunning() const
{
    return m_process.state() == QProcess::Running;
}

QString ServiceProcess::output()
{
    m_output += m_process.readAllStandardOutput();
    m_output += m_process.readAllStandardError();
    return QString::fromLocal8Bit(m_output);
}

bool ServiceProcess::available(const QString &program)
{
    if (QFileInfo(program).isAbsolute())
        return QFileInfo(program).isExecutable();
    return !QStandardPaths::findExecutable(program).isEmpty();
}

bool ServiceProcess::waitFor(const std::function<bool()> &ready, int timeoutMs)
{
    return QTest::qWaitFor(ready, timeoutMs);
}
