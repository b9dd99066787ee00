#pragma once

#include "platform/ble/BleCentral.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

// BlueZ's managed objects as GetManagedObjects returns them: object path -> interface name ->
// properties (the UUIDs already a string list).
using BlueZInterfaces = QMap<QString, QVariantMap>;
using BlueZObjects = QMap<QString, BlueZInterfaces>;

// The devices (org.bluez.Device1) that are connected and offer `serviceUuid` (any spelling
// BleCentral::uuidText understands), in object-path order. The name is Name, else Alias; the
// identifier is Address.
QList<BlePeripheral> connectedPeripheralsOffering(const BlueZObjects &objects,
                                                  const QString &serviceUuid);
