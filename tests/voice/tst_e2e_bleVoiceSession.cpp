// Voice typing over Bluetooth LE, end to end: the fake mouse is connected by the real link, its
// key and voice messages go through the real parser to the session controller and the AIUI
// engine, which streams the decoded PCM to the local AIUI peer; the final result is pasted and the
// paste packet is written to the mouse's data characteristic.
#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/HidOrderService.h"
#include "device/SBCUtil.h"
#include "device/XVHidHelper.h"
#include "device/XVHidapiManager.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/AIUIPeer.h"
#include "support/FakeAudioInput.h"
#include "support/FakeBleCentral.h"
#include "support/FakeClipboard.h"
#include "support/FakeHidManager.h"
#include "support/FakePermissionBackend.h"
#include "support/LogRecorder.h"
#include "support/RecognisableSecrets.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"
#include "voice/XVActionManager.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/XVAudioMonitorServiceForBLE.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/overlay/SpeechParsingManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kMouse = QStringLiteral("C0:FF:EE:00:00:01");
const QByteArray kPastePacket = QByteArray::fromHex("0f05a1011901"); // Control+V on Linux
const QByteArray kInfoRequest = QByteArray::fromHex("0f04a00000");
const QString kReceiver = QStringLiteral("/dev/hidraw-dual");

QByteArray receiverKeyReport(quint8 code)
{
    QByteArray r(16, '\0');
    r[0] = 0x0A;
    r[5] = static_cast<char>(code);
    return r;
}

// The USB receiver of the same mouse, on the shared receiver link (the paste goes through it),
// so it is attached once for the whole process. Its family takes the voice from the system input.
FakeHidManager *sharedReceiver()
{
    static FakeHidManager *receiver = [] {
        auto fake = std::make_unique<FakeHidManager>();
        FakeHidManager *raw = fake.get();
        Platform::install<HidManager>(std::move(fake));
        XVHidapiManager::sharedXVHidapiManager();
        raw->attach(FakeHidManager::receiver(kReceiver, 0xABC8, 0xCA05));
        return raw;
    }();
    return receiver;
}

// A connected fake mouse on the real link, parser and controller, with Mandarin from a client in
// China (engine 3, AIUI) pointed at a local peer.
struct Rig
{
    TestEnvironment env;
    LogRecorder log;
    RecognisableSecrets secrets{env.defaults()};
    FakeClipboard *clipboard = static_cast<FakeClipboard *>(
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>()));
    XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
    AIUIPeer peer;
    FakeBleCentral central;
    SBCUtil sbc;
    BLETool tool{info, nullptr, &sbc};
    XVHidHelper helper;
    BLEModel link{&central, &tool, &helper, info, nullptr, BLEModel::Timing{10, 10, 10}};
    XVSpeechViewShow prompt;
    SpeechParsingManager sp;
    XVAudioMonitorServiceForBLE controller{&tool, &prompt, &sp};
    // Installing on the link points process-wide hooks at this test's link and parser.
    ScopedHook<XVActionManager::BleKeyStrokeSender> strokeHook{
        &XVActionManager::setBleKeyStrokeSender};
    ScopedHook<XVWebSocketAsrEngine::BluetoothPcmInstaller> pcmHook{
        &XVWebSocketAsrEngine::setBluetoothPcmInstaller};
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();

    Rig()
    {
        info->setNetIPAddress(QStringLiteral("中国 广东省"));
        XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(0);
        UserDefaults *d = UserDefaults::standardUserDefaults();
        d->setString(QStringLiteral("127.0.0.1"), XVAIUIWebApiAsrService::kHostKey);
        d->setInteger(peer.start(), XVAIUIWebApiAsrService::kPortKey);
        peer.setExpectedAppId(RecognisableSecrets::kAiuiAppId);
        peer.setExpectedApiKey(RecognisableSecrets::kAiuiApiKey);
        central.addMouse(kMouse, QStringLiteral("Lumora M1"));
        XVAudioMonitorServiceForBLE::installOnLink(&link, &tool, [this] { return &controller; });
    }

    // Connected; a second later the mouse is asked for its information and the controller starts.
    void connectMouse()
    {
        QTRY_VERIFY(link.connected());
        QTRY_VERIFY(bool(tool.eventCallBack()));
        QCOMPARE(central.dataWrites(kMouse), QList<QByteArray>{kInfoRequest});
        QTRY_COMPARE(info->mouseInfoItem()->sn(), QStringLiteral("zerva100c3d408f6"));
    }

    // Voice typing pressed: the engine connects and takes the mouse's audio.
    void pressTyping()
    {
        QVERIFY(central.notify(kMouse, FakeBleCentral::keyMessage(0x21)));
        QTRY_VERIFY(controller.hadStart());
        QTRY_VERIFY(engine->isConnected());
    }
};
} // namespace

