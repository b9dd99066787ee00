#include "voice/XVAudioMonitorService.h"

#include "device/XVHidapiManager.h"
#include "device/XVKeyEventCodes.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVVoiceAuthorizeManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "voice/XVActionManager.h"
#include "voice/XVActionService.h"
#include "voice/XVCmdService.h"
#include "voice/XVSessionResultAction.h"
#include "voice/XVWebViewWindowController.h"
#include "voice/asr/XVAsrEngine.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/overlay/SpeechParsingManager.h"
#include "voice/overlay/XVPartialZoomViewShow.h"
#include "voice/overlay/XVRedDotViewShow.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QDebug>
#include <QPointer>
#include <QThread>

namespace {
namespace Usb = XVKeyEventCode::Usb;
const char kProductWebsiteKey[] = "voice/productWebsiteURL";
const char kProductWebsiteDefault[] = "https://www.lumora.example";

QString loc(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

// Receiver families whose M key is a function key rather than the laser pointer.
bool mKeyIsFunctionKey()
{
    return XVModel::mKeyIsFunctionKey(
        XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->devieType());
}

uint mKeyIndex()
{
    return XVLanguageManager::sharedXVLanguageManager()->mKeyIndex();
}
} // namespace

XVAudioMonitorService *XVAudioMonitorService::sharedXVAudioMonitorService()
{
    static auto *instance = new XVAudioMonitorService();
    return instance;
}

XVAudioMonitorService::XVAudioMonitorService(XVHidapiManager *hid, XVSpeechViewShow *prompt,
                                             SpeechParsingManager *spManager, EngineLookup engines,
                                             CaptureFactory captures)
    : m_hid(hid ? hid : XVHidapiManager::sharedXVHidapiManager())
    , m_prompt(prompt ? prompt : XVSpeechViewShow::sharedXVSpeechViewShow())
    , m_spManager(spManager ? spManager : SpeechParsingManager::sharedSpeechParsingManager())
    , m_engines(engines ? std::move(engines) : EngineLookup(&XVAsrEngine::engineWithNumber))
    , m_captures(captures ? std::move(captures)
                          : CaptureFactory([] { return std::make_unique<XVAudioQueueCapture>(); }))
{
    // Ask for the microphone and speech permissions up front, so the first press finds them.
    XVVoiceAuthorizeManager::sharedXVVoiceAuthorizeManager()->authorize({});
    QPointer<XVAudioMonitorService> self(this);
    m_hid->setCallbackBlock([self](bool, qint64 code) {
        if (self)
            self->hidCallbackType(code);
    });
    m_hid->setReceiverRemovedCallback([self](const QString &path) {
        if (self)
            self->receiverRemoved(path);
    });
}

XVAudioMonitorService::~XVAudioMonitorService() = default;

QString XVAudioMonitorService::productWebsiteURL()
{
    return UserDefaults::standardUserDefaults()->stringForKey(
        QString::fromLatin1(kProductWebsiteKey), QString::fromLatin1(kProductWebsiteDefault));
}

void XVAudioMonitorService::hidCallbackType(qint64 code)
{
    m_codeSource = m_hid->keySource();
    aiPagePreStep(code);
    switch (code) {
    case Usb::ProductPage:
        XVCmdService::sharedXVCmdService()->openFileWithCmdPath(
            productWebsiteURL(), QString(),
            [self = QPointer<XVAudioMonitorService>(this)](bool ok) {
                if (!self)
                    return;
                if (ok)
                    self->m_prompt->dismissSpeechView();
                else
                    self->m_prompt->dismissWithFinishString(loc("打开失败"));
            });
        break;
    case Usb::SilentSessionDown:
    case Usb::TypingDown:
    case Usb::CommandDown:
    case Usb::TranslationDown:
    case Usb::SecondTypingDown:
        if (fromAnotherReceiver())
            break;
        m_pressType = code;
        beginAsr();
        break;
    case Usb::SwitchToTyping:
        m_pressType = Usb::TypingDown;
        if (m_prompt->isShow()) {
            m_prompt->changePromptImgByType(Usb::SwitchToTyping);
        } else {
            m_prompt->showSpeechView(loc("切换到打字模式"), Usb::SwitchToTyping, 0);
            m_prompt->dismissSpeechView(0.8);
        }
        break;
    case Usb::SwitchToTranslation:
        m_pressType = Usb::TranslationDown;
        if (m_prompt->isShow()) {
            m_prompt->changePromptImgByType(Usb::SwitchToTranslation);
        } else {
            m_prompt->showSpeechView(loc("切换到翻译模式"), Usb::SwitchToTranslation, 0);
            m_prompt->dismissSpeechView(0.8);
        }
        break;
    case Usb::SilentSessionUp:
    case Usb::TypingUp:
    case Usb::CommandUp:
    case Usb::TranslationUp:
    case Usb::SecondTypingUp:
        if (fromAnotherReceiver())
            break;
        m_hid->setTheLastPcmPack(true);
        m_pressType = code;
        endAsr();
        break;
    case Usb::MKeyDown:
        mKeyDown();
        break;
    case Usb::MKeyUp:
        mKeyUp();
        break;
    case Usb::ZoomOn:
        XVPartialZoomViewShow::sharedXVPartialZoomViewShow()->showView();
        break;
    case Usb::ZoomOff:
        XVPartialZoomViewShow::sharedXVPartialZoomViewShow()->dismissView();
        break;
    case Usb::Search:
        if (!XVWebViewWindowController::sharedXVWebViewWindowController()->isGPTModelDevice())
            XVActionManager::searchButtonShortClickAction();
        break;
    default:
        break;
    }
}

void XVAudioMonitorService::aiPagePreStep(qint64 code)
{
    XVWebViewWindowController *web = XVWebViewWindowController::sharedXVWebViewWindowController();
    const bool commandOrSearch = code == Usb::CommandDown || code == Usb::Search;
    const bool translateOnType18 =
        code == Usb::TranslationDown &&
        XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->type() ==
            XVModel::AiTranslationType;
    if ((commandOrSearch && web->isGPTModelDevice()) || translateOnType18) {
        web->setIsAiPress(commandOrSearch);
        web->showWebView();
    }
}

void XVAudioMonitorService::mKeyDown()
{
    if (!mKeyIsFunctionKey()) {
        XVRedDotViewShow::sharedXVRedDotViewShow()->showView();
        return;
    }
    const uint index = mKeyIndex();
    if ((index == 3 || index == 4) && !fromAnotherReceiver()) {
        m_pressType = Usb::MKeyDown;
        beginAsr();
    }
}

void XVAudioMonitorService::mKeyUp()
{
    if (!mKeyIsFunctionKey()) {
        XVRedDotViewShow::sharedXVRedDotViewShow()->dismissView();
        return;
    }
    switch (mKeyIndex()) {
    case 0:
        XVActionManager::sendEnterWithKeyBoard();
        break;
    case 1:
        XVActionManager::sendDelWithKeyBoard();
        break;
    case 2:
        NotificationCenter::defaultCenter()->postNotification(
            QString::fromLatin1(XVNotifications::HadMKeyDpiChangeNotification));
        break;
    case 3:
    case 4:
        if (fromAnotherReceiver())
            break;
        // The M key's release does not mark the receiver's last audio packet.
        m_pressType = Usb::MKeyUp;
        endAsr();
        break;
    default:
        break;
    }
}

void XVAudioMonitorService::beginAsr()
{
    QPointer<XVAudioMonitorService> self(this);
    XVVoiceAuthorizeManager::sharedXVVoiceAuthorizeManager()->authorize([self] {
        if (self)
            self->startSession();
    });
}

void XVAudioMonitorService::startSession()
{
    m_hid->setTheLastPcmPack(false);
    m_gate.end();
    if (!m_gate.tryBegin()) {
        if (m_gate.anotherSessionRecords()) {
            qInfo().noquote() << "Voice key pressed again too soon; the prompt stays with the "
                                 "Bluetooth LE mouse's session";
            return;
        }
        m_prompt->showSpeechView(loc("点击太快了"), m_pressType, 0);
        m_prompt->dismissSpeechView(0.5);
        return;
    }
    m_sessionReceiver = m_codeSource;

    if (m_pressType != Usb::SilentSessionDown)
        m_prompt->showSpeechView(loc("请说话······"), m_pressType, 0);

    m_currentASRLanguageType = XVActionService::getASRLanguageType();
    XVAsrEngine *engine = m_engines(m_currentASRLanguageType);
    if (engine)
        engine->setByBluetooth(false);

    // A capture still running from an earlier press is stopped before the next one starts.
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    if (m_currentASRLanguageType != 1 && m_currentASRLanguageType != 2) {
        // Only the prompt's level meter uses this capture; the engines take their own audio.
        m_audioQueueCapture = m_captures();
        m_audioQueueCapture->startRecordWithBlock([](const QByteArray &) {});
    }

    m_spManager->showWithType(m_pressType == Usb::TranslationDown);

    if (!engine) {
        qWarning().noquote() << "voice session: no recognition engine for number"
                             << m_currentASRLanguageType;
        return;
    }
    engine->beginAsrWithRecognitionLanguage(
        XVLanguageManager::sharedXVLanguageManager()->readAudioLanguageCode(),
        XVSessionGate::deliverer(this, &XVAudioMonitorService::m_gate, m_gate.session(),
                                 [](XVAudioMonitorService *self, bool ok, const QString &text, bool,
                                    qint64 status) { self->onEngineReport(ok, text, status); }));
}

void XVAudioMonitorService::onEngineReport(bool ok, const QString &text, qint64 status)
{
    if (!ok)
        return;
    if (status == XVAsrEngine::StatusPartial)
        m_spManager->setContinueStr(text);
    else if (status == XVAsrEngine::StatusCommit)
        m_spManager->confirm();
    // Availability, final and failure reports change nothing: the release acts on what is held.
}

void XVAudioMonitorService::endAsr()
{
    if (m_gate.superseded()) {
        // The text, the prompt and the engine's connection are the later session's now.
        qInfo().noquote() << "A later voice session of the Bluetooth LE mouse holds the engine; "
                             "the released key ends only its own session";
        dropSession();
        return;
    }
    m_spManager->hiden();
    if (!m_gate.isActive()) {
        if (!m_gate.anotherSessionRecords())
            m_prompt->dismissSpeechView();
        return;
    }
    m_prompt->dismissWithFinishString(loc("处理中..."));
    if (XVAsrEngine *engine = m_engines(m_currentASRLanguageType))
        engine->endAsr();
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    dealWithAsrResult();
    // The session is over: a release arriving without its press must not act on it again.
    m_gate.end();
}

bool XVAudioMonitorService::fromAnotherReceiver() const
{
    if (!m_gate.isActive() || m_codeSource == m_sessionReceiver)
        return false;
    qInfo().noquote() << "A voice session is held by another USB receiver; the key is ignored";
    return true;
}

void XVAudioMonitorService::receiverRemoved(const QString &path)
{
    if (m_gate.isActive() && m_sessionReceiver == path)
        cancelAsr();
}

void XVAudioMonitorService::cancelAsr()
{
    if (!m_gate.isActive())
        return;
    qInfo().noquote() << "The USB receiver went away during a voice session; it is cancelled";
    if (!dropSession()) {
        // A later session (of the Bluetooth LE mouse) runs on the engine and the prompt now.
        qInfo().noquote() << "A later voice session holds the engine; it goes on";
        return;
    }
    m_spManager->hiden();
    m_prompt->dismissSpeechView();
    if (XVAsrEngine *engine = m_engines(m_currentASRLanguageType))
        engine->cancelAsr();
}

bool XVAudioMonitorService::dropSession()
{
    const bool holdsSharedParts = m_gate.holdsSharedParts();
    // Reports the engine still makes belong to no session.
    m_gate.cancel();
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    return holdsSharedParts;
}

void XVAudioMonitorService::dealWithAsrResult()
{
    using Kind = XVSessionResultAction::Kind;
    Kind kind = Kind::None; // the end of a silent session asks for nothing
    switch (m_pressType) {
    case Usb::TypingUp:
    case Usb::SecondTypingUp:
        kind = Kind::Typing;
        break;
    case Usb::CommandUp:
        kind = Kind::Command;
        break;
    case Usb::TranslationUp:
        kind = Kind::Translation;
        break;
    case Usb::MKeyUp:
        kind = Kind::MKey;
        break;
    default:
        break;
    }
    XVSessionResultAction::act(kind, m_spManager, false, this);
}
