// Voice typing over the USB receiver with the iFlytek engine (number 1), end to end: the fake
// receiver's key reports drive the real session controller, the system input is a fake audio
// input, the iFlytek service is the local peer (which checks the signed address), and the text
// lands on the (fake) clipboard with the paste command written to the receiver.
#include "device/HidOrderService.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClipboard.h"
#include "support/FakeClock.h"
#include "support/FakeHidManager.h"
#include "support/FakePermissionBackend.h"
#include "support/IFlyPeer.h"
#include "support/TestEnvironment.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/asr/XViFlyWebApiAsrService.h"
#include "voice/overlay/SpeechParsingManager.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kReceiver = QStringLiteral("/dev/hidraw0");

QByteArray keyReport(quint8 code)
{
    QByteArray r(16, '\0');
    r[0] = 0x0A;
    r[5] = static_cast<char>(code);
    return r;
}

QByteArray pcm(char fill)
{
    return QByteArray(1280, fill);
}
} // namespace

class tst_e2e_usbVoiceTypingIFly : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pressSpeakReleasePastesTheText();
};

void tst_e2e_usbVoiceTypingIFly::pressSpeakReleasePastesTheText()
{
    TestEnvironment env;
    auto *hid = static_cast<FakeHidManager *>(
        Platform::install<HidManager>(std::make_unique<FakeHidManager>()));
    FakeAudioInput *audio = FakeAudioInput::install();
    auto *clipboard = static_cast<FakeClipboard *>(
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>()));
    auto *clock = static_cast<FakeClock *>(Platform::install<Clock>(std::make_unique<FakeClock>()));
    Platform::install<PermissionBackend>(std::make_unique<FakePermissionBackend>());

    IFlyPeer peer;
    peer.setExpectedDate(clock->now());
    UserDefaults *d = UserDefaults::standardUserDefaults();
    d->setString(QStringLiteral("ws"), XViFlyWebApiAsrService::kSchemeKey);
    d->setString(QStringLiteral("127.0.0.1"), XViFlyWebApiAsrService::kHostKey);
    d->setInteger(peer.start(), XViFlyWebApiAsrService::kPortKey);
    peer.addReply(JsonFramePeer::When::AfterFrame, IFlyPeer::result({"今天"}, false), 1);
    peer.addReply(JsonFramePeer::When::AfterFrame, IFlyPeer::result({"很好"}, false), 2);
    peer.addReply(JsonFramePeer::When::AfterLastFrame, IFlyPeer::result({"。"}, true));

    // The language table offers no language that the choice sends to engine 1 (traditional
    // Chinese or Cantonese in China), so the lookup stands in for that choice: it stores
    // number 1, which also selects the iFlytek column of the language table.
    XVUserInfoData::sharedXVUserInfoData()->setNetIPAddress(QStringLiteral("中国 广东省"));
    XVAudioMonitorService monitor(nullptr, nullptr, nullptr, [](qint64) -> XVAsrEngine * {
        XVLanguageManager::sharedXVLanguageManager()->setAsrLanguageType(1);
        return XVAsrEngine::engineWithNumber(1);
    });
    hid->attach(FakeHidManager::receiver(kReceiver, 0xABC8, 0xCA05));
    QVERIFY(hid->isOpen(kReceiver));
    hid->clearWrites();

    XViFlyWebApiAsrService *engine = XViFlyWebApiAsrService::sharedXViFlyWebApiAsrService();
    QSignalSpy finished(engine, &XVWebSocketAsrEngine::sessionFinished);
    QSignalSpy opened(&peer, &JsonFramePeer::clientOpened);

    QVERIFY(hid->sendInputReport(kReceiver, keyReport(0x21))); // voice typing pressed
    QVERIFY(opened.wait());
    QVERIFY(peer.accepted()); // the signature held
    QTRY_VERIFY(engine->audioQueueCapture() && engine->audioQueueCapture()->isRecording());
    QCOMPARE(engine->recognizationLanguage(), QStringLiteral("zh_cn"));
    const auto microphone = audio->lastQueue();
    QVERIFY(FakeAudioInput::deliver(microphone, pcm(1)));
    QVERIFY(FakeAudioInput::deliver(microphone, pcm(2)));
    QTRY_COMPARE(SpeechParsingManager::sharedSpeechParsingManager()->getOrResultStr(),
                 QStringLiteral("今天很好"));

    microphone->deliverAtStop = {pcm(3)};
    QVERIFY(hid->sendInputReport(kReceiver, keyReport(0x22))); // released
    QCOMPARE(clipboard->string(), QStringLiteral("今天很好"));
    QCOMPARE(hid->writesTo(kReceiver).size(), 1);
    QCOMPARE(hid->writesTo(kReceiver).first(),
             HidOrderService::getCmdAndVOrder(
                 8, XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()));

    QVERIFY(finished.wait());
    const QList<QJsonObject> frames = peer.frames();
    QCOMPARE(frames.size(), 3);
    QCOMPARE(frames[0].value("business").toObject().value("language").toString(),
             QStringLiteral("zh_cn"));
    QCOMPARE(frames[2].value("data").toObject().value("status").toInt(), 2);
    QCOMPARE(peer.lostReplies(), 0);
    QVERIFY(!engine->isConnected());
    QVERIFY(microphone->stopped);
}

QTEST_MAIN(tst_e2e_usbVoiceTypingIFly)
#include "tst_e2e_usbVoiceTypingIFly.moc"
