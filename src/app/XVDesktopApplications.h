#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One installed application: the name the desktop shows and the path of its desktop entry.
struct XVDesktopApplication
{
    QString name;
    QString path;
    bool operator==(const XVDesktopApplication &) const = default;
};

// The installed applications of the desktop: the XDG desktop entries (".desktop" files of type
// Application) under the "applications" folder of each XDG data folder. Hidden and NoDisplay
// entries, and entries with no command to start (no Exec, and not started over D-Bus), are left
// out; an entry of an earlier folder hides one with the same desktop-file id in
// a later folder, as the desktop menus do.
namespace XVDesktopApplications {
// "<folder>/applications" for each XDG data folder, the user's own first.
QStringList defaultFolders();
// The applications under `folders` (each searched with its subfolders), sorted by path within a
// folder, earlier folders first.
QList<XVDesktopApplication> query(const QStringList &folders);
// The name shown for the entry in the given locale ("zh_CN"): Name[zh_CN], Name[zh], then Name.
// Nothing for an entry that is not a visible application or cannot be read.
std::optional<QString> displayName(const QString &desktopFile, const QString &locale);
} // namespace XVDesktopApplications
