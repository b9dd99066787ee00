// Voice typing over Bluetooth LE, end to end: the fake mouse is connected by the real link, its
// key and voice messages go through the real parser to the session controller and the AIUI
// engine, which streams the decoded PCM to the local AIUI peer; the final result is pasted and the
// paste packet is written to the mouse's data characteristic.
#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "device/XVHidHelper.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/AIUIPeer.h"
#include "support/FakeBleCentral.h"
#include "support/FakeClipboard.h"
#include "support/LogRecorder.h"
#include "support/RecognisableSecrets.h"
#include "support/ScopedHook.h"
#include "support/TestEnvironment.h"
#include "voice/XVActionManager.h"
#include "voice/XVAudioMonitorServiceForBLE.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/overlay/SpeechParsingManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString kMouse = QStringLiteral("C0:FF:EE:00:00:01");
const QByteArray kPastePacket = QByteArray::fromHex("0f05a1011901"); // Control+V on Linux
const QByteArray kInfoRequest = QByteArray::fromHex("0f04a00000");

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

QTEST_MAIN(tst_e2e_bleVoiceSession)
#include "tst_e2e_bleVoiceSession.moc"
