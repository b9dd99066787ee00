#include "device/ota/FRIBluetooth.h"

#include "device/ota/FRICentralManager.h"
#include "device/ota/FRISpeaker.h"

#include <QTimer>
#include <QtDebug>

namespace {

const char kScan[] = "needScanForPeripherals";
const char kConnect[] = "needConnectPeripheral";
const char kServices[] = "needDiscoverServices";
const char kCharacteristics[] = "needDiscoverCharacteristics";
const char kReadCharacteristic[] = "needReadValueForCharacteristic";
const char kDescriptors[] = "needDiscoverDescriptorsForCharacteristic";
const char kReadDescriptors[] = "needReadValueForDescriptors";
const char kChannel[] = "channel";
const char kPeripheral[] = "CBPeripheral";
constexpr int kStartTries = 5;

} // namespace

FRIBluetoothUsageError::FRIBluetoothUsageError(const QString &reason)
    : std::logic_error(reason.toStdString())
{}

FRIBluetooth *FRIBluetooth::shareBluetooth()
{
    static auto *instance = new FRIBluetooth();
    return instance;
}

FRIBluetooth::FRIBluetooth(BleCentral *central)
    : m_speaker(std::make_unique<FRISpeaker>())
{
    m_babyCentralManager = std::make_unique<FRICentralManager>(m_speaker.get(), central, [this] {
        retrievePeripheralWithUUIDString(QStringLiteral("FFF0"));
    });
}

FRIBluetooth::~FRIBluetooth() = default;

FRICallback *FRIBluetooth::channelFor(const std::optional<QString> &channel)
{
    return m_speaker->callbackOnChnnel(channel, true);
}

void FRIBluetooth::setFilterOnDiscoverPeripherals(FRICallback::PeripheralFilter filter)
{
    setBlock(std::nullopt, &FRICallback::filterOnDiscoverPeripherals, std::move(filter));
}

void FRIBluetooth::setFilterOnDiscoverPeripheralsAtChannel(const QString &channel,
                                                           FRICallback::PeripheralFilter filter)
{
    setBlock(channel, &FRICallback::filterOnDiscoverPeripherals, std::move(filter));
}

void FRIBluetooth::setFilterOnConnectToPeripherals(FRICallback::PeripheralFilter filter)
{
    setBlock(std::nullopt, &FRICallback::filterOnconnectToPeripherals, std::move(filter));
}

void FRIBluetooth::setFilterOnConnectToPeripheralsAtChannel(const QString &channel,
                                                            FRICallback::PeripheralFilter filter)
{
    setBlock(channel, &FRICallback::filterOnconnectToPeripherals, std::move(filter));
}

void FRIBluetooth::setFriOptionsWithScanForPeripheralsWithOptions(
    const QVariantMap &scanOptions, const QVariantMap &connectOptions,
    const QStringList &scanServices, const QStringList &discoverWithServices,
    const QStringList &discoverWithCharacteristics)
{
    channelFor(std::nullopt)->friOptions =
        FRIOptions(scanOptions, connectOptions, scanServices, discoverWithServices,
                   discoverWithCharacteristics);
}

void FRIBluetooth::setFriOptionsAtChannel(const QString &channel, const QVariantMap &scanOptions,
                                          const QVariantMap &connectOptions,
                                          const QStringList &scanServices,
                                          const QStringList &discoverWithServices,
                                          const QStringList &discoverWithCharacteristics)
{
    channelFor(channel)->friOptions = FRIOptions(scanOptions, connectOptions, scanServices,
                                                 discoverWithServices, discoverWithCharacteristics);
}

FRIBluetooth::Step FRIBluetooth::mark(const char *key)
{
    return [this, key]() -> FRIBluetooth & {
        m_babyCentralManager->pocket.insert(QString::fromLatin1(key), QStringLiteral("YES"));
        return *this;
    };
}

FRIBluetooth::Step FRIBluetooth::scanForPeripherals()
{
    return mark(kScan);
}

FRIBluetooth::Step FRIBluetooth::connectToPeripherals()
{
    return mark(kConnect);
}

FRIBluetooth::Step FRIBluetooth::discoverServices()
{
    return mark(kServices);
}

FRIBluetooth::Step FRIBluetooth::discoverCharacteristics()
{
    return mark(kCharacteristics);
}

FRIBluetooth::Step FRIBluetooth::readValueForCharacteristic()
{
    return mark(kReadCharacteristic);
}

FRIBluetooth::Step FRIBluetooth::discoverDescriptorsForCharacteristic()
{
    return mark(kDescriptors);
}

FRIBluetooth::Step FRIBluetooth::readValueForDescriptors()
{
    return mark(kReadDescriptors);
}

std::function<FRIBluetooth &(const BlePeripheral &)> FRIBluetooth::having()
{
    return [this](const BlePeripheral &peripheral) -> FRIBluetooth & {
        m_babyCentralManager->pocket.insert(QString::fromLatin1(kPeripheral),
                                            QVariant::fromValue(peripheral));
        return *this;
    };
}

