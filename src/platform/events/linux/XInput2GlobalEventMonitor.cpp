#include "platform/events/linux/XInput2GlobalEventMonitor.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Session.h"
#include "platform/linux/XScreens.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#undef None

namespace {

Display *asDisplay(void *display)
{
    return static_cast<Display *>(display);
}

int ignoreXError(Display *, XErrorEvent *)
{
    return 0;
}

// A window may be destroyed between the event and our question about it; the answer is then an
// error, which must not reach Xlib's default handler (it ends the process).
class ScopedXErrorIgnore
{
public:
    ScopedXErrorIgnore()
        : m_previous(XSetErrorHandler(ignoreXError))
    {}
    ~ScopedXErrorIgnore() { XSetErrorHandler(m_previous); }
    ScopedXErrorIgnore(const ScopedXErrorIgnore &) = delete;
    ScopedXErrorIgnore &operator=(const ScopedXErrorIgnore &) = delete;

private:
    XErrorHandler m_previous;
};

} // namespace

XInput2GlobalEventMonitor::XInput2GlobalEventMonitor() = default;

XInput2GlobalEventMonitor::~XInput2GlobalEventMonitor()
{
    m_notifier.reset();
    if (m_display)
        XCloseDisplay(asDisplay(m_display));
}

bool XInput2GlobalEventMonitor::open()
{
    if (m_tried)
        return m_available;
    m_tried = true;
    if (!isX11Session("Global event monitor needs", "events of other applications are not watched"))
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        logNoX11Display("Global event monitor needs");
        return false;
    }
    int event = 0, error = 0;
    int major = 2, minor = 2;
    if (!XQueryExtension(display, "XInputExtension", &m_xiOpcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success || major < 2) {
        qWarning().noquote() << "Global event monitor needs the XInput 2 extension, which is "
                                "missing";
        XCloseDisplay(display);
        return false;
    }
    m_display = display;
    m_available = true;
    m_notifier =
        std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readEvents(); });
    return true;
}

bool XInput2GlobalEventMonitor::isAvailable()
{
    return open();
}

GlobalEventMonitor::Token XInput2GlobalEventMonitor::addMonitor(quint64 mask, Handler handler)
{
    if (!open() || mask == 0 || !handler)
        return 0;
    if (m_monitors.empty())
        selectRawEvents(true);
    const Token token = m_nextToken++;
    m_monitors.emplace(token, Entry{mask, std::move(handler)});
    return token;
}

void XInput2GlobalEventMonitor::removeMonitor(Token token)
{
    if (m_monitors.erase(token) && m_monitors.empty())
        selectRawEvents(false);
}

// Raw motion arrives for every pointer move on the desktop: it is only asked for while someone
// watches.
void XInput2GlobalEventMonitor::selectRawEvents(bool on)
{
    Display *display = asDisplay(m_display);
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) {
        XISetMask(bits, XI_RawMotion);
        XISetMask(bits, XI_RawButtonPress);
        XISetMask(bits, XI_RawButtonRelease);
    }
    XIEventMask mask;
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof(bits);
    mask.mask = bits;
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
    if (on) {
        // From here on the raw button events keep the held buttons up to date.
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int buttons = 0;
        XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX,
                      &winY, &buttons);
        m_heldButtons = buttons & (Button1Mask | Button2Mask | Button3Mask);
    }
}

int XInput2GlobalEventMonitor::typeForRawEvent(int xiType, int detail, unsigned int buttonState)
{
    switch (xiType) {
    case XI_RawMotion:
        if (buttonState & Button1Mask)
            return MonitoredEvent::LeftMouseDragged;
        if (buttonState & Button3Mask)
            return MonitoredEvent::RightMouseDragged;
        if (buttonState & Button2Mask)
            return MonitoredEvent::OtherMouseDragged;
        return MonitoredEvent::MouseMoved;
    case XI_RawButtonPress:
    case XI_RawButtonRelease: {
        const bool down = xiType == XI_RawButtonPress;
        if (detail == 1)
            return down ? MonitoredEvent::LeftMouseDown : MonitoredEvent::LeftMouseUp;
        if (detail == 3)
            return down ? MonitoredEvent::RightMouseDown : MonitoredEvent::RightMouseUp;
        // Buttons 4 to 7 are wheel steps: each is one press and release.
        if (detail >= 4 && detail <= 7)
            return down ? MonitoredEvent::ScrollWheel : MonitoredEvent::None;
        return down ? MonitoredEvent::OtherMouseDown : MonitoredEvent::OtherMouseUp;
    }
    default:
        return MonitoredEvent::None;
    }
}

