#include "foundation/net/XVStatisticalEventModel.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/XVUserInfoData.h"

#include <QCoreApplication>
#include <QUuid>

XVStatisticalEventModel::XVStatisticalEventModel()
{
    // Machine facts. The platform name is the one the statistics server knows this client by.
    pcType = QStringLiteral("macOS");
    clientIp = xv_getIpv4Address();
    clientMac = xv_getMacAddress().value_or(QString());
    // The running app sets its version at start; anything else built with it reports the build's.
    clientVersion = QCoreApplication::applicationVersion();
    if (clientVersion.isEmpty())
        clientVersion = QStringLiteral(LUMORA_VERSION);
    // Product facts.
    channelName = QStringLiteral("苹果电脑");
    deviceType = QStringLiteral("MOUSE");
    XVMouseInfoItem *item = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    deviceVid = QString::number(item->vid());
    devicePid = QString::number(item->pid());
    // Event identity.
    eventTarget = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}
