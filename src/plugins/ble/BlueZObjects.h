#pragma once

#include "platform/ble/BleCentral.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <optional>

// BlueZ's managed objects as GetManagedObjects returns them: object path -> interface name ->
// properties (the UUIDs already a string list).
using BlueZInterfaces = QMap<QString, QVariantMap>;
using BlueZObjects = QMap<QString, BlueZInterfaces>;

// The devices (org.bluez.Device1) that are connected and offer `serviceUuid` (any spelling
// BleCentral::uuidText understands), in object-path order. The name is Name, else Alias; the
// identifier is Address.
QList<BlePeripheral> connectedPeripheralsOffering(const BlueZObjects &objects,
                                                  const QString &serviceUuid);

// The Bluetooth address of a device object ("/org/bluez/hci0/dev_AA_BB_CC_DD_EE_FF" gives
// "AA:BB:CC:DD:EE:FF"); empty for any other object, the device's own services included.
QString addressOfDevicePath(const QString &path);

// The device object (org.bluez.Device1 properties) with that address, if BlueZ has one.
std::optional<QVariantMap> deviceWithAddress(const BlueZObjects &objects, const QString &address);

// What a PropertiesChanged of org.bluez.Device1 says about the peripheral.
struct BlueZDeviceChange
{
    // The new name: Name, else Alias (BlueZ sends both when the name changes and nobody set an
    // alias); none when neither changed.
    std::optional<QString> name;
    // ServicesResolved went false: the services have to be discovered again (or the device is
    // going away: see disconnected).
    bool servicesUnresolved = false;
    // Connected went false in the same change.
    bool disconnected = false;
};
BlueZDeviceChange deviceChangeOf(const QVariantMap &changed);
