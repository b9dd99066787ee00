#include "plugins/ble/GattRequests.h"

namespace {
BleCharacteristic normalised(BleCharacteristic c)
{
    c.serviceUuid = BleCentral::uuidText(c.serviceUuid);
    c.uuid = BleCentral::uuidText(c.uuid);
    return c;
}

BleDescriptor normalised(BleDescriptor d)
{
    d.serviceUuid = BleCentral::uuidText(d.serviceUuid);
    d.characteristicUuid = BleCentral::uuidText(d.characteristicUuid);
    d.uuid = BleCentral::uuidText(d.uuid);
    return d;
}
} // namespace

void GattRequests::add(GattRequest request)
{
    request.characteristic = normalised(request.characteristic);
    request.descriptor = normalised(request.descriptor);
    m_pending[request.characteristic.serviceUuid].append(request);
}

template <class Matches>
std::optional<GattRequest> GattRequests::takeFirst(const QString &serviceUuid, Matches matches)
{
    auto it = m_pending.find(BleCentral::uuidText(serviceUuid));
    if (it == m_pending.end())
        return std::nullopt;
    for (qsizetype i = 0; i < it->size(); ++i) {
        if (matches(it->at(i)))
            return it->takeAt(i);
    }
    return std::nullopt;
}

std::optional<GattRequest> GattRequests::takeAnswer(GattRequest::Kind kind,
                                                    const BleCharacteristic &characteristic)
{
    const BleCharacteristic c = normalised(characteristic);
    return takeFirst(c.serviceUuid, [kind, &c](const GattRequest &r) {
        return r.kind == kind && r.characteristic == c;
    });
}

std::optional<GattRequest> GattRequests::takeDescriptorAnswer(bool written,
                                                              const BleDescriptor &descriptor)
{
    const BleDescriptor d = normalised(descriptor);
    return takeFirst(d.serviceUuid, [written, &d](const GattRequest &r) {
        const bool kindMatches =
            written ? (r.kind == GattRequest::WriteDescriptor || r.kind == GattRequest::Notify)
                    : r.kind == GattRequest::ReadDescriptor;
        return kindMatches && r.descriptor == d;
    });
}

std::optional<GattRequest> GattRequests::takeFailed(const QString &serviceUuid,
                                                    QLowEnergyService::ServiceError error)
{
    std::optional<GattRequest::Kind> kind;
    switch (error) {
    case QLowEnergyService::CharacteristicReadError:
        kind = GattRequest::Read;
        break;
    case QLowEnergyService::CharacteristicWriteError:
        kind = GattRequest::Write;
        break;
    case QLowEnergyService::DescriptorReadError:
        kind = GattRequest::ReadDescriptor;
        break;
    case QLowEnergyService::DescriptorWriteError:
        kind = GattRequest::WriteDescriptor;
        break;
    default:
        break;
    }
    if (kind) {
        return takeFirst(serviceUuid, [&kind](const GattRequest &r) {
            return r.kind == *kind ||
                   (*kind == GattRequest::WriteDescriptor && r.kind == GattRequest::Notify);
        });
    }
    auto it = m_pending.find(BleCentral::uuidText(serviceUuid));
    if (it == m_pending.end() || it->isEmpty())
        return std::nullopt;
    return it->takeLast();
}

QList<GattRequest> GattRequests::takeAll()
{
    QList<GattRequest> all;
    for (const QList<GattRequest> &service : std::as_const(m_pending))
        all.append(service);
    m_pending.clear();
    return all;
}
