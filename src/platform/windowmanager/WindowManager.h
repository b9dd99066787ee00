#pragma once

#include <QtGlobal>
#include <functional>

class QScreen;

// What the desktop's window manager knows beyond this application's own windows: which window has
// the keyboard (the frontmost application is the one that owns it), handing the keyboard back to
// such a window, which screen holds the pointer, and switches of the current workspace.
//
// Main thread only. Without a window manager to ask (no X11 session) there is no active window,
// activating fails, the pointer's screen is unknown and no switch is ever reported.
class WindowManager
{
public:
    using WindowId = quint64; // 0 is no window
    using Token = quint64;    // 0 is no observer
    using Observer = std::function<void()>;

    virtual ~WindowManager() = default;

    // The window that has the keyboard now, another application's or one of ours; 0 when none.
    virtual WindowId activeWindow() = 0;
    // Whether the window is one of this process's own top-level windows.
    virtual bool isOwnWindow(WindowId window) = 0;
    // False once the window is gone (closed, or its application quit).
    virtual bool windowExists(WindowId window) = 0;
    // Asks the window manager to give the window the keyboard and bring it forward, as a task bar
    // does for a click. False when the request could not be made.
    virtual bool activateWindow(WindowId window) = 0;

    // A screen of the group that holds the pointer. Screens of one group share one coordinate
    // space; separate groups (the X screens of one display) each start at (0, 0), so Qt's
    // geometry alone cannot tell which one the pointer is on. nullptr when it cannot be told.
    virtual QScreen *screenOfPointer() = 0;

    // Calls the observer whenever the current workspace changes, until it is removed.
    virtual Token addWorkspaceObserver(Observer observer) = 0;
    // Removing 0 or a token already removed does nothing.
    virtual void removeWorkspaceObserver(Token token) = 0;
};
