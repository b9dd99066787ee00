#include "support/VoiceSessionRig.h"

#include "device/XVHidapiManager.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/keys/KeySynthesizer.h"
#include "platform/network/Reachability.h"
#include "platform/workspace/Workspace.h"
#include "support/ClosedPort.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClipboard.h"
#include "support/FakeClock.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeHidManager.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeReachability.h"
#include "support/FakeWorkspace.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/overlay/XVSpeechViewShow.h"

const QString VoiceSessionRig::kReceiverPath = QStringLiteral("/dev/hidraw-voice");

namespace {
FakeHidManager *sharedReceiver()
{
    static FakeHidManager *receiver = [] {
        auto fake = std::make_unique<FakeHidManager>();
        FakeHidManager *raw = fake.get();
        Platform::install<HidManager>(std::move(fake));
        XVHidapiManager::sharedXVHidapiManager(); // binds the link to this receiver for good
        raw->attach(FakeHidManager::receiver(VoiceSessionRig::kReceiverPath));
        return raw;
    }();
    return receiver;
}

template <class Seam, class Fake> Fake *installFake()
{
    auto fake = std::make_unique<Fake>();
    Fake *raw = fake.get();
    Platform::install<Seam>(std::move(fake));
    return raw;
}
} // namespace

VoiceSessionRig::VoiceSessionRig(SpeechParsingManager::Translator translator)
{
    hid = sharedReceiver();
    usb = XVHidapiManager::sharedXVHidapiManager();
    clock = installFake<Clock, FakeClock>();
    audio = FakeAudioInput::install();
    clipboard = installFake<Clipboard, FakeClipboard>();
    permissions = installFake<PermissionBackend, FakePermissionBackend>();
    installFake<Reachability, FakeReachability>();
    workspace = installFake<Workspace, FakeWorkspace>();
    keys = installFake<KeySynthesizer, FakeKeySynthesizer>();
    globalEvents = installFake<GlobalEventMonitor, FakeGlobalEventMonitor>();
    // Command lookups and list requests end at once, on this machine.
    UserDefaults *defaults = UserDefaults::standardUserDefaults();
    defaults->setString(closedPortUrl(), QStringLiteral("server/apiBaseURL"));
    defaults->setString(closedPortUrl(QStringLiteral("/semantic")),
                        QStringLiteral("server/semanticAnalysisURL"));

    // The settings this road reads, as a type-6 receiver with default settings reports them.
    XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
    info->mouseInfoItem()->setDevieType(6);
    info->mouseInfoItem()->setType(5);
    info->setNetIPAddress(QString());
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    languages->setUiLanguageIndex(0); // the Chinese source texts
    languages->setAudioLanguageIndex(0);
    languages->setCopyCmdIndex(0);
    languages->setMKeyIndex(0);

    // The link passes on only codes that differ from the last one; start from a neutral one.
    hid->sendInputReport(kReceiverPath, keyReport(0xff));
    hid->clearWrites();

    prompt = std::make_unique<XVSpeechViewShow>();
    sp = std::make_unique<SpeechParsingManager>(std::move(translator));
    XVSpeechViewShow *promptRaw = prompt.get();
    service = std::make_unique<XVAudioMonitorService>(
        usb, promptRaw, sp.get(),
        [this](qint64 number) -> XVAsrEngine * {
            engineNumbers.append(number);
            return liveEngine ? liveEngine : &engine;
        },
        [promptRaw] { return std::make_unique<XVAudioQueueCapture>(nullptr, promptRaw); });
}

VoiceSessionRig::~VoiceSessionRig()
{
    service.reset();
    usb->setCallbackBlock({});
}

QByteArray VoiceSessionRig::keyReport(quint8 code)
{
    QByteArray r(16, '\0');
    r[0] = 0x0A;
    r[5] = static_cast<char>(code);
    return r;
}

void VoiceSessionRig::key(quint8 code)
{
    hid->sendInputReport(kReceiverPath, keyReport(code));
}

QStringList VoiceSessionRig::receiverWrites() const
{
    QStringList out;
    for (const QByteArray &w : hid->writesTo(kReceiverPath))
        out << QString::fromLatin1(w.toHex());
    return out;
}
