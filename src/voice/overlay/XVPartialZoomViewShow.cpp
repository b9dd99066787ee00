#include "voice/overlay/XVPartialZoomViewShow.h"

#include <QDebug>

XVPartialZoomViewShow *XVPartialZoomViewShow::sharedXVPartialZoomViewShow()
{
    static auto *instance = new XVPartialZoomViewShow();
    return instance;
}

void XVPartialZoomViewShow::showView()
{
    qInfo().noquote() << QStringLiteral("放大镜开启");
}

void XVPartialZoomViewShow::dismissView()
{
    qInfo().noquote() << QStringLiteral("放大镜关闭");
}
