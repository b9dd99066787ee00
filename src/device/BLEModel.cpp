#include "device/BLEModel.h"

#include "device/BLETool.h"
#include "device/XVHidHelper.h"
#include "device/XVHidapiManager.h"
#include "device/XVMyUtils.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

#include <QDebug>

namespace {
const char kPoweredOffState[] = "蓝牙已关闭";

struct StateTexts
{
    const char *log;
    const char *state;
};

StateTexts textsFor(BleCentral::State state)
{
    switch (state) {
    case BleCentral::State::Unknown:
        return {"无法获取设备的蓝牙状态", "未知蓝牙状态"};
    case BleCentral::State::Resetting:
        return {"蓝牙重置", "蓝牙重置"};
    case BleCentral::State::Unsupported:
        return {"该设备不支持蓝牙", "该设备不支持蓝牙"};
    case BleCentral::State::Unauthorized:
        return {"未授权蓝牙权限", "未授权蓝牙权限"};
    case BleCentral::State::PoweredOff:
        return {"蓝牙已关闭", kPoweredOffState};
    case BleCentral::State::PoweredOn:
        return {"蓝牙已开启", "蓝牙已打开"};
    }
    return {"未知的蓝牙错误", "未知的蓝牙错误"};
}
} // namespace

BLEModel *BLEModel::sharedManager()
{
    static auto *instance = new BLEModel();
    return instance;
}

BLEModel::BLEModel(BleCentral *central, BLETool *tool, XVHidHelper *helper,
                   XVUserInfoData *userInfo, NotificationCenter *notifications, Timing timing)
    : m_central(central ? central : Platform::get<BleCentral>())
    , m_tool(tool ? tool : BLETool::sharedBLETool())
    , m_helper(helper ? helper : XVHidHelper::sharedManager())
    , m_userInfo(userInfo ? userInfo : XVUserInfoData::sharedXVUserInfoData())
    , m_notifications(notifications)
    , m_timing(timing)
{
    m_poweredOnTimer.setSingleShot(true);
    connect(&m_poweredOnTimer, &QTimer::timeout, this, [this] {
        if (m_bleWorkState == QString::fromUtf8(textsFor(BleCentral::State::PoweredOn).state) &&
            !m_connected)
            waitingForConnectMouse();
    });
    m_afterConnectTimer.setSingleShot(true);
    connect(&m_afterConnectTimer, &QTimer::timeout, this, &BLEModel::afterConnect);

    XVBleLinkState::setCurrent(this);
    m_central->setDelegate(this);
}

BLEModel::~BLEModel()
{
    m_central->setDelegate(nullptr);
    if (XVBleLinkState::current() == this)
        XVBleLinkState::setCurrent(nullptr);
}

NotificationCenter *BLEModel::notifications() const
{
    return m_notifications ? m_notifications : NotificationCenter::defaultCenter();
}

void BLEModel::report(qint32 code)
{
    if (m_deviceStateBlock)
        m_deviceStateBlock(code);
}

void BLEModel::recomputeConnectionMode()
{
    const XVHidapiManager *usb = XVHidapiManager::existingSharedXVHidapiManager();
    XVMyUtils::getsTheConnectionModeOfTheCurrentDevice(usb && usb->hidDeviceConnected(),
                                                       m_userInfo);
}

void BLEModel::centralManagerDidUpdateState(BleCentral::State state)
{
    const StateTexts texts = textsFor(state);
    qInfo().noquote() << QString::fromUtf8(texts.log);
    m_bleWorkState = QString::fromUtf8(texts.state);
    if (state == BleCentral::State::PoweredOff) {
        report(BluetoothOff);
        m_poweredOnTimer.stop();
        stopPolling();
        // The mouse cannot stay connected without the adapter: the link goes down now rather
        // than when (or whether) the platform reports the disconnection.
        if (m_discoveredPeripheral) {
            m_central->cancelPeripheralConnection(*m_discoveredPeripheral);
            disconnectionHandling(false);
        }
    } else if (state == BleCentral::State::PoweredOn) {
        // The adapter needs a moment before it lists its connected devices.
        m_poweredOnTimer.start(m_timing.poweredOnWaitMs);
    }
    if (m_bleStateBlock)
        m_bleStateBlock(m_bleWorkState);
}

void BLEModel::waitingForConnectMouse()
{
    if (m_waitForConnectTimer)
        return;
    m_waitForConnectTimer = std::make_unique<QTimer>();
    connect(m_waitForConnectTimer.get(), &QTimer::timeout, this,
            [this] { retrievePeripheralWithUUIDString(QString::fromLatin1(kServiceUuid)); });
    m_waitForConnectTimer->start(m_timing.pollIntervalMs);
}

