#include "platform/ble/linux/LinuxBleCentral.h"

#include "platform/ble/linux/BlueZObjects.h"
#include "platform/linux/LinuxPlatform.h"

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
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDebug>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QTimer>

using DBusInterfaces = QMap<QString, QVariantMap>;
using DBusManagedObjects = QMap<QDBusObjectPath, DBusInterfaces>;
Q_DECLARE_METATYPE(DBusInterfaces)
Q_DECLARE_METATYPE(DBusManagedObjects)

namespace {
// BlueZ answers in a few milliseconds; a stuck daemon must not hold the main thread for long.
const int kDBusTimeoutMs = 500;

QString uuidTextOf(const QBluetoothUuid &uuid)
{
    return BleCentral::uuidText(uuid.toString(QUuid::WithoutBraces));
}

BleCharacteristic toCharacteristic(const QString &serviceUuid, const QLowEnergyCharacteristic &c)
{
    return BleCharacteristic{serviceUuid, uuidTextOf(c.uuid()), int(c.properties())};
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
} // namespace

std::unique_ptr<BleCentral> createLinuxBleCentral()
{
    return std::make_unique<LinuxBleCentral>();
}

LinuxBleCentral::LinuxBleCentral()
{
    qDBusRegisterMetaType<DBusInterfaces>();
    qDBusRegisterMetaType<DBusManagedObjects>();
    newLocalDevice();
    m_state = state();
    // QBluetoothLocalDevice keeps the adapter it found when it was made and says nothing when that
    // adapter or BlueZ itself goes away: follow both here.
    QDBusConnection bus = QDBusConnection::systemBus();
    const QString bluez = QStringLiteral("org.bluez");
    auto *watcher =
        new QDBusServiceWatcher(bluez, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { adapterChanged(); });
    const QString manager = QStringLiteral("org.freedesktop.DBus.ObjectManager");
    bus.connect(bluez, QStringLiteral("/"), manager, QStringLiteral("InterfacesAdded"), this,
                SLOT(objectsChanged(QDBusMessage)));
    bus.connect(bluez, QStringLiteral("/"), manager, QStringLiteral("InterfacesRemoved"), this,
                SLOT(objectsChanged(QDBusMessage)));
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
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.bluez"), QStringLiteral("/"),
        QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"));
    QDBusReply<DBusManagedObjects> reply =
        QDBusConnection::systemBus().call(call, QDBus::Block, kDBusTimeoutMs);
    if (!reply.isValid()) {
        qDebug().noquote() << "BlueZ devices not readable:" << reply.error().message();
        return {};
    }
    // The property maps arrive with D-Bus arguments inside; give the parser plain values.
    BlueZObjects objects;
    const DBusManagedObjects managed = reply.value();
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
    return connectedPeripheralsOffering(objects, serviceUuid);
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
                if (m_delegate)
                    m_delegate->didDiscoverPeripheral(
                        BlePeripheral{info.address().toString(), info.name()});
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
            });
    connect(service, &QLowEnergyService::errorOccurred, this,
            [this, id, serviceUuid, service](QLowEnergyService::ServiceError error) {
                Link *l = linkFor(id);
                if (!l || !m_delegate)
                    return;
                const QString text = QStringLiteral("service error %1").arg(int(error));
                if (service->state() != QLowEnergyService::RemoteServiceDiscovered)
                    m_delegate->didDiscoverCharacteristics(l->peripheral, serviceUuid, {}, text);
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
                if (l && m_delegate)
                    m_delegate->didReadValue(l->peripheral, toCharacteristic(serviceUuid, c), v,
                                             QString());
            });
    connect(service, &QLowEnergyService::descriptorWritten, this,
            [this, id, serviceUuid, service](const QLowEnergyDescriptor &d, const QByteArray &v) {
                Link *l = linkFor(id);
                if (!l || !m_delegate ||
                    d.type() != QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration)
                    return;
                for (const QLowEnergyCharacteristic &c : service->characteristics()) {
                    if (c.clientCharacteristicConfiguration() == d) {
                        m_delegate->didUpdateNotificationState(
                            l->peripheral, toCharacteristic(serviceUuid, c),
                            v != QLowEnergyCharacteristic::CCCDDisable, QString());
                        return;
                    }
                }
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
    if (!found.service)
        return;
    const QLowEnergyDescriptor cccd = found.characteristic.clientCharacteristicConfiguration();
    if (!cccd.isValid()) {
        const BlePeripheral p = found.link->peripheral;
        QTimer::singleShot(0, this, [this, p, characteristic, enabled] {
            if (m_delegate)
                m_delegate->didUpdateNotificationState(p, characteristic, !enabled,
                                                       QStringLiteral("not notifiable"));
        });
        return;
    }
    found.service->writeDescriptor(cccd, enabled ? QLowEnergyCharacteristic::CCCDEnableNotification
                                                 : QLowEnergyCharacteristic::CCCDDisable);
}

void LinuxBleCentral::readValue(const BlePeripheral &peripheral,
                                const BleCharacteristic &characteristic)
{
    const Found found = findCharacteristic(peripheral, characteristic);
    if (found.service && (found.characteristic.properties() & QLowEnergyCharacteristic::Read))
        found.service->readCharacteristic(found.characteristic);
}

void LinuxBleCentral::writeValue(const BlePeripheral &peripheral,
                                 const BleCharacteristic &characteristic, const QByteArray &value,
                                 bool withResponse)
{
    const Found found = findCharacteristic(peripheral, characteristic);
    if (!found.service)
        return;
    found.service->writeCharacteristic(found.characteristic, value,
                                       withResponse ? QLowEnergyService::WriteWithResponse
                                                    : QLowEnergyService::WriteWithoutResponse);
}

LinuxBleCentral::Found LinuxBleCentral::findCharacteristic(const BlePeripheral &peripheral,
                                                           const BleCharacteristic &characteristic)
{
    Link *link = connectedLink(peripheral);
    if (!link)
        return {};
    QLowEnergyService *service = serviceFor(link, characteristic.serviceUuid);
    if (!service)
        return {};
    for (const QLowEnergyCharacteristic &c : service->characteristics()) {
        if (uuidTextOf(c.uuid()) == characteristic.uuid)
            return {link, service, c};
    }
    return {};
}
