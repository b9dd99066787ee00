#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Readings of the device-report bytes that the USB receiver and the Bluetooth LE mouse share.
namespace XVDeviceBytes {

// Byte i of a message or report as an unsigned value; callers check the length first.
inline quint8 byteAt(const QByteArray &data, int i)
{
    return static_cast<quint8>(data.at(i));
}

// A device byte as the two lower-case hex digits ("%02x") the links compare as text.
inline QString hexByte(quint8 b)
{
    return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0'));
}

// The byte's two lower-case hex digits read as a decimal number, up to the first non-digit
// (0x10 gives 10, 0x1a gives 1, 0xa1 gives 0).
int hexDigitsAsDecimal(quint8 b);

// Logs the sensor chip of byte 7 (its low nibble).
void logSensor(quint8 b7);
// Logs the sensor chip (low nibble) and the model (high nibble) of byte 7.
void logSensorAndModel(quint8 b7);

} // namespace XVDeviceBytes
