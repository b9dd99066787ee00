#pragma once

// Turns the application's start at login on and off (the settings page's boot-up switch).
class StartupHelper
{
public:
    StartupHelper() = delete;

    // True when the start-at-login entry is now as asked.
    static bool setStartupItems(bool flag);
    // The route setStartupItems takes: the platform's start-at-login entry.
    static bool test4(bool flag);
};
