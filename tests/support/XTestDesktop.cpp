#include "support/XTestDesktop.h"

#include <QByteArray>
#include <QTest>
#include <utility>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#undef None

namespace {

Display *dpy(void *display)
{
    return static_cast<Display *>(display);
}

int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

XErrorHandler previousErrorHandler = nullptr;

} // namespace

XTestDesktop::XTestDesktop()
{
    m_display = XOpenDisplay(nullptr);
    if (m_display) // a window asked about may be gone
        previousErrorHandler = XSetErrorHandler(ignoreXError);
}

XTestDesktop::~XTestDesktop()
{
    if (!m_display)
        return;
    // A master pointer outlives the connection that made it.
    for (const Pointer &pointer : std::as_const(m_pointers)) {
        XCloseDevice(dpy(m_display), static_cast<XDevice *>(pointer.device));
        XIRemoveMasterInfo remove{};
        remove.type = XIRemoveMaster;
        remove.deviceid = pointer.master;
        remove.return_mode = XIFloating;
        XIChangeHierarchy(dpy(m_display), reinterpret_cast<XIAnyHierarchyChangeInfo *>(&remove), 1);
    }
    sync();
    XCloseDisplay(dpy(m_display));
    XSetErrorHandler(previousErrorHandler);
}

void XTestDesktop::sync()
{
    XSync(dpy(m_display), False);
}

unsigned long XTestDesktop::atom(const char *name)
{
    return XInternAtom(dpy(m_display), name, False);
}

void XTestDesktop::movePointer(int xScreen, QPoint p)
{
    Display *d = dpy(m_display);
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int buttons = 0;
    // XTest moves the pointer within the X screen it is on (Xvfb ignores the screen it is given):
    // to get to another one it is warped there.
    if (XQueryPointer(d, RootWindow(d, xScreen), &root, &child, &rootX, &rootY, &winX, &winY,
                      &buttons))
        XTestFakeMotionEvent(d, xScreen, p.x(), p.y(), CurrentTime);
    else
        XWarpPointer(d, 0, RootWindow(d, xScreen), 0, 0, 0, 0, p.x(), p.y());
    sync();
}

void XTestDesktop::button(int number, bool down)
{
    XTestFakeButtonEvent(dpy(m_display), unsigned(number), down ? True : False, CurrentTime);
    sync();
}

int XTestDesktop::addPointer()
{
    Display *d = dpy(m_display);
    const QByteArray name = "lumora test hand " + QByteArray::number(m_pointers.size() + 2);
    XIAddMasterInfo add{};
    add.type = XIAddMaster;
    add.name = const_cast<char *>(name.constData());
    add.send_core = True;
    add.enable = True;
    if (XIChangeHierarchy(d, reinterpret_cast<XIAnyHierarchyChangeInfo *>(&add), 1) != Success)
        return 0;
    sync();
    // The server names the new pointer and its XTest device after the name given.
    int master = 0, xtest = 0, count = 0;
    XIDeviceInfo *devices = XIQueryDevice(d, XIAllDevices, &count);
    for (int i = 0; i < count; ++i) {
        const QByteArray deviceName(devices[i].name);
        if (devices[i].use == XIMasterPointer && deviceName == name + " pointer")
            master = devices[i].deviceid;
        else if (devices[i].use == XISlavePointer && deviceName == name + " XTEST pointer")
            xtest = devices[i].deviceid;
    }
    XIFreeDeviceInfo(devices);
    XDevice *device = master && xtest ? XOpenDevice(d, XID(xtest)) : nullptr;
    if (!device)
        return 0;
    m_pointers.append({master, device});
    return master;
}

void XTestDesktop::movePointerOf(int pointer, QPoint p)
{
    for (const Pointer &each : std::as_const(m_pointers)) {
        if (each.master != pointer)
            continue;
        int axes[2] = {p.x(), p.y()};
        XTestFakeDeviceMotionEvent(dpy(m_display), static_cast<XDevice *>(each.device), False, 0,
                                   axes, 2, CurrentTime);
        sync();
    }
}

void XTestDesktop::buttonOf(int pointer, int number, bool down)
{
    for (const Pointer &each : std::as_const(m_pointers)) {
        if (each.master != pointer)
            continue;
        XTestFakeDeviceButtonEvent(dpy(m_display), static_cast<XDevice *>(each.device),
                                   unsigned(number), down ? True : False, nullptr, 0, CurrentTime);
        sync();
    }
}

void XTestDesktop::key(unsigned long keysym)
{
    const KeyCode code = XKeysymToKeycode(dpy(m_display), KeySym(keysym));
    XTestFakeKeyEvent(dpy(m_display), code, True, CurrentTime);
    XTestFakeKeyEvent(dpy(m_display), code, False, CurrentTime);
    sync();
}

