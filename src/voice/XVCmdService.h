#pragma once

#include <QString>
#include <functional>
#include <optional>

class UserDefaults;
class Workspace;

// Opens the target of a voice command: a folder or file the user chose on this machine, or a web
// address.
//
// Folder and file targets are never taken from a command's text. When the user picks one, the
// main window stores its path as the command's bookmark, in a settings group of its own keyed by
// the escaped command name; a command opens only what its bookmark names.
class XVCmdService
{
public:
    static constexpr char kBookmarkGroup[] = "commandBookmarks";

    static XVCmdService *sharedXVCmdService();

    // Null collaborators mean the installed Workspace and the standard user defaults of the
    // moment of each call.
    explicit XVCmdService(Workspace *workspace = nullptr, UserDefaults *defaults = nullptr);
    XVCmdService(const XVCmdService &) = delete;
    XVCmdService &operator=(const XVCmdService &) = delete;

    // Gets whether the target was opened, on the main thread (see Workspace).
    using OpenCallback = std::function<void(bool opened)>;

    // Type "folder" or "file": opens the bookmarked target of the command named `path`; false
    // when there is no bookmark or its target is gone. Any other type: opens `path` as a web
    // address ("http://" put in front unless it has a scheme of http or https; the whole text
    // percent-encoded). `callback` gets whether the desktop opened the target; the failures
    // found here (an empty path, no bookmark) are reported before the call returns.
    void openFileWithCmdPath(const QString &path, const QString &cmdType, OpenCallback callback);

    // Stores the absolute path the user chose for the command `cmdName` (a later call replaces).
    void setBookmarkPath(const QString &targetPath, const QString &cmdName);
    std::optional<QString> bookmarkPathForCommand(const QString &cmdName) const;
    void removeBookmarkForCommand(const QString &cmdName);
    // The settings key of a command's bookmark: the group, "/", the percent-encoded name.
    static QString bookmarkKey(const QString &cmdName);

    // "http://" in front unless the text starts with "http://" or "https://", then everything
    // outside the characters allowed in a URL query percent-encoded as UTF-8.
    static QByteArray webAddressForPath(const QString &path);

private:
    Workspace *workspace() const;
    UserDefaults *defaults() const;

    Workspace *m_workspace;
    UserDefaults *m_defaults;
};
