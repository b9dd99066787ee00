#pragma once

#include <QString>

class XVUserInfoData;

// Works out how the mouse is connected from the state of both links.
class XVMyUtils
{
public:
    // 0 not connected, 1 USB receiver only, 2 Bluetooth LE only, 3 both.
    static qint64 connectionModeFor(bool bleConnected, bool usbConnected);

    // Reads both links, logs the mode, stores it as `deviceConnectionMode` of the device record
    // and returns it.
    static qint64 getsTheConnectionModeOfTheCurrentDevice();
    // The same, for a USB link whose state the caller gives (the link itself), storing into
    // `store` (default: the shared settings store).
    static qint64 getsTheConnectionModeOfTheCurrentDevice(bool hidDeviceConnected,
                                                          XVUserInfoData *store = nullptr);

    // Does nothing.
    static void openWebPageWithUrlString(const QString &urlString);
};
