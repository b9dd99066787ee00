#pragma once

#include "platform/Platform.h"
#include "support/FakeAudioDevices.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeHidManager.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeReachability.h"
#include "support/FakeWorkspace.h"

// Installs fakes of the seams the main window's pages reach through the shared instances (the
// receiver, audio inputs, permissions, the global monitor, the workspace, reachability), for
// tests that load the window on its default collaborators. Install after the TestEnvironment.
struct ShellPageFakes
{
    ShellPageFakes()
        : hid(Platform::install<HidManager>(std::make_unique<FakeHidManager>()))
        , audio(Platform::install<AudioDevices>(std::make_unique<FakeAudioDevices>()))
        , permissions(
              Platform::install<PermissionBackend>(std::make_unique<FakePermissionBackend>()))
        , global(Platform::install<GlobalEventMonitor>(std::make_unique<FakeGlobalEventMonitor>()))
        , workspace(Platform::install<Workspace>(std::make_unique<FakeWorkspace>()))
        , reachability(Platform::install<Reachability>(
              std::make_unique<FakeReachability>(Reachability::Status::ReachableViaWiFi)))
    {}

    HidManager *hid;
    AudioDevices *audio;
    PermissionBackend *permissions;
    GlobalEventMonitor *global;
    Workspace *workspace;
    Reachability *reachability;
};
