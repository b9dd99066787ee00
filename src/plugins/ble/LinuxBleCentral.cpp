#include "plugins/ble/LinuxBleCentral.h"

#include "plugins/ble/BlueZObjects.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothUuid>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDebug>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>
#include <QTimer>
#include <algorithm>

using DBusInterfaces = QMap<QString, QVariantMap>;
using DBusManagedObjects = QMap<QDBusObjectPath, DBusInterfaces>;
Q_DECLARE_METATYPE(DBusInterfaces)
Q_DECLARE_METATYPE(DBusManagedObjects)

namespace {
// BlueZ answers in a few milliseconds; a stuck daemon must not hold the main thread for long.
const int kDBusTimeoutMs = 500;
const QString kBluez = QStringLiteral("org.bluez");
const QString kDevice = QStringLiteral("org.bluez.Device1");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kNoCharacteristic = QStringLiteral("no such characteristic");
const QString kNoDescriptor = QStringLiteral("no such descriptor");

QString uuidTextOf(const QBluetoothUuid &uuid)
{
    return BleCentral::uuidText(uuid.toString(QUuid::WithoutBraces));
}

// The device's name; BlueZ stands in the address ("AA-BB-CC-DD-EE-FF") for a device that never
// told its name, and that is no name.
QString heardName(const QBluetoothDeviceInfo &info)
{
    const QString name = info.name();
    return name == info.address().toString().replace(QLatin1Char(':'), QLatin1Char('-')) ? QString()
                                                                                         : name;
}

// What Qt's discovery passes on of BlueZ's record of the device, which merges what was heard
// (the name also from what was learnt otherwise). An advertisement carries the data of one
// manufacturer: of several, the lowest company identifier's.
BleAdvertisement advertisementOf(const QBluetoothDeviceInfo &info)
{
    BleAdvertisement advertisement;
    if (const QString name = heardName(info); !name.isEmpty())
        advertisement.localName = name;
    const QList<quint16> companies = info.manufacturerIds();
    if (!companies.isEmpty()) {
        const quint16 company = *std::min_element(companies.begin(), companies.end());
        advertisement.manufacturerData.append(char(company & 0xff));
        advertisement.manufacturerData.append(char(company >> 8));
        advertisement.manufacturerData.append(info.manufacturerData(company));
    }
    const QMultiHash<QBluetoothUuid, QByteArray> serviceData = info.serviceData();
    for (auto it = serviceData.begin(); it != serviceData.end(); ++it)
        advertisement.serviceData.insert(uuidTextOf(it.key()), it.value());
    for (const QBluetoothUuid &uuid : info.serviceUuids())
        advertisement.serviceUuids.append(uuidTextOf(uuid));
    return advertisement;
}

BleCharacteristic toCharacteristic(const QString &serviceUuid, const QLowEnergyCharacteristic &c)
{
    return BleCharacteristic{serviceUuid, uuidTextOf(c.uuid()), int(c.properties())};
}

BleDescriptor toDescriptor(const BleCharacteristic &owner, const QLowEnergyDescriptor &d)
{
    return BleDescriptor{owner.serviceUuid, owner.uuid, uuidTextOf(d.uuid())};
}

// The characteristic of the service that has the descriptor.
std::optional<BleCharacteristic> ownerOf(QLowEnergyService *service, const QString &serviceUuid,
                                         const QLowEnergyDescriptor &d)
{
    for (const QLowEnergyCharacteristic &c : service->characteristics()) {
        if (c.descriptors().contains(d))
            return toCharacteristic(serviceUuid, c);
    }
    return std::nullopt;
}

QStringList stringListOf(const QVariant &value)
{
    if (value.canConvert<QDBusArgument>()) {
        QStringList list;
        value.value<QDBusArgument>() >> list;
        return list;
    }
    return value.toStringList();
}

// The property maps arrive with D-Bus arguments inside; the parsers take plain values.
BlueZObjects plainObjects(const DBusManagedObjects &managed)
{
    BlueZObjects objects;
    for (auto it = managed.cbegin(); it != managed.cend(); ++it) {
        BlueZInterfaces &interfaces = objects[it.key().path()];
        for (auto iface = it.value().cbegin(); iface != it.value().cend(); ++iface) {
            QVariantMap props = iface.value();
            if (props.contains(QStringLiteral("UUIDs")))
                props.insert(QStringLiteral("UUIDs"),
                             stringListOf(props.value(QStringLiteral("UUIDs"))));
            interfaces.insert(iface.key(), props);
        }
    }
    return objects;
}

QDBusMessage managedObjectsCall()
{
    return QDBusMessage::createMethodCall(kBluez, QStringLiteral("/"),
                                          QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                          QStringLiteral("GetManagedObjects"));
}

QString serviceErrorText(QLowEnergyService::ServiceError error)
{
    switch (error) {
    case QLowEnergyService::CharacteristicReadError:
        return QStringLiteral("characteristic read failed");
    case QLowEnergyService::CharacteristicWriteError:
        return QStringLiteral("characteristic write failed");
    case QLowEnergyService::DescriptorReadError:
        return QStringLiteral("descriptor read failed");
    case QLowEnergyService::DescriptorWriteError:
        return QStringLiteral("descriptor write failed");
    default:
        return QStringLiteral("service error %1").arg(int(error));
    }
}
} // namespace

