#include "plugins/ble/BleModulePlugin.h"

#include "plugins/ble/LinuxBleCentral.h"

std::unique_ptr<BleCentral> BleModulePlugin::createCentral()
{
    return std::make_unique<LinuxBleCentral>();
}
