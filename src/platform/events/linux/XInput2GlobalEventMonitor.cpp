#include "platform/events/linux/XInput2GlobalEventMonitor.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Session.h"
#include "platform/linux/XScreens.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>
#include <cmath>
#include <iterator>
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

// Bit 1 << n of button n, as the pointers' held buttons are kept; 0 for the wheel's steps (4 to
// 7), each a press and its release at once, and past button 31.
quint32 buttonBit(int number)
{
    if (number >= 4 && number <= 7)
        return 0;
    return number > 0 && number < 32 ? quint32(1) << number : 0;
}

// The core protocol's mask of held buttons (Button1Mask is 1 << 8, up to Button5Mask).
unsigned int coreButtonMask(quint32 buttons)
{
    return (buttons & 0x3Eu) << 7;
}

// Where a master pointer is: the root of its X screen, the root's child under it (none when the
// pointer is not on the X screen of `window`) and its position there.
struct PointerPlace
{
    Window root = 0;
    Window child = 0;
    QPoint position;
};

bool queryPointer(Display *display, int pointer, Window window, PointerPlace *place)
{
    // The pointer may have been removed since its event.
    ScopedXErrorIgnore ignore;
    Window root = 0, child = 0;
    double rootX = 0, rootY = 0, winX = 0, winY = 0;
    XIButtonState buttons{};
    XIModifierState modifiers{};
    XIGroupState group{};
    const bool sameScreen = XIQueryPointer(display, pointer, window, &root, &child, &rootX, &rootY,
                                           &winX, &winY, &buttons, &modifiers, &group);
    if (buttons.mask)
        XFree(buttons.mask);
    *place = {root, sameScreen ? child : 0, QPoint(int(std::floor(rootX)), int(std::floor(rootY)))};
    return sameScreen;
}

} // namespace

quint32 XInput2GlobalEventMonitor::Pointer::buttons() const
{
    quint32 all = 0;
    for (const auto &[device, bits] : heldBy)
        all |= bits;
    return all;
}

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
    m_pointers.clear();
    if (on) {
        // From here on the raw button events keep the held buttons up to date; the buttons held
        // already are not known by device, nor whose window they went to.
        int pointer = 0;
        Window root = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int buttons = 0;
        if (XIGetClientPointer(display, 0, &pointer) &&
            XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &winX,
                          &winY, &buttons)) {
            const quint32 held = (buttons >> 7) & 0x3Eu;
            if (held)
                m_pointers[pointer].heldBy[0] = held;
        }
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
            int pointer; // the master pointer
            int device;  // the device of that pointer that made the event
        };
        std::vector<Raw> raws;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            XGenericEventCookie *cookie = &event.xcookie;
            if (cookie->type != GenericEvent || cookie->extension != m_xiOpcode ||
                !XGetEventData(display, cookie))
                continue;
            const auto *rawEvent = static_cast<XIRawEvent *>(cookie->data);
            const Raw raw{cookie->evtype, rawEvent->detail, rawEvent->deviceid, rawEvent->sourceid};
            // The position is asked afresh for each report, so a move followed by another move
            // of the same pointer has nothing of its own to say.
            if (raw.type == XI_RawMotion && !raws.empty() && raws.back().type == XI_RawMotion &&
                raws.back().pointer == raw.pointer)
                raws.pop_back();
            raws.push_back(raw);
            XFreeEventData(display, cookie);
        }
        for (const Raw &raw : raws)
            report(raw.type, raw.detail, raw.pointer, raw.device);
    }
}

void XInput2GlobalEventMonitor::report(int xiType, int detail, int pointerId, int device)
{
    // The held buttons follow the raw events in their order, so a move between a press and its
    // release is a drag even when the three are read together.
    Pointer &pointer = m_pointers[pointerId];
    const quint32 before = pointer.buttons();
    const quint32 bit = buttonBit(detail);
    // A press of a button the pointer holds already (through another of its devices), or the
    // release of one that another device still holds, changes nothing a window sees.
    bool reachesAWindow = true;
    if (xiType == XI_RawButtonPress && bit) {
        reachesAWindow = !(before & bit);
        pointer.heldBy[device] |= bit;
    } else if (xiType == XI_RawButtonRelease && bit) {
        for (auto it = pointer.heldBy.begin(); it != pointer.heldBy.end();) {
            if (it->first == device || it->first == 0)
                it->second &= ~bit;
            it = it->second ? std::next(it) : pointer.heldBy.erase(it);
        }
        reachesAWindow = !(pointer.buttons() & bit);
    }
    const bool startsGrab = xiType == XI_RawButtonPress && bit && before == 0;
    const bool endsGrab = pointer.buttons() == 0;
    const auto finish = [&pointer, endsGrab] {
        if (endsGrab)
            pointer.grab = Pointer::Grab::None;
    };
    if (m_monitors.empty() || !reachesAWindow) {
        finish();
        return;
    }
    Display *display = asDisplay(m_display);
    // Raw events carry no position: the pointer is where the server says it is now, which for
    // events read one at a time is where the event happened. On another X screen than the one
    // asked about, the server names that screen's root and its position, but no window: ask again
    // there.
    PointerPlace place;
    if (!queryPointer(display, pointerId, DefaultRootWindow(display), &place) &&
        (!place.root || !queryPointer(display, pointerId, place.root, &place))) {
        finish();
        return; // gone, or moved on to yet another X screen in between
    }
    int xScreen = -1;
    for (int i = 0; i < ScreenCount(display); ++i) {
        if (RootWindow(display, i) == place.root)
            xScreen = i;
    }
    MonitoredEvent event{typeForRawEvent(xiType, detail, coreButtonMask(before)), place.position};
    const QList<QScreen *> screens =
        qtScreensOfXScreen(xScreen, DefaultScreen(display), ScreenCount(display));
    toQtGlobal(screens, &event);
    std::vector<Token> tokens;
    for (const auto &[token, entry] : m_monitors) {
        if (event.matches(entry.mask))
            tokens.push_back(token);
    }
    // The first press gives the pointer's events to the window under it until the last button is
    // up (the server's implicit grab): a drag begun in another application stays theirs over our
    // windows, and one begun on ours stays ours elsewhere.
    if (startsGrab)
        pointer.grab = isOwnWindow(place.child) ? Pointer::Grab::Ours : Pointer::Grab::Theirs;
    bool ours = false;
    if (pointer.grab != Pointer::Grab::None)
        ours = pointer.grab == Pointer::Grab::Ours;
    else if (!tokens.empty())
        ours = isOwnWindow(place.child);
    finish();
    // Nothing of `pointer` from here on: a handler may remove the last monitor, which forgets it.
    if (tokens.empty() || ours)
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
