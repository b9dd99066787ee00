// A bare Qt Widgets window: what bench/startup compares the app's start with. Like lumora, it marks
// its steps when LUMORA_STARTUP_TRACE names a file (the app's own StartupTrace, plain libc), so the
// bench can put the two launches side by side (the time to main's entry, spent loading libraries,
// above all).
#include "app/StartupTrace.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    StartupTrace::mark("main entered");
    QApplication app(argc, argv);
    StartupTrace::mark("application object");
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(900, 620);
    window.show();
    StartupTrace::mark("window shown");
    return app.exec();
}
