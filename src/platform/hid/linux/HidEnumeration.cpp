#include "platform/hid/linux/HidEnumeration.h"

#include <algorithm>

QHash<QString, HidDeviceInfo> hidDevicesPresent(const QList<HidDeviceInfo> &listed,
                                                const QString &manufacturer)
{
    QHash<QString, HidDeviceInfo> present;
    for (const HidDeviceInfo &d : listed) {
        if (!manufacturer.isEmpty() && d.manufacturer != manufacturer)
            continue;
        auto it = present.find(d.path);
        if (it != present.end() && it->primaryUsagePage == kReceiverUsagePage)
            continue;
        if (it != present.end() && d.primaryUsagePage != kReceiverUsagePage)
            continue;
        present.insert(d.path, d);
    }
    return present;
}

HidEnumerationChanges hidEnumerationChanges(const QHash<QString, HidDeviceInfo> &known,
                                            const QHash<QString, HidDeviceInfo> &present)
{
    HidEnumerationChanges changes;
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        if (!present.contains(it.key()))
            changes.removed.append(it.value());
    for (auto it = present.cbegin(); it != present.cend(); ++it)
        if (!known.contains(it.key()))
            changes.attached.append(it.value());
    const auto byPath = [](const HidDeviceInfo &a, const HidDeviceInfo &b) {
        return a.path < b.path;
    };
    std::sort(changes.removed.begin(), changes.removed.end(), byPath);
    std::sort(changes.attached.begin(), changes.attached.end(), byPath);
    return changes;
}
