#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QScreen>
#include <memory>

// One screen as the capture sees it.
struct SnipScreen
{
    QPointer<QScreen> screen; // the Qt screen behind it; none for a scripted screen
    QRectF frame;             // global points, origin at the bottom left of the primary screen
    double scale = 1;         // pixels per point
};

// What the capture needs of the desktop: its screens, the pointer and a still image of a screen.
// The Qt desktop is used unless a test installs another. Main thread only.
class SnipDesktop
{
public:
    virtual ~SnipDesktop() = default;

    // The primary screen first, then the others in Qt's order.
    virtual QList<SnipScreen> screens() = 0;
    // Global points, origin at the bottom left of the primary screen: the point whose 1 x 1
    // square is the pixel under the pointer.
    virtual QPointF pointerLocation() = 0;
    // Where a mouse event happened, from its position in Qt's global coordinates: events read
    // late, behind a pointer that has moved on, still count where they happened. By default
    // where the pointer is now.
    virtual QPointF eventLocation(const QPointF &qtGlobalPosition)
    {
        Q_UNUSED(qtGlobalPosition);
        return pointerLocation();
    }
    // The screen's still image at its pixel size, with a device pixel ratio of 1; null when the
    // screen could not be read.
    virtual QImage screenshot(const SnipScreen &screen) = 0;

    static SnipDesktop *shared();
    // Replaces the desktop (nullptr: back to the Qt desktop); returns the one it replaced.
    static std::unique_ptr<SnipDesktop> install(std::unique_ptr<SnipDesktop> desktop);
};
