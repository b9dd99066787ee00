#include "voice/XVCmdService.h"

#include <QDebug>

XVCmdService *XVCmdService::sharedXVCmdService()
{
    static auto *instance = new XVCmdService();
    return instance;
}

bool XVCmdService::openFileWithCmdPath(const QString &path, const QString &cmdType)
{
    Q_UNUSED(cmdType)
    if (path.isNull())
        return false;
    qInfo().noquote() << QStringLiteral("打开：%1").arg(path);
    qInfo().noquote() << "XVCmdService: opening targets is not available yet";
    return false;
}
