// Voice typing from the system input in a language that goes to the system recogniser, end to end
// on a real sound server and the real offline recogniser: a recording written into the pipe source
// of the test's PulseAudio server is captured by the real audio backend, decoded by PocketSphinx
// with the "ja-JP" model of the data folder, and the text held at the release is pasted.
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/audio/AudioInput.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/speech/linux/OfflineSpeechRecognizer.h"
#include "support/FakeClipboard.h"
#include "support/PulseServer.h"
#include "support/ServiceProcess.h"
#include "support/SpeechTestData.h"
#include "support/TestEnvironment.h"
#include "support/VoiceSessionRig.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/asr/XVSystemAsrService.h"
#include "voice/overlay/SpeechParsingManager.h"

#include <QDir>
#include <QTest>

class tst_e2e_systemInputVoiceSessionOffline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordingIsRecognisedAndPasted();
};

void tst_e2e_systemInputVoiceSessionOffline::recordingIsRecognisedAndPasted()
{
    if (!ServiceProcess::available(QString::fromLatin1(PulseServer::kProgram)))
        QSKIP("pulseaudio is missing (scripts/install-deps)");
    if (!SpeechTestData::installed())
        QSKIP("pocketsphinx-en-us or pocketsphinx-testdata is missing (scripts/install-deps)");

    TestEnvironment env;
    QVERIFY(SpeechTestData::linkModel(
        QDir(env.dataPath()).filePath(QStringLiteral("speech-models/ja-JP"))));
    PulseServer pulse;
    QVERIFY(pulse.start());
    OfflineSpeechRecognizer::Options options;
    options.moduleDirs = {QStringLiteral(LUMORA_MODULE_DIR)};
    OfflineSpeechRecognizer recognizer(options);
    XVSystemAsrService engine(nullptr, &recognizer);
    VoiceSessionRig rig;
    rig.liveEngine = &engine;
    setLinuxMediaModuleDirs({QStringLiteral(LUMORA_MODULE_DIR)});
    Platform::install<AudioInput>(createLinuxAudioInput());
    XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->setDevieType(3); // microphone
    XVUserInfoData::sharedXVUserInfoData()->setNetIPAddress(QStringLiteral("日本 東京都"));
    XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(5); // "日语"

    rig.key(0x21); // voice typing pressed
    QCOMPARE(rig.engineNumbers, QList<qint64>{0});
    QCOMPARE(engine.localeIdentifier(), QStringLiteral("ja-JP"));
    QTRY_VERIFY(engine.audioEngine() && engine.audioEngine()->isRecording());
    // The recording, then half a second of quiet as the user stops speaking.
    QVERIFY(pulse.write(SpeechTestData::recording() + QByteArray(16000, '\0')));
    QTRY_COMPARE_WITH_TIMEOUT(rig.sp->getOrResultStr(), SpeechTestData::kGoForwardText, 120000);

    rig.key(0x22); // released: the text held is pasted
    QCOMPARE(rig.clipboard->string(), SpeechTestData::kGoForwardText);
    QCOMPARE(rig.receiverWrites(), QStringList{"0a04830119000000"}); // Ctrl+V, type-3 receiver
    QTRY_VERIFY_WITH_TIMEOUT(engine.recognitionTask() == 0, 60000);  // the final result came
}

QTEST_MAIN(tst_e2e_systemInputVoiceSessionOffline)
#include "tst_e2e_systemInputVoiceSessionOffline.moc"
