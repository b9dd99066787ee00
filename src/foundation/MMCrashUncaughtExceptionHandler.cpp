#include "foundation/MMCrashUncaughtExceptionHandler.h"

#include "foundation/MMCrashFileTool.h"
#include "foundation/MMCrashSignalExceptionHandler.h"

#include <csignal>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <typeinfo>
#include <unistd.h>

namespace {

std::terminate_handler g_previous = nullptr;

void onTerminate()
{
    const char *name = "std::terminate";
    const char *reason = "terminate called without an active exception";
    char *demangled = nullptr;
    if (std::exception_ptr current = std::current_exception()) {
        if (const std::type_info *type = abi::__cxa_current_exception_type()) {
            int status = 0;
            demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
            name = demangled ? demangled : type->name();
        }
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &e) {
            reason = e.what();
        } catch (...) {
            reason = "";
        }
    }

    const int fd = MMCrashFileTool::beginReport("Crash(Uncaught)");
    MMCrashFileTool::append(fd, "========uncaughtException异常错误报告========\nname:");
    MMCrashFileTool::append(fd, name);
    MMCrashFileTool::append(fd, "\nreason:\n");
    MMCrashFileTool::append(fd, reason);
    MMCrashFileTool::append(fd, "\ncallStackSymbols:\n");
    void *frames[128];
    const int count = backtrace(frames, 128);
    if (fd >= 0 && count > 0)
        backtrace_symbols_fd(frames, count, fd);
    MMCrashFileTool::endReport(fd);
    std::free(demangled);

    // The previous handler usually aborts; that abort belongs to this report.
    MMCrashSignalExceptionHandler::markReportWritten();
    if (g_previous)
        g_previous();
    kill(getpid(), SIGKILL);
}

} // namespace

void MMCrashUncaughtExceptionHandler::registerHandler()
{
    MMCrashFileTool::prepare();
    std::terminate_handler current = std::set_terminate(&onTerminate);
    if (current != &onTerminate)
        g_previous = current;
}
