#pragma once

#include "platform/ble/BleCentral.h"

#include <QHash>
#include <QLowEnergyCharacteristic>
#include <QObject>
#include <QPointer>

class QBluetoothDeviceDiscoveryAgent;
class QDBusMessage;
class QBluetoothLocalDevice;
class QLowEnergyController;
class QLowEnergyService;

// The Bluetooth LE central on BlueZ: the adapter through QBluetoothLocalDevice, the devices the
// system already has connected through BlueZ's D-Bus objects (org.bluez Device1 with Connected and
// the service among its UUIDs), and one QLowEnergyController per peripheral we connect. BlueZ
// starting or stopping and adapters being added or removed change the state like the adapter's
// power does (no BlueZ or no adapter: Unsupported).
class LinuxBleCentral final : public QObject, public BleCentral
{
    Q_OBJECT
public:
    LinuxBleCentral();
    ~LinuxBleCentral() override;

    void setDelegate(Delegate *delegate) override;
    State state() const override;

    QList<BlePeripheral> retrieveConnectedPeripherals(const QString &serviceUuid) override;
    void connectPeripheral(const BlePeripheral &peripheral) override;
    void cancelPeripheralConnection(const BlePeripheral &peripheral) override;

    void scanForPeripherals() override;
    void stopScan() override;

    void discoverServices(const BlePeripheral &peripheral) override;
    void discoverCharacteristics(const BlePeripheral &peripheral,
                                 const QString &serviceUuid) override;
    void setNotifyValue(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                        bool enabled) override;
    void readValue(const BlePeripheral &peripheral,
                   const BleCharacteristic &characteristic) override;
    void writeValue(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                    const QByteArray &value, bool withResponse) override;

private Q_SLOTS:
    // BlueZ's InterfacesAdded and InterfacesRemoved.
    void objectsChanged(const QDBusMessage &message);

private:
    struct Link
    {
        BlePeripheral peripheral;
        QPointer<QLowEnergyController> controller;
        QHash<QString, QPointer<QLowEnergyService>> services; // by service UUID text
        QStringList discovered;
        bool connected = false;
    };

    void newLocalDevice();
    void adapterChanged();
    void updateState();
    Link *linkFor(const QString &identifier);
    Link *connectedLink(const BlePeripheral &peripheral);
    QLowEnergyService *serviceFor(Link *link, const QString &serviceUuid);
    // The discovered characteristic of a connected peripheral; `service` is null when the
    // peripheral, its service or the characteristic is unknown.
    struct Found
    {
        Link *link = nullptr;
        QLowEnergyService *service = nullptr;
        QLowEnergyCharacteristic characteristic;
    };
    Found findCharacteristic(const BlePeripheral &peripheral,
                             const BleCharacteristic &characteristic);
    void watchService(const QString &identifier, const QString &serviceUuid,
                      QLowEnergyService *service);
    void dropLink(const QString &identifier);

    Delegate *m_delegate = nullptr;
    QBluetoothLocalDevice *m_local = nullptr;
    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    State m_state = State::Unknown;
    QHash<QString, Link> m_links;
};
