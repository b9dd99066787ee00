#include "platform/ThreadStart.h"

#include <QThreadPool>
#include <atomic>

namespace {
std::atomic<ThreadStart::Hook> g_hook{nullptr};
} // namespace

void ThreadStart::setHook(Hook hook)
{
    g_hook = hook;
}

void ThreadStart::enter()
{
    if (const Hook hook = g_hook.load())
        hook();
}

void ThreadStart::runInPool(std::function<void()> job)
{
    QThreadPool::globalInstance()->start([job = std::move(job)] {
        enter();
        job();
    });
}
