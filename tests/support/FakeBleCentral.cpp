#include "support/FakeBleCentral.h"

#include "support/SbcTestEncoder.h"

#include <QMetaObject>

namespace {
const QString kService = QStringLiteral("FFF0");
const QByteArray kInformationRequest = QByteArray::fromHex("0f04a00000");
const QString kNotificationSwitch = QStringLiteral("2902");
const QString kUserDescription = QStringLiteral("2901");
} // namespace

const BleCharacteristic &FakeBleCentral::dataCharacteristic()
{
    static const BleCharacteristic c{kService,
                                     QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8"),
                                     BleCharacteristic::Notify | BleCharacteristic::Read |
                                         BleCharacteristic::WriteWithoutResponse};
    return c;
}

const BleCharacteristic &FakeBleCentral::otaWriteCharacteristic()
{
    static const BleCharacteristic c{kService,
                                     QStringLiteral("02F00000-0000-0000-0000-00000000FF01"),
                                     BleCharacteristic::WriteWithoutResponse};
    return c;
}

const BleCharacteristic &FakeBleCentral::otaReadCharacteristic()
{
    static const BleCharacteristic c{kService,
                                     QStringLiteral("02F00000-0000-0000-0000-00000000FF02"),
                                     BleCharacteristic::Notify | BleCharacteristic::Read};
    return c;
}

QByteArray FakeBleCentral::informationMessage(quint8 power, quint8 dpi, quint8 led, quint8 b7,
                                              quint8 version, quint8 b9, const QByteArray &serial)
{
    QByteArray m(16, '\0');
    m[0] = 0x0A;
    m[1] = 0x01;
    m[3] = static_cast<char>(power);
    m[4] = static_cast<char>(dpi);
    m[6] = static_cast<char>(led);
    m[7] = static_cast<char>(b7);
    m[8] = static_cast<char>(version);
    m[9] = static_cast<char>(b9);
    m.replace(10, 6, serial.left(6));
    return m;
}

QByteArray FakeBleCentral::keyMessage(quint8 keyByte)
{
    QByteArray m(16, '\0');
    m[0] = 0x0A;
    m[1] = 0x01;
    m[5] = static_cast<char>(keyByte);
    return m;
}

QByteArray FakeBleCentral::voiceMessage(int frames)
{
    return SbcTestEncoder::frames(frames);
}

BleDescriptor FakeBleCentral::notificationSwitch(const BleCharacteristic &characteristic)
{
    return BleDescriptor{characteristic.serviceUuid, characteristic.uuid, kNotificationSwitch};
}

BleDescriptor FakeBleCentral::userDescription(const BleCharacteristic &characteristic)
{
    return BleDescriptor{characteristic.serviceUuid, characteristic.uuid, kUserDescription};
}

FakeBleCentral::FakeBleCentral(State initial)
    : m_state(initial)
{}

void FakeBleCentral::later(std::function<void(Delegate *)> work)
{
    QMetaObject::invokeMethod(
        this,
        [this, work = std::move(work)] {
            if (m_delegate)
                work(m_delegate);
        },
        Qt::QueuedConnection);
}

void FakeBleCentral::addMouse(const QString &id, const QString &name,
                              const QByteArray &informationReply, bool offersService)
{
    Mouse mouse;
    mouse.peripheral = BlePeripheral{id, name};
    mouse.informationReply = informationReply;
    mouse.offersService = offersService;
    m_mice.insert(id, mouse);
    m_order.removeAll(id);
    m_order.append(id);
}

void FakeBleCentral::unlink(Mouse &mouse)
{
    const bool wasLinked = mouse.linked;
    mouse.linked = false;
    mouse.connecting = false;
    mouse.notifying.clear();
    if (wasLinked) {
        const BlePeripheral p = mouse.peripheral;
        later([p](Delegate *d) { d->didDisconnectPeripheral(p, QString()); });
    }
}

void FakeBleCentral::removeMouse(const QString &id)
{
    auto it = m_mice.find(id);
    if (it == m_mice.end())
        return;
    it->present = false;
    unlink(*it);
}

