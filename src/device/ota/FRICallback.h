#pragma once

#include "device/ota/FRIOptions.h"
#include "platform/ble/BleCentral.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// One callback channel of the vendor kit: a block per event of the central and its peripherals,
// the channel's options and two filters. Errors are texts, empty on success. The local peripheral
// role has holders only: the kit never acts as a peripheral.
class FRICallback
{
public:
    // Peripheral name, advertisement data, signal strength.
    using PeripheralFilter =
        std::function<bool(const QString &name, const QVariantMap &advertisementData, int rssi)>;
    using CentralStateBlock = std::function<void(BleCentral::State state)>;
    using DiscoverBlock =
        std::function<void(const BlePeripheral &, const QVariantMap &advertisement, int rssi)>;
    using PeripheralBlock = std::function<void(const BlePeripheral &)>;
    using PeripheralErrorBlock = std::function<void(const BlePeripheral &, const QString &error)>;
    using ServicesBlock = std::function<void(const BlePeripheral &, const QStringList &services,
                                             const QString &error)>;
    using CharacteristicsBlock =
        std::function<void(const BlePeripheral &, const QString &service,
                           const QList<BleCharacteristic> &, const QString &error)>;
    using ValueBlock = std::function<void(const BlePeripheral &, const BleCharacteristic &,
                                          const QByteArray &value, const QString &error)>;
    using CharacteristicBlock =
        std::function<void(const BlePeripheral &, const BleCharacteristic &, const QString &)>;
    using DescriptorsBlock =
        std::function<void(const BlePeripheral &, const BleCharacteristic &,
                           const QList<BleDescriptor> &, const QString &error)>;
    using DescriptorValueBlock = std::function<void(const BlePeripheral &, const BleDescriptor &,
                                                    const QByteArray &value, const QString &error)>;
    using DescriptorBlock =
        std::function<void(const BlePeripheral &, const BleDescriptor &, const QString &error)>;
    using NotificationStateBlock = std::function<void(
        const BlePeripheral &, const BleCharacteristic &, bool notifying, const QString &error)>;
    using RssiBlock = std::function<void(const BlePeripheral &, int rssi, const QString &error)>;
    using IncludedServicesBlock =
        std::function<void(const BlePeripheral &, const QString &service,
                           const QStringList &includedServices, const QString &error)>;
    using ServicesChangedBlock =
        std::function<void(const BlePeripheral &, const QStringList &invalidatedServices)>;
    using PlainBlock = std::function<void()>;
    using AnyBlock = std::function<void(const QVariantMap &)>;

    FRICallback();

    CentralStateBlock blockOnCentralManagerDidUpdateState;
    DiscoverBlock blockOnDiscoverPeripherals;
    PeripheralBlock blockOnConnectedPeripheral;
    PeripheralErrorBlock blockOnFailToConnect;
    PeripheralErrorBlock blockOnDisconnect;
    ServicesBlock blockOnDiscoverServices;
    CharacteristicsBlock blockOnDiscoverCharacteristics;
    ValueBlock blockOnReadValueForCharacteristic;
    DescriptorsBlock blockOnDiscoverDescriptorsForCharacteristic;
    DescriptorValueBlock blockOnReadValueForDescriptors;
    CharacteristicBlock blockOnDidWriteValueForCharacteristic;
    DescriptorBlock blockOnDidWriteValueForDescriptor;
    NotificationStateBlock blockOnDidUpdateNotificationStateForCharacteristic;
    RssiBlock blockOnDidReadRSSI;
    IncludedServicesBlock blockOnDidDiscoverIncludedServicesForService;
    PeripheralBlock blockOnDidUpdateName;
    ServicesChangedBlock blockOnDidModifyServices;
    PlainBlock blockOnCancelScan;
    PlainBlock blockOnCancelAllPeripheralsConnection;

    // Local peripheral role: holders only.
    AnyBlock blockOnPeripheralModelDidUpdateState;
    AnyBlock blockOnPeripheralModelDidAddService;
    AnyBlock blockOnPeripheralModelDidStartAdvertising;
    AnyBlock blockOnPeripheralModelDidReceiveReadRequest;
    AnyBlock blockOnPeripheralModelDidReceiveWriteRequests;
    AnyBlock blockOnPeripheralModelIsReadyToUpdateSubscribers;
    AnyBlock blockOnPeripheralModelDidSubscribeToCharacteristic;
    AnyBlock blockOnPeripheralModelDidUnSubscribeToCharacteristic;

    FRIOptions friOptions;
    // Both start as: any peripheral whose name is not empty.
    PeripheralFilter filterOnDiscoverPeripherals;
    PeripheralFilter filterOnconnectToPeripherals;
};
