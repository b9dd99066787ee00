// Voice typing over the USB receiver with the AIUI engine, end to end: the fake receiver's key
// reports drive the real session controller, the system input is a fake audio input, the AIUI
// service is the local peer, and the text lands on the (fake) clipboard with the paste command
// written to the receiver.
#include "device/HidOrderService.h"
#include "device/XVHidapiManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/AIUIPeer.h"
#include "support/FakeAudioInput.h"
#include "support/FakeClipboard.h"
#include "support/FakeClock.h"
#include "support/FakeHidManager.h"
#include "support/FakePermissionBackend.h"
#include "support/LogRecorder.h"
#include "support/RecognisableSecrets.h"
#include "support/SbcTestEncoder.h"
#include "support/TestEnvironment.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/overlay/SpeechParsingManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString kReceiver = QStringLiteral("/dev/hidraw0");
const QString kOther = QStringLiteral("/dev/hidraw5");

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

class tst_e2e_usbVoiceTypingAiui : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void pressSpeakReleasePastesTheText();
    void releaseBeforeTheConnectionOpensLeavesNoMicrophoneRunning();
    void unpluggingTheReceiverCancelsTheSession();
    void sessionBelongsToTheReceiverWhoseKeyStartedIt_data();
    void sessionBelongsToTheReceiverWhoseKeyStartedIt();
    // Last: it switches the device record to a receiver family that streams its own PCM.
    void receiverThatStreamsPcmEndsWithItsLastPacket();

private:
    // The shared instances live for the whole process, so the fakes behind them do too.
    std::unique_ptr<TestEnvironment> m_env;
    FakeHidManager *m_hid = nullptr;
    FakeAudioInput *m_audio = nullptr;
    FakeClipboard *m_clipboard = nullptr;
    FakeClock *m_clock = nullptr;
    std::unique_ptr<XVAudioMonitorService> m_monitor;
    std::unique_ptr<AIUIPeer> m_peer;
};

void tst_e2e_usbVoiceTypingAiui::initTestCase()
{
    m_env = std::make_unique<TestEnvironment>();
    m_hid = static_cast<FakeHidManager *>(
        Platform::install<HidManager>(std::make_unique<FakeHidManager>()));
    m_audio = FakeAudioInput::install();
    m_clipboard = static_cast<FakeClipboard *>(
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>()));
    m_clock = static_cast<FakeClock *>(Platform::install<Clock>(std::make_unique<FakeClock>()));
    Platform::install<PermissionBackend>(std::make_unique<FakePermissionBackend>());

    // Mandarin from a client in China: engine 3, AIUI.
    XVUserInfoData::sharedXVUserInfoData()->setNetIPAddress(QStringLiteral("中国 广东省"));
    m_monitor = std::make_unique<XVAudioMonitorService>();
    // A receiver family whose microphone is a system audio input (not one that streams PCM).
    m_hid->attach(FakeHidManager::receiver(kReceiver, 0xABC8, 0xCA05));
    QVERIFY(m_hid->isOpen(kReceiver));
    QVERIFY(XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->devieType() != 6);
}

void tst_e2e_usbVoiceTypingAiui::init()
{
    m_peer = std::make_unique<AIUIPeer>();
    UserDefaults *d = UserDefaults::standardUserDefaults();
    RecognisableSecrets secrets(d);
    m_peer->setExpectedAppId(RecognisableSecrets::kAiuiAppId);
    m_peer->setExpectedApiKey(RecognisableSecrets::kAiuiApiKey);
    d->setString(QStringLiteral("127.0.0.1"), XVAIUIWebApiAsrService::kHostKey);
    d->setInteger(m_peer->start(), XVAIUIWebApiAsrService::kPortKey);
    // Only the one receiver is plugged in, whatever a failed test left behind.
    m_hid->remove(kOther);
    if (!m_hid->isOpen(kReceiver))
        m_hid->attach(FakeHidManager::receiver(kReceiver, 0xABC8, 0xCA05));
    m_hid->clearWrites();
    m_clipboard->clearContents();
    // A second apart from the last press, so the debounce lets the next one through.
    m_clock->advanceMs(5000);
}

