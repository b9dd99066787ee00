#include "app/StartupTrace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace {

int traceFile()
{
    // Opened once; -1 when no trace is asked for.
    static const int fd = [] {
        const char *path = std::getenv("LUMORA_STARTUP_TRACE");
        return path && *path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    return fd;
}

} // namespace

void StartupTrace::mark(const char *step)
{
    const int fd = traceFile();
    if (fd < 0)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    char line[160];
    const int n =
        std::snprintf(line, sizeof line, "%lld %s\n",
                      static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000, step);
    if (n <= 0)
        return;
    // A lost line only leaves a step out of the benchmark's table.
    [[maybe_unused]] const ssize_t written =
        ::write(fd, line, std::min(size_t(n), sizeof line - 1));
}
