#include "support/PrivateDBus.h"

#include <QDBusConnectionInterface>
#include <QDebug>
#include <QFile>
#include <QUuid>

PrivateDBus::PrivateDBus()
    : m_connectionName(QStringLiteral("lumora-test-") +
                       QUuid::createUuid().toString(QUuid::WithoutBraces))
{}

PrivateDBus::~PrivateDBus()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
    m_daemon.reset();
}

bool PrivateDBus::start()
{
    if (!m_dir.isValid())
        return false;
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // No service directories: a name nobody owns stays unowned instead of starting a real daemon.
    file.write(
        QStringLiteral(
            R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
            .arg(m_dir.filePath(QStringLiteral("bus")))
            .toUtf8());
    file.close();

    m_daemon = std::make_unique<ServiceProcess>(
        QString::fromLatin1(kProgram),
        QStringList{QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    if (!m_daemon->start())
        return false;
    QProcess &p = m_daemon->process();
    // The address is printed once the daemon listens.
    if (!ServiceProcess::waitFor(
            [&p] { return p.canReadLine() || p.state() != QProcess::Running; })) {
        qWarning().noquote() << "dbus-daemon did not print its address:" << m_daemon->output();
        return false;
    }
    m_address = QString::fromLocal8Bit(p.readLine()).trimmed();
    if (m_address.isEmpty()) {
        qWarning().noquote() << "dbus-daemon ended:" << m_daemon->output();
        return false;
    }
    return connection().isConnected();
}

QDBusConnection PrivateDBus::connection() const
{
    QDBusConnection existing(m_connectionName);
    if (existing.isConnected())
        return existing;
    return QDBusConnection::connectToBus(m_address, m_connectionName);
}

bool PrivateDBus::hasService(const QString &name) const
{
    const QDBusConnection bus = connection();
    return bus.interface() && bus.interface()->isServiceRegistered(name).value();
}
