#include "voice/XVAudioMonitorService.h"

#include "device/XVHidapiManager.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/XVVoiceAuthorizeManager.h"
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
const char kProductWebsiteKey[] = "voice/productWebsiteURL";
const char kProductWebsiteDefault[] = "https://www.lumora.example";

QString loc(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

// Receiver families whose M key is a function key rather than the laser pointer.
bool mKeyIsFunctionKey()
{
    const int devieType = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->devieType();
    return devieType == 1 || devieType == 3 || devieType == 4 || devieType == 6;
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
}

XVAudioMonitorService::~XVAudioMonitorService() = default;

QString XVAudioMonitorService::productWebsiteURL()
{
    return UserDefaults::standardUserDefaults()->stringForKey(
        QString::fromLatin1(kProductWebsiteKey), QString::fromLatin1(kProductWebsiteDefault));
}

void XVAudioMonitorService::hidCallbackType(qint64 code)
{
    aiPagePreStep(code);
    switch (code) {
    case 2:
        if (XVCmdService::sharedXVCmdService()->openFileWithCmdPath(productWebsiteURL(), QString()))
            m_prompt->dismissSpeechView();
        else
            m_prompt->dismissWithFinishString(loc("打开失败"));
        break;
    case 24:
    case 33:
    case 35:
    case 37:
    case 49:
        m_pressType = code;
        beginAsr();
        break;
    case 30:
        m_pressType = 33;
        if (m_prompt->isShow()) {
            m_prompt->changePromptImgByType(30);
        } else {
            m_prompt->showSpeechView(loc("切换到打字模式"), 30, 0);
            m_prompt->dismissSpeechView(0.8);
        }
        break;
    case 31:
        m_pressType = 37;
        if (m_prompt->isShow()) {
            m_prompt->changePromptImgByType(31);
        } else {
            m_prompt->showSpeechView(loc("切换到翻译模式"), 31, 0);
            m_prompt->dismissSpeechView(0.8);
        }
        break;
    case 32:
    case 34:
    case 36:
    case 38:
    case 50:
        m_hid->setTheLastPcmPack(true);
        m_pressType = code;
        endAsr();
        break;
    case 39:
        mKeyDown();
        break;
    case 40:
        mKeyUp();
        break;
    case 41:
        XVPartialZoomViewShow::sharedXVPartialZoomViewShow()->showView();
        break;
    case 48:
        XVPartialZoomViewShow::sharedXVPartialZoomViewShow()->dismissView();
        break;
    case 65:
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
    const bool commandOrSearch = code == 35 || code == 65;
    const bool translateOnType18 =
        code == 37 && XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->type() == 18;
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
    if (index == 3 || index == 4) {
        m_pressType = 39;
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
        // The M key's release does not mark the receiver's last audio packet.
        m_pressType = 40;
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
    m_hadStart = false;

    // Presses closer than a second are refused, and a refused press restarts the second.
    const double now = double(Platform::get<Clock>()->now().toMSecsSinceEpoch()) / 1000.0;
    if (m_startTime > 0) {
        const double elapsed = now - m_startTime;
        m_startTime = now;
        if (elapsed < 1.0) {
            m_prompt->showSpeechView(loc("点击太快了"), m_pressType, 0);
            m_prompt->dismissSpeechView(0.5);
            return;
        }
    }
    m_startTime = now;
    m_hadStart = true;
    const quint64 session = ++m_session;

    if (m_pressType != 24)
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

    m_spManager->showWithType(m_pressType == 37);

    if (!engine) {
        qWarning().noquote() << "voice session: no recognition engine for number"
                             << m_currentASRLanguageType;
        return;
    }
    QPointer<XVAudioMonitorService> self(this);
    engine->beginAsrWithRecognitionLanguage(
        XVLanguageManager::sharedXVLanguageManager()->readAudioLanguageCode(),
        [self, session](bool ok, const QString &text, bool, qint64 status) {
            if (!self)
                return;
            auto deliver = [self, session, ok, text, status] {
                if (self && session == self->m_session)
                    self->onEngineReport(ok, text, status);
            };
            if (QThread::currentThread() == self->thread())
                deliver();
            else
                QMetaObject::invokeMethod(self.data(), deliver, Qt::QueuedConnection);
        });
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
    m_spManager->hiden();
    if (!m_hadStart) {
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
    m_hadStart = false;
}

void XVAudioMonitorService::dealWithAsrResult()
{
    using Kind = XVSessionResultAction::Kind;
    Kind kind = Kind::None; // 32, for a session begun with 24, asks for nothing
    switch (m_pressType) {
    case 34:
    case 50:
        kind = Kind::Typing;
        break;
    case 36:
        kind = Kind::Command;
        break;
    case 38:
        kind = Kind::Translation;
        break;
    case 40:
        kind = Kind::MKey;
        break;
    default:
        break;
    }
    XVSessionResultAction::act(kind, m_spManager, false, this);
}
