#pragma once

#include "platform/ble/BleCentral.h"

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <optional>

class FRICallback;
class FRISpeaker;
class QTimer;

// The central-manager layer of the vendor Bluetooth LE kit: drives the platform central through
// the discover-connect-discover-read chain that its switches ask for, keeps the discovered and
// connected peripherals, and reports every event twice: as a notification "FRINotificationAt..."
// and through the block of the kit's current callback channel. Only FRIBluetooth creates it.
//
// It takes the central's one delegate, so it must not run beside the application's own
// Bluetooth link. Main thread only.
class FRICentralManager : public QObject, public BleCentral::Delegate
{
    Q_OBJECT
public:
    // Null means the installed BleCentral. `onPoweredOn` runs each time the adapter is on.
    FRICentralManager(FRISpeaker *speaker, BleCentral *central = nullptr,
                      std::function<void()> onPoweredOn = {});
    ~FRICentralManager() override;

    // Switches, set by the facade for each run.
    bool needScanForPeripherals = false;
    bool needConnectPeripheral = false;
    bool needDiscoverServices = false;
    bool needDiscoverCharacteristics = false;
    bool needReadValueForCharacteristic = false;
    bool needDiscoverDescriptorsForCharacteristic = false;
    bool needReadValueForDescriptors = false;
    bool oneReadValueForDescriptors = false;
    qint32 executeTime = 0;
    // The settings of the chain being built.
    QVariantMap pocket;

    BleCentral *centralManager() const { return m_central; }
    FRISpeaker *friSpeaker() const { return m_speaker; }

    void scanPeripherals();
    void connectToPeripheral(const BlePeripheral &peripheral);
    void cancelPeripheralConnection(const BlePeripheral &peripheral);
    void cancelAllPeripheralsConnection();
    // Stops scanning, then the channel's scan-cancelled block.
    void cancelScan();
    // Stops scanning.
    void disconnect(const BlePeripheral &peripheral);

    void addDiscoverPeripheral(const BlePeripheral &peripheral);
    void addPeripheral(const BlePeripheral &peripheral);
    void deletePeripheral(const BlePeripheral &peripheral);
    // Added to and removed from the peripherals connected again after a disconnection.
    void sometimes_ever(const BlePeripheral &peripheral);
    void sometimes_never(const BlePeripheral &peripheral);
    // The first connected peripheral of that name.
    std::optional<BlePeripheral> findConnectedPeripheral(const QString &name) const;
    QList<BlePeripheral> findConnectedPeripherals() const { return m_connectedPeripherals; }
    QList<BlePeripheral> discoverPeripherals() const { return m_discoverPeripherals; }
    // The platform restores no connections: always empty.
    QList<BlePeripheral> allRestorePeripherals() const { return m_restoreConnectedPeripherals; }
    QTimer *connectTimer() const { return m_connectTimer; }

    // BleCentral::Delegate
    void centralManagerDidUpdateState(BleCentral::State state) override;
    void didConnectPeripheral(const BlePeripheral &peripheral) override;
    void didFailToConnectPeripheral(const BlePeripheral &peripheral, const QString &error) override;
    void didDisconnectPeripheral(const BlePeripheral &peripheral, const QString &error) override;
    void didDiscoverPeripheral(const BlePeripheral &peripheral) override;
    void didDiscoverPeripheralWithAdvertisement(const BlePeripheral &peripheral,
                                                const BleAdvertisement &heard, int rssi) override;
    void didDiscoverServices(const BlePeripheral &peripheral, const QStringList &serviceUuids,
                             const QString &error) override;
    void didDiscoverCharacteristics(const BlePeripheral &peripheral, const QString &serviceUuid,
                                    const QList<BleCharacteristic> &characteristics,
                                    const QString &error) override;
    void didUpdateNotificationState(const BlePeripheral &peripheral,
                                    const BleCharacteristic &characteristic, bool notifying,
                                    const QString &error) override;
    void didUpdateValue(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                        const QByteArray &value, const QString &error) override;
    void didWriteValue(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                       const QString &error) override;
    void didDiscoverDescriptors(const BlePeripheral &peripheral,
                                const BleCharacteristic &characteristic,
                                const QList<BleDescriptor> &descriptors,
                                const QString &error) override;
    void didReadDescriptorValue(const BlePeripheral &peripheral, const BleDescriptor &descriptor,
                                const QByteArray &value, const QString &error) override;
    void didWriteDescriptorValue(const BlePeripheral &peripheral, const BleDescriptor &descriptor,
                                 const QString &error) override;
    void didDiscoverIncludedServices(const BlePeripheral &peripheral, const QString &serviceUuid,
                                     const QStringList &includedServiceUuids,
                                     const QString &error) override;
    void didReadRSSI(const BlePeripheral &peripheral, int rssi, const QString &error) override;
    void didUpdateName(const BlePeripheral &peripheral) override;
    void didModifyServices(const BlePeripheral &peripheral,
                           const QStringList &invalidatedServiceUuids) override;

private:
    FRICallback *channel() const;
    void post(const char *name, const QVariantMap &userInfo);

    FRISpeaker *m_speaker;
    BleCentral *m_central;
    std::function<void()> m_onPoweredOn;
    QList<BlePeripheral> m_connectedPeripherals;
    QList<BlePeripheral> m_discoverPeripherals;
    QList<BlePeripheral> m_reConnectPeripherals;
    QList<BlePeripheral> m_restoreConnectedPeripherals;
    QTimer *m_connectTimer = nullptr;
};
