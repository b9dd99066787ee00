#pragma once

#include "platform/ble/BleCentral.h"

#include <QtPlugin>
#include <memory>

// The Bluetooth LE central on BlueZ, in a plugin module of its own (lumora_ble.so): Qt Bluetooth is
// loaded when the mouse link first asks for the central, once the first window is on screen, not
// before main() on every start. Header only: the module links none of the app's libraries.
class BleModule
{
public:
    virtual ~BleModule() = default;
    virtual std::unique_ptr<BleCentral> createCentral() = 0;
};

#define BleModule_iid "org.lumora.BleModule/1"
Q_DECLARE_INTERFACE(BleModule, BleModule_iid)
