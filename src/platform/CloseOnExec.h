#pragma once

// Descriptors that are close-on-exec from the call that makes them: a process started meanwhile on
// another thread must not inherit them (a second call to set the flag leaves a gap). macOS lacks
// pipe2 and SOCK_CLOEXEC; there the flags are set right after, the best it offers.
namespace CloseOnExec {

// A pipe; false with errno set.
bool makePipe(int ends[2]);
// A connected pair of Unix stream sockets, optionally non-blocking; false with errno set.
bool makeSocketPair(int ends[2], bool nonBlocking = false);
// A duplicate of `fd` at the lowest free number from `lowest` on; -1 with errno set.
int duplicate(int fd, int lowest = 0);

} // namespace CloseOnExec
