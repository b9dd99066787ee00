// lumora-log EARLY_LIMIT: the writer of the app's log (see LogWriter.h and LogWriterProtocol.h).
// The app starts it first thing, with every signal blocked: the pipe of the app's standard output
// and error on its standard input, the control socket on 3, the app's original standard error on
// 2 (held only while there may be no log file), nothing else. It ends once every process that held
// the pipe has gone.
#include "app/logwriter/LogWriter.h"
#include "app/logwriter/LogWriterProtocol.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // The writer outlives the app's quit and crash: a Ctrl+C in the terminal, a hang-up or a logout
    // reach every process of the group, and the writer ends only when its pipe does. Ignored before
    // the signals are unblocked: one sent meanwhile is dropped, not acted on.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE})
        ::sigaction(signal, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Nor does it keep the folder it was started in from being unmounted.
    [[maybe_unused]] const int moved = ::chdir("/");

    const long long earlyLimit = argc > 1 ? std::strtoll(argv[1], nullptr, 10) : 0;
    LogWriter writer(STDIN_FILENO, LogWriterProtocol::kControlFd, STDERR_FILENO, earlyLimit);
    writer.run();
    return 0;
}
