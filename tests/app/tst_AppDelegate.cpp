#include "app/AppDelegate.h"
#include "app/XVNewHomeViewController.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "platform/SystemClock.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/FakeClock.h"
#include "support/FakeLoginItems.h"
#include "support/FakeShellServices.h"
#include "support/FakeStatusItemHost.h"
#include "support/ShellPageFakes.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

// Child mode: prepare the log file in the data folder given as argument, redirect the streams
// and write one line to each.
int runChild(const QString &dataFolder)
{
    DataFolder::setOverridePath(dataFolder);
    Platform::install<Clock>(std::make_unique<SystemClock>());
    FakeShellServices services;
    FakeStatusItemHost tray;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    delegate.redirectNSlogToDocumentFolder();
    std::printf("stdout line\n");
    std::fflush(stdout);
    qInfo("stderr line");
    return 0;
}

QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList logFiles(const QString &dataFolder)
{
    return QDir(dataFolder + "/Log").entryList({"*.log"}, QDir::Files);
}

} // namespace

class tst_AppDelegate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void launchRunsItsStepsInOrder();
    void helperRegistration_data();
    void helperRegistration();
    void statusItemIsReplacedNotAdded();
    void closingHidesAndOpenAppBringsBack();
    void withoutTrayClosingMinimises();
    void ctrlQQuits_data();
    void ctrlQQuits();
    void isOpenedStateIsSetOnce_data();
    void isOpenedStateIsSetOnce();
    void settingsThatCannotBeSavedAreToldOnTheWindow();
    void logFileNamedByLaunchTimeWithHeaderOnce();
    void logRedirection_data();
    void logRedirection();
};

void tst_AppDelegate::launchRunsItsStepsInOrder()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    QStringList journal;
    FakeShellServices services(&journal);
    FakeStatusItemHost tray;
    tray.journal = &journal;
    FakeLoginItems login;
    login.journal = &journal;
    QTemporaryDir helperDir;
    login.helper = helperDir.path();
    login.helperRunning = true;

    AppDelegate delegate(&services, &tray, &login);
    delegate.setStreamRedirect([&](const QString &path) { journal << "redirect:" + path; });
    delegate.applicationDidFinishLaunching();

    const QString log = XVUserInfoData::sharedXVUserInfoData()->logFilepath();
    const QStringList expected{
        "setAsrLanguageType(3)",
        "setIsInternational(0)",
        // The view loads inside initUI.
        "createSQLTable(DBCommonCmdList)",
        "createSQLTable(DBCustomizeCmdList)",
        "createSQLTable(DBMyAppsCmdListKey)",
        "cleanLocalMyAppsCmdList",
        "requestSystemIp",
        "statistics(3)",
        "createAudioMonitorService",
        // The window is shown: the page appears.
        "checkVersion",
        "createBLEModel",
        "addItem",
        "networkReachabilityManager",
        "redirect:" + log,
        "postTerminateHelper",
        "registerHelper(" + helperDir.path() + ")",
        "setHelperEnabled(1)",
        // A running helper is told to quit a second time.
        "postTerminateHelper",
        // Once the window is up, the device page's status check counts the microphone.
        "statistics(42)",
    };
    QTRY_COMPARE(journal, expected);
    QVERIFY(delegate.window()->isVisible());
    QCOMPARE(delegate.window()->size(), delegate.homeVC()->view()->size());
    // The other subsystems' alert sheets hang on this window.
    QCOMPARE(XVAlertViewManager::mainWindow(), delegate.window());
    QVERIFY(QFile::exists(log));
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->netIPAddress(), QString("广东省深圳市"));
}

void tst_AppDelegate::helperRegistration_data()
{
    QTest::addColumn<bool>("helperExists");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("logged");
    QTest::newRow("no helper") << false << false << QStringList{} << QStringList{};
    QTest::newRow("refused") << true << true << QStringList{"registerHelper", "setHelperEnabled(0)"}
                             << QStringList{"LSRegisterURL failed!",
                                            "SMLoginItemSetEnabled failed!"};
}

