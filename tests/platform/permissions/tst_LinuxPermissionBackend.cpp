#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/StartupEnvironment.h"
#include "platform/permissions/PermissionBackend.h"
#include "platform/workspace/Workspace.h"
#include "support/FileModes.h"
#include "support/ScopedEnv.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

QStringList readLines(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed().split('\n')
                                       : QStringList();
}

} // namespace

// The Linux permission backend opens the settings panes on a desktop of the test's own: the
// pane's address scheme is handled by a program that writes its environment into a file, found
// through GIO's launcher or, without it, by the xdg-open of the test's own folder. It runs on X11,
// as the app does (Qt's own URL opener is there only on a real display).
class tst_LinuxPermissionBackend : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void settingsProgramGetsTheStartEnvironment_data();
    void settingsProgramGetsTheStartEnvironment();

private:
    QTemporaryDir m_desktop;
    std::unique_ptr<ScopedEnv> m_env[5];
    QString path(const QString &name) const { return m_desktop.filePath(name); }
};

void tst_LinuxPermissionBackend::initTestCase()
{
    QVERIFY(m_desktop.isValid());
    for (const char *folder : {"data/applications", "config", "bin"})
        QVERIFY(QDir(m_desktop.path()).mkpath(QString::fromLatin1(folder)));
    const QByteArray out = path("environment").toUtf8();
    const QByteArray dumpEnv = "#!/bin/sh\n/usr/bin/env > '" + out + ".part' && /bin/mv '" + out +
                               ".part' '" + out + "'\n";
    const auto executable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const char *name : {"dump-env", "bin/xdg-open"})
        QVERIFY(writeModedFile(path(QString::fromLatin1(name)), dumpEnv, executable));
    QVERIFY(writeModedFile(
        path("data/applications/settings.desktop"),
        "[Desktop Entry]\nType=Application\nName=Settings\nExec=" + path("dump-env").toUtf8() +
            " %u\nMimeType=x-scheme-handler/lumorasettings;\n"));
    QVERIFY(writeModedFile(path("config/mimeapps.list"),
                           "[Default Applications]\n"
                           "x-scheme-handler/lumorasettings=settings.desktop\n"));
    m_env[0] = std::make_unique<ScopedEnv>("XDG_DATA_HOME", path("data"));
    m_env[1] = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", path("config"));
    m_env[2] = std::make_unique<ScopedEnv>("XDG_DATA_DIRS", QStringLiteral("/usr/share"));
    m_env[3] = std::make_unique<ScopedEnv>("XDG_CONFIG_DIRS", path("none"));
    m_env[4] =
        std::make_unique<ScopedEnv>("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + path("no-bus"));
}

void tst_LinuxPermissionBackend::settingsProgramGetsTheStartEnvironment_data()
{
    QTest::addColumn<bool>("withGio");
    QTest::newRow("through gio") << true;
    QTest::newRow("through xdg-open, without gio") << false;
}

// What the app set for itself once it runs (Qt's logging switch; the web engine's sandbox switch
// once the AI page has loaded) is not passed on to the settings program, as to every other
// program the app starts.
void tst_LinuxPermissionBackend::settingsProgramGetsTheStartEnvironment()
{
    QFETCH(bool, withGio);
    TestEnvironment env;
    Platform::install<Workspace>(createLinuxWorkspace());
    QFile::remove(path("environment"));
    // The test's xdg-open comes first, so that anything that hands the address to xdg-open with
    // the app's own environment is seen.
    const ScopedEnv searchPath("PATH", withGio ? path("bin") + ':' + qEnvironmentVariable("PATH")
                                               : path("bin"));
    const ScopedEnv changed("LUMORA_TEST_VALUE", QStringLiteral("at start"));
    const ScopedEnv noLogging("QT_FORCE_STDERR_LOGGING");
    const ScopedEnv noSandboxSwitch("QTWEBENGINE_DISABLE_SANDBOX");
    const ScopedHook start(&setStartupEnvironment, QProcessEnvironment::systemEnvironment());
    const ScopedEnv logging("QT_FORCE_STDERR_LOGGING", QStringLiteral("1"));
    const ScopedEnv sandbox("QTWEBENGINE_DISABLE_SANDBOX", QStringLiteral("1"));
    const ScopedEnv later("LUMORA_TEST_VALUE", QStringLiteral("changed"));

    if (!withGio)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^No gio launcher"));
    std::unique_ptr<PermissionBackend> backend = createLinuxPermissionBackend();
    backend->openSettingsAddress(QStringLiteral("lumorasettings:microphone"));

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path("environment")), 30000);
    const QStringList environment = readLines(path("environment"));
    QVERIFY(environment.contains("LUMORA_TEST_VALUE=at start"));
    for (const QString &line : environment) {
        QVERIFY2(!line.startsWith("QT_FORCE_STDERR_LOGGING="), qPrintable(line));
        QVERIFY2(!line.startsWith("QTWEBENGINE_DISABLE_SANDBOX="), qPrintable(line));
    }
}

QTEST_MAIN(tst_LinuxPermissionBackend)
#include "tst_LinuxPermissionBackend.moc"
