#include "voice/XVActionManager.h"

#include "device/XVHidapiManager.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/NSPasteboardMM.h"
#include "foundation/NSStringEncryption.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVSemanticAnalysisScene.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/workspace/Workspace.h"
#include "voice/XVCmdService.h"
#include "voice/XVHomeViewModel.h"
#include "voice/XVKeyboardEventManager.h"
#include "voice/XVWebViewWindowController.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QDebug>
#include <QUrl>

namespace {

constexpr quint16 kReturnKey = 36;
constexpr quint16 kDeleteKey = 51;
constexpr qint32 kControlModifier = 1;
constexpr qint32 kCommandModifier = 8;

XVActionManager::BleKeyStrokeSender &bleSender()
{
    static XVActionManager::BleKeyStrokeSender sender;
    return sender;
}

std::function<void()> &openAppHandler()
{
    static std::function<void()> handler;
    return handler;
}

XVSpeechViewShow *prompt()
{
    return XVSpeechViewShow::sharedXVSpeechViewShow();
}

QString openFailedText()
{
    return HLMLocalizedString::hlmAppLocalizedString(QStringLiteral("打开失败"));
}

// The prompt goes once the target opened, else it says so first.
void dismissOrFail(bool opened)
{
    if (opened)
        prompt()->dismissSpeechView();
    else
        prompt()->dismissWithFinishString(openFailedText());
}

// The first item whose words equal the cleaned text, case ignored; -1 when none.
qsizetype indexOfWords(const QList<XVVoiceCommandItem> &list, const QString &cleaned,
                       QString (XVVoiceCommandItem::*words)() const)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString w = (list[i].*words)();
        if (!w.isEmpty() && w.compare(cleaned, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void XVActionManager::setBleKeyStrokeSender(BleKeyStrokeSender sender)
{
    bleSender() = std::move(sender);
}

void XVActionManager::setOpenAppHandler(std::function<void()> handler)
{
    openAppHandler() = std::move(handler);
}

void XVActionManager::sendBle(BleKeyStroke stroke)
{
    if (!bleSender()) {
        qWarning().noquote() << "No Bluetooth LE link to send the key stroke" << int(stroke);
        return;
    }
    bleSender()(stroke);
}

void XVActionManager::copyAndPasteResult(const QString &text, bool isBlueTooth)
{
    Clipboard *clipboard = Platform::get<Clipboard>();
    clipboard->clearContents();
    if (!clipboard->setString(xv_textForPasting(text))) {
        qWarning().noquote() << "paste: the clipboard could not be written; nothing sent";
        return;
    }
    if (isBlueTooth) {
        sendBle(BleKeyStroke::Paste);
        return;
    }
    const qint32 cmd = XVLanguageManager::sharedXVLanguageManager()->copyCmdIndex() == 1
                           ? kControlModifier
                           : kCommandModifier;
    XVHidapiManager::sharedXVHidapiManager()->hidRequestWriteCmd(cmd);
}

void XVActionManager::sendEnterWithModeIsBlueTooth(bool isBlueTooth)
{
    if (isBlueTooth)
        sendBle(BleKeyStroke::Enter);
    else
        XVHidapiManager::sharedXVHidapiManager()->sendEnterClick();
}

void XVActionManager::sendDelWithModeIsBlueTooth(bool isBlueTooth)
{
    if (isBlueTooth)
        sendBle(BleKeyStroke::Delete);
    else
        XVHidapiManager::sharedXVHidapiManager()->sendDelClick();
}

void XVActionManager::sendEnterWithKeyBoard()
{
    XVKeyboardEventManager::sharedXVKeyboardEventManager()->postKeyboardEvent(kReturnKey, true);
}

void XVActionManager::sendDelWithKeyBoard()
{
    XVKeyboardEventManager::sharedXVKeyboardEventManager()->postKeyboardEvent(kDeleteKey, true);
}

void XVActionManager::changeDpi()
{
    NotificationCenter::defaultCenter()->postNotification(
        QLatin1String(XVNotifications::HadMKeyDpiChangeNotification));
}

XVActionManager::CommandMatch XVActionManager::matchingCmd(const QString &text,
                                                           const QList<XVVoiceCommandItem> &custom,
                                                           const QList<XVVoiceCommandItem> &myApps,
                                                           const QList<XVVoiceCommandItem> &common)
{
    const std::optional<QString> cleaned = deleteCharacters(text);
    if (!cleaned || cleaned->isEmpty())
        return {};
    if (const qsizetype i = indexOfWords(custom, *cleaned, &XVVoiceCommandItem::customCmd); i >= 0)
        return {MatchList::Custom, custom[i]};
    if (const qsizetype i = indexOfWords(myApps, *cleaned, &XVVoiceCommandItem::customCmd); i >= 0)
        return {MatchList::MyApps, myApps[i]};
    if (const qsizetype i = indexOfWords(common, *cleaned, &XVVoiceCommandItem::cmdWord); i >= 0)
        return {MatchList::Common, common[i]};
    return {};
}

void XVActionManager::openCommand(const XVVoiceCommandItem &item, std::function<void(bool)> done)
{
    XVCmdService::sharedXVCmdService()->openFileWithCmdPath(item.customName(), item.cmdType(),
                                                            std::move(done));
}

void XVActionManager::requestMatchingCmd(const QString &text)
{
    if (text.isEmpty())
        return;
    XVHomeViewModel *lists = XVHomeViewModel::sharedXVHomeViewModel();
    const CommandMatch match =
        matchingCmd(text, lists->getLocalCustomizeCmdList(), lists->getLocalMyAppsCmdList(),
                    lists->getLocalCommonCmdList());
    // The prompt stays until the desktop has said whether the target opened.
    switch (match.list) {
    case MatchList::Custom:
        openCommand(match.item, &dismissOrFail);
        return;
    case MatchList::MyApps:
        openCommand(match.item, [](bool opened) {
            if (!opened)
                prompt()->dismissWithFinishString(openFailedText());
            prompt()->dismissSpeechView();
        });
        return;
    case MatchList::Common:
        openCommand(match.item, [text](bool opened) {
            if (!opened)
                requestMatchingSemanticAnalysis(text);
            prompt()->dismissSpeechView();
        });
        return;
    case MatchList::None:
        requestMatchingSemanticAnalysis(text);
        return;
    }
}

void XVActionManager::openOrFail(const QString &address)
{
    XVCmdService::sharedXVCmdService()->openFileWithCmdPath(address, QString(), &dismissOrFail);
}

QString XVActionManager::searchAddressForText(const QString &text, uint searchEngineTag)
{
    switch (searchEngineTag) {
    case 1:
        return QStringLiteral("https://www.google.com/search?ei=x8XwWroFwtLzBbuOlbgH&q=") + text;
    case 2:
        return QStringLiteral(
                   "https://search.yahoo.co.jp/search;_ylt=A7dPSJLuXPVazicAct6JBtF7?ei=UTF-8&p=") +
               text;
    default:
        return QStringLiteral("https://www.baidu.com/s?ie=utf-8&wd=") + text;
    }
}

void XVActionManager::requestMatchingSemanticAnalysis(const QString &text)
{
    auto scene = std::make_shared<XVSemanticAnalysisScene>();
    scene->setMyParameters({{QStringLiteral("question"), text},
                            {QStringLiteral("engineid"), XVSemanticAnalysisScene::engineId()}});
    XVHttpRequestManager::sharedXVHttpRequestManager()->httpRequestWithScene(
        scene, [text](bool ok, const QVariant &value) {
            if (ok) {
                // Only a text is an address; anything else opens nothing.
                const QString address =
                    value.typeId() == QMetaType::QString ? value.toString() : QString();
                openOrFail(address);
                return;
            }
            const uint tag = XVLanguageManager::sharedXVLanguageManager()->searchEngineTag();
            openOrFail(searchAddressForText(text, tag));
        });
}

void XVActionManager::searchButtonShortClickAction()
{
    const QString productURL =
        XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->productURL();
    if (!productURL.isEmpty()) {
        qInfo().noquote() << "productURL:" << productURL;
        Platform::get<Workspace>()->openURL(QUrl(productURL).toEncoded(), {});
        return;
    }
    if (openAppHandler())
        openAppHandler()();
    else
        XVWebViewWindowController::sharedXVWebViewWindowController()->showWebView();
}

QString XVActionManager::baiduFromCode(const QString &recognitionCode)
{
    if (recognitionCode == QLatin1String("minnanhua") ||
        recognitionCode == QLatin1String("shanghaihua") ||
        recognitionCode == QLatin1String("sichuanhua"))
        return QStringLiteral("zh");
    if (recognitionCode == QLatin1String("yueyu"))
        return QStringLiteral("yue");
    // The engines' own codes ("main", "english", "zh-Hans", ...) are not Baidu language codes and
    // Baidu refuses them; let the service detect the source language instead.
    const QList<LanguageModel> targets =
        XVLanguageManager::sharedXVLanguageManager()->baiduTranslateArray();
    for (const LanguageModel &row : targets) {
        if (row.baidu() == recognitionCode)
            return recognitionCode;
    }
    return QStringLiteral("auto");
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
