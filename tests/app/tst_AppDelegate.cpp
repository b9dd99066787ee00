#include "app/AppDelegate.h"
#include "app/LogFile.h"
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
#include "support/FakeSystemQuitRequests.h"
#include "support/FileModes.h"
#include "support/ProgramRun.h"
#include "support/ShellPageFakes.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Child mode: prepare the log file in the data folder given as argument (at the launch time given,
// else now), redirect the streams and write one line to each. With a size limit for the log, it
// then floods the log: as a library writing to standard error ("library") or as a loop of
// messages ("messages").
int runChild(const QString &dataFolder, const QString &launchTime, qint64 limit,
             const QByteArray &flood)
{
    DataFolder::setOverridePath(dataFolder);
    if (launchTime.isEmpty())
        Platform::install<Clock>(std::make_unique<SystemClock>());
    else
        Platform::install<Clock>(std::make_unique<FakeClock>(
            QDateTime::fromString(launchTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    FakeShellServices services;
    FakeStatusItemHost tray;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    if (limit > 0)
        delegate.setLogFileLimit(limit);
    delegate.redirectNSlogToDocumentFolder();
    std::printf("stdout line\n");
    std::fflush(stdout);
    qInfo("stderr line");
    for (int i = 0; i < 1000 && flood == "library"; ++i) {
        const QByteArray line = "library line " + QByteArray::number(i) + '\n';
        if (::write(STDERR_FILENO, line.constData(), size_t(line.size())) != line.size())
            return 1;
    }
    for (int i = 0; i < 1000 && flood == "messages"; ++i)
        qInfo("message line %d", i);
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

// This test program in child mode (runChild), with `arguments` after the data folder.
ProgramRun logChild(const QString &dataFolder, const QStringList &arguments = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_FORCE_STDERR_LOGGING", "1");
    return ProgramRun(QCoreApplication::applicationFilePath(),
                      QStringList{"--log-child", dataFolder} + arguments, env);
}

bool makeFile(const QString &path, const QDateTime &modified)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x\n") == 2 && f.flush() &&
           f.setFileTime(modified, QFileDevice::FileModificationTime);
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
    void statusMenuReadsLikeTheInterfaceLanguage_data();
    void statusMenuReadsLikeTheInterfaceLanguage();
    void closingHidesAndOpenAppBringsBack();
    void withoutTrayClosingMinimises();
    void ctrlQQuits_data();
    void ctrlQQuits();
    void isOpenedStateIsSetOnce_data();
    void isOpenedStateIsSetOnce();
    void settingsThatCannotBeSavedAreToldOnTheWindow();
    void logFileNamedByLaunchTimeWithHeaderOnce();
    void oldLogsArePruned_data();
    void oldLogsArePruned();
    void onlyTheAppsOwnLogsArePruned();
    void logFolderThatIsALinkIsLeftAlone();
    void logFileIsOnlyARegularFile_data();
    void logFileIsOnlyARegularFile();
    void logFileThatIsAFifoDoesNotHoldTheStartUp();
    void logFileIsBounded_data();
    void logFileIsBounded();
    void filesLeftReadableAreNarrowed();
    void logRedirection_data();
    void logRedirection();
    void quitRequestSavesTheSettings_data();
    void quitRequestSavesTheSettings();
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
        // Once the window is up: the launch event, and the device page's status check, which
        // counts the microphone.
        "statistics(3)",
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

void tst_AppDelegate::statusMenuReadsLikeTheInterfaceLanguage_data()
{
    QTest::addColumn<uint>("language");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("ja") << 4u << QStringList{"Lumoraを開く", "Lumoraを終了"} << Qt::LeftToRight;
    QTest::newRow("ar") << 5u << QStringList{"فتح Lumora", "إنهاء Lumora"} << Qt::RightToLeft;
    QTest::newRow("fa") << 10u << QStringList{"باز کردن Lumora", "خروج از Lumora"}
                        << Qt::RightToLeft;
}

void tst_AppDelegate::statusMenuReadsLikeTheInterfaceLanguage()
{
    QFETCH(uint, language);
    QFETCH(QStringList, titles);
    QFETCH(Qt::LayoutDirection, direction);
    TestEnvironment env;
    ShellPageFakes fakes;
    FakeStatusItemHost tray;
    FakeShellServices services;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(language);
    delegate.addStatusItem();
    const FakeStatusItemHost::Item item = tray.liveItems().value(0);
    QCOMPARE(item.menuTitles(), titles);
    QCOMPARE(item.menuDirection, direction);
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
    FakeSystemQuitRequests requests;
    AppDelegate delegate(&services, &host, &login);
    delegate.answerQuitRequests(&requests);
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
    // A quit signal now ends a teardown that hangs.
    QCOMPARE(requests.quitsStarted, 1);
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
    const ScopedUmask umask(022);
    TestEnvironment env;
    ShellPageFakes fakes;
    const QDateTime t(QDate(2024, 3, 3), QTime(9, 5, 7));
    const QString path = AppDelegate::prepareLogFile(t);
    QCOMPARE(path, env.dataPath() + "/Log/2024-03-03 09:05:07.log");
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->logFilepath(), path);
    // The log keeps what was dictated: the user's alone.
    QCOMPARE(fileMode(path), 0600);
    QCOMPARE(fileMode(env.dataPath() + "/Log"), 0700);
    QCOMPARE(fileMode(env.dataPath()), 0700);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write("first launch\n");
    }
    // A second launch in the same second appends to the same file.
    QCOMPARE(AppDelegate::prepareLogFile(t), path);
    QCOMPARE(readAll(path), QString("macOS 日志\n\nfirst launch\n"));
}

void tst_AppDelegate::oldLogsArePruned_data()
{
    // Logs of earlier launches, by how long before this launch each was last written (hours).
    QTest::addColumn<QList<int>>("ages");
    QTest::addColumn<QList<int>>("kept");
    QTest::newRow("a few recent logs") << QList<int>{1, 30, 200} << QList<int>{1, 30, 200};
    QList<int> twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << i;
    QTest::newRow("ten at most, this launch's among them") << twelve << twelve.mid(0, 9);
    QTest::newRow("none older than two weeks")
        << QList<int>{2, 14 * 24 - 1, 14 * 24 + 1, 60 * 24} << QList<int>{2, 14 * 24 - 1};
    QTest::newRow("whichever keeps less")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 400, 500} << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
}

void tst_AppDelegate::oldLogsArePruned()
{
    QFETCH(QList<int>, ages);
    QFETCH(QList<int>, kept);
    TestEnvironment env;
    ShellPageFakes fakes;
    const QDateTime launch(QDate(2024, 3, 3), QTime(9, 5, 7));
    const QString folder = env.dataPath() + "/Log/";
    QVERIFY(QDir().mkpath(folder));
    auto nameOf = [&](int hours) {
        return launch.addSecs(-3600 * hours).toString("yyyy-MM-dd HH:mm:ss") + ".log";
    };
    for (int hours : ages) {
        QFile log(folder + nameOf(hours));
        QVERIFY(log.open(QIODevice::WriteOnly));
        QVERIFY(log.setFileTime(launch.addSecs(-3600 * hours), QFileDevice::FileModificationTime));
    }
    // Only logs go.
    QFile other(folder + "notes.txt");
    QVERIFY(other.open(QIODevice::WriteOnly));
    QVERIFY(other.setFileTime(launch.addYears(-1), QFileDevice::FileModificationTime));
    other.close();

    const QString current = AppDelegate::prepareLogFile(launch);
    QStringList expected{QFileInfo(current).fileName(), "notes.txt"};
    for (int hours : kept)
        expected << nameOf(hours);
    expected.sort();
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
}

// What an earlier version (or another umask) left readable is narrowed at start: the data and
// settings folders and everything in them, without following a link out of them.
void tst_AppDelegate::filesLeftReadableAreNarrowed()
{
    const ScopedUmask umask(022);
    TestEnvironment env;
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath("shared.txt");
    const QString data = env.dataPath();
    const QString config = QFileInfo(env.settingsPath()).absolutePath();
    for (const QString &folder : {data + "/Log", data + "/firmware/old", config})
        QVERIFY(QDir().mkpath(folder));
    const QStringList files{data + "/Log/2024-03-03 09:05:07.log",
                            data + "/VRNSqliteDataBase.sqlite", data + "/firmware/old/image.bin",
                            config + "/Lumora.json.corrupt", elsewhere};
    for (const QString &path : files) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    for (const QString &folder : {data, data + "/Log", config})
        QVERIFY(QFile::setPermissions(folder, readable));
    QVERIFY(QFile::link(elsewhere, data + "/link.txt"));

    AppDelegate::keepPrivateFilesPrivate();

    for (const QString &folder :
         {data, data + "/Log", data + "/firmware", data + "/firmware/old", config})
        QCOMPARE(fileMode(folder), 0700);
    for (const QString &path : files.mid(0, files.size() - 1))
        QCOMPARE(fileMode(path), 0600);
    QCOMPARE(fileMode(env.settingsPath()), 0600);
    QCOMPARE(fileMode(elsewhere), 0644);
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
    ProgramRun child = logChild(data.path());
    int master = -1, slave = -1;
    if (terminal) {
        QVERIFY(openpty(&master, &slave, nullptr, nullptr, nullptr) == 0);
        child.setStandardOutput(slave);
    }
    const bool finished = child.start() && child.finish();
    if (terminal) {
        ::close(slave);
        ::close(master);
    }
    QVERIFY(finished);
    QCOMPARE(child.exitCode(), 0);

    const QStringList files = logFiles(data.path());
    QCOMPARE(files.size(), 1);
    QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.log$)")
                .match(files.first())
                .hasMatch());
    const QString content = readAll(data.path() + "/Log/" + files.first());
    const QString err = QString::fromUtf8(child.err);
    if (terminal) {
        QCOMPARE(content, QString("macOS 日志\n\n"));
        QVERIFY2(err.contains("已经连接Xcode"), qPrintable(err));
    } else {
        QVERIFY2(content.startsWith("macOS 日志\n\n"), qPrintable(content));
        QVERIFY2(content.contains("stdout line\n"), qPrintable(content));
        QVERIFY2(content.contains("stderr line"), qPrintable(content));
        QVERIFY(child.out.isEmpty());
        QVERIFY(!err.contains("stderr line"));
    }
}

