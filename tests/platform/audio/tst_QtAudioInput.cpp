// The system audio input (Qt Multimedia) against a real PulseAudio server whose default source is
// a pipe at 16 kHz mono: what goes into the pipe must come out of the queue's buffers, byte for
// byte, cut as the queue promises.
#include "platform/audio/AudioInput.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/PulseServer.h"
#include "support/ServiceProcess.h"

#include <QTest>

namespace {
const int kBufferBytes = 1280; // 40 ms, as the voice sessions ask

// A consumer of one queue that keeps what it gets and, if asked, gives each buffer back.
struct Recording
{
    explicit Recording(AudioInput &input, bool giveBack)
    {
        queue = input.newInputQueue(PulseServer::kSampleRate, kBufferBytes,
                                    [this, giveBack](const QByteArray &filled) {
                                        buffers.append(filled);
                                        bytes += filled.size();
                                        if (giveBack && queue)
                                            queue->enqueueBuffer();
                                    });
    }
    QByteArray joined() const { return buffers.join(); }

    std::unique_ptr<AudioInputQueue> queue;
    QByteArrayList buffers;
    qsizetype bytes = 0;
};

// Deterministic PCM that no silence or resampling could imitate.
QByteArray pattern(int bytes, int seed)
{
    QByteArray out(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        out[i] = char((i * 7 + seed * 31 + i / 251) & 0xff);
    return out;
}
} // namespace

class tst_QtAudioInput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void spokenWordsComeBackByteForByte();
    void queueWithoutBuffersRunsDry();
    void queuesRecordingAtOnceEachGetTheirAudio();

private:
    std::unique_ptr<PulseServer> m_server;
    std::unique_ptr<AudioInput> m_input;
};

void tst_QtAudioInput::initTestCase()
{
    if (!ServiceProcess::available(QString::fromLatin1(PulseServer::kProgram)))
        QSKIP("pulseaudio is not installed (scripts/install-deps)");
    m_server = std::make_unique<PulseServer>();
    QVERIFY(m_server->start());
    // Qt Multimedia (in the media module) finds the server on first use, after PULSE_SERVER
    // points at ours.
    setLinuxMediaModuleDirs({QStringLiteral(LUMORA_MODULE_DIR)});
    m_input = createLinuxAudioInput();
    QVERIFY2(linuxMediaModule(), "the media module did not load");
}

void tst_QtAudioInput::spokenWordsComeBackByteForByte()
{
    if (const QString missing = PulseServer::missingSpeechTools(); !missing.isEmpty())
        QSKIP(qPrintable(missing + QStringLiteral(" not installed (scripts/install-deps)")));
    QByteArray speech = PulseServer::spokenPcm(QStringLiteral("Lumora, paste this sentence"));
    QVERIFY(speech.size() > 10 * kBufferBytes);
    if (speech.size() % kBufferBytes == 0)
        speech.chop(2); // so the tail is a short last buffer

    Recording rec(*m_input, true);
    for (int i = 0; i < 3; ++i)
        rec.queue->enqueueBuffer();
    QVERIFY(rec.queue->start());
    QVERIFY(m_server->write(speech));
    const qsizetype whole = speech.size() - speech.size() % kBufferBytes;
    QTRY_VERIFY_WITH_TIMEOUT(rec.bytes >= whole, 10000);
    rec.queue->stop();

    QCOMPARE(rec.bytes, speech.size());
    QVERIFY(rec.joined() == speech);
    for (qsizetype i = 0; i + 1 < rec.buffers.size(); ++i)
        QCOMPARE(rec.buffers.at(i).size(), kBufferBytes);
    QCOMPARE(rec.buffers.last().size(), speech.size() % kBufferBytes); // the tail, once, at stop
}

void tst_QtAudioInput::queueWithoutBuffersRunsDry()
{
    const QByteArray audio = pattern(5 * kBufferBytes, 1);
    Recording rec(*m_input, false);
    rec.queue->enqueueBuffer();
    rec.queue->enqueueBuffer();
    QVERIFY(rec.queue->start());
    QVERIFY(m_server->write(audio));
    QTRY_COMPARE_WITH_TIMEOUT(rec.buffers.size(), 2, 10000);
    rec.queue->stop();

    // Only the two buffers it was given, filled with the first audio; nothing at stop either.
    QCOMPARE(rec.buffers,
             (QByteArrayList{audio.left(kBufferBytes), audio.mid(kBufferBytes, kBufferBytes)}));
}

void tst_QtAudioInput::queuesRecordingAtOnceEachGetTheirAudio()
{
    // A voice session records twice at once: the prompt's level meter and the engine. The second
    // start must neither hang nor take audio from before it started.
    const QByteArray first = pattern(4 * kBufferBytes, 2);
    const QByteArray second = pattern(3 * kBufferBytes, 3);
    const QByteArray third = pattern(2 * kBufferBytes, 4);
    Recording meter(*m_input, true);
    meter.queue->enqueueBuffer();
    QVERIFY(meter.queue->start());
    QVERIFY(m_server->write(first));
    QTRY_COMPARE_WITH_TIMEOUT(meter.bytes, first.size(), 10000);

    Recording engine(*m_input, true);
    engine.queue->enqueueBuffer();
    QVERIFY(engine.queue->start());
    QVERIFY(m_server->write(second));
    QTRY_COMPARE_WITH_TIMEOUT(engine.bytes, second.size(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(meter.bytes, first.size() + second.size(), 10000);

    // The engine stops first; the meter goes on alone.
    engine.queue->stop();
    QCOMPARE(engine.buffers.size(), 4); // three buffers and one frame of silence at stop
    QCOMPARE(engine.buffers.last(), QByteArray(2, '\0'));
    QVERIFY(m_server->write(third));
    QTRY_COMPARE_WITH_TIMEOUT(meter.bytes, first.size() + second.size() + third.size(), 10000);
    meter.queue->stop();

    QVERIFY(engine.buffers.mid(0, 3).join() == second);
    QVERIFY(meter.buffers.mid(0, meter.buffers.size() - 1).join() == first + second + third);
}

QTEST_GUILESS_MAIN(tst_QtAudioInput)
#include "tst_QtAudioInput.moc"
