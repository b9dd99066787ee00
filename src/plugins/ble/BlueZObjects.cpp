#include "plugins/ble/BlueZObjects.h"

#include <QRegularExpression>

namespace {
const QString kDevice = QStringLiteral("org.bluez.Device1");
} // namespace

QList<BlePeripheral> connectedPeripheralsOffering(const BlueZObjects &objects,
                                                  const QString &serviceUuid)
{
    QList<BlePeripheral> found;
    const QString wanted = BleCentral::uuidText(serviceUuid);
    for (const BlueZInterfaces &interfaces : objects) {
        const auto device = interfaces.constFind(kDevice);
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

QString addressOfDevicePath(const QString &path)
{
    static const QRegularExpression device(
        QStringLiteral("^/org/bluez/[^/]+/dev_([0-9A-Fa-f]{2}(_[0-9A-Fa-f]{2}){5})$"));
    const QRegularExpressionMatch m = device.match(path);
    return m.hasMatch() ? m.captured(1).replace(QLatin1Char('_'), QLatin1Char(':')).toUpper()
                        : QString();
}

std::optional<QVariantMap> deviceWithAddress(const BlueZObjects &objects, const QString &address)
{
    for (const BlueZInterfaces &interfaces : objects) {
        const auto device = interfaces.constFind(kDevice);
        if (device != interfaces.cend() && device->value(QStringLiteral("Address"))
                                                   .toString()
                                                   .compare(address, Qt::CaseInsensitive) == 0)
            return device.value();
    }
    return std::nullopt;
}

BlueZDeviceChange deviceChangeOf(const QVariantMap &changed)
{
    BlueZDeviceChange change;
    for (const char *key : {"Name", "Alias"}) {
        const QVariant value = changed.value(QString::fromLatin1(key));
        if (value.isValid() && !change.name)
            change.name = value.toString();
    }
    const QVariant resolved = changed.value(QStringLiteral("ServicesResolved"));
    change.servicesUnresolved = resolved.isValid() && !resolved.toBool();
    const QVariant connected = changed.value(QStringLiteral("Connected"));
    change.disconnected = connected.isValid() && !connected.toBool();
    return change;
}
