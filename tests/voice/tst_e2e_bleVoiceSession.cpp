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
#include "support/FakeClock.h"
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

    // Voice typing released, and the voice message that follows is the last one.
    void releaseTyping()
    {
        QVERIFY(central.notify(kMouse, FakeBleCentral::keyMessage(0x22)));
        QVERIFY(central.notify(kMouse, FakeBleCentral::voiceMessage(3)));
    }
};

// The receiver of the same mouse beside a rig: the shared receiver link, the system input,
// granted permissions and a USB controller on the rig's prompt and session text holder.
struct ReceiverSide
{
    explicit ReceiverSide(Rig &rig)
        : controller(XVHidapiManager::sharedXVHidapiManager(), &rig.prompt, &rig.sp, {},
                     [&rig] { return std::make_unique<XVAudioQueueCapture>(nullptr, &rig.prompt); })
    {
        XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0); // the Chinese texts
        // The link passes on only changes of a receiver's code, whatever an earlier test left.
        key(0xff);
        hid->clearWrites();
    }

    bool key(quint8 code) { return hid->sendInputReport(kReceiver, receiverKeyReport(code)); }
    QList<QByteArray> writes() const { return hid->writesTo(kReceiver); }
    // The receiver's paste command.
    static QByteArray pasteOrder()
    {
        return HidOrderService::getCmdAndVOrder(
            8, XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem());
    }

    FakeHidManager *hid = sharedReceiver();
    FakeAudioInput *audio = FakeAudioInput::install();
    PermissionBackend *permissions =
        Platform::install<PermissionBackend>(std::make_unique<FakePermissionBackend>());
    XVAudioMonitorService controller;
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
    void keysOfOneDeviceLeaveTheOtherDevicesSessionAlone_data();
    void keysOfOneDeviceLeaveTheOtherDevicesSessionAlone();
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
    ReceiverSide receiver(rig);
    XVAudioMonitorService &usb = receiver.controller;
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
        rig.releaseTyping();
        QTRY_COMPARE(peer.endMarkers(), 1);
        if (bleSession == QLatin1String("ended"))
            QTRY_COMPARE(finished.count(), 1);
    }
    QTRY_VERIFY(!rig.controller.hadStart());
    QVERIFY(rig.clipboard->string().isEmpty());

    // Voice typing held on the receiver: a new connection with the system input.
    const int connections = peer.connectionCount();
    QVERIFY(receiver.key(0x21));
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
    QVERIFY(receiver.key(0x22));
    QCOMPARE(rig.clipboard->string(), QStringLiteral("接着说"));
    QCOMPARE(receiver.writes(), QList<QByteArray>{ReceiverSide::pasteOrder()});
    QTRY_COMPARE(peer.endMarkers(), endMarkers + 1);
    peer.closeClient();
    QTRY_VERIFY(!rig.engine->isConnected());
}

void tst_e2e_bleVoiceSession::keysOfOneDeviceLeaveTheOtherDevicesSessionAlone_data()
{
    QTest::addColumn<bool>("mouseFirst"); // the mouse's key went first, else the receiver's
    // The first key is released before the other device's press and pressed again too soon,
    // rather than held throughout.
    QTest::addColumn<bool>("pressedAgain");
    QTest::newRow("mouse held, receiver pressed later") << true << false;
    QTest::newRow("receiver held, mouse pressed later") << false << false;
    QTest::newRow("mouse pressed again too soon under the receiver's session") << true << true;
    QTest::newRow("receiver pressed again too soon under the mouse's session") << false << true;
}

