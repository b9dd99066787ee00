#pragma once

#include <QtGlobal>

// Readings of the device-report bytes that the USB receiver and the Bluetooth LE mouse share.
namespace XVDeviceBytes {

// The byte's two lower-case hex digits read as a decimal number, up to the first non-digit
// (0x10 gives 10, 0x1a gives 1, 0xa1 gives 0).
int hexDigitsAsDecimal(quint8 b);

// Logs the sensor chip of byte 7 (its low nibble).
void logSensor(quint8 b7);
// Logs the sensor chip (low nibble) and the model (high nibble) of byte 7.
void logSensorAndModel(quint8 b7);

} // namespace XVDeviceBytes
