#include "platform/clipboard/linux/X11SelectionReader.h"
#include "platform/linux/X11Session.h"

#include <QCoreApplication>
#include <QDebug>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

X11SelectionReader::X11SelectionReader() = default;

X11SelectionReader::~X11SelectionReader()
{
    m_notifier.reset();
    m_pending.clear();
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11SelectionReader::open()
{
    if (m_tried)
        return m_available;
    m_tried = true;
    int screen = 0;
    m_connection =
        connectToX11("Marked text needs",
                     "selection translation reads nothing (no X11 primary selection)", &screen);
    if (!m_connection)
        return false;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; it.rem && i < screen; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
    m_utf8 = internAtom(m_connection, "UTF8_STRING");
    m_incr = internAtom(m_connection, "INCR");
    m_property = internAtom(m_connection, "_LUMORA_MARKED_TEXT");
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_connection),
                                                   QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readEvents(); });
    m_available = m_utf8 != XCB_ATOM_NONE && m_property != XCB_ATOM_NONE;
    return m_available;
}

bool X11SelectionReader::isAvailable()
{
    return open();
}

void X11SelectionReader::request(int timeoutMs, Done done)
{
    if (!open()) {
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [done = std::move(done)] { done(QString()); });
        return;
    }
    const xcb_window_t window = xcb_generate_id(m_connection);
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    auto deadline = std::make_unique<QObject>();
    QTimer::singleShot(std::max(timeoutMs, 0), deadline.get(), [this, window, timeoutMs] {
        qWarning().noquote() << "The application holding the marked text did not answer within"
                             << timeoutMs << "ms";
        finish(window, QString());
    });
    m_pending.emplace(window, Pending{m_utf8, std::move(done), std::move(deadline)});
    convert(window, m_utf8);
}

void X11SelectionReader::convert(quint32 window, quint32 target)
{
    xcb_convert_selection(m_connection, window, XCB_ATOM_PRIMARY, target, m_property,
                          XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11SelectionReader::readEvents()
{
    // Replies waited for while handling an event may queue further events, which xcb_poll_for_event
    // hands out before it reads the socket again.
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
            const quint32 window = notify->requestor;
            const quint32 property = notify->property;
            std::free(event);
            onSelectionNotify(window, property);
            continue;
        }
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection)) {
        // The display is gone: its socket stays readable, and nothing will ever answer.
        qWarning().noquote() << "The X11 connection for marked text broke; no more text is read";
        m_notifier->setEnabled(false);
        m_available = false;
        while (!m_pending.empty())
            finish(m_pending.begin()->first, QString());
    }
}

void X11SelectionReader::onSelectionNotify(quint32 window, quint32 property)
{
    auto it = m_pending.find(window);
    if (it == m_pending.end())
        return;
    if (property == XCB_ATOM_NONE) {
        // Nothing marked (the server answers for a selection without holder), or the holder
        // refused the form: older clients offer Latin-1 only.
        if (it->second.target == m_utf8) {
            it->second.target = XCB_ATOM_STRING;
            convert(window, XCB_ATOM_STRING);
            return;
        }
        finish(window, QString());
        return;
    }
    finish(window, readProperty(window));
}

QString X11SelectionReader::readProperty(quint32 window)
{
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 1, window, m_property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, kMaxBytes / 4),
                               nullptr));
    if (!reply)
        return {};
    if (reply->type == m_incr || reply->bytes_after > 0) {
        qWarning().noquote() << "The marked text is longer than" << kMaxBytes
                             << "bytes; it is not read";
        return {};
    }
    if (reply->format != 8) {
        qWarning().noquote() << "The application holding the marked text answered in a form that "
                                "is not text; it is not read";
        return {};
    }
    const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
    const int length = xcb_get_property_value_length(reply.get());
    // By the type of the answer, not of the request: a holder may answer a request for UTF-8
    // with Latin-1.
    return reply->type == XCB_ATOM_STRING ? QString::fromLatin1(bytes, length)
                                          : QString::fromUtf8(bytes, length);
}

void X11SelectionReader::finish(quint32 window, const QString &text)
{
    auto it = m_pending.find(window);
    if (it == m_pending.end())
        return;
    Done done = std::move(it->second.done);
    m_pending.erase(it); // stops the deadline
    xcb_destroy_window(m_connection, window);
    xcb_flush(m_connection);
    // Queued: the caller's work may well end this reader's owner.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [done = std::move(done), text] { done(text); },
        Qt::QueuedConnection);
}
