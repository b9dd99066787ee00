#pragma once

#include "platform/hid/HidManager.h"

#include <QHash>
#include <QList>
#include <QString>

// The bookkeeping of the HID manager's periodic enumeration, apart from hidapi.

// The usage page the receiver talks on; preferred when one node is listed once per usage.
inline constexpr quint16 kReceiverUsagePage = 0xFF03;

// The enumeration as listed (one entry per node and top-level usage) -> one entry per node,
// preferring the receiver's usage page, limited to `manufacturer` when it is not empty.
QHash<QString, HidDeviceInfo> hidDevicesPresent(const QList<HidDeviceInfo> &listed,
                                                const QString &manufacturer);

// What changed between the nodes known before and those present now: the removed nodes (as they
// were known) and the attached ones, each sorted by path.
struct HidEnumerationChanges
{
    QList<HidDeviceInfo> removed;
    QList<HidDeviceInfo> attached;
};
HidEnumerationChanges hidEnumerationChanges(const QHash<QString, HidDeviceInfo> &known,
                                            const QHash<QString, HidDeviceInfo> &present);
