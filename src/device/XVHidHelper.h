#pragma once

#include <QByteArray>

// Builders of the short command packets written to the mouse's data characteristic over
// Bluetooth LE: the device-information request, DPI, light and the key strokes the mouse types
// into the frontmost application. Unpadded; no state.
class XVHidHelper
{
public:
    static XVHidHelper *sharedManager();

    XVHidHelper() = default;
    XVHidHelper(const XVHidHelper &) = delete;
    XVHidHelper &operator=(const XVHidHelper &) = delete;

    // 0F 04 A0 00 00
    QByteArray sendGetBleInfo() const;
    // 0A 03 22 n (low 8 bits)
    QByteArray sendSetDpiNum(quint64 n) const;
    // 0F 03 30 n
    QByteArray sendSetRandomNumber(quint64 n) const;
    // 0F 05 A1 m 19 01: the mouse types the platform's paste modifier m with V (Control here,
    // Command on macOS).
    QByteArray sendControlV() const;
    // 0F 03 21 s
    QByteArray sendSetLedState(qint32 s) const;
    // 0A 05 A1 00 28 03
    QByteArray sendEnter() const;
    // 0A 05 A1 00 2A 03
    QByteArray sendDel() const;
    // 0F 03 23 s
    QByteArray sendSetURLState(qint32 s) const;
};
