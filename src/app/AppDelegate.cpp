#include "app/AppDelegate.h"

#include "app/LogFile.h"
#include "app/StartupTrace.h"
#include "app/XVLaunchQueue.h"

#include "app/XVAppImages.h"
#include "app/XVNewHomeViewController.h"
#include "app/XVShellServices.h"
#include "capture/Snip.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVStoreUserInfoManager.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "foundation/ui/XVSettingsSaveAlert.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "platform/PrivateFiles.h"
#include "platform/UserDefaults.h"
#include "platform/login/LoginItems.h"
#include "platform/quit/SystemQuitRequests.h"
#include "platform/statusitem/StatusItemHost.h"
#include "translate/TranslateWindowController.h"
#include "voice/XVActionManager.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// After a failed LogFile::openForAppend (errno says why).
void warnLogFileUnusable(const QString &path)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    qWarning().noquote() << "The log file" << path
                         << "cannot be used (" + reason + "): this run logs to standard error";
}

AppDelegate *g_shared = nullptr;

// The dark look the main window is drawn for.
void applyDarkAppearance()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app)
        return;
    if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B, 0x2D, 0x31));
    p.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1F, 0x22));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x35, 0x3A));
    p.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::PlaceholderText, QColor(0x8A, 0x8D, 0x93));
    p.setColor(QPalette::Button, QColor(0x3A, 0x3D, 0x43));
    p.setColor(QPalette::ButtonText, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::Highlight, QColor(0x2F, 0x6B, 0xFF));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0x1E, 0x1F, 0x22));
    p.setColor(QPalette::ToolTipText, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x73, 0x78));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x73, 0x78));
    QApplication::setPalette(p);
}
} // namespace

AppDelegate::AppDelegate(XVShellServices *services, StatusItemHost *statusItems,
                         LoginItems *loginItems, QObject *parent)
    : QObject(parent)
    , m_services(services ? services : XVShellServices::shared())
    , m_statusItems(statusItems ? statusItems : Platform::get<StatusItemHost>())
    , m_loginItems(loginItems ? loginItems : Platform::get<LoginItems>())
{
    if (!g_shared)
        g_shared = this;
    // The main window closes by hiding: the application goes on in the status bar.
    m_window = new QWidget;
    m_window->setWindowTitle(QStringLiteral("Lumora"));
    m_window->installEventFilter(this);
    // Ctrl+Q quits from the window, with or without a status area (named, not the platform's
    // Quit binding, which some platforms leave empty).
    auto *quit = new QAction(m_window);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &AppDelegate::exitApp);
    m_window->addAction(quit);
    // Alerts of the other subsystems are sheets on the main window.
    XVAlertViewManager::setMainWindowProvider(
        []() -> QWidget * { return g_shared ? g_shared->window() : nullptr; });
    // Settings that cannot be saved are lost at the next start: the user hears of it once.
    if (g_shared == this)
        UserDefaults::setSaveFailureHandler(XVSettingsSaveAlert::handler());
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);
}

AppDelegate::~AppDelegate()
{
    if (g_shared == this) {
        g_shared = nullptr;
        UserDefaults::setSaveFailureHandler({});
    }
    if (m_quitRequests)
        m_quitRequests->setQuitHandler({});
    m_statusItem.reset();
    delete m_homeVC;
    delete m_window;
}

AppDelegate *AppDelegate::sharedAppDelegate()
{
    return g_shared;
}

void AppDelegate::applicationDidFinishLaunching()
{
    // What waits for the window runs after the whole launch, in whatever order the window
    // system delivers its events.
    const XVLaunchQueue::LaunchHold launching;
    keepPrivateFilesPrivate();
    // The search key of a mouse without a product page brings the main window forward.
    XVActionManager::setOpenAppHandler([this] { openApp(); });
    // The translation panel leaves a selection alone while a screen-area capture runs.
    TranslateWindowController::setSnapshottingProbe(
        [] { return Snip::shared()->isSnapshotting(); });
    m_services->setAsrLanguageType(3);
    m_services->setIsInternational(false);
    initUI();
    addStatusItem();
    StartupTrace::mark("status item");
    m_services->networkReachabilityManager();
    StartupTrace::mark("reachability");
    redirectNSlogToDocumentFolder();
    m_loginItems->postTerminateHelper();
    selfStartUponStartup(true);
    StartupTrace::mark("log file and login item");
}

