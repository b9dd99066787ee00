#pragma once

#include <QPointF>
#include <QRectF>

// Conversions between Qt's global coordinates (origin at the top left of the virtual desktop,
// y down) and the bottom-left global coordinates that window placement code is written in
// (origin at the bottom left of the primary screen, y up). Every such conversion goes through
// here.
class ScreenGeometry
{
public:
    // The primary screen in Qt's global coordinates (empty when there is no screen).
    static QRectF primaryScreenRect();

    static QPointF pointToBottomLeft(const QPointF &topLeftPoint);
    static QPointF pointFromBottomLeft(const QPointF &bottomLeftPoint);
    // The pointer on the whole pixel (device-independent) that holds `topLeftPosition`: the
    // bottom-left point whose 1 x 1 square is that pixel. A pointer on row y covers [y, y + 1),
    // which bottom-left is [H - y - 1, H - y) for a primary screen H high, so the pixel the
    // pointer is on is the one above and to the right of the point, as for any bottom-left point.
    static QPointF pixelToBottomLeft(const QPointF &topLeftPosition);
    // A rectangle keeps its size; its origin becomes its bottom-left corner, and back.
    static QRectF rectToBottomLeft(const QRectF &topLeftRect);
    static QRectF rectFromBottomLeft(const QRectF &bottomLeftRect);
};