void tst_AppDelegate::helperRegistration()
{
    QFETCH(bool, helperExists);
    QFETCH(bool, refuse);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, logged);
    TestEnvironment env;
    ShellPageFakes fakes;
    QTemporaryDir dir;
    FakeShellServices services;
    FakeStatusItemHost tray;
    FakeLoginItems login;
    login.helper = helperExists ? dir.path() : dir.filePath("missing.app");
    login.refuseRegister = login.refuseEnable = refuse;
    AppDelegate delegate(&services, &tray, &login);

    for (const QString &line : logged)
        QTest::ignoreMessage(QtInfoMsg, qPrintable(line));
    QTest::failOnWarning(QRegularExpression(".*"));
    delegate.selfStartUponStartup(false);
    QStringList made = login.calls;
    if (!made.isEmpty())
        made[0] = made[0].section('(', 0, 0);
    QCOMPARE(made, calls);
}

void tst_AppDelegate::statusItemIsReplacedNotAdded()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    FakeStatusItemHost tray;
    FakeShellServices services;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0); // zh-Hans
    delegate.addStatusItem();
    delegate.addStatusItem();
    QCOMPARE(tray.added.size(), 2);
    const QList<FakeStatusItemHost::Item> live = tray.liveItems();
    QCOMPARE(live.size(), 1);
    QCOMPARE(live.first().toolTip, QString("Lumora"));
    QVERIFY(live.first().hasIcon);
    QCOMPARE(live.first().menuTitles(), (QStringList{"打开Lumora", "退出Lumora"}));

    // The first menu item opens the app: the window comes back together with the AI page.
    live.first().menu.first().action();
    QVERIFY(delegate.window()->isVisible());
    QCOMPARE(services.journal().last(), QString("showWebView"));
}

void tst_AppDelegate::closingHidesAndOpenAppBringsBack()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    FakeStatusItemHost tray;
    FakeShellServices services;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    delegate.setStreamRedirect([](const QString &) {});
    delegate.applicationDidFinishLaunching();
    // The launch's own status check runs once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(delegate.window()));
    QTRY_VERIFY(services.journal().contains("statistics(42)"));
    QVERIFY(delegate.window()->close());
    QVERIFY(!delegate.window()->isVisible());
    QVERIFY(delegate.hasStatusItem());

    services.journal().clear();
    tray.liveItems().first().activated();
    QVERIFY(delegate.window()->isVisible());
    // Each appearance checks for updates again; the BLE link is asked for (created only once).
    QTRY_COMPARE(services.journal(),
                 (QStringList{"checkVersion", "createBLEModel", "showWebView", "statistics(42)"}));

    // The page's own close button closes the window like its title bar does.
    QTest::mouseClick(delegate.homeVC()->ui()->closeBtn, Qt::LeftButton);
    QVERIFY(!delegate.window()->isVisible());
}

void tst_AppDelegate::withoutTrayClosingMinimises()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    FakeStatusItemHost tray;
    tray.available = false;
    FakeShellServices services;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    delegate.setStreamRedirect([](const QString &) {});
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("No status area"));
    delegate.applicationDidFinishLaunching();
    QVERIFY(!delegate.window()->close());
    QVERIFY(delegate.window()->isVisible());
}

void tst_AppDelegate::ctrlQQuits_data()
{
    QTest::addColumn<bool>("tray");
    QTest::newRow("with a status area") << true;
    QTest::newRow("without a status area") << false;
}

