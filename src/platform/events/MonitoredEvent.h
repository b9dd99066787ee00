#pragma once

#include <QEvent>
#include <QPoint>
#include <QtGlobal>

class QScreen;

// A pointer event seen by an event monitor. Types are numbered as the rest of the program names
// them (the AppKit event types); a monitor's mask holds the bit 1 << type of each type it wants,
// so mask 10 is left and right button presses, 32 is pointer moves, 8 right button presses.
struct MonitoredEvent
{
    enum Type : int {
        None = 0,
        LeftMouseDown = 1,
        LeftMouseUp = 2,
        RightMouseDown = 3,
        RightMouseUp = 4,
        MouseMoved = 5,
        LeftMouseDragged = 6,
        RightMouseDragged = 7,
        ScrollWheel = 22,
        OtherMouseDown = 25,
        OtherMouseUp = 26,
        OtherMouseDragged = 27,
    };

    static constexpr quint64 maskBit(int type) { return quint64(1) << type; }
    bool matches(quint64 mask) const { return type > 0 && type < 64 && (mask & maskBit(type)); }

    // The type of a Qt pointer event: the button that changed for presses and releases, the held
    // buttons for moves (left before right before the others). None for other events.
    static int typeFor(QEvent::Type qtType, Qt::MouseButton button, Qt::MouseButtons held);

    // Whether the event happened on the desktop of `screen`: the X screens of one display each
    // have a coordinate space of their own, so a position alone does not say where it is. An
    // unknown screen on either side does not tell the two apart.
    bool isOnDesktopOf(const QScreen *screen) const;

    int type = None;
    QPoint globalPosition;     // device-independent pixels, Qt's global coordinates of `screen`
    QScreen *screen = nullptr; // the screen the position is on; nullptr when unknown
};