// Pruning removes only what the app named itself: regular files named by a launch time. Other
// files, links (whatever they point to), folders and FIFOs stay, however old.
void tst_AppDelegate::onlyTheAppsOwnLogsArePruned()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    QTemporaryDir outside;
    const QDateTime launch(QDate(2024, 3, 3), QTime(9, 5, 7));
    const QDateTime yearAgo = launch.addYears(-1);
    const QString folder = env.dataPath() + "/Log/";
    QVERIFY(QDir().mkpath(folder));
    const QStringList others{"other.log", "2023-03-03.log", "2023-03-03 09:05:07 (copy).log"};
    for (const QString &name : others)
        QVERIFY(makeFile(folder + name, yearAgo));
    QVERIFY(makeFile(outside.filePath("kept.log"), yearAgo));
    QVERIFY(QFile::link(outside.filePath("kept.log"), folder + "2023-01-01 00:00:00.log"));
    QVERIFY(QDir().mkpath(folder + "2023-01-02 00:00:00.log"));
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "2023-01-03 00:00:00.log").constData(), 0600), 0);
    QVERIFY(makeFile(folder + "2023-01-04 00:00:00.log", yearAgo));

    const QString current = AppDelegate::prepareLogFile(launch);
    QStringList expected = others;
    expected << QFileInfo(current).fileName() << "2023-01-01 00:00:00.log"
             << "2023-01-02 00:00:00.log"
             << "2023-01-03 00:00:00.log";
    expected.sort();
    QCOMPARE(
        QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        expected);
    QCOMPARE(readAll(outside.filePath("kept.log")), QString("x\n"));
}

