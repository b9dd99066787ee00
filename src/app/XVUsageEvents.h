#pragma once

#include "foundation/net/XVStatisticalEventModel.h"

#include <QString>

// The usage events that the main window posts, one builder per event: each returns a fresh
// record with the event's id, its (untranslated) name and its details.
namespace XVUsageEvents {
// "3": the main window's view was loaded at launch.
XVStatisticalEventModel softwareStart();
// "5": a custom command is sent for creation.
XVStatisticalEventModel addCustomCommand(const QString &customCmd, const QString &cmdType);
// "8": a recognition language was chosen (its title).
XVStatisticalEventModel recognitionLanguage(const QString &title);
// "9": a translation language was chosen.
XVStatisticalEventModel translationLanguage(const QString &title);
// "17": a DPI was chosen in the pop-up.
XVStatisticalEventModel mouseDpi(const QString &title);
// "18": the interface language changed (the pop-up's title after the texts were rebuilt).
XVStatisticalEventModel interfaceLanguage(const QString &title);
// "20": a web-search engine was chosen.
XVStatisticalEventModel searchEngine(const QString &title);
// "25": feedback was sent, for a laser pen or a mouse.
XVStatisticalEventModel feedback(bool laserPen, const QString &name, const QString &tel);
// "33": a device-type notification (the USB receiver was plugged in).
XVStatisticalEventModel usbPlugged();
// "42": a microphone check; `info` is empty, or the localised "未接入麦克风" when the machine
// has no built-in microphone.
XVStatisticalEventModel microphone(const QString &info);
} // namespace XVUsageEvents
