#pragma once

#include <memory>

class AppearanceSource;
class AudioDevices;
class AudioInput;
class BleCentral;
class Clipboard;
class GlobalEventMonitor;
class HidManager;
class KeySynthesizer;
class LoginItems;
class PermissionBackend;
class PreferredLanguages;
class Reachability;
class SpeechRecognizer;
class SpeechSynthesizer;
class StatusItemHost;
class Workspace;

// Registers the Linux backend of every platform seam with Platform (each is created on first
// use). Called once by main(); tests install fakes instead and never call it.
void installLinuxPlatform();

// The backends, one per folder src/platform/<service>/linux/ (a backend's own test may build one
// directly).
std::unique_ptr<AppearanceSource> createLinuxAppearanceSource();
std::unique_ptr<AudioDevices> createLinuxAudioDevices();
std::unique_ptr<AudioInput> createLinuxAudioInput();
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
std::unique_ptr<StatusItemHost> createLinuxStatusItemHost();
std::unique_ptr<Workspace> createLinuxWorkspace();
