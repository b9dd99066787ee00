#pragma once

// Writes a "Crash(Signal)" report when the process gets SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGPIPE,
// SIGSEGV, SIGSYS or SIGTRAP, then resets the eight to their default action, calls the handler
// that was installed before (if any) and ends the process with SIGKILL.
//
// The handler runs on an alternate stack, so a stack overflow is reported too, on the threads
// that have one: the thread that registers, and every thread that enters through ThreadStart
// after registration (QThread bodies, the receiver's reader threads and the offline recogniser's
// worker, and pool threads from their next job sent through ThreadStart::runInPool). Threads that
// libraries start for themselves (Qt's network, D-Bus and X11 reader threads, audio and Bluetooth
// threads) have none: a stack overflow there ends the process without a report.
//
// A signal that was ignored before registration stays ignored: a broken pipe that the program
// chose to ignore must not turn into a crash.
class MMCrashSignalExceptionHandler
{
public:
    // backupOriginalHandler(), then signalRegister().
    static void registerHandler();
    // Keeps the current action of each of the eight signals.
    static void backupOriginalHandler();
    // Installs the report handler (SA_SIGINFO | SA_NODEFER | SA_ONSTACK, empty mask) and the
    // thread-start hook that gives each thread its alternate stack.
    static void signalRegister();

    // The uncaught-exception writer has written the report of this crash; the abort that
    // follows it must not write a second one.
    static void markReportWritten();
};
