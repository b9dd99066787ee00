#include "platform/Platform.h"
#include "support/FakeAudioInput.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVAudioObjectManager.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QTest>
#include <QtEndian>
#include <climits>

namespace {
QByteArray constantPcm(int bytes, qint16 magnitude)
{
    QByteArray pcm(bytes, '\0');
    for (int i = 0; i + 1 < bytes; i += 2)
        qToLittleEndian<qint16>(magnitude, reinterpret_cast<uchar *>(pcm.data()) + i);
    return pcm;
}

struct Recorder : XVAudioObjectManagerDelegate
{
    QList<int> levels;
    int hides = 0;
    void getAudioDecibelValue(int level) override { levels.append(level); }
    void hideMicrophoneLevel() override { ++hides; }
};
} // namespace

class tst_XVAudioQueueCapture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void level_data();
    void level();
    void startsAQueueOfThreeBuffersAt16kHz();
    void shortBufferIsPaddedAndMeasured();
    void exactlyOneBufferAfterStop();
    void stoppingOneCaptureStopsRequeuingOfAnother();
    void consumerMayStopFromInsideTheBlock();
    void nullBufferLeavesThePromptAlone();
    void objectManagerTellsDelegateThenPrompt();
};

void tst_XVAudioQueueCapture::level_data()
{
    QTest::addColumn<QByteArray>("pcm");
    QTest::addColumn<int>("level");
    QTest::newRow("magnitude 100") << constantPcm(1280, 100) << 36;
    QTest::newRow("magnitude -1000") << constantPcm(1280, -1000) << 56;
    QTest::newRow("full scale") << constantPcm(1280, 32767) << 87;
    QTest::newRow("lowest sample") << constantPcm(1280, -32768) << 87;
    QTest::newRow("silence") << QByteArray(1280, '\0') << INT_MIN;
    QTest::newRow("empty") << QByteArray("") << INT_MIN;
    // An odd trailing byte is no sample but still counts in the divisor.
    QTest::newRow("odd length") << constantPcm(1281, 1000).replace(1280, 1, "\x7f") << 56;
}

void tst_XVAudioQueueCapture::level()
{
    QFETCH(QByteArray, pcm);
    QFETCH(int, level);
    QCOMPARE(XVAudioObjectManager::levelOfPcm(pcm), level);
}

void tst_XVAudioQueueCapture::startsAQueueOfThreeBuffersAt16kHz()
{
    TestEnvironment env;
    auto *input = FakeAudioInput::install();
    XVSpeechViewShow prompt;
    XVAudioQueueCapture capture(nullptr, &prompt);
    auto q = input->lastQueue();
    QVERIFY(q);
    QCOMPARE(q->sampleRate, 16000);
    QCOMPARE(q->bufferBytes, 1280);
    QCOMPARE(q->freeBuffers, 3);
    QVERIFY(!q->started);
    QVERIFY(!capture.isRecording());

    QList<QByteArray> got;
    capture.startRecordWithBlock([&](const QByteArray &pcm) { got.append(pcm); });
    QVERIFY(q->started);
    QVERIFY(capture.isRecording());
    // Buffers go back to the queue while running, so delivery goes on past three.
    for (int i = 0; i < 5; ++i)
        QVERIFY(FakeAudioInput::deliver(q, constantPcm(1280, 1000)));
    QCOMPARE(got.size(), 5);
    QCOMPARE(q->freeBuffers, 3);
}

void tst_XVAudioQueueCapture::shortBufferIsPaddedAndMeasured()
{
    TestEnvironment env;
    auto *input = FakeAudioInput::install();
    XVSpeechViewShow prompt;
    XVAudioQueueCapture capture(input, &prompt);
    QList<QByteArray> got;
    capture.startRecordWithBlock([&](const QByteArray &pcm) { got.append(pcm); });

    const QByteArray loud = constantPcm(600, 32767);
    QVERIFY(FakeAudioInput::deliver(input->lastQueue(), loud));
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].size(), 1280);
    QCOMPARE(got[0].left(600), loud);
    QCOMPARE(got[0].mid(600), QByteArray(680, '\0'));
    // Measured over all 1280 bytes: 10*log10(300*32767^2/1280) = 84.007
    QCOMPARE(capture.isQuite(got[0]), 84);
    QCOMPARE(prompt.volumeImageName(), QStringLiteral("level_8"));
}