// A dual-mode mouse with a voice key on each link: the session begun last holds the engine, the
// prompt and the text, and the other device's press or release acts only on a session of its own.
void tst_e2e_bleVoiceSession::keysOfOneDeviceLeaveTheOtherDevicesSessionAlone()
{
    QFETCH(bool, mouseFirst);
    QFETCH(bool, pressedAgain);
    Rig rig;
    ReceiverSide receiver(rig);
    auto *clock = static_cast<FakeClock *>(Platform::install<Clock>(std::make_unique<FakeClock>()));
    XVAudioMonitorService &usb = receiver.controller;
    AIUIPeer &peer = rig.peer;
    rig.connectMouse();

    if (mouseFirst) {
        rig.pressTyping();
        if (pressedAgain) {
            rig.releaseTyping();
            QTRY_COMPARE(peer.endMarkers(), 1);
        }
    } else {
        QVERIFY(receiver.key(0x21));
        QTRY_VERIFY(rig.engine->isConnected());
        if (pressedAgain) {
            QVERIFY(receiver.key(0x22)); // pastes its empty text
            receiver.hid->clearWrites();
            rig.clipboard->clearContents();
        }
    }

    // The other device's voice key is held: a new connection, the prompt and the text are its.
    clock->advanceMs(300);
    const int connections = peer.connectionCount();
    if (mouseFirst) {
        QVERIFY(receiver.key(0x21));
        QVERIFY(usb.hadStart());
    } else {
        rig.pressTyping();
    }
    QTRY_COMPARE(peer.connectionCount(), connections + 1);
    QTRY_VERIFY(rig.engine->isConnected());
    QVERIFY(peer.sendText(AIUIPeer::result("rpl", {"接着说"}, false)));
    QTRY_COMPARE(rig.sp.getOrResultStr(), QStringLiteral("接着说"));
    const int endMarkers = peer.endMarkers();
    const int frames = peer.audioFrames().size();

    // The first device's key: pressed again within the second, and released.
    clock->advanceMs(300);
    if (mouseFirst) {
        if (pressedAgain) {
            QVERIFY(rig.central.notify(kMouse, FakeBleCentral::keyMessage(0x21)));
            QTRY_COMPARE(rig.controller.startTime(),
                         double(clock->now().toMSecsSinceEpoch()) / 1000.0);
        }
        rig.releaseTyping();
        QTRY_COMPARE(rig.controller.pressType(), 22);
        QVERIFY(!rig.controller.hadStart());
    } else {
        if (pressedAgain)
            QVERIFY(receiver.key(0x21));
        QVERIFY(receiver.key(0x22));
        QVERIFY(!usb.hadStart());
        QVERIFY(!usb.audioQueueCapture()->isRecording()); // its own level meter
    }

    // The held session goes on: its prompt (with nothing pending to dismiss it), its text, its
    // connection and its microphone, whose next audio reaches the service with no end before it.
    QVERIFY(rig.prompt.isShow());
    QCOMPARE(rig.prompt.tipTextView()->text(), QStringLiteral("请说话······"));
    QVERIFY(!rig.prompt.timer());
    QCOMPARE(rig.sp.getOrResultStr(), QStringLiteral("接着说"));
    QVERIFY(rig.clipboard->string().isEmpty());
    QVERIFY(receiver.writes().isEmpty());
    QCOMPARE(rig.central.dataWrites(kMouse), QList<QByteArray>{kInfoRequest});
    QVERIFY(rig.engine->isConnected());
    if (mouseFirst) {
        QVERIFY(usb.hadStart());
        QVERIFY(usb.audioQueueCapture()->isRecording());
        QVERIFY(rig.engine->audioQueueCapture()->isRecording());
        QVERIFY(FakeAudioInput::deliver(receiver.audio->lastQueue(), QByteArray(1280, 1)));
    } else {
        QVERIFY(rig.controller.hadStart());
        QVERIFY(rig.central.notify(kMouse, FakeBleCentral::voiceMessage(3)));
    }
    QTRY_COMPARE(peer.audioFrames().size(), frames + 1);
    QCOMPARE(peer.endMarkers(), endMarkers);

    // Its own release ends it as usual and pastes its text through its own link.
    if (mouseFirst) {
        QVERIFY(receiver.key(0x22));
        QCOMPARE(rig.prompt.tipTextView()->text(), QStringLiteral("处理中..."));
        QCOMPARE(rig.clipboard->string(), QStringLiteral("接着说"));
        QCOMPARE(receiver.writes(), QList<QByteArray>{ReceiverSide::pasteOrder()});
        QVERIFY(!usb.audioQueueCapture()->isRecording());
        QTRY_COMPARE(peer.endMarkers(), endMarkers + 1);
        peer.closeClient();
    } else {
        rig.releaseTyping();
        QTRY_COMPARE(peer.endMarkers(), endMarkers + 1);
        QVERIFY(peer.sendText(AIUIPeer::result("apd", {"接着说"}, true)));
        QTRY_COMPARE(rig.central.dataWrites(kMouse),
                     (QList<QByteArray>{kInfoRequest, kPastePacket}));
        QCOMPARE(rig.clipboard->string(), QStringLiteral("接着说"));
        QVERIFY(receiver.writes().isEmpty());
    }
    QTRY_VERIFY(!rig.engine->isConnected());
}

QTEST_MAIN(tst_e2e_bleVoiceSession)
#include "tst_e2e_bleVoiceSession.moc"
