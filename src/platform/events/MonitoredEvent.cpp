#include "platform/events/MonitoredEvent.h"

#include <QScreen>

int MonitoredEvent::typeFor(QEvent::Type qtType, Qt::MouseButton button, Qt::MouseButtons held)
{
    switch (qtType) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return button == Qt::LeftButton    ? LeftMouseDown
               : button == Qt::RightButton ? RightMouseDown
                                           : OtherMouseDown;
    case QEvent::MouseButtonRelease:
        return button == Qt::LeftButton    ? LeftMouseUp
               : button == Qt::RightButton ? RightMouseUp
                                           : OtherMouseUp;
    case QEvent::MouseMove:
        if (held & Qt::LeftButton)
            return LeftMouseDragged;
        if (held & Qt::RightButton)
            return RightMouseDragged;
        return held == Qt::NoButton ? MouseMoved : OtherMouseDragged;
    case QEvent::Wheel:
        return ScrollWheel;
    default:
        return None;
    }
}

bool MonitoredEvent::isOnDesktopOf(const QScreen *other) const
{
    return !screen || !other || screen == other || screen->virtualSiblings().contains(other);
}
