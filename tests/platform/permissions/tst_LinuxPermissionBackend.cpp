#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/permissions/PermissionBackend.h"
#include "platform/workspace/Workspace.h"
#include "support/ScopedEnv.h"
#include "support/TestEnvironment.h"
#include "support/XdgTestDesktop.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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
    XdgTestDesktop m_desktop;
};

void tst_LinuxPermissionBackend::initTestCase()
{
    QVERIFY(m_desktop.isReady());
    QVERIFY(m_desktop.write("data/applications/settings.desktop",
                            "[Desktop Entry]\nType=Application\nName=Settings\nExec=" +
                                m_desktop.path("dump-env").toUtf8() +
                                " %u\nMimeType=x-scheme-handler/lumorasettings;\n"));
    QVERIFY(m_desktop.write("config/mimeapps.list",
                            "[Default Applications]\n"
                            "x-scheme-handler/lumorasettings=settings.desktop\n"));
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
    QFile::remove(m_desktop.path("environment"));
    // The test's xdg-open comes first, so that anything that hands the address to xdg-open with
    // the app's own environment is seen.
    const ScopedEnv searchPath("PATH",
                               withGio ? m_desktop.path("bin") + ':' + qEnvironmentVariable("PATH")
                                       : m_desktop.path("bin"));
    const LaterEnvironment environmentNow;

    if (!withGio)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^No gio launcher"));
    std::unique_ptr<PermissionBackend> backend = createLinuxPermissionBackend();
    backend->openSettingsAddress(QStringLiteral("lumorasettings:microphone"));

    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_desktop.path("environment")), 30000);
    const QStringList environment = m_desktop.dumpedEnvironment();
    QVERIFY(environment.contains("LUMORA_TEST_VALUE=at start"));
    for (const QString &line : environment) {
        QVERIFY2(!line.startsWith("QT_FORCE_STDERR_LOGGING="), qPrintable(line));
        QVERIFY2(!line.startsWith("QTWEBENGINE_DISABLE_SANDBOX="), qPrintable(line));
    }
}

QTEST_MAIN(tst_LinuxPermissionBackend)
#include "tst_LinuxPermissionBackend.moc"
