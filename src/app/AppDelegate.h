#pragma once

#include "app/LogFile.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class LoginItems;
class StatusItem;
class StatusItemHost;
class SystemQuitRequests;
class XVNewHomeViewController;
class XVShellServices;

// The application delegate: the launch sequence, the status item (the only way to quit), the log
// file and the login-item helper.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Collaborators default to the shared services and the installed platform seams.
    explicit AppDelegate(XVShellServices *services = nullptr, StatusItemHost *statusItems = nullptr,
                         LoginItems *loginItems = nullptr, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The delegate the application runs with (the first one created), or null.
    static AppDelegate *sharedAppDelegate();

    // The main window; created with the delegate, shown by initUI.
    QWidget *window() const { return m_window; }
    XVNewHomeViewController *homeVC() const { return m_homeVC; }
    bool hasStatusItem() const { return m_statusItem != nullptr; }

    void applicationDidFinishLaunching();
    void applicationDidBecomeActive() {}
    void initUI();
    // Puts a new status item on the bar, replacing the previous one (texts in the current
    // interface language).
    void addStatusItem();
    void openApp();
    // Quits as the user asked, by the quit item or Ctrl+Q.
    void exitApp();
    // The application is about to quit: what is still to be saved is saved.
    void applicationWillTerminate();
    // The system's quit requests (a logout, `kill`, Ctrl+C in the terminal) quit as exitApp does,
    // until this delegate goes.
    void answerQuitRequests(SystemQuitRequests *requests);
    void redirectNSlogToDocumentFolder();
    void selfStartUponStartup(bool flag);
    // Sets the user-default flag "isOpened" when it is not set yet (the built-in device catalogue
    // entry is then no longer copied into the settings).
    void setIsOpenedState();

    // Narrows the data and settings folders and everything in them to the user alone (0700
    // folders, 0600 files): an earlier version or another umask may have left them readable.
    static void keepPrivateFilesPrivate();
    // Creates this launch's log file ("Log/<time>.log" in the data folder) with its header when it
    // does not exist yet, removes old logs (LogFile::prune) and stores its path in the settings
    // store. Returns the path, or nothing when the data folder is unknown or the log cannot be
    // written there: a Log folder that is a link (it may be another program's folder), or
    // something other than a regular file at the log's path (a FIFO would hold the start up).
    // The run then logs to standard error, and the settings store holds no log path.
    static QString prepareLogFile(const QDateTime &launchTime);
    // The first text of a new log file.
    static QByteArray logFileHeader();
    // Hands the log file at `path` to the log writer, which then writes at most `limit` bytes
    // into it. Nothing changes (with a warning) when `path` is not a regular file.
    static void redirectStandardStreams(const QString &path, qint64 limit = LogFile::kFileLimit);
    // Replaces the stream redirection of redirectNSlogToDocumentFolder (tests keep their output).
    void setStreamRedirect(std::function<void(const QString &path)> redirect)
    {
        m_streamRedirect = std::move(redirect);
    }
    void setLogFileLimit(qint64 bytes) { m_logFileLimit = bytes; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    XVShellServices *m_services;
    StatusItemHost *m_statusItems;
    LoginItems *m_loginItems;
    SystemQuitRequests *m_quitRequests = nullptr;
    QPointer<QWidget> m_window;
    XVNewHomeViewController *m_homeVC = nullptr;
    std::unique_ptr<StatusItem> m_statusItem;
    bool m_noTrayReported = false;
    // Quits: the teardown runs once the event loop ends.
    void quit();

    bool m_quitting = false;
    bool m_painted = false;
    qint64 m_logFileLimit = LogFile::kFileLimit;
    std::function<void(const QString &)> m_streamRedirect = [this](const QString &path) {
        redirectStandardStreams(path, m_logFileLimit);
    };
};
