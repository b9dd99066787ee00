#pragma once

#include "platform/ble/BleModule.h"

#include <QObject>

// The Bluetooth LE module's root object, found by the application's PluginModules loader.
class BleModulePlugin final : public QObject, public BleModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BleModule_iid)
    Q_INTERFACES(BleModule)
public:
    std::unique_ptr<BleCentral> createCentral() override;
};
