#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

// Where the translation panel goes. Everything here is in bottom-left global coordinates (origin
// at the bottom left of the primary screen, y up; see ScreenGeometry), so the rules read as the
// panel's own placement rules.

// One screen: its whole frame and the part left free of panels and docks.
struct ScreenFrames
{
    QRectF frame;
    QRectF visibleFrame;
};

// All four edges count as inside; any NaN answers false.
bool MMPointInRectInclusive(const QPointF &point, const QRectF &rect);
// Left and bottom edges inside, right and top edges outside.
bool MMPointInRectHalfOpen(const QPointF &point, const QRectF &rect);

// The first screen whose frame holds the point under the half-open test, else the first one under
// the inclusive test (a pointer on the far right or top edge of the desktop); nothing when none
// does.
std::optional<ScreenFrames> screenForPoint(const QPointF &point,
                                           const QList<ScreenFrames> &screens);

// The panel's top-left corner for a pointer at `mouse`: the pointer itself, pushed 10 points
// inside the chosen screen's visible frame. The right and top rules come last and win when the
// panel does not fit. Nothing when no screen holds the pointer.
std::optional<QPointF> panelTopLeftAtMouseLocation(const QPointF &mouse, const QSizeF &panelSize,
                                                   const QList<ScreenFrames> &screens);

// A panel frame after a reply: its bottom raised to 10 points above the visible bottom and its
// right edge pulled 10 points inside the visible right edge. Top and left are left alone.
QRectF panelFrameKeptOnScreen(const QRectF &frame, const QRectF &visibleFrame);
