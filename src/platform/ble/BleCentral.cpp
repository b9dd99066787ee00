#include "platform/ble/BleCentral.h"

#include <QRegularExpression>

QString BleCentral::uuidText(const QString &uuid)
{
    // The 16-bit UUIDs of the Bluetooth base range read as their four digits, as the mouse's
    // service "FFF0" is named everywhere else.
    static const QRegularExpression base(
        QStringLiteral("^0000([0-9A-F]{4})-0000-1000-8000-00805F9B34FB$"));
    QString text = uuid.trimmed().toUpper();
    if (text.startsWith(QLatin1Char('{')) && text.endsWith(QLatin1Char('}')))
        text = text.mid(1, text.size() - 2);
    const QRegularExpressionMatch m = base.match(text);
    return m.hasMatch() ? m.captured(1) : text;
}

QVariantMap BleAdvertisement::record() const
{
    QVariantMap record;
    if (!localName.isNull())
        record.insert(QStringLiteral("kCBAdvDataLocalName"), localName);
    if (!manufacturerData.isEmpty())
        record.insert(QStringLiteral("kCBAdvDataManufacturerData"), manufacturerData);
    if (!serviceData.isEmpty()) {
        QVariantMap data;
        for (auto it = serviceData.begin(); it != serviceData.end(); ++it)
            data.insert(it.key(), it.value());
        record.insert(QStringLiteral("kCBAdvDataServiceData"), data);
    }
    if (!serviceUuids.isEmpty())
        record.insert(QStringLiteral("kCBAdvDataServiceUUIDs"), serviceUuids);
    return record;
}
