#pragma once

#include <QProcessEnvironment>
#include <optional>

// The programs the app opens for the user get the environment the app was started with. What the
// app sets for itself is not theirs: Qt's logging switch, the web engine's sandbox switch for root
// (a browser started with it would run without its sandbox), the session bus found on the display.

// main() remembers the start before it changes anything (tests set one, or none: unset, the
// current environment is what programs get).
void setStartupEnvironment(std::optional<QProcessEnvironment> environment);

// The environment for a program the app starts: the current one less the variables set since the
// start, with the ones changed since given their value at the start. What was removed since (the
// start-up notification id the toolkit took for the app's own window) stays removed.
QProcessEnvironment startupEnvironment();
