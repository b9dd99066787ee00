#include "foundation/XVCopyToCloud.h"
#include "foundation/XVSettingsPanes.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/permissions/PermissionBackend.h"
#include "support/FakeClipboard.h"
#include "support/FakePermissionBackend.h"
#include "support/TestEnvironment.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
QStringList *g_log = nullptr;
void capture(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    if (g_log)
        *g_log << msg;
}
} // namespace

class tst_XVCopyToCloud : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void watcherLogsKindAndSizeOnly();
    void fullDiskProbeAndSettings();
};

void tst_XVCopyToCloud::watcherLogsKindAndSizeOnly()
{
    TestEnvironment env;
    FakeClipboard board;
    QStringList log;
    g_log = &log;
    const QtMessageHandler previous = qInstallMessageHandler(capture);

    XVCopyToCloud watcher(&board);
    board.copyTextFromElsewhere("my secret password");
    watcher.getPasteboard();
    board.copyFilesFromElsewhere({QUrl::fromLocalFile("/home/someone/private/diary.txt")});
    watcher.getPasteboard();
    board.clearContents();
    watcher.getPasteboard();

    qInstallMessageHandler(previous);
    g_log = nullptr;

    const QString all = log.join('\n');
    QVERIFY2(!all.contains("secret"), qPrintable(all));
    QVERIFY2(!all.contains("diary") && !all.contains("/home"), qPrintable(all));
    QVERIFY(log.contains("1 0")); // new and old change counts
    QVERIFY(log.contains("2 1"));
    QVERIFY(log.contains("粘贴板内容：文本 18 字"));
    QVERIFY(log.contains("粘贴板内容：文件 1 个"));
    QVERIFY(log.contains("粘贴板内容：空"));
}

void tst_XVCopyToCloud::fullDiskProbeAndSettings()
{
    TestEnvironment env;
    // The probe file lives under the (test-mode) home folder; it is never there in tests.
    FakeClipboard board;
    XVCopyToCloud probe(&board);
    QVERIFY(XVCopyToCloud::probePath().endsWith("Library/Safari/CloudTabs.db"));
    if (!QFile::exists(XVCopyToCloud::probePath()))
        QCOMPARE(probe.authorizationStatus(), 0);

    auto *backend = static_cast<FakePermissionBackend *>(
        Platform::install<PermissionBackend>(std::make_unique<FakePermissionBackend>()));
    probe.requestAuthorization(); // no address set: nothing opens
    env.defaults()->setString("settings://privacy/files",
                              XVSettingsPanes::settingsKey(XVSettingsPanes::FullDiskAccess));
    probe.requestAuthorization();
    QCOMPARE(backend->opened, QStringList{"settings://privacy/files"});

    // In a sandbox container the probe looks under the account's home, not the container's.
    QTemporaryDir container;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", container.path().toLocal8Bit());
    const QString containerProbe = XVCopyToCloud::probePath();
    qputenv("APP_SANDBOX_CONTAINER_ID", "lumora-test");
    const QString accountProbe = XVCopyToCloud::probePath();
    qunsetenv("APP_SANDBOX_CONTAINER_ID");
    qputenv("HOME", oldHome);
    QVERIFY2(containerProbe.startsWith(container.path() + '/'), qPrintable(containerProbe));
    QVERIFY2(!accountProbe.startsWith(container.path()), qPrintable(accountProbe));
    QVERIFY(accountProbe.endsWith("/Library/Safari/CloudTabs.db"));
}

QTEST_MAIN(tst_XVCopyToCloud)
#include "tst_XVCopyToCloud.moc"
