#pragma once

#include <QObject>
#include <QString>

class Clipboard;

// A full-disk-access probe and a pasteboard watcher, kept for diagnostics; nothing in the
// application calls them. The watcher logs only the kind and length of what was copied, never
// the text or a file path, and reads no file.
class XVCopyToCloud
{
public:
    static XVCopyToCloud *sharedManager();

    // A null clipboard means the installed one. The watcher starts at once (addObserver()).
    explicit XVCopyToCloud(Clipboard *clipboard = nullptr);
    XVCopyToCloud(const XVCopyToCloud &) = delete;
    XVCopyToCloud &operator=(const XVCopyToCloud &) = delete;

    // 0 when the probe file does not exist, 1 when it exists but cannot be read, 2 when it can.
    int authorizationStatus() const;
    // Opens the full-disk-access settings address.
    void requestAuthorization();
    // Logs the kind and size of the pasteboard's first item.
    void getPasteboard();
    // Logs the new and old change counts on every pasteboard change (once only).
    void addObserver();

    // The probed file, under the home folder.
    static QString probePath();

private:
    Clipboard *clipboard() const;

    Clipboard *m_clipboard;
    QObject m_context;
    bool m_observing = false;
    qint64 m_lastCount = 0;
};
