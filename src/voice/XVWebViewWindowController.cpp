#include "voice/XVWebViewWindowController.h"

#include "foundation/XVUserInfoData.h"

#include <QDebug>

XVWebViewWindowController *XVWebViewWindowController::sharedXVWebViewWindowController()
{
    static auto *instance = new XVWebViewWindowController();
    return instance;
}

bool XVWebViewWindowController::isGPTModelDevice() const
{
    static const int kModels[] = {1, 8, 17, 18, 19, 20, 21, 22, 23, 29, 30, 32};
    const int type = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->type();
    for (int model : kModels) {
        if (model == type)
            return true;
    }
    return false;
}

void XVWebViewWindowController::showWebView()
{
    // The page window itself comes with the AI page; until then the request is only logged.
    qInfo().noquote() << "AI page requested (isAiPress:" << m_isAiPress << ")";
}