void BLEModel::stopPolling()
{
    m_waitForConnectTimer.reset();
}

void BLEModel::retrievePeripheralWithUUIDString(const QString &serviceUuid)
{
    const QList<BlePeripheral> peripherals = m_central->retrieveConnectedPeripherals(serviceUuid);
    if (peripherals.isEmpty()) {
        if (m_bleWorkState == QString::fromUtf8(kPoweredOffState)) {
            qInfo().noquote() << "蓝牙没有打开";
            report(BluetoothOff);
        } else {
            report(NoMouseFound);
        }
        return;
    }
    // Polling goes on, so the request is repeated each second until the connection completes.
    for (const BlePeripheral &peripheral : peripherals) {
        m_discoveredPeripheral = peripheral;
        qInfo().noquote() << QStringLiteral("正在连接:%1").arg(peripheral.name);
        m_central->connectPeripheral(peripheral);
    }
}

void BLEModel::didConnectPeripheral(const BlePeripheral &)
{
    // With several mice listed only the last one asked for is ours.
    if (m_discoveredPeripheral)
        m_central->discoverServices(*m_discoveredPeripheral);
}

void BLEModel::didDiscoverServices(const BlePeripheral &peripheral, const QStringList &serviceUuids,
                                   const QString &error)
{
    if (!m_discoveredPeripheral || !(peripheral == *m_discoveredPeripheral)) {
        qInfo().noquote() << "Wrong Peripheral.\n";
        return;
    }
    if (!error.isEmpty()) {
        qInfo().noquote() << QStringLiteral("Error %1\n").arg(error);
        return;
    }
    if (serviceUuids.isEmpty()) {
        qInfo().noquote() << "No Services";
        return;
    }
    for (const QString &service : serviceUuids)
        m_central->discoverCharacteristics(peripheral, service);
}

void BLEModel::didDiscoverCharacteristics(const BlePeripheral &peripheral, const QString &,
                                          const QList<BleCharacteristic> &characteristics,
                                          const QString &error)
{
    if (!error.isEmpty()) {
        qInfo().noquote()
            << QStringLiteral("didDiscoverCharacteristicsForService error : %1").arg(error);
        return;
    }
    m_BLEServiceID = QString::fromLatin1(kServiceUuid);
    m_BLEServiceReadID = QString::fromLatin1(kDataCharacteristicUuid);
    m_BLEServiceWriteID = QString::fromLatin1(kDataCharacteristicUuid);
    for (const BleCharacteristic &c : characteristics) {
        if (c.uuid == QLatin1String(kOTAWriteUuid))
            m_OTAWrite = c;
        if (c.uuid == QLatin1String(kOTAReadUuid))
            m_OTARead = c;
        if (c.uuid == m_BLEServiceReadID) {
            m_readCharacteristic = c;
            m_central->setNotifyValue(peripheral, c, true);
        }
        if (c.uuid == m_BLEServiceWriteID) {
            m_writeCharacteristic = c;
            // A firmware update rediscovering the mouse keeps the link as it stands.
            if (!m_isOTAWorking) {
                m_discoveredPeripheral = peripheral;
                peripheralHasbeenConnected();
            }
        }
    }
}

void BLEModel::didUpdateNotificationState(const BlePeripheral &peripheral,
                                          const BleCharacteristic &characteristic, bool,
                                          const QString &)
{
    m_central->readValue(peripheral, characteristic);
}

void BLEModel::didUpdateValue(const BlePeripheral &, const BleCharacteristic &characteristic,
                              const QByteArray &value, const QString &error)
{
    if (!error.isEmpty())
        return;
    if (m_isOTAWorking && m_OTAResponseBlock && m_OTARead && characteristic == *m_OTARead) {
        m_OTAResponseBlock(value);
        return;
    }
    m_tool->eventTypeConvertDataToHexStr(value);
}

void BLEModel::didReadValue(const BlePeripheral &peripheral,
                            const BleCharacteristic &characteristic, const QByteArray &value,
                            const QString &error)
{
    // The response characteristic still holds the mouse's last answer: taken as a new one it
    // would put the update a frame ahead of the mouse.
    if (m_isOTAWorking && m_OTARead && characteristic == *m_OTARead) {
        qInfo().noquote() << QStringLiteral("OTA: value read from the response characteristic "
                                            "ignored (%1)")
                                 .arg(QString::fromLatin1(value.toHex()));
        return;
    }
    didUpdateValue(peripheral, characteristic, value, error);
}