void AppDelegate::initUI()
{
    applyDarkAppearance();
    StartupTrace::mark("appearance");
    if (!m_homeVC) {
        m_homeVC = new XVNewHomeViewController(m_services);
        m_homeVC->setAppDelegate(this);
        // The pages the window does not open on are built once it is on screen.
        m_homeVC->setBuildsPagesAfterWindowShown(true);
    }
    // Asking for the view loads it, which runs the controller's whole start-up.
    QWidget *view = m_homeVC->view();
    m_window->setFixedSize(view->size());
    view->setParent(m_window);
    view->move(0, 0);
    view->show();
    // Work queued while the window is being shown waits until it is on screen.
    m_window->winId(); // makes the platform window
    XVLaunchQueue::holdUntilExposed(m_window->windowHandle());
    // The window manager gets the icon drawn from its SVG at four sizes: it follows the window.
    XVLaunchQueue::afterWindowShown([window = QPointer<QWidget>(m_window)] {
        if (window)
            window->setWindowIcon(appImage(QStringLiteral("Icon")));
    });
    StartupTrace::mark("window made");
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    StartupTrace::mark("window shown");
    // Put the window on screen now rather than when the rest of the launch has run.
    QGuiApplication::sync();
    StartupTrace::mark("display synced");
}

void AppDelegate::addStatusItem()
{
    // Dropping the old item first keeps exactly one on the bar.
    m_statusItem.reset();
    if (!m_statusItems->isAvailable() && !m_noTrayReported) {
        m_noTrayReported = true;
        qInfo().noquote() << "No status area on this desktop: the main window stays reachable "
                             "(closing it minimises it; Ctrl+Q quits)";
    }
    const QList<StatusItemHost::MenuEntry> menu{
        {HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("打开Lumora")),
         [this] { openApp(); }},
        {HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("退出Lumora")),
         [this] { exitApp(); }},
    };
    // The menu reads the way the window does: right to left in Arabic and Persian.
    m_statusItem = m_statusItems->addItem(
        appImage(QStringLiteral("Icon")), QStringLiteral("Lumora"), [this] { openApp(); }, menu,
        XVLanguageManager::sharedXVLanguageManager()->readUILayoutDirection());
}

