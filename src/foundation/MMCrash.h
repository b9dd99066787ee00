#pragma once

#include <QString>

// The crash-report writers: one call installs the uncaught-exception and the fatal-signal
// handlers, which write their reports into the data folder's "Crash" folder. Nothing in the
// application installs them.
class MMCrash
{
public:
    // MMCrashUncaughtExceptionHandler, then MMCrashSignalExceptionHandler. The folder is fixed
    // now, so the handlers never have to look it up.
    static void registerHandler();
    static QString crashDirectory();
};