class tst_e2e_bleVoiceSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressSpeakReleasePastesThroughTheMouse();
    void mouseGoneWhileSpeakingCancelsTheSession();
    void mouseGoneLeavesTheReceiversSessionRunning_data();
    void mouseGoneLeavesTheReceiversSessionRunning();
};

void tst_e2e_bleVoiceSession::pressSpeakReleasePastesThroughTheMouse()
{
    Rig rig;
    AIUIPeer &peer = rig.peer;
    FakeBleCentral &central = rig.central;
    peer.addReply(AIUIPeer::When::OnOpen, AIUIPeer::started());
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"你好"}, false), 0, 1);
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"你好", "世界"}, false),
                  0, 3);
    peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {"你好", "世界"}, true),
                  20);
    rig.connectMouse();
    rig.pressTyping();
    QCOMPARE(peer.queryValue(QStringLiteral("appid")), RecognisableSecrets::kAiuiAppId);
    QVERIFY(peer.signatureValid());
    QCOMPARE(peer.param().value(QStringLiteral("auth_id")).toString(),
             QStringLiteral("0000000000000000zerva100c3d408f6"));

    for (int i = 0; i < 3; ++i)
        QVERIFY(central.notify(kMouse, FakeBleCentral::voiceMessage(3)));
    QTRY_COMPARE(peer.audioFrames().size(), 3);
    for (const QByteArray &frame : peer.audioFrames())
        QCOMPARE(frame.size(), 3 * 256); // three SBC frames decoded to 16-bit PCM

    // Released: the next voice message is the last one; it ends the stream.
    QVERIFY(central.notify(kMouse, FakeBleCentral::keyMessage(0x22)));
    QTRY_VERIFY(!rig.controller.hadStart());
    QVERIFY(central.dataWrites(kMouse).size() == 1); // nothing pasted before the final result
    QVERIFY(central.notify(kMouse, FakeBleCentral::voiceMessage(3)));
    QTRY_COMPARE(peer.endMarkers(), 1);
    QVERIFY(central.notify(kMouse, FakeBleCentral::voiceMessage(3))); // dropped after the last

    // The final result: the text is pasted and the mouse is asked to type the paste shortcut.
    QTRY_COMPARE(central.dataWrites(kMouse).size(), 2);
    QCOMPARE(central.dataWrites(kMouse).last(), kPastePacket);
    QCOMPARE(rig.clipboard->string(), QStringLiteral("你好世界"));
    QCOMPARE(peer.audioFrames().size(), 3);
    QCOMPARE(peer.framesAfterEndMarker(), 0);

    // The whole session's log names no key, secret or app id, nor the signed address.
    QVERIFY(rig.log.messages().size() > 0);
    const QStringList leaks = RecognisableSecrets::leaks(rig.log.messages());
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
}

void tst_e2e_bleVoiceSession::mouseGoneWhileSpeakingCancelsTheSession()
{
    Rig rig;
    rig.peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"你好"}, false), 0,
                      1);
    QSignalSpy finished(rig.engine, &XVWebSocketAsrEngine::sessionFinished);
    QSignalSpy closed(&rig.peer, &AIUIPeer::clientClosed);
    rig.connectMouse();
    rig.pressTyping();
    QVERIFY(rig.central.notify(kMouse, FakeBleCentral::voiceMessage(3)));
    QTRY_COMPARE(rig.sp.getOrResultStr(), QStringLiteral("你好"));
    QVERIFY(rig.prompt.isShow());

    // The mouse disconnects with the key still held.
    rig.central.removeMouse(kMouse);
    QTRY_VERIFY(!rig.link.connected());
    QVERIFY(!rig.controller.hadStart());
    QVERIFY(!rig.prompt.isShow());
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(closed.count() > 0 || closed.wait());
    QVERIFY(!rig.engine->isConnected());
    // No end of stream asks the service for a result, and nothing is pasted.
    QCOMPARE(rig.peer.endMarkers(), 0);
    QCOMPARE(rig.peer.audioFrames().size(), 1);
    QCOMPARE(rig.central.dataWrites(kMouse), QList<QByteArray>{kInfoRequest});
    QVERIFY(rig.clipboard->string().isEmpty());
}

