#pragma once

#include "platform/events/GlobalEventMonitor.h"

#include <QList>
#include <QPoint>
#include <map>
#include <memory>

class QScreen;
class QSocketNotifier;

// Pointer events of other applications through XInput2 raw events (XI_RawMotion,
// XI_RawButtonPress, XI_RawButtonRelease) selected on the root window of a connection of its own,
// read on the main thread by a socket notifier. Raw events carry no position and go to the root
// whatever window is under the pointer, on every X screen of the display, so each one asks the
// server where its pointer is (which X screen, and where on it) and which top-level window is
// under it. Events that go to this application's own windows are left to the local monitors: those
// over them, except while a button is held, when the server gives the pointer's events to the
// window of the press that began it (until the last button is up), wherever they happen.
//
// Each master pointer is followed on its own, as the server does: its buttons (a button is down
// while any of its devices holds it, and a press or release that does not change that reaches no
// window, so none is reported) and the window its held buttons belong to.
//
// Without an X11 session (no display, Wayland, Qt not on xcb, no XInput 2) it says so once in the
// log and reports itself unavailable.
class XInput2GlobalEventMonitor final : public GlobalEventMonitor
{
public:
    XInput2GlobalEventMonitor();
    ~XInput2GlobalEventMonitor() override;
    XInput2GlobalEventMonitor(const XInput2GlobalEventMonitor &) = delete;
    XInput2GlobalEventMonitor &operator=(const XInput2GlobalEventMonitor &) = delete;

    bool isAvailable() override;
    Token addMonitor(quint64 mask, Handler handler) override;
    void removeMonitor(Token token) override;

    // The event type of a raw X event: `xiType` is XI_RawMotion, XI_RawButtonPress or
    // XI_RawButtonRelease, `detail` the button number, `buttonState` the held-button mask of the
    // core protocol (Button1Mask, ...). None for what is not reported (wheel releases).
    static int typeForRawEvent(int xiType, int detail, unsigned int buttonState);

private:
    // A master pointer's buttons, by the device holding them (0: held when watching began), and
    // whose window the events of its held buttons go to.
    struct Pointer
    {
        enum class Grab { None, Ours, Theirs };
        std::map<int, quint32> heldBy; // device id -> bit 1 << number of each button it holds
        Grab grab = Grab::None;
        quint32 buttons() const;
    };

    bool open();
    void selectRawEvents(bool on);
    void readEvents();
    void report(int xiType, int detail, int pointer, int device);
    bool isOwnWindow(unsigned long rootChild);
    // From the device pixels of an X screen (in the event) to Qt's coordinates of one of its
    // screens, which the event then names.
    static void toQtGlobal(const QList<QScreen *> &screens, MonitoredEvent *event);

    void *m_display = nullptr; // Display *, kept out of this header
    int m_xiOpcode = 0;
    bool m_tried = false;
    bool m_available = false;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::map<int, Pointer> m_pointers; // by master pointer id

    struct Entry
    {
        quint64 mask;
        Handler handler;
    };
    std::map<Token, Entry> m_monitors;
    Token m_nextToken = 1;
};