LinuxBleCentral::LinuxBleCentral()
{
    qDBusRegisterMetaType<DBusInterfaces>();
    qDBusRegisterMetaType<DBusManagedObjects>();
    newLocalDevice();
    m_state = state();
    // QBluetoothLocalDevice keeps the adapter it found when it was made and says nothing when that
    // adapter or BlueZ itself goes away: follow both here.
    QDBusConnection bus = QDBusConnection::systemBus();
    auto *watcher =
        new QDBusServiceWatcher(kBluez, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { adapterChanged(); });
    const QString manager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
    bus.connect(kBluez, QStringLiteral("/"), manager, QStringLiteral("InterfacesAdded"), this,
                SLOT(objectsChanged(QDBusMessage)));
    bus.connect(kBluez, QStringLiteral("/"), manager, QStringLiteral("InterfacesRemoved"), this,
                SLOT(objectsChanged(QDBusMessage)));
    // Every object's: the device objects are named after the adapter and the address.
    bus.connect(kBluez, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(devicePropertiesChanged(QDBusMessage)));
}

void LinuxBleCentral::newLocalDevice()
{
    delete m_local;
    m_local = new QBluetoothLocalDevice(this);
    connect(m_local, &QBluetoothLocalDevice::hostModeStateChanged, this,
            [this](QBluetoothLocalDevice::HostMode) { updateState(); });
}

void LinuxBleCentral::adapterChanged()
{
    newLocalDevice();
    updateState();
}

void LinuxBleCentral::objectsChanged(const QDBusMessage &message)
{
    // Devices come and go all the time while anything scans; only adapters matter here.
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2)
        return;
    QStringList interfaces;
    if (message.member() == QLatin1String("InterfacesAdded"))
        interfaces = qdbus_cast<DBusInterfaces>(args.at(1)).keys();
    else
        interfaces = stringListOf(args.at(1));
    if (interfaces.contains(QLatin1String("org.bluez.Adapter1")))
        adapterChanged();
}

LinuxBleCentral::~LinuxBleCentral()
{
    m_delegate = nullptr;
    for (auto &link : m_links) {
        if (link.controller)
            link.controller->disconnect(this);
    }
}

BleCentral::State LinuxBleCentral::state() const
{
    if (!m_local->isValid())
        return State::Unsupported;
    return m_local->hostMode() == QBluetoothLocalDevice::HostPoweredOff ? State::PoweredOff
                                                                        : State::PoweredOn;
}

