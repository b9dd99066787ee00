#include "support/XSelectionHolder.h"

#include <QTest>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

XSelectionHolder::XSelectionHolder(const char *selection, const QString &text,
                                   Utf8Answer utf8Answer)
    : m_utf8Text(text.toUtf8())
    , m_latin1Text(text.toLatin1())
    , m_utf8Answer(utf8Answer)
{
    int screenNumber = 0;
    m_c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_c))
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    m_selection = internAtom(m_c, selection);
    m_utf8 = internAtom(m_c, "UTF8_STRING");
    m_targets = internAtom(m_c, "TARGETS");
    m_quit = internAtom(m_c, "_LUMORA_TEST_HOLDER_QUIT");
    const xcb_window_t window = xcb_generate_id(m_c);
    const quint32 values[] = {it.data->white_pixel, 1 /* override redirect */,
                              XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE};
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, it.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_flush(m_c);
    m_window = window;
    m_thread = std::thread([this] { serve(); });
}

XSelectionHolder::~XSelectionHolder()
{
    if (m_thread.joinable()) {
        xcb_client_message_event_t quit{};
        quit.response_type = XCB_CLIENT_MESSAGE;
        quit.format = 32;
        quit.window = m_window;
        quit.type = m_quit;
        xcb_send_event(m_c, 0, m_window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&quit));
        xcb_flush(m_c);
        m_thread.join();
    }
    xcb_disconnect(m_c);
}

bool XSelectionHolder::own()
{
    m_lost = false;
    xcb_set_selection_owner(m_c, m_window, m_selection, XCB_CURRENT_TIME);
    return ownsSelection();
}

quint64 XSelectionHolder::showWindow(const QRect &devicePixels)
{
    const quint32 geometry[] = {quint32(devicePixels.x()), quint32(devicePixels.y()),
                                quint32(devicePixels.width()), quint32(devicePixels.height())};
    xcb_configure_window(m_c, m_window,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         geometry);
    xcb_map_window(m_c, m_window);
    const bool shown = QTest::qWaitFor([this] {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, m_window), nullptr),
            &std::free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    });
    return shown ? m_window : 0;
}

bool XSelectionHolder::ownsSelection()
{
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_selection), nullptr),
        &std::free);
    return reply && reply->owner == m_window;
}

void XSelectionHolder::serve()
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(m_c)) {
        const int type = event->response_type & 0x7f;
        bool quit = false;
        if (type == XCB_SELECTION_REQUEST) {
            answer(event);
        } else if (type == XCB_SELECTION_CLEAR) {
            m_lost = true;
        } else if (type == XCB_BUTTON_RELEASE) {
            // The drag marked the text: take the selection, as a terminal does on release.
            const auto *release = reinterpret_cast<xcb_button_release_event_t *>(event);
            m_lost = false;
            xcb_set_selection_owner(m_c, m_window, m_selection, release->time);
            xcb_flush(m_c);
        } else if (type == XCB_CLIENT_MESSAGE) {
            quit = reinterpret_cast<xcb_client_message_event_t *>(event)->type == m_quit;
        }
        std::free(event);
        if (quit)
            return;
    }
}

void XSelectionHolder::answer(const void *event)
{
    const auto &request = *static_cast<const xcb_selection_request_event_t *>(event);
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = request.property == XCB_ATOM_NONE ? request.target : request.property;
    const xcb_atom_t string = XCB_ATOM_STRING;
    if (request.target == m_targets) {
        const xcb_atom_t targets[] = {m_targets, m_utf8, string};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, notify.property,
                            XCB_ATOM_ATOM, 32, 3, targets);
    } else if (request.target == m_utf8 && m_utf8Answer == Utf8Answer::Utf8) {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, notify.property, m_utf8,
                            8, quint32(m_utf8Text.size()), m_utf8Text.constData());
    } else if (request.target == m_utf8 || request.target == string) {
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, notify.property, string,
                            8, quint32(m_latin1Text.size()), m_latin1Text.constData());
    } else {
        notify.property = XCB_ATOM_NONE; // refused
    }
    xcb_send_event(m_c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&notify));
    xcb_flush(m_c);
}
