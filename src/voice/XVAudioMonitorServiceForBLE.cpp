#include "voice/XVAudioMonitorServiceForBLE.h"

#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/XVHidHelper.h"
#include "device/XVKeyEventCodes.h"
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
namespace Ble = XVKeyEventCode::Ble;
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
    link->setVoiceSessionCanceller([controller] { controller()->cancelAsr(); });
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
    case Ble::TypingDown:
    case Ble::CommandDown:
    case Ble::TranslationDown:
    case Ble::SecondTypingDown:
        m_pressType = code;
        beginAsr();
        break;
    case Ble::TypingUp:
    case Ble::CommandUp:
    case Ble::TranslationUp:
    case Ble::SecondTypingUp:
        m_pressType = code;
        endAsr();
        break;
    case Ble::MKeyDown:
        if (mKeyIndex() == 3 || mKeyIndex() == 4) {
            m_pressType = Ble::MKeyDown;
            beginAsr();
        }
        break;
    case Ble::MKeyUp:
        mKeyUp();
        break;
    case Ble::Search:
        if (!isAiPageModel())
            XVActionManager::searchButtonShortClickAction();
        break;
    default:
        break;
    }
}

void XVAudioMonitorServiceForBLE::aiPagePreStep(qint32 code)
{
    const bool commandOrSearch = code == Ble::CommandDown || code == Ble::Search;
    const bool translateOnType18 =
        code == Ble::TranslationDown && recordType() == XVModel::AiTranslationType;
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
        m_pressType = Ble::MKeyUp;
        endAsr();
        break;
    default:
        break;
    }
}

void XVAudioMonitorServiceForBLE::beginAsr()
{
    // One session at a time: the mouse streams one voice.
    if (m_gate.isActive()) {
        qInfo().noquote() << "已有1个语音引擎识别中，本个识别取消";
        return;
    }
    if (!m_gate.tryBegin()) {
        if (m_gate.anotherSessionRecords()) {
            qInfo().noquote() << "Voice key pressed again too soon; the prompt stays with the USB "
                                 "receiver's session";
            return;
        }
        m_prompt->showSpeechView(loc("点击太快了"), 0, m_pressType);
        m_prompt->dismissSpeechView(0.3);
        return;
    }
    m_sessionPressType = m_pressType;
    m_sessionActed = false;

    m_prompt->showSpeechView(loc("请说话······"), 0, m_pressType);

    m_currentASRLanguageType = XVActionService::getASRLanguageType();
    XVAsrEngine *engine = m_engines(m_currentASRLanguageType);
    if (engine)
        engine->setByBluetooth(true);

    m_spManager->showWithType(m_pressType == Ble::TranslationDown);

    if (!engine) {
        qWarning().noquote() << "Bluetooth voice session: no recognition engine for number"
                             << m_currentASRLanguageType;
        return;
    }
    // A report of an earlier session must not write into, or act on, the text of a later one.
    engine->beginAsrWithRecognitionLanguage(
        XVLanguageManager::sharedXVLanguageManager()->readAudioLanguageCode(),
        XVSessionGate::deliverer(this, &XVAudioMonitorServiceForBLE::m_gate, m_gate.session(),
                                 [](XVAudioMonitorServiceForBLE *self, bool ok, const QString &text,
                                    bool,
                                    qint64 status) { self->onEngineReport(ok, text, status); }));
}

void XVAudioMonitorServiceForBLE::onEngineReport(bool ok, const QString &text, qint64 status)
{
    qInfo().noquote() << QStringLiteral(">>> %1").arg(text);
    // A failed session, or one whose connection ended without a final result, awaits nothing.
    if (status == XVAsrEngine::StatusFailure)
        m_sessionActed = true;
    if (!ok)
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
    if (m_gate.superseded()) {
        // The text, the prompt and the engine's connection are the later session's now; this
        // session's connection was dropped when it began, so no final result will come.
        qInfo().noquote() << "A later voice session of the USB receiver holds the engine; the "
                             "released key ends only its own session";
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
    m_gate.end();
    m_sessionPressType = m_pressType;
    // The result is acted on when the engine reports its final result.
}

void XVAudioMonitorServiceForBLE::cancelAsr()
{
    const bool awaitingResult = m_gate.session() > 0 && !m_sessionActed;
    if (!m_gate.isActive() && !awaitingResult)
        return;
    qInfo().noquote() << "The mouse went away during a voice session; it is cancelled";
    if (!dropSession()) {
        // A later session (of the USB receiver) runs on the engine and the prompt now.
        qInfo().noquote() << "A later voice session holds the engine; it goes on";
        return;
    }
    m_spManager->hiden();
    m_prompt->dismissSpeechView();
    if (XVAsrEngine *engine = m_engines(m_currentASRLanguageType))
        engine->cancelAsr();
}

bool XVAudioMonitorServiceForBLE::dropSession()
{
    const bool holdsSharedParts = m_gate.holdsSharedParts();
    // Reports the engine still makes belong to no session, its final result included.
    m_gate.cancel();
    m_sessionActed = true;
    return holdsSharedParts;
}

void XVAudioMonitorServiceForBLE::dealWithAsrResultWithasrResultType(qint32 pressType)
{
    using Kind = XVSessionResultAction::Kind;
    Kind kind = Kind::None;
    switch (pressType) {
    case Ble::TypingUp:
    case Ble::SecondTypingUp:
        kind = Kind::Typing;
        break;
    case Ble::CommandUp:
        kind = Kind::Command;
        break;
    case Ble::TranslationUp:
        kind = Kind::Translation;
        break;
    case Ble::MKeyUp:
        kind = Kind::MKey;
        break;
    default:
        break;
    }
    XVSessionResultAction::act(kind, m_spManager, true, this);
}
