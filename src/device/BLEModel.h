#pragma once

#include "device/XVBleLinkState.h"
#include "platform/ble/BleCentral.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class BLETool;
class NotificationCenter;
class XVHidHelper;
class XVUserInfoData;

struct BLEModelTiming
{
    int pollIntervalMs = 1000;
    // Polling starts this long after Bluetooth turns on.
    int poweredOnWaitMs = 1000;
    // The information request and the voice controller follow a connection this late.
    int afterConnectMs = 1000;
};

// The Bluetooth LE link to the mouse. It does not scan: while Bluetooth is on it polls every
// second for a mouse the system already has connected and that offers the service "FFF0",
// connects to it, finds the data characteristic (notifications in, writes without response out)
// and the two firmware-update characteristics, and hands every value received to the message
// parser. A second after a connection completes it asks the mouse for its device information and
// starts the Bluetooth voice session. On disconnection, or when Bluetooth goes off, it cancels a
// voice session of the mouse, clears its state and polls again once Bluetooth is on. Main thread
// only.
class BLEModel : public QObject, public XVBleLinkState, private BleCentral::Delegate
{
    Q_OBJECT
public:
    // Connection steps reported through deviceStateBlock.
    enum DeviceState : qint32 {
        BluetoothOff = -2,
        NoMouseFound = -1,
        Connecting = 4,
        Connected = 5,
        Disconnected = 6,
    };
    // Scan results reported through searchBlock.
    enum SearchKind : qint32 { Listed = 1, ConnectingFound = 2 };

    using BleStateBlock = std::function<void(const QString &state)>;
    using DeviceStateBlock = std::function<void(qint32 code)>;
    using SearchBlock =
        std::function<void(const QList<BlePeripheral> &peripherals, qint32 kind, BLEModel *link)>;
    using DataBlock = std::function<void()>;
    // Starts the Bluetooth voice session controller (installed by the voice layer).
    using VoiceControllerStarter = std::function<void()>;
    // Cancels the voice session of a mouse that went away (installed by the voice layer).
    using VoiceSessionCanceller = std::function<void()>;
    // Receives the notifications of the firmware-update response characteristic while a firmware
    // update holds the link.
    using OTAResponseBlock = std::function<void(const QByteArray &value)>;

    using Timing = BLEModelTiming;

    static constexpr const char *kServiceUuid = "FFF0";
    static constexpr const char *kDataCharacteristicUuid = "0783B03E-8535-B5A0-7140-A304D2495CB8";
    static constexpr const char *kOTAWriteUuid = "02F00000-0000-0000-0000-00000000FF01";
    static constexpr const char *kOTAReadUuid = "02F00000-0000-0000-0000-00000000FF02";
    static constexpr const char *kNotConnectedName = "Not connected";

    // Created on first use; creating it starts the link.
    static BLEModel *sharedManager();

    // Becomes the central's delegate and the Bluetooth side of the connection mode.
    explicit BLEModel(BleCentral *central = nullptr, BLETool *tool = nullptr,
                      XVHidHelper *helper = nullptr, XVUserInfoData *userInfo = nullptr,
                      NotificationCenter *notifications = nullptr, Timing timing = Timing());
    ~BLEModel() override;
    BLEModel(const BLEModel &) = delete;
    BLEModel &operator=(const BLEModel &) = delete;

    BleCentral *centralMgr() const { return m_central; }
    std::optional<BlePeripheral> discoveredPeripheral() const { return m_discoveredPeripheral; }
    std::optional<BleCharacteristic> readCharacteristic() const { return m_readCharacteristic; }
    std::optional<BleCharacteristic> writeCharacteristic() const { return m_writeCharacteristic; }
    std::optional<BleCharacteristic> OTAWriteCharacteristic() const { return m_OTAWrite; }
    std::optional<BleCharacteristic> OTAReadCharacteristic() const { return m_OTARead; }
    // Null before the first connection; "Not connected" after a disconnection.
    QString BLEName() const { return m_BLEName; }
    QString BLEServiceID() const { return m_BLEServiceID; }
    QString BLEServiceReadID() const { return m_BLEServiceReadID; }
    QString BLEServiceWriteID() const { return m_BLEServiceWriteID; }
    QString bleWorkState() const { return m_bleWorkState; }
    bool connected() const override { return m_connected; }
    bool isOTAWorking() const { return m_isOTAWorking; }
    QList<BlePeripheral> deviceArray() const { return m_deviceArray; }
    // The polling timer exists (polling is on).
    bool waitForConnectTimer() const { return bool(m_waitForConnectTimer); }

