#pragma once

#include <QStringList>
#include <memory>

class AppearanceSource;
class AudioDevices;
class AudioInput;
class AudioPlayers;
class BleCentral;
class Clipboard;
class GlobalEventMonitor;
class HidManager;
class KeySynthesizer;
class LoginItems;
class MediaModule;
class PermissionBackend;
class PreferredLanguages;
class Reachability;
class SpeechEngine;
class SpeechRecognizer;
class SpeechSynthesizer;
class StatusItemHost;
class SystemQuitRequests;
class WindowManager;
class Workspace;

// Registers the Linux backend of every platform seam with Platform (each is created on first
// use). Called once by main(); tests install fakes instead and never call it.
void installLinuxPlatform();

// The backends, one per folder src/platform/<service>/linux/ (a backend's own test may build one
// directly).
std::unique_ptr<AppearanceSource> createLinuxAppearanceSource();
std::unique_ptr<AudioDevices> createLinuxAudioDevices();
std::unique_ptr<AudioInput> createLinuxAudioInput();
std::unique_ptr<AudioPlayers> createLinuxAudioPlayers();
std::unique_ptr<BleCentral> createLinuxBleCentral();
std::unique_ptr<Clipboard> createLinuxClipboard();
std::unique_ptr<GlobalEventMonitor> createLinuxGlobalEventMonitor();
std::unique_ptr<HidManager> createLinuxHidManager();
std::unique_ptr<KeySynthesizer> createLinuxKeySynthesizer();
std::unique_ptr<LoginItems> createLinuxLoginItems();
std::unique_ptr<PermissionBackend> createLinuxPermissionBackend();
std::unique_ptr<PreferredLanguages> createLinuxPreferredLanguages();
std::unique_ptr<Reachability> createLinuxReachability();
std::unique_ptr<SpeechRecognizer> createLinuxSpeechRecognizer();
std::unique_ptr<SpeechSynthesizer> createLinuxSpeechSynthesizer();
// The synthesiser's logic over a given engine (none: unavailable).
std::unique_ptr<SpeechSynthesizer> createSpeechSynthesizerOn(std::unique_ptr<SpeechEngine> engine);
std::unique_ptr<StatusItemHost> createLinuxStatusItemHost();
std::unique_ptr<SystemQuitRequests> createLinuxSystemQuitRequests();
std::unique_ptr<WindowManager> createLinuxWindowManager();
std::unique_ptr<Workspace> createLinuxWorkspace();

// The media module (lumora_media.so: audio input, devices, playback and speech on Qt Multimedia and
// Qt TextToSpeech), loaded by the first backend that needs it; nullptr (logged) when it cannot be
// loaded, and the backends then offer nothing. Looked for in PluginModules::defaultSearchDirs()
// unless a test names other folders before the first use.
MediaModule *linuxMediaModule();
void setLinuxMediaModuleDirs(const QStringList &dirs);

// The Bluetooth LE central comes from the Bluetooth LE module (lumora_ble.so, on Qt Bluetooth),
// loaded by the first createLinuxBleCentral(); without the module (logged) the central reports
// Unsupported. Looked for as the media module is, unless a test names other folders first.
void setLinuxBleModuleDirs(const QStringList &dirs);
