#include "platform/windowmanager/linux/XcbWindowManager.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Session.h"
#include "platform/linux/XScreens.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <QWindow>

#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace {

// The value of a 32-bit property with one item (a window or a cardinal); none when it is unset.
std::optional<quint32> cardinalProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name,
                                        xcb_atom_t type)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 1), nullptr));
    if (!reply || reply->type != type || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
}

} // namespace

XcbWindowManager::XcbWindowManager() = default;

XcbWindowManager::~XcbWindowManager()
{
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XcbWindowManager::open()
{
    if (m_tried)
        return m_available;
    m_tried = true;
    m_connection = connectToX11("Window manager states need",
                                "the frontmost application and workspace switches are unknown",
                                &m_defaultScreen);
    if (!m_connection)
        return false;
    m_available = true;
    return true;
}

quint32 XcbWindowManager::atom(const char *name)
{
    auto it = m_atoms.find(QByteArray(name));
    if (it != m_atoms.end())
        return it->second;
    const quint32 value = internAtom(m_connection, name);
    if (value != XCB_ATOM_NONE)
        m_atoms.emplace(QByteArray(name), value);
    return value;
}

int XcbWindowManager::xScreenCount() const
{
    return xcb_setup_roots_length(xcb_get_setup(m_connection));
}

quint32 XcbWindowManager::rootOf(int xScreen) const
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; it.rem; ++i, xcb_screen_next(&it)) {
        if (i == xScreen)
            return it.data->root;
    }
    return XCB_WINDOW_NONE;
}

WindowManager::WindowId XcbWindowManager::activeWindow()
{
    if (!open())
        return 0;
    const WindowId active = cardinalProperty(m_connection, rootOf(m_defaultScreen),
                                             atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW)
                                .value_or(0);
    readQueuedEventsLater();
    return active;
}

bool XcbWindowManager::isOwnWindow(WindowId window)
{
    if (window == 0)
        return false;
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *w : windows) {
        // Only windows that exist on the server: asking others for their id would create them.
        if (w->handle() && WindowId(w->winId()) == window)
            return true;
    }
    return false;
}

bool XcbWindowManager::windowExists(WindowId window)
{
    if (window == 0 || !open())
        return false;
    xcb_generic_error_t *error = nullptr;
    const XcbReply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, xcb_window_t(window)), &error));
    std::free(error);
    readQueuedEventsLater();
    return reply != nullptr;
}

bool XcbWindowManager::activateWindow(WindowId window)
{
    if (window == 0 || !open())
        return false;
    xcb_generic_error_t *error = nullptr;
    const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
        m_connection, xcb_query_tree(m_connection, xcb_window_t(window)), &error));
    std::free(error);
    readQueuedEventsLater();
    const xcb_atom_t activeAtom = atom("_NET_ACTIVE_WINDOW");
    if (!tree || activeAtom == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = activeAtom;
    event.data.data32[0] = 2; // source: a pager, on the user's behalf
    // A real time: without one the window manager may judge the request older than the last
    // input to the window that has the keyboard, and refuse it.
    event.data.data32[1] = serverTime();
    event.data.data32[2] = XCB_WINDOW_NONE; // no window of ours asks
    xcb_send_event(m_connection, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    return xcb_flush(m_connection) > 0;
}

QScreen *XcbWindowManager::screenOfPointer()
{
    if (!open())
        return nullptr;
    const XcbReply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(
        m_connection, xcb_query_pointer(m_connection, rootOf(m_defaultScreen)), nullptr));
    readQueuedEventsLater();
    if (!pointer)
        return nullptr;
    int pointerScreen = -1;
    for (int i = 0; i < xScreenCount(); ++i) {
        if (rootOf(i) == pointer->root)
            pointerScreen = i;
    }
    const QList<QScreen *> screens =
        qtScreensOfXScreen(pointerScreen, m_defaultScreen, xScreenCount());
    return screens.isEmpty() ? nullptr : screens.first();
}

