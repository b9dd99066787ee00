#include "device/ota/FRICentralManager.h"

#include "device/ota/FRICallback.h"
#include "device/ota/FRISpeaker.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"

#include <QTimer>
#include <QtDebug>

namespace {

constexpr int kConnectTimeoutMs = 5000;

QVariant peripheralValue(const BlePeripheral &peripheral)
{
    return QVariantMap{{QStringLiteral("identifier"), peripheral.identifier},
                       {QStringLiteral("name"), peripheral.name}};
}

QVariant characteristicValue(const BleCharacteristic &c)
{
    return QVariantMap{{QStringLiteral("service"), c.serviceUuid},
                       {QStringLiteral("uuid"), c.uuid},
                       {QStringLiteral("properties"), c.properties}};
}

const char *stateLine(BleCentral::State state)
{
    switch (state) {
    case BleCentral::State::Unknown:
        return ">>>CBCentralManagerStateUnknown";
    case BleCentral::State::Resetting:
        return ">>>CBCentralManagerStateResetting";
    case BleCentral::State::Unsupported:
        return ">>>CBCentralManagerStateUnsupported";
    case BleCentral::State::Unauthorized:
        return ">>>CBCentralManagerStateUnauthorized";
    case BleCentral::State::PoweredOff:
        return ">>>CBCentralManagerStatePoweredOff";
    case BleCentral::State::PoweredOn:
        return ">>>CBCentralManagerStatePoweredOn";
    }
    return ">>>CBCentralManagerStateUnknown";
}

// Empty: every item is wanted.
bool wanted(const QStringList &filter, const QString &uuid)
{
    return filter.isEmpty() || filter.contains(BleCentral::uuidText(uuid), Qt::CaseInsensitive);
}

} // namespace

FRICentralManager::FRICentralManager(FRISpeaker *speaker, BleCentral *central,
                                     std::function<void()> onPoweredOn)
    : m_speaker(speaker)
    , m_central(central ? central : Platform::get<BleCentral>())
    , m_onPoweredOn(std::move(onPoweredOn))
{
    m_central->setDelegate(this);
}

FRICentralManager::~FRICentralManager()
{
    m_central->setDelegate(nullptr);
}

FRICallback *FRICentralManager::channel() const
{
    FRICallback *callback = m_speaker->callbackOnCurrChannel();
    return callback ? callback : m_speaker->callback();
}

void FRICentralManager::post(const char *name, const QVariantMap &userInfo)
{
    QVariantMap info = userInfo;
    info.insert(QStringLiteral("central"), QStringLiteral("FRICentralManager"));
    NotificationCenter::defaultCenter()->postNotification(QString::fromLatin1(name), QVariant(),
                                                          info);
}

void FRICentralManager::scanPeripherals()
{
    m_central->scanForPeripherals();
}

void FRICentralManager::connectToPeripheral(const BlePeripheral &peripheral)
{
    m_central->connectPeripheral(peripheral);
}

void FRICentralManager::cancelPeripheralConnection(const BlePeripheral &peripheral)
{
    m_central->cancelPeripheralConnection(peripheral);
}

void FRICentralManager::cancelAllPeripheralsConnection()
{
    for (const BlePeripheral &p : QList<BlePeripheral>(m_connectedPeripherals))
        m_central->cancelPeripheralConnection(p);
}

void FRICentralManager::cancelScan()
{
    m_central->stopScan();
    if (const auto &block = channel()->blockOnCancelScan)
        block();
}

void FRICentralManager::disconnect(const BlePeripheral &)
{
    m_central->stopScan();
}

void FRICentralManager::addDiscoverPeripheral(const BlePeripheral &peripheral)
{
    if (!m_discoverPeripherals.contains(peripheral))
        m_discoverPeripherals.append(peripheral);
}

void FRICentralManager::addPeripheral(const BlePeripheral &peripheral)
{
    if (!m_connectedPeripherals.contains(peripheral))
        m_connectedPeripherals.append(peripheral);
}

void FRICentralManager::deletePeripheral(const BlePeripheral &peripheral)
{
    m_connectedPeripherals.removeAll(peripheral);
}

