#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <thread>

struct xcb_connection_t;

// Another X client holding a selection with a text, as a program holding marked or copied text
// does: on a connection and a thread of its own, so it answers even while the test's thread waits
// for the answer (Qt's own clipboard reads block). It offers the text as UTF-8 and Latin-1, notes
// when it loses the selection, and with its window shown takes the selection over at the release
// of a drag on the window, as a terminal does.
class XSelectionHolder
{
public:
    // How a request for UTF-8 is answered: as asked, or with Latin-1 bytes of type STRING, as
    // some older programs do.
    enum class Utf8Answer { Utf8, Latin1 };

    // `selection` is "PRIMARY" or "CLIPBOARD".
    XSelectionHolder(const char *selection, const QString &text,
                     Utf8Answer utf8Answer = Utf8Answer::Utf8);
    ~XSelectionHolder();
    XSelectionHolder(const XSelectionHolder &) = delete;
    XSelectionHolder &operator=(const XSelectionHolder &) = delete;

    bool isOpen() const { return m_window != 0; }

    // Takes the selection now; false when the server does not name this client its owner.
    bool own();
    // Shows its window at `devicePixels` of the first X screen, above the others and unmanaged.
    // Returns the window; 0 when it could not be shown.
    quint64 showWindow(const QRect &devicePixels);
    // Whether the server names this client the selection's owner.
    bool ownsSelection();
    // Whether the server told it that it lost the selection since it took it.
    bool lostSelection() const { return m_lost; }

private:
    void serve();
    void answer(const void *request);

    xcb_connection_t *m_c = nullptr;
    quint32 m_window = 0;
    quint32 m_selection = 0;
    quint32 m_utf8 = 0;
    quint32 m_targets = 0;
    quint32 m_quit = 0;
    QByteArray m_utf8Text;
    QByteArray m_latin1Text;
    Utf8Answer m_utf8Answer;
    std::atomic<bool> m_lost{false};
    std::thread m_thread;
};
