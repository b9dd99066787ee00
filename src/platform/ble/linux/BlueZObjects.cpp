#include "platform/ble/linux/BlueZObjects.h"

QList<BlePeripheral> connectedPeripheralsOffering(const BlueZObjects &objects,
                                                  const QString &serviceUuid)
{
    QList<BlePeripheral> found;
    const QString wanted = BleCentral::uuidText(serviceUuid);
    for (const BlueZInterfaces &interfaces : objects) {
        const auto device = interfaces.constFind(QStringLiteral("org.bluez.Device1"));
        if (device == interfaces.cend())
            continue;
        const QVariantMap &props = device.value();
        if (!props.value(QStringLiteral("Connected")).toBool())
            continue;
        bool offers = false;
        for (const QString &uuid : props.value(QStringLiteral("UUIDs")).toStringList())
            offers = offers || BleCentral::uuidText(uuid) == wanted;
        if (!offers)
            continue;
        QString name = props.value(QStringLiteral("Name")).toString();
        if (name.isEmpty())
            name = props.value(QStringLiteral("Alias")).toString();
        found.append(BlePeripheral{props.value(QStringLiteral("Address")).toString(), name});
    }
    return found;
}
