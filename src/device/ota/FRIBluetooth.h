#pragma once

#include "device/ota/FRICallback.h"
#include "platform/ble/BleCentral.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class FRICentralManager;
class FRISpeaker;
class QTimer;

// The usage error a chain that breaks a rule of FRIBluetooth raises from begin.
class FRIBluetoothUsageError : public std::logic_error
{
public:
    static constexpr char name[] = "BadyBluetooth usage exception";
    explicit FRIBluetoothUsageError(const QString &reason);
    QString reason() const { return QString::fromUtf8(what()); }
};

// The chip vendor's chained front end for a Bluetooth LE central: it records which steps to run
// (scan, connect, discover services and characteristics, read values, discover and read
// descriptors), on which peripheral and in which callback channel, and hands the run to
// FRICentralManager:
//
//     FRIBluetooth &bt = *FRIBluetooth::shareBluetooth();
//     bt.setBlockOnConnected([](const BlePeripheral &p) { ... });
//     bt.having()(mouse).and_().channel()("ota").then().enjoy()();
//
// Each chain operation returns a callable that returns the facade. Writes, descriptor writes,
// included services and signal strength are asked of centralManager() directly; their answers
// reach the channel's blocks like the others. Nothing in the application creates the kit; the
// mouse link has its own central code. Main thread only.
class FRIBluetooth : public QObject
{
    Q_OBJECT
public:
    using Step = std::function<FRIBluetooth &()>;

    static FRIBluetooth *shareBluetooth();

    // Null means the installed BleCentral.
    explicit FRIBluetooth(BleCentral *central = nullptr);
    ~FRIBluetooth() override;
    FRIBluetooth(const FRIBluetooth &) = delete;
    FRIBluetooth &operator=(const FRIBluetooth &) = delete;

    FRICentralManager *centralManagerLayer() const { return m_babyCentralManager.get(); }
    FRISpeaker *speaker() const { return m_speaker.get(); }
    std::optional<BlePeripheral> discoveredPeripheral() const { return m_discoveredPeripheral; }

    // --- callback setters: the plain form sets the "friDefault" channel, the AtChannel form the
    // named channel, which is made when missing.
#define FRI_BLOCK_SETTER(Kind, Type, member)                                                       \
    void setBlockOn##Kind(FRICallback::Type block)                                                 \
    {                                                                                              \
        setBlock(std::nullopt, &FRICallback::member, std::move(block));                            \
    }                                                                                              \
    void setBlockOn##Kind##AtChannel(const QString &channel, FRICallback::Type block)              \
    {                                                                                              \
        setBlock(channel, &FRICallback::member, std::move(block));                                 \
    }
    FRI_BLOCK_SETTER(CentralManagerDidUpdateState, CentralStateBlock,
                     blockOnCentralManagerDidUpdateState)
    FRI_BLOCK_SETTER(DiscoverToPeripherals, DiscoverBlock, blockOnDiscoverPeripherals)
    FRI_BLOCK_SETTER(Connected, PeripheralBlock, blockOnConnectedPeripheral)
    FRI_BLOCK_SETTER(FailToConnect, PeripheralErrorBlock, blockOnFailToConnect)
    FRI_BLOCK_SETTER(Disconnect, PeripheralErrorBlock, blockOnDisconnect)
    FRI_BLOCK_SETTER(DiscoverServices, ServicesBlock, blockOnDiscoverServices)
    FRI_BLOCK_SETTER(DiscoverCharacteristics, CharacteristicsBlock, blockOnDiscoverCharacteristics)
    FRI_BLOCK_SETTER(ReadValueForCharacteristic, ValueBlock, blockOnReadValueForCharacteristic)
    FRI_BLOCK_SETTER(DiscoverDescriptorsForCharacteristic, DescriptorsBlock,
                     blockOnDiscoverDescriptorsForCharacteristic)
    FRI_BLOCK_SETTER(ReadValueForDescriptors, DescriptorValueBlock, blockOnReadValueForDescriptors)
    FRI_BLOCK_SETTER(DidWriteValueForCharacteristic, CharacteristicBlock,
                     blockOnDidWriteValueForCharacteristic)
    FRI_BLOCK_SETTER(DidWriteValueForDescriptor, DescriptorBlock, blockOnDidWriteValueForDescriptor)
    FRI_BLOCK_SETTER(DidUpdateNotificationStateForCharacteristic, NotificationStateBlock,
                     blockOnDidUpdateNotificationStateForCharacteristic)
    FRI_BLOCK_SETTER(DidReadRSSI, RssiBlock, blockOnDidReadRSSI)
    FRI_BLOCK_SETTER(DidDiscoverIncludedServicesForService, IncludedServicesBlock,
                     blockOnDidDiscoverIncludedServicesForService)
    FRI_BLOCK_SETTER(DidUpdateName, PeripheralBlock, blockOnDidUpdateName)
    FRI_BLOCK_SETTER(DidModifyServices, ServicesChangedBlock, blockOnDidModifyServices)
    FRI_BLOCK_SETTER(CancelScanBlock, PlainBlock, blockOnCancelScan)
    FRI_BLOCK_SETTER(CancelAllPeripheralsConnectionBlock, PlainBlock,
                     blockOnCancelAllPeripheralsConnection)
#undef FRI_BLOCK_SETTER

