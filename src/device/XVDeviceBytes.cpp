#include "device/XVDeviceBytes.h"

#include <QDebug>
#include <QString>

int XVDeviceBytes::hexDigitsAsDecimal(quint8 b)
{
    const QString text = hexByte(b);
    int value = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

void XVDeviceBytes::logSensor(quint8 b7)
{
    static const char *const sensors[] = {"PAW3205",    "PAW3212", "FCT3065",
                                          "FCT3065-XY", "KA8",     "KA8-G2"};
    const int sensor = b7 & 0x0F;
    if (sensor >= 1 && sensor <= 6)
        qInfo().noquote() << QStringLiteral(">> byte[07]设备光电ic %1：%2")
                                 .arg(sensor)
                                 .arg(QLatin1String(sensors[sensor - 1]));
    else
        qInfo().noquote() << QStringLiteral(">> byte[07]设备光电ic：%1").arg(sensor);
}

void XVDeviceBytes::logSensorAndModel(quint8 b7)
{
    static const char *const models[] = {"K90", "T410", "S3", "S12", "S5", "TX260"};
    logSensor(b7);
    const int model = b7 >> 4;
    if (model <= 5)
        qInfo().noquote() << QStringLiteral(">> byte[07]设备型号 %1：%2")
                                 .arg(model)
                                 .arg(QLatin1String(models[model]));
    else
        qInfo().noquote() << QStringLiteral(">> byte[07]设备型号：%1").arg(model);
}
