#include "support/DBusMock.h"

#include "support/PrivateDBus.h"

#include <QDBusConnection>
#include <QDebug>
#include <QDir>

#ifndef LUMORA_TEST_SUPPORT_DIR
#error "LUMORA_TEST_SUPPORT_DIR must name tests/support"
#endif

DBusMock::DBusMock(PrivateDBus *bus, Bus kind, QString templateName, QString busName,
                   QString parameters)
    : m_bus(bus)
    , m_kind(kind)
    , m_template(std::move(templateName))
    , m_busName(std::move(busName))
    , m_parameters(std::move(parameters))
{}

DBusMock::~DBusMock() = default;

bool DBusMock::available()
{
    if (!ServiceProcess::available(QString::fromLatin1(kPython)))
        return false;
    QProcess probe;
    probe.start(QString::fromLatin1(kPython),
                {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
    return probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
           probe.exitCode() == 0;
}

QString DBusMock::supportTemplate(const QString &fileName)
{
    return QDir(QStringLiteral(LUMORA_TEST_SUPPORT_DIR "/services")).filePath(fileName);
}

bool DBusMock::start()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The mock talks to our bus only, whichever kind it is.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus->address());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus->address());
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    QStringList args{QStringLiteral("-m"),
                     QStringLiteral("dbusmock"),
                     m_kind == Bus::System ? QStringLiteral("--system")
                                           : QStringLiteral("--session"),
                     QStringLiteral("--template"),
                     m_template,
                     QStringLiteral("--logfile"),
                     m_logDir.filePath(QStringLiteral("calls.log"))};
    if (!m_parameters.isEmpty())
        args << QStringLiteral("--parameters") << m_parameters;
    m_process = std::make_unique<ServiceProcess>(QString::fromLatin1(kPython), args, env);
    if (!m_process->start())
        return false;
    ServiceProcess *p = m_process.get();
    if (!ServiceProcess::waitFor(
            [this, p] { return m_bus->hasService(m_busName) || !p->isRunning(); }, 30000) ||
        !p->isRunning()) {
        qWarning().noquote() << "dbusmock" << m_template << "did not claim" << m_busName << ":"
                             << p->output();
        return false;
    }
    return true;
}

bool DBusMock::stop()
{
    if (m_process)
        m_process->stop();
    return ServiceProcess::waitFor([this] { return !m_bus->hasService(m_busName); });
}

QDBusMessage DBusMock::call(const QString &path, const QString &interface, const QString &method,
                            const QVariantList &arguments) const
{
    QDBusMessage message = QDBusMessage::createMethodCall(m_busName, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_bus->connection().call(message, QDBus::Block, 10000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        qWarning().noquote() << method << "on the mock failed:" << reply.errorMessage();
    return reply;
}

QDBusMessage DBusMock::mockCall(const QString &path, const QString &method,
                                const QVariantList &arguments) const
{
    return call(path, QStringLiteral("org.freedesktop.DBus.Mock"), method, arguments);
}