    void setFilterOnDiscoverPeripherals(FRICallback::PeripheralFilter filter);
    void setFilterOnDiscoverPeripheralsAtChannel(const QString &channel,
                                                 FRICallback::PeripheralFilter filter);
    void setFilterOnConnectToPeripherals(FRICallback::PeripheralFilter filter);
    void setFilterOnConnectToPeripheralsAtChannel(const QString &channel,
                                                  FRICallback::PeripheralFilter filter);
    void setFriOptionsWithScanForPeripheralsWithOptions(
        const QVariantMap &scanOptions, const QVariantMap &connectOptions,
        const QStringList &scanServices, const QStringList &discoverWithServices,
        const QStringList &discoverWithCharacteristics);
    void setFriOptionsAtChannel(const QString &channel, const QVariantMap &scanOptions,
                                const QVariantMap &connectOptions, const QStringList &scanServices,
                                const QStringList &discoverWithServices,
                                const QStringList &discoverWithCharacteristics);

    // --- chain
    Step scanForPeripherals();
    Step connectToPeripherals();
    Step discoverServices();
    Step discoverCharacteristics();
    Step readValueForCharacteristic();
    Step discoverDescriptorsForCharacteristic();
    Step readValueForDescriptors();
    std::function<FRIBluetooth &(const BlePeripheral &)> having();
    std::function<FRIBluetooth &(const QString &)> channel();
    // Connect, discover services and characteristics, read values, discover and read
    // descriptors, then begin.
    Step enjoy();
    // Starts the run. Throws FRIBluetoothUsageError for a chain that breaks a rule.
    Step begin();
    // Stops the run that many seconds later.
    std::function<FRIBluetooth &(int seconds)> stop();
    // Reads the characteristic's value and discovers its descriptors, when the peripheral is
    // connected.
    std::function<FRIBluetooth &(const BlePeripheral &, const BleCharacteristic &)>
    characteristicDetails();
    // `and` is a C++ operator word.
    FRIBluetooth &and_()
    {
        return *this;
    }
    FRIBluetooth &then()
    {
        return *this;
    }
    FRIBluetooth &with()
    {
        return *this;
    }

    // --- direct operations
    void notify(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                FRICallback::ValueBlock block);
    void cancelNotify(const BlePeripheral &peripheral, const BleCharacteristic &characteristic);
    void cancelPeripheralConnection(const BlePeripheral &peripheral);
    void cancelAllPeripheralsConnection();
    void cancelScan();
    QList<BlePeripheral> findConnectedPeripherals() const;
    std::optional<BlePeripheral> findConnectedPeripheral(const QString &name) const;
    QList<BlePeripheral> allRestorePeripherals() const;
    BleCentral *centralManager() const;
    void AutoReconnect(const BlePeripheral &peripheral);
    void AutoReconnectCancel(const BlePeripheral &peripheral);
    void friStop();
    // Connects every peripheral the system has connected that offers the service; the last one.
    std::optional<BlePeripheral> retrievePeripheralWithUUIDString(const QString &serviceUuid);

    // How long start waits between its tries while the adapter is not on (2 s).
    void setStartRetryIntervalMs(int ms)
    {
        m_startRetryIntervalMs = ms;
    }
    int startRetryCount() const
    {
        return m_retryCount;
    }

private:
    template <class Block>
    void setBlock(const std::optional<QString> &channel, Block FRICallback::*member, Block block)
    {
        channelFor(channel)->*member = std::move(block);
    }
    FRICallback *channelFor(const std::optional<QString> &channel);
    Step mark(const char *key);
    void clearFlags();
    void validateProcess() const;
    void start(const std::optional<BlePeripheral> &peripheral);

    std::unique_ptr<FRISpeaker> m_speaker;
    std::unique_ptr<FRICentralManager> m_babyCentralManager;
    QPointer<QTimer> m_stopTimer;
    int m_retryCount = 0;
    int m_startRetryIntervalMs = 2000;
    std::optional<BlePeripheral> m_discoveredPeripheral;
};
