#include "foundation/MMCrashSignalExceptionHandler.h"

#include "foundation/MMCrashFileTool.h"
#include "platform/ThreadStart.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <memory>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

namespace {

struct HandledSignal
{
    int number;
    const char *name;
};

// In the order of installation.
constexpr HandledSignal kSignals[] = {
    {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"},   {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"},
    {SIGPIPE, "SIGPIPE"}, {SIGSEGV, "SIGSEGV"}, {SIGSYS, "SIGSYS"}, {SIGTRAP, "SIGTRAP"},
};
constexpr int kSignalCount = int(sizeof(kSignals) / sizeof(kSignals[0]));
// The order in which the defaults come back before chaining.
constexpr int kResetOrder[] = {SIGSEGV, SIGFPE, SIGBUS, SIGTRAP, SIGABRT, SIGILL, SIGPIPE, SIGSYS};

struct sigaction g_previous[kSignalCount];
bool g_hasPrevious[kSignalCount] = {};
bool g_wasIgnored[kSignalCount] = {};
std::atomic<bool> g_reportWritten{false};

// A thread's own stack for the handler: an overflowed stack has no room left for it. Kept while
// the thread lives; one that someone else set (a sanitizer's) is left as it is.
class AlternateStack
{
public:
    AlternateStack()
    {
        stack_t current = {};
        if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
            return;
        const size_t size = 64 * 1024 + size_t(sysconf(_SC_MINSIGSTKSZ));
        m_memory = std::make_unique<char[]>(size);
        stack_t stack = {};
        stack.ss_sp = m_memory.get();
        stack.ss_size = size;
        if (sigaltstack(&stack, nullptr) != 0)
            m_memory.reset();
    }
    ~AlternateStack()
    {
        if (!m_memory)
            return;
        stack_t off = {};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    AlternateStack(const AlternateStack &) = delete;
    AlternateStack &operator=(const AlternateStack &) = delete;

private:
    std::unique_ptr<char[]> m_memory;
};

void ensureAlternateStack()
{
    thread_local AlternateStack stack;
}

int indexOf(int signal)
{
    for (int i = 0; i < kSignalCount; ++i) {
        if (kSignals[i].number == signal)
            return i;
    }
    return -1;
}

void writeReport(int signal)
{
    const int fd = MMCrashFileTool::beginReport("Crash(Signal)");
    if (fd < 0)
        return;
    const int index = indexOf(signal);
    MMCrashFileTool::append(fd, "Signal Exception:\n");
    MMCrashFileTool::append(fd, "Signal ");
    MMCrashFileTool::append(fd, index >= 0 ? kSignals[index].name : "?");
    MMCrashFileTool::append(fd, " was raised.\n");
    MMCrashFileTool::append(fd, "Call Stack:\n");
    void *frames[128];
    const int count = backtrace(frames, 128);
    // The first frame is this handler's own.
    if (count > 1)
        backtrace_symbols_fd(frames + 1, count - 1, fd);
    MMCrashFileTool::append(fd, "threadInfo:\n");
#if defined(__linux__)
    char name[17] = {};
    prctl(PR_GET_NAME, name, 0, 0, 0);
    const long long tid = static_cast<long long>(syscall(SYS_gettid));
    MMCrashFileTool::append(fd, "{tid = ");
    MMCrashFileTool::appendNumber(fd, tid);
    MMCrashFileTool::append(fd, tid == getpid() ? ", main" : "");
    MMCrashFileTool::append(fd, ", name = ");
    MMCrashFileTool::append(fd, name);
    MMCrashFileTool::append(fd, "}\n");
#else
    MMCrashFileTool::append(fd, "{pid = ");
    MMCrashFileTool::appendNumber(fd, static_cast<long long>(getpid()));
    MMCrashFileTool::append(fd, "}\n");
#endif
    MMCrashFileTool::endReport(fd);
}

void onSignal(int signal, siginfo_t *info, void *context)
{
    if (!g_reportWritten.exchange(true))
        writeReport(signal);

    for (int s : kResetOrder) {
        struct sigaction action = {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        sigaction(s, &action, nullptr);
    }

    const int index = indexOf(signal);
    if (index >= 0 && g_hasPrevious[index]) {
        const struct sigaction &previous = g_previous[index];
        if (previous.sa_flags & SA_SIGINFO)
            previous.sa_sigaction(signal, info, context);
        else
            previous.sa_handler(signal);
    }
    kill(getpid(), SIGKILL);
}

} // namespace

void MMCrashSignalExceptionHandler::registerHandler()
{
    backupOriginalHandler();
    signalRegister();
}

void MMCrashSignalExceptionHandler::backupOriginalHandler()
{
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction current = {};
        g_hasPrevious[i] = false;
        g_wasIgnored[i] = false;
        if (sigaction(kSignals[i].number, nullptr, &current) != 0)
            continue;
        if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN) {
            g_wasIgnored[i] = true;
            continue;
        }
        if ((current.sa_flags & SA_SIGINFO) ? current.sa_sigaction != nullptr
                                            : current.sa_handler != SIG_DFL) {
            // Our own handler from an earlier registration is no previous handler.
            if ((current.sa_flags & SA_SIGINFO) && current.sa_sigaction == &onSignal)
                continue;
            g_previous[i] = current;
            g_hasPrevious[i] = true;
        }
    }
}

void MMCrashSignalExceptionHandler::signalRegister()
{
    MMCrashFileTool::prepare();
    // backtrace() loads its unwinder on first use; do that now, not inside a handler.
    void *frames[2];
    backtrace(frames, 2);

    // This thread now, every thread the program starts from now on when it enters.
    ensureAlternateStack();
    ThreadStart::setHook(&ensureAlternateStack);

    for (int i = 0; i < kSignalCount; ++i) {
        if (g_wasIgnored[i])
            continue;
        struct sigaction action = {};
        action.sa_sigaction = &onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
        sigaction(kSignals[i].number, &action, nullptr);
    }
}

void MMCrashSignalExceptionHandler::markReportWritten()
{
    g_reportWritten = true;
}
