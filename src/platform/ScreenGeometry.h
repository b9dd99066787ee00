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
    // A rectangle keeps its size; its origin becomes its bottom-left corner, and back.
    static QRectF rectToBottomLeft(const QRectF &topLeftRect);
    static QRectF rectFromBottomLeft(const QRectF &bottomLeftRect);
};
