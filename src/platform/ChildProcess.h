#pragma once

#include <csignal>
#include <initializer_list>
#include <sys/types.h>

// How every program the app starts begins: each signal at its default action (nothing of the
// app's own signal handling, its ignored SIGPIPE, its quit handler, nor what a shell that started
// the app in the background left ignored), no signal blocked unless asked, and none of the app's
// descriptors but those handed over on purpose.
namespace ChildProcess {

// A descriptor of the app's that the program gets as number `to`.
struct Descriptor
{
    int from;
    int to;
};

// Starts the program at `path` with `argv` (ending with nullptr) and the app's environment,
// without copying the app (the caller waits only until the program runs). Each of `descriptors`
// becomes its number in the program (one descriptor may be given under several numbers);
// standard input, output and error not among them are /dev/null; every other descriptor is
// closed. `blocked`: the signals blocked when the program starts (none when null), for a program
// that sets up its own handling first. The process id, or -1 with `*error` (an errno value) set.
pid_t spawn(const char *path, char *const argv[], std::initializer_list<Descriptor> descriptors,
            const sigset_t *blocked = nullptr, int *error = nullptr);

// The same start for a child made by fork (a QProcess's child modifier), between fork and exec:
// async-signal-safe. Every descriptor above 2 closes at exec (not before: QProcess reports a failed
// exec through one of them).
void prepareInChild();

} // namespace ChildProcess