    void setBleStateBlock(BleStateBlock block) { m_bleStateBlock = std::move(block); }
    void setDeviceStateBlock(DeviceStateBlock block) { m_deviceStateBlock = std::move(block); }
    void setSearchBlock(SearchBlock block) { m_searchBlock = std::move(block); }
    void setDataBlock(DataBlock block) { m_dataBlock = std::move(block); }
    void setVoiceControllerStarter(VoiceControllerStarter starter)
    {
        m_voiceControllerStarter = std::move(starter);
    }
    void setVoiceSessionCanceller(VoiceSessionCanceller canceller)
    {
        m_voiceSessionCanceller = std::move(canceller);
    }
    // The message parser would drop the update's answers; while the update holds the link they
    // go here instead (none set: to the parser as before).
    void setOTAResponseBlock(OTAResponseBlock block) { m_OTAResponseBlock = std::move(block); }

    // Starts polling unless it is on.
    void waitingForConnectMouse();
    // One poll.
    void retrievePeripheralWithUUIDString(const QString &serviceUuid);
    void peripheralHasbeenConnected();
    void peripheralHasbeenDisconnected();
    // Writes to the data characteristic without response; dropped without a peripheral or
    // characteristic.
    void sendData(const QByteArray &data);
    // A firmware update takes (YES) or gives back (NO) the link: notifications of the
    // firmware-update response characteristic follow.
    void TestMethodWithState(bool state);
    void cancelPeripheralConnection();

    // Scan path: kept for a connection picked from a list; nothing starts it today.
    void startScan();
    void stopScan();
    void connectBluetoothDevice(const BlePeripheral &peripheral);
    void didFailToConnectPeripheral();

private:
    // BleCentral::Delegate
    void centralManagerDidUpdateState(BleCentral::State state) override;
    void didConnectPeripheral(const BlePeripheral &peripheral) override;
    void didFailToConnectPeripheral(const BlePeripheral &peripheral, const QString &error) override;
    void didDisconnectPeripheral(const BlePeripheral &peripheral, const QString &error) override;
    void didDiscoverPeripheral(const BlePeripheral &peripheral) override;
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
    void didReadValue(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                      const QByteArray &value, const QString &error) override;

    void report(qint32 code);
    void stopPolling();
    void disconnectionHandling(bool pollAgain);
    void recomputeConnectionMode();
    void afterConnect();
    NotificationCenter *notifications() const;

    BleCentral *m_central;
    BLETool *m_tool;
    XVHidHelper *m_helper;
    XVUserInfoData *m_userInfo;
    NotificationCenter *m_notifications;
    Timing m_timing;

    std::optional<BlePeripheral> m_discoveredPeripheral;
    std::optional<BleCharacteristic> m_readCharacteristic;
    std::optional<BleCharacteristic> m_writeCharacteristic;
    std::optional<BleCharacteristic> m_OTAWrite;
    std::optional<BleCharacteristic> m_OTARead;
    QString m_BLEName;
    QString m_BLEServiceID;
    QString m_BLEServiceReadID;
    QString m_BLEServiceWriteID;
    QString m_bleWorkState;
    bool m_connected = false;
    bool m_isOTAWorking = false;
    QList<BlePeripheral> m_deviceArray;
    std::unique_ptr<QTimer> m_waitForConnectTimer;
    QTimer m_poweredOnTimer;
    QTimer m_afterConnectTimer;

    BleStateBlock m_bleStateBlock;
    DeviceStateBlock m_deviceStateBlock;
    SearchBlock m_searchBlock;
    DataBlock m_dataBlock;
    VoiceControllerStarter m_voiceControllerStarter;
    VoiceSessionCanceller m_voiceSessionCanceller;
    OTAResponseBlock m_OTAResponseBlock;
};
