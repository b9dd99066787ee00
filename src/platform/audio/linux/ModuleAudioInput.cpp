#include "platform/audio/AudioInput.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/media/MediaModule.h"

namespace {

// Without the media module no input can be opened.
class NoAudioInputQueue final : public AudioInputQueue
{
public:
    void enqueueBuffer() override {}
    bool start() override { return false; }
    void stop() override {}
};

class NoAudioInput final : public AudioInput
{
public:
    std::unique_ptr<AudioInputQueue> newInputQueue(int, int,
                                                   AudioInputQueue::InputCallback) override
    {
        return std::make_unique<NoAudioInputQueue>();
    }
};

} // namespace

// Qt Multimedia's input (PulseAudio/PipeWire or ALSA), from the media module.
std::unique_ptr<AudioInput> createLinuxAudioInput()
{
    if (MediaModule *module = linuxMediaModule())
        return module->createAudioInput();
    return std::make_unique<NoAudioInput>();
}
