#pragma once

#include <cstddef>
#include <sys/socket.h>

// Plain calls on file descriptors, shared by the app and the small programs it starts (no Qt).
namespace Descriptors {

// Writes all `size` bytes unless the descriptor fails (an interrupted write goes on); the number
// of bytes written.
std::size_t writeAll(int fd, const void *data, std::size_t size);

// The send flags with which a socket whose peer has gone fails the call (EPIPE) instead of raising
// SIGPIPE, where the system has them.
#if defined(MSG_NOSIGNAL)
constexpr int kNoSigPipe = MSG_NOSIGNAL;
#else
constexpr int kNoSigPipe = 0;
#endif
// writeAll() on a socket, sent with kNoSigPipe.
std::size_t sendAll(int fd, const void *data, std::size_t size);

// Standard input, output and error are open afterwards: each one that was closed is opened on
// /dev/null. First thing in a program, before anything else makes a descriptor: one made while
// 1 or 2 is free takes that number and receives whatever is meant for standard output or error.
void openStandardDescriptors();
// Puts /dev/null on `fd`, open or not (not close-on-exec); false when /dev/null cannot be opened
// or put there (`fd` is left as it was then).
bool pointAtNull(int fd);

// Makes every descriptor from `lowest` on close-on-exec. Async-signal-safe.
void closeOnExecFrom(int lowest);

} // namespace Descriptors
