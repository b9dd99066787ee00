#include "platform/ChildProcess.h"

#include "platform/CloseOnExec.h"
#include "platform/Descriptors.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

void resetSignals()
{
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP)
            sigaction(signal, &byDefault, nullptr); // the two it keeps are refused anyway
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

} // namespace

pid_t ChildProcess::spawn(const char *path, char *const argv[],
                          std::initializer_list<Descriptor> descriptors, const sigset_t *blocked,
                          int *error)
{
    int highest = STDERR_FILENO;
    for (const Descriptor &d : descriptors)
        highest = std::max(highest, d.to);
    // The moves run in order: a descriptor whose number another one takes first is moved out of
    // the way beforehand.
    std::vector<Descriptor> moves(descriptors);
    std::vector<int> copies;
    for (Descriptor &move : moves) {
        if (move.from > highest)
            continue;
        const int copy = CloseOnExec::duplicate(move.from, highest + 1);
        if (copy < 0) {
            const int failure = errno;
            for (int fd : copies)
                close(fd);
            if (error)
                *error = failure;
            return -1;
        }
        copies.push_back(copy);
        move.from = copy;
    }

    // The set-up the program must start with: where one step cannot be made, it is not started.
    int failure = 0;
    const auto step = [&failure](int result) {
        if (failure == 0)
            failure = result;
    };
    const auto isTarget = [&moves](int fd) {
        return std::any_of(moves.begin(), moves.end(),
                           [fd](const Descriptor &d) { return d.to == fd; });
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (!isTarget(fd))
            step(posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0));
    }
    for (const Descriptor &move : moves)
        step(posix_spawn_file_actions_adddup2(&actions, move.from, move.to));
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
#if defined(__GLIBC__)
    // Every other number: those between the targets (closing one that is not open is no error),
    // and all above them, the copies among them.
    for (int fd = STDERR_FILENO + 1; fd < highest; ++fd) {
        if (!isTarget(fd))
            step(posix_spawn_file_actions_addclose(&actions, fd));
    }
    step(posix_spawn_file_actions_addclosefrom_np(&actions, highest + 1));
#elif defined(POSIX_SPAWN_CLOEXEC_DEFAULT)
    flags |= POSIX_SPAWN_CLOEXEC_DEFAULT; // only the descriptors moved above stay open
#endif
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, blocked ? blocked : &none);
    posix_spawnattr_setflags(&attributes, flags);

    pid_t pid = -1;
    const int result =
        failure != 0 ? failure : posix_spawn(&pid, path, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    for (int fd : copies)
        close(fd);
    if (result != 0) {
        if (error)
            *error = result;
        return -1;
    }
    return pid;
}

void ChildProcess::prepareInChild()
{
    resetSignals();
    Descriptors::closeOnExecFrom(STDERR_FILENO + 1);
}