std::function<FRIBluetooth &(const QString &)> FRIBluetooth::channel()
{
    return [this](const QString &name) -> FRIBluetooth & {
        m_babyCentralManager->pocket.insert(QString::fromLatin1(kChannel), name);
        return *this;
    };
}

FRIBluetooth::Step FRIBluetooth::enjoy()
{
    return [this]() -> FRIBluetooth & {
        connectToPeripherals()();
        discoverServices()();
        discoverCharacteristics()();
        readValueForCharacteristic()();
        discoverDescriptorsForCharacteristic()();
        readValueForDescriptors()();
        return begin()();
    };
}

void FRIBluetooth::clearFlags()
{
    FRICentralManager *m = m_babyCentralManager.get();
    m->needScanForPeripherals = false;
    m->needConnectPeripheral = false;
    m->needDiscoverServices = false;
    m->needDiscoverCharacteristics = false;
    m->needReadValueForCharacteristic = false;
    m->needDiscoverDescriptorsForCharacteristic = false;
    m->needReadValueForDescriptors = false;
}

void FRIBluetooth::validateProcess() const
{
    const FRICentralManager *m = m_babyCentralManager.get();
    QString broken;
    if (m->needReadValueForDescriptors && !m->needDiscoverDescriptorsForCharacteristic)
        broken = QStringLiteral(
            "未执行discoverDescriptorsForCharacteristic()不能执行readValueForDescriptors()");
    if ((m->needReadValueForCharacteristic || m->needDiscoverDescriptorsForCharacteristic) &&
        !m->needDiscoverCharacteristics)
        broken =
            QStringLiteral("未执行discoverCharacteristics()不能执行readValueForCharacteristic()"
                           "或discoverDescriptorsForCharacteristic()");
    if ((m->needDiscoverCharacteristics || m->needReadValueForCharacteristic ||
         m->needDiscoverDescriptorsForCharacteristic || m->needReadValueForDescriptors) &&
        !m->needDiscoverServices)
        broken =
            QStringLiteral("未执行discoverServices()不能执行discoverCharacteristics()"
                           "、readValueForCharacteristic()"
                           "、discoverDescriptorsForCharacteristic()、readValueForDescriptors()");
    if (m->needDiscoverServices && !m->needConnectPeripheral)
        broken = QStringLiteral("未执行connectToPeripherals()不能执行discoverServices()");
    if (!m->needScanForPeripherals && !m->pocket.contains(QString::fromLatin1(kPeripheral)))
        broken =
            QStringLiteral("若不执行scanForPeripherals()方法，则必须执行connectToPeripheral方法并"
                           "且需要传入参数(CBPeripheral *)peripheral");
    if (!broken.isEmpty())
        throw FRIBluetoothUsageError(broken);
}

FRIBluetooth::Step FRIBluetooth::begin()
{
    return [this]() -> FRIBluetooth & {
        if (m_stopTimer)
            m_stopTimer->stop();
        FRICentralManager *m = m_babyCentralManager.get();
        clearFlags();
        const QVariantMap &pocket = m->pocket;
        auto isSet = [&pocket](const char *key) {
            return pocket.value(QString::fromLatin1(key)).toString() == QLatin1String("YES");
        };
        m->needScanForPeripherals = isSet(kScan);
        m->needConnectPeripheral = isSet(kConnect);
        m->needDiscoverServices = isSet(kServices);
        m->needDiscoverCharacteristics = isSet(kCharacteristics);
        m->needReadValueForCharacteristic = isSet(kReadCharacteristic);
        m->needDiscoverDescriptorsForCharacteristic = isSet(kDescriptors);
        m->needReadValueForDescriptors = isSet(kReadDescriptors);
        const QVariant channelName = pocket.value(QString::fromLatin1(kChannel));
        m_speaker->switchChannel(
            channelName.isValid() ? std::optional<QString>(channelName.toString()) : std::nullopt);
        std::optional<BlePeripheral> peripheral;
        if (pocket.contains(QString::fromLatin1(kPeripheral)))
            peripheral = pocket.value(QString::fromLatin1(kPeripheral)).value<BlePeripheral>();
        validateProcess();
        m->pocket.clear();
        start(peripheral);
        return *this;
    };
}

void FRIBluetooth::start(const std::optional<BlePeripheral> &peripheral)
{
    FRICentralManager *m = m_babyCentralManager.get();
    if (m->centralManager()->state() != BleCentral::State::PoweredOn) {
        ++m_retryCount;
        if (m_retryCount < kStartTries) {
            QTimer::singleShot(m_startRetryIntervalMs, this,
                               [this, peripheral] { start(peripheral); });
            qInfo().noquote()
                << QStringLiteral(">>> 第%1次等待CBCentralManager打开").arg(m_retryCount);
        } else if (m_retryCount == kStartTries) {
            qInfo().noquote() << QStringLiteral(
                                     ">>> 第%1次等待CBCentralManager "
                                     "打开任然失败，请检查你蓝牙使用权限或检查设备问题。")
                                     .arg(m_retryCount);
        }
        return;
    }
    m_retryCount = 0;
    if (m->needScanForPeripherals) {
        qInfo().noquote() << QStringLiteral("开始扫描peripherals");
        m->scanPeripherals();
    } else {
        qInfo().noquote() << QStringLiteral("直接连接");
        if (peripheral)
            m->connectToPeripheral(*peripheral);
    }
}

