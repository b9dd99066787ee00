#include "support/FakeAudioInput.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVAudioObjectManager.h"
#include "voice/asr/XVSpeechService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
struct Outcome
{
    int calls = 0;
    bool ok = false;
    QVariant value;
    XVSpeechService::Callback callback()
    {
        return [this](bool o, const QVariant &v) {
            ++calls;
            ok = o;
            value = v;
        };
    }
};
} // namespace

class tst_XVSpeechService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordingIsAPrivateWaveFile();
    void failedStartReportsTheFailure();
    void cancelCallsNothingBack();
    void recordingStopsGrowingAfterSixtySeconds();
};

void tst_XVSpeechService::recordingIsAPrivateWaveFile()
{
    TestEnvironment env;
    FakeAudioInput *audio = FakeAudioInput::install();
    XVSpeechService service(audio);
    Outcome out;
    service.startRecordingCallback(out.callback());
    QVERIFY(service.isRecording());
    QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), QByteArray(1280, 1)));
    audio->lastQueue()->deliverAtStop = {QByteArray(1280, 2)};
    service.stopRecording();

    QCOMPARE(out.calls, 1);
    QVERIFY(out.ok);
    const QByteArray pcm = QByteArray(1280, 1) + QByteArray(1280, 2);
    QCOMPARE(out.value.toByteArray(), XVAudioObjectManager::wavHeader(2560, 16000, 1, 16) + pcm);
    // A file of its own, readable by its owner only, never a fixed name in the shared folder.
    const QFileInfo info(service.filePath());
    QVERIFY(info.exists());
    QVERIFY(info.fileName() != QStringLiteral("selfRecord.wav"));
    QVERIFY(!(info.permissions() & (QFile::ReadOther | QFile::ReadGroup)));
    QFile file(service.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), out.value.toByteArray());

    // The next recording is another file, and the old one is gone.
    const QString first = service.filePath();
    service.startRecordingCallback(out.callback());
    QVERIFY(!QFileInfo::exists(first));
}

void tst_XVSpeechService::failedStartReportsTheFailure()
{
    TestEnvironment env;
    FakeAudioInput *audio = FakeAudioInput::install();
    audio->setFailNextStart(true);
    XVSpeechService service(audio);
    Outcome out;
    service.startRecordingCallback(out.callback());
    service.stopRecording();
    QCOMPARE(out.calls, 1);
    QVERIFY(!out.ok);
    QCOMPARE(out.value.toString(), QStringLiteral("录音失败"));
}

void tst_XVSpeechService::cancelCallsNothingBack()
{
    TestEnvironment env;
    FakeAudioInput *audio = FakeAudioInput::install();
    XVSpeechService service(audio);
    Outcome out;
    service.startRecordingCallback(out.callback());
    QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), QByteArray(1280, 1)));
    service.cancelRecording();
    QVERIFY(audio->lastQueue()->stopped);
    QCOMPARE(out.calls, 0);
}

void tst_XVSpeechService::recordingStopsGrowingAfterSixtySeconds()
{
    TestEnvironment env;
    FakeAudioInput *audio = FakeAudioInput::install();
    XVSpeechService service(audio);
    Outcome out;
    service.startRecordingCallback(out.callback());
    const int buffers = 60 * 32000 / 1280 + 5;
    for (int i = 0; i < buffers; ++i)
        QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), QByteArray(1280, 1)));
    service.stopRecording();
    QCOMPARE(out.value.toByteArray().size(), 44 + 60 * 32000);
}

QTEST_MAIN(tst_XVSpeechService)
#include "tst_XVSpeechService.moc"
