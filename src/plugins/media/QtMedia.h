#pragma once

#include "platform/media/MediaModule.h"

// The media module's parts, each on Qt Multimedia or Qt TextToSpeech.
std::unique_ptr<AudioInput> createQtAudioInput();
std::unique_ptr<AudioDevices> createQtAudioDevices();
std::unique_ptr<AudioPlayer> createQtAudioPlayer(AudioPlayer::Kind kind);
std::unique_ptr<SpeechEngine> createQtSpeechEngine();
