#include "device/XVHidapiManager.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "support/FakeAudioInput.h"
#include "support/FakeHidManager.h"
#include "support/FakeSpeechRecognizer.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVAsrReport.h"
#include "voice/asr/XVAudioQueueCapture.h"
#include "voice/asr/XVSystemAsrService.h"
#include "voice/asr/XVWebSocketAsrEngine.h"

#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(XVAsrReport)
Q_DECLARE_METATYPE(QList<XVAsrReport>)

namespace {
enum class Source { Microphone, Bluetooth, Receiver, OMiraMouse };

// One engine on fakes: the recogniser, the audio input, a receiver link on a fake HID manager and
// the Bluetooth LE hook.
struct Fixture
{
    TestEnvironment env;
    FakeSpeechRecognizer *recognizer = FakeSpeechRecognizer::install();
    FakeAudioInput *audio = FakeAudioInput::install();
    XVUserInfoData userInfo{env.defaults(), [](const XVStatisticalEventModel &) {}};
    FakeHidManager hid;
    XVHidapiManager receiver{&hid, &userInfo};
    QString mouseName = QStringLiteral("Lumora M1");
    XVWebSocketAsrEngine::PcmBlock mouse;
    std::unique_ptr<XVSystemAsrService> engine;
    QList<XVAsrReport> reports;

    explicit Fixture(SpeechRecognizer *with = nullptr)
    {
        XVWebSocketAsrEngine::setBluetoothPcmInstaller(
            [this](XVWebSocketAsrEngine::PcmBlock b) { mouse = std::move(b); });
        engine = std::make_unique<XVSystemAsrService>(
            &userInfo, with ? with : recognizer, &receiver, audio, [this] { return mouseName; });
    }
    ~Fixture() { XVWebSocketAsrEngine::setBluetoothPcmInstaller({}); }

    void begin(Source source, const QString &locale = QStringLiteral("ja-JP"))
    {
        userInfo.mouseInfoItem()->setDevieType(source == Source::Receiver ? 6 : 1);
        if (source == Source::OMiraMouse)
            mouseName = QStringLiteral("oMira-T410");
        engine->setByBluetooth(source == Source::Bluetooth || source == Source::OMiraMouse);
        engine->beginAsrWithRecognitionLanguage(
            locale, [this](bool ok, const QString &text, bool isLast, qint64 status) {
                reports.append({ok, text, isLast, status});
            });
    }
    SpeechRecognizer::TaskId task() const { return engine->recognitionTask(); }
};
} // namespace

Q_DECLARE_METATYPE(Source)

class tst_XVSystemAsrService : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unavailableRecogniserEndsTheSession_data();
    void unavailableRecogniserEndsTheSession();
    void scriptedResults_data();
    void scriptedResults();
    void secondBeginCancelsTheFirstTask();
    void audioSources_data();
    void audioSources();
    void microphoneThatDoesNotStartFails();
    void availabilityChangesAreReported();
};

void tst_XVSystemAsrService::unavailableRecogniserEndsTheSession_data()
{
    QTest::addColumn<bool>("linuxBackend");
    QTest::newRow("this system's recogniser, no model for the locale") << true;
    QTest::newRow("fake, unavailable") << false;
}

void tst_XVSystemAsrService::unavailableRecogniserEndsTheSession()
{
    QFETCH(bool, linuxBackend);
    const std::unique_ptr<SpeechRecognizer> system = createLinuxSpeechRecognizer();
    Fixture f(linuxBackend ? system.get() : nullptr);
    f.recognizer->setAvailable(false);
    QVERIFY(!system->isAvailable(QStringLiteral("ja-JP")));

    f.begin(Source::Microphone);
    // Said at once, ended on the next turn of the event loop: nobody waits for text.
    QCOMPARE(f.reports, (QList<XVAsrReport>{{false, QString(), true, 0}}));
    QTRY_COMPARE(f.reports.size(), 2);
    QCOMPARE(f.reports.last(), (XVAsrReport{true, QString(), true, 3}));
    QCOMPARE(f.audio->queueCount(), 0); // no microphone opened for nothing
    f.engine->endAsr();                 // the release changes nothing more
    QCoreApplication::processEvents();
    QCOMPARE(f.reports.size(), 2);
}

void tst_XVSystemAsrService::scriptedResults_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QList<XVAsrReport>>("expected");
    const XVAsrReport a{true, "今天", false, 1};
    const XVAsrReport b{true, "今天好", false, 1};
    QTest::newRow("partials, then final")
        << false << QList<XVAsrReport>{a, b, {true, "今天好。", true, 3}};
    // A failed recognition (a model that cannot be loaded, a decoder that fails) is no result.
    QTest::newRow("partials, then an error")
        << true << QList<XVAsrReport>{a, b, {false, QString(), true, 4}};
}