void tst_e2e_usbVoiceTypingAiui::pressSpeakReleasePastesTheText()
{
    LogRecorder log;
    AIUIPeer &peer = *m_peer;
    peer.addReply(AIUIPeer::When::OnOpen, AIUIPeer::started());
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"今天"}, false), 0, 1);
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"今天好"}, false), 0,
                  2);
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("apd", {"今天好"}, false), 0,
                  2);
    peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {"今天好"}, true), 20);
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    QSignalSpy finished(engine, &XVWebSocketAsrEngine::sessionFinished);

    const int queuesBefore = m_audio->queueCount();
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x21))); // voice typing pressed
    QVERIFY(m_monitor->hadStart());
    QTRY_VERIFY(engine->audioQueueCapture() && engine->audioQueueCapture()->isRecording());
    QCOMPARE(engine->recognizationLanguage(), QStringLiteral("main"));
    // The controller's level-meter capture, then the engine's own.
    QCOMPARE(m_audio->queueCount(), queuesBefore + 2);
    const auto microphone = m_audio->lastQueue();

    QVERIFY(FakeAudioInput::deliver(microphone, pcm(1)));
    QVERIFY(FakeAudioInput::deliver(microphone, pcm(2)));
    QTRY_COMPARE(SpeechParsingManager::sharedSpeechParsingManager()->getOrResultStr(),
                 QStringLiteral("今天好"));

    microphone->deliverAtStop = {pcm(3)};
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x22))); // released
    // The USB controller acts on the text at once.
    QCOMPARE(m_clipboard->string(), QStringLiteral("今天好"));
    QCOMPARE(m_hid->writesTo(kReceiver).size(), 1);
    QCOMPARE(m_hid->writesTo(kReceiver).first(),
             HidOrderService::getCmdAndVOrder(
                 8, XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()));

    // Meanwhile the engine ended its stream and waited for the final result before closing.
    QVERIFY(finished.wait());
    QCOMPARE(peer.audioFrames(), (QList<QByteArray>{pcm(1), pcm(2)}));
    QCOMPARE(peer.endMarkers(), 1);
    QCOMPARE(peer.lostReplies(), 0);
    QVERIFY(!engine->isConnected());
    for (int i = queuesBefore; i < m_audio->queueCount(); ++i)
        QVERIFY(m_audio->queue(i)->stopped);

    // The whole session's log names no key, secret or app id, nor the signed address.
    QVERIFY(log.messages().size() > 0);
    const QStringList leaks = RecognisableSecrets::leaks(log.messages());
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
}

void tst_e2e_usbVoiceTypingAiui::releaseBeforeTheConnectionOpensLeavesNoMicrophoneRunning()
{
    m_peer->addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {}, true));
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    QSignalSpy finished(engine, &XVWebSocketAsrEngine::sessionFinished);

    const int queuesBefore = m_audio->queueCount();
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x21)));
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x22))); // before any event is handled
    QVERIFY(!engine->isConnected());

    QVERIFY(finished.wait());
    QCOMPARE(m_peer->endMarkers(), 1);
    QVERIFY(m_peer->audioFrames().isEmpty());
    // Only the controller's level-meter capture was ever made, and it is stopped.
    QCOMPARE(m_audio->queueCount(), queuesBefore + 1);
    QVERIFY(m_audio->lastQueue()->stopped);
}

