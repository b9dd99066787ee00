#include "platform/linux/LinuxPlatform.h"

#include "platform/Platform.h"
#include "platform/SystemClock.h"
#include "platform/ThreadStart.h"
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
#include "platform/playback/AudioPlayers.h"
#include "platform/quit/SystemQuitRequests.h"
#include "platform/speech/SpeechRecognizer.h"
#include "platform/speech/SpeechSynthesizer.h"
#include "platform/statusitem/StatusItemHost.h"
#include "platform/windowmanager/WindowManager.h"
#include "platform/workspace/Workspace.h"

#include <QDBusConnection>
#include <QThread>

void installLinuxPlatform()
{
    // The accessibility bridge, the status item and the appearance tracker all wait for the
    // session bus the first time they use it, and connecting may mean starting a bus first: the
    // connection starts now, on a thread of its own, while the first window is being built.
    QThread *connect = QThread::create([] {
        ThreadStart::enter();
        QDBusConnection::sessionBus();
    });
    QObject::connect(connect, &QThread::finished, connect, &QObject::deleteLater);
    connect->start();

    Platform::registerDefault<Clock>([] { return std::make_unique<SystemClock>(); });
    Platform::registerDefault<AppearanceSource>(&createLinuxAppearanceSource);
    Platform::registerDefault<AudioDevices>(&createLinuxAudioDevices);
    Platform::registerDefault<AudioInput>(&createLinuxAudioInput);
    Platform::registerDefault<AudioPlayers>(&createLinuxAudioPlayers);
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
    Platform::registerDefault<SystemQuitRequests>(&createLinuxSystemQuitRequests);
    Platform::registerDefault<WindowManager>(&createLinuxWindowManager);
    Platform::registerDefault<Workspace>(&createLinuxWorkspace);
}
