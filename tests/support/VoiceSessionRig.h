#pragma once

#include "support/FakeEngine.h"
#include "voice/overlay/SpeechParsingManager.h"

#include <QByteArray>
#include <QList>
#include <memory>

class FakeAudioInput;
class FakeClipboard;
class FakeClock;
class FakeGlobalEventMonitor;
class FakeHidManager;
class FakeKeySynthesizer;
class FakePermissionBackend;
class FakeWorkspace;
class XVAudioMonitorService;
class XVHidapiManager;
class XVSpeechViewShow;

// A USB voice session on fakes: the shared receiver link on a simulated receiver, a scripted
// engine, fake clock, audio input, clipboard, permissions, workspace and key synthesiser, servers
// on a refusing loopback port, and a fresh prompt, session text holder and controller. Build it
// after the test's TestEnvironment.
//
// The receiver link is a process-wide single instance (the paste goes through it), so its
// simulated receiver is too: it is attached once and reused by every rig.
struct VoiceSessionRig
{
    static const QString kReceiverPath;

    // A null translator means the request manager's Baidu operation.
    explicit VoiceSessionRig(SpeechParsingManager::Translator translator = {});
    ~VoiceSessionRig();

    // The receiver's device report carrying key-event code `code` (information byte 0).
    static QByteArray keyReport(quint8 code);
    // Sends the key code through the simulated receiver.
    void key(quint8 code);
    // Output reports the receiver got since the rig was built, as lower-case hex.
    QStringList receiverWrites() const;

    FakeHidManager *hid = nullptr;
    XVHidapiManager *usb = nullptr;
    FakeClock *clock = nullptr;
    FakeAudioInput *audio = nullptr;
    FakeClipboard *clipboard = nullptr;
    FakePermissionBackend *permissions = nullptr;
    FakeWorkspace *workspace = nullptr;
    FakeKeySynthesizer *keys = nullptr;
    FakeGlobalEventMonitor *globalEvents = nullptr;
    FakeEngine engine;
    // When set, the controller gets this engine instead of the scripted one.
    XVAsrEngine *liveEngine = nullptr;
    QList<qint64> engineNumbers; // every number the controller asked an engine for
    std::unique_ptr<XVSpeechViewShow> prompt;
    std::unique_ptr<SpeechParsingManager> sp;
    std::unique_ptr<XVAudioMonitorService> service;
};