void tst_e2e_usbVoiceTypingAiui::unpluggingTheReceiverCancelsTheSession()
{
    AIUIPeer &peer = *m_peer;
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"今天"}, false), 0, 1);
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    XVSpeechViewShow *prompt = XVSpeechViewShow::sharedXVSpeechViewShow();
    QSignalSpy finished(engine, &XVWebSocketAsrEngine::sessionFinished);
    QSignalSpy closed(&peer, &AIUIPeer::clientClosed);

    const int queuesBefore = m_audio->queueCount();
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x21))); // voice typing held
    QTRY_VERIFY(engine->audioQueueCapture() && engine->audioQueueCapture()->isRecording());
    QVERIFY(FakeAudioInput::deliver(m_audio->lastQueue(), pcm(1)));
    QTRY_COMPARE(SpeechParsingManager::sharedSpeechParsingManager()->getOrResultStr(),
                 QStringLiteral("今天"));
    QVERIFY(prompt->isShow());

    // Pulled out with the key still held: its release never comes.
    m_hid->remove(kReceiver);
    QVERIFY(!m_monitor->hadStart());
    QTRY_VERIFY(!prompt->isShow());
    for (int i = queuesBefore; i < m_audio->queueCount(); ++i)
        QVERIFY(m_audio->queue(i)->stopped);
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(closed.count() > 0 || closed.wait());
    QVERIFY(!engine->isConnected());
    // No end of stream asks the service for a result, and nothing is pasted.
    QCOMPARE(peer.endMarkers(), 0);
    QCOMPARE(peer.audioFrames(), QList<QByteArray>{pcm(1)});
    QVERIFY(m_clipboard->string().isEmpty());
    QVERIFY(m_hid->writesTo(kReceiver).isEmpty());

    // Plugged in again, the same key is a new press.
    m_hid->attach(FakeHidManager::receiver(kReceiver, 0xABC8, 0xCA05));
    m_clock->advanceMs(5000);
    peer.setCloseAfterEndMarker(true);
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x21)));
    QVERIFY(m_monitor->hadStart());
    QVERIFY(prompt->isShow());
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x22)));
    QTRY_COMPARE(finished.count(), 2);
}

void tst_e2e_usbVoiceTypingAiui::sessionBelongsToTheReceiverWhoseKeyStartedIt_data()
{
    QTest::addColumn<int>("otherCode"); // what the other receiver sends during the session
    QTest::addColumn<bool>("holderUnplugged");
    for (const int code : {0x21, 0x22, 0x1e}) {
        const QByteArray hex = QByteArray::number(code, 16);
        QTest::addRow("other sends %s, holder unplugged", hex.constData()) << code << true;
        QTest::addRow("other sends %s, other unplugged", hex.constData()) << code << false;
    }
}

