#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

// The X display a test runs on, driven as a user and another application would: the pointer,
// buttons and keys through XTest (device pixels), workspace switches asked of the window
// manager, windows of another client (a plain window, a dock), and what the window manager and
// the server say about windows. Its own connection; its windows go with it.
class XTestDesktop
{
public:
    XTestDesktop();
    ~XTestDesktop();
    XTestDesktop(const XTestDesktop &) = delete;
    XTestDesktop &operator=(const XTestDesktop &) = delete;

    bool isOpen() const { return m_display != nullptr; }

    void movePointer(int xScreen, QPoint devicePixel);
    void button(int number, bool down);

    // Another pointer, as a second hand's mouse: a master pointer of its own (X Input 2) with its
    // own XTest device, on X screen 0, that leaves the first pointer where it is. Returns its
    // device id; 0 when it could not be made. It goes with the object.
    int addPointer();
    void movePointerOf(int pointer, QPoint devicePixel);
    void buttonOf(int pointer, int number, bool down);
    // A whole press and release of the key with this keysym.
    void key(unsigned long keysym);

    // Returns once the window manager has handled every event and request sent before (it answers
    // a request for a window's frame extents, and handles its input in order); false when it has
    // not answered within 5 s.
    bool waitForWindowManager();

    // Asks the window manager to show workspace `index` (a pager's request).
    void switchToWorkspace(int index);
    qint64 currentWorkspace();

    // A top-level window of this other client, mapped; with `dock` it is a dock that stays above
    // normal windows. 0 when it could not be made.
    quint64 createWindow(const QRect &devicePixels, bool dock = false);
    void destroyWindow(quint64 window);

    // The windows the window manager lists for task bars and pagers (_NET_CLIENT_LIST).
    QList<quint64> clientList();
    // The first screen's root's children, bottom to top.
    QList<quint64> stackingOrder();
    // The child of its root that holds the window (its window manager frame, or the window itself
    // when nothing manages it); 0 when the window is gone.
    quint64 topLevelOf(quint64 window);
    // The X screen number of the root the window is on; -1 when the window is gone.
    int screenOf(quint64 window);
    // The window's inside in its root's device pixels; empty until it is viewable.
    QRect geometryOf(quint64 window);
    // The window's title (WM_NAME); empty when it has none or is gone.
    QString nameOf(quint64 window);

private:
    unsigned long atom(const char *name);
    QList<quint64> windowListProperty(unsigned long window, const char *name);
    void sync();

    void *m_display = nullptr; // Display *
    struct Pointer
    {
        int master;
        void *device; // XDevice * of its XTest device
    };
    QList<Pointer> m_pointers;
    unsigned long m_probe = 0; // the window whose frame extents are asked for
};
