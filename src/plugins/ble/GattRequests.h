#pragma once

#include "platform/ble/BleCentral.h"

#include <QHash>
#include <QList>
#include <QLowEnergyService>
#include <optional>

// A GATT request to a peripheral whose answer is still to come.
struct GattRequest
{
    enum Kind { Read, Write, ReadDescriptor, WriteDescriptor, Notify };
    Kind kind = Read;
    BleCharacteristic characteristic;
    // ReadDescriptor, WriteDescriptor; Notify: the characteristic's notification switch.
    BleDescriptor descriptor;
    bool enable = false; // Notify
};

// The requests of one peripheral that wait for Qt's answers, by service. Qt answers the requests
// of a service in order, and its errors do not say which request failed: the oldest pending one of
// the kind the error names did. An error Qt raises at once, refusing a request, concerns the
// newest. UUIDs are compared in BleCentral::uuidText form.
class GattRequests
{
public:
    void add(GattRequest request);
    // The oldest read (or write) of the characteristic.
    std::optional<GattRequest> takeAnswer(GattRequest::Kind kind,
                                          const BleCharacteristic &characteristic);
    // The oldest read, or write (Notify included), of the descriptor.
    std::optional<GattRequest> takeDescriptorAnswer(bool written, const BleDescriptor &descriptor);
    // The request the service's error is about; none when no request waits.
    std::optional<GattRequest> takeFailed(const QString &serviceUuid,
                                          QLowEnergyService::ServiceError error);
    // Every waiting request, oldest first within each service.
    QList<GattRequest> takeAll();

private:
    template <class Matches>
    std::optional<GattRequest> takeFirst(const QString &serviceUuid, Matches matches);

    QHash<QString, QList<GattRequest>> m_pending;
};
