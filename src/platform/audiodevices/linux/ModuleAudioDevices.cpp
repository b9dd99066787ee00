#include "platform/audiodevices/AudioDevices.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/media/MediaModule.h"

namespace {

// Without the media module no input is known.
class NoAudioDevices final : public AudioDevices
{
public:
    QStringList inputDeviceNames() override { return {}; }
    QString defaultMicrophoneName() override { return {}; }
};

} // namespace

// Qt Multimedia's view of the inputs, from the media module.
std::unique_ptr<AudioDevices> createLinuxAudioDevices()
{
    if (MediaModule *module = linuxMediaModule())
        return module->createAudioDevices();
    return std::make_unique<NoAudioDevices>();
}
