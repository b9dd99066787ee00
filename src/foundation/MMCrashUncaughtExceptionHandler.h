#pragma once

// Writes a "Crash(Uncaught)" report when an exception leaves the program uncaught (the C++
// terminate handler), calls the terminate handler that was installed before and ends the
// process with SIGKILL.
class MMCrashUncaughtExceptionHandler
{
public:
    // Keeps the current terminate handler, then installs its own.
    static void registerHandler();
};