void FakeBleCentral::setState(State state)
{
    m_state = state;
    later([state](Delegate *d) { d->centralManagerDidUpdateState(state); });
}

void FakeBleCentral::setPoweredOn(bool on)
{
    setState(on ? State::PoweredOn : State::PoweredOff);
    if (on)
        return;
    for (const QString &id : std::as_const(m_order))
        unlink(m_mice[id]);
}

bool FakeBleCentral::sendNotification(const QString &id, const BleCharacteristic &c,
                                      const QByteArray &value)
{
    auto it = m_mice.find(id);
    if (it == m_mice.end() || !it->linked || !it->notifying.contains(c.uuid))
        return false;
    const BlePeripheral p = it->peripheral;
    later([p, c, value](Delegate *d) { d->didUpdateValue(p, c, value, QString()); });
    return true;
}

bool FakeBleCentral::notify(const QString &id, const QByteArray &value)
{
    return sendNotification(id, dataCharacteristic(), value);
}

bool FakeBleCentral::notifyOta(const QString &id, const QByteArray &value)
{
    return sendNotification(id, otaReadCharacteristic(), value);
}

void FakeBleCentral::setCharacteristicsError(const QString &id, const QString &error)
{
    m_mice[id].characteristicsError = error;
}

void FakeBleCentral::discover(const BlePeripheral &peripheral, int rssi,
                              const BleAdvertisement &advertisement)
{
    if (m_scanning)
        later([peripheral, rssi, advertisement](Delegate *d) {
            d->didDiscoverPeripheralWithAdvertisement(peripheral, advertisement, rssi);
        });
}

void FakeBleCentral::setOtaWriteProperties(const QString &id, int properties)
{
    m_mice[id].otaWriteProperties = properties;
}

void FakeBleCentral::setReadValue(const QString &id, const QString &characteristicUuid,
                                  const QByteArray &value)
{
    m_mice[id].readValues.insert(characteristicUuid, value);
}

void FakeBleCentral::setWriteError(const QString &id, const QString &characteristicUuid,
                                   const QString &error)
{
    m_mice[id].writeErrors.insert(characteristicUuid, error);
}

void FakeBleCentral::setDescriptorValue(const QString &id, const BleDescriptor &descriptor,
                                        const QByteArray &value)
{
    m_mice[id].descriptorValues.append({descriptor, value});
}

void FakeBleCentral::setRssi(const QString &id, std::optional<int> rssi)
{
    m_mice[id].rssi = rssi;
}

void FakeBleCentral::rename(const QString &id, const QString &name)
{
    Mouse &mouse = m_mice[id];
    mouse.peripheral.name = name;
    if (!mouse.linked)
        return;
    const BlePeripheral p = mouse.peripheral;
    later([p](Delegate *d) { d->didUpdateName(p); });
}

void FakeBleCentral::modifyServices(const QString &id, const QStringList &invalidated)
{
    const Mouse &mouse = m_mice[id];
    if (!mouse.linked)
        return;
    const BlePeripheral p = mouse.peripheral;
    later([p, invalidated](Delegate *d) { d->didModifyServices(p, invalidated); });
}

bool FakeBleCentral::isLinked(const QString &id) const
{
    return m_mice.value(id).linked;
}

bool FakeBleCentral::isNotifying(const QString &id, const BleCharacteristic &c) const
{
    return m_mice.value(id).notifying.contains(c.uuid);
}

QList<QByteArray> FakeBleCentral::dataWrites(const QString &id) const
{
    QList<QByteArray> values;
    for (const Write &w : m_writes) {
        if (w.peripheral == id && w.characteristic == dataCharacteristic())
            values.append(w.value);
    }
    return values;
}

void FakeBleCentral::setDelegate(Delegate *delegate)
{
    m_delegate = delegate;
    if (delegate) {
        const State state = m_state;
        later([state](Delegate *d) { d->centralManagerDidUpdateState(state); });
    }
}

QList<BlePeripheral> FakeBleCentral::retrieveConnectedPeripherals(const QString &serviceUuid)
{
    ++m_retrieves;
    QList<BlePeripheral> list;
    if (m_state != State::PoweredOn || BleCentral::uuidText(serviceUuid) != kService)
        return list;
    for (const QString &id : std::as_const(m_order)) {
        const Mouse &mouse = m_mice[id];
        if (mouse.present && mouse.offersService)
            list.append(mouse.peripheral);
    }
    return list;
}

