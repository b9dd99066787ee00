#pragma once

#include <QStringList>
#include <memory>

// The system's audio capture devices, by the names the desktop shows for them. Main thread only.
class AudioDevices
{
public:
    virtual ~AudioDevices() = default;

    // Names of every audio input, in the system's order.
    virtual QStringList inputDeviceNames() = 0;
    // Name of the machine's default microphone; empty when there is none.
    virtual QString defaultMicrophoneName() = 0;
};
