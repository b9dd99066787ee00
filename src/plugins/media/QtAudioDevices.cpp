#include "QtMedia.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace {

// Qt Multimedia's view of PulseAudio/PipeWire or ALSA. Linux has no notion of a "built-in"
// microphone, so the default input stands for it.
class QtAudioDevices final : public AudioDevices
{
public:
    QStringList inputDeviceNames() override
    {
        QStringList names;
        for (const QAudioDevice &device : QMediaDevices::audioInputs())
            names << device.description();
        return names;
    }
    QString defaultMicrophoneName() override
    {
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        return device.isNull() ? QString() : device.description();
    }
};

} // namespace

std::unique_ptr<AudioDevices> createQtAudioDevices()
{
    return std::make_unique<QtAudioDevices>();
}