std::function<FRIBluetooth &(int)> FRIBluetooth::stop()
{
    return [this](int seconds) -> FRIBluetooth & {
        qInfo().noquote() << QStringLiteral(">>> stop in %1 sec").arg(seconds);
        if (m_stopTimer)
            m_stopTimer->deleteLater();
        m_stopTimer = new QTimer(this);
        m_stopTimer->setSingleShot(true);
        connect(m_stopTimer, &QTimer::timeout, this, &FRIBluetooth::friStop);
        m_stopTimer->start(seconds * 1000);
        return *this;
    };
}

std::function<FRIBluetooth &(const BlePeripheral &, const BleCharacteristic &)>
FRIBluetooth::characteristicDetails()
{
    return [this](const BlePeripheral &peripheral,
                  const BleCharacteristic &characteristic) -> FRIBluetooth & {
        FRICentralManager *m = m_babyCentralManager.get();
        const QVariant channelName = m->pocket.value(QString::fromLatin1(kChannel));
        m_speaker->switchChannel(
            channelName.isValid() ? std::optional<QString>(channelName.toString()) : std::nullopt);
        if (m->findConnectedPeripherals().contains(peripheral)) {
            m->centralManager()->readValue(peripheral, characteristic);
            m->centralManager()->discoverDescriptors(peripheral, characteristic);
        } else {
            qInfo().noquote() << QStringLiteral("!!!设备当前处于非连接状态");
        }
        return *this;
    };
}

void FRIBluetooth::notify(const BlePeripheral &peripheral, const BleCharacteristic &characteristic,
                          FRICallback::ValueBlock block)
{
    m_babyCentralManager->centralManager()->setNotifyValue(peripheral, characteristic, true);
    m_speaker->addNotifyCallback(characteristic, std::move(block));
}

void FRIBluetooth::cancelNotify(const BlePeripheral &peripheral,
                                const BleCharacteristic &characteristic)
{
    m_babyCentralManager->centralManager()->setNotifyValue(peripheral, characteristic, false);
    m_speaker->removeNotifyCallback(characteristic);
}

void FRIBluetooth::cancelPeripheralConnection(const BlePeripheral &peripheral)
{
    m_babyCentralManager->cancelPeripheralConnection(peripheral);
}

void FRIBluetooth::cancelAllPeripheralsConnection()
{
    m_babyCentralManager->cancelAllPeripheralsConnection();
}

void FRIBluetooth::cancelScan()
{
    m_babyCentralManager->cancelScan();
}

QList<BlePeripheral> FRIBluetooth::findConnectedPeripherals() const
{
    return m_babyCentralManager->findConnectedPeripherals();
}

std::optional<BlePeripheral> FRIBluetooth::findConnectedPeripheral(const QString &name) const
{
    return m_babyCentralManager->findConnectedPeripheral(name);
}

QList<BlePeripheral> FRIBluetooth::allRestorePeripherals() const
{
    return m_babyCentralManager->allRestorePeripherals();
}

BleCentral *FRIBluetooth::centralManager() const
{
    return m_babyCentralManager->centralManager();
}

void FRIBluetooth::AutoReconnect(const BlePeripheral &peripheral)
{
    m_babyCentralManager->sometimes_ever(peripheral);
}

void FRIBluetooth::AutoReconnectCancel(const BlePeripheral &peripheral)
{
    m_babyCentralManager->sometimes_never(peripheral);
}

void FRIBluetooth::friStop()
{
    qInfo().noquote() << ">>>did stop";
    if (m_stopTimer)
        m_stopTimer->stop();
    clearFlags();
    m_babyCentralManager->pocket.clear();
    m_babyCentralManager->cancelScan();
    m_babyCentralManager->cancelAllPeripheralsConnection();
}

std::optional<BlePeripheral>
FRIBluetooth::retrievePeripheralWithUUIDString(const QString &serviceUuid)
{
    std::optional<BlePeripheral> last;
    if (!m_babyCentralManager)
        return last;
    BleCentral *central = m_babyCentralManager->centralManager();
    for (const BlePeripheral &p : central->retrieveConnectedPeripherals(serviceUuid)) {
        m_discoveredPeripheral = p;
        qInfo().noquote() << QStringLiteral("正在连接:%1").arg(p.name);
        central->connectPeripheral(p);
        last = p;
    }
    return last;
}