void tst_XVAudioQueueCapture::exactlyOneBufferAfterStop()
{
    TestEnvironment env;
    auto *input = FakeAudioInput::install();
    XVSpeechViewShow prompt;
    XVAudioQueueCapture capture(input, &prompt);
    auto q = input->lastQueue();
    QList<bool> recordingSeen;
    capture.startRecordWithBlock(
        [&](const QByteArray &) { recordingSeen.append(capture.isRecording()); });

    QVERIFY(FakeAudioInput::deliver(q, constantPcm(1280, 32767)));
    QCOMPARE(prompt.volumeImageName(), QStringLiteral("level_8"));
    prompt.changeVolumeLevel(0);

    q->deliverAtStop = {constantPcm(1280, 32767), constantPcm(1280, 32767),
                        constantPcm(1280, 32767)};
    capture.stopRecord();
    QVERIFY(!capture.isRecording());
    QVERIFY(q->stopped);
    QVERIFY(q->disposed);
    // One buffer reaches the block, seen with isRecording NO; no level for it.
    QCOMPARE(recordingSeen, (QList<bool>{true, false}));
    QCOMPARE(prompt.volumeImageName(), QStringLiteral("level_0"));

    capture.stopRecord();                                    // no-op
    capture.startRecordWithBlock([](const QByteArray &) {}); // a stopped capture stays stopped
    QVERIFY(!capture.isRecording());
}

void tst_XVAudioQueueCapture::stoppingOneCaptureStopsRequeuingOfAnother()
{
    TestEnvironment env;
    auto *input = FakeAudioInput::install();
    XVSpeechViewShow prompt;
    XVAudioQueueCapture first(input, &prompt);
    XVAudioQueueCapture second(input, &prompt);
    int secondGot = 0;
    first.startRecordWithBlock([](const QByteArray &) {});
    second.startRecordWithBlock([&](const QByteArray &) { ++secondGot; });
    first.stopRecord();

    // The running flag is shared: the second capture still records, but its buffers are no
    // longer given back, so its queue runs dry after the three in flight.
    auto q = input->queue(1);
    int delivered = 0;
    while (FakeAudioInput::deliver(q, constantPcm(1280, 10)) && delivered < 10)
        ++delivered;
    QCOMPARE(delivered, 3);
    QCOMPARE(secondGot, 3);
    QVERIFY(second.isRecording());
}

void tst_XVAudioQueueCapture::consumerMayStopFromInsideTheBlock()
{
    TestEnvironment env;
    auto *input = FakeAudioInput::install();
    XVSpeechViewShow prompt;
    auto capture = std::make_unique<XVAudioQueueCapture>(input, &prompt);
    auto q = input->lastQueue();
    q->deliverAtStop = {constantPcm(640, 5)};
    QList<bool> recordingSeen;
    capture->startRecordWithBlock([&](const QByteArray &) {
        recordingSeen.append(capture->isRecording());
        capture->stopRecord(); // as an engine ending its session on its own
    });
    QVERIFY(FakeAudioInput::deliver(q, constantPcm(1280, 5)));
    QCOMPARE(recordingSeen, (QList<bool>{true, false}));
    QVERIFY(q->stopped);
    QVERIFY(!q->disposed); // still on the stack when stopped; goes with the capture
    capture.reset();
    QVERIFY(q->disposed);
}

void tst_XVAudioQueueCapture::nullBufferLeavesThePromptAlone()
{
    TestEnvironment env;
    FakeAudioInput::install();
    XVSpeechViewShow prompt;
    XVAudioQueueCapture capture(nullptr, &prompt);
    prompt.changeVolumeLevel(87);
    QCOMPARE(capture.isQuite(QByteArray()), 0);
    QCOMPARE(prompt.volumeImageName(), QStringLiteral("level_8"));
    QCOMPARE(capture.isQuite(QByteArray(1280, '\0')), INT_MIN);
    QCOMPARE(prompt.volumeImageName(), QStringLiteral("level_0"));
}

void tst_XVAudioQueueCapture::objectManagerTellsDelegateThenPrompt()
{
    TestEnvironment env;
    XVSpeechViewShow prompt;
    XVAudioObjectManager manager(&prompt);
    Recorder recorder;
    QCOMPARE(manager.isQuite(constantPcm(1280, 1000)), 56); // no delegate: fine
    manager.setDelegate(&recorder);
    QCOMPARE(manager.isQuite(constantPcm(1280, 32767)), 87);
    QCOMPARE(manager.isQuite(QByteArray()), 0);
    manager.endAudioLevelCheck();
    QCOMPARE(recorder.levels, (QList<int>{87}));
    QCOMPARE(recorder.hides, 1);
    QCOMPARE(prompt.volumeImageName(), QStringLiteral("level_8"));
}

QTEST_MAIN(tst_XVAudioQueueCapture)
#include "tst_XVAudioQueueCapture.moc"
