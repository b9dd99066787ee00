#include "app/AppDelegate.h"
#include "foundation/DarkModeManager.h"
#include "platform/linux/LinuxPlatform.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Log lines go to standard error (and so into the log file once it is redirected), never to
    // the system journal.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumora"));
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("lumora"));
    // The app lives in the status bar: closing the last window must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    installLinuxPlatform();

    AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    // The appearance tracker asks the desktop over D-Bus, which may first have to start a session
    // bus: it starts once the launch has put the window on screen.
    QTimer::singleShot(0, [] { DarkModeManager::shared(); });
    return app.exec();
}
