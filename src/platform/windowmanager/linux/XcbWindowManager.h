#pragma once

#include "platform/windowmanager/WindowManager.h"

#include <QList>
#include <map>
#include <memory>

class QSocketNotifier;
struct xcb_connection_t;

// The window manager of an X11 session, through its EWMH properties on a connection of its own:
// the active window is the root's _NET_ACTIVE_WINDOW, activation is the _NET_ACTIVE_WINDOW client
// message to the root with source indication 2 (a pager or task bar: the user asked for it, so the
// window manager does not refuse it as focus stealing), and a workspace switch is a change of the
// root's _NET_CURRENT_DESKTOP, watched by a socket notifier on the main thread while an observer
// is installed. The pointer's screen is the X screen whose root the server names for the pointer.
//
// Without an X11 session (no display, Wayland, Qt not on xcb) it says so once in the log and
// answers as the seam says for that case.
class XcbWindowManager final : public WindowManager
{
public:
    XcbWindowManager();
    ~XcbWindowManager() override;
    XcbWindowManager(const XcbWindowManager &) = delete;
    XcbWindowManager &operator=(const XcbWindowManager &) = delete;

    WindowId activeWindow() override;
    bool isOwnWindow(WindowId window) override;
    bool windowExists(WindowId window) override;
    bool activateWindow(WindowId window) override;
    QScreen *screenOfPointer() override;
    Token addWorkspaceObserver(Observer observer) override;
    void removeWorkspaceObserver(Token token) override;

private:
    bool open();
    quint32 atom(const char *name);
    quint32 rootOf(int xScreen) const;
    int xScreenCount() const;
    void watchWorkspaces(bool on);
    void readEvents();
    void readQueuedEventsLater();
    quint32 serverTime();
    // Each root's _NET_CURRENT_DESKTOP (-1 when unset), in X screen order.
    QList<qint64> currentDesktops();

    xcb_connection_t *m_connection = nullptr;
    int m_defaultScreen = 0;
    bool m_tried = false;
    bool m_available = false;
    std::map<QByteArray, quint32> m_atoms;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QList<qint64> m_desktops;
    bool m_desktopChangeSeen = false;
    quint32 m_timeWindow = 0; // for server time stamps
    std::map<Token, Observer> m_observers;
    Token m_lastToken = 0;
};
