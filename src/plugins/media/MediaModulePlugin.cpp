#include "MediaModulePlugin.h"

#include "QtMedia.h"

std::unique_ptr<AudioInput> MediaModulePlugin::createAudioInput()
{
    return createQtAudioInput();
}

std::unique_ptr<AudioDevices> MediaModulePlugin::createAudioDevices()
{
    return createQtAudioDevices();
}

std::unique_ptr<AudioPlayer> MediaModulePlugin::createAudioPlayer(AudioPlayer::Kind kind)
{
    return createQtAudioPlayer(kind);
}

std::unique_ptr<SpeechEngine> MediaModulePlugin::createSpeechEngine()
{
    return createQtSpeechEngine();
}
