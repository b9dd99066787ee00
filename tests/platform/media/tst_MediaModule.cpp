#include "platform/audio/AudioInput.h"
#include "platform/audiodevices/AudioDevices.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/media/MediaModule.h"
#include "platform/playback/AudioPlayers.h"
#include "platform/speech/SpeechSynthesizer.h"
#include "support/LoadedLibraries.h"
#include "support/LogRecorder.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An engine that says nothing: the test plays its states.
class FakeSpeechEngine final : public SpeechEngine
{
public:
    struct Said
    {
        QString text;
        QString languageCode;
        double rate, pitch, volume;
    };

    bool isAvailable() const override { return available; }
    void setStateHandler(std::function<void(State)> handler) override
    {
        m_handler = std::move(handler);
    }
    void say(const QString &text, const QString &languageCode, double rate, double pitch,
             double volume) override
    {
        said << Said{text, languageCode, rate, pitch, volume};
    }
    void stop() override { ++stops; }
    void enter(State state) { m_handler(state); }

    bool available = true;
    QList<Said> said;
    int stops = 0;

private:
    std::function<void(State)> m_handler;
};

} // namespace

class tst_MediaModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withoutTheModuleTheBackendsOfferNothing();
    void moduleLoadsOnFirstUseOnly();
    void speechEventsFollowTheEngine();
    void noEngineNothingSpoken();
};

// Runs first: a module once loaded stays loaded.
void tst_MediaModule::withoutTheModuleTheBackendsOfferNothing()
{
    LogRecorder log;
    QTemporaryDir empty;
    setLinuxMediaModuleDirs({empty.path()});
    QVERIFY(!linuxMediaModule());
    QVERIFY(
        log.messages().join(u'\n').contains(QStringLiteral("lumora_media could not be loaded")));

    const std::unique_ptr<AudioInput> input = createLinuxAudioInput();
    const std::unique_ptr<AudioInputQueue> queue =
        input->newInputQueue(16000, 640, [](const QByteArray &) { QFAIL("no audio expected"); });
    queue->enqueueBuffer();
    QVERIFY(!queue->start());
    queue->stop();
    QVERIFY(createLinuxAudioDevices()->inputDeviceNames().isEmpty());
    QVERIFY(createLinuxAudioDevices()->defaultMicrophoneName().isEmpty());
    for (AudioPlayer::Kind kind : {AudioPlayer::Kind::Music, AudioPlayer::Kind::ShortSound}) {
        const std::unique_ptr<AudioPlayer> player = createLinuxAudioPlayers()->createPlayer(kind);
        player->setSource(QUrl(QStringLiteral("qrc:/nothing.wav")));
        player->play();
        QVERIFY(player->hasFailed());
        QVERIFY(!player->isPlaying());
    }
    QVERIFY(!createLinuxSpeechSynthesizer()->isAvailable());
}

void tst_MediaModule::moduleLoadsOnFirstUseOnly()
{
    // Nothing the Linux backends link brings the audio libraries in before the module.
    for (const QByteArray &library :
         {QByteArray("libQt6Multimedia"), QByteArray("libQt6TextToSpeech"), QByteArray("libpulse")})
        QVERIFY2(!libraryLoaded(library), library.constData());

    setLinuxMediaModuleDirs({QStringLiteral(LUMORA_MODULE_DIR)});
    MediaModule *module = linuxMediaModule();
    QVERIFY2(module, "the media module did not load");
    QVERIFY(libraryLoaded("libQt6Multimedia"));
    QCOMPARE(linuxMediaModule(), module);

    const std::unique_ptr<AudioPlayer> music = module->createAudioPlayer(AudioPlayer::Kind::Music);
    const std::unique_ptr<AudioPlayer> sound =
        module->createAudioPlayer(AudioPlayer::Kind::ShortSound);
    QVERIFY(music && sound);
    QVERIFY(!music->isPlaying());
    QVERIFY(module->createAudioDevices());
    QVERIFY(module->createAudioInput());
}

void tst_MediaModule::speechEventsFollowTheEngine()
{
    auto owned = std::make_unique<FakeSpeechEngine>();
    FakeSpeechEngine *engine = owned.get();
    const std::unique_ptr<SpeechSynthesizer> synthesizer =
        createSpeechSynthesizerOn(std::move(owned));
    QVERIFY(synthesizer->isAvailable());
    QStringList events;
    connect(synthesizer.get(), &SpeechSynthesizer::started, this, [&] { events << "started"; });
    connect(synthesizer.get(), &SpeechSynthesizer::finished, this, [&] { events << "finished"; });
    connect(synthesizer.get(), &SpeechSynthesizer::cancelled, this, [&] { events << "cancelled"; });
    connect(synthesizer.get(), &SpeechSynthesizer::failed, this,
            [&](const QString &) { events << "failed"; });

    // Rate 0..1 (0.5 normal) and pitch (1 normal) become the engine's -1..1; all are clamped.
    synthesizer->speak(QStringLiteral("你好"), QStringLiteral("zh-CN"), 0.75, 3.0, 2.0);
    QCOMPARE(engine->said.size(), 1);
    QCOMPARE(engine->said[0].text, QStringLiteral("你好"));
    QCOMPARE(engine->said[0].languageCode, QStringLiteral("zh-CN"));
    QCOMPARE(engine->said[0].rate, 0.5);
    QCOMPARE(engine->said[0].pitch, 1.0);
    QCOMPARE(engine->said[0].volume, 1.0);
    synthesizer->stop(); // nothing spoken yet: nothing to stop
    QCOMPARE(engine->stops, 0);

    engine->enter(SpeechEngine::State::Speaking);
    engine->enter(SpeechEngine::State::Speaking);
    engine->enter(SpeechEngine::State::Ready);
    QCOMPARE(events, (QStringList{"started", "finished"}));

    // A new text while speaking stops the first, which ends as cancelled.
    events.clear();
    engine->enter(SpeechEngine::State::Speaking);
    synthesizer->speak(QStringLiteral("second"), QStringLiteral("en-US"), 0.0, 0.0, -1.0);
    QCOMPARE(engine->stops, 1);
    QCOMPARE(engine->said.last().rate, -1.0);
    QCOMPARE(engine->said.last().pitch, -1.0);
    QCOMPARE(engine->said.last().volume, 0.0);
    engine->enter(SpeechEngine::State::Ready);
    engine->enter(SpeechEngine::State::Speaking);
    engine->enter(SpeechEngine::State::Error);
    QCOMPARE(events, (QStringList{"started", "cancelled", "started", "failed"}));
}

void tst_MediaModule::noEngineNothingSpoken()
{
    auto engine = std::make_unique<FakeSpeechEngine>();
    engine->available = false;
    const FakeSpeechEngine *raw = engine.get();
    const std::unique_ptr<SpeechSynthesizer> unavailable =
        createSpeechSynthesizerOn(std::move(engine));
    const std::unique_ptr<SpeechSynthesizer> none = createSpeechSynthesizerOn(nullptr);
    for (SpeechSynthesizer *synthesizer : {unavailable.get(), none.get()}) {
        QVERIFY(!synthesizer->isAvailable());
        synthesizer->speak(QStringLiteral("text"), QStringLiteral("en-US"), 0.5, 1.0, 1.0);
        synthesizer->stop();
    }
    QVERIFY(raw->said.isEmpty());
    QCOMPARE(raw->stops, 0);
}

QTEST_GUILESS_MAIN(tst_MediaModule)
#include "tst_MediaModule.moc"
