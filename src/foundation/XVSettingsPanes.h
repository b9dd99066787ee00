#pragma once

#include <QString>

class PermissionBackend;
class UserDefaults;

// The system-settings addresses offered by the permission alerts. Each is a setting (empty by
// default: there is no standard address on Linux desktops), opened with the PermissionBackend;
// an empty address opens nothing.
namespace XVSettingsPanes {
enum Pane { SpeechRecognition, Microphone, Accessibility, FullDiskAccess };

QString settingsKey(Pane pane);
QString address(Pane pane, UserDefaults *defaults = nullptr);
// Opens the pane's address through `backend` (default: the installed PermissionBackend).
void open(Pane pane, PermissionBackend *backend = nullptr);
} // namespace XVSettingsPanes
