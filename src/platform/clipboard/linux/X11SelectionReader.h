#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>

class QObject;
class QSocketNotifier;
struct xcb_connection_t;

// Reads the text of X11's primary selection (the text the user last marked) from the client that
// holds it, by a selection conversion on a connection of its own, without blocking: each request
// gets an invisible window of its own, on which the holder puts the text, and its own deadline.
// UTF-8 is asked for first, Latin-1 where the holder offers only that; an answer is read as its
// type says (STRING is Latin-1, whatever was asked for). Answers sent in parts (INCR, used by
// holders for hundreds of kilobytes) and texts over kMaxBytes are refused and logged: no
// translation takes that much.
//
// Main thread only. Without an X11 session it says so once in the log and reports itself
// unavailable.
class X11SelectionReader
{
public:
    using Done = std::function<void(const QString &text)>;

    static constexpr int kMaxBytes = 1 << 20;

    X11SelectionReader();
    ~X11SelectionReader();
    X11SelectionReader(const X11SelectionReader &) = delete;
    X11SelectionReader &operator=(const X11SelectionReader &) = delete;

    bool isAvailable();
    // `done` runs once, later: with the text, or a null string when nothing is marked, the holder
    // refuses or sends something unreadable, or `timeoutMs` passes first.
    void request(int timeoutMs, Done done);

private:
    struct Pending
    {
        quint32 target;
        Done done;
        std::unique_ptr<QObject> deadline; // context of the deadline's timer
    };

    bool open();
    void convert(quint32 window, quint32 target);
    void readEvents();
    void onSelectionNotify(quint32 window, quint32 property);
    QString readProperty(quint32 window);
    void finish(quint32 window, const QString &text);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    bool m_tried = false;
    bool m_available = false;
    quint32 m_utf8 = 0;
    quint32 m_incr = 0;
    quint32 m_property = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<quint32, Pending> m_pending; // by requestor window
};
