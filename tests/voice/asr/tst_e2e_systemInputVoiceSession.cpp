// Voice typing from the system input, end to end on a real sound server: the receiver family's
// microphone is the default input of a PulseAudio server whose source is a pipe, the audio backend
// is the real one, and the AIUI service is the local peer. Spoken words written into the pipe must
// reach the peer byte for byte, and the recognised text is pasted.
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/audio/AudioInput.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/AIUIPeer.h"
#include "support/FakeClipboard.h"
#include "support/PulseServer.h"
#include "support/ServiceProcess.h"
#include "support/TestEnvironment.h"
#include "support/VoiceSessionRig.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/overlay/SpeechParsingManager.h"

#include <QSignalSpy>
#include <QTest>

class tst_e2e_systemInputVoiceSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spokenWordsReachThePeerAndArePasted();
};

void tst_e2e_systemInputVoiceSession::spokenWordsReachThePeerAndArePasted()
{
    if (!ServiceProcess::available(QString::fromLatin1(PulseServer::kProgram)) ||
        !PulseServer::missingSpeechTools().isEmpty())
        QSKIP("pulseaudio, espeak-ng or sox is missing (scripts/install-deps)");
    const int frameBytes = XVAudioQueueCapture::kBufferBytes;
    QByteArray speech = PulseServer::spokenPcm(QStringLiteral("Lumora, paste this sentence"));
    speech.chop(speech.size() %
                frameBytes); // whole buffers: the one cut at the release is not sent
    QVERIFY(speech.size() >= 10 * frameBytes);
    const int frames = int(speech.size() / frameBytes);
    const QString words = QStringLiteral("粘贴这句话");

    TestEnvironment env;
    PulseServer pulse;
    QVERIFY(pulse.start());
    AIUIPeer peer;
    env.defaults()->setString(QStringLiteral("127.0.0.1"), XVAIUIWebApiAsrService::kHostKey);
    env.defaults()->setInteger(peer.start(), XVAIUIWebApiAsrService::kPortKey);
    peer.addReply(AIUIPeer::When::OnOpen, AIUIPeer::started());
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("rpl", {words}, false), 0,
                  frames);
    peer.addReply(AIUIPeer::When::AfterAudioFrame, AIUIPeer::result("apd", {words}, false), 0,
                  frames);
    peer.addReply(AIUIPeer::When::AfterEndMarker, AIUIPeer::result("apd", {words}, true));

    XVAIUIWebApiAsrService engine;
    VoiceSessionRig rig;
    rig.liveEngine = &engine;
    // The real system input, and a receiver family whose microphone is one of its devices.
    setLinuxMediaModuleDirs({QStringLiteral(LUMORA_MODULE_DIR)});
    Platform::install<AudioInput>(createLinuxAudioInput());
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setDevieType(3);
    QSignalSpy finished(&engine, &XVWebSocketAsrEngine::sessionFinished);

    rig.key(0x21); // voice typing pressed
    QTRY_VERIFY(engine.audioQueueCapture() && engine.audioQueueCapture()->isRecording());
    QVERIFY(pulse.write(speech));
    QTRY_COMPARE_WITH_TIMEOUT(peer.audioFrames().size(), frames, 10000);
    QTRY_COMPARE(rig.sp->getOrResultStr(), words);

    rig.key(0x22); // released
    QCOMPARE(rig.clipboard->string(), words);
    QCOMPARE(rig.receiverWrites(), QStringList{"0a04830119000000"}); // Ctrl+V, type-3 receiver
    QVERIFY(finished.wait());
    QVERIFY(peer.audioFrames().join() == speech);
    QCOMPARE(peer.endMarkers(), 1);
    QCOMPARE(peer.framesAfterEndMarker(), 0);
}

QTEST_MAIN(tst_e2e_systemInputVoiceSession)
#include "tst_e2e_systemInputVoiceSession.moc"