void FRICentralManager::sometimes_ever(const BlePeripheral &peripheral)
{
    if (!m_reConnectPeripherals.contains(peripheral))
        m_reConnectPeripherals.append(peripheral);
}

void FRICentralManager::sometimes_never(const BlePeripheral &peripheral)
{
    m_reConnectPeripherals.removeAll(peripheral);
}

std::optional<BlePeripheral> FRICentralManager::findConnectedPeripheral(const QString &name) const
{
    for (const BlePeripheral &p : m_connectedPeripherals) {
        if (p.name == name)
            return p;
    }
    return std::nullopt;
}

void FRICentralManager::centralManagerDidUpdateState(BleCentral::State state)
{
    post("FRINotificationAtCentralManagerDidUpdateState", {});
    qInfo().noquote() << stateLine(state);
    if (state == BleCentral::State::PoweredOn) {
        post("FRINotificationAtCentralManagerEnable", {});
        if (m_onPoweredOn)
            m_onPoweredOn();
    }
    if (const auto &block = channel()->blockOnCentralManagerDidUpdateState)
        block(state);
}

void FRICentralManager::didDiscoverPeripheral(const BlePeripheral &peripheral)
{
    didDiscoverPeripheralWithAdvertisement(peripheral, {}, 0);
}

void FRICentralManager::didDiscoverPeripheralWithAdvertisement(const BlePeripheral &peripheral,
                                                               const BleAdvertisement &heard,
                                                               int rssi)
{
    const QVariantMap advertisement = heard.record();
    addDiscoverPeripheral(peripheral);
    post("FRINotificationAtDidDiscoverPeripheral",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("advertisementData"), advertisement},
          {QStringLiteral("RSSI"), rssi}});
    FRICallback *callback = channel();
    if (callback->filterOnDiscoverPeripherals &&
        callback->filterOnDiscoverPeripherals(peripheral.name, advertisement, rssi) &&
        callback->blockOnDiscoverPeripherals)
        callback->blockOnDiscoverPeripherals(peripheral, advertisement, rssi);

    if (needConnectPeripheral && callback->filterOnconnectToPeripherals &&
        callback->filterOnconnectToPeripherals(peripheral.name, advertisement, rssi)) {
        m_central->connectPeripheral(peripheral);
        if (!m_connectTimer) {
            m_connectTimer = new QTimer(this);
            m_connectTimer->setSingleShot(true);
        }
        m_connectTimer->disconnect(this);
        connect(m_connectTimer, &QTimer::timeout, this,
                [this, peripheral] { disconnect(peripheral); });
        m_connectTimer->start(kConnectTimeoutMs);
    }
}

void FRICentralManager::didConnectPeripheral(const BlePeripheral &peripheral)
{
    post("FRINotificationAtDidConnectPeripheral",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)}});
    qInfo().noquote() << QStringLiteral(">>>连接到名称为（%1）的设备-成功").arg(peripheral.name);
    if (m_connectTimer)
        m_connectTimer->stop();
    addPeripheral(peripheral);
    if (const auto &block = channel()->blockOnConnectedPeripheral)
        block(peripheral);
    if (needDiscoverServices)
        m_central->discoverServices(peripheral);
}

void FRICentralManager::didFailToConnectPeripheral(const BlePeripheral &peripheral,
                                                   const QString &error)
{
    post("FRINotificationAtDidFailToConnectPeripheral",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("error"), error}});
    qInfo().noquote()
        << QStringLiteral(">>>连接到名称为（%1）的设备-失败,原因:%2").arg(peripheral.name, error);
    if (const auto &block = channel()->blockOnFailToConnect)
        block(peripheral, error);
}

void FRICentralManager::didDisconnectPeripheral(const BlePeripheral &peripheral,
                                                const QString &error)
{
    post("FRINotificationAtDidDisconnectPeripheral",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("error"), error}});
    qInfo().noquote() << ">>> didDisconnectPeripheral for" << peripheral.name
                      << "with error:" << error;
    deletePeripheral(peripheral);
    FRICallback *callback = channel();
    if (callback->blockOnDisconnect)
        callback->blockOnDisconnect(peripheral, error);
    if (m_connectedPeripherals.isEmpty() && callback->blockOnCancelAllPeripheralsConnection)
        callback->blockOnCancelAllPeripheralsConnection();
    if (m_reConnectPeripherals.contains(peripheral))
        m_central->connectPeripheral(peripheral);
}

