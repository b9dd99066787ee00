#pragma once

#include "platform/audiodevices/AudioDevices.h"

// Audio inputs set by the test.
class FakeAudioDevices final : public AudioDevices
{
public:
    QStringList inputDeviceNames() override { return inputs; }
    QString defaultMicrophoneName() override { return defaultMicrophone; }

    QStringList inputs;
    QString defaultMicrophone;
};