void tst_e2e_bleVoiceSession::mouseGoneLeavesTheReceiversSessionRunning_data()
{
    QTest::addColumn<QString>("bleSession");
    QTest::newRow("failed while the key was held") << QStringLiteral("failed");
    QTest::newRow("released, connection ended without a final result") << QStringLiteral("ended");
    QTest::newRow("released, final result still pending") << QStringLiteral("pending");
}

// A dual-mode mouse switched over to its receiver: the receiver's session runs on the same engine
// and prompt when the Bluetooth LE link finally notices the mouse is gone.
void tst_e2e_bleVoiceSession::mouseGoneLeavesTheReceiversSessionRunning()
{
    QFETCH(QString, bleSession);
    Rig rig;
    FakeHidManager *receiver = sharedReceiver();
    FakeAudioInput::install();
    Platform::install<PermissionBackend>(std::make_unique<FakePermissionBackend>());
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0); // the Chinese texts
    XVAudioMonitorService usb{
        XVHidapiManager::sharedXVHidapiManager(), &rig.prompt, &rig.sp, {}, [&rig] {
            return std::make_unique<XVAudioQueueCapture>(nullptr, &rig.prompt);
        }};
    QVERIFY(receiver->sendInputReport(kReceiver, receiverKeyReport(0xff))); // a neutral code
    receiver->clearWrites();
    AIUIPeer &peer = rig.peer;
    QSignalSpy finished(rig.engine, &XVWebSocketAsrEngine::sessionFinished);

    rig.connectMouse();
    rig.pressTyping();
    if (bleSession == QLatin1String("failed")) {
        peer.closeClient();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(rig.central.notify(kMouse, FakeBleCentral::keyMessage(0x22)));
    } else {
        peer.setCloseAfterEndMarker(bleSession == QLatin1String("ended"));
        QVERIFY(rig.central.notify(kMouse, FakeBleCentral::keyMessage(0x22)));
        QVERIFY(rig.central.notify(kMouse, FakeBleCentral::voiceMessage(3))); // the last one
        QTRY_COMPARE(peer.endMarkers(), 1);
        if (bleSession == QLatin1String("ended"))
            QTRY_COMPARE(finished.count(), 1);
    }
    QTRY_VERIFY(!rig.controller.hadStart());
    QVERIFY(rig.clipboard->string().isEmpty());

    // Voice typing held on the receiver: a new connection with the system input.
    const int connections = peer.connectionCount();
    QVERIFY(receiver->sendInputReport(kReceiver, receiverKeyReport(0x21)));
    QVERIFY(usb.hadStart());
    QTRY_VERIFY(rig.engine->audioQueueCapture() && rig.engine->audioQueueCapture()->isRecording());
    QCOMPARE(peer.connectionCount(), connections + 1);
    QVERIFY(peer.sendText(AIUIPeer::result("rpl", {"接着说"}, false)));
    QTRY_COMPARE(rig.sp.getOrResultStr(), QStringLiteral("接着说"));
    const int endMarkers = peer.endMarkers();

    rig.central.removeMouse(kMouse);
    QTRY_VERIFY(!rig.link.connected());
    // The receiver's session goes on: prompt, connection and microphone.
    QVERIFY(usb.hadStart());
    QVERIFY(rig.prompt.isShow());
    QCOMPARE(rig.prompt.tipTextView()->text(), QStringLiteral("请说话······"));
    QVERIFY(rig.engine->isConnected());
    QVERIFY(peer.clientConnected());
    QVERIFY(rig.engine->audioQueueCapture()->isRecording());
    QVERIFY(usb.audioQueueCapture()->isRecording());

    // Its release pastes through the receiver and ends the stream.
    QVERIFY(receiver->sendInputReport(kReceiver, receiverKeyReport(0x22)));
    QCOMPARE(rig.clipboard->string(), QStringLiteral("接着说"));
    QCOMPARE(receiver->writesTo(kReceiver),
             QList<QByteArray>{HidOrderService::getCmdAndVOrder(8, rig.info->mouseInfoItem())});
    QTRY_COMPARE(peer.endMarkers(), endMarkers + 1);
    peer.closeClient();
    QTRY_VERIFY(!rig.engine->isConnected());
}

QTEST_MAIN(tst_e2e_bleVoiceSession)
#include "tst_e2e_bleVoiceSession.moc"
