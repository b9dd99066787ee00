// A bare Qt Widgets window: what bench/startup compares the app's start with. Like lumora, it marks
// its steps when LUMORA_STARTUP_TRACE names a file, so the bench can put the two launches side by
// side (the time to main's entry, spent loading libraries, above all).
#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

void mark(const char *step)
{
    static const int fd = [] {
        const char *path = std::getenv("LUMORA_STARTUP_TRACE");
        return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    if (fd < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[160];
    const int n =
        std::snprintf(line, sizeof line, "%lld %s\n",
                      static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000, step);
    if (n > 0 && size_t(n) < sizeof line && ::write(fd, line, size_t(n)) < 0)
        return;
}

} // namespace

int main(int argc, char *argv[])
{
    mark("main entered");
    QApplication app(argc, argv);
    mark("application object");
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(900, 620);
    window.show();
    mark("window shown");
    return app.exec();
}