void LinuxBleCentral::setDelegate(Delegate *delegate)
{
    m_delegate = delegate;
    QTimer::singleShot(0, this, [this] {
        m_state = state();
        if (m_delegate)
            m_delegate->centralManagerDidUpdateState(m_state);
    });
}

void LinuxBleCentral::updateState()
{
    const State now = state();
    if (now == m_state)
        return;
    m_state = now;
    if (m_delegate)
        m_delegate->centralManagerDidUpdateState(now);
}

QList<BlePeripheral> LinuxBleCentral::retrieveConnectedPeripherals(const QString &serviceUuid)
{
    QDBusReply<DBusManagedObjects> reply =
        QDBusConnection::systemBus().call(managedObjectsCall(), QDBus::Block, kDBusTimeoutMs);
    if (!reply.isValid()) {
        qDebug().noquote() << "BlueZ devices not readable:" << reply.error().message();
        return {};
    }
    const QList<BlePeripheral> found =
        connectedPeripheralsOffering(plainObjects(reply.value()), serviceUuid);
    for (const BlePeripheral &p : found)
        know(p);
    return found;
}

void LinuxBleCentral::know(const BlePeripheral &peripheral)
{
    m_known.insert(peripheral.identifier, peripheral);
}

void LinuxBleCentral::later(std::function<void(Delegate *)> work)
{
    QTimer::singleShot(0, this, [this, work = std::move(work)] {
        if (m_delegate)
            work(m_delegate);
    });
}

void LinuxBleCentral::devicePropertiesChanged(const QDBusMessage &message)
{
    const QList<QVariant> args = message.arguments();
    if (args.size() < 2 || args.at(0).toString() != kDevice)
        return;
    const QString id = addressOfDevicePath(message.path());
    auto known = m_known.find(id);
    if (id.isEmpty() || known == m_known.end())
        return;
    const BlueZDeviceChange change = deviceChangeOf(qdbus_cast<QVariantMap>(args.at(1)));
    if (change.name && *change.name != known->name) {
        known->name = *change.name;
        if (Link *link = linkFor(id))
            link->peripheral.name = *change.name;
        if (m_delegate)
            m_delegate->didUpdateName(*known);
    }
    if (change.servicesUnresolved && !change.disconnected)
        servicesUnresolved(id, message.path());
}

void LinuxBleCentral::servicesUnresolved(const QString &id, const QString &devicePath)
{
    // BlueZ also unresolves the services of a device that goes away, and may say Connected in a
    // signal of its own: ask whether it is still connected once both have been sent.
    QDBusMessage call =
        QDBusMessage::createMethodCall(kBluez, devicePath, kProperties, QStringLiteral("Get"));
    call << kDevice << QStringLiteral("Connected");
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::systemBus().asyncCall(call, kDBusTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *w;
                const auto known = m_known.constFind(id);
                if (reply.isError() || !reply.value().variant().toBool() || known == m_known.cend())
                    return;
                QStringList invalidated;
                if (Link *link = linkFor(id)) {
                    // Qt's service objects stand for the services as they were: the next use
                    // makes new ones, which discover their details afresh. What was asked of the
                    // old ones will not be answered.
                    invalidated = link->discovered;
                    for (const auto &service : std::as_const(link->services)) {
                        if (service)
                            service->deleteLater();
                    }
                    link->services.clear();
                    for (const GattRequest &request : link->requests.takeAll())
                        fail(link->peripheral, request, QStringLiteral("services changed"));
                }
                if (m_delegate)
                    m_delegate->didModifyServices(*known, invalidated);
            });
}

