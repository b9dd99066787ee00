#pragma once

#include "support/ServiceProcess.h"

#include <QDBusMessage>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <memory>

class PrivateDBus;

// python3-dbusmock serving one template on a private bus: one of its own ("bluez5",
// "networkmanager") or one of ours in tests/support/services (see supportTemplate()). Runs with
// Debian's /usr/bin/python3, for which the package installs the module.
class DBusMock
{
public:
    enum class Bus { System, Session };

    static constexpr const char *kPython = "/usr/bin/python3";

    // `busName` is the name the template claims; start() waits for it. `parameters` is the
    // template's JSON parameter object, if any.
    DBusMock(PrivateDBus *bus, Bus kind, QString templateName, QString busName,
             QString parameters = QString());
    ~DBusMock();
    DBusMock(const DBusMock &) = delete;
    DBusMock &operator=(const DBusMock &) = delete;

    // Whether python3-dbusmock can run here.
    static bool available();
    // The path of our own template `fileName` in tests/support/services.
    static QString supportTemplate(const QString &fileName);

    // Starts the mock and waits until its name is on the bus.
    bool start();
    // Stops it (by its pid) and waits until its name has left the bus, as when the daemon dies.
    bool stop();

    // Calls `method` on the mock from the test's own connection; the reply, or an error message.
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const;
    // The same, through dbusmock's own control interface (AddObject, UpdateProperties, ...).
    QDBusMessage mockCall(const QString &path, const QString &method,
                          const QVariantList &arguments = {}) const;

private:
    PrivateDBus *m_bus;
    Bus m_kind;
    QString m_template;
    QString m_busName;
    QString m_parameters;
    QTemporaryDir m_logDir; // the mock logs every call: to a file, so no pipe fills up
    std::unique_ptr<ServiceProcess> m_process;
};
