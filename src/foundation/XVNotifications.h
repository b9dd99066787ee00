#pragma once

// Names of the in-process notifications posted through NotificationCenter. The spellings are the
// ones peers and observers rely on ("Notifation" included).
namespace XVNotifications {
inline constexpr char HadUSBVidInfoNotification[] = "HadUSBVidInfoNotification";
inline constexpr char HadUSBDpiInfoNotification[] = "HadUSBDpiInfoNotification";
inline constexpr char HadDeviceSnInfoNotification[] = "HadDeviceSnInfoNotification";
inline constexpr char HadMKeyDpiChangeNotification[] = "HadMKeyDpiChangeNotification";
inline constexpr char HadMagnifierSwitchChangeNotifation[] = "HadMagnifierSwitchChangeNotifation";
inline constexpr char HadUILanguageChangeNotifation[] = "HadUILanguageChangeNotifation";
inline constexpr char HadASRResultSuccessNotification[] = "HadASRResultSuccessNotification";
inline constexpr char HadASRResultFailNotification[] = "HadASRResultFailNotification";
inline constexpr char TerminateAppHelperNotificationName[] = "TerminateAppHelperNotificationName";
inline constexpr char AppleInterfaceThemeChangedNotification[] =
    "AppleInterfaceThemeChangedNotification";
} // namespace XVNotifications