// A Log folder that is a link (here into a folder of other programs' logs) is neither written
// into nor pruned: the run logs to standard error, and feedback goes without a log.
void tst_AppDelegate::logFolderThatIsALinkIsLeftAlone()
{
    TestEnvironment env;
    ShellPageFakes fakes;
    QTemporaryDir others;
    const QDateTime launch(QDate(2024, 3, 3), QTime(9, 5, 7));
    for (int i = 0; i < 15; ++i) {
        const QString name = i < 5 ? launch.addDays(-30 - i).toString("yyyy-MM-dd HH:mm:ss")
                                   : QString("program-%1").arg(i);
        QVERIFY(makeFile(others.filePath(name + ".log"), launch.addYears(-1)));
    }
    const QStringList before = QDir(others.path()).entryList(QDir::Files, QDir::Name);
    QVERIFY(QDir().mkpath(env.dataPath()));
    QVERIFY(QFile::link(others.path(), env.dataPath() + "/Log"));
    XVUserInfoData::sharedXVUserInfoData()->setLogFilepath("/earlier/launch.log");

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The log folder .* is a link"));
    QCOMPARE(AppDelegate::prepareLogFile(launch), QString());
    QCOMPARE(QDir(others.path()).entryList(QDir::Files, QDir::Name), before);
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->logFilepath(), QString());
}

