#include "voice/XVAudioMonitorServiceForBLE.h"

#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/XVHidHelper.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "voice/XVActionManager.h"
#include "voice/XVActionService.h"
#include "voice/XVSessionResultAction.h"
#include "voice/XVWebViewWindowController.h"
#include "voice/asr/XVAsrEngine.h"
#include "voice/asr/XVAudioObjectManager.h"
#include "voice/asr/XVWebSocketAsrEngine.h"
#include "voice/overlay/SpeechParsingManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QDebug>
#include <QPointer>
#include <QThread>

namespace {
QString loc(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}

uint mKeyIndex()
{
    return XVLanguageManager::sharedXVLanguageManager()->mKeyIndex();
}

int recordType()
{
    return XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->type();
}

bool isAiPageModel()
{
    return XVWebViewWindowController::sharedXVWebViewWindowController()->isGPTModelDevice();
}
} // namespace

XVAudioMonitorServiceForBLE *XVAudioMonitorServiceForBLE::sharedXVAudioMonitorServiceForBLE()
{
    static auto *instance = new XVAudioMonitorServiceForBLE();
    return instance;
}

void XVAudioMonitorServiceForBLE::installOnLink(BLEModel *link, BLETool *tool,
                                                ControllerAccessor controller)
{
    if (!link)
        link = BLEModel::sharedManager();
    if (!tool)
        tool = BLETool::sharedBLETool();
    if (!controller)
        controller = &XVAudioMonitorServiceForBLE::sharedXVAudioMonitorServiceForBLE;
    link->setVoiceControllerStarter([controller] { controller()->beginOMiraMonitorVid(0, 0); });
    // The mouse types the paste, Enter and Delete strokes itself when asked over its link.
    XVActionManager::setBleKeyStrokeSender([link](XVActionManager::BleKeyStroke stroke) {
        const XVHidHelper *helper = XVHidHelper::sharedManager();
        switch (stroke) {
        case XVActionManager::BleKeyStroke::Paste:
            link->sendData(helper->sendControlV());
            break;
        case XVActionManager::BleKeyStroke::Enter:
            link->sendData(helper->sendEnter());
            break;
        case XVActionManager::BleKeyStroke::Delete:
            link->sendData(helper->sendDel());
            break;
        }
    });
    XVWebSocketAsrEngine::setBluetoothPcmInstaller([tool](XVWebSocketAsrEngine::PcmBlock block) {
        tool->blePcmAudioCallBack(std::move(block));
    });
    tool->setAudioLevelHooks(
        [](const QByteArray &pcm) { XVAudioObjectManager::sharedManager()->isQuite(pcm); },
        [] { XVAudioObjectManager::sharedManager()->endAudioLevelCheck(); });
}

XVAudioMonitorServiceForBLE::XVAudioMonitorServiceForBLE(BLETool *tool, XVSpeechViewShow *prompt,
                                                         SpeechParsingManager *spManager,
                                                         EngineLookup engines)
    : m_tool(tool ? tool : BLETool::sharedBLETool())
    , m_prompt(prompt ? prompt : XVSpeechViewShow::sharedXVSpeechViewShow())
    , m_spManager(spManager ? spManager : SpeechParsingManager::sharedSpeechParsingManager())
    , m_engines(engines ? std::move(engines) : EngineLookup(&XVAsrEngine::engineWithNumber))
{}

XVAudioMonitorServiceForBLE::~XVAudioMonitorServiceForBLE() = default;

void XVAudioMonitorServiceForBLE::beginOMiraMonitorVid(qint32, qint32)
{
    QPointer<XVAudioMonitorServiceForBLE> self(this);
    m_tool->bleEventCallBack([self](qint32 code, const QString &, const QByteArray &) {
        if (self)
            self->hidCallbackType(code);
    });
}

void XVAudioMonitorServiceForBLE::hidCallbackType(qint32 code)
{
    aiPagePreStep(code);
    switch (code) {
    case 21:
    case 23:
    case 25:
    case 31:
        m_pressType = code;
        beginAsr();
        break;
    case 22:
    case 24:
    case 26:
    case 32:
        m_pressType = code;
        endAsr();
        break;
    case 27:
        if (mKeyIndex() == 3 || mKeyIndex() == 4) {
            m_pressType = 27;
            beginAsr();
        }
        break;
    case 28:
        mKeyUp();
        break;
    case 41:
        if (!isAiPageModel())
            XVActionManager::searchButtonShortClickAction();
        break;
    default:
        break;
    }
}