QList<qint64> XcbWindowManager::currentDesktops()
{
    QList<qint64> desktops;
    const xcb_atom_t current = atom("_NET_CURRENT_DESKTOP");
    for (int i = 0; i < xScreenCount(); ++i) {
        const std::optional<quint32> value =
            current == XCB_ATOM_NONE
                ? std::nullopt
                : cardinalProperty(m_connection, rootOf(i), current, XCB_ATOM_CARDINAL);
        desktops.append(value ? qint64(*value) : -1);
    }
    return desktops;
}

WindowManager::Token XcbWindowManager::addWorkspaceObserver(Observer observer)
{
    if (!observer || !open())
        return 0;
    if (m_observers.empty())
        watchWorkspaces(true);
    m_observers.emplace(++m_lastToken, std::move(observer));
    return m_lastToken;
}

void XcbWindowManager::removeWorkspaceObserver(Token token)
{
    if (m_observers.erase(token) && m_observers.empty())
        watchWorkspaces(false);
}

// Every property change of the roots comes to us while watched, so they are only watched while
// someone listens.
void XcbWindowManager::watchWorkspaces(bool on)
{
    const uint32_t mask = on ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_NO_EVENT;
    for (int i = 0; i < xScreenCount(); ++i)
        xcb_change_window_attributes(m_connection, rootOf(i), XCB_CW_EVENT_MASK, &mask);
    if (on) {
        // Read after the events are selected, so no switch falls between the two.
        m_desktops = currentDesktops();
        if (!m_notifier) {
            m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                           QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                             [this] { readEvents(); });
        }
        m_notifier->setEnabled(true);
    } else if (m_notifier) {
        m_notifier->setEnabled(false);
    }
    xcb_flush(m_connection);
    // Events that came in before: nobody listens to them any more, or they are older than the
    // desktops just read.
    readEvents();
}

// The server's time now: the time stamp of a property change made for the purpose on a window of
// our own (the way X clients get one without an input event).
quint32 XcbWindowManager::serverTime()
{
    const xcb_atom_t stamp = atom("_LUMORA_SERVER_TIME");
    if (!m_timeWindow) {
        m_timeWindow = xcb_generate_id(m_connection);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_timeWindow, rootOf(m_defaultScreen),
                          -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_EVENT_MASK, &mask);
    }
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_timeWindow, stamp, XCB_ATOM_STRING, 8,
                        0, nullptr);
    xcb_flush(m_connection);
    const xcb_atom_t current = atom("_NET_CURRENT_DESKTOP");
    quint32 time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
        bool found = false;
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *property = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (property->window == m_timeWindow && property->atom == stamp) {
                time = property->time;
                found = true;
            } else if (property->atom == current) {
                m_desktopChangeSeen = true; // read while waiting: handled with the next events
            }
        }
        std::free(event);
        if (found)
            break;
    }
    if (m_desktopChangeSeen)
        readQueuedEventsLater();
    return time;
}

void XcbWindowManager::readEvents()
{
    const xcb_atom_t current = atom("_NET_CURRENT_DESKTOP");
    bool changed = m_desktopChangeSeen;
    m_desktopChangeSeen = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == current)
            changed = true;
        std::free(event);
    }
    if (!changed || m_observers.empty())
        return;
    // A window manager may write the same desktop again; only a different one is a switch.
    const QList<qint64> desktops = currentDesktops();
    // Waiting for that answer may have queued events that no longer wake the notifier.
    readQueuedEventsLater();
    if (desktops == m_desktops)
        return;
    m_desktops = desktops;
    const auto observers = m_observers;
    for (const auto &[token, observer] : observers) {
        if (m_observers.count(token))
            observer();
    }
}

// Any round trip to the server may leave events in the connection's queue, where the notifier
// does not see them: they are read once control is back in the event loop.
void XcbWindowManager::readQueuedEventsLater()
{
    if (m_notifier && !m_observers.empty())
        QMetaObject::invokeMethod(
            m_notifier.get(), [this] { readEvents(); }, Qt::QueuedConnection);
}

std::unique_ptr<WindowManager> createLinuxWindowManager()
{
    return std::make_unique<XcbWindowManager>();
}
