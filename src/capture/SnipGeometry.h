#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The capture's geometry, in the coordinates it is worked out in: global points with the origin
// at the bottom left of the primary screen and y up, window points with the origin at the window's
// bottom left. Conversions to and from Qt's coordinates go through ScreenGeometry.
namespace SnipGeometry {

// The loupe's size, the gap between pointer and loupe, and the loupe's sample around the pointer.
inline constexpr QSizeF kLoupeSize{100, 132};
inline constexpr double kLoupeGap = 17;
inline constexpr double kSampleHalf = 10;
// The smallest width and height of a selection that yields an image.
inline constexpr double kMinimumSelection = 5;

// Each coordinate to the nearest whole number, halves away from zero.
QPointF rounded(const QPointF &p);
// Minimum edges rounded down, maximum edges rounded up; an empty rectangle becomes the zero one.
QRectF integral(const QRectF &r);
// The containment test of window frames: minimum edges inside, maximum edges outside.
bool contains(const QRectF &frame, const QPointF &p);
QPointF clamped(const QPointF &p, const QRectF &frame);

// The selection between two whole global points (both inside it, in either drag direction),
// clipped to the window's global frame, in window coordinates, integral.
QRectF selectionRect(const QPointF &start, const QPointF &end, const QRectF &windowFrame);
bool yieldsImage(const QRectF &selection);

// A window rectangle in pixels of an image whose rows count from its top edge, for cropping.
QRectF pixelRectForCrop(const QRectF &windowRect, double scale, double imagePixelHeight);

// The loupe's frame in window coordinates for the pointer p (window coordinates, whole points)
// in a window of the given width.
QRectF loupeFrame(const QPointF &p, double windowWidth);
// The loupe's sample around p, in pixels, bottom-up.
QRectF loupeSample(const QPointF &p, double scale);

QString coordinatesLabel(const QPointF &p, double windowHeight);
QString sizeLabel(bool selecting, const QRectF &selection);

// A screen's frame in the top-left coordinates of a screenshot of the whole desktop, given the
// height of the screen whose origin is (0, 0).
QRectF topLeftScreenRect(const QRectF &screenFrame, double referenceHeight);
// A rectangle as "{{x, y}, {w, h}}".
QString rectText(const QRectF &r);

} // namespace SnipGeometry
