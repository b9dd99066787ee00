#pragma once

#include "platform/ble/BleCentral.h"
#include "plugins/ble/GattRequests.h"

#include <QHash>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>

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
//
// Name changes and changed services come from BlueZ's device objects (Name or Alias, and
// ServicesResolved going false while the device stays connected), for the peripherals this central
// has handed out or connected. The signal strength is BlueZ's RSSI of the device: BlueZ has it only
// while a discovery sees the device advertise; a connected mouse normally does not, and then the
// read fails with an error (neither BlueZ's D-Bus API nor Qt reads a connection's RSSI; the kernel
// does only for privileged processes).
//
// A scan hands on what Qt's discovery holds of BlueZ's record of the device: the name (none for a
// device BlueZ names by its address), manufacturer data, service data and service UUIDs. The rest
// of an advertisement never reaches us: Qt passes on no transmit power, and BlueZ reports neither
// whether the advertisement was connectable nor solicited service UUIDs.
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
    void discoverDescriptors(const BlePeripheral &peripheral,
                             const BleCharacteristic &characteristic) override;
    void readDescriptor(const BlePeripheral &peripheral, const BleDescriptor &descriptor) override;
    void writeDescriptor(const BlePeripheral &peripheral, const BleDescriptor &descriptor,
                         const QByteArray &value) override;
    void discoverIncludedServices(const BlePeripheral &peripheral,
                                  const QString &serviceUuid) override;
    void readRSSI(const BlePeripheral &peripheral) override;

private Q_SLOTS:
    // BlueZ's InterfacesAdded and InterfacesRemoved.
    void objectsChanged(const QDBusMessage &message);
    // PropertiesChanged of any BlueZ object; only devices matter.
    void devicePropertiesChanged(const QDBusMessage &message);

private:
    struct Link
    {
        BlePeripheral peripheral;
        QPointer<QLowEnergyController> controller;
        QHash<QString, QPointer<QLowEnergyService>> services; // by service UUID text
        GattRequests requests;
        QStringList includedWanted; // service UUID texts
        QStringList discovered;
        bool connected = false;
    };

    void newLocalDevice();
    void adapterChanged();
    void updateState();
    Link *linkFor(const QString &identifier);
    Link *connectedLink(const BlePeripheral &peripheral);
    QLowEnergyService *serviceFor(Link *link, const QString &serviceUuid);
    // The discovered characteristic of a connected peripheral: `link` is null when the peripheral
    // is not connected, `service` when its service or the characteristic is unknown.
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
    // Remembers a peripheral handed out, for its name and service changes.
    void know(const BlePeripheral &peripheral);
    // Runs `work` with the delegate from the event loop.
    void later(std::function<void(Delegate *)> work);
    // Answers a request with its failure, from the event loop.
    void fail(const BlePeripheral &peripheral, const GattRequest &request, const QString &error);
    // The descriptor of a connected peripheral and its service, the request waiting for Qt's
    // answer; none when the peripheral is not connected, or when the descriptor is unknown (the
    // request has failed then).
    std::pair<QLowEnergyService *, QLowEnergyDescriptor>
    startDescriptorRequest(const BlePeripheral &peripheral, const BleDescriptor &descriptor,
                           GattRequest::Kind kind);
    void reportIncludedServices(const QString &identifier, const QString &serviceUuid,
                                QLowEnergyService *service);
    void servicesUnresolved(const QString &identifier, const QString &devicePath);

    Delegate *m_delegate = nullptr;
    QBluetoothLocalDevice *m_local = nullptr;
    QBluetoothDeviceDiscoveryAgent *m_agent = nullptr;
    State m_state = State::Unknown;
    QHash<QString, Link> m_links;
    QHash<QString, BlePeripheral> m_known; // by identifier
};