void LinuxBleCentral::readRSSI(const BlePeripheral &peripheral)
{
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::systemBus().asyncCall(managedObjectsCall(), kDBusTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, peripheral](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<DBusManagedObjects> reply = *w;
                if (reply.isError()) {
                    const QString error = reply.error().message();
                    if (m_delegate)
                        m_delegate->didReadRSSI(peripheral, 0, error);
                    return;
                }
                const std::optional<QVariantMap> device =
                    deviceWithAddress(plainObjects(reply.value()), peripheral.identifier);
                if (!device || !device->value(QStringLiteral("Connected")).toBool())
                    return; // not connected: nothing to read
                const QVariant rssi = device->value(QStringLiteral("RSSI"));
                if (!m_delegate)
                    return;
                if (rssi.isValid())
                    m_delegate->didReadRSSI(peripheral, rssi.toInt(), QString());
                else
                    m_delegate->didReadRSSI(
                        peripheral, 0,
                        QStringLiteral("signal strength unavailable: BlueZ has it only while a "
                                       "discovery sees the device"));
            });
}

LinuxBleCentral::Link *LinuxBleCentral::linkFor(const QString &identifier)
{
    auto it = m_links.find(identifier);
    return it == m_links.end() ? nullptr : &it.value();
}

LinuxBleCentral::Link *LinuxBleCentral::connectedLink(const BlePeripheral &peripheral)
{
    Link *link = linkFor(peripheral.identifier);
    return link && link->connected && link->controller ? link : nullptr;
}

void LinuxBleCentral::dropLink(const QString &identifier)
{
    Link *link = linkFor(identifier);
    if (!link)
        return;
    if (link->controller) {
        link->controller->disconnect(this);
        link->controller->deleteLater();
    }
    m_links.remove(identifier);
}

