#include "platform/linux/LinuxPlatform.h"
#include "platform/media/MediaModule.h"
#include "platform/playback/AudioPlayers.h"

namespace {

// Without the media module nothing plays: every player has failed from the start.
class NoAudioPlayer final : public AudioPlayer
{
public:
    void setSource(const QUrl &) override {}
    void setSourceData(const QByteArray &) override {}
    void setLoops(int) override {}
    void play() override {}
    void pause() override {}
    void stop() override {}
    void rewind() override {}
    bool isPlaying() const override { return false; }
    bool hasFailed() const override { return true; }
    void setFinishedHandler(std::function<void()>) override {}
    void setErrorHandler(std::function<void(const QString &)>) override {}
};

class ModuleAudioPlayers final : public AudioPlayers
{
public:
    std::unique_ptr<AudioPlayer> createPlayer(AudioPlayer::Kind kind) override
    {
        if (MediaModule *module = linuxMediaModule())
            return module->createAudioPlayer(kind);
        return std::make_unique<NoAudioPlayer>();
    }
};

} // namespace

std::unique_ptr<AudioPlayers> createLinuxAudioPlayers()
{
    return std::make_unique<ModuleAudioPlayers>();
}