void FRICentralManager::didDiscoverServices(const BlePeripheral &peripheral,
                                            const QStringList &serviceUuids, const QString &error)
{
    post("FRINotificationAtDidDiscoverServices",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("services"), serviceUuids},
          {QStringLiteral("error"), error}});
    if (error.isEmpty())
        qInfo().noquote() << QStringLiteral(">>>扫描到服务：%1").arg(serviceUuids.join(", "));
    else
        qInfo().noquote() << ">>>didDiscoverServices for" << peripheral.name
                          << "with error:" << error;
    FRICallback *callback = channel();
    if (callback->blockOnDiscoverServices)
        callback->blockOnDiscoverServices(peripheral, serviceUuids, error);
    if (!needDiscoverCharacteristics)
        return;
    for (const QString &service : serviceUuids) {
        if (wanted(callback->friOptions.discoverWithServices, service))
            m_central->discoverCharacteristics(peripheral, service);
    }
}

void FRICentralManager::didDiscoverCharacteristics(const BlePeripheral &peripheral,
                                                   const QString &serviceUuid,
                                                   const QList<BleCharacteristic> &characteristics,
                                                   const QString &error)
{
    post("FRINotificationAtDidDiscoverCharacteristicsForService",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("service"), serviceUuid},
          {QStringLiteral("error"), error}});
    if (!error.isEmpty())
        qInfo().noquote() << "error didDiscoverCharacteristicsForService for" << serviceUuid
                          << "with error:" << error;
    FRICallback *callback = channel();
    QList<BleCharacteristic> chosen;
    for (const BleCharacteristic &c : characteristics) {
        if (wanted(callback->friOptions.discoverWithCharacteristics, c.uuid))
            chosen.append(c);
    }
    if (callback->blockOnDiscoverCharacteristics)
        callback->blockOnDiscoverCharacteristics(peripheral, serviceUuid, chosen, error);
    if (needReadValueForCharacteristic) {
        for (const BleCharacteristic &c : chosen) {
            if (c.properties & BleCharacteristic::Read)
                m_central->readValue(peripheral, c);
        }
    }
    if (needDiscoverDescriptorsForCharacteristic) {
        for (const BleCharacteristic &c : chosen)
            m_central->discoverDescriptors(peripheral, c);
    }
}

void FRICentralManager::didUpdateNotificationState(const BlePeripheral &peripheral,
                                                   const BleCharacteristic &characteristic,
                                                   bool notifying, const QString &error)
{
    post("FRINotificationAtDidUpdateNotificationStateForCharacteristic",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("characteristic"), characteristicValue(characteristic)},
          {QStringLiteral("error"), error}});
    qInfo().noquote() << QStringLiteral(">>>uuid:%1,isNotifying:%2")
                             .arg(characteristic.uuid, notifying ? QStringLiteral("isNotifying")
                                                                 : QStringLiteral("Notifying"));
    if (const auto &block = channel()->blockOnDidUpdateNotificationStateForCharacteristic)
        block(peripheral, characteristic, notifying, error);
}

void FRICentralManager::didUpdateValue(const BlePeripheral &peripheral,
                                       const BleCharacteristic &characteristic,
                                       const QByteArray &value, const QString &error)
{
    post("FRINotificationAtDidUpdateValueForCharacteristic",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("characteristic"), characteristicValue(characteristic)},
          {QStringLiteral("value"), value},
          {QStringLiteral("error"), error}});
    if (!error.isEmpty())
        qInfo().noquote() << "error didUpdateValueForCharacteristic" << characteristic.uuid
                          << "with error:" << error;
    if (const FRICallback::ValueBlock notify = m_speaker->notifyCallback(characteristic)) {
        notify(peripheral, characteristic, value, error);
        return;
    }
    if (const auto &block = channel()->blockOnReadValueForCharacteristic)
        block(peripheral, characteristic, value, error);
}