void FakeBleCentral::connectPeripheral(const BlePeripheral &peripheral)
{
    auto it = m_mice.find(peripheral.identifier);
    if (it == m_mice.end() || !it->present)
        return;
    ++it->connectRequests;
    if (it->linked || it->connecting)
        return;
    it->connecting = true;
    const QString id = peripheral.identifier;
    later([this, id](Delegate *d) {
        Mouse &mouse = m_mice[id];
        if (!mouse.connecting || !mouse.present || m_state != State::PoweredOn)
            return;
        mouse.connecting = false;
        mouse.linked = true;
        d->didConnectPeripheral(mouse.peripheral);
    });
}

void FakeBleCentral::cancelPeripheralConnection(const BlePeripheral &peripheral)
{
    auto it = m_mice.find(peripheral.identifier);
    if (it != m_mice.end())
        unlink(*it);
}

FakeBleCentral::Mouse *FakeBleCentral::linkedMouse(const BlePeripheral &peripheral)
{
    auto it = m_mice.find(peripheral.identifier);
    return it != m_mice.end() && it->linked ? &it.value() : nullptr;
}

void FakeBleCentral::discoverServices(const BlePeripheral &peripheral)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    ++mouse->discoveries;
    const BlePeripheral p = mouse->peripheral;
    // A standard service beside the mouse's own, as real mice have.
    later([p](Delegate *d) {
        d->didDiscoverServices(p, {QStringLiteral("180F"), kService}, QString());
    });
}

void FakeBleCentral::discoverCharacteristics(const BlePeripheral &peripheral,
                                             const QString &serviceUuid)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    const BlePeripheral p = mouse->peripheral;
    const QString error = mouse->characteristicsError;
    const QList<BleCharacteristic> list = characteristicsOf(*mouse, serviceUuid);
    later([p, serviceUuid, list, error](Delegate *d) {
        d->didDiscoverCharacteristics(p, serviceUuid,
                                      error.isEmpty() ? list : QList<BleCharacteristic>(), error);
    });
}

QList<BleCharacteristic> FakeBleCentral::characteristicsOf(const Mouse &mouse,
                                                           const QString &serviceUuid) const
{
    if (serviceUuid != kService)
        return {BleCharacteristic{serviceUuid, QStringLiteral("2A19"), BleCharacteristic::Read}};
    BleCharacteristic otaWrite = otaWriteCharacteristic();
    otaWrite.properties = mouse.otaWriteProperties;
    return {otaWrite, otaReadCharacteristic(), dataCharacteristic()};
}

QList<BleDescriptor> FakeBleCentral::descriptorsOf(const BleCharacteristic &characteristic) const
{
    if (characteristic == dataCharacteristic())
        return {notificationSwitch(characteristic), userDescription(characteristic)};
    if (characteristic == otaReadCharacteristic())
        return {notificationSwitch(characteristic)};
    return {};
}

QByteArray FakeBleCentral::descriptorValue(const Mouse &mouse,
                                           const BleDescriptor &descriptor) const
{
    for (const auto &set : mouse.descriptorValues) {
        if (set.first == descriptor)
            return set.second;
    }
    if (descriptor.uuid == kUserDescription)
        return QByteArrayLiteral("Voice data");
    const bool on = mouse.notifying.contains(descriptor.characteristicUuid);
    return QByteArray::fromHex(on ? "0100" : "0000");
}

void FakeBleCentral::setNotifyValue(const BlePeripheral &peripheral,
                                    const BleCharacteristic &characteristic, bool enabled)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    mouse->notifying.removeAll(characteristic.uuid);
    if (enabled)
        mouse->notifying.append(characteristic.uuid);
    const BlePeripheral p = mouse->peripheral;
    later([p, characteristic, enabled](Delegate *d) {
        d->didUpdateNotificationState(p, characteristic, enabled, QString());
    });
}

