#include "app/AppDelegate.h"
#include "app/LogFile.h"
#include "app/StartupTrace.h"
#include "app/XVLaunchQueue.h"
#include "foundation/DarkModeManager.h"
#include "platform/Descriptors.h"
#include "platform/Platform.h"
#include "platform/linux/AutolaunchedSessionBus.h"
#include "platform/linux/FontConfigWarmUp.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/StartupEnvironment.h"
#include "platform/quit/SystemQuitRequests.h"

#include <memory>

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Before anything makes a descriptor: one made while 0, 1 or 2 is closed would take that
    // number and get what is meant for a standard stream (the quit signals' socket would end up in
    // the log, and the quit never come).
    Descriptors::openStandardDescriptors();
    StartupTrace::mark("main entered");
    // From here on a logout, `kill` or Ctrl+C in the terminal quits the way the quit item does
    // (answered once the event loop runs), and a second SIGTERM or SIGINT ends the process at once.
    std::unique_ptr<SystemQuitRequests> quitSignals = createLinuxSystemQuitRequests();
    StartupTrace::mark("quit signals");
    // Whatever is written to standard output and error from here on, up to a crash, reaches the
    // log.
    LogFile::startWriter(LogFile::writerProgramBeside(argv[0]));
    StartupTrace::mark("main");
    // Before the app sets anything for itself: the programs it opens get this environment.
    setStartupEnvironment(QProcessEnvironment::systemEnvironment());
    // Log lines go to standard error (and so into the log file once it is redirected), never to
    // the system journal.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    // Before any thread starts: the session bus the first window waits for is found without
    // spawning a helper where that can be done.
    useAutolaunchedSessionBus();
    StartupTrace::mark("session bus lookup");
    // Fonts are read while the application object connects to the display, and Qt's list of them
    // is built while the launch makes the window's first pieces.
    FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    StartupTrace::mark("application object");
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lumora"));
    // The app lives in the status bar: closing the last window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    installLinuxPlatform();
    SystemQuitRequests *quitRequests = Platform::install(std::move(quitSignals));

    AppDelegate delegate;
    delegate.answerQuitRequests(quitRequests);
    StartupTrace::mark("delegate");
    // The launch puts the window on screen before the event loop starts: starting it connects the
    // accessibility bridge to the session bus (which may first have to be started), and the window
    // need not wait for that.
    delegate.applicationDidFinishLaunching();
    fonts.finish();
    StartupTrace::mark("launch sequence");
    // The appearance tracker asks the desktop over D-Bus too: it starts once the window is there.
    XVLaunchQueue::afterWindowShown([] { DarkModeManager::shared(); });
    return app.exec();
}