void tst_e2e_usbVoiceTypingAiui::sessionBelongsToTheReceiverWhoseKeyStartedIt()
{
    QFETCH(int, otherCode);
    QFETCH(bool, holderUnplugged);
    AIUIPeer &peer = *m_peer;
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"今天"}, false), 0, 1);
    peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {"今天"}, true));
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    XVSpeechViewShow *prompt = XVSpeechViewShow::sharedXVSpeechViewShow();
    QSignalSpy finished(engine, &XVWebSocketAsrEngine::sessionFinished);
    m_hid->attach(FakeHidManager::receiver(kOther, 0xABC8, 0xCA05));
    m_hid->clearWrites();

    const int queuesBefore = m_audio->queueCount();
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x21))); // voice typing held on A
    QTRY_VERIFY(engine->audioQueueCapture() && engine->audioQueueCapture()->isRecording());
    QVERIFY(FakeAudioInput::deliver(m_audio->lastQueue(), pcm(1)));
    QTRY_COMPARE(SpeechParsingManager::sharedSpeechParsingManager()->getOrResultStr(),
                 QStringLiteral("今天"));
    const int queues = m_audio->queueCount();

    // Well past the debounce, the other receiver sends a code: the session stays A's.
    m_clock->advanceMs(2000);
    QVERIFY(m_hid->sendInputReport(kOther, keyReport(quint8(otherCode))));
    QVERIFY(m_monitor->hadStart());
    QCOMPARE(peer.connectionCount(), 1);
    QCOMPARE(m_audio->queueCount(), queues);

    m_hid->remove(holderUnplugged ? kReceiver : kOther);
    if (holderUnplugged) {
        // A's key will never be released: the session ends as a cancelled one.
        QVERIFY(!m_monitor->hadStart());
        QTRY_VERIFY(!prompt->isShow());
        for (int i = queuesBefore; i < m_audio->queueCount(); ++i)
            QVERIFY(m_audio->queue(i)->stopped);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!engine->isConnected());
        QCOMPARE(peer.endMarkers(), 0);
        QVERIFY(m_clipboard->string().isEmpty());
        QVERIFY(m_hid->writes().isEmpty());
        return;
    }

    // B's removal leaves A's session running, and A's release acts on it.
    QVERIFY(m_monitor->hadStart());
    QVERIFY(prompt->isShow());
    QVERIFY(engine->isConnected());
    for (int i = queuesBefore; i < m_audio->queueCount(); ++i)
        QVERIFY(!m_audio->queue(i)->stopped);
    QCOMPARE(finished.count(), 0);
    QVERIFY(m_hid->sendInputReport(kReceiver, keyReport(0x22)));
    QVERIFY(!m_monitor->hadStart());
    QCOMPARE(m_clipboard->string(), QStringLiteral("今天"));
    QVERIFY(!m_hid->writesTo(kReceiver).isEmpty());
    QCOMPARE(m_hid->writesTo(kReceiver).last(),
             HidOrderService::getCmdAndVOrder(
                 8, XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()));
    QVERIFY(finished.wait());
    QCOMPARE(peer.endMarkers(), 1);
}

void tst_e2e_usbVoiceTypingAiui::receiverThatStreamsPcmEndsWithItsLastPacket()
{
    // This receiver family sends the mouse's voice as SBC audio reports.
    const QString streaming = QStringLiteral("/dev/hidraw1");
    m_hid->attach(FakeHidManager::receiver(streaming, 0xABC8, 0xCA01));
    QCOMPARE(XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->devieType(), 6);
    m_peer->addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {"好的"}, false), 0,
                     2);
    m_peer->addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("apd", {"好的"}, false), 0,
                     2);
    m_peer->addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {"好的"}, true));
    XVAIUIWebApiAsrService *engine = XVAIUIWebApiAsrService::sharedXVAIUIWebApiAsrService();
    QSignalSpy finished(engine, &XVWebSocketAsrEngine::sessionFinished);
    QSignalSpy opened(m_peer.get(), &AIUIPeer::clientOpened);
    const QByteArray voice = SbcTestEncoder::frames(2);

    QVERIFY(m_hid->sendInputReport(streaming, keyReport(0x21)));
    QVERIFY(opened.wait());
    QTRY_VERIFY(engine->isConnected());
    QVERIFY(m_hid->sendInputReport(streaming, voice));
    QVERIFY(m_hid->sendInputReport(streaming, voice));
    QTRY_COMPARE(SpeechParsingManager::sharedSpeechParsingManager()->getOrResultStr(),
                 QStringLiteral("好的"));

    QVERIFY(m_hid->sendInputReport(streaming, keyReport(0x22)));
    QCOMPARE(m_clipboard->string(), QStringLiteral("好的"));
    QCOMPARE(m_peer->endMarkers(), 0); // the receiver's last packet ends the stream
    QVERIFY(m_hid->sendInputReport(streaming, voice));

    QVERIFY(finished.wait());
    QCOMPARE(m_peer->endMarkers(), 1);
    // Two reports of two frames each, 128 samples a frame; the last packet's audio is not sent.
    QCOMPARE(m_peer->audioFrames().size(), 2);
    for (const QByteArray &frame : m_peer->audioFrames())
        QCOMPARE(frame.size(), 2 * SbcTestEncoder::kPcmBytesPerFrame);
}

QTEST_MAIN(tst_e2e_usbVoiceTypingAiui)
#include "tst_e2e_usbVoiceTypingAiui.moc"