void FakeBleCentral::readValue(const BlePeripheral &peripheral,
                               const BleCharacteristic &characteristic)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    mouse->reads.append(characteristic.uuid);
    const BlePeripheral p = mouse->peripheral;
    // The data characteristic holds no value between messages.
    const QByteArray value = mouse->readValues.value(characteristic.uuid);
    later([p, characteristic, value](Delegate *d) {
        d->didReadValue(p, characteristic, value, QString());
    });
}

void FakeBleCentral::writeValue(const BlePeripheral &peripheral,
                                const BleCharacteristic &characteristic, const QByteArray &value,
                                bool withResponse)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    const Write write{peripheral.identifier, characteristic, value, withResponse};
    m_writes.append(write);
    if (withResponse) {
        const BlePeripheral p = mouse->peripheral;
        const QString error = mouse->writeErrors.value(characteristic.uuid);
        later([p, characteristic, error](Delegate *d) {
            d->didWriteValue(p, characteristic, error);
        });
    }
    if (characteristic == dataCharacteristic() && value == kInformationRequest)
        notify(peripheral.identifier, mouse->informationReply);
    if (m_writeObserver)
        m_writeObserver(write);
}

void FakeBleCentral::discoverDescriptors(const BlePeripheral &peripheral,
                                         const BleCharacteristic &characteristic)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    const BlePeripheral p = mouse->peripheral;
    const bool known =
        characteristicsOf(*mouse, characteristic.serviceUuid).contains(characteristic);
    const QList<BleDescriptor> list = descriptorsOf(characteristic);
    later([p, characteristic, known, list](Delegate *d) {
        d->didDiscoverDescriptors(p, characteristic, list,
                                  known ? QString() : QStringLiteral("no such characteristic"));
    });
}

void FakeBleCentral::readDescriptor(const BlePeripheral &peripheral,
                                    const BleDescriptor &descriptor)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    const BlePeripheral p = mouse->peripheral;
    const BleCharacteristic owner{descriptor.serviceUuid, descriptor.characteristicUuid};
    const bool known = descriptorsOf(owner).contains(descriptor);
    const QByteArray value = known ? descriptorValue(*mouse, descriptor) : QByteArray();
    later([p, descriptor, value, known](Delegate *d) {
        d->didReadDescriptorValue(p, descriptor, value,
                                  known ? QString() : QStringLiteral("no such descriptor"));
    });
}

void FakeBleCentral::writeDescriptor(const BlePeripheral &peripheral,
                                     const BleDescriptor &descriptor, const QByteArray &value)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    const BleCharacteristic owner{descriptor.serviceUuid, descriptor.characteristicUuid};
    QString error;
    if (!descriptorsOf(owner).contains(descriptor))
        error = QStringLiteral("no such descriptor");
    else if (descriptor.uuid != kNotificationSwitch)
        error = QStringLiteral("write not permitted");
    m_descriptorWrites.append({peripheral.identifier, descriptor, value});
    if (error.isEmpty()) {
        // The switch itself: 01 00 notifications, 02 00 indications, 00 00 off.
        mouse->notifying.removeAll(owner.uuid);
        if (value.size() == 2 && value != QByteArray(2, '\0'))
            mouse->notifying.append(owner.uuid);
    }
    const BlePeripheral p = mouse->peripheral;
    later(
        [p, descriptor, error](Delegate *d) { d->didWriteDescriptorValue(p, descriptor, error); });
}

void FakeBleCentral::discoverIncludedServices(const BlePeripheral &peripheral,
                                              const QString &serviceUuid)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    const BlePeripheral p = mouse->peripheral;
    // The mouse's services include no others.
    later(
        [p, serviceUuid](Delegate *d) { d->didDiscoverIncludedServices(p, serviceUuid, {}, {}); });
}

void FakeBleCentral::readRSSI(const BlePeripheral &peripheral)
{
    Mouse *mouse = linkedMouse(peripheral);
    if (!mouse)
        return;
    const BlePeripheral p = mouse->peripheral;
    const std::optional<int> rssi = mouse->rssi;
    later([p, rssi](Delegate *d) {
        d->didReadRSSI(p, rssi.value_or(0),
                       rssi ? QString() : QStringLiteral("signal strength unavailable"));
    });
}
