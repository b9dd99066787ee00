#pragma once

#include "app/XVNewHomeViewController.h"
#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "device/XVHidHelper.h"
#include "device/XVHidapiManager.h"
#include "foundation/VRNSqliteOperation.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/ui/XVAccessibilityAuthorizeManager.h"
#include "support/FakeAudioDevices.h"
#include "support/FakeBleCentral.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeHidManager.h"
#include "support/FakeLoginItems.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeReachability.h"
#include "support/FakeShellServices.h"
#include "support/FakeWorkspace.h"
#include "support/HttpTestPeer.h"
#include "support/ScopedPageHooks.h"
#include "support/TestEnvironment.h"
#include "voice/XVCmdService.h"
#include "voice/XVHomeViewModel.h"

#include <QTemporaryDir>
#include <memory>

// The main window's pages on fakes of every device and desktop service: a simulated USB receiver
// and Bluetooth mouse, the maker's API server as a local HTTP peer, scripted audio inputs,
// permissions, login items, workspace and global monitor, and an empty applications folder.
// Call load() once the test has set what the pages read at start.
struct HomePageRig
{
    TestEnvironment env;
    HttpTestPeer peer;
    FakeReachability reachability{Reachability::Status::ReachableViaWiFi};
    XVHttpRequestManager requests{&reachability};
    VRNSqliteOperation db;
    std::unique_ptr<XVHomeViewModel> model;
    FakeHidManager hidFake;
    std::unique_ptr<XVHidapiManager> usb;
    FakeBleCentral central;
    SBCUtil sbc;
    std::unique_ptr<BLETool> tool;
    XVHidHelper helper;
    std::unique_ptr<BLEModel> ble;
    FakeAudioDevices audio;
    FakePermissionBackend permissions;
    XVAccessibilityAuthorizeManager accessibility{&permissions};
    FakeWorkspace workspace;
    XVCmdService cmd{&workspace};
    FakeGlobalEventMonitor *global = nullptr;
    FakeLoginItems *login = nullptr;
    FakeShellServices services;
    ScopedPageHooks hooks;
    QTemporaryDir apps;
    std::unique_ptr<XVNewHomeViewController> vc;

    HomePageRig();
    ~HomePageRig();

    void load();
    Ui::XVNewHomeViewController *ui() const { return vc->ui(); }
    // Shows page `row` as the user does, with a click on its side-list row.
    void clickSideRow(int row);
    // Connects the Bluetooth mouse "Lumora M1" and waits for the link.
    bool connectBluetooth(const QString &name = QStringLiteral("Lumora M1"));
    static constexpr char kMouse[] = "mouse-1";
    static constexpr char kReceiver[] = "/dev/hidraw7";
};
