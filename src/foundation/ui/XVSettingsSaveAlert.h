#pragma once

#include "platform/UserDefaults.h"

// Tells the user, once per run, that the settings cannot be saved: an alert sheet in the
// interface language naming the file, at the first failed save. Every change made since is gone
// at the next start unless a later save works. Later failures only go to the log, which the
// settings store writes for each one.
class XVSettingsSaveAlert
{
public:
    // A handler for UserDefaults::setSaveFailureHandler, with its own "already told". Any thread.
    static UserDefaults::SaveFailureHandler handler();
};