void FRICentralManager::didWriteValue(const BlePeripheral &peripheral,
                                      const BleCharacteristic &characteristic, const QString &error)
{
    post("FRINotificationAtDidWriteValueForCharacteristic",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("characteristic"), characteristicValue(characteristic)},
          {QStringLiteral("error"), error}});
    if (!error.isEmpty())
        qInfo().noquote() << "error didWriteValueForCharacteristic" << characteristic.uuid
                          << "with error:" << error;
    if (const auto &block = channel()->blockOnDidWriteValueForCharacteristic)
        block(peripheral, characteristic, error);
}

void FRICentralManager::didDiscoverDescriptors(const BlePeripheral &peripheral,
                                               const BleCharacteristic &characteristic,
                                               const QList<BleDescriptor> &descriptors,
                                               const QString &error)
{
    if (!error.isEmpty())
        qInfo().noquote() << "error Discovered DescriptorsForCharacteristic for"
                          << characteristic.uuid << "with error:" << error;
    if (const auto &block = channel()->blockOnDiscoverDescriptorsForCharacteristic)
        block(peripheral, characteristic, descriptors, error);
    if (!needReadValueForDescriptors)
        return;
    for (const BleDescriptor &d : descriptors)
        m_central->readDescriptor(peripheral, d);
}

void FRICentralManager::didReadDescriptorValue(const BlePeripheral &peripheral,
                                               const BleDescriptor &descriptor,
                                               const QByteArray &value, const QString &error)
{
    if (!error.isEmpty())
        qInfo().noquote() << "error didUpdateValueForDescriptor  for" << descriptor.uuid
                          << "with error:" << error;
    if (const auto &block = channel()->blockOnReadValueForDescriptors)
        block(peripheral, descriptor, value, error);
}

void FRICentralManager::didWriteDescriptorValue(const BlePeripheral &peripheral,
                                                const BleDescriptor &descriptor,
                                                const QString &error)
{
    if (const auto &block = channel()->blockOnDidWriteValueForDescriptor)
        block(peripheral, descriptor, error);
}

void FRICentralManager::didDiscoverIncludedServices(const BlePeripheral &peripheral,
                                                    const QString &serviceUuid,
                                                    const QStringList &includedServiceUuids,
                                                    const QString &error)
{
    if (const auto &block = channel()->blockOnDidDiscoverIncludedServicesForService)
        block(peripheral, serviceUuid, includedServiceUuids, error);
}

void FRICentralManager::didReadRSSI(const BlePeripheral &peripheral, int rssi, const QString &error)
{
    post("FRINotificationAtDidReadRSSI",
         {{QStringLiteral("peripheral"), peripheralValue(peripheral)},
          {QStringLiteral("RSSI"), rssi},
          {QStringLiteral("error"), error}});
    if (error.isEmpty())
        qInfo().noquote() << QStringLiteral(">>>peripheralDidUpdateRSSI -> RSSI:%1").arg(rssi);
    else
        qInfo().noquote() << ">>>peripheralDidUpdateRSSI for" << peripheral.name
                          << "with error:" << error;
    if (const auto &block = channel()->blockOnDidReadRSSI)
        block(peripheral, rssi, error);
}

void FRICentralManager::didUpdateName(const BlePeripheral &peripheral)
{
    // The lists hold the peripheral under its old name: findConnectedPeripheral() goes by name.
    for (QList<BlePeripheral> *list :
         {&m_connectedPeripherals, &m_discoverPeripherals, &m_reConnectPeripherals}) {
        for (BlePeripheral &p : *list) {
            if (p == peripheral)
                p.name = peripheral.name;
        }
    }
    if (const auto &block = channel()->blockOnDidUpdateName)
        block(peripheral);
}

void FRICentralManager::didModifyServices(const BlePeripheral &peripheral,
                                          const QStringList &invalidatedServiceUuids)
{
    if (const auto &block = channel()->blockOnDidModifyServices)
        block(peripheral, invalidatedServiceUuids);
}
