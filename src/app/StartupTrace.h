#pragma once

// Time stamps of the launch's steps for bench/startup. Only when the environment variable
// LUMORA_STARTUP_TRACE names a file does mark() append a line to it: the monotonic clock in
// microseconds, a space and the step's name. Otherwise it costs one test of a flag. Usable before
// the application object exists; main thread only.
namespace StartupTrace {

void mark(const char *step);

} // namespace StartupTrace
