#include "device/XVMyUtils.h"

#include "device/XVBleLinkState.h"
#include "device/XVHidapiManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"

#include <QDebug>

qint64 XVMyUtils::connectionModeFor(bool bleConnected, bool usbConnected)
{
    if (bleConnected && usbConnected)
        return 3;
    if (bleConnected)
        return 2;
    if (usbConnected)
        return 1;
    return 0;
}

qint64 XVMyUtils::getsTheConnectionModeOfTheCurrentDevice()
{
    // A USB link that was never created has no receiver.
    const XVHidapiManager *usb = XVHidapiManager::existingSharedXVHidapiManager();
    return getsTheConnectionModeOfTheCurrentDevice(usb && usb->hidDeviceConnected());
}

qint64 XVMyUtils::getsTheConnectionModeOfTheCurrentDevice(bool hidDeviceConnected,
                                                          XVUserInfoData *store)
{
    const qint64 mode =
        connectionModeFor(XVBleLinkState::current()->connected(), hidDeviceConnected);
    switch (mode) {
    case 3:
        qInfo().noquote() << "当前连接模式：双模";
        break;
    case 2:
        qInfo().noquote() << "当前连接模式：蓝牙";
        break;
    case 1:
        qInfo().noquote() << "当前连接模式：2.4G";
        break;
    default:
        qInfo().noquote() << "当前连接模式：未连接";
        break;
    }
    if (!store)
        store = XVUserInfoData::sharedXVUserInfoData();
    store->mouseInfoItem()->setDeviceConnectionMode(static_cast<int>(mode));
    return mode;
}

void XVMyUtils::openWebPageWithUrlString(const QString &) {}
