#include "platform/Descriptors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/close_range.h>
#include <sys/syscall.h>
#endif

namespace {

// One past the highest descriptor number a process may have.
int descriptorEnd()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        limit.rlim_cur < 1024 * 1024)
        return int(limit.rlim_cur);
    return 1024 * 1024;
}

// Marks them all in one call where the kernel can.
bool closeOnExecRange([[maybe_unused]] int lowest)
{
#if defined(__linux__) && defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    return syscall(SYS_close_range, unsigned(lowest), ~0U, CLOSE_RANGE_CLOEXEC) == 0;
#else
    return false;
#endif
}

} // namespace

std::size_t Descriptors::writeAll(int fd, const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    return done;
}

std::size_t Descriptors::sendAll(int fd, const void *data, std::size_t size)
{
    const auto *bytes = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::send(fd, bytes + done, size - done, kNoSigPipe);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    return done;
}

void Descriptors::openStandardDescriptors()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        pointAtNull(fd);
    }
}

bool Descriptors::pointAtNull(int fd)
{
    // Where `fd` is the lowest free number, it lands there at once.
    const int null = open("/dev/null", O_RDWR);
    if (null < 0)
        return false;
    if (null == fd)
        return true;
    const bool pointed = dup2(null, fd) >= 0;
    const int error = errno;
    close(null);
    errno = error;
    return pointed;
}

void Descriptors::closeOnExecFrom(int lowest)
{
    if (closeOnExecRange(lowest))
        return;
    for (int fd = lowest, end = descriptorEnd(); fd < end; ++fd)
        fcntl(fd, F_SETFD, FD_CLOEXEC);
}