bool XTestDesktop::waitForWindowManager()
{
    Display *d = dpy(m_display);
    if (!m_probe)
        m_probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom extents = atom("_NET_FRAME_EXTENTS");
    XDeleteProperty(d, Window(m_probe), extents);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(m_probe);
    event.xclient.message_type = atom("_NET_REQUEST_FRAME_EXTENTS");
    event.xclient.format = 32;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    sync();
    return QTest::qWaitFor(
        [&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char *data = nullptr;
            XGetWindowProperty(d, Window(m_probe), extents, 0, 4, False, AnyPropertyType, &type,
                               &format, &count, &after, &data);
            if (data)
                XFree(data);
            return type != 0;
        },
        5000);
}

void XTestDesktop::switchToWorkspace(int index)
{
    Display *d = dpy(m_display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = DefaultRootWindow(d);
    event.xclient.message_type = atom("_NET_CURRENT_DESKTOP");
    event.xclient.format = 32;
    event.xclient.data.l[0] = index;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    sync();
}

qint64 XTestDesktop::currentWorkspace()
{
    Display *d = dpy(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    qint64 value = -1;
    if (XGetWindowProperty(d, DefaultRootWindow(d), atom("_NET_CURRENT_DESKTOP"), 0, 1, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        value = qint64(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return value;
}

quint64 XTestDesktop::createWindow(const QRect &r, bool dock)
{
    Display *d = dpy(m_display);
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), r.x(), r.y(), unsigned(r.width()),
                                         unsigned(r.height()), 0, 0, dock ? 0x303030 : 0x808080);
    if (!w)
        return 0;
    // Where it asked to be, as a user-placed window.
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = r.x();
    hints.y = r.y();
    hints.width = r.width();
    hints.height = r.height();
    XSetWMNormalHints(d, w, &hints);
    XWMHints wmHints{};
    wmHints.flags = InputHint;
    wmHints.input = True;
    XSetWMHints(d, w, &wmHints);
    XClassHint classHint{const_cast<char *>("other"), const_cast<char *>("Other")};
    XSetClassHint(d, w, &classHint);
    XStoreName(d, w, dock ? "test dock" : "other application");
    if (dock) {
        const unsigned long type = atom("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(d, w, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&type), 1);
        const unsigned long states[] = {atom("_NET_WM_STATE_ABOVE"), atom("_NET_WM_STATE_STICKY")};
        XChangeProperty(d, w, atom("_NET_WM_STATE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(states), 2);
    }
    XMapRaised(d, w);
    sync();
    return w;
}

void XTestDesktop::destroyWindow(quint64 window)
{
    XDestroyWindow(dpy(m_display), Window(window));
    sync();
}

QList<quint64> XTestDesktop::windowListProperty(unsigned long window, const char *name)
{
    Display *d = dpy(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QList<quint64> list;
    if (XGetWindowProperty(d, Window(window), atom(name), 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto *items = reinterpret_cast<const unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            list.append(items[i]);
    }
    if (data)
        XFree(data);
    return list;
}

QList<quint64> XTestDesktop::clientList()
{
    return windowListProperty(DefaultRootWindow(dpy(m_display)), "_NET_CLIENT_LIST");
}

QList<quint64> XTestDesktop::stackingOrder()
{
    Display *d = dpy(m_display);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    QList<quint64> list;
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            list.append(children[i]);
    }
    if (children)
        XFree(children);
    return list;
}

quint64 XTestDesktop::topLevelOf(quint64 window)
{
    Display *d = dpy(m_display);
    Window w = Window(window);
    for (int depth = 0; depth < 16; ++depth) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, w, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root)
            return w;
        w = parent;
    }
    return 0;
}

int XTestDesktop::screenOf(quint64 window)
{
    Display *d = dpy(m_display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, Window(window), &attributes) || !attributes.screen)
        return -1;
    return XScreenNumberOfScreen(attributes.screen);
}

QRect XTestDesktop::geometryOf(quint64 window)
{
    Display *d = dpy(m_display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(d, Window(window), &attributes) || attributes.map_state != IsViewable)
        return {};
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(d, Window(window), attributes.root, 0, 0, &x, &y, &child))
        return {};
    return QRect(x, y, attributes.width, attributes.height);
}

QString XTestDesktop::nameOf(quint64 window)
{
    char *name = nullptr;
    if (!XFetchName(dpy(m_display), Window(window), &name) || !name)
        return {};
    const QString text = QString::fromLocal8Bit(name);
    XFree(name);
    return text;
}
