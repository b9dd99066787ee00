#include "voice/XVActionManager.h"

#include "device/XVHidapiManager.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/Platform.h"

#include <QDebug>

void XVActionManager::copyAndPasteResult(const QString &text, bool isBlueTooth)
{
    Clipboard *clipboard = Platform::get<Clipboard>();
    clipboard->clearContents();
    if (!clipboard->setString(text)) {
        qWarning().noquote() << "paste: the clipboard could not be written; nothing sent";
        return;
    }
    if (isBlueTooth) {
        qInfo().noquote() << "XVActionManager::copyAndPasteResult: no Bluetooth LE link yet";
        return;
    }
    const int cmd = XVLanguageManager::sharedXVLanguageManager()->copyCmdIndex() == 1 ? 1 : 8;
    XVHidapiManager::sharedXVHidapiManager()->hidRequestWriteCmd(cmd);
}

void XVActionManager::sendEnterWithModeIsBlueTooth(bool isBlueTooth)
{
    if (isBlueTooth) {
        qInfo().noquote() << "XVActionManager::sendEnterWithModeIsBlueTooth: no Bluetooth LE link yet";
        return;
    }
    XVHidapiManager::sharedXVHidapiManager()->sendEnterClick();
}

void XVActionManager::sendEnterWithKeyBoard()
{
    qInfo().noquote() << "XVActionManager::sendEnterWithKeyBoard: key synthesis not available yet";
}

void XVActionManager::sendDelWithKeyBoard()
{
    qInfo().noquote() << "XVActionManager::sendDelWithKeyBoard: key synthesis not available yet";
}

void XVActionManager::requestMatchingCmd(const QString &text)
{
    Q_UNUSED(text)
    qInfo().noquote() << "XVActionManager::requestMatchingCmd: voice commands not available yet";
}

void XVActionManager::searchButtonShortClickAction()
{
    qInfo().noquote() << "XVActionManager::searchButtonShortClickAction: not available yet";
}

QString XVActionManager::baiduFromCode(const QString &recognitionCode)
{
    if (recognitionCode == QLatin1String("minnanhua") || recognitionCode == QLatin1String("shanghaihua")
        || recognitionCode == QLatin1String("sichuanhua"))
        return QStringLiteral("zh");
    if (recognitionCode == QLatin1String("yueyu"))
        return QStringLiteral("yue");
    return recognitionCode;
}

void XVActionManager::requestTranslateText(const QString &text,
                                           std::function<void(const QString &)> success,
                                           std::function<void()> failure)
{
    if (text.isEmpty())
        return;
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    const QString from = baiduFromCode(languages->readAudioLanguageCode());
    const QString to = languages->readToLanguageCode();
    XVHttpRequestManager::sharedXVHttpRequestManager()->httpBaiduTranslateRequestWithQ(
        text, from, to,
        [success](const QString &translation) {
            if (success)
                success(translation);
        },
        [failure](const XVError &) {
            if (failure)
                failure();
        });
}