void AppDelegate::openApp()
{
    if (m_window) {
        if (m_window->isMinimized())
            m_window->showNormal();
        else
            m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    m_services->showWebView();
}

void AppDelegate::exitApp()
{
    // The user asked: a teardown that hangs can then be ended by a quit signal.
    if (m_quitRequests)
        m_quitRequests->quitStarted();
    quit();
}

void AppDelegate::quit()
{
    // Quitting closes every window first, and a refused close would call the quit off.
    m_quitting = true;
    // Before the event loop runs, a quit is dropped: a quit request that arrives during the launch
    // is answered while the window is put on screen. It is asked again from the loop.
    if (QThread::currentThread()->loopLevel() == 0) {
        QMetaObject::invokeMethod(this, &AppDelegate::quit, Qt::QueuedConnection);
        return;
    }
    QCoreApplication::quit();
}

void AppDelegate::answerQuitRequests(SystemQuitRequests *requests)
{
    m_quitRequests = requests;
    requests->setQuitHandler([this](const QString &request) {
        qInfo().noquote() << request << "received: quitting";
        // Not as the user's own quit: whether a later signal may end a teardown that hangs is
        // the requests' own business (a hang-up never lets it).
        quit();
    });
}

void AppDelegate::applicationWillTerminate()
{
    // The settings store is never destroyed, so nothing else would write a change that no
    // setter has saved yet.
    UserDefaults::standardUserDefaults()->synchronize();
}

QByteArray AppDelegate::logFileHeader()
{
    return QStringLiteral("macOS 日志\n\n").toUtf8();
}

void AppDelegate::keepPrivateFilesPrivate()
{
    PrivateFiles::narrowTree(DataFolder::path());
    PrivateFiles::narrowTree(
        QFileInfo(UserDefaults::standardUserDefaults()->filePath()).absolutePath());
}

QString AppDelegate::prepareLogFile(const QDateTime &launchTime)
{
    const QString data = DataFolder::path();
    if (data.isEmpty())
        return {};
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    const QString folder = QDir(data).filePath(QStringLiteral("Log"));
    const QFileInfo folderInfo(folder);
    if (folderInfo.isSymLink()) {
        qWarning().noquote() << "The log folder" << folder << "is a link (to"
                             << folderInfo.symLinkTarget() + "): nothing is written into it or "
                                                             "removed from it, and this run logs "
                                                             "to standard error";
        settings->setLogFilepath({});
        return {};
    }
    PrivateFiles::makeFolder(folder);
    const QString stamp = QLocale(QLocale::Chinese, QLocale::China)
                              .toString(launchTime, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString path = folder + QStringLiteral("/%1.log").arg(stamp);
    bool isNew = false;
    const int fd = LogFile::openForAppend(path, &isNew);
    if (fd < 0) {
        warnLogFileUnusable(path);
    } else {
        if (isNew) {
            const QByteArray header = logFileHeader();
            if (::write(fd, header.constData(), size_t(header.size())) != header.size())
                qWarning().noquote() << "The log file's first line could not be written";
        }
        ::close(fd);
    }
    LogFile::prune(folder, path, launchTime);
    settings->setLogFilepath(fd < 0 ? QString() : path);
    return fd < 0 ? QString() : path;
}

void AppDelegate::redirectNSlogToDocumentFolder()
{
    const QString path = prepareLogFile(Platform::get<Clock>()->now());
    if (isatty(STDOUT_FILENO)) {
        qInfo().noquote() << "已经连接Xcode";
        return;
    }
    if (path.isEmpty())
        LogFile::keepStandardStreams();
    else if (m_streamRedirect)
        m_streamRedirect(path);
}

void AppDelegate::redirectStandardStreams(const QString &path, qint64 limit)
{
    // The folder goes along: the log writer takes turns with other launches' writers under its
    // lock.
    const QFileInfo info(path);
    const int folder = LogFile::openFolder(info.absolutePath());
    const int fd = folder >= 0 ? LogFile::openForAppend(folder, info.fileName()) : -1;
    if (fd < 0) {
        warnLogFileUnusable(path);
        if (folder >= 0)
            ::close(folder);
        LogFile::keepStandardStreams();
        return;
    }
    // When the file is not taken, LogFile says why, in one line.
    LogFile::redirectStandardStreams(fd, folder, limit);
}

void AppDelegate::selfStartUponStartup(bool flag)
{
    const QString helper = m_loginItems->helperPath();
    if (helper.isEmpty() || !QFileInfo::exists(helper))
        return;
    if (!m_loginItems->registerHelper(helper))
        qInfo().noquote() << "LSRegisterURL failed!";
    if (!m_loginItems->setHelperEnabled(flag))
        qInfo().noquote() << "SMLoginItemSetEnabled failed!";
    if (m_loginItems->isHelperRunning())
        m_loginItems->postTerminateHelper();
}

void AppDelegate::setIsOpenedState()
{
    UserDefaults *defaults = UserDefaults::standardUserDefaults();
    const QString key = QString::fromLatin1(XVStoreUserInfoManager::kIsOpenedKey);
    if (defaults->boolForKey(key))
        return;
    defaults->setBool(true, key);
    defaults->synchronize();
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        StartupTrace::mark("first paint");
    }
    if (watched == m_window && event->type() == QEvent::Close && !m_quitting &&
        !m_statusItems->isAvailable()) {
        // Without a status area the window is the only way back into the app: keep it on the
        // task bar instead of hiding it.
        event->ignore();
        m_window->showMinimized();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
