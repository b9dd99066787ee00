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

#include <QTest>

namespace {
const QString kMouse = QStringLiteral("C0:FF:EE:00:00:01");
const QByteArray kPastePacket = QByteArray::fromHex("0f05a1011901"); // Control+V on Linux
} // namespace

class tst_e2e_bleVoiceSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressSpeakReleasePastesThroughTheMouse();
};

void tst_e2e_bleVoiceSession::pressSpeakReleasePastesThroughTheMouse()
{
    TestEnvironment env;
    LogRecorder log;
    RecognisableSecrets secrets(env.defaults());
    auto *clipboard = static_cast<FakeClipboard *>(
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>()));
    XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
    // Mandarin from a client in China: engine 3, AIUI.
    info->setNetIPAddress(QStringLiteral("中国 广东省"));
    XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(0);

    AIUIPeer peer;
    UserDefaults *d = UserDefaults::standardUserDefaults();
    d->setString(QStringLiteral("127.0.0.1"), XVAIUIWebApiAsrService::kHostKey);
    d->setInteger(peer.start(), XVAIUIWebApiAsrService::kPortKey);
    peer.setExpectedAppId(RecognisableSecrets::kAiuiAppId);
    peer.setExpectedApiKey(RecognisableSecrets::kAiuiApiKey);
    peer.addReply(AIUIPeer::When::OnOpen, AIUIPeer::started());
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"你好"}, false), 0, 1);
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"你好", "世界"}, false),
                  0, 3);
    peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {"你好", "世界"}, true),
                  20);

    FakeBleCentral central;
    central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    SBCUtil sbc;
    BLETool tool(info, nullptr, &sbc);
    XVHidHelper helper;
    BLEModel link(&central, &tool, &helper, info, nullptr, BLEModel::Timing{10, 10, 10});
    XVSpeechViewShow prompt;
    SpeechParsingManager sp;
    XVAudioMonitorServiceForBLE controller(&tool, &prompt, &sp);
    // Installing on the link points process-wide hooks at this test's link and parser.
    ScopedHook strokeHook(&XVActionManager::setBleKeyStrokeSender);
    ScopedHook pcmHook(&XVWebSocketAsrEngine::setBluetoothPcmInstaller);
    XVAudioMonitorServiceForBLE::installOnLink(&link, &tool, [&controller] { return &controller; });

    // Connected; a second later the mouse is asked for its information and the controller starts.
    QTRY_VERIFY(link.connected());
    QTRY_VERIFY(bool(tool.eventCallBack()));
    QCOMPARE(central.dataWrites(kMouse), QList<QByteArray>{QByteArray::fromHex("0f04a00000")});
    QTRY_COMPARE(info->mouseInfoItem()->sn(), QStringLiteral("zerva100c3d408f6"));

    // Voice typing pressed: the engine connects and takes the mouse's audio.
    QVERIFY(central.notify(kMouse, FakeBleCentral::keyMessage(0x21)));
    QTRY_VERIFY(controller.hadStart());
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    QTRY_VERIFY(engine->isConnected());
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
    QTRY_VERIFY(!controller.hadStart());
    QVERIFY(central.dataWrites(kMouse).size() == 1); // nothing pasted before the final result
    QVERIFY(central.notify(kMouse, FakeBleCentral::voiceMessage(3)));
    QTRY_COMPARE(peer.endMarkers(), 1);
    QVERIFY(central.notify(kMouse, FakeBleCentral::voiceMessage(3))); // dropped after the last

    // The final result: the text is pasted and the mouse is asked to type the paste shortcut.
    QTRY_COMPARE(central.dataWrites(kMouse).size(), 2);
    QCOMPARE(central.dataWrites(kMouse).last(), kPastePacket);
    QCOMPARE(clipboard->string(), QStringLiteral("你好世界"));
    QCOMPARE(peer.audioFrames().size(), 3);
    QCOMPARE(peer.framesAfterEndMarker(), 0);

    // The whole session's log names no key, secret or app id, nor the signed address.
    QVERIFY(log.messages().size() > 0);
    const QStringList leaks = RecognisableSecrets::leaks(log.messages());
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_e2e_bleVoiceSession)
#include "tst_e2e_bleVoiceSession.moc"