void XInput2GlobalEventMonitor::readEvents()
{
    Display *display = asDisplay(m_display);
    // Questions to the server while reporting may queue more events without waking the notifier,
    // so read until Xlib holds none.
    while (XPending(display)) {
        struct Raw
        {
            int type;
            int detail;
        };
        std::vector<Raw> raws;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            XGenericEventCookie *cookie = &event.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode ||
                !XGetEventData(display, cookie))
                continue;
            const int detail = static_cast<XIRawEvent *>(cookie->data)->detail;
            // The position is asked afresh for each report, so a move followed by another move
            // has nothing of its own to say.
            if (cookie->evtype == XI_RawMotion && !raws.empty() && raws.back().type == XI_RawMotion)
                raws.pop_back();
            raws.push_back({cookie->evtype, detail});
            XFreeEventData(display, cookie);
        }
        for (const Raw &raw : raws)
            report(raw.type, raw.detail);
    }
}

void XInput2GlobalEventMonitor::report(int xiType, int detail)
{
    // The held buttons follow the raw events in their order, so a move between a press and its
    // release is a drag even when the three are read together.
    const unsigned int held = m_heldButtons;
    if (xiType == XI_RawButtonPress || xiType == XI_RawButtonRelease) {
        const unsigned int bit = detail == 1   ? Button1Mask
                                 : detail == 2 ? Button2Mask
                                 : detail == 3 ? Button3Mask
                                               : 0;
        m_heldButtons =
            xiType == XI_RawButtonPress ? (m_heldButtons | bit) : (m_heldButtons & ~bit);
    }
    if (m_monitors.empty())
        return;
    Display *display = asDisplay(m_display);
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int buttons = 0;
    // Raw events carry no position: the pointer is where the server says it is now, which for
    // events read one at a time is where the event happened. On another X screen than the one
    // asked about, the server names that screen's root and its position, but no window: ask again
    // there.
    if (!XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX,
                       &winY, &buttons) &&
        !XQueryPointer(display, root, &root, &child, &rootX, &rootY, &winX, &winY, &buttons))
        return; // moved on to yet another X screen in between
    int xScreen = -1;
    for (int i = 0; i < ScreenCount(display); ++i) {
        if (RootWindow(display, i) == root)
            xScreen = i;
    }
    MonitoredEvent event{typeForRawEvent(xiType, detail, held), QPoint(rootX, rootY)};
    const QList<QScreen *> screens =
        qtScreensOfXScreen(xScreen, DefaultScreen(display), ScreenCount(display));
    toQtGlobal(screens, &event);
    std::vector<Token> tokens;
    for (const auto &[token, entry] : m_monitors) {
        if (event.matches(entry.mask))
            tokens.push_back(token);
    }
    if (tokens.empty() || isOwnWindow(child))
        return;
    // A handler may add or remove monitors: call the ones present now, if still present.
    for (Token token : tokens) {
        auto it = m_monitors.find(token);
        if (it == m_monitors.end())
            continue;
        Handler handler = it->second.handler;
        handler(event);
    }
}

// `rootChild` is the top-level window under the pointer (a window manager's frame, or the window
// itself when it has none). Ours when one of our visible windows is it or lies inside it.
bool XInput2GlobalEventMonitor::isOwnWindow(unsigned long rootChild)
{
    if (rootChild == 0)
        return false;
    Display *display = asDisplay(m_display);
    ScopedXErrorIgnore ignore;
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        if (!window->isVisible() || !window->handle())
            continue;
        Window w = Window(window->winId());
        for (int depth = 0; w && depth < 16; ++depth) {
            if (w == rootChild)
                return true;
            Window root = 0, parent = 0, *children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display, w, &root, &parent, &children, &count))
                break;
            if (children)
                XFree(children);
            if (parent == root)
                break;
            w = parent;
        }
    }
    return false;
}

// X reports device pixels; Qt keeps each screen's top-left corner and scales its size.
void XInput2GlobalEventMonitor::toQtGlobal(const QList<QScreen *> &screens, MonitoredEvent *event)
{
    const QPoint native = event->globalPosition;
    for (QScreen *screen : screens) {
        const QRect g = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        const QRect nativeRect(g.topLeft(), g.size() * ratio);
        if (nativeRect.contains(native)) {
            event->globalPosition = g.topLeft() + (native - g.topLeft()) / ratio;
            event->screen = screen;
            return;
        }
    }
    event->screen = screens.isEmpty() ? nullptr : screens.first();
}

std::unique_ptr<GlobalEventMonitor> createLinuxGlobalEventMonitor()
{
    return std::make_unique<XInput2GlobalEventMonitor>();
}