void XVAudioMonitorServiceForBLE::aiPagePreStep(qint32 code)
{
    const bool commandOrSearch = code == 23 || code == 41;
    const bool translateOnType18 = code == 25 && recordType() == 18;
    if ((commandOrSearch && isAiPageModel()) || translateOnType18) {
        XVWebViewWindowController *web =
            XVWebViewWindowController::sharedXVWebViewWindowController();
        web->setIsAiPress(commandOrSearch);
        web->showWebView();
    }
}

void XVAudioMonitorServiceForBLE::mKeyUp()
{
    switch (mKeyIndex()) {
    case 0:
        XVActionManager::sendEnterWithKeyBoard();
        break;
    case 1:
        XVActionManager::sendDelWithKeyBoard();
        break;
    case 2:
        XVActionManager::changeDpi();
        break;
    case 3:
    case 4:
        m_pressType = 28;
        endAsr();
        break;
    default:
        break;
    }
}

void XVAudioMonitorServiceForBLE::beginAsr()
{
    // One session at a time: the mouse streams one voice.
    if (m_hadStart) {
        qInfo().noquote() << "已有1个语音引擎识别中，本个识别取消";
        return;
    }
    const double now = double(Platform::get<Clock>()->now().toMSecsSinceEpoch()) / 1000.0;
    if (m_startTime > 0) {
        const double elapsed = now - m_startTime;
        m_startTime = now;
        if (elapsed < 1.0) {
            m_prompt->showSpeechView(loc("点击太快了"), 0, m_pressType);
            m_prompt->dismissSpeechView(0.3);
            return;
        }
    }
    m_startTime = now;
    m_hadStart = true;
    const quint64 session = ++m_session;
    m_sessionPressType = m_pressType;
    m_sessionActed = false;

    m_prompt->showSpeechView(loc("请说话······"), 0, m_pressType);

    m_currentASRLanguageType = XVActionService::getASRLanguageType();
    XVAsrEngine *engine = m_engines(m_currentASRLanguageType);
    if (engine)
        engine->setByBluetooth(true);

    m_spManager->showWithType(m_pressType == 25);

    if (!engine) {
        qWarning().noquote() << "Bluetooth voice session: no recognition engine for number"
                             << m_currentASRLanguageType;
        return;
    }
    QPointer<XVAudioMonitorServiceForBLE> self(this);
    engine->beginAsrWithRecognitionLanguage(
        XVLanguageManager::sharedXVLanguageManager()->readAudioLanguageCode(),
        [self, session](bool ok, const QString &text, bool, qint64 status) {
            if (!self)
                return;
            auto deliver = [self, session, ok, text, status] {
                if (self)
                    self->onEngineReport(session, ok, text, status);
            };
            if (QThread::currentThread() == self->thread())
                deliver();
            else
                QMetaObject::invokeMethod(self.data(), deliver, Qt::QueuedConnection);
        });
}

void XVAudioMonitorServiceForBLE::onEngineReport(quint64 session, bool ok, const QString &text,
                                                 qint64 status)
{
    qInfo().noquote() << QStringLiteral(">>> %1").arg(text);
    // A report of an earlier session must not write into, or act on, the text of a later one.
    if (!ok || session != m_session)
        return;
    switch (status) {
    case XVAsrEngine::StatusPartial:
        m_spManager->setContinueStr(text);
        break;
    case XVAsrEngine::StatusCommit:
        m_spManager->confirm();
        break;
    case XVAsrEngine::StatusFinal:
        if (m_sessionActed)
            break;
        m_sessionActed = true;
        // Before the release the session's type is its press code, which asks for nothing.
        dealWithAsrResultWithasrResultType(m_sessionPressType);
        break;
    default:
        break;
    }
}

void XVAudioMonitorServiceForBLE::endAsr()
{
    m_spManager->hiden();
    if (!m_hadStart) {
        m_prompt->dismissSpeechView();
        return;
    }
    m_prompt->dismissWithFinishString(loc("处理中..."));
    if (XVAsrEngine *engine = m_engines(m_currentASRLanguageType))
        engine->endAsr();
    m_hadStart = false;
    m_sessionPressType = m_pressType;
    // The result is acted on when the engine reports its final result.
}

void XVAudioMonitorServiceForBLE::dealWithAsrResultWithasrResultType(qint32 pressType)
{
    using Kind = XVSessionResultAction::Kind;
    Kind kind = Kind::None;
    switch (pressType) {
    case 22:
    case 32:
        kind = Kind::Typing;
        break;
    case 24:
        kind = Kind::Command;
        break;
    case 26:
        kind = Kind::Translation;
        break;
    case 28:
        kind = Kind::MKey;
        break;
    default:
        break;
    }
    XVSessionResultAction::act(kind, m_spManager, true, this);
}