void BLEModel::peripheralHasbeenConnected()
{
    stopPolling();
    // The next device information from the mouse is taken afresh.
    m_userInfo->mouseInfoItem()->setSn(QString());
    const QString name = m_discoveredPeripheral ? m_discoveredPeripheral->name : QString();
    qInfo().noquote() << QStringLiteral("外设已连接:%1").arg(name);
    m_connected = true;
    m_BLEName = name;
    report(Connected);
    qInfo().noquote() << "外设已经完成连接";
    recomputeConnectionMode();
    m_afterConnectTimer.start(m_timing.afterConnectMs);
}

void BLEModel::afterConnect()
{
    qInfo().noquote() << "1秒后刷新数据到App";
    sendData(m_helper->sendGetBleInfo());
    if (m_voiceControllerStarter)
        m_voiceControllerStarter();
}

void BLEModel::didDisconnectPeripheral(const BlePeripheral &peripheral, const QString &)
{
    // Another device of the system going away leaves our mouse connected.
    if (!m_discoveredPeripheral || !(peripheral == *m_discoveredPeripheral)) {
        qInfo().noquote()
            << QStringLiteral("Bluetooth LE: %1 disconnected (not ours)").arg(peripheral.name);
        return;
    }
    m_central->cancelPeripheralConnection(peripheral);
    peripheralHasbeenDisconnected();
}

void BLEModel::peripheralHasbeenDisconnected()
{
    disconnectionHandling(true);
}

void BLEModel::disconnectionHandling(bool pollAgain)
{
    qInfo().noquote() << "外设断开连接";
    // The information request of a connection that is gone has nothing to ask.
    m_afterConnectTimer.stop();
    m_discoveredPeripheral.reset();
    m_connected = false;
    m_BLEName = QString::fromLatin1(kNotConnectedName);
    m_userInfo->mouseInfoItem()->setSn(QString());
    // A voice session of the mouse ends with it: its key release and its audio will not come.
    if (m_voiceSessionCanceller)
        m_voiceSessionCanceller();
    report(Disconnected);
    recomputeConnectionMode();
    notifications()->postNotification(
        QString::fromLatin1(XVNotifications::HadUSBDpiInfoNotification));
    if (pollAgain)
        waitingForConnectMouse();
}

void BLEModel::sendData(const QByteArray &data)
{
    if (!m_discoveredPeripheral || !m_writeCharacteristic)
        return;
    m_central->writeValue(*m_discoveredPeripheral, *m_writeCharacteristic, data, false);
}

void BLEModel::TestMethodWithState(bool state)
{
    m_isOTAWorking = state;
    if (m_discoveredPeripheral && m_OTARead)
        m_central->setNotifyValue(*m_discoveredPeripheral, *m_OTARead, state);
}

void BLEModel::cancelPeripheralConnection()
{
    if (!m_discoveredPeripheral)
        return;
    m_central->cancelPeripheralConnection(*m_discoveredPeripheral);
    peripheralHasbeenDisconnected();
}

void BLEModel::startScan()
{
    m_deviceArray.clear();
    qInfo().noquote() << "开始扫描";
    m_central->scanForPeripherals();
}

void BLEModel::stopScan()
{
    m_central->stopScan();
}

void BLEModel::didDiscoverPeripheral(const BlePeripheral &peripheral)
{
    if (peripheral.name.isEmpty())
        return;
    qInfo().noquote() << QStringLiteral("扫描到设备:%1").arg(peripheral.name);
    if (m_connected || m_deviceArray.contains(peripheral))
        return;
    m_deviceArray.append(peripheral);
    if (m_searchBlock)
        m_searchBlock(m_deviceArray, Listed, this);
}

void BLEModel::connectBluetoothDevice(const BlePeripheral &peripheral)
{
    stopScan();
    report(Connecting);
    m_discoveredPeripheral = peripheral;
    m_central->connectPeripheral(peripheral);
    qInfo().noquote() << QStringLiteral("正在连接外设:%1").arg(peripheral.name);
}

void BLEModel::didFailToConnectPeripheral()
{
    report(Disconnected);
}

void BLEModel::didFailToConnectPeripheral(const BlePeripheral &peripheral, const QString &error)
{
    qInfo().noquote()
        << QStringLiteral("Bluetooth LE: connecting %1 failed: %2").arg(peripheral.name, error);
    didFailToConnectPeripheral();
}
