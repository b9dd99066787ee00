#pragma once

#include "support/ServiceProcess.h"

#include <QDBusConnection>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A D-Bus daemon of the test's own, on a socket in a temporary folder, that lets anyone own any
// name and activates nothing. Stands in for the system or the session bus: point
// DBUS_SYSTEM_BUS_ADDRESS or DBUS_SESSION_BUS_ADDRESS at address() (see ScopedEnv) before the code
// under test first touches that bus.
class PrivateDBus
{
public:
    PrivateDBus();
    ~PrivateDBus();
    PrivateDBus(const PrivateDBus &) = delete;
    PrivateDBus &operator=(const PrivateDBus &) = delete;

    static constexpr const char *kProgram = "dbus-daemon";

    // Starts the daemon and waits until it listens.
    bool start();
    QString address() const { return m_address; }
    // The test's own connection to the bus (to drive mocks), separate from the code under test's.
    QDBusConnection connection() const;
    // Whether a service name is owned on the bus now.
    bool hasService(const QString &name) const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ServiceProcess> m_daemon;
    QString m_address;
    QString m_connectionName;
};
