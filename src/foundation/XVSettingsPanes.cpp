#include "foundation/XVSettingsPanes.h"

#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "platform/permissions/PermissionBackend.h"

QString XVSettingsPanes::settingsKey(Pane pane)
{
    switch (pane) {
    case SpeechRecognition:
        return QStringLiteral("XV_SpeechRecognition_Settings_Address_Key");
    case Microphone:
        return QStringLiteral("XV_Microphone_Settings_Address_Key");
    case Accessibility:
        return QStringLiteral("XV_Accessibility_Settings_Address_Key");
    case FullDiskAccess:
        return QStringLiteral("XV_FullDiskAccess_Settings_Address_Key");
    }
    return {};
}

QString XVSettingsPanes::address(Pane pane, UserDefaults *defaults)
{
    UserDefaults *d = defaults ? defaults : UserDefaults::standardUserDefaults();
    return d->stringForKey(settingsKey(pane));
}

void XVSettingsPanes::open(Pane pane, PermissionBackend *backend)
{
    const QString target = address(pane);
    if (target.isEmpty())
        return;
    (backend ? backend : Platform::get<PermissionBackend>())->openSettingsAddress(target);
}