void tst_AppDelegate::logFileIsOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file elsewhere") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO that something reads") << "fifo";
}

// Only a regular file at the log's path is used as the log; anything else is left as it is.
void tst_AppDelegate::logFileIsOnlyARegularFile()
{
    QFETCH(QString, kind);
    TestEnvironment env;
    ShellPageFakes fakes;
    QTemporaryDir outside;
    const QDateTime launch(QDate(2024, 3, 3), QTime(9, 5, 7));
    QVERIFY(QDir().mkpath(env.dataPath() + "/Log"));
    const QString path = env.dataPath() + "/Log/2024-03-03 09:05:07.log";
    const QString elsewhere = outside.filePath("notes.txt");
    QVERIFY(makeFile(elsewhere, launch));
    int reader = -1;
    if (kind == "link") {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The log file .* cannot be used"));
    const QString prepared = AppDelegate::prepareLogFile(launch);
    if (reader >= 0)
        ::close(reader);
    QCOMPARE(prepared, QString());
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->logFilepath(), QString());
    QCOMPARE(readAll(elsewhere), QString("x\n"));
    QCOMPARE(QFileInfo(path).isSymLink(), kind == "link");
}

// A FIFO that nothing reads at the log's path does not hold the start up: the run logs to
// standard error instead.
void tst_AppDelegate::logFileThatIsAFifoDoesNotHoldTheStartUp()
{
    QTemporaryDir data;
    const QString path = data.filePath("Log/2024-03-03 09:05:07.log");
    QVERIFY(QDir().mkpath(data.filePath("Log")));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    ProgramRun child = logChild(data.path(), {"2024-03-03 09:05:07"});
    QVERIFY2(child.start() && child.finish(), "the start waits on the FIFO");
    QCOMPARE(child.exitCode(), 0);
    const QString err = QString::fromUtf8(child.err);
    QVERIFY2(err.contains(QRegularExpression("The log file .* cannot be used")), qPrintable(err));
    QVERIFY2(err.contains("stderr line"), qPrintable(err));
    QCOMPARE(child.out, QByteArray("stdout line\n"));
    struct stat st = {};
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
    QVERIFY(S_ISFIFO(st.st_mode));
}

