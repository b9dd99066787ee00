#pragma once

#include "platform/linux/StartupEnvironment.h"
#include "support/FileModes.h"
#include "support/ScopedEnv.h"
#include "support/ScopedHook.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

// A desktop of the test's own for the Linux launchers (GIO's, or xdg-open without it): its data
// and configuration folders are the only ones that add applications or associations (the MIME
// database stays the system's), and there is no session bus for the launcher to announce starts
// on. Its program "dump-env" writes the environment it was started with into "environment"; it
// also stands in for xdg-open in "bin", for a PATH without GIO's launcher.
class XdgTestDesktop
{
public:
    XdgTestDesktop()
    {
        const QDir root(m_dir.path());
        for (const char *folder : {"data/applications", "config", "bin"})
            m_ready = m_ready && root.mkpath(QString::fromLatin1(folder));
        const QByteArray out = QFile::encodeName(path(QStringLiteral("environment")));
        const QByteArray dumpEnv = "#!/bin/sh\n/usr/bin/env > '" + out + ".part' && /bin/mv '" +
                                   out + ".part' '" + out + "'\n";
        for (const char *name : {"dump-env", "bin/xdg-open"})
            m_ready = m_ready && writeProgram(QString::fromLatin1(name), dumpEnv);
        m_env[0] = std::make_unique<ScopedEnv>("XDG_DATA_HOME", path(QStringLiteral("data")));
        m_env[1] = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", path(QStringLiteral("config")));
        m_env[2] = std::make_unique<ScopedEnv>("XDG_DATA_DIRS", QStringLiteral("/usr/share"));
        m_env[3] = std::make_unique<ScopedEnv>("XDG_CONFIG_DIRS", path(QStringLiteral("none")));
        m_env[4] = std::make_unique<ScopedEnv>("DBUS_SESSION_BUS_ADDRESS",
                                               QStringLiteral("unix:path=") +
                                                   path(QStringLiteral("no-bus")));
    }

    bool isReady() const { return m_ready && m_dir.isValid(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    bool write(const QString &name, const QByteArray &contents)
    {
        return writeModedFile(path(name), contents);
    }
    bool writeProgram(const QString &name, const QByteArray &script)
    {
        return writeModedFile(path(name), script,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The lines "dump-env" wrote; empty until it has run.
    QStringList dumpedEnvironment() const
    {
        QFile f(path(QStringLiteral("environment")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed().split('\n')
                                           : QStringList();
    }

private:
    QTemporaryDir m_dir;
    bool m_ready = true;
    std::unique_ptr<ScopedEnv> m_env[5];
};

// The app's environment as a launch test sees it: at start LUMORA_TEST_VALUE is "at start" and
// neither switch the app sets for itself is set, and that is recorded as the start environment;
// then the app sets Qt's logging switch and the web engine's sandbox switch, and the value changes.
// A program the app starts must get the start environment.
struct LaterEnvironment
{
    ScopedEnv atStart{"LUMORA_TEST_VALUE", QStringLiteral("at start")};
    ScopedEnv noLogging{"QT_FORCE_STDERR_LOGGING"};
    ScopedEnv noSandboxSwitch{"QTWEBENGINE_DISABLE_SANDBOX"};
    ScopedHook<std::optional<QProcessEnvironment>> start{&setStartupEnvironment,
                                                         QProcessEnvironment::systemEnvironment()};
    ScopedEnv logging{"QT_FORCE_STDERR_LOGGING", QStringLiteral("1")};
    ScopedEnv sandbox{"QTWEBENGINE_DISABLE_SANDBOX", QStringLiteral("1")};
    ScopedEnv later{"LUMORA_TEST_VALUE", QStringLiteral("changed")};
};