void tst_XVSystemAsrService::scriptedResults()
{
    QFETCH(bool, error);
    QFETCH(QList<XVAsrReport>, expected);
    Fixture f;
    f.begin(Source::Microphone, QStringLiteral("zh-Hans"));
    const auto task = f.task();
    QCOMPARE(f.recognizer->lastTask()->locale, QStringLiteral("zh-Hans"));
    f.recognizer->partial(task, "今天");
    f.recognizer->partial(task, "今天好");
    f.engine->endAsr();
    QVERIFY(f.recognizer->lastTask()->audioEnded);
    if (error)
        f.recognizer->error(task);
    else
        f.recognizer->finalResult(task, "今天好。");
    QCOMPARE(f.reports, expected);
    QCOMPARE(f.engine->recognitionTask(), 0u);
    QCOMPARE(f.engine->lastString(), QString());
    // A late report of the ended task goes nowhere.
    f.recognizer->partial(task, "x");
    QCOMPARE(f.reports, expected);
}

void tst_XVSystemAsrService::secondBeginCancelsTheFirstTask()
{
    Fixture f;
    f.begin(Source::Microphone);
    const auto first = f.task();
    const auto firstMicrophone = f.audio->lastQueue();
    f.begin(Source::Microphone);
    const auto second = f.task();
    QVERIFY(second != first);
    QVERIFY(f.recognizer->task(first)->cancelled);
    QVERIFY(firstMicrophone->stopped);

    f.recognizer->partial(first, "旧的");
    f.recognizer->finalResult(first, "旧的");
    QVERIFY(f.reports.isEmpty());
    f.recognizer->partial(second, "新的");
    QCOMPARE(f.reports, (QList<XVAsrReport>{{true, "新的", false, 1}}));
    // Audio still arriving for the first task is not appended to the second.
    QVERIFY(FakeAudioInput::deliver(f.audio->lastQueue(), QByteArray(4, 1)));
    QCOMPARE(f.recognizer->task(first)->audio.size(), 0);
    QCOMPARE(f.recognizer->task(second)->audio.size(), 1);
}

void tst_XVSystemAsrService::audioSources_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<int>("packetBytes");
    QTest::addColumn<int>("appendedBytes");
    QTest::addColumn<int>("microphones");
    QTest::newRow("Bluetooth LE, 256 bytes: 128 frames") << Source::Bluetooth << 256 << 256 << 0;
    QTest::newRow("Bluetooth LE, odd length") << Source::Bluetooth << 257 << 256 << 0;
    QTest::newRow("receiver, odd length") << Source::Receiver << 101 << 100 << 0;
    QTest::newRow("microphone") << Source::Microphone << 1280 << 1280 << 1;
    QTest::newRow("oMira mouse: microphone") << Source::OMiraMouse << 1280 << 1280 << 1;
}

void tst_XVSystemAsrService::audioSources()
{
    QFETCH(Source, source);
    QFETCH(int, packetBytes);
    QFETCH(int, appendedBytes);
    QFETCH(int, microphones);
    Fixture f;
    f.begin(source);
    QCOMPARE(f.audio->queueCount(), microphones);
    const QByteArray packet(packetBytes, 3);
    switch (source) {
    case Source::Bluetooth:
        QVERIFY(f.mouse);
        f.mouse(packet, true); // the last-packet flag does not end anything
        break;
    case Source::Receiver:
        QVERIFY(f.receiver.pcmCallBack());
        f.receiver.pcmCallBack()(packet, false);
        break;
    case Source::Microphone:
    case Source::OMiraMouse:
        QVERIFY(!f.mouse);
        QVERIFY(FakeAudioInput::deliver(f.audio->lastQueue(), packet));
        break;
    }
    const auto *task = f.recognizer->lastTask();
    QCOMPARE(task->audio.size(), 1);
    QCOMPARE(task->audio.first().size(), appendedBytes);
    QVERIFY(!task->audioEnded);

    f.engine->endAsr();
    QVERIFY(task->audioEnded);
    if (source == Source::Microphone)
        QVERIFY(f.audio->lastQueue()->stopped);
    if (source == Source::OMiraMouse) {
        // The microphone runs on until the final result.
        QVERIFY(!f.audio->lastQueue()->stopped);
        f.recognizer->finalResult(task->id, "好");
        QVERIFY(f.audio->lastQueue()->stopped);
    }
}

void tst_XVSystemAsrService::microphoneThatDoesNotStartFails()
{
    Fixture f;
    f.audio->setFailNextStart(true);
    f.begin(Source::Microphone);
    QCOMPARE(f.reports, (QList<XVAsrReport>{{false, QString(), true, 4}}));
}

void tst_XVSystemAsrService::availabilityChangesAreReported()
{
    Fixture f;
    f.begin(Source::Bluetooth);
    f.recognizer->setAvailable(false);
    f.recognizer->setAvailable(true);
    QCOMPARE(f.reports,
             (QList<XVAsrReport>{{false, QString(), true, 0}, {true, QString(), false, 0}}));
}

QTEST_MAIN(tst_XVSystemAsrService)
#include "tst_XVSystemAsrService.moc"