void tst_AppDelegate::logFileIsBounded_data()
{
    QTest::addColumn<QString>("flood");
    QTest::addColumn<QStringList>("kept"); // lines written before the log was full
    QTest::newRow("a library writing to standard error")
        << "library" << QStringList{"stderr line", "stdout line", "library line 0"};
    QTest::newRow("a loop of messages")
        << "messages" << QStringList{"stderr line", "message line 0"};
}

// A run's log holds at most its limit: a flood fills it up to one last line that says so, and the
// rest is dropped. What came first is kept.
void tst_AppDelegate::logFileIsBounded()
{
    QFETCH(QString, flood);
    QFETCH(QStringList, kept);
    QTemporaryDir data;
    const qint64 limit = 4096;
    ProgramRun child =
        logChild(data.path(), {"2024-03-03 09:05:07", QString::number(limit), flood});
    QVERIFY(child.start() && child.finish());
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.out, QByteArray());

    QFile log(data.filePath("Log/2024-03-03 09:05:07.log"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray content = log.readAll();
    QVERIFY2(content.size() <= limit, QByteArray::number(content.size()));
    QVERIFY(content.startsWith(AppDelegate::logFileHeader()));
    for (const QString &line : kept)
        QVERIFY2(content.contains(line.toUtf8() + '\n'), qPrintable(line));
    const QByteArray full =
        "The log file is full (4096 bytes): the rest of this run's log is dropped\n";
    QVERIFY2(content.endsWith('\n' + full), content.right(200).constData());
    QCOMPARE(content.count(full), 1);
    QVERIFY(!content.contains("line 999"));
}

void tst_AppDelegate::quitRequestSavesTheSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGINT") << "SIGINT";
    QTest::newRow("SIGHUP") << "SIGHUP";
}

// A quit request from the system quits the way the quit item does: a setting changed on the last
// turn of the event loop, and not saved by its setter yet, is in the file.
void tst_AppDelegate::quitRequestSavesTheSettings()
{
    QFETCH(QString, name);
    TestEnvironment env;
    FakeSystemQuitRequests requests;
    FakeShellServices services;
    FakeStatusItemHost tray;
    FakeLoginItems login;
    AppDelegate delegate(&services, &tray, &login);
    delegate.answerQuitRequests(&requests);
    QVERIFY(requests.hasHandler());

    UserDefaults *defaults = env.defaults();
    qint64 changes = 0;
    QTimer writer;
    connect(&writer, &QTimer::timeout, [&] {
        defaults->setInteger(++changes, QStringLiteral("changes"));
        // Every other change is saved at once, as the setters do; the last one is not.
        if (changes % 2)
            defaults->synchronize();
        if (changes == 4)
            requests.request(name);
    });
    writer.start(0);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(30000);
    QTest::ignoreMessage(QtInfoMsg, qPrintable(name + " received: quitting"));
    QCOMPARE(QCoreApplication::exec(), 0);
    // Only the user's own quit is told: the signals count their own (a hang-up must not let a
    // later SIGTERM cut the teardown short).
    QCOMPARE(requests.quitsStarted, 0);

    QCOMPARE(changes, 4);
    QCOMPARE(env.reopenDefaults()->integerValue("changes"), std::optional<qint64>(4));
    QCOMPARE(QDir(QFileInfo(env.settingsPath()).absolutePath())
                 .entryList({"*.lock"}, QDir::Files | QDir::Hidden),
             QStringList());
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && qstrcmp(argv[1], "--log-child") == 0) {
        // As main does, before anything else.
        LogFile::startWriter(LUMORA_LOG_WRITER);
        QApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return runChild(QString::fromLocal8Bit(argv[2]),
                        argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString(),
                        argc > 4 ? QByteArray(argv[4]).toLongLong() : 0,
                        argc > 5 ? QByteArray(argv[5]) : QByteArray());
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    tst_AppDelegate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_AppDelegate.moc"
