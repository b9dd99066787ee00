#include "platform/linux/LinuxPlatform.h"

#include "platform/Platform.h"
#include "platform/SystemClock.h"
#include "platform/appearance/AppearanceSource.h"
#include "platform/audio/AudioInput.h"
#include "platform/audiodevices/AudioDevices.h"
#include "platform/ble/BleCentral.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/events/GlobalEventMonitor.h"
#include "platform/hid/HidManager.h"
#include "platform/keys/KeySynthesizer.h"
#include "platform/locale/PreferredLanguages.h"
#include "platform/login/LoginItems.h"
#include "platform/network/Reachability.h"
#include "platform/permissions/PermissionBackend.h"
#include "platform/speech/SpeechRecognizer.h"
#include "platform/speech/SpeechSynthesizer.h"
#include "platform/statusitem/StatusItemHost.h"
#include "platform/workspace/Workspace.h"

void installLinuxPlatform()
{
    Platform::registerDefault<Clock>([] { return std::make_unique<SystemClock>(); });
    Platform::registerDefault<AppearanceSource>(&createLinuxAppearanceSource);
    Platform::registerDefault<AudioDevices>(&createLinuxAudioDevices);
    Platform::registerDefault<AudioInput>(&createLinuxAudioInput);
    Platform::registerDefault<BleCentral>(&createLinuxBleCentral);
    Platform::registerDefault<Clipboard>(&createLinuxClipboard);
    Platform::registerDefault<GlobalEventMonitor>(&createLinuxGlobalEventMonitor);
    Platform::registerDefault<HidManager>(&createLinuxHidManager);
    Platform::registerDefault<KeySynthesizer>(&createLinuxKeySynthesizer);
    Platform::registerDefault<LoginItems>(&createLinuxLoginItems);
    Platform::registerDefault<PermissionBackend>(&createLinuxPermissionBackend);
    Platform::registerDefault<PreferredLanguages>(&createLinuxPreferredLanguages);
    Platform::registerDefault<Reachability>(&createLinuxReachability);
    Platform::registerDefault<SpeechRecognizer>(&createLinuxSpeechRecognizer);
    Platform::registerDefault<SpeechSynthesizer>(&createLinuxSpeechSynthesizer);
    Platform::registerDefault<StatusItemHost>(&createLinuxStatusItemHost);
    Platform::registerDefault<Workspace>(&createLinuxWorkspace);
}
