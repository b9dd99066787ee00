// Voice typing over Bluetooth LE in a language that goes to the system recogniser, end to end on
// the real offline recogniser: the fake mouse streams a real recording as SBC voice messages
// through the real link and parser to the session controller and engine 0, PocketSphinx decodes
// it with the model installed in the data folder for the session's locale, and the final text is
// pasted through the mouse.
#include "device/BLEModel.h"
#include "device/BLETool.h"
#include "device/SBCUtil.h"
#include "device/XVHidHelper.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/speech/linux/OfflineSpeechRecognizer.h"
#include "support/FakeBleCentral.h"
#include "support/FakeClipboard.h"
#include "support/LoadedLibraries.h"
#include "support/SbcTestEncoder.h"
#include "support/ScopedHook.h"
#include "support/SpeechTestData.h"
#include "support/TestEnvironment.h"
#include "voice/XVActionManager.h"
#include "voice/XVActionService.h"
#include "voice/XVAudioMonitorServiceForBLE.h"
#include "voice/asr/XVSystemAsrService.h"
#include "voice/asr/XVWebSocketAsrEngine.h"
#include "voice/overlay/SpeechParsingManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QDir>
#include <QTest>

namespace {
const QString kMouse = QStringLiteral("C0:FF:EE:00:00:02");
const QByteArray kPastePacket = QByteArray::fromHex("0f05a1011901"); // Control+V on Linux
} // namespace

class tst_e2e_bleVoiceSessionOffline : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void japaneseSessionIsRecognisedOnTheMachine();
};

void tst_e2e_bleVoiceSessionOffline::japaneseSessionIsRecognisedOnTheMachine()
{
    if (!SpeechTestData::installed())
        QSKIP("pocketsphinx-en-us or pocketsphinx-testdata is missing (scripts/install-deps)");
    TestEnvironment env;
    // A "ja-JP" model in the data folder: the English acoustic model with the recording's own
    // small language model. Through the mouse's codec (32-byte SBC frames, about 18 dB SNR) the
    // general US English language model no longer hears the first words right.
    QVERIFY(SpeechTestData::linkTurtleModel(
        QDir(env.dataPath()).filePath(QStringLiteral("speech-models/ja-JP"))));
    OfflineSpeechRecognizer::Options options;
    options.moduleDirs = {QStringLiteral(LUMORA_MODULE_DIR)};
    OfflineSpeechRecognizer recognizer(options);
    auto *clipboard = static_cast<FakeClipboard *>(
        Platform::install<Clipboard>(std::make_unique<FakeClipboard>()));

    // Japanese from a client outside China: engine 0 with the locale "ja-JP".
    XVUserInfoData *info = XVUserInfoData::sharedXVUserInfoData();
    info->setNetIPAddress(QStringLiteral("日本 東京都"));
    XVLanguageManager::sharedXVLanguageManager()->setAudioLanguageIndex(5); // "日语"
    QCOMPARE(XVActionService::getASRLanguageType(), 0);
    QCOMPARE(XVLanguageManager::sharedXVLanguageManager()->readAudioLanguageCode(),
             QStringLiteral("ja-JP"));

    FakeBleCentral central;
    central.addMouse(kMouse, QStringLiteral("Lumora M1"));
    SBCUtil sbc;
    BLETool tool(info, nullptr, &sbc);
    XVHidHelper helper;
    BLEModel link(&central, &tool, &helper, info, nullptr, BLEModel::Timing{10, 10, 10});
    XVSpeechViewShow prompt;
    SpeechParsingManager sp;
    // Engine 0 on this test's link: the mouse's name (no "oMira-") sends the audio from the mouse.
    XVSystemAsrService engine(info, &recognizer, nullptr, nullptr,
                              [&link] { return link.BLEName(); });
    QList<qint64> engineNumbers;
    XVAudioMonitorServiceForBLE controller(&tool, &prompt, &sp, [&](qint64 number) {
        engineNumbers << number;
        return &engine;
    });
    ScopedHook strokeHook(&XVActionManager::setBleKeyStrokeSender);
    ScopedHook pcmHook(&XVWebSocketAsrEngine::setBluetoothPcmInstaller);
    XVAudioMonitorServiceForBLE::installOnLink(&link, &tool, [&controller] { return &controller; });
    QTRY_VERIFY(link.connected());
    QTRY_VERIFY(bool(tool.eventCallBack()));
    QTRY_VERIFY(!info->mouseInfoItem()->sn().isEmpty());

    // The recording as the mouse sends it (its microphone at half the studio level), three SBC
    // frames a message.
    const QByteArray frames =
        SbcTestEncoder::encode(SpeechTestData::scaled(SpeechTestData::recording(), 0.5));
    const int messageBytes = 3 * SbcTestEncoder::kFrameSize;
    QVERIFY(frames.size() > 100 * messageBytes);

    QVERIFY(central.notify(kMouse, FakeBleCentral::keyMessage(0x21))); // voice typing pressed
    QTRY_VERIFY(controller.hadStart());
    QCOMPARE(engineNumbers, QList<qint64>{0});
    QCOMPARE(engine.localeIdentifier(), QStringLiteral("ja-JP"));
    for (qsizetype at = 0; at + messageBytes <= frames.size(); at += messageBytes)
        QVERIFY(central.notify(kMouse, frames.mid(at, messageBytes)));
    QVERIFY(central.notify(kMouse, FakeBleCentral::keyMessage(0x22))); // released
    QTRY_VERIFY(!controller.hadStart());

    // The final text, once the model is loaded and the audio decoded, is pasted.
    QTRY_COMPARE_WITH_TIMEOUT(central.dataWrites(kMouse).size(), 2, 120000);
    QCOMPARE(central.dataWrites(kMouse).last(), kPastePacket);
    QCOMPARE(clipboard->string(), SpeechTestData::kGoForwardText);
    // The recogniser's library ran in its decoder process, never in the app's.
    QVERIFY(!libraryLoaded("libpocketsphinx"));
}

QTEST_MAIN(tst_e2e_bleVoiceSessionOffline)
#include "tst_e2e_bleVoiceSessionOffline.moc"