void LinuxBleCentral::connectPeripheral(const BlePeripheral &peripheral)
{
    if (linkFor(peripheral.identifier))
        return; // connecting or connected already
    if (!m_known.contains(peripheral.identifier))
        know(peripheral);
    QBluetoothDeviceInfo info(QBluetoothAddress(peripheral.identifier), peripheral.name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    QLowEnergyController *controller = QLowEnergyController::createCentral(info, this);
    if (!controller) {
        QTimer::singleShot(0, this, [this, peripheral] {
            if (m_delegate)
                m_delegate->didFailToConnectPeripheral(peripheral, QStringLiteral("no controller"));
        });
        return;
    }
    Link link;
    link.peripheral = peripheral;
    link.controller = controller;
    m_links.insert(peripheral.identifier, link);
    const QString id = peripheral.identifier;

    connect(controller, &QLowEnergyController::connected, this, [this, id] {
        Link *l = linkFor(id);
        if (!l)
            return;
        l->connected = true;
        if (m_delegate)
            m_delegate->didConnectPeripheral(l->peripheral);
    });
    connect(controller, &QLowEnergyController::disconnected, this, [this, id] {
        Link *l = linkFor(id);
        if (!l)
            return;
        const BlePeripheral p = l->peripheral;
        const bool wasConnected = l->connected;
        dropLink(id);
        if (!m_delegate)
            return;
        if (wasConnected)
            m_delegate->didDisconnectPeripheral(p, QString());
        else
            m_delegate->didFailToConnectPeripheral(p, QStringLiteral("disconnected"));
    });
    connect(controller, &QLowEnergyController::errorOccurred, this,
            [this, id](QLowEnergyController::Error error) {
                Link *l = linkFor(id);
                if (!l || l->connected)
                    return; // a connected link reports through disconnected()
                const BlePeripheral p = l->peripheral;
                const QString text =
                    l->controller ? l->controller->errorString() : QString::number(int(error));
                dropLink(id);
                if (m_delegate)
                    m_delegate->didFailToConnectPeripheral(p, text);
            });
    connect(controller, &QLowEnergyController::discoveryFinished, this, [this, id] {
        Link *l = linkFor(id);
        if (!l || !l->controller)
            return;
        l->discovered.clear();
        for (const QBluetoothUuid &uuid : l->controller->services())
            l->discovered.append(uuidTextOf(uuid));
        if (m_delegate)
            m_delegate->didDiscoverServices(l->peripheral, l->discovered, QString());
    });
    controller->connectToDevice();
}

void LinuxBleCentral::cancelPeripheralConnection(const BlePeripheral &peripheral)
{
    Link *link = linkFor(peripheral.identifier);
    if (!link || !link->controller)
        return;
    if (link->connected) {
        link->controller->disconnectFromDevice(); // disconnected() reports it
        return;
    }
    dropLink(peripheral.identifier);
}

void LinuxBleCentral::scanForPeripherals()
{
    if (!m_agent) {
        m_agent = new QBluetoothDeviceDiscoveryAgent(this);
        connect(
            m_agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this,
            [this](const QBluetoothDeviceInfo &info) {
                if (!(info.coreConfigurations() & QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
                    return;
                const BlePeripheral p{info.address().toString(), heardName(info)};
                know(p);
                if (m_delegate)
                    m_delegate->didDiscoverPeripheralWithAdvertisement(p, advertisementOf(info),
                                                                       info.rssi());
            });
    }
    m_agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void LinuxBleCentral::stopScan()
{
    if (m_agent)
        m_agent->stop();
}

void LinuxBleCentral::discoverServices(const BlePeripheral &peripheral)
{
    Link *link = connectedLink(peripheral);
    if (!link)
        return;
    if (link->controller->state() == QLowEnergyController::DiscoveredState) {
        const BlePeripheral p = link->peripheral;
        const QStringList services = link->discovered;
        QTimer::singleShot(0, this, [this, p, services] {
            if (m_delegate)
                m_delegate->didDiscoverServices(p, services, QString());
        });
        return;
    }
    link->controller->discoverServices();
}

QLowEnergyService *LinuxBleCentral::serviceFor(Link *link, const QString &serviceUuid)
{
    const QString key = uuidText(serviceUuid);
    if (QLowEnergyService *known = link->services.value(key))
        return known;
    for (const QBluetoothUuid &uuid : link->controller->services()) {
        if (uuidTextOf(uuid) != key)
            continue;
        QLowEnergyService *service = link->controller->createServiceObject(uuid, link->controller);
        if (service) {
            link->services.insert(key, service);
            watchService(link->peripheral.identifier, key, service);
        }
        return service;
    }
    return nullptr;
}

void LinuxBleCentral::watchService(const QString &id, const QString &serviceUuid,
                                   QLowEnergyService *service)
{
    auto characteristicsOf = [serviceUuid](QLowEnergyService *s) {
        QList<BleCharacteristic> list;
        for (const QLowEnergyCharacteristic &c : s->characteristics())
            list.append(toCharacteristic(serviceUuid, c));
        return list;
    };
    connect(service, &QLowEnergyService::stateChanged, this,
            [this, id, serviceUuid, service, characteristicsOf](QLowEnergyService::ServiceState s) {
                Link *l = linkFor(id);
                if (!l || !m_delegate || s != QLowEnergyService::RemoteServiceDiscovered)
                    return;
                m_delegate->didDiscoverCharacteristics(l->peripheral, serviceUuid,
                                                       characteristicsOf(service), QString());
                if (l->includedWanted.contains(serviceUuid))
                    reportIncludedServices(id, serviceUuid, service);
            });
    connect(
        service, &QLowEnergyService::errorOccurred, this,
        [this, id, serviceUuid, service](QLowEnergyService::ServiceError error) {
            Link *l = linkFor(id);
            if (!l)
                return;
            const QString text = serviceErrorText(error);
            if (service->state() != QLowEnergyService::RemoteServiceDiscovered) {
                if (m_delegate)
                    m_delegate->didDiscoverCharacteristics(l->peripheral, serviceUuid, {}, text);
                return;
            }
            const std::optional<GattRequest> failed = l->requests.takeFailed(serviceUuid, error);
            const BlePeripheral p = l->peripheral;
            if (failed)
                fail(p, *failed, text);
            else
                qWarning().noquote() << "Bluetooth LE" << serviceUuid << text;
        });
    auto value = [this, id, serviceUuid](const QLowEnergyCharacteristic &c, const QByteArray &v) {
        Link *l = linkFor(id);
        if (l && m_delegate)
            m_delegate->didUpdateValue(l->peripheral, toCharacteristic(serviceUuid, c), v,
                                       QString());
    };
    connect(service, &QLowEnergyService::characteristicChanged, this, value);
    connect(service, &QLowEnergyService::characteristicRead, this,
            [this, id, serviceUuid](const QLowEnergyCharacteristic &c, const QByteArray &v) {
                Link *l = linkFor(id);
                if (!l)
                    return;
                const BleCharacteristic read = toCharacteristic(serviceUuid, c);
                l->requests.takeAnswer(GattRequest::Read, read);
                if (m_delegate)
                    m_delegate->didReadValue(l->peripheral, read, v, QString());
            });
    connect(service, &QLowEnergyService::characteristicWritten, this,
            [this, id, serviceUuid](const QLowEnergyCharacteristic &c, const QByteArray &) {
                // Only writes with response are answered; Qt may confirm the others too.
                Link *l = linkFor(id);
                if (!l)
                    return;
                const BleCharacteristic written = toCharacteristic(serviceUuid, c);
                const bool asked = l->requests.takeAnswer(GattRequest::Write, written).has_value();
                if (asked && m_delegate)
                    m_delegate->didWriteValue(l->peripheral, written, QString());
            });
    connect(service, &QLowEnergyService::descriptorRead, this,
            [this, id, serviceUuid, service](const QLowEnergyDescriptor &d, const QByteArray &v) {
                Link *l = linkFor(id);
                const std::optional<BleCharacteristic> owner = ownerOf(service, serviceUuid, d);
                if (!l || !owner)
                    return;
                const BleDescriptor read = toDescriptor(*owner, d);
                const bool asked = l->requests.takeDescriptorAnswer(false, read).has_value();
                if (asked && m_delegate)
                    m_delegate->didReadDescriptorValue(l->peripheral, read, v, QString());
            });
    connect(
        service, &QLowEnergyService::descriptorWritten, this,
        [this, id, serviceUuid, service](const QLowEnergyDescriptor &d, const QByteArray &v) {
            Link *l = linkFor(id);
            const std::optional<BleCharacteristic> owner = ownerOf(service, serviceUuid, d);
            if (!l || !owner || !m_delegate)
                return;
            const BleDescriptor written = toDescriptor(*owner, d);
            const std::optional<GattRequest> request =
                l->requests.takeDescriptorAnswer(true, written);
            if (request && request->kind == GattRequest::WriteDescriptor)
                m_delegate->didWriteDescriptorValue(l->peripheral, written, QString());
            else if (d.type() == QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                m_delegate->didUpdateNotificationState(
                    l->peripheral, *owner, v != QLowEnergyCharacteristic::CCCDDisable, QString());
        });
}

void LinuxBleCentral::discoverCharacteristics(const BlePeripheral &peripheral,
                                              const QString &serviceUuid)
{
    Link *link = connectedLink(peripheral);
    if (!link)
        return;
    QLowEnergyService *service = serviceFor(link, serviceUuid);
    const BlePeripheral p = link->peripheral;
    const QString key = uuidText(serviceUuid);
    if (!service) {
        QTimer::singleShot(0, this, [this, p, key] {
            if (m_delegate)
                m_delegate->didDiscoverCharacteristics(p, key, {}, QStringLiteral("no service"));
        });
        return;
    }
    if (service->state() == QLowEnergyService::RemoteServiceDiscovered) {
        QList<BleCharacteristic> list;
        for (const QLowEnergyCharacteristic &c : service->characteristics())
            list.append(toCharacteristic(key, c));
        QTimer::singleShot(0, this, [this, p, key, list] {
            if (m_delegate)
                m_delegate->didDiscoverCharacteristics(p, key, list, QString());
        });
        return;
    }
    if (service->state() == QLowEnergyService::RemoteService)
        service->discoverDetails();
}

void LinuxBleCentral::setNotifyValue(const BlePeripheral &peripheral,
                                     const BleCharacteristic &characteristic, bool enabled)
{
    const Found found = findCharacteristic(peripheral, characteristic);
    if (!found.link)
        return;
    GattRequest request{GattRequest::Notify, characteristic, {}, enabled};
    if (!found.service) {
        fail(found.link->peripheral, request, kNoCharacteristic);
        return;
    }
    const QLowEnergyDescriptor cccd = found.characteristic.clientCharacteristicConfiguration();
    if (!cccd.isValid()) {
        fail(found.link->peripheral, request, QStringLiteral("not notifiable"));
        return;
    }
    request.descriptor = toDescriptor(characteristic, cccd);
    found.link->requests.add(request);
    found.service->writeDescriptor(cccd, enabled ? QLowEnergyCharacteristic::CCCDEnableNotification
                                                 : QLowEnergyCharacteristic::CCCDDisable);
}

void LinuxBleCentral::readValue(const BlePeripheral &peripheral,
                                const BleCharacteristic &characteristic)
{
    const Found found = findCharacteristic(peripheral, characteristic);
    if (!found.link)
        return;
    const GattRequest request{GattRequest::Read, characteristic, {}, false};
    if (!found.service)
        fail(found.link->peripheral, request, kNoCharacteristic);
    else if (!(found.characteristic.properties() & QLowEnergyCharacteristic::Read))
        fail(found.link->peripheral, request, QStringLiteral("not readable"));
    else {
        found.link->requests.add(request);
        found.service->readCharacteristic(found.characteristic);
    }
}

void LinuxBleCentral::writeValue(const BlePeripheral &peripheral,
                                 const BleCharacteristic &characteristic, const QByteArray &value,
                                 bool withResponse)
{
    const Found found = findCharacteristic(peripheral, characteristic);
    if (!found.link)
        return;
    const GattRequest request{GattRequest::Write, characteristic, {}, false};
    if (!found.service) {
        // A write without response has no answer to carry the error.
        if (withResponse)
            fail(found.link->peripheral, request, kNoCharacteristic);
        else
            qWarning().noquote() << "Bluetooth LE write to unknown characteristic"
                                 << characteristic.uuid;
        return;
    }
    if (withResponse)
        found.link->requests.add(request);
    found.service->writeCharacteristic(found.characteristic, value,
                                       withResponse ? QLowEnergyService::WriteWithResponse
                                                    : QLowEnergyService::WriteWithoutResponse);
}

void LinuxBleCentral::discoverDescriptors(const BlePeripheral &peripheral,
                                          const BleCharacteristic &characteristic)
{
    // Qt discovers a service's descriptors together with its characteristics.
    const Found found = findCharacteristic(peripheral, characteristic);
    if (!found.link)
        return;
    QList<BleDescriptor> list;
    if (found.service) {
        for (const QLowEnergyDescriptor &d : found.characteristic.descriptors())
            list.append(toDescriptor(characteristic, d));
    }
    const QString error = found.service ? QString() : kNoCharacteristic;
    const BlePeripheral p = found.link->peripheral;
    later([p, characteristic, list, error](Delegate *d) {
        d->didDiscoverDescriptors(p, characteristic, list, error);
    });
}

std::pair<QLowEnergyService *, QLowEnergyDescriptor>
LinuxBleCentral::startDescriptorRequest(const BlePeripheral &peripheral,
                                        const BleDescriptor &descriptor, GattRequest::Kind kind)
{
    const BleCharacteristic owner{descriptor.serviceUuid, descriptor.characteristicUuid, 0};
    const Found found = findCharacteristic(peripheral, owner);
    if (!found.link)
        return {};
    const GattRequest request{kind, owner, descriptor, false};
    if (found.service) {
        const QString uuid = uuidText(descriptor.uuid);
        for (const QLowEnergyDescriptor &d : found.characteristic.descriptors()) {
            if (uuidTextOf(d.uuid()) == uuid) {
                found.link->requests.add(request);
                return {found.service, d};
            }
        }
    }
    fail(found.link->peripheral, request, kNoDescriptor);
    return {};
}

void LinuxBleCentral::readDescriptor(const BlePeripheral &peripheral,
                                     const BleDescriptor &descriptor)
{
    const auto [service, d] =
        startDescriptorRequest(peripheral, descriptor, GattRequest::ReadDescriptor);
    if (service)
        service->readDescriptor(d);
}

void LinuxBleCentral::writeDescriptor(const BlePeripheral &peripheral,
                                      const BleDescriptor &descriptor, const QByteArray &value)
{
    const auto [service, d] =
        startDescriptorRequest(peripheral, descriptor, GattRequest::WriteDescriptor);
    if (service)
        service->writeDescriptor(d, value);
}

void LinuxBleCentral::discoverIncludedServices(const BlePeripheral &peripheral,
                                               const QString &serviceUuid)
{
    Link *link = connectedLink(peripheral);
    if (!link)
        return;
    const QString key = uuidText(serviceUuid);
    QLowEnergyService *service = serviceFor(link, key);
    if (!service) {
        const BlePeripheral p = link->peripheral;
        later([p, key](Delegate *d) {
            d->didDiscoverIncludedServices(p, key, {}, QStringLiteral("no service"));
        });
        return;
    }
    // Qt learns the included services when it discovers the service's details.
    if (service->state() == QLowEnergyService::RemoteServiceDiscovered) {
        reportIncludedServices(link->peripheral.identifier, key, service);
        return;
    }
    if (!link->includedWanted.contains(key))
        link->includedWanted.append(key);
    if (service->state() == QLowEnergyService::RemoteService)
        service->discoverDetails();
}

void LinuxBleCentral::reportIncludedServices(const QString &identifier, const QString &serviceUuid,
                                             QLowEnergyService *service)
{
    Link *link = linkFor(identifier);
    if (!link)
        return;
    link->includedWanted.removeAll(serviceUuid);
    QStringList included;
    for (const QBluetoothUuid &uuid : service->includedServices())
        included.append(uuidTextOf(uuid));
    const BlePeripheral p = link->peripheral;
    later([p, serviceUuid, included](Delegate *d) {
        d->didDiscoverIncludedServices(p, serviceUuid, included, QString());
    });
}

void LinuxBleCentral::fail(const BlePeripheral &peripheral, const GattRequest &request,
                           const QString &error)
{
    later([peripheral, request, error](Delegate *d) {
        switch (request.kind) {
        case GattRequest::Read:
            d->didReadValue(peripheral, request.characteristic, {}, error);
            break;
        case GattRequest::Write:
            d->didWriteValue(peripheral, request.characteristic, error);
            break;
        case GattRequest::ReadDescriptor:
            d->didReadDescriptorValue(peripheral, request.descriptor, {}, error);
            break;
        case GattRequest::WriteDescriptor:
            d->didWriteDescriptorValue(peripheral, request.descriptor, error);
            break;
        case GattRequest::Notify:
            d->didUpdateNotificationState(peripheral, request.characteristic, !request.enable,
                                          error);
            break;
        }
    });
}

LinuxBleCentral::Found LinuxBleCentral::findCharacteristic(const BlePeripheral &peripheral,
                                                           const BleCharacteristic &characteristic)
{
    Link *link = connectedLink(peripheral);
    if (!link)
        return {};
    QLowEnergyService *service = serviceFor(link, characteristic.serviceUuid);
    if (!service)
        return {link, nullptr, QLowEnergyCharacteristic()};
    const QString uuid = uuidText(characteristic.uuid);
    for (const QLowEnergyCharacteristic &c : service->characteristics()) {
        if (uuidTextOf(c.uuid()) == uuid)
            return {link, service, c};
    }
    return {link, nullptr, QLowEnergyCharacteristic()};
}