void tst_AppDelegate::ctrlQQuits()
{
    QFETCH(bool, tray);
    TestEnvironment env;
    ShellPageFakes fakes;
    FakeStatusItemHost host;
    host.available = tray;
    FakeShellServices services;
    FakeLoginItems login;
    AppDelegate delegate(&services, &host, &login);
    delegate.setStreamRedirect([](const QString &) {});
    if (!tray)
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("No status area"));
    delegate.applicationDidFinishLaunching();
    QWidget *window = delegate.window();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // A quit only ends a running event loop: run the application's own, press Ctrl+Q in the
    // window, and see whether the loop ends (a quit given up leaves it to the guard).
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    QTimer::singleShot(0, window,
                       [window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(guard.isActive());
}

void tst_AppDelegate::isOpenedStateIsSetOnce_data()
{
    QTest::addColumn<QVariant>("before"); // invalid: not in the settings
    QTest::newRow("not set") << QVariant();
    QTest::newRow("off") << QVariant(false);
    QTest::newRow("on") << QVariant(true);
}

void tst_AppDelegate::isOpenedStateIsSetOnce()
{
    QFETCH(QVariant, before);
    TestEnvironment env;
    if (before.isValid())
        env.defaults()->setObject(before, "isOpened");
    FakeShellServices services;
    FakeStatusItemHost tray;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    delegate.setIsOpenedState();
    delegate.setIsOpenedState();
    // Written to the settings file, as a true boolean.
    QCOMPARE(env.reopenDefaults()->boolValue("isOpened"), std::optional<bool>(true));
}

void tst_AppDelegate::settingsThatCannotBeSavedAreToldOnTheWindow()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    FakeStatusItemHost tray;
    FakeShellServices services;
    FakeLoginItems login;
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    {
        AppDelegate delegate(&services, &tray, &login);
        delegate.setStreamRedirect([](const QString &) {});
        delegate.applicationDidFinishLaunching();
        QVERIFY(QTest::qWaitForWindowExposed(delegate.window()));
        XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0); // zh-Hans

        QVERIFY(env.blockSettingsFolder());
        settings->setMagnifyingSwitch(!settings->MagnifyingSwitch());
        QMessageBox *alert = AlertProbe::waitForAlert();
        QVERIFY(alert);
        QCOMPARE(alert->text(), QStringLiteral("设置无法保存"));
        QCOMPARE(alert->parentWidget(), delegate.window());
        QCOMPARE(alert->windowModality(), Qt::WindowModal);
        AlertProbe::dismissAll();
    }
    // Without the shell a failed save only goes to the log.
    settings->setMagnifyingSwitch(!settings->MagnifyingSwitch());
    QVERIFY(AlertProbe::settledAlerts().isEmpty());
}

void tst_AppDelegate::logFileNamedByLaunchTimeWithHeaderOnce()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    const QDateTime t(QDate(2024, 3, 3), QTime(9, 5, 7));
    const QString path = AppDelegate::prepareLogFile(t);
    QCOMPARE(path, env.dataPath() + "/Log/2024-03-03 09:05:07.log");
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->logFilepath(), path);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("first launch\n");
    }
    // A second launch in the same second appends to the same file.
    QCOMPARE(AppDelegate::prepareLogFile(t), path);
    QCOMPARE(readAll(path), QString("macOS 日志\n\nfirst launch\n"));
}

void tst_AppDelegate::logRedirection_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::newRow("pipe") << false;
    QTest::newRow("terminal") << true;
}

void tst_AppDelegate::logRedirection()
{
    QFETCH(bool, terminal);
    QTemporaryDir data;
    QProcess child;
    int master = -1, slave = -1;
    if (terminal) {
        QVERIFY(openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        child.setChildProcessModifier([slave] { dup2(slave, STDOUT_FILENO); });
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_FORCE_STDERR_LOGGING", "1");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"--log-child", data.path()});
    QVERIFY(child.waitForFinished(30000));
    if (terminal) {
        ::close(slave);
        ::close(master);
    }
    QCOMPARE(child.exitCode(), 0);

    const QStringList files = logFiles(data.path());
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.log$)")
                .match(files.first())
                .hasMatch());
    const QString content = readAll(data.path() + "/Log/" + files.first());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    if (terminal) {
        QCOMPARE(content, QString("macOS 日志\n\n"));
        QVERIFY2(err.contains("已经连接Xcode"), qPrintable(err));
    } else {
        QVERIFY2(content.startsWith("macOS 日志\n\n"), qPrintable(content));
        QVERIFY2(content.contains("stdout line\n"), qPrintable(content));
        QVERIFY2(content.contains("stderr line"), qPrintable(content));
        QVERIFY(child.readAllStandardOutput().isEmpty());
        QVERIFY(!err.contains("stderr line"));
    }
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--log-child") == 0) {
        QApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return runChild(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tst_AppDelegate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_AppDelegate.moc"
