#include "support/DescriptorProbe.h"

#include <QMutex>
#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_armed{false};
QMutex g_mutex;
QStringList g_leaks;

void note(const char *call)
{
    if (!g_armed.load())
        return;
    QMutexLocker lock(&g_mutex);
    g_leaks << QString::fromLatin1(call);
}

template <class F> F next(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int pipe(int ends[2])
{
    static const auto real = next<int (*)(int *)>("pipe");
    const int result = real(ends);
    if (result == 0)
        note("pipe");
    return result;
}

int pipe2(int ends[2], int flags)
{
    static const auto real = next<int (*)(int *, int)>("pipe2");
    const int result = real(ends, flags);
    if (result == 0 && !(flags & O_CLOEXEC))
        note("pipe2");
    return result;
}

int dup(int fd)
{
    static const auto real = next<int (*)(int)>("dup");
    const int result = real(fd);
    if (result >= 0)
        note("dup");
    return result;
}

int socketpair(int domain, int type, int protocol, int ends[2])
{
    static const auto real = next<int (*)(int, int, int, int *)>("socketpair");
    const int result = real(domain, type, protocol, ends);
    if (result == 0 && !(type & SOCK_CLOEXEC))
        note("socketpair");
    return result;
}

} // extern "C"

DescriptorProbe::DescriptorProbe()
{
    QMutexLocker lock(&g_mutex);
    g_leaks.clear();
    g_armed = true;
}

DescriptorProbe::~DescriptorProbe()
{
    g_armed = false;
}

QStringList DescriptorProbe::leaks() const
{
    QMutexLocker lock(&g_mutex);
    return g_leaks;
}
