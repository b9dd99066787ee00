#pragma once

#include "platform/media/MediaModule.h"

#include <QObject>

// The media module's root object, found by the application's PluginModules loader.
class MediaModulePlugin final : public QObject, public MediaModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MediaModule_iid)
    Q_INTERFACES(MediaModule)
public:
    std::unique_ptr<AudioInput> createAudioInput() override;
    std::unique_ptr<AudioDevices> createAudioDevices() override;
    std::unique_ptr<AudioPlayer> createAudioPlayer(AudioPlayer::Kind kind) override;
    std::unique_ptr<SpeechEngine> createSpeechEngine() override;
};
