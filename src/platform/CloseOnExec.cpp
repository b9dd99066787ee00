#include "platform/CloseOnExec.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

#if !defined(SOCK_CLOEXEC) || !defined(__linux__)
bool setFlags(int fd, bool nonBlocking)
{
    if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0)
        return false;
    if (!nonBlocking)
        return true;
    const int flags = fcntl(fd, F_GETFL);
    return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

bool setFlagsOrClose(int ends[2], bool nonBlocking)
{
    if (setFlags(ends[0], nonBlocking) && setFlags(ends[1], nonBlocking))
        return true;
    const int saved = errno;
    close(ends[0]);
    close(ends[1]);
    errno = saved;
    return false;
}
#endif

} // namespace

bool CloseOnExec::makePipe(int ends[2])
{
#if defined(__linux__)
    return pipe2(ends, O_CLOEXEC) == 0;
#else
    return pipe(ends) == 0 && setFlagsOrClose(ends, false);
#endif
}

bool CloseOnExec::makeSocketPair(int ends[2], bool nonBlocking)
{
#if defined(SOCK_CLOEXEC) && defined(__linux__)
    return socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0,
                      ends) == 0;
#else
    return socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0 && setFlagsOrClose(ends, nonBlocking);
#endif
}

int CloseOnExec::duplicate(int fd, int lowest)
{
    return fcntl(fd, F_DUPFD_CLOEXEC, lowest);
}
