#pragma once

#include "platform/audio/AudioInput.h"
#include "platform/audiodevices/AudioDevices.h"
#include "platform/playback/AudioPlayers.h"

#include <QString>
#include <QtPlugin>
#include <functional>
#include <memory>

// The system speech engine as the media module offers it; the SpeechSynthesizer backend turns its
// states into the seam's events. Main thread only.
class SpeechEngine
{
public:
    enum class State { Ready, Speaking, Paused, Error };

    virtual ~SpeechEngine() = default;
    // False when the machine has no engine that starts.
    virtual bool isAvailable() const = 0;
    // Called on the main thread at each change of state.
    virtual void setStateHandler(std::function<void(State)> handler) = 0;
    // `languageCode` BCP 47; `rate` and `pitch` -1 to 1 with 0 normal; `volume` 0 to 1.
    virtual void say(const QString &text, const QString &languageCode, double rate, double pitch,
                     double volume) = 0;
    virtual void stop() = 0;
};

// Everything that needs Qt Multimedia or Qt TextToSpeech, in a plugin module of its own
// (lumora_media.so): those libraries and the sound and codec libraries they bring are loaded the
// first time audio is needed, never at start-up. Header only: the module links none of the app's
// libraries.
class MediaModule
{
public:
    virtual ~MediaModule() = default;
    virtual std::unique_ptr<AudioInput> createAudioInput() = 0;
    virtual std::unique_ptr<AudioDevices> createAudioDevices() = 0;
    virtual std::unique_ptr<AudioPlayer> createAudioPlayer(AudioPlayer::Kind kind) = 0;
    virtual std::unique_ptr<SpeechEngine> createSpeechEngine() = 0;
};

#define MediaModule_iid "org.lumora.MediaModule/1"
Q_DECLARE_INTERFACE(MediaModule, MediaModule_iid)
