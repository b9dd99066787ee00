#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class MMEventMonitor;
class SnipWindowController;
class WindowManager;

// The screen-area capture: one session at a time covers every screen with a capture window
// showing its still image; the user drags a rectangle on one of them and the completion receives
// the cropped image, or a null image when the capture is cancelled (right button, Escape, a change
// of screens, a switch to another workspace). Nothing in the application starts a capture; the
// translation panel asks `isSnapshotting`.
//
// Main thread only.
class Snip : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage &)>;

    static Snip *shared();
    Snip(const Snip &) = delete;
    Snip &operator=(const Snip &) = delete;

    // While a session runs, a given completion replaces the stored one and nothing else happens.
    void startWithCompletion(Completion completion);
    // Ends a running session without an image; does nothing otherwise.
    void stop();
    // Ends the session and hands the image (null: none) to the completion, which is called at
    // most once per session.
    void stopWithImage(const QImage &image);
    // Tracks the pointer across the capture windows: the window under it is current and shows
    // the loupe.
    void mouseMoved();
    void screenChanged(const QString &what);

    bool isSnapshotting() const { return m_isSnapshotting; }
    const QList<SnipWindowController *> &windowControllers() const { return m_controllerList; }
    SnipWindowController *currentMainWindowController() const { return m_current; }

private:
    Snip() = default;
    ~Snip() override;
    void makeCurrent(SnipWindowController *controller);
    void observeScreens();
    void closeWindows();
    void stopObservingWorkspaces();

    bool m_isSnapshotting = false;
    std::vector<std::shared_ptr<SnipWindowController>> m_windowControllers;
    QList<SnipWindowController *> m_controllerList;
    Completion m_completion;
    std::unique_ptr<MMEventMonitor> m_mouseMoveMonitor;
    std::unique_ptr<MMEventMonitor> m_rightMouseDownMonitor;
    SnipWindowController *m_current = nullptr;
    QObject *m_observations = nullptr; // context of this session's screen observations
    // This session's observer of workspace switches, and whom it was given to (a seam outlives
    // its replacement, so the pointer stays valid).
    WindowManager *m_workspaceSource = nullptr;
    quint64 m_workspaceObserver = 0;
};
