#pragma once

// For a child process between fork and exec (only async-signal-safe calls): every signal back to
// its default action and none blocked, so that a program the app starts owes nothing to the app's
// own signal handling (its quit handler, an ignored SIGPIPE, a mask a thread set).
void resetSignalsForChild();
